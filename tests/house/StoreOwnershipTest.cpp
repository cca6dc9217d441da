#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

// The store owns every table. Every string literal under src/ is read: SQL
// outside src/store fails, and so does an INSERT, UPDATE or DELETE of a table
// outside its owner's files, and a read of it (FROM or JOIN) outside its
// owner's files and the readers listed for it below, so that a new reader is a
// decision. A table's owner is the store header that names it on its "Owns:"
// line (`// Owns: diary.`), together with that header's .cpp. The schema file
// lays down and upgrades every table, so it may read and write any.

namespace {

struct Literal {
    QString text;
    int line = 0;
};

bool identifierChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The string literals of a C++ source as the compiler sees them: adjacent
// literals joined, escapes read, raw strings whole; comments, character
// literals and #include lines skipped.
class LiteralReader {
public:
    explicit LiteralReader(const QString& source) : m_s(source) {}

    std::vector<Literal> read() {
        std::vector<Literal> literals;
        while (m_i < m_s.size()) {
            if (skipNonCode()) continue;
            const QChar c = m_s.at(m_i);
            if (c == QLatin1Char('"')) {
                Literal literal{QString(), m_line};
                do {
                    literal.text += stringAt();
                    skipSpace();
                } while (m_i < m_s.size() && m_s.at(m_i) == QLatin1Char('"'));
                literals.push_back(literal);
                continue;
            }
            if (c == QLatin1Char('\'')) {
                skipCharacter();
                continue;
            }
            if (c == QLatin1Char('\n')) ++m_line;
            ++m_i;
        }
        return literals;
    }

private:
    bool at(const char* text) const {
        return m_s.mid(m_i, qsizetype(qstrlen(text))) == QLatin1String(text);
    }

    bool skipComment() {
        if (at("//")) {
            while (m_i < m_s.size() && m_s.at(m_i) != QLatin1Char('\n')) ++m_i;
            return true;
        }
        if (at("/*")) {
            const qsizetype end = m_s.indexOf(QLatin1String("*/"), m_i + 2);
            const qsizetype stop = end < 0 ? m_s.size() : end + 2;
            m_line += int(m_s.mid(m_i, stop - m_i).count(QLatin1Char('\n')));
            m_i = stop;
            return true;
        }
        return false;
    }

    void skipSpace() {
        while (m_i < m_s.size()) {
            if (skipComment()) continue;
            if (!m_s.at(m_i).isSpace()) return;
            if (m_s.at(m_i) == QLatin1Char('\n')) ++m_line;
            ++m_i;
        }
    }

    // The identifier or number that ends just before m_i.
    QString wordBefore() const {
        qsizetype start = m_i;
        while (start > 0 && identifierChar(m_s.at(start - 1))) --start;
        return m_s.mid(start, m_i - start);
    }

    bool skipNonCode() {
        if (skipComment()) return true;
        const bool lineStart = m_i == 0 || m_s.at(m_i - 1) == QLatin1Char('\n');
        if (lineStart) {
            static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\b"));
            const qsizetype end = m_s.indexOf(QLatin1Char('\n'), m_i);
            const QString line = m_s.mid(m_i, end < 0 ? -1 : end - m_i);
            if (include.match(line).hasMatch()) {
                m_i = end < 0 ? m_s.size() : end;
                return true;
            }
        }
        return false;
    }

    // A character literal, or a digit separator (1'000), which is skipped alone.
    void skipCharacter() {
        const QString before = wordBefore();
        if (!before.isEmpty() && before.front().isDigit()) {
            ++m_i;
            return;
        }
        ++m_i;
        while (m_i < m_s.size() && m_s.at(m_i) != QLatin1Char('\'')) {
            if (m_s.at(m_i) == QLatin1Char('\\')) ++m_i;
            ++m_i;
        }
        ++m_i;
    }

    // The text of the literal whose opening quote is at m_i; m_i moves past it.
    QString stringAt() {
        static const QStringList rawPrefixes = {"R", "u8R", "uR", "UR", "LR"};
        const bool raw = rawPrefixes.contains(wordBefore());
        ++m_i;
        if (raw) {
            const qsizetype open = m_s.indexOf(QLatin1Char('('), m_i);
            const QString close = QLatin1Char(')') + m_s.mid(m_i, open - m_i) + QLatin1Char('"');
            const qsizetype end = m_s.indexOf(close, open);
            const QString text = m_s.mid(open + 1, end - open - 1);
            m_line += int(text.count(QLatin1Char('\n')));
            m_i = end + close.size();
            return text;
        }
        QString text;
        while (m_i < m_s.size() && m_s.at(m_i) != QLatin1Char('"')) {
            QChar c = m_s.at(m_i);
            if (c == QLatin1Char('\\') && m_i + 1 < m_s.size()) {
                c = m_s.at(++m_i);
                if (c == QLatin1Char('n')) c = QLatin1Char('\n');
                if (c == QLatin1Char('t')) c = QLatin1Char('\t');
            }
            text += c;
            ++m_i;
        }
        ++m_i;
        return text;
    }

