#pragma once

#include <memory>

#include "trisessions/TriLogScreen.h"

namespace Ui {
class frmtri;
}

// "Maintain Long Distance Swims": logs, lists, amends and deletes a swimmer's
// long-distance swims. A distance is typed in metres, kilometres or miles, or
// worked out from a number of lengths of a pool.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer.
class frmtri : public TriLogScreen {
    Q_OBJECT
public:
    explicit frmtri(AppContext& app, QWidget* parent = nullptr);
    ~frmtri() override;

    bool load() override;

protected:
    QString noSessionsText() const override;
    void clearOwnFields() override;

private:
    void lengths_to_distance();

    std::unique_ptr<Ui::frmtri> m_ui;
    bool m_clearing = false;
};
