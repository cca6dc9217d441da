/*
 * Holds the rules and texts of the personal-data screen. The three box ranges are built once, on
 * their first call, and shared by reference. Box text is read into measures and written back, and
 * the reminder line is made together with the date its picker offers.
 */
#include "swimmerlog/PersonalDataLog.h"

#include "common/Dates.h"
#include "common/Distances.h"
#include "common/SwimTime.h"

const BoxRule& weight_rule() {
    static const BoxRule rule{15, 150,
                              QStringLiteral("Please enter a weight between 15 and 150 Kilos.")};
    return rule;
}

const BoxRule& height_rule() {
    static const BoxRule rule{
        0.5, 2.5, QStringLiteral("Please enter a height between 0.50 and 2.50 meters.")};
    return rule;
}

const BoxRule& resting_pulse_rule() {
    static const BoxRule rule{
        30, 200, QStringLiteral("Please enter a resting pulse between 30 and 200 bpm.")};
    return rule;
}

Measures measures_from_boxes(const QString& weight, const QString& height, const QString& pulse) {
    return {leading_decimal(weight), leading_decimal(height), leading_decimal(pulse)};
}

// A stored 0 means the measure was not entered, so its box is left empty rather than showing "0".
QString measure_box_text(double value) {
    return value == 0 ? QString() : decimal_text(value);
}

// With no stored date, or one already past, the picker proposes today plus 60 days and the line
// says "was". A stored date of today or later is proposed unchanged, with "is".
ReminderShown reminder_shown(const QDate& stored, const QDate& today) {
    if (!stored.isValid()) {
        return {QStringLiteral(" No reminder date has been set "), today.addDays(60)};
    }
    const QString date = short_date(stored) + QLatin1Char(' ');
    if (stored < today)
        return {QStringLiteral(" Log Reminder date was ") + date, today.addDays(60)};
    return {QStringLiteral(" Log Reminder date is ") + date, stored};
}

QString saved_reminder_line(const QDate& date) {
    return QStringLiteral("Log Reminder date is ") + short_date(date);
}
