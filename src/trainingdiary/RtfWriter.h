#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Our writer of rich-text (RTF) files: plain text, one paragraph per line, in
// one plain font (a generic sans-serif font of 8.5 points), with no other
// formatting. Word processors show it line by line.
//
// Nothing in the text can become a control word: "\", "{" and "}" are escaped,
// a tab is written as \tab, and every character beyond ASCII is written as a
// Unicode escape (\uN with N the UTF-16 unit as a signed 16-bit number,
// followed by "?" for readers without Unicode), so the file is pure ASCII.
//
// Lines end at CR LF, LF, CR, U+2028 and U+2029. Characters that no reader
// shows are left out: control characters other than the tab, the byte-order
// mark and the object and frame markers U+FFFC, U+FDD0 and U+FDD1. A surrogate
// without its partner is written as U+FFFD.
//
// Reading the file back with read_rtf() gives exactly the paragraphs of
// rtf_paragraphs(text).

// The paragraphs the writer writes for a text: its lines, each cleaned of the
// characters left out. An empty text is one empty paragraph.
QStringList rtf_paragraphs(const QString& text);

// The whole file for a text.
QByteArray write_rtf(const QString& text);

// Writes the text as a rich-text file at path, replacing any file there only
// once the whole new file is written (through QSaveFile): a failed write leaves
// an old file whole. Returns the reason of a failure, or nothing on success.
std::optional<QString> save_rtf_file(const QString& path, const QString& text);
