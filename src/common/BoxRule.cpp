/*
 * Tests a box's leading number against the rule's bounds; text that is blank or only whitespace
 * always passes.
 */
#include "common/BoxRule.h"

#include "common/SwimTime.h"

QString box_rule_message(const BoxRule& rule, const QString& text) {
    if (text.trimmed().isEmpty()) return {};
    const double number = leading_decimal(text);
    return number < rule.min || number > rule.max ? rule.message : QString();
}
