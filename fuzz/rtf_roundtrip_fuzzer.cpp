// libFuzzer target of the rich-text writer and reader together: any text, as
// UTF-8 or as raw UTF-16 units (lone surrogates included), must be written as a
// pure-ASCII file that the reader accepts and reads back as exactly the
// writer's paragraphs, all of it plain text: nothing in the text may turn into
// formatting or a control word.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "trainingdiary/RtfReader.h"
#include "trainingdiary/RtfWriter.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

QString textFrom(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return QString();
    // The first byte picks how the rest is read.
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const std::size_t restSize = size - 1;
    if (data[0] & 1) {
        std::vector<char16_t> units(restSize / 2);
        if (!units.empty()) std::memcpy(units.data(), rest, units.size() * sizeof(char16_t));
        return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
    }
    return QString::fromUtf8(rest, qsizetype(restSize));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = textFrom(data, size);
    const QByteArray bytes = write_rtf(text);
    for (const char byte : bytes) require(static_cast<unsigned char>(byte) < 0x80);

    const RtfReadResult result = read_rtf(bytes);
    require(result.ok());
    const QStringList expected = rtf_paragraphs(text);
    require(result.document.paragraphs.size() == expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const RtfParagraph& paragraph = result.document.paragraphs[i];
        require(paragraph.text() == expected[i]);
        for (const RtfRun& run : paragraph.runs) require(!run.bold && !run.underline);
    }
    return 0;
}
