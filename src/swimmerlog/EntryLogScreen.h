#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "screenkit/Screen.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class RecordTableModel;

// What the personal-data screen and the CV screen share: the swimmer list (the
// user's own swimmers) and Show Previous Data, the list of the swimmer's
// entries (newest first; a double-click, or Return, on a row opens it to be
// amended or deleted), the date, the create and edit modes, Save, Clear,
// Delete, Help and Back. Each screen is its own form: it hands its controls
// over in its constructor with its texts, and fills in its own boxes through
// the hooks below. Entries are found by their key, kept with each listed row.
class EntryLogScreen : public Screen {
    Q_OBJECT
public:
    bool load() override;

    // Fills the swimmer list with the user's own swimmers and shows the
    // list's headings.
    virtual void pop_swim_combo();

protected:
    struct Controls {
        QComboBox* swimmer = nullptr;
        QPushButton* getData = nullptr;
        QTableView* list = nullptr;
        QLabel* mode = nullptr;
        QDateEdit* date = nullptr;
        QPushButton* save = nullptr;
        QPushButton* clear = nullptr;
        QPushButton* del = nullptr;
        QPushButton* help = nullptr;
        QPushButton* back = nullptr;
    };
    struct Texts {
        QString openingHint;  // the status line as the screen opens
        QString noEntries;    // Show Previous Data finds nothing
        QString futureDate;   // Save of an entry dated after today
        QString saved;        // the box and the status line of a new entry
        QString savedStatus;
        QString amended;
        QString saveError;
        QString deleted;
        QString deleteError;
    };
    // A Save check of the screen's own that failed: its message and the
    // control that takes the focus.
    struct Refusal {
        QString message;
        QWidget* focus = nullptr;
    };

    EntryLogScreen(AppContext& app, QWidget* parent);
    ~EntryLogScreen() override;
    // Called by the screen's constructor once its form is set up; the screen
    // then gives the list its column widths.
    void wire(const Controls& controls, const Texts& texts);

    RecordTableModel& model() const { return *m_model; }
    QString swimmer() const;
    void showStatus(const QString& text);

    // Hooks of each screen.
    // Puts the swimmer's entries into the model with its columns, newest
    // first; returns how many. With `swimmer` empty, only the columns.
    virtual int fetchEntries(const QString& swimmer) = 0;
    // Shows the entry of a listed row in the boxes; returns its key, or
    // nothing when the row holds no entry.
    virtual std::optional<qint64> showEntry(int row) = 0;
    // Clear empties the screen's own boxes.
    virtual void clearBoxes() = 0;
    // Checks run again at Save before any other (a box's rule, checked as it
    // was left); false when one refused, having told the user.
    virtual bool recheckBoxes() { return true; }
    // The screen's own check, after the swimmer and the date.
    virtual std::optional<Refusal> checkEntry() = 0;
    // Stores the entry of the boxes: a new one when `key` is 0, else an
    // amendment of that entry. Returns how many rows it stored (0 when the
    // entry to amend no longer exists). Throws DbError, having stored nothing.
    virtual int storeEntry(qint64 key, const QString& swimmer, const QDate& date) = 0;
    // Deletes the entry of that key; returns how many went. Throws DbError.
    virtual int deleteEntry(qint64 key) = 0;

private:
    void swimmerPicked();
    void listEntries();
    void openRow();
    void save();
    void deleteRow();
    void clearEntry();
    void setMode(bool editing);

    Controls m_c;
    Texts m_texts;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    bool m_editing = false;
    qint64 m_editKey = 0;
};
