#pragma once

#include <memory>
#include <vector>

#include "screenkit/Screen.h"

class QLabel;
class RecordTableModel;
namespace Ui {
class FrmDeleteDiary;
}

// Lists a swimmer's training sessions between two dates and deletes all of the
// listed sessions together, after one confirmation.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens; row_counter counts the sessions listed.
class FrmDeleteDiary : public Screen {
    Q_OBJECT
public:
    explicit FrmDeleteDiary(AppContext& app, QWidget* parent = nullptr);
    ~FrmDeleteDiary() override;

    bool load() override;

    // Lists the swimmer's sessions of the range and keeps their keys; wok is 1
    // when at least one was listed, else 0.
    void get_distances(int& wok);

private:
    void Cmdgetdata_Click();
    void Cmddelete_Click();
    void DTto_Change();
    void showDays();
    // A change of swimmer or dates: the listing no longer matches the choices.
    void selectionChanged();

    std::unique_ptr<Ui::FrmDeleteDiary> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    // The keys of the sessions listed last: the ones Delete removes.
    std::vector<qint64> m_keys;
};
