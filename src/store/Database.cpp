#include "store/Database.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>

#include "store/Engine.h"

namespace {

const char* const kEngine = "SQLCipher";

QString engineMessage(sqlite3* db, int rc) {
    if (db) return QString::fromUtf8(engine().errmsg(db));
    return QString::fromUtf8(engine().errstr(rc));
}

// The primary code of a failure. The engine reports a write the disk had no
// room for as a full disk, but a failure to grow the index it keeps beside a
// file in write-ahead-log mode only as an I/O error: the system's own error
// tells.
int failureCode(sqlite3* db, int rc) {
    const int code = rc & 0xff;
    if (db && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN)) {
        const int cause = engine().system_errno(db);
        if (cause == ENOSPC || cause == EDQUOT) return SQLITE_FULL;
    }
    return code;
}

DbError engineError(sqlite3* db, const char* what) {
    const int code = db ? failureCode(db, engine().extended_errcode(db)) : SQLITE_MISUSE;
    QString text = engineMessage(db, code);
    // Another program holding the file past the busy wait is said in words:
    // the engine's own text names no program.
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) {
        text = QStringLiteral("The database file is locked by another program (%1).").arg(text);
    }
    return DbError(code, text,
                   QStringLiteral("%1 %2").arg(QLatin1String(kEngine), QLatin1String(what)));
}

// The causes a user can act on, named in words before the engine's own text.
QString openFailureText(int rc, const QString& engineText, const QString& path) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
            return QStringLiteral(
                       "The database file %1 cannot be read: the database password is "
                       "wrong, or the file is not a Kestrova database (%2).")
                .arg(path, engineText);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return QStringLiteral("The database file %1 is locked by another program (%2).")
                .arg(path, engineText);
        case SQLITE_READONLY:
            return QStringLiteral(
                       "The database file %1 is read-only, so nothing could be saved "
                       "in it.")
                .arg(path);
        case SQLITE_FULL:
            return QStringLiteral(
                       "The disk holding the database file %1 is full, so it could not "
                       "be opened.")
                .arg(path);
        case SQLITE_CANTOPEN:
            return QStringLiteral("The database file %1 could not be opened or created (%2).")
                .arg(path, engineText);
        default:
            return QStringLiteral("The database file %1 could not be opened (%2).")
                .arg(path, engineText);
    }
}

}  // namespace

// Prepared statements waiting for their next use, keyed by their text. A
// statement in use is taken out, so two live statements never share one.
class StatementCache {
public:
    struct Entry {
        sqlite3_stmt* stmt = nullptr;
        Statement::ColumnIndex columns;
    };

    ~StatementCache() { closeAll(); }

    Entry take(const QString& sql) {
        const auto found = m_idle.find(sql);
        if (found == m_idle.end()) return {};
        Entry entry = std::move(found->second);
        m_idle.erase(found);
        return entry;
    }

    // Keeps a finished statement for later; false when it is not wanted (the
    // connection closed, the cache is full, or the same text is kept already).
    bool giveBack(const QString& sql, sqlite3_stmt* stmt, Statement::ColumnIndex& columns) {
        if (!m_open || m_idle.size() >= kCapacity || m_idle.count(sql) != 0) return false;
        engine().reset(stmt);
        engine().clear_bindings(stmt);
        m_idle.emplace(sql, Entry{stmt, std::move(columns)});
        return true;
    }

    void closeAll() {
        for (auto& [sql, entry] : m_idle) engine().finalize(entry.stmt);
        m_idle.clear();
        m_open = false;
    }

private:
    static constexpr size_t kCapacity = 64;
    bool m_open = true;
    std::unordered_map<QString, Entry> m_idle;
};

QString failure_cause(const DbError& error) {
    switch (error.number() & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return QStringLiteral("The database file is locked by another program.");
        case SQLITE_FULL:
            return QStringLiteral("The disk is full.");
        case SQLITE_READONLY:
            return QStringLiteral("The database file is read-only.");
        case SQLITE_IOERR:
            return QStringLiteral("The database file could not be read or written (%1).")
                .arg(error.description());
        default:
            return error.description();
    }
}

