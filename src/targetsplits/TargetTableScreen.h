#pragma once

#include <QString>
#include <vector>

#include "screenkit/Screen.h"
#include "targetsplits/TextTable.h"

class CourseOptions;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class RecordTableModel;

// What the two read-only target tables share (the target splits, and the
// targets against best times): one of the user's swimmers and a course, and a
// table that a pick of either rebuilds at once.
class TargetTableScreen : public Screen {
    Q_OBJECT
public:
    bool load() override;

    // Rebuilds the table for the chosen swimmer and course.
    void get_all_data();

protected:
    struct TableControls {
        QComboBox* swimmer = nullptr;
        CourseOptions* course = nullptr;
        QTableView* table = nullptr;
        QPushButton* help = nullptr;
        QPushButton* quit = nullptr;
    };

    using Screen::Screen;

    // Takes the form's controls once it is set up: the table under `columns`,
    // the status bar (showing `status` as the screen opens), the picks, help
    // and quit.
    void useControls(const TableControls& controls, const TextColumns& columns,
                     const QString& status);

    // The table's rows for a swimmer on a course. Throws DbError.
    virtual std::vector<TextRow> tableRows(const QString& swimmer, const QString& course) = 0;

private:
    TableControls m_controls;
    TextColumns m_columns;
    QString m_statusText;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
};
