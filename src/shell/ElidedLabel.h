#pragma once

#include <QLabel>

// A one-line plain-text label that never asks for the width of its text: a
// text wider than the room it is given is drawn elided at its end, so a long
// stored value (a swimmer's name) neither widens nor reshapes its window. The
// full text stays the label's text, plain-text tool tip and accessible name.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
