#pragma once

#include <QString>
#include <QStringView>

// Lengths of text as a user counts them and as a column holds them: in
// characters (code points), so a character beyond the Basic Multilingual
// Plane, an emoji, counts once and is never cut in half.

qsizetype character_count(QStringView text);

// The length, in UTF-16 units, of the longest start of `text` that holds at
// most `characters` characters and ends between two whole characters as the
// user sees them: never inside a surrogate pair, nor between a letter and its
// combining marks.
qsizetype prefix_of_characters(QStringView text, qsizetype characters);

// The part of `after` that one edit of `before` brought in, by where it starts
// and how many UTF-16 units it has. `cursor` is the cursor after the edit,
// which stands at the end of what was typed, pasted or dropped; where it does
// not (an undo), the part is what differs between the two texts.
struct Insertion {
    qsizetype start = 0;
    qsizetype length = 0;
};
Insertion inserted_part(QStringView before, QStringView after, qsizetype cursor);

// `after` with the end of its inserted part cut so that the whole holds at
// most `limit` characters. What the text held besides the insertion is never
// cut, even when it alone is longer than the limit.
QString fit_insertion(QStringView after, Insertion inserted, qsizetype limit);
