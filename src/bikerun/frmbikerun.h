#pragma once

#include <memory>

#include "trisessions/TriLogScreen.h"

namespace Ui {
class frmbikerun;
}

// "Maintain Bike or Run Sessions": logs, lists, amends and deletes a swimmer's
// bike rides and runs, one leg at a time, with their route and pulse, and
// keeps each leg's route library.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer.
class frmbikerun : public TriLogScreen {
    Q_OBJECT
public:
    explicit frmbikerun(AppContext& app, QWidget* parent = nullptr);
    ~frmbikerun() override;

    // Opens on the leg of the settings.
    bool load() override;

    // Fills the route list with the leg's routes.
    void pop_route_combo();

protected:
    QString noSessionsText() const override;
    void showCaptions() override;
    void clearOwnFields() override;
    void showOwnFields(const TriSession& session) override;
    void fillOwnFields(TriSession& session) const override;
    std::optional<Route> routeToStore(const TriSession& session) override;
    void saveChecked() override;

private:
    void legChanged(const QString& leg);
    void Cmbroute_Click();
    void Cmddeleteroute_Click();

    std::unique_ptr<Ui::frmbikerun> m_ui;
    // Whether the route name was typed since it was last filled in.
    int route_typed = 0;
};
