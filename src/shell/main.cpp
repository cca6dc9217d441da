#include "common/ProgramFolder.h"
#include "screenkit/AppContext.h"
#include "screenkit/ComboBoxAccessibility.h"
#include "screenkit/ErrorBoundary.h"
#include "screenkit/GroupBoxAccessibility.h"
#include "screenkit/GuardedApplication.h"
#include "screenkit/LabelAccessibility.h"
#include "screenkit/QtScreenOpener.h"
#include "shell/FrmMain.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
    GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setOrganizationName(QStringLiteral("Kestrova"));
    install_label_accessibility();
    install_group_box_accessibility();
    install_combo_box_accessibility();

    // Declared before the context, so the folder stays locked until the
    // database is closed.
    ProgramFolderLock folderLock;
    AppContext app;
    app.program_folder = program_folder();
    Services services = make_qt_services();
    app.services = &services;
    // What slips past every handler's own boundary is told in the program's
    // error box, from the start on.
    application.setProgram(&app);

    int exitStatus = 1;
    std::unique_ptr<FrmMain> window;
    run_guarded(app, QStringLiteral("main"),
                [&] { window = start_kestrova(app, folderLock, &exitStatus); });
    if (window) exitStatus = application.exec();
    // The program's context goes before the application object.
    application.setProgram(nullptr);
    return exitStatus;
}
