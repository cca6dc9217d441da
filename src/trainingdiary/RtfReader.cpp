#include "trainingdiary/RtfReader.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Cp1252.h"

namespace {

// The longest control word the format allows; a longer run of letters is read
// past as an unknown word.
constexpr std::size_t kMaxWordLength = 32;
// Numeric parameters saturate here, far beyond any meaningful value.
constexpr qint64 kMaxParameter = 1'000'000'000;

enum class Action {
    Destination,    // a group whose content is never shown
    Bold,           // \b, \b0
    Underline,      // \ul and its styled kinds, each with 0 for off
    UnderlineNone,  // \ulnone
    Plain,          // \plain: character formatting back to normal
    Hidden,         // \v, \v0
    ParagraphEnd,   // \par and the breaks read as one
    LineBreak,      // \line
    Tab,            // \tab, and a table cell's end so cells stay apart
    Unicode,        // \uN
    UnicodeSkip,    // \ucN
    Binary,         // \binN: N bytes of binary data follow
    Character,      // a word that stands for one character
    CodePage,       // \ansicpgN: the code page of the file's 8-bit characters
};

struct WordInfo {
    Action action;
    char16_t character = 0;
};

const std::unordered_map<std::string_view, WordInfo>& known_words() {
    static const std::unordered_map<std::string_view, WordInfo> words = [] {
        std::unordered_map<std::string_view, WordInfo> w;
        // Destinations whose content is not text of the document, or is text the
        // record has no place for (headers, footers, notes, index entries).
        for (std::string_view d : {"aftncn",     "aftnsep",
                                   "aftnsepc",   "annotation",
                                   "atnauthor",  "atndate",
                                   "atnicn",     "atnid",
                                   "atnparent",  "atnref",
                                   "atntime",    "author",
                                   "bkmkend",    "bkmkstart",
                                   "buptim",     "colortbl",
                                   "comment",    "creatim",
                                   "do",         "doccomm",
                                   "filetbl",    "fldinst",
                                   "fonttbl",    "footer",
                                   "footerf",    "footerl",
                                   "footerr",    "footnote",
                                   "ftncn",      "ftnsep",
                                   "ftnsepc",    "header",
                                   "headerf",    "headerl",
                                   "headerr",    "info",
                                   "keywords",   "listoverridetable",
                                   "listtable",  "nonshppict",
                                   "object",     "objdata",
                                   "operator",   "pict",
                                   "pn",         "printim",
                                   "private",    "revtbl",
                                   "revtim",     "rsidtbl",
                                   "shp",        "shppict",
                                   "stylesheet", "subject",
                                   "tc",         "template",
                                   "title",      "txe",
                                   "xe"}) {
            w.emplace(d, WordInfo{Action::Destination});
        }
        w.emplace("b", WordInfo{Action::Bold});
        for (std::string_view u : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                                   "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd",
                                   "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"}) {
            w.emplace(u, WordInfo{Action::Underline});
        }
        w.emplace("ulnone", WordInfo{Action::UnderlineNone});
        w.emplace("plain", WordInfo{Action::Plain});
        w.emplace("v", WordInfo{Action::Hidden});
        for (std::string_view p : {"par", "page", "sect", "row", "nestrow"}) {
            w.emplace(p, WordInfo{Action::ParagraphEnd});
        }
        w.emplace("line", WordInfo{Action::LineBreak});
        for (std::string_view t : {"tab", "cell", "nestcell"}) {
            w.emplace(t, WordInfo{Action::Tab});
        }
        w.emplace("u", WordInfo{Action::Unicode});
        w.emplace("uc", WordInfo{Action::UnicodeSkip});
        w.emplace("ansicpg", WordInfo{Action::CodePage});
        w.emplace("bin", WordInfo{Action::Binary});
        const std::pair<std::string_view, char16_t> characters[] = {
            {"bullet", 0x2022},    {"emdash", 0x2014},    {"endash", 0x2013}, {"emspace", 0x2003},
            {"enspace", 0x2002},   {"qmspace", 0x2005},   {"lquote", 0x2018}, {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"zwj", 0x200D},    {"zwnj", 0x200C},
        };
        for (const auto& [name, character] : characters) {
            w.emplace(name, WordInfo{Action::Character, character});
        }
        return w;
    }();
    return words;
}