// ---------------------------------------------------------------- Statement

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt, QString sql,
                     std::shared_ptr<StatementCache> cache, ColumnIndex columns)
    : m_db(db),
      m_stmt(stmt),
      m_sql(std::move(sql)),
      m_cache(std::move(cache)),
      m_columns(std::move(columns)) {}

Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db),
      m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_sql(std::move(other.m_sql)),
      m_cache(std::move(other.m_cache)),
      m_columns(std::move(other.m_columns)),
      m_asked(std::move(other.m_asked)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        release();
        m_db = other.m_db;
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_sql = std::move(other.m_sql);
        m_cache = std::move(other.m_cache);
        m_columns = std::move(other.m_columns);
        // The names asked of the statement before belong to its columns.
        m_asked = std::move(other.m_asked);
        other.m_asked.clear();
    }
    return *this;
}

Statement::~Statement() {
    release();
}

void Statement::release() {
    if (!m_stmt) return;
    if (!m_cache || !m_cache->giveBack(m_sql, m_stmt, m_columns)) engine().finalize(m_stmt);
    m_stmt = nullptr;
}

void Statement::check(int rc, const char* what) const {
    if (rc == SQLITE_OK) return;
    throw engineError(m_db, what);
}

Statement& Statement::bind(int index, std::nullptr_t) {
    check(engine().bind_null(m_stmt, index), "bind");
    return *this;
}

Statement& Statement::bind(int index, int value) {
    check(engine().bind_int64(m_stmt, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, qint64 value) {
    check(engine().bind_int64(m_stmt, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(engine().bind_double(m_stmt, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, bool value) {
    return bind(index, value ? 1 : 0);
}

Statement& Statement::bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    check(engine().bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT),
          "bind");
    return *this;
}

Statement& Statement::bind(int index, const QDate& value) {
    if (!value.isValid()) return bind(index, nullptr);
    return bind(index, value.toString(Qt::ISODate));
}

Statement& Statement::bind(int index, const QTime& value) {
    if (!value.isValid()) return bind(index, nullptr);
    return bind(index, value.toString(QStringLiteral("hh:mm")));
}

bool Statement::next() {
    const int rc = engine().step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw engineError(m_db, "step");
}

int Statement::run() {
    while (next()) {
    }
    return engine().changes(m_db);
}

void Statement::reset() {
    engine().reset(m_stmt);
    engine().clear_bindings(m_stmt);
}

int Statement::column(const char* name) const {
    // A kept statement is prepared again by the engine when the schema changes,
    // and may then have more columns than when its index was made.
    const int count = engine().column_count(m_stmt);
    if (m_columns.size() != size_t(count)) {
        m_columns.clear();
        m_asked.clear();
        for (int i = 0; i < count; ++i) {
            m_columns.emplace(QByteArray(engine().column_name(m_stmt, i)).toLower().toStdString(),
                              i);
        }
    }
    // The same text at the same place as before names the same column; a
    // caller's buffer reused for another name is looked up afresh.
    AskedName* reused = nullptr;
    for (AskedName& asked : m_asked) {
        if (asked.pointer != name) continue;
        if (qstrcmp(asked.text, name) == 0) return asked.column;
        reused = &asked;
    }
    const auto found = m_columns.find(QByteArray(name).toLower().toStdString());
    if (found == m_columns.end()) {
        throw DbError(SQLITE_ERROR,
                      QStringLiteral("No column named %1 in the result of: %2")
                          .arg(QString::fromUtf8(name), m_sql),
                      QString::fromLatin1(kEngine));
    }
    if (reused) {
        *reused = {name, QByteArray(name), found->second};
    } else {
        m_asked.push_back({name, QByteArray(name), found->second});
    }
    return found->second;
}

bool Statement::isNull(const char* name) const {
    return isNull(column(name));
}
QString Statement::text(const char* name) const {
    return text(column(name));
}
qint64 Statement::integer(const char* name) const {
    return integer(column(name));
}
double Statement::real(const char* name) const {
    return real(column(name));
}

QDate stored_date(QByteArrayView utf8) {
    // The form this program writes is read from its digits; anything else
    // goes through the general reading of ISO dates.
    const auto digit = [&](qsizetype at) { return utf8[at] >= '0' && utf8[at] <= '9'; };
    const auto number = [&](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype at = from; at < from + length; ++at) value = value * 10 + (utf8[at] - '0');
        return value;
    };
    if (utf8.size() >= 10 && utf8[4] == '-' && utf8[7] == '-' && digit(0) && digit(1) && digit(2) &&
        digit(3) && digit(5) && digit(6) && digit(8) && digit(9)) {
        const int year = number(0, 4);
        if (year > 0) return QDate(year, number(5, 2), number(8, 2));
    }
    return QDate::fromString(QString::fromUtf8(utf8).left(10), Qt::ISODate);
}

QDate Statement::date(const char* name) const {
    return date(column(name));
}

QDate Statement::date(int column) const {
    return stored_date(utf8(column));
}

QTime Statement::time(const char* name) const {
    const QString stored = text(name);
    QTime parsed = QTime::fromString(stored, QStringLiteral("hh:mm"));
    if (!parsed.isValid()) parsed = QTime::fromString(stored, QStringLiteral("hh:mm:ss"));
    return parsed;
}

QVariant Statement::value(const char* name) const {
    const int index = column(name);
    switch (engine().column_type(m_stmt, index)) {
        case SQLITE_INTEGER:
            return QVariant(qint64(engine().column_int64(m_stmt, index)));
        case SQLITE_FLOAT:
            return QVariant(engine().column_double(m_stmt, index));
        case SQLITE_NULL:
            return QVariant();
        default:
            return QVariant(text(index));
    }
}

QString Statement::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(engine().column_text(m_stmt, column));
    if (!data) return QString();
    return QString::fromUtf8(data, engine().column_bytes(m_stmt, column));
}

QByteArrayView Statement::utf8(int column) const {
    const auto* data = reinterpret_cast<const char*>(engine().column_text(m_stmt, column));
    if (!data) return {};
    return QByteArrayView(data, engine().column_bytes(m_stmt, column));
}

qint64 Statement::integer(int column) const {
    return engine().column_int64(m_stmt, column);
}
double Statement::real(int column) const {
    return engine().column_double(m_stmt, column);
}
bool Statement::isNull(int column) const {
    return engine().column_type(m_stmt, column) == SQLITE_NULL;
}
int Statement::columnCount() const {
    return engine().column_count(m_stmt);
}

// ----------------------------------------------------------------- Database

Database::Database(Database&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)),
      m_path(std::move(other.m_path)),
      m_transactionDepth(std::exchange(other.m_transactionDepth, 0)),
      m_innerRollbackFailed(std::exchange(other.m_innerRollbackFailed, false)),
      m_cache(std::move(other.m_cache)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
        m_transactionDepth = std::exchange(other.m_transactionDepth, 0);
        m_innerRollbackFailed = std::exchange(other.m_innerRollbackFailed, false);
        m_cache = std::move(other.m_cache);
    }
    return *this;
}

