#include "store/TimeRecords.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "common/Events.h"
#include "store/Database.h"
#include "store/Engine.h"

TimeRow read_time_row(const Statement& row) {
    TimeRow swim;
    swim.counter = row.integer("counter");
    swim.fullname = row.text("fullname");
    swim.stroke = row.text("stroke");
    swim.distance = int(row.integer("distance"));
    swim.date = row.date("Date");
    swim.swimtime = row.text("swimtime");
    swim.total = qint64(std::nearbyint(row.real("totaltimeinseconds")));
    if (!row.isNull("improvement")) swim.improvement = row.real("improvement");
    swim.pool = row.text("pool");
    swim.event = row.text("event");
    if (!row.isNull("position")) swim.position = int(row.integer("position"));
    swim.memo = row.text("memo");
    swim.course = row.text("course");
    return swim;
}

std::optional<TimeRow> time_row_by_key(Database& db, qint64 counter) {
    Statement query = db.prepare(QStringLiteral("SELECT * FROM times WHERE counter = ?"));
    query.bindAll(counter);
    if (!query.next()) return std::nullopt;
    return read_time_row(query);
}

void for_each_swimmer_time(Database& db, const QString& fullname,
                           const std::function<void(const TimeRow&)>& each) {
    Statement query =
        db.prepare(QStringLiteral("SELECT * FROM times WHERE fullname = ? ORDER BY counter"));
    query.bindAll(fullname);
    while (query.next()) each(read_time_row(query));
}

LoggedTimes count_logged_times(Database& db, const QString& fullname) {
    // Two indexed questions: the count walks the swimmer's entries of the
    // (fullname, Date) index, the latest date is one seek to its end.
    LoggedTimes logged;
    Statement count = db.prepare(QStringLiteral("SELECT count(*) FROM times WHERE fullname = ?"));
    count.bindAll(fullname);
    if (count.next()) logged.count = qint32(count.integer(0));
    if (logged.count == 0) return logged;
    Statement latest = db.prepare(QStringLiteral("SELECT max(Date) FROM times WHERE fullname = ?"));
    latest.bindAll(fullname);
    if (latest.next()) logged.latest = latest.date(0);
    return logged;
}

namespace {

const QString kInsertTime = QStringLiteral(
    "INSERT INTO times (fullname, stroke, distance, Date, swimtime, totaltimeinseconds, "
    "Amendable, pool, event, position, memo, worldrecord, ukrecord, course, improvement) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?)");

// The event index finds the swim by its total; the date and the text settle
// it.
const QString kTimeLogged = QStringLiteral(
    "SELECT 1 FROM times WHERE fullname = ? AND stroke = ? AND distance = ? AND course = ? "
    "COLLATE BINARY AND totaltimeinseconds = ? AND Date = ? AND swimtime = ? COLLATE BINARY "
    "LIMIT 1");

void bindTime(Statement& insert, const TimeRow& row, TimeSource source) {
    insert.bindAll(row.fullname, row.stroke, row.distance, row.date, row.swimtime,
                   double(row.total), source == TimeSource::Logged, row.pool, row.event,
                   row.position, row.memo, normalize_course(row.course), row.improvement);
}

}  // namespace

qint64 add_time_row(Database& db, const TimeRow& row, TimeSource source) {
    Statement insert = db.prepare(kInsertTime);
    bindTime(insert, row, source);
    insert.run();
    return db.lastInsertId();
}

namespace {

// Puts the text's UTF-8 into `into`, whose room is kept from row to row: plain
// text byte by byte, any other as toUtf8 makes it.
void encodeText(QByteArray& into, const QString& text) {
    const QChar* const chars = text.constData();
    const qsizetype size = text.size();
    into.resize(size);
    char* const out = into.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c >= 0x80) {
            into = text.toUtf8();
            return;
        }
        out[i] = char(c);
    }
}

// Puts the date as it is stored (yyyy-MM-dd) into `into`; false for a null
// date, which is stored as NULL.
bool encodeDate(QByteArray& into, const QDate& date) {
    if (!date.isValid()) return false;
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1000 || year > 9999) {
        into = date.toString(Qt::ISODate).toLatin1();
        return !into.isNull();
    }
    into.resize(10);
    char* const out = into.data();
    const auto digits = [](char* at, int value, int count) {
        for (int n = count - 1; n >= 0; --n, value /= 10) at[n] = char('0' + value % 10);
    };
    digits(out, year, 4);
    out[4] = '-';
    digits(out + 5, month, 2);
    out[7] = '-';
    digits(out + 8, day, 2);
    return true;
}

