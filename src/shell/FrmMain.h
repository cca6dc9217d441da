#pragma once

#include "common/AppContext.h"

#include <QMainWindow>

class QLabel;
class QPushButton;
class QStatusBar;

// The main window: the only screen that stays open. Every other screen opens
// modally from it.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(AppContext& app, QWidget* parent = nullptr);

    // The load sequence: settings, start sound, front screen, then the window is
    // shown and the reminders come. Returns false when the program must end.
    bool load();

    // Copies the settings row into the program-wide state and the window.
    void READ_CONTROL();

protected:
    // The close sequence: every other screen closes, then the database.
    void closeEvent(QCloseEvent* event) override;

private:
    void setStatusText(const QString& text);
    void showReminders();
    void Cmdquit_Click();

    AppContext& m_app;
    QPushButton* Cmdquit = nullptr;
    QStatusBar* StatusBarmain = nullptr;
    QLabel* m_statusPanel = nullptr;
};
