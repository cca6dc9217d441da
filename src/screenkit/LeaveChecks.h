#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Checks that run when the user leaves a box (by Tab, a click or a shortcut).
// When a check refuses, the click or shortcut that took the focus away ends
// there: its button is not left drawn pressed and its action does not run.
class LeaveChecks : public QObject {
public:
    // Returns false when it refused (it has told the user, emptied the box and
    // put the focus back).
    using Check = std::function<bool(QLineEdit*)>;

    LeaveChecks(QObject* owner, Check check);

    void watch(QLineEdit* box);

    // Whether a refused check ended this click of the button; a handler
    // asks first and does nothing then.
    bool clickEnded(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Check m_check;
    bool m_checking = false;
    QPointer<QAbstractButton> m_ended;
};

// At most `limit` characters may be typed into the box; text the program writes
// there is not cut.
void limit_typing(QLineEdit* box, int limit);
// The same for every box of a form that carries the property "typingLimit".
void limit_typing_in(QWidget* screen);
