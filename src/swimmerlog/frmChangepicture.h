#pragma once

#include <memory>

#include "screenkit/Screen.h"

class QLabel;

namespace Ui {
class frmChangepicture;
}

// The amend-swimmer screen: the birthday, club, grade and picture of one of
// the user's own swimmers. Names and sex never change. A successful Save
// closes the screen; Back closes it without writing.
//
// Program-wide state: reads current_swimmer (the swimmer chosen at first, when
// it is one of the user's own); a swimmer picked becomes current_swimmer.
class frmChangepicture : public Screen {
    Q_OBJECT
public:
    explicit frmChangepicture(AppContext& app, QWidget* parent = nullptr);
    ~frmChangepicture() override;

    bool load() override;

    // Fills the swimmer list with the user's own swimmers and picks
    // current_swimmer when it is one of them (there is no fall-back).
    void pop_swim_combo();

private:
    void swimmerChosen();
    void showPicture(QLabel* frame, const QImage& picture);
    void cmdpicture_Click();
    void cmdupdate_Click();
    // After a failed Save: the new picture is dropped and Save waits for a
    // new choice.
    void resetNewPicture();

    std::unique_ptr<Ui::frmChangepicture> m_ui;
    QLabel* m_status = nullptr;

    // The stored picture of the chosen swimmer, and the picture Save stores.
    QString m_storedPicture;
    QString m_picture;
};
