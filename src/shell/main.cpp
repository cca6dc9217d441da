#include <QApplication>

#include "common/ProgramFolder.h"
#include "screenkit/AppContext.h"
#include "screenkit/ComboBoxAccessibility.h"
#include "screenkit/GroupBoxAccessibility.h"
#include "screenkit/LabelAccessibility.h"
#include "screenkit/QtScreenOpener.h"
#include "shell/FrmMain.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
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

    int exitStatus = 1;
    std::unique_ptr<FrmMain> window = start_kestrova(app, folderLock, &exitStatus);
    if (!window) return exitStatus;
    return application.exec();
}
