#pragma once

#include <memory>

#include "screenkit/Screen.h"

class QLabel;
namespace Ui {
class Frmnew;
}

// What's new: the notes of this version and of earlier ones, and a button that
// opens the program's web site for its news. The notes can be typed in; nothing
// typed is kept.
//
// Program-wide state: none.
class Frmnew : public Screen {
    Q_OBJECT
public:
    explicit Frmnew(AppContext& app, QWidget* parent = nullptr);
    ~Frmnew() override;

    bool load() override;

private:
    std::unique_ptr<Ui::Frmnew> m_ui;
    QLabel* m_status = nullptr;
};
