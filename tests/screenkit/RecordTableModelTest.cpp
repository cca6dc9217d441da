/*
 * Checks RecordTableModel, which shows typed records through ListColumn entries, each giving a
 * heading, a width, an alignment and a function from record to text, and which reads a key
 * function back through KeyRole and key(). setRecords replaces all rows in one reset. setHeading
 * overrides a column's heading until the next records arrive. setPagedRecords takes a row count
 * and a fetch callback in place of the rows. record<T>() returns a pointer into the stored rows,
 * or null for a row out of range or for a type other than the one stored.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QSignalSpy>
#include <QTableView>

#include "screenkit/RecordTableModel.h"

namespace {

struct Swim {
    qint64 key = 0;  // 0: an empty separator row
    QString name;
    int distance = 0;
};

QList<ListColumn<Swim>> columns() {
    // The Distance column leaves a separator row blank rather than showing its zero distance.
    return {{QStringLiteral("Swimmer"), 1440, Qt::AlignLeft | Qt::AlignVCenter,
             [](const Swim& s) { return s.name; }},
            {QStringLiteral("Distance"), 800, Qt::AlignCenter,
             [](const Swim& s) { return s.key ? QString::number(s.distance) : QString(); }}};
}

QVariant keyOf(const Swim& s) {
    // A key of 0 becomes an invalid QVariant, so a separator row has no key.
    return s.key ? QVariant(s.key) : QVariant();
}

TEST(RecordTableModel, ShowsRowsThroughTheColumnsAndKeepsKeysAndValues) {
    RecordTableModel model;
    EXPECT_EQ(model.rowCount(), 0);
    // The middle record is a separator, and the third keeps its markup so the test can see the
    // name come back unchanged.
    model.setRecords<Swim>({{7, "Ann Lee", 100}, {0, {}, 0}, {9, "Bob <b>Ray</b>", 50}}, columns(),
                           keyOf);
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Distance"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignCenter);

    struct Case {
        int row;
        const char* name;
        const char* distance;
        QVariant key;
    };
    const Case cases[] = {
        {0, "Ann Lee", "100", QVariant(qint64(7))},
        {1, "", "", QVariant()},
        {2, "Bob <b>Ray</b>", "50", QVariant(qint64(9))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model.index(c.row, 0).data().toString(), QString::fromUtf8(c.name)) << c.row;
        EXPECT_EQ(model.index(c.row, 1).data().toString(), QString::fromUtf8(c.distance));
        EXPECT_EQ(model.index(c.row, 1).data(RecordTableModel::KeyRole), c.key) << c.row;
        EXPECT_EQ(model.key(c.row), c.key);
        // Every cell of column 1 carries the column's alignment, the separator row included.
        EXPECT_EQ(model.index(c.row, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                  Qt::AlignCenter);
    }
    ASSERT_TRUE(model.record<Swim>(2));
    EXPECT_EQ(model.record<Swim>(2)->distance, 50);
    EXPECT_EQ(model.record<Swim>(3), nullptr) << "out of range";
    EXPECT_EQ(model.record<Swim>(-1), nullptr);
    // Asking for int on a model that holds Swim rows gives null rather than a cast pointer.
    EXPECT_EQ(model.record<int>(0), nullptr) << "another row type";
    EXPECT_FALSE(model.key(5).isValid());
    EXPECT_FALSE(model.index(0, 0).flags() & Qt::ItemIsEditable) << "read-only";
}

TEST(RecordTableModel, NewRecordsResetOnceAndHeadingsCanBeEmphasised) {
    RecordTableModel model;
    QTableView view;
    view.setModel(&model);
    model.setRecords<Swim>({{1, "Ann Lee", 100}}, columns(), keyOf);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);

    std::vector<Swim> many;
    // The last of the 20000 rows has i = 20000, so its distance is 20000 % 400 = 0, and row 19999
    // must show "0".
    for (int i = 1; i <= 20000; ++i) many.push_back({i, QStringLiteral("Ann Lee"), i % 400});
    model.setRecords<Swim>(std::move(many), columns(), keyOf);
    // The whole new list arrives with one reset and no row insertions.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(view.model()->rowCount(), 20000);
    EXPECT_EQ(model.index(19999, 1).data().toString(), QStringLiteral("0"));

    model.setHeading(1, QStringLiteral("Best Times"), true);
    EXPECT_EQ(model.heading(1), QStringLiteral("Best Times"));
    // An emphasised heading gets a bold font and a background, while column 0, never emphasised,
    // has no font entry at all.
    EXPECT_TRUE(model.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(model.headerData(1, Qt::Horizontal, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::FontRole).isValid());

    // clear() drops the rows but keeps the columns and the heading override; only a fresh
    // setRecords brings back the columns' own headings.
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 2) << "the columns stay";
    EXPECT_EQ(model.heading(1), QStringLiteral("Best Times"));
    model.setRecords<Swim>({}, columns(), keyOf);
    EXPECT_EQ(model.heading(1), QStringLiteral("Distance")) << "new records, their own headings";
}

// A paged list fetches each run of rows once, when a row of it is first
// needed, and keeps the rows it handed out where they are.
TEST(RecordTableModel, PagedRecordsAreFetchedARunAtATimeAsTheyAreNeeded) {
    RecordTableModel model;
    std::vector<std::pair<int, int>> fetched;
    // The fetch records each call and returns count - 1 rows, so the last row of every run is left
    // out.
    const auto fetch = [&](int first, int count) {
        fetched.emplace_back(first, count);
        std::vector<Swim> rows;
        // The run's last row is missing: it shows as a default row.
        for (int row = first; row < first + count - 1; ++row) {
            rows.push_back({row + 1, QStringLiteral("Swim %1").arg(row), row % 400});
        }
        return rows;
    };
    model.setPagedRecords<Swim>(600, fetch, columns(), keyOf);
    EXPECT_EQ(model.rowCount(), 600);
    EXPECT_TRUE(fetched.empty()) << "nothing read before a row is needed";

    EXPECT_EQ(model.index(3, 0).data().toString(), QStringLiteral("Swim 3"));
    const Swim* third = model.record<Swim>(3);
    EXPECT_EQ(model.index(599, 1).data(RecordTableModel::KeyRole), QVariant()) << "missing row";
    EXPECT_EQ(model.index(598, 1).data().toString(), QStringLiteral("198"));
    EXPECT_EQ(model.key(300), QVariant(qint64(301)));
    EXPECT_EQ(model.record<Swim>(3), third) << "rows stay where they were";
    EXPECT_EQ(third->name, QStringLiteral("Swim 3"));
    EXPECT_EQ(model.record<Swim>(600), nullptr);
    // Runs are 64 rows. Row 3 fetches 0..63. Row 599 fetches the final run from 576, cut to 24
    // rows. Row 598 is already loaded. key(300) fetches from 256 (300 / 64 = 4, and 4 * 64 = 256)
    // and gives 301, since each key is its row plus one. Row 599 was its run's missing last row,
    // so it has no key, and row 598 shows 598 % 400 = 198.
    EXPECT_EQ(fetched, (std::vector<std::pair<int, int>>{{0, 64}, {576, 24}, {256, 64}}));

    model.setPagedRecords<Swim>(0, fetch, columns(), keyOf);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.record<Swim>(0), nullptr);
    // An empty paged list fetches nothing, so the count stays at the three earlier calls.
    EXPECT_EQ(fetched.size(), 3u);
}

}  // namespace
