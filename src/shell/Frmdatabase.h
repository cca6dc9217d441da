#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "store/Maintenance.h"

class QLabel;
class QPushButton;
namespace Ui {
class Frmdatabase;
}

// The database utilities: back the database file up under a name that shows
// the moment, restore an earlier backup over it, or compact it. Each reports
// its outcome in one box and leaves the screen open; a failure leaves the
// database file as it was. Each first removes what an earlier run of it left
// when it was cut short, and the status line says so.
//
// Program-wide state: none; a restore replaces the connection swim_db.
class Frmdatabase : public Screen {
    Q_OBJECT
public:
    explicit Frmdatabase(AppContext& app, QWidget* parent = nullptr);
    ~Frmdatabase() override;

    bool load() override;

    // The utilities, each on the live database file at `SDBFILE`, called by the
    // screen's buttons; each tells the user its outcome and answers whether it
    // was done.
    bool backupdatabase(const QString& SDBFILE);
    bool restoredatabase(const QString& SDBFILE);
    bool CompactRepairAccessDB(const QString& SDBFILE, const QString& sPASSWORD);

private:
    // Runs a utility of a button with the live file's path, then opens the
    // database again when the utility left it closed, whatever the outcome.
    // The focus goes to Back once it is done, else stays on the button.
    void runUtility(QPushButton* button, const std::function<bool(const QString&)>& utility);
    // Removes what an earlier run of `utility` left in the folder of the live
    // file `livePath`, and says so on the status line.
    void removeLeftovers(const QString& livePath, MaintenanceUtility utility);

    std::unique_ptr<Ui::Frmdatabase> m_ui;
    QLabel* m_status = nullptr;
    // The database password while a utility runs.
    QString m_password;
    // The utility running put a backup in place of the database.
    bool m_replaced = false;
};
