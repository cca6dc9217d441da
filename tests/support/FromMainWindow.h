#pragma once

#include <QString>
#include <QStringList>

struct AppContext;
struct FakeServices;

// A screen that the main window opens from a menu entry and from a tool button,
// and whose swimmer pick the main window shows once it closes.
struct MainWindowOpening {
    QStringList actions;  // object names of the menu entry and the tool button
    QString screen;       // the screen's object name
    QString title;
    int helpContext = 0;
    QString quitButton;
    QString swimmer;  // picked on the screen; 2,500 m of training are stored for them
    QString before;   // the main window's swimmer before each opening
    QString sound = QStringLiteral("waterff.wav");  // played as the screen opens
};

// Opens the screen through each action in turn. Each time its sound plays, the screen shows its
// title and help context, and after it closes the main window shows the swimmer picked there with
// that swimmer's training total.
void expectOpensFromMainWindow(AppContext& app, FakeServices& fakes,
                               const MainWindowOpening& opening);
