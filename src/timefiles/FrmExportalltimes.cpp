/*
 * Builds the All-Times-File export screen: it fills a Texts value with the file kind and every
 * message the shared export flow shows, then hands it and the form's widgets to the base class's
 * wire.
 */
#include "timefiles/FrmExportalltimes.h"

#include "ui_FrmExportalltimes.h"

FrmExportalltimes::FrmExportalltimes(AppContext& app, QWidget* parent)
    : TimeFileExportScreen(app, parent), m_ui(std::make_unique<Ui::FrmExportalltimes>()) {
    m_ui->setupUi(this);
    Texts texts;
    texts.kind = TimeFileKind::AllTimes;
    texts.opening_hint = QStringLiteral("Select the swimmer who's times you want to export.");
    texts.empty_sender = QStringLiteral(
        "You must enter your name in the sender box before the All-Times-File can be created.");
    texts.no_times = QStringLiteral("There are no Logged Times to prepare for this swimmer.");
    texts.dialog_title = QStringLiteral("Select where you are going to save the All-Times-File.");
    texts.dialog_filter = QStringLiteral("All-Times-File (*.atf)");
    texts.no_location = QStringLiteral("You must select a valid location for the All-Times-File.");
    texts.write_failed = QStringLiteral("The All-Times-File could not be written to ");
    texts.success = QStringLiteral("All-Time-File sucessfully created.");
    // setupUi must already have run, so that the m_ui widget pointers passed here exist.
    wire({m_ui->CmbSwimmer, m_ui->Txtsender, m_ui->Cmddestination, m_ui->ProgressBar1,
          m_ui->CmdHelp, m_ui->CmdQuit},
         std::move(texts));
}

// Defined here, where Ui::FrmExportalltimes is a complete type, because unique_ptr must see the
// full type to delete it.
FrmExportalltimes::~FrmExportalltimes() = default;