// A course code as normalize_course gives it, here without a copy when it is
// one already.
void encodeCourse(QByteArray& into, const QString& course) {
    const bool normal = std::all_of(course.begin(), course.end(), [](QChar c) {
        return c.unicode() > u' ' && c.unicode() < 0x7F && !(c >= u'a' && c <= u'z');
    });
    encodeText(into, normal ? course : normalize_course(course));
}

}  // namespace

// The two statements, run through the engine's own interface so that each of
// a row's texts is made UTF-8 once, in buffers kept from row to row, and bound
// to both without a copy.
struct ReceivedTimes::Statements {
    enum Text { Name, Stroke, Date, Time, Pool, Event, Memo, Course, Texts };

    explicit Statements(Database& db) : db(db.handle()) {
        logged = prepare(kTimeLogged);
        insert = prepare(kInsertTime);
    }
    ~Statements() {
        engine().finalize(logged);
        engine().finalize(insert);
    }

    sqlite3_stmt* prepare(const QString& sql) {
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt* stmt = nullptr;
        check(engine().prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr));
        return stmt;
    }
    void check(int rc) const {
        if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
        throw DbError(rc & 0xff, QString::fromUtf8(engine().errmsg(db)),
                      QStringLiteral("SQLCipher received times"));
    }
    // Empty texts are bound as empty, not NULL, as Statement binds them; only
    // a null date is NULL.
    void text(sqlite3_stmt* stmt, int index, Text which) {
        const QByteArray& utf8 = texts[which];
        check(which == Date && !hasDate ? engine().bind_null(stmt, index)
                                        : engine().bind_text(stmt, index, utf8.constData(),
                                                             int(utf8.size()), SQLITE_STATIC));
    }
    bool step(sqlite3_stmt* stmt) {
        const int rc = engine().step(stmt);
        engine().reset(stmt);
        check(rc);
        return rc == SQLITE_ROW;
    }

    sqlite3* db;
    sqlite3_stmt* logged = nullptr;
    sqlite3_stmt* insert = nullptr;
    QByteArray texts[Texts];
    bool hasDate = false;
};

ReceivedTimes::ReceivedTimes(Database& db) : m_statements(std::make_unique<Statements>(db)) {}

ReceivedTimes::~ReceivedTimes() = default;

bool ReceivedTimes::add(const TimeRow& row) {
    using S = Statements;
    S& s = *m_statements;
    encodeText(s.texts[S::Name], row.fullname);
    encodeText(s.texts[S::Stroke], row.stroke);
    s.hasDate = encodeDate(s.texts[S::Date], row.date);
    encodeText(s.texts[S::Time], row.swimtime);
    encodeText(s.texts[S::Pool], row.pool);
    encodeText(s.texts[S::Event], row.event);
    encodeText(s.texts[S::Memo], row.memo);
    encodeCourse(s.texts[S::Course], row.course);
    const double total = double(row.total);

    // The parameters in the order of kTimeLogged and kInsertTime.
    s.text(s.logged, 1, S::Name);
    s.text(s.logged, 2, S::Stroke);
    s.check(engine().bind_int(s.logged, 3, row.distance));
    s.text(s.logged, 4, S::Course);
    s.check(engine().bind_double(s.logged, 5, total));
    s.text(s.logged, 6, S::Date);
    s.text(s.logged, 7, S::Time);
    if (s.step(s.logged)) return false;

    s.text(s.insert, 1, S::Name);
    s.text(s.insert, 2, S::Stroke);
    s.check(engine().bind_int(s.insert, 3, row.distance));
    s.text(s.insert, 4, S::Date);
    s.text(s.insert, 5, S::Time);
    s.check(engine().bind_double(s.insert, 6, total));
    s.check(engine().bind_int(s.insert, 7, 0));  // not amendable
    s.text(s.insert, 8, S::Pool);
    s.text(s.insert, 9, S::Event);
    s.check(row.position ? engine().bind_int(s.insert, 10, *row.position)
                         : engine().bind_null(s.insert, 10));
    s.text(s.insert, 11, S::Memo);
    s.text(s.insert, 12, S::Course);
    s.check(row.improvement ? engine().bind_double(s.insert, 13, *row.improvement)
                            : engine().bind_null(s.insert, 13));
    s.step(s.insert);
    return true;
}

