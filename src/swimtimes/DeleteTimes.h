#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "swimtimes/TimeList.h"

class Database;

// The keys of a selection's swims for deleting or editing, newest first (the
// list reads the swims themselves with time_rows_by_keys as it shows them).
// The course is always one code (there is no choice of every course).
std::vector<qint64> times_to_amend(Database& db, const TimeSelection& selection);

// The confirmation asked before a swim is deleted; `time` and `date` are the
// texts its row shows.
QString deletion_question(const QString& time, const QString& date);
