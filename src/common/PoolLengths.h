#pragma once

#include <QString>
#include <QStringList>

// Pool lengths offered wherever a distance may be given as a number of lengths:
// "25 M", "50 M", "33 M", "33.3 M", "25 Yrds", "50 Yrds", "33 Yrds", in this
// order. Yard pools count in whole metres per length (25 yards as 23 m, 50 yards
// as 46 m, 33 yards as 30 m); a length of a 33 1/3 m pool counts as 33.3 m, so
// its total is worked out from the whole number of lengths rather than per
// length.
const QStringList& pool_length_entries();

// The whole metres of `lengths` lengths of the pool named by `entry`, rounded to
// the nearest metre. The entry is compared exactly, letter case included; any
// other text counts 0 metres per length.
qint64 metres_from_lengths(const QString& entry, qint64 lengths);
