#include "shell/Tips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "common/Cp1252.h"
#include "common/TextLength.h"
#include "platform/Services.h"

namespace {

// Whether `name` is the tips file's name in some letter case: only the
// letters A to Z stand for their small letters, so no other character of
// another script passes for one of the name's.
bool is_tips_file_name(const QString& name) {
    if (name.size() != kTipsFileName.size()) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const char16_t small = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
        if (small != kTipsFileName.at(i).unicode()) return false;
    }
    return true;
}

}  // namespace

QString find_tips_file(const QString& programFolder) {
    const QDir folder(programFolder);
    const QString exact = folder.filePath(kTipsFileName);
    const QFileInfo exactFile(exact);
    if (exactFile.isFile() && exactFile.isReadable()) return exact;
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Readable | QDir::Hidden)) {
        if (is_tips_file_name(name)) names << name;
    }
    if (names.isEmpty()) return {};
    // Their characters compared as they are, so capitals come first.
    std::sort(names.begin(), names.end());
    return folder.filePath(names.first());
}

std::optional<QStringList> read_tips(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(kTipsFileLimit);
    // A file cut at the limit may end inside a character: the decoder keeps
    // those last bytes back rather than calling the file no UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = decode_cp1252(bytes);

    QStringList tips;
    const auto tip = [&text](qsizetype start, qsizetype length) {
        const QStringView line = QStringView(text).mid(start, length);
        return line.left(prefix_of_characters(line, kTipLength)).toString();
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        tips << tip(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size()) tips << tip(start, text.size() - start);
    return tips;
}

int draw_tip(int count, double r) {
    if (count <= 0) return 0;
    return std::clamp(int(std::floor(count * r)), 0, count - 1);
}

QString missing_tips_text(const QString& programFolder) {
    return QStringLiteral("That the Tips.txt file was not found? ") + QStringLiteral("\n\n") +
           QStringLiteral("Create a text file named Tips.TXT using NotePad with 1 tip per line. ") +
           QStringLiteral("Then place it in the same directory as the application. ") +
           programFolder;
}

bool show_tips_at_startup(SettingsService& settings) {
    bool whole = false;
    const int value = settings.value(kShowTipsSetting, QStringLiteral("1")).trimmed().toInt(&whole);
    return whole && value == 1;
}
