#include "shell/FrmMain.h"

#include "platform/Services.h"
#include "shell/Reminders.h"
#include "store/ControlRow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

FrmMain::FrmMain(AppContext& app, QWidget* parent) : QMainWindow(parent), m_app(app) {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("Kestrova 2.3.3"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Cmdquit = new QPushButton(QStringLiteral("&Quit"), central);
    Cmdquit->setObjectName(QStringLiteral("Cmdquit"));
    buttons->addWidget(Cmdquit);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setCentralWidget(central);

    StatusBarmain = new QStatusBar(this);
    StatusBarmain->setObjectName(QStringLiteral("StatusBarmain"));
    m_statusPanel = new QLabel(StatusBarmain);
    m_statusPanel->setObjectName(QStringLiteral("StatusBarmainPanel1"));
    StatusBarmain->addWidget(m_statusPanel, 1);
    setStatusBar(StatusBarmain);

    connect(Cmdquit, &QPushButton::clicked, this, [this] { Cmdquit_Click(); });
}

bool FrmMain::load() {
    READ_CONTROL();
    play_sound(m_app, kSoundStart);
    setStatusText(QStringLiteral("Launch parts of the program using the top menu, click on a "
                                 "time to see history, Quit to exit."));
    show();
    showReminders();
    return true;
}

void FrmMain::READ_CONTROL() {
    ProgramState& state = m_app.state;
    state.sounds_off = 0;
    const std::optional<ControlRow> control = read_control(m_app.swim_db);
    if (!control) return;
    if (state.current_swimmer.isEmpty()) state.current_swimmer = control->defaultswimmer;
    state.sounds_off = control->soundsoff ? -1 : 0;
    state.log_splits_on = control->LogSplits ? 1 : 0;
    state.target_splits_on = control->Targetsplits ? 1 : 0;
    state.training_sessions_on = control->Trainingsessions ? 1 : 0;
}

void FrmMain::setStatusText(const QString& text) { m_statusPanel->setText(text); }

void FrmMain::showReminders() {
    const QStringList reminders =
        startup_reminders(read_control(m_app.swim_db), m_app.services->clock->today());
    for (const QString& reminder : reminders) m_app.services->messages->ok(reminder);
}

void FrmMain::Cmdquit_Click() {
    close();
    m_app.swim_db.close();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // Every other window of the program goes with the main window, so nothing
    // is left open when it closes.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) window->close();
    }
    m_app.swim_db.close();
    event->accept();
}
