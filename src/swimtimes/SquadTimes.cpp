/*
 * Turns a squad's swimmers into listed rows and puts them in order. squad_rows drops swimmers by
 * gender and, when asked, those without a time, and works out each age on the chosen day.
 * squad_cell_text gives each column's text. sort_squad orders the rows through compareRows, which
 * compares birthdays, ages and times as values and every other column as its text without regard
 * to case. squad_sort_after_click maps a clicked heading to the column actually sorted by, so a
 * caller keeps one SquadSort, passes it through each click and then sorts the rows with it.
 */
#include "swimtimes/SquadTimes.h"

#include <algorithm>

#include "common/Dates.h"
#include "common/Events.h"

std::optional<int> squad_age(const QDate& birthday, const QDate& day) {
    // An invalid birthday or day gives no age, which shows as an empty cell and sorts before every
    // real age.
    if (!birthday.isValid() || !day.isValid()) return std::nullopt;
    return age_on(birthday, day);
}

bool passes_gender(const QString& gender, GenderFilter filter) {
    switch (filter) {
        case GenderFilter::Both:
            return true;
        case GenderFilter::Male:
            return gender == QLatin1String("M");
        case GenderFilter::Female:
            return gender == QLatin1String("F");
    }
    // Only a filter value outside the three named ones reaches this line.
    return false;
}

QString squad_cell_text(const SquadRow& row, int column) {
    switch (column) {
        case kSquadName:
            return row.fullname;
        case kSquadBirthday:
            return short_date(row.birthday);
        case kSquadAge:
            return row.age ? QString::number(*row.age) : QString();
        case kSquadAgeKey:
            // Padding to two characters makes text order follow number order for ages 0 to 99: 7
            // gives "007".right(2) = "07", which sorts before "12".
            return row.age ? (QStringLiteral("00") + QString::number(*row.age)).right(2)
                           : QString();
        case kSquadGrade:
            return row.grade;
        case kSquadBest:
            return row.best ? row.best->time_text : kNoTime;
        case kSquadHundredths:
            return QString::number(row.best ? qint64(row.best->total) : 0);
        case kSquadPool:
            return row.best ? row.best->pool : QString();
        case kSquadEvent:
            return row.best ? row.best->event : QString();
    }
    return {};
}

std::vector<SquadRow> squad_rows(const std::vector<SquadSwimmer>& squad, GenderFilter filter,
                                 bool excludeNoTime, const QDate& agesOn) {
    std::vector<SquadRow> rows;
    for (const SquadSwimmer& swimmer : squad) {
        if (!passes_gender(swimmer.gender, filter)) continue;
        // A swimmer without a time is dropped only when asked; otherwise the row keeps an empty
        // best.
        if (!swimmer.best && excludeNoTime) continue;
        rows.push_back({swimmer.fullname, swimmer.birthday, squad_age(swimmer.birthday, agesOn),
                        swimmer.grade, swimmer.best});
    }
    return rows;
}

SquadSort squad_sort_after_click(SquadSort sort, int clickedColumn) {
    switch (clickedColumn) {
        case kSquadAge:
            // The visible age heading sorts by the hidden two-character key, and compareRows
            // compares both by the numeric age.
            sort.column = kSquadAgeKey;
            break;
        case kSquadBest:
            sort.column = kSquadHundredths;
            break;
        case kSquadAgeKey:
            // A click on the hidden age column, or on a column number out of range (through
            // default), leaves the sorted column as it was.
            break;
        default:
            if (clickedColumn >= 0 && clickedColumn < kSquadColumns) sort.column = clickedColumn;
    }
    // The direction flips even when the column changes: from Name ascending, a click on Grade
    // gives Grade descending.
    sort.ascending = !sort.ascending;
    return sort;
}

namespace {

// -1, 0 or 1 as a sorts before, with or after b in ascending order.
template <typename T>
int compareValues(const std::optional<T>& a, const std::optional<T>& b) {
    // When a value is missing, a absent and b present gives 0 - 1 = -1, so absence sorts first;
    // both absent gives 0.
    if (!a || !b) return int(bool(a)) - int(bool(b));
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

int compareTexts(const QString& a, const QString& b) {
    // The result may be any negative or positive number, not just -1 or 1; sort_squad only tests
    // its sign.
    return QString::compare(a, b, Qt::CaseInsensitive);
}

int compareRows(const SquadRow& a, const SquadRow& b, int column) {
    const auto hundredths = [](const SquadRow& row) {
        // A missing best counts as 0 hundredths rather than as no value, so a swimmer without a
        // time sorts before every real time in ascending order.
        return std::optional<qint64>(row.best ? qint64(row.best->total) : 0);
    };
    const auto birthday = [](const SquadRow& row) {
        // The birthday becomes its Julian day number, so dates order by time and not by their
        // short-date text.
        return row.birthday.isValid() ? std::optional<qint64>(row.birthday.toJulianDay())
                                      : std::nullopt;
    };
    switch (column) {
        case kSquadBirthday:
            return compareValues(birthday(a), birthday(b));
        case kSquadAge:
        case kSquadAgeKey:
            return compareValues(a.age, b.age);
        case kSquadBest:
        case kSquadHundredths:
            return compareValues(hundredths(a), hundredths(b));
        default:
            // Name, grade, pool and event compare as their cell texts.
            return compareTexts(squad_cell_text(a, column), squad_cell_text(b, column));
    }
}

}  // namespace

void sort_squad(std::vector<SquadRow>& rows, const SquadSort& sort) {
    // stable_sort keeps equal rows in their current order, so sorting by one column after another
    // keeps the earlier order among ties; equal values give false in either direction, as a strict
    // ordering requires.
    std::stable_sort(rows.begin(), rows.end(), [&sort](const SquadRow& a, const SquadRow& b) {
        const int order = compareRows(a, b, sort.column);
        return sort.ascending ? order < 0 : order > 0;
    });
}
