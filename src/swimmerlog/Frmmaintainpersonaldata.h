#pragma once

#include <memory>

#include "swimmerlog/EntryLogScreen.h"

class QLineEdit;
struct BoxRule;

namespace Ui {
class Frmmaintainpersonaldata;
}

// The personal-data screen: a log of weight, height and resting pulse for
// each of the user's own swimmers (listed newest first, added, amended and
// deleted), and the one reminder date for logging personal data.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer.
class Frmmaintainpersonaldata : public EntryLogScreen {
    Q_OBJECT
public:
    explicit Frmmaintainpersonaldata(AppContext& app, QWidget* parent = nullptr);
    ~Frmmaintainpersonaldata() override;

    // Fills the swimmer list, shows the reminder line and the list's headings.
    void pop_swim_combo() override;

protected:
    int fetchEntries(const QString& swimmer) override;
    std::optional<qint64> showEntry(int row) override;
    void clearBoxes() override;
    bool recheckBoxes() override;
    std::optional<Refusal> checkEntry() override;
    int storeEntry(qint64 key, const QString& swimmer, const QDate& date) override;
    int deleteEntry(qint64 key) override;

private:
    bool checkBox(QLineEdit* box, const BoxRule& rule);
    void Cmdsavedate_Click();

    std::unique_ptr<Ui::Frmmaintainpersonaldata> m_ui;
};
