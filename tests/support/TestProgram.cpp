#include "support/TestProgram.h"

#include <sqlite3.h>

#include "common/DatabasePassword.h"
#include "common/SwimTime.h"
#include "store/DataStore.h"

TestProgram::TestProgram() {
    m_app.program_folder = m_dir.path();
    m_app.swim_db = open_database(m_dir.path(), kDefaultDatabasePassword);
}

TestProgram::~TestProgram() = default;

void TestProgram::setControl(const std::function<void(ControlRow&)>& change) {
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
    db().execute(QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname, "
                                "Dateofbirth, gender, Amendable, Grade, Club, image) "
                                "VALUES (?, ?, ?, ?, ?, ?, '', '', 'None')"),
                 first, last, first + QLatin1Char(' ') + last, QDate(2010, 5, 1),
                 QStringLiteral("F"), amendable);
}

qint64 TestProgram::addTime(const QString& fullname, const QString& stroke, int distance,
                            const QString& course, qint64 hundredths, const QDate& date,
                            const QString& pool) {
    db().execute(QStringLiteral("INSERT INTO times (fullname, stroke, distance, Date, swimtime, "
                                "totaltimeinseconds, Amendable, pool, event, position, memo, "
                                "worldrecord, ukrecord, course, improvement) "
                                "VALUES (?, ?, ?, ?, ?, ?, 1, ?, '', 0, '', 0, 0, ?, 0)"),
                 fullname, stroke, distance, date, time_text(hundredths), double(hundredths), pool,
                 course);
    return db().lastInsertId();
}

AnotherProgramReading::AnotherProgramReading(TestProgram& program)
    : m_db(Database::open(database_path(program.folder()), kDefaultDatabasePassword)) {
    sqlite3_busy_timeout(program.db().handle(), 20);
    m_db.executeScript(QStringLiteral("BEGIN; SELECT count(*) FROM swimmers;"));
}

AnotherProgramReading::~AnotherProgramReading() {
    m_db.executeScript(QStringLiteral("COMMIT"));
}
