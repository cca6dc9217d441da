#pragma once

#include <QString>
#include <limits>

// A number box's rule: its number (the leading number of its text) must lie
// between `min` and `max`, both included. An empty box passes.
struct BoxRule {
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
    QString message;
};

// The rule's message when the box's text breaks it; empty when it passes.
QString box_rule_message(const BoxRule& rule, const QString& text);
