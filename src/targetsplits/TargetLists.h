#pragma once

#include <QStringList>

class Database;

// The pick lists of the target screens, in the order their tables hold them.
QStringList stroke_names(Database& db);
// The race distances over `over` (0 for all of them), as digits.
QStringList distance_texts(Database& db, int over);
