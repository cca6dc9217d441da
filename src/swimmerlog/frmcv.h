#pragma once

#include <memory>

#include "swimmerlog/CvLog.h"
#include "swimmerlog/EntryLogScreen.h"

namespace Ui {
class frmcv;
}

// The swimming CV: free-text entries about the events one of the user's own
// swimmers took part in, listed newest first, added, amended and deleted, and
// printed by the print-outs screen's CV print.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer.
class frmcv : public EntryLogScreen {
    Q_OBJECT
public:
    explicit frmcv(AppContext& app, QWidget* parent = nullptr);
    ~frmcv() override;

protected:
    int fetchEntries(const QString& swimmer) override;
    std::optional<qint64> showEntry(int row) override;
    void clearBoxes() override;
    std::optional<Refusal> checkEntry() override;
    int storeEntry(qint64 key, const QString& swimmer, const QDate& date) override;
    int deleteEntry(qint64 key) override;

private:
    CvTexts boxTexts() const;
    void showTexts(const CvTexts& texts);

    std::unique_ptr<Ui::frmcv> m_ui;
};
