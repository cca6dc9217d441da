#include "trainingdiary/TrainingSessions.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>

#include "common/Events.h"
#include "common/Periods.h"
#include "store/Database.h"

namespace {

// The columns every write sets, in the order of the bound values below.
void bindColumns(Statement& statement, const DiarySession& session, const QString& fullname) {
    const PeriodNumbers numbers = period_numbers(session.date);
    statement.bindAll(fullname, session.distance, session.date, numbers.month, numbers.year,
                      session.note, numbers.absmonth, session.coach, session.pool,
                      session.start_time, session.duration, numbers.absweek, numbers.weeknum,
                      session.bignote);
}

const QString kColumns = QStringLiteral(
    "fullname, distance, Date, Month, year, note, absmonth, coach, pool, start_time, "
    "duration, absweek, weeknum, bignote");

qint64 insertRow(Database& db, const DiarySession& session, const QString& fullname) {
    const bool withCourse = !session.course.isEmpty();
    Statement insert =
        db.prepare(QStringLiteral("INSERT INTO diary (") + kColumns +
                   (withCourse ? QStringLiteral(", Course") : QString()) +
                   QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?") +
                   (withCourse ? QStringLiteral(", ?") : QString()) + QStringLiteral(")"));
    bindColumns(insert, session, fullname);
    if (withCourse) insert.bind(15, normalize_course(session.course));
    insert.run();
    return db.lastInsertId();
}

// The number a two-character part of the start-time box reads as: its digits up
// to the first that is missing ("7_" is 7, "__" is 0).
int leadingDigits(const QString& part) {
    int value = 0;
    for (const QChar c : part) {
        if (!c.isDigit()) break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

bool wholeSelection(const QTextCursor& cursor,
                    const std::function<bool(const QTextCharFormat&)>& has) {
    if (!cursor.hasSelection()) return has(cursor.charFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QTextDocument* document = cursor.document();
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = fragment.position();
            const int to = from + fragment.length();
            if (to <= start || from >= end) continue;
            if (!has(fragment.charFormat())) return false;
        }
    }
    return true;
}

}  // namespace

qint64 add_session(Database& db, const DiarySession& session, const QString& copy_to) {
    Transaction tx(db);
    const qint64 key = insertRow(db, session, session.fullname);
    if (!copy_to.isEmpty()) insertRow(db, session, copy_to);
    tx.commit();
    return key;
}

bool amend_session(Database& db, qint64 key, const DiarySession& session) {
    const bool withCourse = !session.course.isEmpty();
    Statement update = db.prepare(
        QStringLiteral("UPDATE diary SET fullname = ?, distance = ?, Date = ?, Month = ?, "
                       "year = ?, note = ?, absmonth = ?, coach = ?, pool = ?, start_time = ?, "
                       "duration = ?, absweek = ?, weeknum = ?, bignote = ?") +
        (withCourse ? QStringLiteral(", Course = ?") : QString()) +
        QStringLiteral(" WHERE \"Auto-count\" = ?"));
    bindColumns(update, session, session.fullname);
    int next = 15;
    if (withCourse) update.bind(next++, normalize_course(session.course));
    update.bind(next, key);
    return update.run() > 0;
}

StartTimeCheck check_start_time(const QString& masked) {
    if (leadingDigits(masked.left(2)) > 23) return StartTimeCheck::HourTooLarge;
    if (leadingDigits(masked.right(2)) > 59) return StartTimeCheck::MinuteTooLarge;
    if (masked == kEmptyStartTime) return StartTimeCheck::Empty;
    const bool whole = masked.size() == 5 && masked.at(0).isDigit() && masked.at(1).isDigit() &&
                       masked.at(2) == QLatin1Char(':') && masked.at(3).isDigit() &&
                       masked.at(4).isDigit();
    return whole ? StartTimeCheck::Ok : StartTimeCheck::Incomplete;
}

QString template_name_from_answer(const QString& answer) {
    return answer.left(kTemplateNameLength).trimmed();
}

QStringList template_names(Database& db) {
    Statement query =
        db.prepare(QStringLiteral("SELECT templatename FROM templates ORDER BY rowid"));
    QStringList names;
    while (query.next()) names << query.text(0);
    return names;
}

std::optional<QString> template_text(Database& db, const QString& name) {
    Statement query = db.prepare(QStringLiteral(
        "SELECT Bignotetemplate FROM templates WHERE templatename = ? ORDER BY rowid LIMIT 1"));
    query.bind(1, name);
    if (!query.next()) return std::nullopt;
    return query.text(0);
}

bool add_template(Database& db, const QString& name, const QString& text) {
    Transaction tx(db);
    if (template_text(db, name)) return false;
    db.execute(
        QStringLiteral("INSERT INTO templates (templatename, Bignotetemplate) VALUES (?, ?)"), name,
        text);
    tx.commit();
    return true;
}

int delete_template(Database& db, const QString& name) {
    return db.execute(QStringLiteral("DELETE FROM templates WHERE templatename = ?"), name);
}

bool selection_all_bold(const QTextCursor& cursor) {
    return wholeSelection(
        cursor, [](const QTextCharFormat& format) { return format.fontWeight() >= QFont::Bold; });
}

bool selection_all_underlined(const QTextCursor& cursor) {
    return wholeSelection(cursor,
                          [](const QTextCharFormat& format) { return format.fontUnderline(); });
}
