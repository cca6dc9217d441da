#pragma once

#include <QDate>
#include <QString>

#include "store/Targets.h"
#include "store/TriData.h"
#include "trainingdiary/TrainingSessions.h"

class Database;

// Rows for tests to store through the store's own writers, described by what
// matters to a test; a test sets any other field on the row before adding it.
namespace seed {

// A long-distance swim: kilometres and miles follow from the metres, the time
// text from the seconds.
TriSession swim(const QString& who, const QDate& date, double metres, qint64 seconds);

// A bike or run session of `leg`; its time text follows from the seconds.
TriSession legSession(const QString& who, const QString& leg, const QDate& date, double km,
                      double miles, qint64 seconds);

// A training session of the diary.
DiarySession diarySession(const QString& who, const QDate& date, qint64 metres);

// Four target splits of `each` hundredths for a 200 freestyle long course
// with 50 splits, as they were set against the target 02:00.00.
SplitTargetsRow evenTargetSplits(const QString& who, qint64 each, const QDate& date);

// The session of `leg` added last for `who` (the highest key); an empty
// session when there is none.
TriSession newestTriSession(Database& db, const QString& who, const QString& leg);

// How many rows `table` holds: all of them, or those whose `column` holds `value`.
qint64 countRows(Database& db, const QString& table);
qint64 countRows(Database& db, const QString& table, const QString& column, const QString& value);

}  // namespace seed
