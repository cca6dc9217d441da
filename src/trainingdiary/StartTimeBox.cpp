/*
 * A line edit whose text stays the masked 24-hour form as typed; while it has no focus and holds a
 * whole valid time, paintEvent draws the 12-hour look from start_time_look over the frame instead.
 * Text changes refresh the accessible description and repaint, and focus changes repaint, so the
 * drawn form follows both.
 */
#include "trainingdiary/StartTimeBox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "trainingdiary/TrainingSessions.h"

StartTimeBox::StartTimeBox(QWidget* parent) : QLineEdit(parent) {
    // Each "0" takes a digit that may be left out, and "_" stands in for missing ones, so an empty
    // box reads "__:__".
    setInputMask(QStringLiteral("00:00;_"));
    connect(this, &QLineEdit::textChanged, this, [this] { describe(); });
}

QString StartTimeBox::shownText() const {
    if (hasFocus()) return displayText();
    const QString look = start_time_look(displayText());
    // A time that is not whole, such as "7_:__", is shown as typed.
    return look.isEmpty() ? displayText() : look;
}

void StartTimeBox::describe() {
    // Assistive technology hears the time as the box shows it.
    setAccessibleDescription(start_time_look(displayText()));
    // paintEvent picks the form from the current text, so each change needs a repaint.
    update();
}

void StartTimeBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Gaining the focus switches paintEvent to the editable form.
    update();
}

void StartTimeBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Losing the focus switches back to the 12-hour look.
    update();
}

void StartTimeBox::paintEvent(QPaintEvent* event) {
    const QString look = hasFocus() ? QString() : start_time_look(displayText());
    // With focus, or with no whole time, the default painting keeps the caret and selection.
    if (look.isEmpty()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QMargins margins = textMargins();
    // The text margins are taken off, then 2 pixels of padding on each side.
    area = area.marginsRemoved(margins).adjusted(2, 0, -2, 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, look);
}
