#pragma once

// More of what a user does on a screen, beside the helpers of support/Ui.h:
// open a screen, type into a box and stay there, press keys, click buttons
// and rows with the mouse, and read a screen's grids and graphs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>

#include "screenkit/AppContext.h"

class KitChart;
class QAbstractItemView;
class QWidget;

namespace ui {

// Makes a screen, loads it (a refused load fails the test) and shows it.
template <typename S>
std::unique_ptr<S> showScreen(AppContext& app) {
    auto screen = std::make_unique<S>(app);
    EXPECT_TRUE(screen->load());
    screen->show();
    QApplication::processEvents();
    return screen;
}

// The same, and waits until the screen is the active window, so that the keys
// a test types reach it.
template <typename S>
std::unique_ptr<S> showActiveScreen(AppContext& app) {
    auto screen = std::make_unique<S>(app);
    EXPECT_TRUE(screen->load());
    screen->show();
    QApplication::setActiveWindow(screen.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    return screen;
}

// Puts the focus in a line edit as Tab does, empties it and types `text` as
// keys to the focused box. The focus stays there (ui::type leaves with Tab).
void typeIn(QWidget* root, const QString& name, const QString& text);

// Tab, or another key, on the focused control.
void tab();
// Puts the focus on a control as Tab does and presses `key` there.
void keyIn(QWidget* root, const QString& name, Qt::Key key);

// Drags `text` over `target` and drops it near its bottom-right corner (after
// the text a box holds), as a text dragged from another program arrives. For a
// text box of several lines, `target` is its viewport.
void dropText(QWidget* target, const QString& text);

// A left click in the middle of a button, without bringing its window to the
// front first (ui::click does).
void mouseClick(QWidget* root, const QString& name);

// Presses a button as a screen reader, voice control or a switch does: its
// accessible Press action, the focus left where it is. Returns once the
// button's press has run.
void pressAccessibly(QWidget* root, const QString& name);

// Clicks a row of a table in its second cell, and lets what the click starts
// (a row's menu, a screen it opens) run.
void clickRow(QAbstractItemView* view, int row);
// Clicks a row of a table, then presses Return on it, as a double-click opens it.
void openRow(QAbstractItemView* view, int row);
// Clicks a row's first cell, then double-clicks it.
void doubleClickRow(QAbstractItemView* view, int row);

// Every row a view shows, each row's cells joined by `separator`.
QStringList joinedRows(QAbstractItemView* view, const QString& separator);

// The object name of the control that has the focus (a date box, not its inner
// box), or "(none)": a test of where the focus goes reads
// EXPECT_EQ(ui::focused(), "Cmdok").
QString focused();

// The road into an analysis screen's list: the screen, made active, has the
// focus on its swimmer list ("CmbSwimmer"); Return on Show Data ("Cmdgetdata")
// puts it in the list ("ListView1") with the first row current, and Tab
// leaves the list again.
void expectShowDataEntersList(QWidget* screen);

// Whether a button is marked as the next step to take.
bool isNextStep(QWidget* root, const QString& name);

// A weekly or monthly graph screen's text table ("txtdata"), line by line.
QStringList graphTableLines(QWidget* screen);
// The chart ("MSChart1") of a graph screen.
KitChart* graphChart(QWidget* screen);

}  // namespace ui
