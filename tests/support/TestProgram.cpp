/*
 * Gives each test a throwaway program folder with a fresh database, opened with the default
 * password, and writes settings, swimmers and times into it through that database. It also
 * provides two objects that act as another program with the same file open: one mid-read, one in
 * an exclusive transaction. Both set the program's own connection to wait only 20 ms for a lock,
 * so a blocked save or read fails quickly. They open the file by its path inside the test
 * program's folder, so that folder must outlive them.
 */
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>

#include "common/DatabasePassword.h"
#include "common/SwimTime.h"
#include "store/DataStore.h"

TestProgram::TestProgram() {
    m_app.program_folder = m_dir.path();
    // m_dir is declared before m_app, so the folder already exists when the database is opened in
    // it.
    m_app.swim_db = open_database(m_dir.path(), kDefaultDatabasePassword);
}

TestProgram::~TestProgram() = default;

void TestProgram::setControl(const std::function<void(ControlRow&)>& change) {
    // Read, change, write: with no stored row the change starts from a default ControlRow, and
    // fields `change` leaves alone keep their stored values.
    ControlRow row = read_control(m_app.swim_db).value_or(ControlRow{});
    change(row);
    save_control(m_app.swim_db, row);
}

void TestProgram::setDefaults(const QString& swimmer, const QString& course) {
    setControl([&](ControlRow& row) {
        row.defaultswimmer = swimmer;
        row.defaultcourse = course;
    });
}

void TestProgram::addSwimmer(const QString& first, const QString& last, bool amendable) {
    // The full name is the first name, a space and the last name ("Ann" and "Lee" give "Ann Lee"),
    // the form addTime's `fullname` is given in; birth date and gender are fixed.
    db().execute(QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname, "
                                "Dateofbirth, gender, Amendable, Grade, Club, image) "
                                "VALUES (?, ?, ?, ?, ?, ?, '', '', 'None')"),
                 first, last, first + QLatin1Char(' ') + last, QDate(2010, 5, 1),
                 QStringLiteral("F"), amendable);
}

qint64 TestProgram::addTime(const QString& fullname, const QString& stroke, int distance,
                            const QString& course, qint64 hundredths, const QDate& date,
                            const QString& pool) {
    // swimtime holds the text time_text makes from the hundredths, and totaltimeinseconds receives
    // the hundredths count as a double.
    db().execute(QStringLiteral("INSERT INTO times (fullname, stroke, distance, Date, swimtime, "
                                "totaltimeinseconds, Amendable, pool, event, position, memo, "
                                "worldrecord, ukrecord, course, improvement) "
                                "VALUES (?, ?, ?, ?, ?, ?, 1, ?, '', 0, '', 0, 0, ?, 0)"),
                 fullname, stroke, distance, date, time_text(hundredths), double(hundredths), pool,
                 course);
    // The id of the row this connection inserted last, the time just added.
    return db().lastInsertId();
}

AnotherProgramReading::AnotherProgramReading(TestProgram& program)
    : m_db(Database::open(database_path(program.folder()), kDefaultDatabasePassword)) {
    // The program's connection gets its short wait before the other connection takes its lock.
    sqlite3_busy_timeout(program.db().handle(), 20);
    // A transaction begun with plain BEGIN takes its read lock only at its first read, so the
    // SELECT is what starts the hold; it lasts until the destructor's COMMIT.
    m_db.executeScript(QStringLiteral("BEGIN; SELECT count(*) FROM swimmers;"));
}

AnotherProgramReading::~AnotherProgramReading() {
    m_db.executeScript(QStringLiteral("COMMIT"));
}

AnotherProgramHolding::AnotherProgramHolding(TestProgram& program) : m_program(program) {
    const QByteArray path = QFile::encodeName(database_path(program.folder()));
    const QByteArray key = kDefaultDatabasePassword.toUtf8();
    // Opened with the engine directly rather than through Database; sqlite3_key supplies the same
    // default password the program uses.
    if (sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_key(m_db, key.constData(), int(key.size())) != SQLITE_OK) {
        ADD_FAILURE() << "the other program cannot open the file: " << sqlite3_errmsg(m_db);
        // m_holding stays false, so the destructor skips letGo but still closes the handle.
        return;
    }
    hold();
}

AnotherProgramHolding::~AnotherProgramHolding() {
    if (m_holding) letGo();
    sqlite3_close_v2(m_db);
}

void AnotherProgramHolding::hold() {
    // The program's connection (made anew when a utility reopens the file)
    // waits only a little for the lock.
    if (sqlite3* own = m_program.db().handle()) sqlite3_busy_timeout(own, 20);
    char* error = nullptr;
    // BEGIN EXCLUSIVE takes the write lock at once, so the program can neither read nor write
    // until ROLLBACK.
    if (sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << "the other program cannot take the file: " << (error ? error : "");
        sqlite3_free(error);
        return;
    }
    m_holding = true;
}

void AnotherProgramHolding::letGo() {
    char* error = nullptr;
    if (sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << "the other program cannot let go: " << (error ? error : "");
        sqlite3_free(error);
    }
    // Cleared even when ROLLBACK fails, so the destructor does not try again.
    m_holding = false;
}
