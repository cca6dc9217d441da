#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "store/Targets.h"

// The logic of the target-splits screen beside the split entry it shares with
// the split-logging screen (SplitEntry).

// How far the entered splits are from the new target: "00:00.02 to target.",
// "00:00.02 above target." or "On target.".
QString target_remainder_text(qint64 target, qint64 sum);

// `part` of `whole`, as the same share of `total`, rounded to a whole hundredth
// with halves to the even neighbour. Exact: no floating-point error can tip a
// half either way.
qint64 scaled_share(qint64 part, qint64 whole, qint64 total);

// The first `due` stored splits rescaled to a new target: each keeps its share
// of the stored splits' own sum, whatever the stored target says now. Nothing
// when there is no split to scale (no splits due, or their sum is 0).
std::optional<std::vector<qint64>> rescale_splits(const SplitTimes& stored, int due,
                                                  qint64 newTarget);

inline const QString kNoSplitsToRescaleMessage = QStringLiteral(
    "There are no stored target splits to base new splits on. Please enter the "
    "splits one by one.");
