/*
 * Keeps the splits of one swim while they are typed, checks them against the swim's total and
 * yields the 30 stored values. reset or fill starts an entry, and accept adds splits one at a
 * time. takeBack frees one split for retyping, and the next accept fills it. Each accept reruns
 * recompute so that split and running time agree in every row, and matches decides whether the
 * entry may be saved.
 */
#include "targetsplits/SplitEntry.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>

int SplitEntry::splits_for(int distance, int splitDistance) {
    // A split distance of 0 or less gives 0 splits, with no division. Example: 125 over 50 is 2.5,
    // and nearbyint rounds it to the even 2 under the usual rounding mode.
    if (splitDistance <= 0) return 0;
    return int(std::nearbyint(double(distance) / double(splitDistance)));
}

QString SplitEntry::split_count_problem(int distance, int splitDistance) {
    const int count = splits_for(distance, splitDistance);
    // Example: 25 in splits of 100 rounds to 0; 1500 in splits of 25 needs 60, which is above 30.
    if (count < 1) {
        return QStringLiteral(
                   "A swim of %1 is too short for splits of %2. Please choose a "
                   "shorter split distance.")
            .arg(distance)
            .arg(splitDistance);
    }
    if (count > kMaxSplits) {
        return QStringLiteral(
                   "A swim of %1 would need %2 splits of %3, but at most %4 splits "
                   "can be logged. Please choose a longer split distance.")
            .arg(distance)
            .arg(count)
            .arg(splitDistance)
            .arg(kMaxSplits);
    }
    return QString();
}

void SplitEntry::reset(int splitDistance, int due, EntryMethod method) {
    m_splitDistance = splitDistance;
    // Clamped so that the rows array, 31 long, is never overrun.
    m_due = qBound(0, due, kMaxSplits);
    m_method = method;
    clean();
}

void SplitEntry::clean() {
    m_rows.fill(SplitRow{});
    m_entered = 0;
    m_reentry = false;
    m_entryIndex = 0;
}

SplitEntry::Outcome SplitEntry::accept(const TimeParts& boxes, TimeParts* split) {
    const qint64 entry = time_from_boxes(boxes.minutes, boxes.seconds, boxes.hundredths);
    if (entry == 0) return Outcome::Zero;
    // Only a new split is refused when full; a re-entry fills its taken-back row.
    if (!m_reentry && m_entered >= m_due) return Outcome::Full;

    TimeParts shown = boxes;
    qint64 value = entry;
    if (m_method == EntryMethod::Cumulative) {
        // The previous running time is the last entered row for a new split, or the row before the
        // one retaken. Example: with 3000 and 6200 entered, a typed 9300 gives a split of 3100.
        const int previous = m_reentry ? m_entryIndex - 1 : m_entered;
        value = entry - m_rows[std::size_t(previous)].cumulative;
        if (value < 1) return Outcome::NotAbovePrevious;
        // A running time taken back and typed again must stay below the next
        // one, or the next split would turn negative.
        if (m_reentry && m_entryIndex < m_entered &&
            entry >= m_rows[std::size_t(m_entryIndex + 1)].cumulative) {
            return Outcome::NotBelowNext;
        }
        // From here the boxes show the derived split, not the running time typed.
        shown = reverse_time(value);
    }

    // A new split takes the next row; a re-entry writes back into its own row.
    if (!m_reentry) m_entryIndex = ++m_entered;
    SplitRow& row = m_rows[std::size_t(m_entryIndex)];
    row.text =
        shown.minutes + QLatin1Char(':') + shown.seconds + QLatin1Char('.') + shown.hundredths;
    row.split = value;
    row.minutes = shown.minutes;
    row.seconds = shown.seconds;
    row.hundredths = shown.hundredths;
    // Only the cumulative method keeps the typed running time; recompute derives the other field
    // for either method.
    if (m_method == EntryMethod::Cumulative) row.cumulative = entry;
    recompute();
    m_reentry = false;
    m_entryIndex = 0;
    if (split) *split = shown;
    return Outcome::Accepted;
}