bool is_letter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_digit(unsigned char c) {
    return c >= '0' && c <= '9';
}

int hex_value(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether the bytes open a rich-text document: an optional UTF-8 byte-order mark
// (some editors write one), optional blanks, then "{\rtf" followed by anything
// but another letter.
bool starts_as_rich_text(const QByteArray& bytes, qsizetype& start) {
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) {
        ++i;
    }
    if (!QByteArrayView(bytes).sliced(i).startsWith("{\\rtf")) return false;
    if (i + 5 < bytes.size() && is_letter(static_cast<unsigned char>(bytes[i + 5]))) return false;
    start = i;
    return true;
}

// The formatting and reading state of one group, saved at "{" and restored at "}".
struct GroupState {
    bool bold = false;
    bool underline = false;
    bool hidden = false;
    bool skip = false;  // inside a destination that is read past
    qint64 unicodeSkip = 1;
};

class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : m_p(reinterpret_cast<const unsigned char*>(bytes.constData())),
          m_end(m_p + bytes.size()) {}

    // Reads from the document's opening brace; returns None or Malformed.
    RtfError read(qsizetype start) {
        m_p += start;
        while (m_p < m_end) {
            const unsigned char c = *m_p;
            if (c == '{') {
                ++m_p;
                // A group ends the fallback text of a Unicode escape early.
                m_pendingSkip = 0;
                if (m_stack.size() >= std::size_t(kRtfMaxGroupDepth)) return RtfError::Malformed;
                m_stack.push_back(m_state);
            } else if (c == '}') {
                ++m_p;
                m_pendingSkip = 0;
                m_state = m_stack.back();
                m_stack.pop_back();
                if (m_stack.empty()) break;  // the outermost group closed: the document ends
            } else if (c == '\\') {
                ++m_p;
                readControl();
            } else if (c == '\r' || c == '\n') {
                ++m_p;  // line ends of the file are not text
            } else if (c == 0) {
                return RtfError::Malformed;
            } else {
                ++m_p;
                if (skipFallback()) continue;
                if (c == '\t') {
                    appendCharacter(u'\t');
                } else {
                    appendByte(c);
                }
            }
        }
        // Groups left open at the end of the file close there.
        endParagraph(false);
        return RtfError::None;
    }

    RtfDocument takeDocument() { return std::move(m_document); }

