#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "screenkit/GridColumns.h"
#include "trainingdiary/SessionViews.h"

// The role under which every cell of a session list gives its row's key (the
// diary "Auto-count") as an integer.
inline constexpr int kSessionKeyRole = Qt::UserRole;

// One column of a session list: its heading, width and alignment, and what it
// shows of a session.
struct SessionColumn {
    GridColumn grid;
    std::function<QString(const StoredSession&)> text;
};

// A list of sessions as rows, for the session screens' grids and lists.
class SessionListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SessionListModel(std::vector<SessionColumn> columns, QObject* parent = nullptr);

    void setSessions(std::vector<StoredSession> sessions);
    const std::vector<StoredSession>& sessions() const { return m_sessions; }
    // The row of the session with this key, or -1.
    int rowOfKey(qint64 key) const;
    // The columns' headings, widths and alignments, for apply_grid_columns.
    QList<GridColumn> gridColumns() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<SessionColumn> m_columns;
    std::vector<StoredSession> m_sessions;
};

// Shows the model in the view with the columns' set widths, and widens each
// column whose heading or cells need more.
void show_session_list(QTableView* view, SessionListModel* model);
// After a new listing: columns grow to fit, rows to their lines.
void fit_session_list(QTableView* view);