bool amend_time_row(Database& db, qint64 counter, const TimeRow& row) {
    return db.execute(
               QStringLiteral("UPDATE times SET fullname = ?, stroke = ?, distance = ?, Date = ?, "
                              "swimtime = ?, totaltimeinseconds = ?, Amendable = 1, pool = ?, "
                              "event = ?, position = ?, memo = ?, worldrecord = 0, ukrecord = 0, "
                              "course = ?, improvement = ? WHERE counter = ?"),
               row.fullname, row.stroke, row.distance, row.date, row.swimtime, double(row.total),
               row.pool, row.event, row.position, row.memo, normalize_course(row.course),
               row.improvement, counter) > 0;
}

int delete_logged_time(Database& db, qint64 counter) {
    return db.execute(QStringLiteral("DELETE FROM times WHERE counter = ?"), counter);
}

namespace {

// The columns a TimeRow holds: the lists read these and nothing else.
const QString kTimeRowColumns = QStringLiteral(
    "counter, fullname, stroke, distance, Date, swimtime, totaltimeinseconds, improvement, "
    "pool, event, position, memo, course");

// The ORDER BY of a list. A filter's column holds one value (compared as
// its column compares), so it is left out: the list by time then reads the
// course event index in its own order, whatever the filters.
QString orderClause(const TimeSelection& selection, TimeOrder order) {
    QString event;
    if (!selection.stroke) event += QStringLiteral("stroke, ");
    if (!selection.distance) event += QStringLiteral("distance, ");
    switch (order) {
        case TimeOrder::ByTime:
            return event + QStringLiteral("totaltimeinseconds ASC, Date DESC, counter");
        case TimeOrder::ByDate:
            return event + QStringLiteral("Date DESC, totaltimeinseconds ASC, counter");
        case TimeOrder::NewestFirst:
            // Swims of one date in the order they were logged, newest first.
            // The unary plus keeps the planner from walking every swim of the
            // swimmer in date order instead of seeking the rows and sorting.
            return QStringLiteral("+Date DESC, counter DESC");
    }
    return {};
}

// Each filter the user set is its own equality, so that an index is sought as
// far as the filters go.
QString whereClause(const TimeSelection& selection) {
    QString where = QStringLiteral("fullname = ?1");
    if (selection.stroke) where += QStringLiteral(" AND stroke = ?2");
    if (selection.distance) where += QStringLiteral(" AND distance = ?3");
    return where + QStringLiteral(" AND course = ?4 COLLATE BINARY");
}

void bindSelection(Statement& query, const TimeSelection& selection) {
    query.bind(1, selection.swimmer);
    if (selection.stroke) query.bind(2, *selection.stroke);
    if (selection.distance) query.bind(3, qint64(*selection.distance));
    query.bind(4, selection.course);
}

// A row of kTimeRowColumns, read by position.
TimeRow readListedRow(const Statement& row) {
    TimeRow swim;
    swim.counter = row.integer(0);
    swim.fullname = row.text(1);
    swim.stroke = row.text(2);
    swim.distance = int(row.integer(3));
    swim.date = row.date(4);
    swim.swimtime = row.text(5);
    swim.total = qint64(std::nearbyint(row.real(6)));
    if (!row.isNull(7)) swim.improvement = row.real(7);
    swim.pool = row.text(8);
    swim.event = row.text(9);
    if (!row.isNull(10)) swim.position = int(row.integer(10));
    swim.memo = row.text(11);
    swim.course = row.text(12);
    return swim;
}

}  // namespace

QString time_keys_sql(const TimeSelection& selection, TimeOrder order) {
    // Every column read and sorted on is in the course event index. Newest
    // first is sorted by time_keys itself, in the order the index gives.
    const QString keys = QStringLiteral("SELECT counter, stroke, distance");
    if (order == TimeOrder::NewestFirst) {
        return keys + QStringLiteral(", Date FROM times WHERE ") + whereClause(selection);
    }
    return keys + QStringLiteral(" FROM times WHERE ") + whereClause(selection) +
           QStringLiteral(" ORDER BY ") + orderClause(selection, order);
}

