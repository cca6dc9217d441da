/*
 * Sets up the Best-Times-File export screen: builds the form, fills the texts in which it differs
 * from the other export screen, and hands its controls and texts to TimeFileExportScreen::wire,
 * which does everything else.
 */
#include "timefiles/frmexport.h"

#include "ui_frmexport.h"

frmexport::frmexport(AppContext& app, QWidget* parent)
    : TimeFileExportScreen(app, parent), m_ui(std::make_unique<Ui::frmexport>()) {
    m_ui->setupUi(this);
    Texts texts;
    texts.kind = TimeFileKind::BestTimes;
    texts.opening_hint = QStringLiteral("Select a swimmer to send times for");
    texts.empty_sender = QStringLiteral(
        "You must enter your name in the sender box before the Best-Times-File can be created.");
    texts.no_times =
        QStringLiteral("There are no Personal Best Times to prepare for this swimmer.");
    texts.dialog_title = QStringLiteral("Select where you are going to save the Best-Times-File.");
    texts.dialog_filter = QStringLiteral("Best-Times-File (*.btf)");
    texts.no_location = QStringLiteral("You must select a valid location for the Best-Times-File.");
    texts.write_failed = QStringLiteral("The Best-Times-File could not be written to ");
    texts.success = QStringLiteral("Best-Time-File sucessfully created.");
    // wire comes after setupUi, which creates the controls it receives; their order follows the
    // Controls fields: swimmer, sender, create, progress, help, back.
    wire({m_ui->CmbSwimmer, m_ui->Txtsender, m_ui->Cmddestination, m_ui->ProgressBar1,
          m_ui->CmdHelp, m_ui->CmdQuit},
         std::move(texts));
}

frmexport::~frmexport() = default;
