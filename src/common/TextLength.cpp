#include "common/TextLength.h"

#include <QTextBoundaryFinder>
#include <algorithm>

qsizetype character_count(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        ++count;
    }
    return count;
}

qsizetype prefix_of_characters(QStringView text, qsizetype characters) {
    if (characters <= 0) return 0;
    // Only the start of a long text is looked at: it holds more characters
    // than fit (a character has two units at most), so its own end, which the
    // finder takes for a boundary, is never reached.
    const qsizetype window = 2 * characters + 32;
    if (text.size() > window) text = text.left(window);
    // Walks the text's user-visible characters while the code points fit.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    qsizetype counted = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        counted += character_count(text.mid(end, next - end));
        if (counted > characters) break;
        end = next;
    }
    return end;
}

Insertion inserted_part(QStringView before, QStringView after, qsizetype cursor) {
    const auto commonPrefix = [&](qsizetype most) {
        qsizetype n = 0;
        while (n < most && before[n] == after[n]) ++n;
        // Never between the halves of a pair that differs in its second half.
        if (n > 0 && after[n - 1].isHighSurrogate()) --n;
        return n;
    };
    const qsizetype kept = after.size() - cursor;  // what follows the cursor
    if (cursor >= 0 && cursor <= after.size() && kept <= before.size() &&
        after.right(kept) == before.right(kept)) {
        const qsizetype start = commonPrefix(std::min(cursor, before.size() - kept));
        return {start, cursor - start};
    }
    const qsizetype start = commonPrefix(std::min(before.size(), after.size()));
    qsizetype suffix = 0;
    const qsizetype most = std::min(before.size(), after.size()) - start;
    while (suffix < most &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    if (suffix > 0 && after[after.size() - suffix].isLowSurrogate()) --suffix;
    return {start, after.size() - suffix - start};
}

QString fit_insertion(QStringView after, Insertion inserted, qsizetype limit) {
    const QStringView head = after.left(inserted.start);
    const QStringView middle = after.mid(inserted.start, inserted.length);
    const QStringView tail = after.mid(inserted.start + inserted.length);
    const qsizetype room = limit - character_count(head) - character_count(tail);
    const qsizetype fits = prefix_of_characters(middle, room);
    if (fits == middle.size()) return after.toString();
    QString result = head.toString();
    result.append(middle.left(fits)).append(tail);
    return result;
}
