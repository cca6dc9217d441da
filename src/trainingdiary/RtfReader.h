#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

// A small reader of rich-text (RTF) files, for loading a file as the starting
// text of a session record. It reads only what a session record can show:
// paragraphs, line breaks, tabs, bold and underline, and the characters of the
// text (8-bit characters in the file's code page, Windows-1252 unless the file
// names another that Qt knows, and Unicode escapes). A UTF-8 byte-order mark
// before the document is allowed. Everything else a rich-text
// file can hold (font and colour tables, style sheets, document information,
// pictures, embedded objects, field instructions, headers and footers, and any
// destination marked ignorable) is skipped without being interpreted.
//
// Damaged files: a file that ends before its groups are closed is read as if they
// were closed at its end. The document ends where its outermost group closes, so
// anything after that (an extra closing brace included) is not read. A file is
// refused as malformed only when it nests groups deeper than kRtfMaxGroupDepth or
// holds a NUL byte outside binary data, neither of which a rich-text writer
// produces.

// The largest file the reader accepts. Session records are short; the bound
// leaves room for a template that carries a picture or two, which are read past.
inline constexpr qint64 kRtfMaxFileBytes = 4 * 1024 * 1024;

// The deepest nesting of groups the reader accepts. Word processors stay well
// below it; deeper nesting is a damaged or hostile file.
inline constexpr int kRtfMaxGroupDepth = 128;

enum class RtfError {
    None,
    Unreadable,   // the file could not be opened or read
    NotRichText,  // it does not begin with "{\rtf"
    TooLarge,     // it is larger than kRtfMaxFileBytes
    Malformed,    // damaged beyond recovery
};

// A stretch of text with one formatting. The text holds no line ends: a line
// break inside a paragraph is QChar::LineSeparator.
struct RtfRun {
    QString text;
    bool bold = false;
    bool underline = false;

    friend bool operator==(const RtfRun&, const RtfRun&) = default;
};

// One paragraph: its runs in order, adjacent runs differing in formatting. An
// empty paragraph has no runs.
struct RtfParagraph {
    QList<RtfRun> runs;

    QString text() const;
};

struct RtfDocument {
    QList<RtfParagraph> paragraphs;

    // The document's text as the session record stores it: paragraphs separated
    // by "\n", a line break as "\n" and a non-breaking space as a plain blank,
    // exactly as QTextDocument::toPlainText() gives it after fill_text_document().
    QString plainText() const;
};

struct RtfReadResult {
    RtfError error = RtfError::None;
    RtfDocument document;

    bool ok() const { return error == RtfError::None; }
};

// Reads a rich-text file from its bytes. Bytes beyond kRtfMaxFileBytes are
// refused as TooLarge.
RtfReadResult read_rtf(const QByteArray& bytes);

// Reads the rich-text file at path, refusing a file larger than kRtfMaxFileBytes
// before reading it.
RtfReadResult read_rtf_file(const QString& path);

// Replaces the whole content of target, text and formatting, with the document:
// one block per paragraph, bold and underline set on their runs and every other
// character property left to the target's defaults.
void fill_text_document(const RtfDocument& document, QTextDocument& target);
