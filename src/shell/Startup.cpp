#include "shell/Startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <future>
#include <optional>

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
// The window is shown under the splash screen once filled (see start_kestrova).
std::exception_ptr takeOpening(AppContext& app, DatabaseOpening& opening, FrmMain& window,
                               bool& prepared) {
    prepared = false;
    if (!opening.problem.isEmpty()) return nullptr;
    try {
        OpenedDatabase opened = opening.database.get();
        app.swim_db = std::move(opened.db);
        if (opened.answers) window.setReadAhead(std::move(*opened.answers));
    } catch (...) {
        return std::current_exception();
    }
    prepared = window.prepare();
    return nullptr;
}

// Holds back what the user does to the main window while it stands under the
// splash screen: the start has not finished (the greeting, the tip of the day
// and the reminders come after the pause), so keys, clicks and the close box
// do nothing until then, even once a key has closed the splash.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::Close:
                break;
            default:
                return false;
        }
        // The window's own widgets, menus, actions and shortcuts.
        for (const QObject* owner = watched; owner; owner = owner->parent()) {
            if (owner == &m_window) {
                event->ignore();  // a close not taken
                return true;
            }
        }
        return false;
    }

private:
    QWidget& m_window;
};

// The filled main window stands under the splash screen for the rest of its
// second: drawn by the time the splash goes, so that nothing is left to wait
// for then. The splash keeps the activation, and with it every key, until it
// closes.
void showUnderSplash(FrmMain& window, frmSplash& splash) {
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.show();
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (splash.isVisible()) {
        splash.raise();
        splash.activateWindow();
    }
    QApplication::processEvents();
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
    // Help is known before any screen shows: the first start's Create Swimmer
    // and the tip of the day come up within the main window's load.
    app.services->help->setHelpFile(app.file(kHelpFileName));
    // The splash screen comes first; everything else happens within its
    // second: the database opens on a thread of its own while the main window
    // is built, then filled from what the opening read ahead and shown under
    // the splash. After the pause the window has only to take over.
    frmSplash splash;
    splash.show();
    QApplication::processEvents();
    ClockService& clock = *app.services->clock;
    const QDateTime splashShown = clock.now();
    DatabaseOpening opening = startOpening(app, folderLock);
    if (opening.userEnded) {
        if (exitStatus) *exitStatus = 0;
        return nullptr;
    }
    auto window = std::make_unique<FrmMain>(app);
    bool prepared = false;
    const std::exception_ptr failure = takeOpening(app, opening, *window, prepared);
    std::optional<InputHold> hold;
    if (prepared) {
        hold.emplace(*window);
        showUnderSplash(*window, splash);
    }
    // The start sound follows the pause: its player loads meanwhile, unless
    // the settings just read turn sounds off.
    if (app.state.sounds_off == 0 && QFileInfo::exists(app.file(kSoundStart))) {
        app.services->sound->prepare();
    }
    const qint64 spent = std::clamp<qint64>(splashShown.msecsTo(clock.now()), 0, kSplashPauseMs);
    clock.pause(int(kSplashPauseMs - spent));
    QApplication::processEvents();
    hold.reset();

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
    return window;
}
