/*
 * Checks the masked start-time text, formats accepted times, trims template names and tests
 * character formats across a text selection. check_start_time is the gate: start_time_look formats
 * only what it calls Ok. The two selection tests share wholeSelection and differ only in the
 * predicate they pass.
 */
#include "trainingdiary/TrainingSessions.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTime>
#include <functional>

namespace {

// The number a two-character part of the start-time box reads as: its digits up
// to the first that is missing ("7_" is 7, "__" is 0).
int leadingDigits(const QString& part) {
    int value = 0;
    for (const QChar c : part) {
        // Reading stops at the first non-digit, so "_9" reads 0, not 9.
        if (!c.isDigit()) break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

bool wholeSelection(const QTextCursor& cursor,
                    const std::function<bool(const QTextCharFormat&)>& has) {
    // Without a selection, the format at the caret decides; typed text would take that format.
    if (!cursor.hasSelection()) return has(cursor.charFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QTextDocument* document = cursor.document();
    // Only the blocks from the one holding `start` up to `end` are walked, and inside them each
    // fragment.
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = fragment.position();
            const int to = from + fragment.length();
            // The half-open test skips a fragment ending exactly at `start` or beginning at `end`;
            // a fragment only partly inside is tested whole.
            if (to <= start || from >= end) continue;
            if (!has(fragment.charFormat())) return false;
        }
    }
    // Every fragment touching the selection matched.
    return true;
}

}  // namespace

StartTimeCheck check_start_time(const QString& masked) {
    // The range tests come first, so "25:__" is HourTooLarge although it is incomplete; "__:__"
    // reads 0 and 0, which lets it reach the empty test.
    if (leadingDigits(masked.left(2)) > 23) return StartTimeCheck::HourTooLarge;
    if (leadingDigits(masked.right(2)) > 59) return StartTimeCheck::MinuteTooLarge;
    if (masked == kEmptyStartTime) return StartTimeCheck::Empty;
    // Every digit must be there: "07:4_" is Incomplete.
    const bool whole = masked.size() == 5 && masked.at(0).isDigit() && masked.at(1).isDigit() &&
                       masked.at(2) == QLatin1Char(':') && masked.at(3).isDigit() &&
                       masked.at(4).isDigit();
    return whole ? StartTimeCheck::Ok : StartTimeCheck::Incomplete;
}

QString start_time_look(const QString& hhmm) {
    if (check_start_time(hhmm) != StartTimeCheck::Ok) return QString();
    // QLocale::c() gives the AM/PM markers whatever the user's locale is, and "hh" with "AP" is
    // the 12-hour hour: "18:30" gives "06:30 PM".
    const QTime time = QTime::fromString(hhmm, QStringLiteral("HH:mm"));
    return time.isValid() ? QLocale::c().toString(time, QStringLiteral("hh:mm AP")) : QString();
}

QString template_name_from_answer(const QString& answer) {
    // The text is cut before it is trimmed, so leading blanks count toward the 20 characters.
    return answer.left(kTemplateNameLength).trimmed();
}

bool selection_all_bold(const QTextCursor& cursor) {
    return wholeSelection(
        cursor, [](const QTextCharFormat& format) { return format.fontWeight() >= QFont::Bold; });
}

bool selection_all_underlined(const QTextCursor& cursor) {
    return wholeSelection(cursor,
                          [](const QTextCharFormat& format) { return format.fontUnderline(); });
}
