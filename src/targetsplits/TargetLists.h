#pragma once

#include <QStringList>

class Database;

// The distance list of the target screens: the race distances over `over` (0
// for all of them), as digits, in the order their table holds them. Their
// stroke list is the stored strokes (stored_strokes).
QStringList distance_texts(Database& db, int over);