    const QString& m_s;
    qsizetype m_i = 0;
    int m_line = 1;
};

// Whether a literal is SQL, or a piece of a statement: it opens with a
// statement's keyword, or holds a clause's. Keywords are the house's capitals,
// so "Select a swimmer." is no SQL.
bool isSql(const QString& text) {
    static const QRegularExpression statement(QStringLiteral(
        "^\\s*(SELECT|INSERT|UPDATE|DELETE|REPLACE|CREATE|ALTER|DROP|PRAGMA|WITH|VACUUM|ATTACH|"
        "DETACH|BEGIN|COMMIT|ROLLBACK|SAVEPOINT|RELEASE|ANALYZE|REINDEX|EXPLAIN)(\\s|$)"));
    static const QRegularExpression clause(
        QStringLiteral("(^|[\\s(,])(FROM|WHERE|ORDER BY|GROUP BY|VALUES|INSERT INTO|DELETE "
                       "FROM|JOIN|COLLATE|LIMIT)(\\s|$)"));
    return statement.match(text).hasMatch() || clause.match(text).hasMatch();
}

struct TableUse {
    QString table;  // as written; a name made at run time starts with '%'
    int line = 0;
};

// The tables `pattern` names in a literal (its first capture), as written; a
// name made at run time starts with '%'.
std::vector<TableUse> tablesIn(const QRegularExpression& pattern, const Literal& literal) {
    std::vector<TableUse> tables;
    auto matches = pattern.globalMatch(literal.text);
    while (matches.hasNext()) {
        QString table = matches.next().captured(1);
        if (!table.isEmpty() && QStringLiteral("\"[`").contains(table.front())) {
            table = table.mid(1, table.size() - 2);
        }
        tables.push_back({table.toLower(), literal.line});
    }
    return tables;
}

// A table's name after its keyword, bare or quoted, with or without a schema.
const QString kTableName =
    QStringLiteral("\\s+(?:\\w+\\.)?(\"[^\"]+\"|\\[[^\\]]+\\]|`[^`]+`|[%\\w][\\w-]*)");

std::vector<TableUse> writesIn(const Literal& literal) {
    static const QRegularExpression write(
        QStringLiteral(
            "\\b(?:INSERT(?:\\s+OR\\s+\\w+)?\\s+INTO|REPLACE\\s+INTO|UPDATE(?:\\s+OR\\s+\\w+)?|"
            "DELETE\\s+FROM)") +
        kTableName);
    return tablesIn(write, literal);
}

// The tables read in a literal, after FROM or JOIN; a DELETE FROM is a write.
std::vector<TableUse> readsIn(const Literal& literal) {
    static const QRegularExpression read(QStringLiteral("(?<!DELETE\\s)\\b(?:FROM|JOIN)") +
                                         kTableName);
    return tablesIn(read, literal);
}

// Each table and its owner: the store header naming it, without ".h"
// ("store/DiaryRecords").
using Owners = QHash<QString, QString>;

// The readers of a table beside its owner, each one a decision.
const QHash<QString, QStringList> kOtherReaders = {
    // Every read of a best time, over the swims and, for the squad, the
    // swimmers.
    {"times", {"store/BestTimes"}},
    {"swimmers", {"store/BestTimes"}},
};

// The files that read tables named at run time: a compaction counts the rows
// of every table of the copy and of its source.
const QStringList kRunTimeReaders = {"store/Maintenance"};

const QStringList kSchemaFiles = {"store/Schema.cpp"};

// The one write outside the owners: deleting a swimmer clears every table that
// names them, one table a statement, in one transaction (`delete_swimmer` in
// the swimmers' owner). Only that delete, by `fullname`, is allowed there.
bool isSwimmerDeletion(const QString& pair, const Literal& literal, const QString& table) {
    static const QRegularExpression deletion(
        QStringLiteral("^DELETE FROM (\\w+) WHERE fullname = \\?$"));
    const QRegularExpressionMatch match = deletion.match(literal.text);
    return pair == QLatin1String("store/Swimmers") && match.hasMatch() &&
           match.captured(1).toLower() == table;
}

// The tables an "Owns:" line of a header names.
QStringList ownedTables(const QString& header) {
    static const QRegularExpression owns(QStringLiteral("^//\\s*Owns:\\s*(.*)$"),
                                         QRegularExpression::MultilineOption);
    QStringList tables;
    auto matches = owns.globalMatch(header);
    while (matches.hasNext()) {
        QString list = matches.next().captured(1).trimmed();
        if (list.endsWith(QLatin1Char('.'))) list.chop(1);
        for (const QString& table : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            tables << table.trimmed().toLower();
        }
    }
    return tables;
}

// What is wrong with a source file (`path` relative to src/), one line each.
QStringList problemsOf(const QString& path, const QString& source, const Owners& owners) {
    QStringList problems;
    const bool inStore = path.startsWith(QLatin1String("store/"));
    const QString pair = path.left(path.lastIndexOf(QLatin1Char('.')));
    for (const Literal& literal : LiteralReader(source).read()) {
        const QString where = path + QLatin1Char(':') + QString::number(literal.line);
        if (!inStore) {
            if (isSql(literal.text)) {
                problems << where + ": SQL outside the store: " + literal.text.simplified();
            }
            continue;
        }
        if (kSchemaFiles.contains(path)) continue;
        for (const TableUse& write : writesIn(literal)) {
            if (write.table.startsWith(QLatin1Char('%'))) {
                problems << where + ": a write to a table named at run time";
            } else if (!owners.contains(write.table)) {
                problems << where + ": " + write.table + " is written but no store header owns it";
            } else if (owners.value(write.table) != pair &&
                       !isSwimmerDeletion(pair, literal, write.table)) {
                problems << where + ": " + write.table + " is written outside its owner " +
                                owners.value(write.table);
            }
        }
        for (const TableUse& read : readsIn(literal)) {
            if (read.table.startsWith(QLatin1Char('%'))) {
                if (!kRunTimeReaders.contains(pair)) {
                    problems << where + ": a read of a table named at run time";
                }
            } else if (owners.contains(read.table) && owners.value(read.table) != pair &&
                       !kOtherReaders.value(read.table).contains(pair)) {
                problems << where + ": " + read.table + " is read outside its owner " +
                                owners.value(read.table) + " and its listed readers";
            }
        }
    }
    return problems;
}

QString readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

TEST(StoreOwnership, NoSqlOutsideTheStoreAndEveryTableWrittenByItsOwnerAndReadByItsReaders) {
    const QString root = QStringLiteral(KESTROVA_SOURCE_DIR);
    QStringList paths;
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next().mid(root.size() + 1);
    paths.sort();
    ASSERT_GT(paths.size(), 100) << "no sources under " << root.toStdString();

    Owners owners;
    QStringList twice;
    for (const QString& path : paths) {
        if (!path.startsWith(QLatin1String("store/")) || !path.endsWith(QLatin1String(".h"))) {
            continue;
        }
        for (const QString& table : ownedTables(readFile(root + QLatin1Char('/') + path))) {
            const QString owner = path.chopped(2);
            if (owners.contains(table)) twice << table + ": " + owners.value(table) + ", " + owner;
            owners.insert(table, owner);
        }
    }
    EXPECT_TRUE(twice.isEmpty()) << "tables with two owners:\n"
                                 << twice.join(QLatin1Char('\n')).toStdString();

    QStringList problems;
    int storeWrites = 0;
    int storeReads = 0;
    for (const QString& path : paths) {
        const QString source = readFile(root + QLatin1Char('/') + path);
        problems << problemsOf(path, source, owners);
        if (path.startsWith(QLatin1String("store/"))) {
            for (const Literal& literal : LiteralReader(source).read()) {
                storeWrites += int(writesIn(literal).size());
                storeReads += int(readsIn(literal).size());
            }
        }
    }
    // The reader sees the store's own writes, so an empty answer means a clean tree.
    EXPECT_GT(storeWrites, 10);
    EXPECT_GT(storeReads, 10);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST(StoreOwnership, TheRulesCatchSqlOutsideTheStoreAndAWriteOrAReadByANonOwner) {
    const Owners owners = {{"diary", "store/DiaryRecords"},
                           {"times", "store/TimeRecords"},
                           {"swimmers", "store/Swimmers"}};
    struct Case {
        const char* path;
        const char* source;
        bool clean;
    };
    const Case cases[] = {
        // SQL outside the store, whole or in pieces.
        {"trainingdiary/Sessions.cpp",
         R"x(Statement q = db.prepare(QStringLiteral("SELECT distance FROM diary"));)x", false},
        {"swimtimes/List.cpp", R"x(sql += QStringLiteral(" WHERE fullname = ?1");)x", false},
        {"shell/Front.cpp", R"x(db.execute(QStringLiteral("DELETE " "FROM times"));)x", false},
        {"swimmerlog/Raw.cpp", R"x(auto q = R"(SELECT image FROM swimmers)";)x", false},
        // Words, comments and includes are no SQL.
        {"swimtimes/Log.cpp",
         R"x(#include "store/Database.h"
             // SELECT counter FROM times, as the store reads it.
             /* DELETE FROM times */
             const char q = '"'; int n = 1'000;
             ok(QStringLiteral("Select a swimmer."));
             ok(QStringLiteral("Are you sure you want to delete this Swim Time of "));)x",
         true},
        // The owner writes its table; another store file may not.
        {"store/DiaryRecords.cpp",
         R"x(db.execute(QStringLiteral("DELETE FROM diary WHERE \"Auto-count\" = ?"), key);)x",
         true},
        {"store/Swimmers.cpp",
         R"x(db.execute(QStringLiteral("DELETE FROM diary WHERE \"Auto-count\" = ?"), key);)x",
         false},
        {"store/Swimmers.cpp", R"x(db.execute(QStringLiteral("INSERT INTO \"times\" (fullname) "
                                   "VALUES (?)"), name);)x",
         false},
        {"store/Swimmers.cpp", R"x(db.execute(QStringLiteral("UPDATE times SET fullname = ?"));)x",
         false},
        // A swimmer's deletion clears their rows of every table, there alone.
        {"store/Swimmers.cpp", R"x(QStringLiteral("DELETE FROM times WHERE fullname = ?"))x", true},
        {"store/Targets.cpp", R"x(QStringLiteral("DELETE FROM times WHERE fullname = ?"))x", false},
        // A table nobody owns, or one named at run time.
        {"store/TimeRecords.cpp", R"x(db.execute(QStringLiteral("DELETE FROM cvdata"));)x", false},
        {"store/TimeRecords.cpp",
         R"x(db.execute(QStringLiteral("DELETE FROM %1 WHERE counter = ?").arg(table));)x", false},
        // A table is read by its owner and the readers listed for it; any
        // other reader, in FROM or in JOIN, is refused.
        {"store/DiaryRecords.cpp", R"x(db.prepare(QStringLiteral("SELECT * FROM diary"));)x", true},
        {"store/Swimmers.cpp", R"x(db.prepare(QStringLiteral("SELECT * FROM diary"));)x", false},
        {"store/Swimmers.cpp",
         R"x(QStringLiteral("SELECT s.fullname FROM swimmers AS s JOIN times AS t ON 1"))x", false},
        {"store/BestTimes.cpp",
         R"x(QStringLiteral("SELECT s.fullname FROM swimmers AS s JOIN times AS t ON 1"))x", true},
        {"store/BestTimes.cpp", R"x(QStringLiteral("SELECT count(*) FROM diary"))x", false},
        {"store/Swimmers.cpp", R"x(QStringLiteral("SELECT name FROM sqlite_master"))x", true},
        {"store/Templates.cpp", R"x(QStringLiteral("SELECT count(*) FROM \"%1\""))x", false},
        {"store/Maintenance.cpp", R"x(QStringLiteral("SELECT count(*) FROM \"%1\""))x", true},
        // The schema's own reads and writes.
        {"store/Schema.cpp", R"x(QStringLiteral("UPDATE %1 SET %2 = upper(%2)"))x", true},
        {"store/Schema.cpp", R"x(QStringLiteral("SELECT 1 FROM diary"))x", true},
    };
    for (const Case& c : cases) {
        const QStringList problems = problemsOf(c.path, c.source, owners);
        EXPECT_EQ(problems.isEmpty(), c.clean) << c.path << ": " << c.source << "\n"
                                               << problems.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(StoreOwnership, OwnsLinesNameTheirTables) {
    EXPECT_EQ(ownedTables("#pragma once\n\n// Owns: diary, templates.\n"),
              (QStringList{"diary", "templates"}));
    EXPECT_EQ(ownedTables("// Owns: split_times.\n// who owns what\n"),
              (QStringList{"split_times"}));
    EXPECT_TRUE(ownedTables("// The rows it owns: none.\n").isEmpty());
}

}  // namespace