namespace {

// A swim of a list newest first, as time_keys sorts it: its key, its event
// (an index into the distinct events read) and its date as the engine holds
// it. The date's first 16 bytes as two big-endian numbers compare as the
// engine compares the text; a longer date is also kept whole in a buffer of
// all such dates.
struct DatedKey {
    std::array<quint64, 2> head = {0, 0};
    qint64 counter = 0;
    qint32 event = 0;
    qint32 dateLength = -1;  // -1: no date
    qint32 dateAt = 0;       // a date longer than its head: where it stands in the buffer
};
constexpr int kHeadBytes = 16;

// The keys newest first: by date as the engine compares the stored text, a
// swim without a date last, swims of one date the last logged first. A whole
// log is tens of thousands of swims, read from the index in its own order:
// the engine's sort of them cost as much again as reading them. They are read
// into blocks of a fixed size, each sorted, then merged: an array grown to
// hold them all copied them into fresh memory again and again. A block is
// small enough to be taken from the memory the program already holds.
std::vector<TimeKey> newestFirstKeys(Statement& query) {
    constexpr size_t kBlockRows = 2048;
    std::vector<std::vector<DatedKey>> blocks;
    std::string longDates;
    // The distinct events (stroke as the engine holds it, distance); the
    // index gives each event's swims together, so the last is the one found
    // as a rule.
    std::vector<std::pair<QByteArray, qint64>> events;
    while (query.next()) {
        DatedKey key;
        key.counter = query.integer(0);
        const QByteArrayView stroke = query.utf8(1);
        const qint64 distance = query.integer(2);
        auto event = std::find_if(events.rbegin(), events.rend(), [&](const auto& known) {
            return known.second == distance && QByteArrayView(known.first) == stroke;
        });
        if (event == events.rend()) {
            events.emplace_back(stroke.toByteArray(), distance);
            event = events.rbegin();
        }
        key.event = qint32(events.rend() - event - 1);
        // No data at all is a NULL; an empty text has data of no length.
        const QByteArrayView date = query.utf8(3);
        if (date.data()) {
            key.dateLength = qint32(date.size());
            for (int i = 0; i < kHeadBytes; ++i) {
                quint64& half = key.head[size_t(i / 8)];
                half = half << 8 | (i < date.size() ? quint8(date[i]) : 0);
            }
            if (date.size() > kHeadBytes) {
                key.dateAt = qint32(longDates.size());
                longDates.append(date.data(), size_t(date.size()));
            }
        }
        if (blocks.empty() || blocks.back().size() == kBlockRows) {
            blocks.emplace_back().reserve(kBlockRows);
        }
        blocks.back().push_back(key);
    }
    const auto wholeDate = [&longDates](const DatedKey& key) {
        return std::string_view(longDates.data() + key.dateAt, size_t(key.dateLength));
    };
    // Whether `a` is listed before `b`.
    const auto before = [&](const DatedKey& a, const DatedKey& b) {
        const bool aDated = a.dateLength >= 0;
        if (aDated != (b.dateLength >= 0)) return aDated;
        if (a.head != b.head) return a.head > b.head;
        if (a.dateLength != b.dateLength) {
            // Equal heads: the dates are equal as far as the shorter goes.
            if (a.dateLength <= kHeadBytes || b.dateLength <= kHeadBytes) {
                return a.dateLength > b.dateLength;
            }
        }
        if (a.dateLength > kHeadBytes && b.dateLength > kHeadBytes) {
            const int order = wholeDate(a).compare(wholeDate(b));
            if (order != 0) return order > 0;
        }
        return a.counter > b.counter;
    };
    size_t count = 0;
    // Each block's next row and end; the heap's top is the row listed next.
    using Cursor = std::pair<const DatedKey*, const DatedKey*>;
    std::vector<Cursor> next;
    for (std::vector<DatedKey>& block : blocks) {
        std::sort(block.begin(), block.end(), before);
        count += block.size();
        next.emplace_back(block.data(), block.data() + block.size());
    }
    const auto later = [&](const Cursor& a, const Cursor& b) { return before(*b.first, *a.first); };
    std::make_heap(next.begin(), next.end(), later);
    std::vector<TimeKey> keys;
    keys.reserve(count);
    qint32 lastEvent = 0;
    while (!next.empty()) {
        std::pop_heap(next.begin(), next.end(), later);
        Cursor& block = next.back();
        keys.push_back({block.first->counter, !keys.empty() && block.first->event != lastEvent});
        lastEvent = block.first->event;
        if (++block.first == block.second) {
            next.pop_back();
        } else {
            std::push_heap(next.begin(), next.end(), later);
        }
    }
    return keys;
}

}  // namespace