void SplitEntry::fill(const std::vector<qint64>& splits) {
    clean();
    // Rows past the given splits get 0, and m_entered becomes m_due, so the entry counts as
    // complete even when values are missing.
    for (int n = 1; n <= m_due; ++n) {
        const qint64 value = std::size_t(n) <= splits.size() ? splits[std::size_t(n - 1)] : 0;
        const TimeParts parts = reverse_time(value);
        SplitRow& row = m_rows[std::size_t(n)];
        row.text = time_text(value);
        row.split = value;
        row.minutes = parts.minutes;
        row.seconds = parts.seconds;
        row.hundredths = parts.hundredths;
    }
    m_entered = m_due;
    qint64 running = 0;
    for (int n = 1; n <= m_entered; ++n) {
        running += m_rows[std::size_t(n)].split;
        m_rows[std::size_t(n)].cumulative = running;
    }
}

void SplitEntry::recompute() {
    qint64 running = 0;
    for (int n = 1; n <= m_entered; ++n) {
        SplitRow& row = m_rows[std::size_t(n)];
        if (m_method == EntryMethod::Individual) {
            running += row.split;
            row.cumulative = running;
        } else {
            // Row 0 keeps cumulative 0, so the first split equals its own running time.
            row.split = row.cumulative - m_rows[std::size_t(n - 1)].cumulative;
            const TimeParts parts = reverse_time(row.split);
            row.minutes = parts.minutes;
            row.seconds = parts.seconds;
            row.hundredths = parts.hundredths;
            row.text = time_text(row.split);
        }
    }
}

TimeParts SplitEntry::takeBack(int k) {
    // An index out of range leaves everything as it was and returns empty parts.
    if (k < 1 || k > m_entered) return {};
    SplitRow& row = m_rows[std::size_t(k)];
    const TimeParts boxes = m_method == EntryMethod::Individual
                                ? TimeParts{row.minutes, row.seconds, row.hundredths}
                                : reverse_time(row.cumulative);
    // Clearing the row drops its split from sum until it is entered again.
    row = SplitRow{};
    m_entryIndex = k;
    m_reentry = true;
    return boxes;
}

qint64 SplitEntry::sum() const {
    qint64 total = 0;
    for (int n = 1; n <= m_entered; ++n) total += m_rows[std::size_t(n)].split;
    return total;
}

bool SplitEntry::matches(qint64 total) const {
    if (!complete() || m_reentry) return false;
    for (int n = 1; n <= m_entered; ++n) {
        // A zero split fails the check, so a fill with missing values cannot be saved.
        if (m_rows[std::size_t(n)].split <= 0) return false;
    }
    return sum() == total;
}

std::array<qint64, SplitEntry::kMaxSplits> SplitEntry::times() const {
    std::array<qint64, kMaxSplits> times{};
    // Row n goes to index n-1, and indices past m_entered stay 0.
    for (int n = 1; n <= m_entered; ++n) times[std::size_t(n - 1)] = m_rows[std::size_t(n)].split;
    return times;
}

QString seconds_text(qint64 hundredths) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(double(hundredths) / 100.0, 'f', 2);
    // At least two digits before the decimal separator.
    const qsizetype point = text.indexOf(locale.decimalPoint());
    // Example: 512 formats as "5.12" with the point at 1, so one zero is added to give "05.12".
    if (point >= 0 && point < 2) text.prepend(QString(2 - point, QLatin1Char('0')));
    return text;
}

QString remainder_text(qint64 total, qint64 sum) {
    if (sum == total) return QStringLiteral("split times = swim time.");
    // The gap is shown without a sign, and the wording tells which way it lies. Example: a total
    // of 6000 and a sum of 5998 give a gap of 2 hundredths, "to swim time".
    const QString gap = time_text(std::llabs(total - sum));
    return gap +
           (sum > total ? QStringLiteral(" above swim time.") : QStringLiteral(" to swim time."));
}
