#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include "support/ChildProcess.h"

// What the program loads before its first line runs: the libraries its
// executable and our own libraries name as needed. Qt Multimedia (with the
// thirty-odd libraries it brings), Qt Print Support and Qt Charts (with the
// Qt OpenGL libraries it brings) are left to the sound, print and chart
// modules, loaded on the first sound, print or chart; the database engine and
// the OpenSSL library it needs to the store, which loads them when the
// database is first opened, on the opening's own thread.

namespace {

// The libraries a file names as needed, read from its dynamic section.
QStringList needed_by(const QString& readelf, const QString& file) {
    const QByteArray dynamic =
        output_of(readelf, {QStringLiteral("-d"), QStringLiteral("-W"), file});
    static const QRegularExpression needed(QStringLiteral("\\(NEEDED\\).*\\[([^\\]]+)\\]"));
    QStringList names;
    auto matches = needed.globalMatch(QString::fromLocal8Bit(dynamic));
    while (matches.hasNext()) names << matches.next().captured(1);
    return names;
}

TEST(StartLibraries, TheProgramNeedsNoneOfWhatItLoadsOnFirstUse) {
    const QStringList firstUseOnly = {
        QStringLiteral("libQt6Multimedia"),  QStringLiteral("libQt6PrintSupport"),
        QStringLiteral("libQt6Charts"),      QStringLiteral("libQt6OpenGL"),
        QStringLiteral("libkestrova_sound"), QStringLiteral("libkestrova_print"),
        QStringLiteral("libkestrova_chart"), QStringLiteral("libsqlcipher"),
        QStringLiteral("libcrypto"),
    };
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (readelf.isEmpty()) GTEST_SKIP() << "readelf is not installed";
    const QString folder = QStringLiteral(KESTROVA_PROGRAM_DIR "/");
    for (const char* file : {"kestrova", "libkestrova_gui.so", "libkestrova_core.so"}) {
        const QStringList needed = needed_by(readelf, folder + QString::fromLatin1(file));
        // Each names Qt Core at least: the section was read.
        EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Core.so.6")))
            << file << " needs: " << needed.join(QLatin1Char(' ')).toStdString();
        for (const QString& library : needed) {
            for (const QString& prefix : firstUseOnly) {
                EXPECT_FALSE(library.startsWith(prefix))
                    << file << " needs " << library.toStdString();
            }
        }
    }
}

}  // namespace