private:
    // Counts one character of the fallback text that follows a Unicode escape;
    // true when the character is part of it and so is not read.
    bool skipFallback() {
        if (m_pendingSkip <= 0) return false;
        --m_pendingSkip;
        return true;
    }

    void readControl() {
        if (m_p >= m_end) return;  // a backslash at the very end: nothing to read
        const unsigned char c = *m_p;
        if (is_letter(c)) {
            readWord();
        } else if (c == '\'') {
            ++m_p;
            int value = 0;
            int digits = 0;
            while (digits < 2 && m_p < m_end && hex_value(*m_p) >= 0) {
                value = value * 16 + hex_value(*m_p);
                ++m_p;
                ++digits;
            }
            if (skipFallback() || digits == 0) return;
            appendByte(static_cast<unsigned char>(value));
        } else {
            ++m_p;
            readSymbol(c);
        }
    }

    void readSymbol(unsigned char c) {
        if (c == '*') {
            // An ignorable destination: this reader knows none worth showing.
            m_state.skip = true;
            return;
        }
        if (skipFallback()) return;
        switch (c) {
            case '\\':
            case '{':
            case '}':
                appendCharacter(char16_t(c));
                break;
            case '~':
                appendCharacter(QChar::Nbsp);
                break;
            case '_':
                appendCharacter(u'\u2011');  // non-breaking hyphen
                break;
            case '\r':
            case '\n':
                // A backslash before a line end of the file is an old form of \par.
                if (!m_state.skip) endParagraph(true);
                break;
            default:
                // \- (an optional hyphen, only used at a wrap) and the index and
                // formula symbols show nothing.
                break;
        }
    }

    void readWord() {
        const unsigned char* const nameStart = m_p;
        while (m_p < m_end && is_letter(*m_p)) ++m_p;
        const std::size_t nameLength = std::size_t(m_p - nameStart);

        bool hasParameter = false;
        qint64 parameter = 0;
        bool negative = false;
        if (m_p < m_end && *m_p == '-' && m_p + 1 < m_end && is_digit(m_p[1])) {
            negative = true;
            ++m_p;
        }
        while (m_p < m_end && is_digit(*m_p)) {
            hasParameter = true;
            parameter = std::min(kMaxParameter, parameter * 10 + (*m_p - '0'));
            ++m_p;
        }
        if (negative) parameter = -parameter;
        if (m_p < m_end && *m_p == ' ') ++m_p;  // the blank that ends a word belongs to it

        if (nameLength > kMaxWordLength) {
            skipFallback();
            return;
        }
        const std::string_view name(reinterpret_cast<const char*>(nameStart), nameLength);
        const auto& words = known_words();
        const auto found = words.find(name);
        if (found != words.end() && found->second.action == Action::Binary) {
            // The data is read past whatever the state, so that its bytes are
            // never taken for braces or text.
            const qint64 length = hasParameter ? std::max<qint64>(0, parameter) : 0;
            m_p += std::min<qint64>(length, m_end - m_p);
            skipFallback();
            return;
        }
        if (skipFallback() || found == words.end()) return;

        const WordInfo& word = found->second;
        const bool on = !hasParameter || parameter != 0;
        switch (word.action) {
            case Action::Destination:
                m_state.skip = true;
                break;
            case Action::Bold:
                m_state.bold = on;
                break;
            case Action::Underline:
                m_state.underline = on;
                break;
            case Action::UnderlineNone:
                m_state.underline = false;
                break;
            case Action::Plain:
                m_state.bold = false;
                m_state.underline = false;
                m_state.hidden = false;
                break;
            case Action::Hidden:
                m_state.hidden = on;
                break;
            case Action::ParagraphEnd:
                if (!m_state.skip) endParagraph(true);
                break;
            case Action::LineBreak:
                appendCharacter(QChar::LineSeparator);
                break;
            case Action::Tab:
                appendCharacter(u'\t');
                break;
            case Action::Unicode:
                if (!hasParameter) break;
                appendUnicode(parameter);
                m_pendingSkip = m_state.unicodeSkip;
                break;
            case Action::UnicodeSkip:
                if (hasParameter) m_state.unicodeSkip = std::max<qint64>(0, parameter);
                break;
            case Action::Character:
                appendCharacter(word.character);
                break;
            case Action::CodePage:
                if (hasParameter) setCodePage(parameter);
                break;
            case Action::Binary:
                break;
        }
    }

    // The file's code page, where Qt knows it; otherwise (and for 1252, the
    // default) the built-in Windows-1252 table. A decoder keeps its state between
    // bytes, so the two bytes of a double-byte character written as two escapes
    // still make one character.
    void setCodePage(qint64 codePage) {
        m_decoder.reset();
        if (codePage == 1252 || codePage <= 0) return;
        const QByteArray number = QByteArray::number(codePage);
        for (const QByteArray& name : {"windows-" + number, "cp" + number, "ibm-" + number}) {
            auto decoder = std::make_unique<QStringDecoder>(name.constData());
            if (decoder->isValid()) {
                m_decoder = std::move(decoder);
                return;
            }
        }
    }

    // One 8-bit character of the text, given as a byte or a \'hh escape.
    void appendByte(unsigned char byte) {
        if (!m_decoder) {
            appendCharacter(from_cp1252(byte));
            return;
        }
        const char raw = static_cast<char>(byte);
        const QString text = m_decoder->decode(QByteArrayView(&raw, 1));
        for (const QChar unit : text) appendCharacter(unit.unicode());
    }

    // \uN: a UTF-16 code unit, written as a signed 16-bit number (or, by some
    // writers, unsigned). Anything outside that range is not a character.
    void appendUnicode(qint64 value) {
        if (value < -32768 || value > 65535) {
            appendCharacter(QChar::ReplacementCharacter);
            return;
        }
        if (value < 0) value += 65536;
        appendCharacter(char16_t(value));
    }

    bool shown() const { return !m_state.skip && !m_state.hidden; }

    void appendCharacter(char16_t unit) {
        if (!shown()) return;
        if (QChar::isHighSurrogate(unit)) {
            flushSurrogate();
            m_highSurrogate = unit;
            return;
        }
        if (QChar::isLowSurrogate(unit)) {
            if (m_highSurrogate == 0) {
                appendUnit(QChar::ReplacementCharacter);
            } else {
                appendUnit(m_highSurrogate);
                appendUnit(unit);
                m_highSurrogate = 0;
            }
            return;
        }
        flushSurrogate();
        if (unit == QChar::ParagraphSeparator) {
            endParagraph(true);
            return;
        }
        // Control characters other than the tab, a byte-order mark and the
        // characters a text document uses as its own frame and object markers
        // carry nothing a record can show.
        if ((unit < 0x20 && unit != u'\t') || (unit >= 0x7F && unit < 0xA0) || unit == 0xFDD0 ||
            unit == 0xFDD1 || unit == 0xFEFF || unit == 0xFFFC) {
            return;
        }
        appendUnit(unit);
    }

    // A high surrogate that no low surrogate followed is not a character.
    void flushSurrogate() {
        if (m_highSurrogate == 0) return;
        m_highSurrogate = 0;
        appendUnit(QChar::ReplacementCharacter);
    }

    void appendUnit(char16_t unit) {
        QList<RtfRun>& runs = m_paragraph.runs;
        if (runs.isEmpty() || runs.back().bold != m_state.bold ||
            runs.back().underline != m_state.underline) {
            runs.append(RtfRun{QString(), m_state.bold, m_state.underline});
        }
        runs.back().text.append(QChar(unit));
    }

    // Ends the current paragraph. At the end of the document an empty last
    // paragraph is dropped: the paragraph mark before it already ended the text.
    void endParagraph(bool explicitEnd) {
        flushSurrogate();
        if (!explicitEnd && m_paragraph.runs.isEmpty()) return;
        m_document.paragraphs.append(std::move(m_paragraph));
        m_paragraph = RtfParagraph();
    }

    const unsigned char* m_p;
    const unsigned char* const m_end;
    std::vector<GroupState> m_stack;
    GroupState m_state;
    qint64 m_pendingSkip = 0;
    char16_t m_highSurrogate = 0;
    std::unique_ptr<QStringDecoder> m_decoder;
    RtfParagraph m_paragraph;
    RtfDocument m_document;
};

}  // namespace

