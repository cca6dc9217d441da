#pragma once

#include <functional>
#include <memory>

#include "printouts/ReportLines.h"
#include "printouts/Sheets.h"
#include "screenkit/Screen.h"

namespace Ui {
class Frmprintouts;
}

// "Print-outs.": prints one swimmer's sheets: personal best times up to a
// date, the gala sheet, target times, target split times, every logged time of
// one stroke and distance over the three courses, and the swimming CV. Every
// sheet goes to the printer chosen in the printer dialog, or to a PDF file.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first, with
// no falling back on the settings' swimmer) and target_splits_on; a swimmer
// picked becomes current_swimmer. PRINTCV2 writes nothing.
class Frmprintouts : public Screen {
    Q_OBJECT
public:
    explicit Frmprintouts(AppContext& app, QWidget* parent = nullptr);
    ~Frmprintouts() override;

    bool load() override;

    // Fills the swimmer list with every swimmer and chooses the course of the
    // settings (short course when it names none).
    void pop_swim_combo();

    // Prints the CV of `fullname`, as "&Swim CV" does for the listed swimmer;
    // the whole print (question, dialog, sheet or message) is done when it
    // returns. The screen need not be shown.
    void PRINTCV2(const QString& fullname);

private:
    void printBuilt(ReportType type, const QString& cancelled);
    // Prints a sheet on the printer chosen in the printer dialog; says
    // `nothing` instead when the sheet is empty, and `cancelled` when the
    // dialog was cancelled or the print failed.
    void printSheet(const Sheet& sheet, const QString& nothing, const QString& cancelled);
    // Prints the lines `lines` gives on the printer chosen in the printer
    // dialog; says `cancelled` when the dialog was cancelled or the print failed.
    void print(const std::function<void(SheetPrinter&)>& lines, const QString& cancelled);
    void Cmdswimtimes_Click();
    void printCv(const QString& fullname);
    // The listed swimmer, or empty (with the user told and the list focused)
    // when none is chosen.
    QString chosenSwimmer();

    std::unique_ptr<Ui::Frmprintouts> m_ui;
};
