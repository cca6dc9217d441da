#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "common/SwimTime.h"
#include "store/LoggedSplits.h"

class Database;

// The splits of one swim as they are entered, one at a time, either as the
// time of each split or as the running time at the end of each split. Split n
// (1 to 30) is rows()[n]; row 0 stands for the start of the swim and stays 0.

struct SplitRow {
    QString text;      // the split as "mm:ss.hh"
    qint64 split = 0;  // the split's own time in hundredths: what is stored
    QString minutes;
    QString seconds;
    QString hundredths;
    qint64 cumulative = 0;  // the time at the end of the split, in hundredths
};

enum class EntryMethod { Individual, Cumulative };

class SplitEntry {
public:
    // A `split_times` row has room for 30 splits.
    static constexpr int kMaxSplits = 30;

    // The number of splits of a swim: the distance over the split distance,
    // halves to the even neighbour.
    static int splits_for(int distance, int splitDistance);
    // Why a swim cannot be split at that distance (no split at all, or more
    // than a row holds); empty when it can.
    static QString split_count_problem(int distance, int splitDistance);

    // Starts a fresh entry of `due` splits (1 to 30); everything entered goes.
    void reset(int splitDistance, int due, EntryMethod method);
    // Empties every split and ends any re-entry; the split distance, count and
    // method stay.
    void clean();

    enum class Outcome {
        Accepted,
        Zero,              // a split of no time
        NotAbovePrevious,  // a running time not above the one before it
        NotBelowNext,      // a re-entered running time not below the next one
        Full               // every split is in and none is being entered again
    };
    // Takes the next split (or the one taken back) from the three tidied boxes.
    // With the cumulative method the split is the difference from the previous
    // running time; `boxes` then holds the split itself.
    Outcome accept(const TimeParts& boxes, TimeParts* split = nullptr);

    // Takes every split at once, as if each had been typed as an individual
    // split: the entry is complete afterwards (splits beyond `due` are dropped,
    // missing ones count as 0).
    void fill(const std::vector<qint64>& splits);

    // Takes split k back for entering again; returns what its boxes show: the
    // split as it was typed (individual) or its running time (cumulative).
    // The split counts as 0 until it is entered again.
    TimeParts takeBack(int k);

    int splitDistance() const { return m_splitDistance; }
    int due() const { return m_due; }
    int entered() const { return m_entered; }
    EntryMethod method() const { return m_method; }
    bool reentry() const { return m_reentry; }
    const SplitRow& row(int n) const { return m_rows.at(std::size_t(n)); }

    // The sum of the entered splits, in hundredths.
    qint64 sum() const;
    bool complete() const { return m_due > 0 && m_entered == m_due; }
    // Every split is in, none is taken back, each is above 0 and together they
    // make exactly the swim's total: the only state that may be saved.
    bool matches(qint64 total) const;
    // The 30 stored split times: the splits, then 0 for every later one.
    std::array<qint64, kMaxSplits> times() const;

private:
    void recompute();

    int m_splitDistance = 0;
    int m_due = 0;
    int m_entered = 0;
    EntryMethod m_method = EntryMethod::Individual;
    bool m_reentry = false;
    int m_entryIndex = 0;
    std::array<SplitRow, kMaxSplits + 1> m_rows{};
};

// The swim's total in seconds as the split screen shows it ("##00.00": 65.23,
// 05.12).
QString seconds_text(qint64 hundredths);

// How far the splits are from the swim's total: "00:00.02 to swim time.",
// "00:01.00 above swim time." or "split times = swim time.".
QString remainder_text(qint64 total, qint64 sum);
