#pragma once

#include <QByteArrayView>
#include <QString>

// Windows-1252, the 8-bit character set of text written on Windows without a
// stated encoding: 0x80..0x9F from the table below, every other byte its
// Latin-1 code point. The five positions the code page leaves undefined read
// as U+FFFD.
inline constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,  // 98
};

inline char16_t from_cp1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80];
    return char16_t(byte);
}

inline QString decode_cp1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) *out++ = QChar(from_cp1252(static_cast<unsigned char>(byte)));
    return text;
}
