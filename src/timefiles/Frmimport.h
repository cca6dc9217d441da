#pragma once

#include <memory>
#include <optional>

#include "screenkit/Screen.h"
#include "timefiles/TimeFile.h"

class QLabel;

namespace Ui {
class Frmimport;
}

// "Import a Time File.": reads a Best-Time-File or All-Times-File that another
// user sent, shows it, and on Save adds its swimmer when the program lacks
// them and the times not held yet (TimeFileImport.h).
//
// Program-wide state: none; the main window fills its swimmer list anew once
// the screen closes.
class Frmimport : public Screen {
    Q_OBJECT
public:
    explicit Frmimport(AppContext& app, QWidget* parent = nullptr);
    ~Frmimport() override;

    bool load() override;

private:
    void Cmdimport_Click();
    void CmdAdd_Click();
    // Ends a read that went no further: the progress bar empty again, the
    // case's own message, if any, then the cancellation.
    void cancelRead(const QString& message = {});
    // Back to waiting for a file: the boxes and the progress bar empty, Get
    // Time-File on.
    void waitForFile();

    std::unique_ptr<Ui::Frmimport> m_ui;
    QLabel* m_status = nullptr;
    std::optional<TimeFile> m_file;  // the file read, until it is imported
};
