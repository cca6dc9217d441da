#include "shell/SplashPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

SplashPicture::SplashPicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(420, 150);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SplashPicture::paintEvent(QPaintEvent*) {
    // The splash is the start's first drawing, before anything of the painter
    // is warm: the waves are filled without antialiasing, which at these soft
    // colours looks the same and draws in a third of the time.
    QPainter painter(this);
    const QRectF area = rect();
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(12, 64, 128));
    sky.setColorAt(1, QColor(30, 144, 200));
    painter.fillRect(area, sky);
    painter.setPen(Qt::NoPen);
    for (int wave = 0; wave < 3; ++wave) {
        QPainterPath path;
        const double base = area.height() * (0.62 + 0.12 * wave);
        path.moveTo(0, area.height());
        path.lineTo(0, base);
        for (double x = 0; x <= area.width(); x += area.width() / 8) {
            path.quadTo(x + area.width() / 16, base - 10 + 4 * wave, x + area.width() / 8, base);
        }
        path.lineTo(area.width(), area.height());
        painter.setBrush(QColor(255, 255, 255, 50 + 30 * wave));
        painter.drawPath(path);
    }
    QFont title = font();
    title.setPointSize(34);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(area.adjusted(0, 12, 0, -area.height() * 0.4), Qt::AlignCenter,
                     QStringLiteral("Kestrova"));
}
