#pragma once

// The fuzz targets' own reading of an outside file's lines, made apart from
// the readers so that what a reader hands back can be compared with the
// file's own bytes: a leading byte-order mark passed over, CR LF, LF and CR
// each ending a line, the whole file UTF-8 when it is valid UTF-8 and
// Windows-1252 otherwise.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "common/Cp1252.h"

class FuzzLines {
public:
    explicit FuzzLines(QByteArray bytes) {
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        const bool utf8 = QByteArrayView(bytes).isValidUtf8();
        qsizetype start = 0;
        while (start < bytes.size()) {
            qsizetype end = start;
            while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
            const QByteArray line = bytes.mid(start, end - start);
            m_lines << (utf8 ? QString::fromUtf8(line) : decode_cp1252(line));
            if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++end;
            start = end + 1;
        }
    }

    int count() const { return int(m_lines.size()); }
    // The line of that number (from 1).
    QString text(int number) const { return m_lines.value(number - 1); }
    QStringList fields(int number) const { return text(number).split(QLatin1Char(',')); }
    // The numbers of the lines that hold more than blanks.
    std::vector<int> filled() const {
        std::vector<int> numbers;
        for (int n = 0; n < count(); ++n) {
            if (!m_lines[n].trimmed().isEmpty()) numbers.push_back(n + 1);
        }
        return numbers;
    }

private:
    QStringList m_lines;
};
