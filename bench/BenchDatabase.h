#pragma once

#include <QDate>
#include <QString>
#include <array>

class Database;

// The size of a generated database: swimmers, `times` rows, `diary` rows and
// `tridata` rows of each leg (long-distance swims, bike and run sessions),
// spread evenly over the swimmers, except that the refreshed swimmer may hold
// a given number of the training sessions and of each leg's sessions
// (`held`), the others sharing the rest.
struct BenchShape {
    const char* name;
    int swimmers;
    int times;
    int sessions;
    int triPerLeg = 0;
    int heldSessions = 0;
    int heldTriPerLeg = 0;
    // The swimmer whose front screen (and whose screens) are measured.
    int refreshedSwimmer() const;
};

// The last day of the generated log, late in a month so that the month's
// training totals are not empty; the benchmarks' "today".
inline const QDate kBenchToday(2024, 6, 28);

// The full name of the generated swimmer of that number.
QString bench_swimmer_name(int index);

// Lays down a database in `folder` through the program's own open and schema
// upgrade, and fills it in one transaction with prepared inserts.
void generate_bench_database(const QString& folder, const BenchShape& shape);

// The sizes of the lines that grow with the data (1x, 4x and 16x): beside the
// large set, one swimmer for each size holds that many entries of each kind
// those lines read: personal data entries, and swims of one event
// (kSizedStroke, kSizedDistance, short course), spread evenly over the log's
// years.
inline constexpr std::array<int, 3> kSizedEntries = {5000, 20000, 80000};
inline const QString kSizedStroke = QStringLiteral("Freestyle");
inline constexpr int kSizedDistance = 100;

// The full name of the swimmer who holds `entries` entries of each kind.
QString sized_swimmer_name(int entries);

// Adds that swimmer and the entries, in one transaction.
void add_sized_swimmer(Database& db, int entries);
