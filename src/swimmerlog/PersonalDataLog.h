#pragma once

#include <QDate>
#include <QString>

#include "common/BoxRule.h"
#include "store/PersonalData.h"

// The logic of the personal-data screen.

// The ranges of the three boxes, checked as a box is left and again at Save.
const BoxRule& weight_rule();
const BoxRule& height_rule();
const BoxRule& resting_pulse_rule();

// The measures of the three boxes, each read by its leading number ("." the
// decimal point); an empty box is 0.
struct Measures {
    double weight = 0;
    double height = 0;
    double pulse = 0;
    bool none() const { return weight == 0 && height == 0 && pulse == 0; }
};
Measures measures_from_boxes(const QString& weight, const QString& height, const QString& pulse);

// A stored measure as its box shows it to be amended: "." the decimal point,
// and an empty box for a measure not entered (0).
QString measure_box_text(double value);

// The reminder line and the date the reminder picker proposes, from the
// stored reminder date (null when none was ever set).
struct ReminderShown {
    QString line;
    QDate picker;
};
ReminderShown reminder_shown(const QDate& stored, const QDate& today);

// The line after a new reminder date has been stored.
QString saved_reminder_line(const QDate& date);
