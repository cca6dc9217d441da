/*
 * Stacks two auto-repeating arrow buttons with no margins or gaps and ties them to one line edit,
 * the buddy. Arrow clicks and the Up and Down keys pressed in the buddy all go through stepBy,
 * which reads the buddy's number, moves it by the step, clamps it to the range and writes it back.
 * Until setBuddy is given a box, stepping does nothing. The arrows' object names come from this
 * widget's object name at that call, so the name must be set first.
 */
#include "screenkit/UpDownArrows.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/SwimTime.h"

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Each arrow captures its own direction, +1 or -1, so one lambda serves both; with
    // auto-repeat, holding an arrow keeps emitting clicked.
    const auto makeArrow = [this, layout](Qt::ArrowType type, int direction) {
        auto* arrow = new QToolButton(this);
        arrow->setArrowType(type);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        connect(arrow, &QToolButton::clicked, this, [this, direction] { stepBy(direction); });
        layout->addWidget(arrow);
        return arrow;
    };
    m_up = makeArrow(Qt::UpArrow, 1);
    m_down = makeArrow(Qt::DownArrow, -1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void UpDownArrows::setBuddy(QLineEdit* box) {
    // Moving to another box removes the filter from the old one, so its keys stop stepping this
    // widget.
    if (m_box) m_box->removeEventFilter(this);
    m_box = box;
    if (!m_box) return;
    m_box->installEventFilter(this);
    m_up->setObjectName(objectName() + QStringLiteral("Up"));
    m_down->setObjectName(objectName() + QStringLiteral("Down"));
    // With a box whose accessible name is "Distance", the arrows become "Distance up" and
    // "Distance down".
    const QString name = m_box->accessibleName().isEmpty() ? objectName() : m_box->accessibleName();
    setAccessibleName(name + QStringLiteral(" arrows"));
    m_up->setAccessibleName(name + QStringLiteral(" up"));
    m_down->setAccessibleName(name + QStringLiteral(" down"));
    // Each arrow gets half the box's hint height, at least 8 px: a hint of 30 gives 15 each.
    const int half = std::max(8, m_box->sizeHint().height() / 2);
    m_up->setFixedHeight(half);
    m_down->setFixedHeight(half);
}

void UpDownArrows::stepBy(int steps) {
    if (!m_box || !isEnabled()) return;
    const qint64 now = leading_number(m_box->text());
    // The sum is taken in qint64, so steps times step cannot overflow before the clamp. With text
    // 98, step 5 and maximum 100: 103 clamps to 100.
    const qint64 next =
        std::clamp<qint64>(now + qint64(steps) * m_step, qint64(m_minimum), qint64(m_maximum));
    m_box->setText(QString::number(next));
}

bool UpDownArrows::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only Up and Down key presses on the buddy are consumed, so the box never sees them.
        // Other keys, and other objects' events, pass on.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
