/*
 * A QLabel that claims no width and paints its own text, elided to whatever width the layout
 * grants it.
 */
#include "shell/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

#include "screenkit/Widgets.h"

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // The Ignored horizontal policy lets the layout give any width, including less than the text
    // needs.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text) {
    setText(text);
    set_plain_tool_tip(this, text);
    setAccessibleName(text);
}

QSize ElidedLabel::sizeHint() const {
    // Width 0, with QLabel's own height, so the label never asks for room for its text.
    return {0, QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    // Text that fits is drawn whole; longer text is cut at the right end with an ellipsis.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
