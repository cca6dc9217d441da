#include "shell/Startup.h"

#include <QApplication>

#include "common/DatabasePassword.h"
#include "common/ProgramFolder.h"
#include "platform/Services.h"
#include "screenkit/AppContext.h"
#include "screenkit/AppServices.h"
#include "shell/FrmMain.h"
#include "shell/frmSplash.h"
#include "store/DataStore.h"

namespace {

bool openDatabase(AppContext& app, ProgramFolderLock& folderLock) {
    Services& services = *app.services;
    if (app.program_folder.trimmed().isEmpty()) {
        services.messages->ok(DatabaseFolderMissing::message());
        return false;
    }
    // Before anything is read or made: a second copy on the same folder must
    // not open the file, nor take a file the first is still making for broken.
    const QString folderProblem = folderLock.claim(app.program_folder);
    if (!folderProblem.isEmpty()) {
        services.messages->ok(folderProblem);
        return false;
    }
    const PasswordSetting password =
        choose_database_password(database_password_variable(),
                                 services.settings->value(QStringLiteral("Database/Password")));
    if (password.password.isEmpty()) {
        services.messages->ok(password.error);
        return false;
    }
    try {
        app.swim_db = open_database(app.program_folder, password.password);
        return true;
    } catch (const DatabaseFolderMissing&) {
        services.messages->ok(DatabaseFolderMissing::message());
    } catch (const DbError& error) {
        show_dao_error(app, error, QStringLiteral("open_database"));
    }
    return false;
}

}  // namespace

std::unique_ptr<FrmMain> start_kestrova(AppContext& app, ProgramFolderLock& folderLock) {
    frmSplash splash;
    splash.show();
    QApplication::processEvents();
    app.services->clock->pause(1000);
    QApplication::processEvents();

    if (!openDatabase(app, folderLock)) return nullptr;

    auto window = std::make_unique<FrmMain>(app);
    if (!window->load()) {
        window->close();
        return nullptr;
    }
    QApplication::processEvents();
    splash.close();
    app.services->help->setHelpFile(app.file(kHelpFileName));
    return window;
}
