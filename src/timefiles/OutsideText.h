#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

#include "common/Names.h"
#include "common/TextLength.h"

// The comma-separated text files that other users and other programs send
// (time files, target-time files), read with bounds: the file's size and every
// line's length are checked before the text is taken apart, a NUL byte refuses
// the file, UTF-8 is read as UTF-8 and anything else as Windows-1252, and a
// file is refused whole, naming its first bad line, before anything is
// written from it. A line may hold no control character but the tab (C1
// controls and DEL included), no line or paragraph separator and no format
// character (direction marks and overrides, zero-width spaces and joiners, the
// soft hyphen): the text rule, `unwanted_character` of common/Names.h, under
// which a memo's emoji with its variation selector passes as it is typed. The
// fields that name someone are held to the stricter name rule besides
// (`FieldCheck::name`), so that two names that look alike are alike. Either
// refusal names the character by its code.

// Why a file cannot be read: the line (numbered from 1 as the file counts
// them, blank lines included; 0 for the file as a whole) and the cause.
struct FileError {
    int line = 0;
    QString reason;
};

// The longest line either kind of file may hold, in bytes: several times the
// longest line a whole value of each field gives.
inline constexpr int kMaxOutsideLineBytes = 1024;

// A line of the file: where its text is in `OutsideText::shown`.
struct OutsideLine {
    int number = 0;  // as the file counts its lines
    qsizetype start = 0;
    qsizetype length = 0;  // without its line end
};

struct OutsideText {
    // The lines that hold more than blanks, in the file's order.
    std::vector<OutsideLine> lines;
    // The whole text as it was read, one line per line, for showing; the
    // lines' texts are parts of it, so the text is held once.
    QString shown;

    QStringView text(const OutsideLine& line) const {
        return QStringView(shown).sliced(line.start, line.length);
    }
};

// Takes a file's bytes apart into lines: LF, CR LF or CR alone ends a line, a
// leading UTF-8 byte-order mark is passed over, and lines of blanks only are
// left out of `lines`.
std::variant<OutsideText, FileError> outside_text(QByteArrayView bytes, qint64 maxBytes);

// Whether the text is from `fewest` to `most` digits 0 to 9 and nothing else.
bool is_digits(QStringView text, qsizetype fewest, qsizetype most);
// The number a text of at most nine digits 0 to 9, as is_digits finds it,
// stands for.
int digits_value(QStringView digits);

// A name as the program stores it from an outside file: blanks at either end
// left out and every run of blanks (a no-break space, an ideographic space)
// made one space, so that "Ann  Lee " is "Ann Lee".
QString outside_name(QStringView text);

// The bytes of the file at `path`: its size is checked first, and a larger
// file is never read.
std::variant<QByteArray, FileError> read_outside_file(const QString& path, qint64 maxBytes);

// A size as the messages give it: "4 MB", "64 KB".
QString size_text(qint64 bytes);

// The message that tells a user why a file cannot be imported.
QString file_error_message(const FileError& error);

// A line's fields, at its commas.
using OutsideFields = QList<QStringView>;

// Takes a line apart at its commas into `fields`, whose room is kept from line
// to line: the same fields as splitting the line at every comma.
void split_fields(QStringView line, OutsideFields& fields);

// Why a line of too few fields cannot be read; nothing when it has enough.
std::optional<QString> too_few_fields(const OutsideFields& fields, int needed, const char* line);

// The checks of one line's fields; the first failure is kept and the values
// read are handed back whatever happened, so a line's checks read straight on.
class FieldCheck {
public:
    // A field that must hold something.
    void filled(const QString& value, const char* what);
    // A field that names someone: it may hold no character of the name rule
    // (`unwanted_name_character`), which the failure names by its code.
    void name(QStringView value, const char* what);
    // A text of at most `longest` characters (code points).
    void fits(const QString& value, int longest, const char* what);
    void matches(const QString& value, const QRegularExpression& pattern, const char* what,
                 const char* kind);
    void wrong(const QString& value, const char* what, const char* kind);
    // A date as yyyy-MM-dd, or in the older day-first form dd/MM/yyyy; an
    // empty optional field gives the null date.
    QDate date(QStringView value, const char* what, bool optional);
    // A time text "mm:ss.hh" and the same time in hundredths, which must
    // agree and be more than no time at all; the hundredths.
    qint64 swimTime(const QString& text, QStringView total);
    // A course code SC, LC or SY in either case; handed back in capitals.
    QString course(QStringView value);
    // The failure of the line, if any.
    void fail(const QString& reason);
    const std::optional<QString>& failure() const { return m_failure; }

private:
    std::optional<QString> m_failure;
};

// The strokes and distances the program knows (its `strokes` and `distances`
// tables, or the standard events), against which a file's lines are checked.
class KnownEvents {
public:
    KnownEvents(QStringList strokes, std::vector<int> distances);

    // The stored spelling of a stroke, compared without regard to case;
    // nothing when the program has no such stroke.
    std::optional<QString> stroke(const QString& name) const;
    bool hasDistance(int distance) const;

    // Checks a line's stroke and distance, and puts the stroke into its stored
    // spelling; the reason the line is refused, if it is.
    std::optional<QString> check(QString& stroke, int distance) const;

private:
    QStringList m_strokes;
    std::vector<int> m_distances;
};
