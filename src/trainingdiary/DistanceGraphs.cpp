#include "trainingdiary/DistanceGraphs.h"

#include <array>

#include "common/Formats.h"
#include "common/Periods.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The bars' month names, whatever the regional settings.
const std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Adds each session's distance to the row whose key it carries.
void addDistances(DistanceWindow& window, const std::vector<DiaryDistance>& sessions,
                  std::optional<qint64> DiaryDistance::*period) {
    window.any_session = !sessions.empty();
    for (const DiaryDistance& session : sessions) {
        const std::optional<qint64>& key = session.*period;
        if (!key) continue;
        for (std::size_t i = 0; i < window.keys.size(); ++i) {
            if (window.keys[i] == *key) {
                window.rows[i].value += double(session.distance);
                break;
            }
        }
    }
}

QString tableText(const QString& heading, const std::vector<ChartRow>& rows) {
    QString text = heading + QStringLiteral("\tDistance") + kLineEnd + kLineEnd;
    qint64 total = 0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const qint64 metres = qint64(row->value);
        total += metres;
        text += row->label + QLatin1Char('\t') + format_thousands(metres) + kLineEnd;
    }
    text += QStringLiteral("Total\t") + format_thousands(total) + kLineEnd;
    return text;
}

}  // namespace

DistanceWindow weekly_distances(const std::vector<DiaryDistance>& sessions, const QDate& picked) {
    DistanceWindow window;
    for (const WeekKey& week : weeks_ending(picked, kWeeksShown)) {
        window.rows.push_back({QStringLiteral("Wk %1").arg(week.weeknum), 0});
        window.keys.push_back(week.absweek);
    }
    addDistances(window, sessions, &DiaryDistance::absweek);
    window.table = tableText(QStringLiteral("Week"), window.rows);
    return window;
}

DistanceWindow monthly_distances(const std::vector<DiaryDistance>& sessions, const QDate& picked) {
    DistanceWindow window;
    for (const int absmonth : months_ending(picked, kMonthsShown)) {
        // absmonth is year x 12 + month, months 1 to 12.
        const int month = (absmonth - 1) % 12 + 1;
        window.rows.push_back({QString::fromLatin1(kMonthNames[std::size_t(month - 1)]), 0});
        window.keys.push_back(absmonth);
    }
    addDistances(window, sessions, &DiaryDistance::absmonth);
    window.table = tableText(QStringLiteral("Month"), window.rows);
    return window;
}

int picked_week_number(const QDate& picked) {
    return period_numbers(picked).weeknum;
}
