/*
 * Turns plain text into an RTF file of pure ASCII bytes. rtf_paragraphs splits the text at its
 * line ends and drops the characters leftOut names. appendParagraph escapes each paragraph's
 * characters. write_rtf puts the paragraphs between the fixed head and a closing brace, with a
 * paragraph mark between them, and save_rtf_file passes the finished bytes to save_file.
 */
#include "trainingdiary/RtfWriter.h"

#include "common/SaveFile.h"

namespace {

// The head of every file: ANSI RTF with a one-character fallback after each
// Unicode escape, one font, a sans-serif one, at 8.5 points (17 half-points).
const char kHead[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Sans Serif;}}\r\n"
    "\\viewkind4\\pard\\plain\\f0\\fs17 ";

// True for C0 controls other than the tab, for 0x7F through 0x9F, and for U+FEFF, U+FFFC, U+FDD0
// and U+FDD1. CR and LF never reach it, since rtf_paragraphs treats them as line ends first.
bool leftOut(char16_t unit) {
    return (unit < 0x20 && unit != u'\t') || (unit >= 0x7F && unit < 0xA0) || unit == 0xFEFF ||
           unit == 0xFFFC || unit == 0xFDD0 || unit == 0xFDD1;
}

void appendUnicode(QByteArray& out, char16_t unit) {
    // RTF reads the parameter as a signed 16-bit number.
    const int value = unit > 0x7FFF ? int(unit) - 0x10000 : int(unit);
    out += "\\u";
    out += QByteArray::number(value);
    out += '?';
}

void appendParagraph(QByteArray& out, const QString& line) {
    for (const QChar c : line) {
        const char16_t unit = c.unicode();
        switch (unit) {
            case u'\\':
                out += "\\\\";
                break;
            case u'{':
                out += "\\{";
                break;
            case u'}':
                out += "\\}";
                break;
            case u'\t':
                // The blank ends the control word, so a letter right after the tab is not read as
                // part of it.
                out += "\\tab ";
                break;
            default:
                // Only printable ASCII arrives below 0x80, because rtf_paragraphs has removed the
                // controls. Anything from 0x80 up becomes an escape, including each half of a
                // surrogate pair separately.
                if (unit < 0x80) {
                    out += char(unit);
                } else {
                    appendUnicode(out, unit);
                }
        }
    }
}

}  // namespace

QStringList rtf_paragraphs(const QString& text) {
    // Starts with one empty paragraph, so an empty text yields one, and each line end opens the
    // next: "a\r\nb\n" gives "a", "b" and "". Surrogate pairs are copied whole; a lone surrogate
    // becomes U+FFFD.
    QStringList paragraphs(QString{});
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit == u'\r' || unit == u'\n' || unit == 0x2028 || unit == 0x2029) {
            if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            paragraphs.append(QString());
            continue;
        }
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                paragraphs.last() += text[i];
                paragraphs.last() += text[i + 1];
                ++i;
            } else {
                paragraphs.last() += QChar(QChar::ReplacementCharacter);
            }
            continue;
        }
        if (QChar::isLowSurrogate(unit)) {
            paragraphs.last() += QChar(QChar::ReplacementCharacter);
            continue;
        }
        if (leftOut(unit)) continue;
        paragraphs.last() += text[i];
    }
    return paragraphs;
}

QByteArray write_rtf(const QString& text) {
    const QStringList paragraphs = rtf_paragraphs(text);
    QByteArray out(kHead);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        appendParagraph(out, paragraphs[i]);
        // Every paragraph but the last ends with a paragraph mark; the last one
        // too when it is empty, so that readers keep it.
        const bool last = i + 1 == paragraphs.size();
        if (!last || paragraphs[i].isEmpty()) out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

std::optional<QString> save_rtf_file(const QString& path, const QString& text) {
    return save_file(path, write_rtf(text));
}
