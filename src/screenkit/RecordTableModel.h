#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

// The one read-only table model behind every list of stored rows. A screen
// fetches its rows once (a vector of row values, such as TimeRow) and hands
// them over with its columns; the view asks for the texts of the rows it
// draws, so nothing is built per cell and a long list costs no more than its
// values.
//
// Each column has a heading, an alignment (of its cells and its heading) and a
// function that turns a row value into the cell's text. A key function gives
// each row its key (a `times` counter, say), returned as item data under
// KeyRole on every cell of the row; a row with no key (an empty separator row)
// returns an invalid QVariant. record<Row>(row) gives back the row value
// itself, so a handler reads what was fetched and never the text shown.
//
//     RecordTableModel model;
//     model.setRecords<TimeRow>(std::move(swims),
//         {{"Date", Qt::AlignCenter, [](const TimeRow& r) { return short_date(r.date); }},
//          {"Time", Qt::AlignCenter, [](const TimeRow& r) { return r.swimtime; }}},
//         [](const TimeRow& r) { return QVariant(r.counter); });
//     view->setModel(&model);
//
// A heading can be shown emphasised (bold, on a green ground) or renamed
// without fetching again. Setting records again replaces every row (one model
// reset); clear() empties the model and keeps its columns.
template <typename Row>
struct RecordColumn {
    QString heading;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::function<QString(const Row&)> text;
};

class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int KeyRole = Qt::UserRole;

    explicit RecordTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    template <typename Row>
    void setRecords(std::vector<Row> rows, QList<RecordColumn<Row>> columns,
                    std::function<QVariant(const Row&)> key = {}) {
        beginResetModel();
        m_headings.clear();
        for (const RecordColumn<Row>& column : columns) {
            m_headings.append({column.heading, column.alignment, false});
        }
        m_store =
            std::make_unique<TypedStore<Row>>(std::move(rows), std::move(columns), std::move(key));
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
        TypedStore(std::vector<Row> r, QList<RecordColumn<Row>> c,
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
        QList<RecordColumn<Row>> columns;
        std::function<QVariant(const Row&)> keyOf;
    };
    struct Heading {
        QString text;
        Qt::Alignment alignment;
        bool emphasised = false;
    };

    std::unique_ptr<Store> m_store;
    QList<Heading> m_headings;
};
