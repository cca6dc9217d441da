/*
 * Builds the reminder texts shown at start-up from the settings row. isDue decides, for the log
 * date and then the event date, whether each one falls in the window, and startup_reminders adds
 * one message for each date that does.
 */
#include "shell/Reminders.h"

#include "common/Dates.h"

namespace {

// today.daysTo(date) counts the days from today to the date. With today a Monday, the next Sunday
// gives 6 and is due; today itself gives 0 and a week on gives 7, and neither is due. A past date
// gives a negative count, and an invalid date never counts.
bool isDue(const QDate& date, const QDate& today) {
    if (!date.isValid()) return false;
    const qint64 days = today.daysTo(date);
    return days > 0 && days < 7;
}

}  // namespace

QStringList startup_reminders(const std::optional<ControlRow>& control, const QDate& today) {
    QStringList reminders;
    if (!control) return reminders;
    const QString lineBreak = QStringLiteral("\r\n");
    if (isDue(control->logdate, today)) {
        reminders << QStringLiteral("You have a set a reminder to log ") + lineBreak +
                         QStringLiteral("Personal Data on ") + short_date(control->logdate);
    }
    if (isDue(control->galadate, today)) {
        // An event with no text of its own is named "the date" in the message.
        const QString event =
            control->galatext.isEmpty() ? QStringLiteral("the date") : control->galatext;
        reminders << QStringLiteral("You have set a reminder about") + lineBreak + event +
                         QStringLiteral(" on ") + short_date(control->galadate) + lineBreak +
                         QStringLiteral(" in ") + QString::number(today.daysTo(control->galadate)) +
                         QStringLiteral(" days time.");
    }
    return reminders;
}