Database::~Database() {
    close();
}

void Database::close() {
    if (m_cache) {
        m_cache->closeAll();
        m_cache.reset();
    }
    if (m_db) {
        // Closes once the last statement still in use is finished.
        engine().close_v2(m_db);
        m_db = nullptr;
    }
}

QString Database::cipherVersion() {
    static const QString version = [] {
        sqlite3* probe = nullptr;
        QString answer;
        if (engine().open_v2(":memory:", &probe, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (engine().prepare_v2(probe, "PRAGMA cipher_version", -1, &stmt, nullptr) ==
                    SQLITE_OK &&
                engine().step(stmt) == SQLITE_ROW) {
                answer =
                    QString::fromUtf8(reinterpret_cast<const char*>(engine().column_text(stmt, 0)));
            }
            engine().finalize(stmt);
        }
        engine().close_v2(probe);
        return answer;
    }();
    if (version.isEmpty()) {
        throw DbError(SQLITE_MISUSE,
                      QStringLiteral("This build of Kestrova loads plain SQLite, "
                                     "not SQLCipher; it refuses to open a database that it "
                                     "could not encrypt."),
                      QString::fromLatin1(kEngine));
    }
    return version;
}

const int Database::kPageCacheKiB = 32 * 1024;

Database Database::open(const QString& path, const QString& password, Mode mode,
                        const QString& shownPath) {
    const QString& shown = shownPath.isEmpty() ? path : shownPath;
    cipherVersion();

    Database db;
    db.m_path = path;
    int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (mode == Mode::CreateIfMissing) flags |= SQLITE_OPEN_CREATE;
    QByteArray file = path.toUtf8();
    if (mode == Mode::ReadOnly) {
        // Immutable: the engine reads the file's bytes alone, takes no lock,
        // and neither makes nor reads a journal or a log beside it, whatever
        // journal mode the file names.
        flags |= SQLITE_OPEN_URI;
        file = "file:" + QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/") +
               "?immutable=1";
    }
    // A file that cannot be written is refused before the engine opens it: the
    // engine would read it all the same, making a log and its index beside a
    // file in write-ahead-log mode, or fail on such a log that is read-only too.
    if (mode != Mode::ReadOnly && QFileInfo(path).isFile() &&
        ::access(QFile::encodeName(path).constData(), W_OK) != 0 &&
        (errno == EACCES || errno == EPERM || errno == EROFS)) {
        throw DbError(SQLITE_READONLY, openFailureText(SQLITE_READONLY, {}, shown),
                      QString::fromLatin1(kEngine));
    }
    int rc = engine().open_v2(file.constData(), &db.m_db, flags, nullptr);
    const auto fail = [&](int failed) {
        const int code = failureCode(db.m_db, failed);
        const QString text = openFailureText(code, engineMessage(db.m_db, code), shown);
        db.close();
        throw DbError(code, text, QString::fromLatin1(kEngine));
    };
    if (rc != SQLITE_OK) fail(rc);

    const QByteArray key = password.toUtf8();
    rc = engine().key(db.m_db, key.constData(), int(key.size()));
    if (rc != SQLITE_OK) fail(rc);
    engine().busy_timeout(db.m_db, 2000);

    // The key is only tried when the file is first read.
    sqlite3_stmt* probe = nullptr;
    rc = engine().prepare_v2(db.m_db, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
    if (rc == SQLITE_OK) {
        rc = engine().step(probe);
        if (rc == SQLITE_ROW) rc = SQLITE_OK;
    }
    engine().finalize(probe);
    if (rc != SQLITE_OK) fail(rc);

    if (mode != Mode::ReadOnly && engine().db_readonly(db.m_db, "main") == 1) {
        fail(SQLITE_READONLY);
    }
    const QByteArray cache = "PRAGMA cache_size = -" + QByteArray::number(kPageCacheKiB);
    rc = engine().exec(db.m_db, cache.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc);
    db.m_cache = std::make_shared<StatementCache>();
    return db;
}

Statement Database::prepare(const QString& sql) {
    if (!m_db) {
        throw DbError(SQLITE_MISUSE, QStringLiteral("The database is not open."),
                      QString::fromLatin1(kEngine));
    }
    StatementCache::Entry kept = m_cache->take(sql);
    if (kept.stmt) return Statement(m_db, kept.stmt, sql, m_cache, std::move(kept.columns));
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = engine().prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        engine().finalize(stmt);
        throw engineError(m_db, "prepare");
    }
    return Statement(m_db, stmt, sql, m_cache, {});
}

void Database::executeScript(const QString& sql) {
    if (!m_db) {
        throw DbError(SQLITE_MISUSE, QStringLiteral("The database is not open."),
                      QString::fromLatin1(kEngine));
    }
    char* message = nullptr;
    const int rc = engine().exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : engineMessage(m_db, rc);
        engine().free(message);
        throw DbError(failureCode(m_db, engine().extended_errcode(m_db)), text,
                      QStringLiteral("%1 exec").arg(QString::fromLatin1(kEngine)));
    }
}

