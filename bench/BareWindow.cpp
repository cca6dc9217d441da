// The start-up measure's floor: a bare Qt window, a program of its own that
// loads Qt Widgets and nothing of this program's, started as the program is
// (a fresh process, timed from before its exec), shown at the main window's
// size and painted. Arguments: the start's monotonic nanoseconds, the width
// and the height, and "text" for the floor itself: the same window showing
// one line of text (the first text any Qt window draws brings in fontconfig,
// the fonts and a glyph cache); without it, the window without text, a
// reference. Prints "startup <seconds> resident_mb <MB>".

#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QWidget>
#include <cstdio>

#include "BenchMeasures.h"

int main(int argc, char** argv) {
    if (argc != 4 && (argc != 5 || qstrcmp(argv[4], "text") != 0)) return 2;
    const qint64 startNs = QByteArray(argv[1]).toLongLong();
    // Quiet as the program's runs are.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
    QApplication application(argc, argv);
    QWidget window;
    window.resize(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    if (argc == 5) {
        auto* line = new QLabel(QStringLiteral("Kestrova, the training log for swimmers"), &window);
        line->move(12, 12);
    }
    window.show();
    QApplication::processEvents();
    const double startup = double(monotonic_ns() - startNs) / 1e9;
    std::printf("startup %.4f resident_mb %.1f\n", startup, resident_memory_mb());
    return 0;
}
