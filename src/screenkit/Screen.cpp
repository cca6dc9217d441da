#include "screenkit/Screen.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

Screen::Screen(AppContext& app, QWidget* parent) : QDialog(parent), m_app(app) {
    setModal(true);
    // Fixed dialog frames: no context help button in the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

bool Screen::guardedLoad() {
    bool loaded = false;
    guarded(QStringLiteral("load"), [&] { loaded = load(); });
    return loaded;
}

void Screen::showHelp() {
    services().help->showTopic(m_helpContext);
}

void Screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && m_helpContext != 0) {
        showHelp();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return or Enter clicks the focused push button. No button of a screen
        // is a default by accident, so Return elsewhere (in a text box, a date)
        // starts nothing unless the screen made a button its default.
        auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        if (button && (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) &&
            button->isEnabled() && button->isVisible()) {
            event->accept();
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void Screen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Over the main window when it shows; before it does (the screens of the
    // start-up), in the middle of the screen.
    const QWidget* owner = parentWidget();
    if (owner && owner->isVisible()) return;
    if (const QScreen* where = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
}
