/*
 * Drives each main-window action that opens a screen, and checks the screen, its sound and what
 * the main window shows once the screen closes. A 2500 m diary row stored for the swimmer makes
 * the total label the proof that the pick was carried back.
 */
#include "support/FromMainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>

#include "shell/FrmMain.h"
#include "support/FakeServices.h"
#include "support/Printing.h"
#include "support/Ui.h"

void expectOpensFromMainWindow(AppContext& app, FakeServices& fakes,
                               const MainWindowOpening& opening) {
    app.swim_db.execute(QStringLiteral("INSERT INTO diary (fullname, distance, Date, Month, year) "
                                       "VALUES (?, 2500, ?, 12, 2026)"),
                        opening.swimmer, QDate(2026, 12, 2));
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    EXPECT_EQ(ui::text(&window, "lbltotdist"), QString());
    for (const QString& trigger : opening.actions) {
        SCOPED_TRACE(trigger.toStdString());
        QAction* action = window.findChild<QAction*>(trigger);
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled());
        // Cleared for each action, so the sound check sees only this opening.
        fakes.sound->played.clear();
        fakes.opener->on(opening.screen, [&](Screen& s) {
            EXPECT_EQ(s.windowTitle(), opening.title);
            EXPECT_EQ(s.helpContext(), opening.helpContext);
            ui::pick(&s, "CmbSwimmer", opening.swimmer);
            ui::click(&s, opening.quitButton);
        });
        action->trigger();
        QApplication::processEvents();
        EXPECT_EQ(fakes.sound->played, QStringList({opening.sound}));
        EXPECT_EQ(ui::text(&window, "Cmbswimmer"), opening.swimmer);
        EXPECT_EQ(ui::text(&window, "lbltotdist"), QStringLiteral("2,500")) << "the totals follow";
        // Resetting both the state and the main window's pick lets each following action start
        // from `before`.
        app.state.current_swimmer = opening.before;
        ui::pick(&window, "Cmbswimmer", opening.before);
    }
    // One open for each action, each of the same screen.
    EXPECT_EQ(fakes.opener->opened, QStringList(opening.actions.size(), opening.screen));
}
