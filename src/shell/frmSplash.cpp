#include "shell/frmSplash.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScreen>

#include "ui_frmSplash.h"

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool),
      m_ui(std::make_unique<Ui::frmSplash>()) {
    m_ui->setupUi(this);
    m_ui->Frame1->installEventFilter(this);
    for (QWidget* label : {m_ui->lblannounce, m_ui->lbltriathletes, m_ui->lblVersion}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

frmSplash::~frmSplash() = default;

void frmSplash::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred by the program itself, not left to a window manager: the boxes
    // of the start-up stand over the splash, where the program knows it is.
    if (const QScreen* where = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmSplash::keyPressEvent(QKeyEvent*) {
    close();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->Frame1 && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
