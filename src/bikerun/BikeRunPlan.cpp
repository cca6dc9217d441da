/*
 * Works out the plan screen's four week columns and the rules for its target boxes. The week
 * labels come from period_numbers, and the input pattern accepts the locale's decimal separator.
 * The target bound is a static rule.
 */
#include "bikerun/BikeRunPlan.h"

#include <QRegularExpression>

#include "common/Formats.h"
#include "common/Periods.h"

QVector<PlanWeek> plan_weeks(const QDate& start) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. A Wednesday (3) therefore steps back 2
    // days, and a Monday stays put.
    const QDate monday = start.addDays(1 - start.dayOfWeek());
    QVector<PlanWeek> weeks;
    for (int i = 0; i < 4; ++i) {
        const QDate day = monday.addDays(7 * i);
        weeks.append({QStringLiteral("Wk ") + QString::number(period_numbers(day).weeknum), day});
    }
    return weeks;
}

QString plan_target_pattern() {
    const QString separator = decimal_separator();
    // Under a "." locale only the point is accepted. Otherwise either the point or the escaped
    // locale separator is accepted.
    const QString point =
        separator == QLatin1String(".")
            ? QStringLiteral("\\.")
            : QStringLiteral("(?:\\.|%1)").arg(QRegularExpression::escape(separator));
    // Every part is optional, so the pattern matches "", "7", "12." and "12.5", and under a comma
    // locale also "12,5".
    return QStringLiteral("\\d{0,2}(%1\\d?)?").arg(point);
}

const BoxRule& plan_target_rule() {
    static const BoxRule rule{0, 99, QStringLiteral("Please enter a distance between 0 and 99 .")};
    return rule;
}
