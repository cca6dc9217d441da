/*
 * Both constructors share one styling step, so every heading gets the same object name, font and
 * centring.
 */
#include "screenkit/ScreenHeading.h"

namespace {

void styleHeading(QLabel* heading) {
    heading->setObjectName(QStringLiteral("lblheading"));
    QFont font = heading->font();
    font.setBold(true);
    // Scaled from the inherited font, not set to a fixed size.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
}

}  // namespace

ScreenHeading::ScreenHeading(QWidget* parent) : QLabel(parent) {
    styleHeading(this);
}

ScreenHeading::ScreenHeading(const QString& text, QWidget* parent) : QLabel(text, parent) {
    styleHeading(this);
}
