#include "shell/frmSplash.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// The program's picture: a swimmer's lane of water under the name.
class SplashPicture : public QWidget {
public:
    explicit SplashPicture(QWidget* parent) : QWidget(parent) { setMinimumSize(420, 150); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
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
                path.quadTo(x + area.width() / 16, base - 10 + 4 * wave, x + area.width() / 8,
                            base);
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
};

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("frmSplash"));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->installEventFilter(this);

    auto* picture = new SplashPicture(Frame1);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* announce = new QLabel(
        QStringLiteral("Now logs bike and run sessions and long-distance swims."), Frame1);
    announce->setObjectName(QStringLiteral("lblannounce"));
    auto* triathletes = new QLabel(QStringLiteral(" Suitable for triathletes."), Frame1);
    triathletes->setObjectName(QStringLiteral("lbltriathletes"));
    auto* version = new QLabel(QStringLiteral("Version 2.3.3"), Frame1);
    version->setObjectName(QStringLiteral("lblVersion"));
    QFont bold = version->font();
    bold.setBold(true);
    bold.setPointSize(12);
    version->setFont(bold);
    for (QLabel* label : {announce, triathletes, version}) {
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    auto* inner = new QVBoxLayout(Frame1);
    inner->addWidget(picture, 1);
    inner->addWidget(announce);
    inner->addWidget(triathletes);
    inner->addWidget(version);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Frame1);
}

void frmSplash::keyPressEvent(QKeyEvent*) {
    close();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Frame1 && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
