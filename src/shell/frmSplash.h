#pragma once

#include <QDialog>

class QFrame;

// The splash screen shown while the program starts: no caption, centred; any
// key or a click on it closes it, and start-up goes on either way.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* Frame1 = nullptr;
};
