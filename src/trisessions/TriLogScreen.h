#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "screenkit/ListColumns.h"
#include "screenkit/Screen.h"
#include "store/TriData.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordTableModel;
struct BoxRule;
struct DistanceTexts;
struct DurationEntry;
struct SessionProblem;
struct EntryToCheck;
enum class DistanceUnit;

// What the long-distance screen and the bike and run screen share: the swimmer
// list and Show Previous Data, the list of the swimmer's sessions of one leg
// (newest first; a double-click or Return on a row loads it to be amended or
// deleted), the date, the distance boxes (a distance typed in one fills the
// others as it is left), the three duration boxes, the checks of the boxes the
// user typed in (what the screen wrote itself is not checked) as they are left
// and again at Save, the create and edit modes, Save, Delete,
// Clear, Help and Back. Each screen is its own form: it hands its controls over
// in the constructor with its texts and list columns, and adds what is its own
// (pool lengths; legs, routes and pulse) through the hooks below.
class TriLogScreen : public Screen {
    Q_OBJECT
public:
    // What a screen sets the shared handling up with: its rules, list and
    // messages (two screens of a leg may share one).
    struct Setup {
        // The bounds of the distance boxes.
        const BoxRule& (*distance_rule)(DistanceUnit) = nullptr;
        // Whether Save refuses a session without metres.
        bool distance_required = false;
        QList<ListColumn<TriSession>> columns;
        // The messages of Save (with the status line of a new entry) and of
        // Delete.
        QString saved;
        QString saved_status;
        QString amended;
        QString save_error;
        QString deleted;
        QString not_found;
        QString delete_error;
    };

    bool load() override;

    // Fills the swimmer list with the user's own swimmers.
    void pop_swim_combo();

protected:
    struct Controls {
        QComboBox* swimmer = nullptr;
        QPushButton* getData = nullptr;
        QLabel* mode = nullptr;
        QDateEdit* date = nullptr;
        QLineEdit* metres = nullptr;  // none on the bike and run screen
        QLineEdit* kilometres = nullptr;
        QLineEdit* miles = nullptr;
        QLineEdit* hours = nullptr;
        QLineEdit* minutes = nullptr;
        QLineEdit* seconds = nullptr;
        QLineEdit* note = nullptr;  // none on the bike and run plan
        QTableView* list = nullptr;
        QPushButton* help = nullptr;
        QPushButton* save = nullptr;
        QPushButton* clear = nullptr;
        QPushButton* erase = nullptr;  // Delete
        QPushButton* back = nullptr;
    };

    TriLogScreen(AppContext& app, QWidget* parent);
    ~TriLogScreen() override;
    // Called by the screen's constructor once its form is set up: the checks of
    // the distance and duration boxes come first, in that order.
    void wire(const Controls& controls, Setup setup);
    // A further box checked by `rule` as it is left and again at Save, when the
    // user typed in it.
    void addCheckedBox(QLineEdit* box, const BoxRule& rule);

    const QString& leg() const { return m_leg; }
    void setLeg(const QString& leg) { m_leg = leg; }
    bool editing() const { return m_editing; }

    // Show Previous Data: the listed swimmer's sessions of the leg (the list
    // waits, and says nothing, while no listed swimmer is picked).
    void listSessions();
    // Clear: every box empty, today's date, create mode, the list emptied.
    void clearEntry();
    void setCreateMode();
    void showStatus(const QString& text);
    // Shows a distance the screen worked out itself in the distance boxes; it
    // does not fill the others again.
    void showDistance(const DistanceTexts& texts);

    // Hooks of each screen.
    // The message when the swimmer has no sessions of the leg.
    virtual QString noSessionsText() const = 0;
    // The mode caption (and whatever else names the mode or the leg).
    virtual void showCaptions();
    // Clear empties the screen's own controls.
    virtual void clearOwnFields() {}
    // A loaded row shows its figures in the screen's own controls.
    virtual void showOwnFields(const TriSession&) {}
    // Save takes the figures of the screen's own controls.
    virtual void fillOwnFields(TriSession&) const {}
    // The route to store with the session, asked for before anything is
    // written; none by default. May throw DbError.
    virtual std::optional<Route> routeToStore(const TriSession&) { return std::nullopt; }
    // After Save has refused the entry at its checks, and after a stored entry
    // has been cleared and listed again.
    virtual void saveChecked() {}

private:
    void swimmerPicked();
    void showRow();
    // Save, step by step: the entry of the boxes and its checks (a refusal
    // told, its box focused), the tidied boxes, the session stored (false when
    // it was not, the user told), and what was stored told.
    void save();
    EntryToCheck entryOfBoxes(const DurationEntry& time) const;
    void refuse(const SessionProblem& problem);
    void showTidied(const DurationEntry& time);
    TriSession sessionOfBoxes(const EntryToCheck& entry, const DurationEntry& time) const;
    bool storeSession(const TriSession& session);
    void tellStored();
    void deleteSession();
    void setEditMode();
    void setListColumns();

    bool checkBox(QLineEdit* box);
    bool checkAllBoxes();
    const BoxRule* ruleOf(QLineEdit* box) const;
    void crossFill(QLineEdit* box);

    Controls m_c;
    Setup m_setup;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    std::vector<std::pair<QLineEdit*, const BoxRule*>> m_checked;

    QString m_leg;
    bool m_editing = false;
    qint64 m_editKey = 0;
    // The distance box typed into since the last fill; its fill is due.
    QLineEdit* m_pendingFill = nullptr;
};
