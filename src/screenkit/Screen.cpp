#include "screenkit/Screen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>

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
    // No button is a default button: Return or Enter presses the focused
    // button, and nothing when the focus is in a box.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
            button && button->isEnabled() && !qobject_cast<QRadioButton*>(button) &&
            !qobject_cast<QCheckBox*>(button)) {
            button->click();
        }
        event->accept();
        return;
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
