#pragma once

#include <memory>
#include <optional>

#include "screenkit/Screen.h"
#include "timefiles/TargetFile.h"

class QLabel;

namespace Ui {
class frmimporttargettimes;
}

// "Import Target Times.": reads a Target Times file, shows it, and on Save
// replaces every target of the chosen swimmer with the file's targets, each
// dated with the chosen target date (TargetFile.h).
//
// Program-wide state: reads current_swimmer (the swimmer listed at first, else
// the settings' swimmer); a swimmer picked becomes current_swimmer.
class frmimporttargettimes : public Screen {
    Q_OBJECT
public:
    explicit frmimporttargettimes(AppContext& app, QWidget* parent = nullptr);
    ~frmimporttargettimes() override;

    bool load() override;

    // Fills the swimmer list with the user's own swimmers.
    void pop_swim_combo();

private:
    void Cmdimport_Click();
    void CmdAdd_Click();
    // Whether the target date is today or later; otherwise says so and puts
    // the focus on it.
    bool dateAccepted();
    // Ends a read that went no further: the progress bar empty again, the
    // case's own message, if any, then the cancellation.
    void cancelRead(const QString& message = {});
    // Back to waiting for a file: the boxes and the progress bar empty.
    void waitForFile();

    std::unique_ptr<Ui::frmimporttargettimes> m_ui;
    QLabel* m_status = nullptr;
    std::optional<TargetFile> m_file;  // the file read, until it is imported
};
