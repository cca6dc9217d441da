#pragma once

#include <QTableView>
#include <memory>

#include "support/FromMainWindow.h"
#include "support/ScreenDriving.h"
#include "support/ScreenTest.h"

// The fixture of the logging screens built on TriLogScreen (long-distance
// swims, bike and run sessions): the screen opened as the active window, and
// its boxes, its list and the list's rows reached by the names they share.
template <typename S>
class TriLogScreenTest : public ScreenTest {
protected:
    std::unique_ptr<S> open() { return showActiveScreen<S>(); }

    // Puts the focus in a box and types there as a user does.
    static void typeIn(QWidget* screen, const char* name, const QString& text) {
        ui::typeIn(screen, QString::fromLatin1(name), text);
    }
    static void tab() { ui::tab(); }
    static QString box(QWidget* screen, const char* name) {
        return ui::text(screen, QString::fromLatin1(name));
    }
    static QTableView* list(QWidget* screen) { return ui::find<QTableView>(screen, "ListView1"); }
    // Clicks a row of the list, then Return on it (as a double-click does).
    static void openRow(QWidget* screen, int row) { ui::openRow(list(screen), row); }

    // The screen, named `screen`, opens from the main window through each of
    // `actions`, and the swimmer picked on it is the main window's afterwards.
    void expectOpensFromMain(const QStringList& actions, const QString& screen,
                             const QString& title, const QString& swimmer, const QString& before) {
        expectOpensFromMainWindow(app, fakes,
                                  {.actions = actions,
                                   .screen = screen,
                                   .title = title,
                                   .helpContext = 690,
                                   .quitButton = QStringLiteral("CmdQuittri"),
                                   .swimmer = swimmer,
                                   .before = before});
    }
};
