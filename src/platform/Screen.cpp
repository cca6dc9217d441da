#include "platform/Screen.h"

#include <QKeyEvent>

Screen::Screen(AppContext& app, QWidget* parent) : QDialog(parent), m_app(app) {
    setModal(true);
    // Fixed dialog frames: no context help button in the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void Screen::showHelp() { services().help->showTopic(m_helpContext); }

void Screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && m_helpContext != 0) {
        showHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}
