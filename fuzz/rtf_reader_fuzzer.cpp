// libFuzzer target of the rich-text reader: any bytes must give either a refusal
// or a well-formed document, and filling a text document with that document must
// give back its plain text.
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "trainingdiary/RtfReader.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool allowed(QChar c) {
    const char16_t u = c.unicode();
    if (u == u'\t') return true;
    if (u < 0x20 || (u >= 0x7F && u < 0xA0)) return false;
    return u != 0x2029 && u != 0xFDD0 && u != 0xFDD1 && u != 0xFEFF && u != 0xFFFC;
}

void checkDocument(const RtfDocument& document, std::size_t inputSize) {
    for (const RtfParagraph& paragraph : document.paragraphs) {
        for (qsizetype r = 0; r < paragraph.runs.size(); ++r) {
            const RtfRun& run = paragraph.runs[r];
            require(!run.text.isEmpty());
            if (r > 0) {
                const RtfRun& before = paragraph.runs[r - 1];
                require(before.bold != run.bold || before.underline != run.underline);
            }
            const QString& text = run.text;
            for (qsizetype i = 0; i < text.size(); ++i) {
                require(allowed(text[i]));
                // Surrogates come only in pairs.
                if (text[i].isHighSurrogate()) {
                    require(i + 1 < text.size() && text[i + 1].isLowSurrogate());
                    ++i;
                } else {
                    require(!text[i].isLowSurrogate());
                }
            }
        }
    }
    // Every character read costs at least one byte of the file. Characters
    // are counted as code points: one byte of a code page may give a
    // character beyond the 16-bit range, two UTF-16 units.
    const QString plain = document.plainText();
    require(std::size_t(plain.toUcs4().size()) <= inputSize);

    QTextDocument target;
    fill_text_document(document, target);
    require(target.toPlainText() == plain);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A text document needs the application's fonts.
    static int argc = 1;
    static char name[] = "rtf_reader_fuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RtfReadResult result = read_rtf(bytes);
    if (result.ok()) {
        checkDocument(result.document, size);
    } else {
        require(result.document.paragraphs.isEmpty());
    }
    return 0;
}
