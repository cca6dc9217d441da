/*
 * Fills the comparison layout of best times in two ways, from the grid lines a comparison screen
 * produced and from one prepared best-time statement stepped for each stroke, distance and asker,
 * then lists where the two disagree. Both fills start every entry at kNoTime and write through
 * entry(), so their vectors line up index for index. CompareFloor owns its three statements from
 * construction to destruction, and times() resets each one after stepping it, so it can be called
 * again and again on the same connection.
 */
#include "CompareFloor.h"

#include <sqlite3.h>

#include <QByteArray>
#include <algorithm>
#include <array>

#include "RefreshFloor.h"
#include "common/Events.h"
#include "store/BestTimes.h"
#include "store/Database.h"

namespace {

// The single lookup's statement, reading only what the comparisons show.
const char* const kBestSql =
    "SELECT totaltimeinseconds, swimtime FROM times WHERE fullname = ?1 AND stroke = ?2 "
    "AND distance = ?3 AND course = ?4 COLLATE BINARY ORDER BY totaltimeinseconds, counter "
    "LIMIT 1";

// Flat index, stroke first, then distance, then asker; with the seven standard distances and two
// askers, stroke 1, distance 3, asker 0 lands at (1 x 7 + 3) x 2 + 0 = 20.
size_t entry(size_t stroke, size_t distance, size_t asker, size_t askers) {
    return (stroke * kStandardDistances.size() + distance) * askers + asker;
}

}  // namespace

ComparisonTimes shown_comparison_times(const std::vector<ComparisonLine>& lines, size_t askers) {
    // Every entry starts as kNoTime, so an event without a grid row keeps it.
    ComparisonTimes times(kStandardStrokes.size() * kStandardDistances.size() * askers, kNoTime);
    for (const ComparisonLine& line : lines) {
        if (line.empty()) continue;
        // Cell 0 holds the distance as text; text that is not a number gives 0, which matches no
        // standard distance, so the row is skipped.
        const int distance = line.cells.value(0).toInt();
        const auto d = std::find(kStandardDistances.begin(), kStandardDistances.end(), distance);
        const auto s =
            std::find(kStandardStrokes.begin(), kStandardStrokes.end(), line.cells.value(1));
        if (d == kStandardDistances.end() || s == kStandardStrokes.end()) continue;
        // Cells from index 2 on are the askers' times in asker order; value() gives an empty
        // string for a missing cell, so a short row writes empty text there rather than kNoTime.
        for (size_t j = 0; j < askers; ++j) {
            times[entry(size_t(s - kStandardStrokes.begin()),
                        size_t(d - kStandardDistances.begin()), j, askers)] =
                line.cells.value(int(2 + j));
        }
    }
    return times;
}

CompareFloor::CompareFloor(Database& db)
    : m_db(db.handle()),
      m_begin(floor_prepare(m_db, "BEGIN")),
      m_commit(floor_prepare(m_db, "COMMIT")),
      m_best(floor_prepare(m_db, kBestSql)) {}

CompareFloor::~CompareFloor() {
    for (sqlite3_stmt* stmt : {m_begin, m_commit, m_best}) sqlite3_finalize(stmt);
}

// Bindings survive sqlite3_reset, so the stroke is bound once per stroke, the distance once per
// distance, and only the name and course per asker. Text is bound SQLITE_STATIC, so the buffers in
// `encoded` and `strokes` must stay alive and unchanged until the last step, which they do until
// return.
ComparisonTimes CompareFloor::times(const std::vector<Asker>& askers) {
    const size_t n = askers.size();
    ComparisonTimes times(kStandardStrokes.size() * kStandardDistances.size() * n, kNoTime);
    std::vector<std::pair<QByteArray, QByteArray>> encoded;
    for (const Asker& asker : askers)
        encoded.emplace_back(asker.first.toUtf8(), asker.second.toUtf8());
    // Built once and fixed at five entries, so kStandardStrokes must hold at least five strokes.
    static const std::array<QByteArray, 5> strokes = {
        kStandardStrokes[0].toUtf8(), kStandardStrokes[1].toUtf8(), kStandardStrokes[2].toUtf8(),
        kStandardStrokes[3].toUtf8(), kStandardStrokes[4].toUtf8()};

    // The explicit BEGIN makes every lookup read one snapshot under one read transaction; the
    // reset lets the statement be stepped again on the next call.
    floor_step(m_db, m_begin);
    sqlite3_reset(m_begin);
    for (size_t s = 0; s < strokes.size(); ++s) {
        sqlite3_bind_text(m_best, 2, strokes[s].constData(), int(strokes[s].size()), SQLITE_STATIC);
        for (size_t d = 0; d < kStandardDistances.size(); ++d) {
            sqlite3_bind_int(m_best, 3, kStandardDistances[d]);
            for (size_t j = 0; j < n; ++j) {
                const auto& [name, course] = encoded[j];
                sqlite3_bind_text(m_best, 1, name.constData(), int(name.size()), SQLITE_STATIC);
                sqlite3_bind_text(m_best, 4, course.constData(), int(course.size()), SQLITE_STATIC);
                // A row counts only when its total, compared as a float, is below kNoBestTotal; no
                // row, or a larger total, leaves kNoTime.
                if (sqlite3_step(m_best) == SQLITE_ROW &&
                    float(sqlite3_column_double(m_best, 0)) < kNoBestTotal) {
                    const auto* text =
                        reinterpret_cast<const char*>(sqlite3_column_text(m_best, 1));
                    times[entry(s, d, j, n)] =
                        QString::fromUtf8(text, sqlite3_column_bytes(m_best, 1));
                }
                sqlite3_reset(m_best);
            }
        }
    }
    floor_step(m_db, m_commit);
    sqlite3_reset(m_commit);
    return times;
}

QStringList comparison_differences(const ComparisonTimes& shown, const ComparisonTimes& floor,
                                   const std::vector<Asker>& askers) {
    QStringList out;
    // Different sizes mean the indexes do not correspond, so one line reports the sizes and
    // nothing is compared.
    if (shown.size() != floor.size()) {
        out << QStringLiteral("%1 times shown, %2 from the floor")
                   .arg(shown.size())
                   .arg(floor.size());
        return out;
    }
    const size_t n = askers.size();
    for (size_t s = 0; s < kStandardStrokes.size(); ++s) {
        for (size_t d = 0; d < kStandardDistances.size(); ++d) {
            for (size_t j = 0; j < n; ++j) {
                const size_t at = entry(s, d, j, n);
                if (shown[at] == floor[at]) continue;
                // The first arg() fills %1 and %2 with swimmer and course, the next fills %3 with
                // the distance, and the last fills %4 to %6.
                out << QStringLiteral("%1 %2 %3 %4: shown %5, floor %6")
                           .arg(askers[j].first, askers[j].second)
                           .arg(kStandardDistances[d])
                           .arg(kStandardStrokes[s], shown[at], floor[at]);
            }
        }
    }
    return out;
}