qint64 Database::lastInsertId() const {
    return engine().last_insert_rowid(m_db);
}

bool Database::inTransaction() const {
    return m_db && engine().get_autocommit(m_db) == 0;
}

QString Database::journalMode() {
    Statement mode = prepare(QStringLiteral("PRAGMA main.journal_mode"));
    return mode.next() ? mode.text(0).toLower() : QString();
}

bool Database::isWhole() {
    Statement check = prepare(QStringLiteral("PRAGMA quick_check"));
    return check.next() && check.text(0) == QStringLiteral("ok");
}

void Database::useRollbackJournal() {
    // The connection learns the file's mode as it reads it: one that has not
    // read the file since another program changed its mode would take it to
    // be in the program's own already, and change nothing.
    prepare(QStringLiteral("SELECT count(*) FROM sqlite_master")).next();
    QString now;
    {
        Statement mode = prepare(QStringLiteral("PRAGMA main.journal_mode = DELETE"));
        if (mode.next()) now = mode.text(0).toLower();
    }
    // The engine answers with the mode it kept when it could not change it.
    if (now != QLatin1String("delete")) {
        throw DbError(
            SQLITE_CANTOPEN,
            QStringLiteral("The engine kept the file in the journal mode \"%1\".").arg(now),
            QStringLiteral("%1 journal_mode").arg(QLatin1String(kEngine)));
    }
}

bool Database::tableExists(const QString& table) {
    Statement q = prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    q.bind(1, table);
    return q.next();
}

