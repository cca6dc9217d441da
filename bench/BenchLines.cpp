/*
 * Builds the screens benchmark's timed pairs and compares a screen's figures with its floor's.
 * screen_pair opens, loads and shows a screen once and runs its set-up, then returns closures
 * sharing the screen and one floor result: work clicks the button, runs what it queued and
 * repaints, floor stores fresh figures, and differences compares what the screen shows with the
 * figures floor last stored, so it means something only after floor has run.
 */
#include "BenchLines.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "screenkit/AppContext.h"
#include "screenkit/Screen.h"
#include "shell/FrmMain.h"
#include "store/Database.h"

QString figure_differences(const Figures& shown, const Figures& floor) {
    QStringList out;
    if (shown.count != floor.count) {
        out << QStringLiteral("count %1, floor %2").arg(shown.count).arg(floor.count);
    }
    if (shown.values.size() != floor.values.size()) {
        out << QStringLiteral("%1 values, floor %2")
                   .arg(shown.values.size())
                   .arg(floor.values.size());
    } else {
        for (size_t i = 0; i < shown.values.size(); ++i) {
            const double a = shown.values[i];
            const double b = floor.values[i];
            // Relative tolerance with a floor of 1: 1000 against 1000.0000005 differs by 5e-7,
            // under 1e-6, so they agree; near zero the bound is an absolute 1e-9.
            if (std::fabs(a - b) > 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)})) {
                out << QStringLiteral("value %1: %2, floor %3").arg(i).arg(a).arg(b);
                // Only the first differing value is reported, as for labels below.
                break;
            }
        }
    }
    if (shown.texts != floor.texts) {
        out << QStringLiteral("texts \"%1\", floor \"%2\"")
                   .arg(shown.texts.join(QStringLiteral("\", \"")),
                        floor.texts.join(QStringLiteral("\", \"")));
    }
    if (shown.labels.size() != floor.labels.size()) {
        out << QStringLiteral("%1 labels, floor %2")
                   .arg(shown.labels.size())
                   .arg(floor.labels.size());
    } else {
        for (qsizetype i = 0; i < shown.labels.size(); ++i) {
            if (shown.labels[i] == floor.labels[i]) continue;
            out << QStringLiteral("label %1: \"%2\", floor \"%3\"")
                       .arg(i)
                       .arg(shown.labels[i], floor.labels[i]);
            break;
        }
    }
    return out.join(QStringLiteral("; "));
}

MeasuredPair screen_pair(BenchRun& run, const ScreenFill& fill, const FloorMaker& floor) {
    std::shared_ptr<Screen> screen = fill.open(run.app, run.window);
    // A failed load and a missing button both surface as DbError, as a line's make is declared to
    // throw.
    if (!screen->load()) throw DbError(0, QStringLiteral("the screen did not load"), {});
    screen->show();
    QApplication::processEvents();
    if (fill.setUp) fill.setUp(*screen, run);
    auto* button = screen->findChild<QPushButton*>(QString::fromLatin1(fill.button));
    if (!button) throw DbError(0, QStringLiteral("no button %1").arg(fill.button), {});
    auto floorFigures = std::make_shared<Figures>();
    // The floor maker is called once here; only the reader it returns runs each round.
    std::function<Figures()> floorRead = floor(run.app.swim_db, run.swimmer);

    MeasuredPair pair;
    pair.work = [screen, button] {
        button->click();
        QApplication::processEvents();
        screen->repaint();
    };
    pair.floor = [floorRead, floorFigures] { *floorFigures = floorRead(); };
    pair.differences = [screen, shown = fill.shown, floorFigures] {
        return figure_differences(shown(*screen), *floorFigures);
    };
    return pair;
}
