/*
 * A fixed-size dialog whose three buttons back up, restore or compact the database file. Every
 * button goes through runUtility, which fetches the password from the settings, runs the utility
 * on the live file's path, reports a database error, and then reopens the database whatever the
 * outcome. Each utility first removes leftovers of an earlier cut-short run and updates the status
 * line. It then works under a wait cursor and reports its outcome in a message box. A successful
 * restore sets m_replaced, which runUtility passes to reopen_database and then resets.
 */
#include "shell/Frmdatabase.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "screenkit/Widgets.h"
#include "shell/DatabaseUtilities.h"
#include "store/DataStore.h"
#include "store/Maintenance.h"
#include "store/Schema.h"
#include "ui_Frmdatabase.h"

namespace {

constexpr int kHelpContext = 700;

// Shown when the chosen file's name fails is_backup_name. The restore then stops before any
// leftovers are removed or the database is touched.
const QString kRefused = QStringLiteral(
    "You may only select a valid backup of the kestrova database - called "
    "(date-time)swimming.MDB. Restore cancelled.");

// The wait cursor while a utility works on the file.
class Busy {
public:
    // Holds the wait cursor for the object's lifetime. The destructor restores the cursor even
    // when the utility throws, so the failure box that follows shows the normal cursor. Copying is
    // deleted so that each set is matched by exactly one restore.
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

Frmdatabase::Frmdatabase(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmdatabase>()) {
    m_ui->setupUi(this);
    setHelpContext(kHelpContext);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    m_status = add_status_bar(this, QStringLiteral("StatusBarexport"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // runUtility sets m_password before it calls the utility. The repair lambda reads m_password
    // at call time, so it gets the password that was just fetched.
    on(m_ui->Cmdbackup, &QPushButton::clicked, [this] {
        runUtility(m_ui->Cmdbackup, [this](const QString& file) { return backupdatabase(file); });
    });
    on(m_ui->Cmdrestore, &QPushButton::clicked, [this] {
        runUtility(m_ui->Cmdrestore, [this](const QString& file) { return restoredatabase(file); });
    });
    on(m_ui->cmdrepair, &QPushButton::clicked, [this] {
        runUtility(m_ui->cmdrepair,
                   [this](const QString& file) { return CompactRepairAccessDB(file, m_password); });
    });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { reject(); });
}

Frmdatabase::~Frmdatabase() = default;

bool Frmdatabase::load() {
    m_ui->Lblbackup->setText(backup_label_text(QDir::toNativeSeparators(app().program_folder)));
    m_status->setText(kUtilitiesStatus);
    return true;
}

void Frmdatabase::runUtility(QPushButton* button,
                             const std::function<bool(const QString&)>& utility) {
    const PasswordSetting password = database_password_setting(*services().settings);
    // With no password, the setting's error is shown, and nothing is run or reopened.
    if (password.password.isEmpty()) {
        services().messages->ok(password.error);
        return;
    }
    m_password = password.password;
    bool done = false;
    // Each utility catches its own MaintenanceError. A DbError that escapes the utility is
    // reported here and leaves done false.
    try {
        done = utility(database_path(app().program_folder));
    } catch (const DbError& error) {
        show_dao_error(app(), error, objectName());
    }
    // std::exchange passes on whether a restore replaced the file and resets the flag, so the next
    // run starts from false.
    reopen_database(app(), m_password, std::exchange(m_replaced, false));
    m_password.clear();
    (done ? m_ui->CmdQuit : button)->setFocus();
}

void Frmdatabase::removeLeftovers(const QString& livePath, MaintenanceUtility utility) {
    const QStringList removed = remove_leftovers(livePath, utility);
    // Every utility call overwrites the status line, so it shows only the latest run's leftovers.
    m_status->setText(removed.isEmpty() ? kUtilitiesStatus : leftovers_text(removed, utility));
}

bool Frmdatabase::backupdatabase(const QString& SDBFILE) {
    removeLeftovers(SDBFILE, MaintenanceUtility::Backup);
    // The backup goes beside the live file, under a name built from the clock's current moment.
    const QString target = QFileInfo(SDBFILE).absolutePath() + QLatin1Char('/') +
                           backup_file_name(services().clock->now());
    try {
        Busy busy;
        back_up_database(db(), target, m_password);
    } catch (const MaintenanceError& error) {
        services().messages->ok(failure_text(kBackupFailed, error.reason()));
        return false;
    }
    services().messages->ok(backup_done_text(QDir::toNativeSeparators(target)));
    return true;
}

bool Frmdatabase::restoredatabase(const QString& SDBFILE) {
    MessageService& messages = *services().messages;
    const QString folder = QFileInfo(SDBFILE).absolutePath();
    FileRequest request;
    request.title = QStringLiteral("Select the database to restore.");
    request.filter =
        QStringLiteral("Kestrova Database files(*") + kDatabaseFileName + QLatin1Char(')');
    request.startFolder = folder;
    const std::optional<QString> chosen = services().files->openFile(request);
    if (!chosen) {
        messages.ok(kRestoreCancelled);
        return false;
    }
    messages.ok(QDir::toNativeSeparators(*chosen));
    if (!is_backup_name(*chosen)) {
        messages.ok(kRefused);
        return false;
    }
    removeLeftovers(SDBFILE, MaintenanceUtility::Restore);
    const QString safety = folder + QLatin1Char('/') + backup_file_name(services().clock->now());
    try {
        Busy busy;
        restore_database(db(), *chosen, safety, m_password);
    } catch (const MaintenanceError& error) {
        messages.ok(failure_text(kRestoreCancelled, error.reason()));
        return false;
    }
    // Set only after the restore succeeds, so runUtility reopens the database as replaced only in
    // that case.
    m_replaced = true;
    messages.ok(kRestoreDone);
    return true;
}

bool Frmdatabase::CompactRepairAccessDB(const QString& SDBFILE, const QString& sPASSWORD) {
    removeLeftovers(SDBFILE, MaintenanceUtility::Compaction);
    try {
        Busy busy;
        // Compacts with the password argument, which runUtility supplies as m_password; SDBFILE is
        // used only to find leftovers.
        compact_database(db(), sPASSWORD);
    } catch (const MaintenanceError& error) {
        services().messages->ok(failure_text(kCompactFailed, error.reason()));
        return false;
    }
    services().messages->ok(kCompactDone);
    return true;
}
