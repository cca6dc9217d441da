#pragma once

#include <QTemporaryDir>
#include <functional>

struct sqlite3;
#include <memory>

#include "screenkit/AppContext.h"
#include "store/ControlRow.h"
#include "support/Printing.h"

// A temporary program folder with a fresh database, opened with the default
// password, and the AppContext that screens and queries work with.
class TestProgram {
public:
    TestProgram();
    ~TestProgram();

    AppContext& app() { return m_app; }
    Database& db() { return m_app.swim_db; }
    QString folder() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Writes the settings row: the stored one (or a default row when there is
    // none) as `change` leaves it.
    void setControl(const std::function<void(ControlRow&)>& change);
    // Sets the default swimmer and the default course of the settings row.
    void setDefaults(const QString& swimmer, const QString& course);

    // Adds a swimmer (amendable unless said otherwise).
    void addSwimmer(const QString& first, const QString& last, bool amendable = true);
    // Adds a logged time; returns its counter.
    qint64 addTime(const QString& fullname, const QString& stroke, int distance,
                   const QString& course, qint64 hundredths, const QDate& date,
                   const QString& pool = {});

private:
    QTemporaryDir m_dir;
    AppContext m_app;
};

// Another program reading the test program's database: while it lives, no
// save reaches the file, and the program's connection gives up waiting for it
// after a few milliseconds.
class AnotherProgramReading {
public:
    explicit AnotherProgramReading(TestProgram& program);
    AnotherProgramReading(const AnotherProgramReading&) = delete;
    AnotherProgramReading& operator=(const AnotherProgramReading&) = delete;
    ~AnotherProgramReading();

private:
    Database m_db;
};

// Another program holding the test program's database as the engine's shell
// does after BEGIN EXCLUSIVE, opened with the engine itself: while it holds
// the file, the program can neither read nor write it, and the program's
// connection gives up waiting after a few milliseconds. It holds the file from
// its making until letGo(), and again after hold().
class AnotherProgramHolding {
public:
    explicit AnotherProgramHolding(TestProgram& program);
    AnotherProgramHolding(const AnotherProgramHolding&) = delete;
    AnotherProgramHolding& operator=(const AnotherProgramHolding&) = delete;
    ~AnotherProgramHolding();

    void hold();
    // Ends its transaction (ROLLBACK), as the shell's user does.
    void letGo();
    bool holding() const { return m_holding; }

private:
    TestProgram& m_program;
    sqlite3* m_db = nullptr;
    bool m_holding = false;
};
