#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmSplash;
}

// The splash screen shown while the program starts: no caption, centred; any
// key or a click on it closes it, and start-up goes on either way.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::frmSplash> m_ui;
};