bool Database::columnExists(const QString& table, const QString& column) {
    // PRAGMA table_info takes no parameters; the table name is checked against
    // sqlite_master first, so only a real table's own name reaches the pragma.
    Statement find = prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    find.bind(1, table);
    if (!find.next()) return false;
    const QString realName = find.text(0);
    Statement info =
        prepare(QStringLiteral("PRAGMA table_info(\"%1\")")
                    .arg(QString(realName).replace(QLatin1Char('"'), QStringLiteral("\"\""))));
    while (info.next()) {
        if (info.text("name").compare(column, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// -------------------------------------------------------------- Transaction

namespace {

// Why the outermost commit of a change failed, in words, with the engine's text.
QString commitFailureText(int rc, const QString& engineText, const QString& path) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            // The engine's text says no more than this.
            return QStringLiteral(
                       "The database file %1 is locked by another program, so this change was "
                       "not saved.")
                .arg(path);
        case SQLITE_READONLY:
            return QStringLiteral(
                       "The database file %1 is read-only, so this change was not saved (%2).")
                .arg(path, engineText);
        case SQLITE_FULL:
            return QStringLiteral(
                       "The disk holding the database file %1 is full, so this change was not "
                       "saved (%2).")
                .arg(path, engineText);
        default:
            return QStringLiteral(
                       "This change could not be saved in the database file %1; nothing of it "
                       "was kept (%2).")
                .arg(path, engineText);
    }
}

}  // namespace

void Database::rollbackAll() {
    if (!m_db || engine().get_autocommit(m_db) != 0) return;
    executeScript(QStringLiteral("ROLLBACK"));
}

// Savepoints are named by their depth, so each level's statements are
// prepared once and kept: a refresh opens dozens of read transactions.
Transaction::Transaction(Database& db) : m_db(db) {
    m_outermost = m_db.m_transactionDepth == 0;
    if (m_outermost) {
        // A transaction left open by a rollback that failed earlier is ended
        // first: this change must not be folded into it.
        m_db.rollbackAll();
        m_db.m_innerRollbackFailed = false;
    }
    m_name = QStringLiteral("kestrova_%1").arg(m_db.m_transactionDepth + 1);
    m_db.prepare(QStringLiteral("SAVEPOINT ") + m_name).run();
    ++m_db.m_transactionDepth;
}

void Transaction::leave() {
    // A connection replaced while this transaction was open starts again at 0.
    if (m_db.m_transactionDepth > 0) --m_db.m_transactionDepth;
}

Transaction::~Transaction() {
    if (m_done) return;
    leave();
    if (!m_db.isOpen()) return;
    try {
        if (m_outermost) {
            m_db.rollbackAll();
        } else {
            m_db.prepare(QStringLiteral("ROLLBACK TO ") + m_name).run();
            m_db.prepare(QStringLiteral("RELEASE ") + m_name).run();
        }
    } catch (const DbError&) {
        // Nothing can be thrown while unwinding. The outermost transaction then
        // refuses to commit, and the next one rolls back what is left first.
        m_db.m_innerRollbackFailed = true;
    }
}

void Transaction::commit() {
    if (m_done) return;
    if (!m_outermost) {
        // Only a savepoint is released here; a failure leaves it to the
        // destructor to undo.
        m_db.prepare(QStringLiteral("RELEASE ") + m_name).run();
        m_done = true;
        leave();
        return;
    }
    m_done = true;
    leave();
    std::optional<DbError> failure;
    if (m_db.m_innerRollbackFailed) {
        failure = DbError(SQLITE_ABORT,
                          QStringLiteral("A part of this change could not be undone, so none of "
                                         "it was saved in the database file %1.")
                              .arg(m_db.path()),
                          QStringLiteral("%1 commit").arg(QLatin1String(kEngine)));
    } else {
        try {
            m_db.prepare(QStringLiteral("RELEASE ") + m_name).run();
            return;
        } catch (const DbError& error) {
            failure = DbError(error.number(),
                              commitFailureText(error.number(), error.description(), m_db.path()),
                              error.source());
        }
    }
    // The engine keeps a transaction open when its commit fails as busy; it is
    // rolled back whole so that none of it reaches the file later.
    try {
        m_db.rollbackAll();
    } catch (const DbError& rollback) {
        throw DbError(failure->number(),
                      QStringLiteral("%1 Undoing the change failed too (%2).")
                          .arg(failure->description(), rollback.description()),
                      failure->source());
    }
    m_db.m_innerRollbackFailed = false;
    throw *failure;
}
