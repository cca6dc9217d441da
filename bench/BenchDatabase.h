#pragma once

#include <QDate>
#include <QString>

// The size of a generated database: swimmers, `times` rows and `diary` rows,
// spread evenly over the swimmers.
struct BenchShape {
    const char* name;
    int swimmers;
    int times;
    int sessions;
    // The swimmer whose front screen is measured.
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