QString RtfParagraph::text() const {
    QString text;
    for (const RtfRun& run : runs) text += run.text;
    return text;
}

QString RtfDocument::plainText() const {
    QString text;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) text += QLatin1Char('\n');
        text += paragraphs[i].text();
    }
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

RtfReadResult read_rtf(const QByteArray& bytes) {
    RtfReadResult result;
    qsizetype start = 0;
    if (bytes.size() > kRtfMaxFileBytes) {
        result.error = RtfError::TooLarge;
    } else if (!starts_as_rich_text(bytes, start)) {
        result.error = RtfError::NotRichText;
    } else {
        Reader reader(bytes);
        result.error = reader.read(start);
        if (result.ok()) result.document = reader.takeDocument();
    }
    return result;
}

RtfReadResult read_rtf_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return RtfReadResult{RtfError::Unreadable, {}};
    if (file.size() > kRtfMaxFileBytes) return RtfReadResult{RtfError::TooLarge, {}};
    // Read one byte past the bound, so a file that grew after the size check, or
    // a device without a size, is still caught.
    const QByteArray bytes = file.read(kRtfMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return RtfReadResult{RtfError::Unreadable, {}};
    return read_rtf(bytes);
}

void fill_text_document(const RtfDocument& document, QTextDocument& target) {
    target.clear();
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < document.paragraphs.size(); ++i) {
        if (i > 0) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        for (const RtfRun& run : document.paragraphs[i].runs) {
            QTextCharFormat format;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontUnderline(run.underline);
            cursor.insertText(run.text, format);
        }
    }
    cursor.endEditBlock();
}
