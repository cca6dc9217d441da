#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "trainingdiary/SessionViews.h"

// The role under which every cell of a session list gives its row's key (the
// diary "Auto-count") as an integer.
inline constexpr int kSessionKeyRole = Qt::UserRole;

// One column of a session list: its heading, the alignment of its cells and
// what it shows of a session.
struct SessionColumn {
    QString header;
    Qt::Alignment alignment;
    std::function<QString(const StoredSession&)> text;
};

// Sizes on the screens are kept in twips, 15 to a pixel at 96 dpi.
constexpr int session_twips(int value) {
    return value / 15;
}

// Gives each column of a list or grid its set width in twips (0 leaves the
// view's own) and lets it grow to fit its heading and cells, so nothing is cut
// off at larger fonts.
template <typename View>
void fit_session_columns(View* view, const std::vector<int>& widths) {
    for (int column = 0; column < int(widths.size()); ++column) {
        const int set = session_twips(widths[std::size_t(column)]);
        view->resizeColumnToContents(column);
        if (view->columnWidth(column) < set) view->setColumnWidth(column, set);
    }
}

// A list of sessions as rows, for the session screens' grids and lists.
class SessionListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SessionListModel(std::vector<SessionColumn> columns, QObject* parent = nullptr);

    void setSessions(std::vector<StoredSession> sessions);
    const std::vector<StoredSession>& sessions() const { return m_sessions; }
    // The row of the session with this key, or -1.
    int rowOfKey(qint64 key) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<SessionColumn> m_columns;
    std::vector<StoredSession> m_sessions;
};
