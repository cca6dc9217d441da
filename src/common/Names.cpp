#include "common/Names.h"

QString folded_name(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool same_name(const QString& a, const QString& b) {
    return folded_name(a) == folded_name(b);
}

QString look_alike_name(const QString& name) {
    return name.normalized(QString::NormalizationForm_KC)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_KC)
        .simplified();
}

bool is_control_character(char32_t c) {
    return (c < 0x20 && c != U'\t') || (c >= 0x7F && c < 0xA0);
}

std::optional<char32_t> unwanted_character(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // Plain text passes the cheap test alone.
        if (c >= 0x20 && c < 0x7F) continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (is_control_character(c)) return c;
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Format || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            return c;
        }
    }
    return std::nullopt;
}

QString character_code(char32_t c) {
    return QStringLiteral("U+") +
           QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

bool is_listed_swimmer(const QString& swimmer, const QStringList& listed) {
    return !swimmer.isEmpty() && swimmer != QLatin1String("Swimmer") && listed.contains(swimmer);
}
