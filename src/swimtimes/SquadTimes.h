#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "store/BestTimes.h"
#include "store/Swimmers.h"

// The logic behind the squad times: the user's own swimmers' best times of one
// event, with their ages on a chosen day, filtered by gender and sorted by any
// column by the values it holds.

// A listed swimmer's age on `day`, from the birthday as a date (age_on of
// common/Dates.h): negative before the birth, nothing without a birthday.
std::optional<int> squad_age(const QDate& birthday, const QDate& day);

enum class GenderFilter { Male, Female, Both };

// Whether a swimmer of that stored gender is listed: under Both anyone, under
// Male only "M", under Female only "F", exactly (a small "m" only under Both).
bool passes_gender(const QString& gender, GenderFilter filter);

// One listed swimmer.
struct SquadRow {
    QString fullname;
    QDate birthday;
    std::optional<int> age;
    QString grade;
    std::optional<BestTime> best;  // nothing: "no time"
};

// The list's columns: name, birthday, age, the age as two characters
// (hidden), grade, best time, the best time in hundredths (hidden), pool,
// event.
enum SquadColumn {
    kSquadName,
    kSquadBirthday,
    kSquadAge,
    kSquadAgeKey,
    kSquadGrade,
    kSquadBest,
    kSquadHundredths,
    kSquadPool,
    kSquadEvent,
    kSquadColumns
};

// The text of a cell: the birthday as a short date, the age, the age as the
// last two characters of "00" and the age (7 gives "07"), the best time or
// "no time", its hundredths (0 without a time), the pool and the event (empty
// without a time). A cell without a value is empty.
QString squad_cell_text(const SquadRow& row, int column);

// The swimmers listed for an event: those of `squad` (squad_best_times) that
// pass the gender filter, without those lacking a time when `excludeNoTime`,
// each with the age on `agesOn`.
std::vector<SquadRow> squad_rows(const std::vector<SquadSwimmer>& squad, GenderFilter filter,
                                 bool excludeNoTime, const QDate& agesOn);

// The order of the list: the column it is sorted by and the direction.
struct SquadSort {
    int column = kSquadName;
    bool ascending = true;
};

// What a click on a column's heading does: "Name", "Grade", "Pool" and
// "Event" sort by their own column, "D.O.B" by the birthday, "Age" by the age,
// "PB" and "time in secs" by the time in hundredths; the hidden two-character
// age keeps the column. Every click reverses the direction, whichever column
// was sorted before.
SquadSort squad_sort_after_click(SquadSort sort, int clickedColumn);

// Sorts the rows by the values the column holds (names and texts without
// regard to case, the birthday as a date, the age and the time as numbers; a
// missing value before any other), keeping the listed order of equal values.
void sort_squad(std::vector<SquadRow>& rows, const SquadSort& sort);
