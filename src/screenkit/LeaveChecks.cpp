/*
 * LeaveChecks runs its check as a watched box loses the focus to another control of the window.
 * When the check refuses and a click or shortcut moved the focus to a button, that button is held
 * as ended until its handler asks clickEnded or 300 ms pass. TypingLimit is owned by its box and
 * swallows typed characters once the box is full.
 */
#include "screenkit/LeaveChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit* box, int limit) : QObject(box), m_limit(limit) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key combinations with Control, Meta or Alt pass, so shortcuts still work.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) {
            return false;
        }
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
        const auto* box = static_cast<QLineEdit*>(watched);
        // Selected text does not count, since a typed key replaces it. With limit 5 and text
        // "abcde" with "cd" selected, 5 - 2 = 3 and the key goes in. With nothing selected, 5 >= 5
        // and the key is swallowed.
        return box->text().size() - box->selectedText().size() >= m_limit;
    }

private:
    int m_limit;
};

}  // namespace

LeaveChecks::LeaveChecks(QObject* owner, Check check) : QObject(owner), m_check(std::move(check)) {}

void LeaveChecks::watch(QLineEdit* box) {
    box->installEventFilter(this);
}

bool LeaveChecks::clickEnded(QAbstractButton* button) {
    // This answers true only once: the mark is cleared, so the button's next click runs.
    if (!m_ended || m_ended != button) return false;
    m_ended = nullptr;
    return true;
}

bool LeaveChecks::eventFilter(QObject* watched, QEvent* event) {
    // m_checking keeps a second check from starting while one runs, since putting the focus back
    // or showing a message moves the focus itself.
    if (event->type() != QEvent::FocusOut || m_checking) return false;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return false;
    // This is read before the check runs: the widget holding the focus now is the one that took
    // it, and the check may put the focus back.
    QWidget* taker = QApplication::focusWidget();
    m_checking = true;
    const bool passed = m_check(box);
    m_checking = false;
    if (passed) return false;
    auto* button = qobject_cast<QAbstractButton*>(taker);
    if (button && (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason)) {
        // The press that moved the focus still reaches the button, and a
        // shortcut clicks it a moment later: release it and drop that click.
        m_ended = button;
        // With no delay, the button is released on the next turn of the event loop, after the
        // press has reached it. After 300 ms an ended click that no one asked about no longer
        // counts.
        QTimer::singleShot(0, button, [button] { button->setDown(false); });
        QTimer::singleShot(300, this, [this] { m_ended = nullptr; });
    }
    return false;
}

void limit_typing(QLineEdit* box, int limit) {
    if (box) new TypingLimit(box, limit);
}

void limit_typing_in(QWidget* screen) {
    for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
        const QVariant limit = box->property("typingLimit");
        if (limit.isValid()) limit_typing(box, limit.toInt());
    }
}
