#pragma once

#include <QWidget>

// The program's picture on the splash screen: a swimmer's lane of water under
// the name. Usable as a promoted widget.
class SplashPicture : public QWidget {
    Q_OBJECT
public:
    explicit SplashPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
