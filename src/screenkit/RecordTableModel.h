#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "screenkit/ListColumns.h"

// The one read-only table model behind every list of stored rows. A screen
// fetches its rows once (a vector of row values, such as TimeRow) and hands
// them over with its columns; the view asks for the texts of the rows it
// draws, so nothing is built per cell and a long list costs no more than its
// values.
//
// Each column is a ListColumn (screenkit/ListColumns.h): a heading, a starting
// width, an alignment (of its cells and its heading) and a function that turns
// a row value into the cell's text; the view takes the widths through
// set_column_widths. A key function gives each row its key (a `times`
// counter, say), returned as item data under KeyRole on every cell of the row;
// a row with no key (an empty separator row) returns an invalid QVariant.
// record<Row>(row) gives back the row value itself, so a handler reads what was
// fetched and never the text shown.
//
//     const QList<ListColumn<TimeRow>> columns = {
//         {"Date", 1035, Qt::AlignCenter, [](const TimeRow& r) { return short_date(r.date); }},
//         {"Time", 840, Qt::AlignCenter, [](const TimeRow& r) { return r.swimtime; }}};
//     RecordTableModel model;
//     model.setRecords<TimeRow>(std::move(swims), columns,
//                               [](const TimeRow& r) { return QVariant(r.counter); });
//     view->setModel(&model);
//     set_column_widths(view, columns);
//
// A long list need not be fetched whole: setPagedRecords takes the number of
// rows and a function that fetches a run of them (rows first .. first+count-1,
// in order). A run is fetched the first time the view (or record<Row>) needs
// one of its rows and kept until the records are set again, so showing a list
// of tens of thousands of rows reads only the runs the view draws.
//
// A heading can be shown emphasised (bold, on a green ground) or renamed
// without fetching again. Setting records again replaces every row (one model
// reset); clear() empties the model and keeps its columns.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int KeyRole = Qt::UserRole;

    explicit RecordTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    template <typename Row>
    void setRecords(std::vector<Row> rows, QList<ListColumn<Row>> columns,
                    std::function<QVariant(const Row&)> key = {}) {
        beginResetModel();
        setHeadings(columns);
        m_store =
            std::make_unique<TypedStore<Row>>(std::move(rows), std::move(columns), std::move(key));
        endResetModel();
    }

    // Rows fetched in runs as they are first needed (see above). `fetch` must
    // return `count` rows; missing ones show as default rows.
    template <typename Row>
    void setPagedRecords(int rowCount, std::function<std::vector<Row>(int first, int count)> fetch,
                         QList<ListColumn<Row>> columns,
                         std::function<QVariant(const Row&)> key = {}) {
        beginResetModel();
        setHeadings(columns);
        m_store = std::make_unique<PagedStore<Row>>(rowCount, std::move(fetch), std::move(columns),
                                                    std::move(key));
        endResetModel();
    }

    // Empties the model; the columns stay.
    void clear();

    // The row value of a row, or null when the row is out of range or the
    // model holds rows of another type.
    template <typename Row>
    const Row* record(int row) const {
        if (!m_store || m_store->type() != typeid(Row) || row < 0 || row >= m_store->size()) {
            return nullptr;
        }
        return static_cast<const Row*>(m_store->at(row));
    }
    // The key of a row (invalid for a row without one or out of range).
    QVariant key(int row) const;

    // Shows a column's heading with another text, emphasised or plain.
    void setHeading(int column, const QString& text, bool emphasised = false);
    QString heading(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Store {
        virtual ~Store() = default;
        virtual const std::type_info& type() const = 0;
        virtual int size() const = 0;
        virtual const void* at(int row) const = 0;
        virtual QString text(int row, int column) const = 0;
        virtual QVariant key(int row) const = 0;
    };
    template <typename Row>
    struct TypedStore : Store {
        TypedStore(std::vector<Row> r, QList<ListColumn<Row>> c,
                   std::function<QVariant(const Row&)> k)
            : rows(std::move(r)), columns(std::move(c)), keyOf(std::move(k)) {}
        const std::type_info& type() const override { return typeid(Row); }
        int size() const override { return int(rows.size()); }
        const void* at(int row) const override { return &rows[size_t(row)]; }
        QString text(int row, int column) const override {
            const auto& toText = columns[column].text;
            return toText ? toText(rows[size_t(row)]) : QString();
        }
        QVariant key(int row) const override {
            return keyOf ? keyOf(rows[size_t(row)]) : QVariant();
        }
        std::vector<Row> rows;
        QList<ListColumn<Row>> columns;
        std::function<QVariant(const Row&)> keyOf;
    };
    // Rows fetched a page at a time, each page once. The first page holds the
    // rows the columns are fitted to and what the view first draws, and no
    // more: on a list's first showing each row read is read from the file.
    template <typename Row>
    struct PagedStore : Store {
        static constexpr int kPageRows = 64;
        static_assert(kPageRows >= kFittedRows);
        PagedStore(int n, std::function<std::vector<Row>(int, int)> f, QList<ListColumn<Row>> c,
                   std::function<QVariant(const Row&)> k)
            : count(n), fetch(std::move(f)), columns(std::move(c)), keyOf(std::move(k)) {}
        const std::type_info& type() const override { return typeid(Row); }
        int size() const override { return count; }
        const void* at(int row) const override { return &rowAt(row); }
        QString text(int row, int column) const override {
            const auto& toText = columns[column].text;
            return toText ? toText(rowAt(row)) : QString();
        }
        QVariant key(int row) const override { return keyOf ? keyOf(rowAt(row)) : QVariant(); }
        const Row& rowAt(int row) const {
            const int page = row / kPageRows;
            auto found = pages.find(page);
            if (found == pages.end()) {
                const int first = page * kPageRows;
                const int rows = std::min(kPageRows, count - first);
                std::vector<Row> fetched = fetch ? fetch(first, rows) : std::vector<Row>();
                fetched.resize(size_t(rows));
                found = pages.emplace(page, std::move(fetched)).first;
            }
            return found->second[size_t(row % kPageRows)];
        }
        int count;
        std::function<std::vector<Row>(int, int)> fetch;
        QList<ListColumn<Row>> columns;
        std::function<QVariant(const Row&)> keyOf;
        // Node-based, so a row handed out stays where it is as pages are added.
        mutable std::unordered_map<int, std::vector<Row>> pages;
    };
    struct Heading {
        QString text;
        Qt::Alignment alignment;
        bool emphasised = false;
    };

    template <typename Row>
    void setHeadings(const QList<ListColumn<Row>>& columns) {
        m_headings.clear();
        for (const ListColumn<Row>& column : columns) {
            m_headings.append({column.heading, column.alignment, false});
        }
    }

    std::unique_ptr<Store> m_store;
    QList<Heading> m_headings;
};
