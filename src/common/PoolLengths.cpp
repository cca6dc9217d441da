#include "common/PoolLengths.h"

namespace {

struct PoolLength {
    const char* entry;
    int metres_per_length;  // 0 for the 33.3 m pool, worked out from the total
};

constexpr PoolLength kPoolLengths[] = {
    {"25 M", 25},    {"50 M", 50},    {"33 M", 33},    {"33.3 M", 0},
    {"25 Yrds", 23}, {"50 Yrds", 46}, {"33 Yrds", 30},
};

const QString kThirtyThreeThird = QStringLiteral("33.3 M");

}  // namespace

const QStringList& pool_length_entries() {
    static const QStringList entries = [] {
        QStringList list;
        for (const PoolLength& pool : kPoolLengths) list << QString::fromLatin1(pool.entry);
        return list;
    }();
    return entries;
}

qint64 metres_from_lengths(const QString& entry, qint64 lengths) {
    if (entry == kThirtyThreeThird) {
        // (lengths x 3330 + 5) / 100 to the nearest metre. The hundredths of that
        // figure always end in 5, so it never lies exactly half-way and adding 50
        // before the whole division rounds it correctly.
        return (lengths * 3330 + 5 + 50) / 100;
    }
    for (const PoolLength& pool : kPoolLengths) {
        if (entry == QLatin1String(pool.entry)) return lengths * pool.metres_per_length;
    }
    return 0;
}
