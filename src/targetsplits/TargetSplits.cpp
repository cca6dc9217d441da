/*
 * Does the arithmetic of target splits in whole hundredths. It gives the text for the gap between
 * a target and the splits' sum, scales a part exactly with round-half-to-even, and rescales a
 * stored set of splits to a new target.
 */
#include "targetsplits/TargetSplits.h"

#include <cstdlib>

#include "common/SwimTime.h"

QString target_remainder_text(qint64 target, qint64 sum) {
    if (sum == target) return QStringLiteral("On target.");
    // A sum below the target reads "to target" and a sum above it reads "above target"; a target 2
    // hundredths over the sum gives a gap of 2.
    const QString gap = time_text(std::llabs(target - sum));
    return gap + (sum > target ? QStringLiteral(" above target.") : QStringLiteral(" to target."));
}

qint64 scaled_share(qint64 part, qint64 whole, qint64 total) {
    if (whole <= 0) return 0;
    const qint64 numerator = part * total;
    qint64 quotient = numerator / whole;
    const qint64 remainder = numerator % whole;
    // Worked halves: 1 of 2 at total 5 gives numerator 5, quotient 2, remainder 1; this is an
    // exact half with an even quotient, so it stays 2. At total 7 the quotient is 3, which is odd,
    // so it becomes 4.
    if (2 * remainder > whole || (2 * remainder == whole && quotient % 2 != 0)) ++quotient;
    return quotient;
}

std::optional<std::vector<qint64>> rescale_splits(const SplitTimes& stored, int due,
                                                  qint64 newTarget) {
    if (due < 1 || due > kSplitColumns) return std::nullopt;
    qint64 sum = 0;
    // Negative stored splits count as 0, both in the sum and in the scaling below.
    for (int n = 0; n < due; ++n) sum += std::max<qint64>(stored[std::size_t(n)], 0);
    if (sum <= 0) return std::nullopt;
    std::vector<qint64> splits;
    splits.reserve(std::size_t(due));
    for (int n = 0; n < due; ++n) {
        // Each split is rounded on its own, so the results need not add up to newTarget. For
        // example, three stored splits of 1 each scaled to 100 give 33 each, 99 in all.
        splits.push_back(scaled_share(std::max<qint64>(stored[std::size_t(n)], 0), sum, newTarget));
    }
    return splits;
}
