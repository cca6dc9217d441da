#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "store/DbError.h"

struct sqlite3;
struct sqlite3_stmt;

// Why a statement or a change failed, in words a user can act on: the
// database file locked by another program, the disk full, the file read-only
// or not readable or writable; else the failure's own description.
QString failure_cause(const DbError& error);

class Database;
class StatementCache;

// A stored ISO date (its first ten characters, yyyy-MM-dd) as a date; a null,
// empty or malformed value gives the null date.
QDate stored_date(QByteArrayView utf8);

// A prepared statement. Values only ever reach SQL as bound parameters: there is
// deliberately no way to splice text into a statement. Columns of a result row
// are addressed by name, without regard to case, or by position. A name is
// looked up once per statement: each later row finds it again by the caller's
// own text (a string literal as a rule) without copying it.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Parameters are numbered from 1, in the order of the '?' in the statement.
    Statement& bind(int index, std::nullptr_t);
    Statement& bind(int index, int value);
    Statement& bind(int index, qint64 value);
    Statement& bind(int index, double value);
    Statement& bind(int index, bool value);
    Statement& bind(int index, const QString& value);
    Statement& bind(int index, const char* value) { return bind(index, QString::fromUtf8(value)); }
    // Dates are stored as ISO text (yyyy-MM-dd); a null date binds NULL.
    Statement& bind(int index, const QDate& value);
    // Times of day are stored as "hh:mm".
    Statement& bind(int index, const QTime& value);

    // An empty optional binds NULL.
    template <typename T>
    Statement& bind(int index, const std::optional<T>& value) {
        if (!value) return bind(index, nullptr);
        return bind(index, *value);
    }

    // Binds every argument in order, starting at parameter 1.
    template <typename... Args>
    Statement& bindAll(const Args&... args) {
        int index = 0;
        (bind(++index, args), ...);
        return *this;
    }

    // Steps to the next row; false at the end. A statement that returns no rows
    // is run completely by one call.
    bool next();
    // Runs a statement that returns no rows; returns the number of rows changed.
    int run();
    void reset();

    bool isNull(const char* name) const;
    QString text(const char* name) const;
    qint64 integer(const char* name) const;
    double real(const char* name) const;
    bool boolean(const char* name) const { return integer(name) != 0; }
    // A stored ISO date; a null, empty or malformed value gives the null date.
    QDate date(const char* name) const;
    QTime time(const char* name) const;
    QVariant value(const char* name) const;

    // Positional access, for aggregate queries and the readers of many rows.
    QString text(int column) const;
    QDate date(int column) const;
    // The text as the engine holds it (UTF-8), without a copy: valid until the
    // statement steps on. For comparing many rows' values cheaply.
    QByteArrayView utf8(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;
    int columnCount() const;

    using ColumnIndex = std::unordered_map<std::string, int>;

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* stmt, QString sql, std::shared_ptr<StatementCache> cache,
              ColumnIndex columns);
    int column(const char* name) const;
    void check(int rc, const char* what) const;
    void release();

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    std::shared_ptr<StatementCache> m_cache;
    mutable ColumnIndex m_columns;
    // The names asked for so far: the caller's pointer, its text then, and the
    // column it named.
    struct AskedName {
        const char* pointer;
        QByteArray text;
        int column;
    };
    mutable std::vector<AskedName> m_asked;
};

// One open connection to an encrypted database file.
class Database {
public:
    Database() = default;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // ReadOnly opens an existing file that must not change, such as a file
    // the user chose to restore, before it is copied: the file's own bytes are
    // read as they are, and nothing is made beside it (no journal, no log).
    enum class Mode { OpenExisting, CreateIfMissing, ReadOnly };

    // The page cache of every connection, in KiB of decrypted pages: enough to
    // keep one swimmer's rows and index entries between two reads of them, so
    // that a refresh does not decrypt them again. Pages are taken as they are
    // first read, up to this bound.
    static const int kPageCacheKiB;

    // Opens and keys the file, then proves the key with a real read. Throws
    // DbError naming the cause: wrong password or not a database, locked,
    // read-only (unless opened so), the disk full, or could not be created.
    // The message names the file `shownPath` when one is given (the file a
    // copy at `path` stands for), else `path`.
    static Database open(const QString& path, const QString& password,
                         Mode mode = Mode::OpenExisting, const QString& shownPath = {});

    bool isOpen() const { return m_db != nullptr; }
    // Closing twice is harmless.
    void close();
    const QString& path() const { return m_path; }

    Statement prepare(const QString& sql);
    // Prepares, binds and runs a statement that returns no rows; returns the
    // number of rows changed.
    template <typename... Args>
    int execute(const QString& sql, const Args&... args) {
        Statement statement = prepare(sql);
        statement.bindAll(args...);
        return statement.run();
    }
    // Runs statements without parameters (schema changes).
    void executeScript(const QString& sql);

    qint64 lastInsertId() const;
    bool inTransaction() const;

    // Puts the file in the engine's rollback-journal mode, the one way this
    // program keeps its files, should another program have left it in
    // write-ahead-log mode (a mode the file itself keeps). Every committed
    // change is then in the file itself, which the database utilities copy
    // byte for byte; leaving that mode first folds into the file what the log
    // beside it holds, and removes the log. Writes nothing to a file already
    // in rollback mode. Called outside a transaction. Throws DbError when the
    // mode cannot be left: another program has the file open in it
    // (SQLITE_BUSY).
    void useRollbackJournal();
    // The journal mode the connection keeps the file in now, in the engine's
    // small letters ("delete", "wal").
    QString journalMode();
    // Whether the engine's quick check reads every page of the file back
    // whole. A page it cannot read (not decrypted, damaged) may also throw.
    bool isWhole();

    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);

    sqlite3* handle() const { return m_db; }

    // Throws unless SQLCipher (not plain SQLite) is the engine loaded: a build
    // that would write unencrypted files must never open one. Throws too when
    // the engine will not load.
    static QString cipherVersion();

private:
    friend class Transaction;
    // Ends whatever transaction the connection is in, undoing all of it. Throws
    // when the engine could not roll back.
    void rollbackAll();

    sqlite3* m_db = nullptr;
    QString m_path;
    // How many Transaction objects are open on this connection, and whether an
    // inner one failed to undo its work, so that the outermost must not commit.
    int m_transactionDepth = 0;
    bool m_innerRollbackFailed = false;
    // Statements finished with are kept prepared for the next use of the same
    // text: the main window runs the same lookups dozens of times a refresh.
    std::shared_ptr<StatementCache> m_cache;
};

// All of it or none: rolls back unless commit() was called. Transactions nest
// (savepoints), so a helper that needs one can open it inside a caller's. Only
// the outermost one reaches the file: when its commit fails (another program
// holds a lock longer than the busy wait, the disk is full), all of it is rolled
// back, commit() throws, and the connection is out of any transaction again, so
// the next save either reaches the file or reports its own failure.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void commit();

private:
    void leave();

    Database& m_db;
    QString m_name;
    bool m_outermost = false;
    bool m_done = false;
};
