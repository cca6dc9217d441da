#pragma once

#include <QStringList>

class Database;

enum class SwimmerFilter { All, Amendable };
enum class SwimmerOrder { Stored, ByName };

// The full names of the swimmers: every one, or only the user's own
// (amendable) swimmers; in the order they were stored, or sorted by name.
QStringList swimmer_names(Database& db, SwimmerFilter filter, SwimmerOrder order);
