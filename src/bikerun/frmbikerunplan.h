#pragma once

#include <QList>
#include <memory>

#include "trisessions/TriLogScreen.h"

class QLabel;
class QLineEdit;
namespace Ui {
class frmbikerunplan;
}

// "Maintain Swim Bike or Run Targets": four week columns from a starting date
// with a swim target for each, typed and checked on the screen and kept
// nowhere, above the logging of bike and run sessions as on the bike and run
// screen, without routes and notes.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; writes plan_month (this month).
class frmbikerunplan : public TriLogScreen {
    Q_OBJECT
public:
    explicit frmbikerunplan(AppContext& app, QWidget* parent = nullptr);
    ~frmbikerunplan() override;

    // Opens on this week and the leg of the settings.
    bool load() override;

    // Fills the week columns from the starting date.
    void set_date();

protected:
    QString noSessionsText() const override;
    void showCaptions() override;
    void clearOwnFields() override;
    void showOwnFields(const TriSession& session) override;
    void fillOwnFields(TriSession& session) const override;

private:
    void legChanged(const QString& leg);
    bool checkTarget(QLineEdit* box);

    std::unique_ptr<Ui::frmbikerunplan> m_ui;
    QList<QLabel*> m_weekLabels;
    QList<QLineEdit*> m_weekStarts;
    QList<QLineEdit*> m_targets;
    // The route and note of the session loaded for amending: the screen does
    // not show them, and an amendment keeps them.
    QString m_route;
    QString m_note;
};
