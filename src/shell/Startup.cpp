#include "shell/Startup.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <future>

#include "common/DatabasePassword.h"
#include "common/ProgramFolder.h"
#include "platform/Services.h"
#include "screenkit/AppContext.h"
#include "screenkit/AppServices.h"
#include "shell/DatabaseUtilities.h"
#include "shell/FrmMain.h"
#include "shell/FrontScreen.h"
#include "shell/frmSplash.h"
#include "store/DataStore.h"

namespace {

// The database opened, and what the front screen shows first read from it.
struct OpenedDatabase {
    Database db;
    std::optional<FrontScreenAnswers> answers;
};

// The database being opened on a thread of its own: deriving the key from the
// password, bringing the schema up to date and reading the front screen's
// answers take a good part of the start and need nothing of the window system,
// so they run while the splash screen shows and the main window is built.
// What stops the start is shown only where it always was: after the splash
// screen's pause.
struct DatabaseOpening {
    QString problem;  // shown in one box; the file was not opened
    // The user chose to end: another computer's lock was not taken over.
    bool userEnded = false;
    std::future<OpenedDatabase> database;
};

DatabaseOpening startOpening(AppContext& app, ProgramFolderLock& folderLock) {
    Services& services = *app.services;
    DatabaseOpening opening;
    if (app.program_folder.trimmed().isEmpty()) {
        opening.problem = DatabaseFolderMissing::message();
        return opening;
    }
    // Before anything is read or made: a second copy on the same folder must
    // not open the file, nor take a file the first is still making for broken.
    opening.problem = folderLock.claim(app.program_folder, [&](const QString& question) {
        // No on Return: a copy still running there must not be shut out.
        const bool takeOver =
            services.messages->yesNoDefaultNo(question, QStringLiteral("Program folder locked"));
        opening.userEnded = !takeOver;
        return takeOver;
    });
    if (opening.userEnded) opening.problem.clear();
    if (!opening.problem.isEmpty() || opening.userEnded) return opening;
    const PasswordSetting password = database_password_setting(*services.settings);
    if (password.password.isEmpty()) {
        opening.problem = password.error;
        return opening;
    }
    const QDate today = services.clock->today();
    opening.database = std::async(
        std::launch::async, [folder = app.program_folder, secret = password.password, today] {
            OpenedDatabase opened{open_database(folder, secret), std::nullopt};
            try {
                opened.answers = read_front_screen_answers(opened.db, today);
            } catch (const DbError&) {
                // The main window asks again, and reports what fails.
            }
            return opened;
        });
    return opening;
}

// The opening's result, taken while the splash screen stands: the database
// handed to the program and the main window filled from what was read ahead.
// A failure is kept for finishOpening(), which shows it after the pause.
std::exception_ptr takeOpening(AppContext& app, DatabaseOpening& opening, FrmMain& window) {
    if (!opening.problem.isEmpty()) return nullptr;
    try {
        OpenedDatabase opened = opening.database.get();
        app.swim_db = std::move(opened.db);
        if (opened.answers) window.setReadAhead(std::move(*opened.answers));
    } catch (...) {
        return std::current_exception();
    }
    window.prepare();
    return nullptr;
}

bool finishOpening(AppContext& app, const DatabaseOpening& opening,
                   const std::exception_ptr& failure) {
    Services& services = *app.services;
    if (!opening.problem.isEmpty()) {
        services.messages->ok(opening.problem);
        return false;
    }
    if (!failure) return true;
    try {
        std::rethrow_exception(failure);
    } catch (const DatabaseFolderMissing&) {
        services.messages->ok(DatabaseFolderMissing::message());
    } catch (const DbError& error) {
        show_dao_error(app, error, QStringLiteral("open_database"));
    }
    return false;
}

}  // namespace

std::unique_ptr<FrmMain> start_kestrova(AppContext& app, ProgramFolderLock& folderLock,
                                        int* exitStatus) {
    if (exitStatus) *exitStatus = 1;
    DatabaseOpening opening = startOpening(app, folderLock);
    if (opening.userEnded) {
        if (exitStatus) *exitStatus = 0;
        return nullptr;
    }
    frmSplash splash;
    splash.show();
    QApplication::processEvents();
    // While the splash screen stands and the database opens, the main window
    // is built, then filled from what the opening read ahead, so that after
    // the pause it has only to show; the splash stands its second in all.
    ClockService& clock = *app.services->clock;
    const QDateTime splashShown = clock.now();
    auto window = std::make_unique<FrmMain>(app);
    const std::exception_ptr failure = takeOpening(app, opening, *window);
    // The start sound follows the pause: its player loads meanwhile, unless
    // the settings just read turn sounds off.
    if (app.state.sounds_off == 0 && QFileInfo::exists(app.file(kSoundStart))) {
        app.services->sound->prepare();
    }
    const qint64 spent = std::clamp<qint64>(splashShown.msecsTo(clock.now()), 0, kSplashPauseMs);
    clock.pause(int(kSplashPauseMs - spent));
    QApplication::processEvents();

    if (!finishOpening(app, opening, failure)) return nullptr;
    if (!window->load()) {
        if (exitStatus && window->userEnded()) *exitStatus = 0;
        window->close();
        return nullptr;
    }
    QApplication::processEvents();
    splash.close();
    // The splash (or a first swimmer's screen) held the activation: the main
    // window takes it, so keys work at once.
    window->raise();
    window->activateWindow();
    app.services->help->setHelpFile(app.file(kHelpFileName));
    return window;
}