std::vector<TimeKey> time_keys(Database& db, const TimeSelection& selection, TimeOrder order) {
    Statement query = db.prepare(time_keys_sql(selection, order));
    bindSelection(query, selection);
    if (order == TimeOrder::NewestFirst) return newestFirstKeys(query);
    std::vector<TimeKey> keys;
    // A whole log can be tens of thousands of rows: the stroke is compared as
    // the engine holds it and copied only when it changes.
    QByteArray stroke;
    qint64 distance = 0;
    while (query.next()) {
        TimeKey key;
        key.counter = query.integer(0);
        const QByteArrayView rowStroke = query.utf8(1);
        const qint64 rowDistance = query.integer(2);
        const bool otherStroke = rowStroke != QByteArrayView(stroke);
        key.newEvent = !keys.empty() && (otherStroke || rowDistance != distance);
        if (otherStroke) stroke = rowStroke.toByteArray();
        distance = rowDistance;
        keys.push_back(key);
    }
    return keys;
}

std::vector<TimeRow> time_rows_by_keys(Database& db, const std::vector<qint64>& keys) {
    Statement query = db.prepare(QStringLiteral("SELECT ") + kTimeRowColumns +
                                 QStringLiteral(" FROM times WHERE counter = ?"));
    std::vector<TimeRow> swims;
    swims.reserve(keys.size());
    for (qint64 key : keys) {
        query.reset();
        query.bind(1, key);
        swims.push_back(query.next() ? readListedRow(query) : TimeRow{});
    }
    return swims;
}

void for_each_time_row(Database& db, const TimeSelection& selection, TimeOrder order,
                       const std::function<void(const TimeRow&)>& each) {
    Statement query = db.prepare(QStringLiteral("SELECT ") + kTimeRowColumns +
                                 QStringLiteral(" FROM times WHERE ") + whereClause(selection) +
                                 QStringLiteral(" ORDER BY ") + orderClause(selection, order));
    bindSelection(query, selection);
    while (query.next()) each(readListedRow(query));
}

bool has_times(Database& db, const TimeSelection& selection) {
    Statement query = db.prepare(QStringLiteral("SELECT 1 FROM times WHERE ") +
                                 whereClause(selection) + QStringLiteral(" LIMIT 1"));
    bindSelection(query, selection);
    return query.next();
}

QStringList stored_strokes(Database& db) {
    Statement query = db.prepare(QStringLiteral("SELECT stroke FROM strokes ORDER BY rowid"));
    QStringList strokes;
    while (query.next()) strokes << query.text("stroke");
    return strokes;
}

std::vector<int> stored_distances(Database& db) {
    Statement query = db.prepare(QStringLiteral("SELECT distance FROM distances ORDER BY rowid"));
    std::vector<int> distances;
    while (query.next()) distances.push_back(int(query.integer("distance")));
    return distances;
}

std::vector<EventSwim> event_swims_newest_first(Database& db, const QString& swimmer,
                                                const QString& stroke, int distance,
                                                const QString& course) {
    // The unary plus keeps the planner on the event's run of the course event
    // index, which holds both columns read, and sorts that run.
    Statement query = db.prepare(
        QStringLiteral("SELECT Date, totaltimeinseconds FROM times WHERE fullname = ?1 "
                       "AND stroke = ?2 AND distance = ?3 AND course = ?4 COLLATE BINARY "
                       "ORDER BY +Date DESC, counter DESC"));
    query.bindAll(swimmer, stroke, distance, course);
    std::vector<EventSwim> swims;
    while (query.next()) swims.push_back({query.date(0), qint64(std::nearbyint(query.real(1)))});
    return swims;
}
