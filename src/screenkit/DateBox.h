#pragma once

#include <QDateEdit>
#include <QString>
#include <array>
#include <functional>

// The date box of every screen. It looks and steps as a date box does (Up and
// Down, Page Up and Page Down and the wheel step the part at the cursor; the
// calendar drops down from its arrow), but what the user types or pastes is
// one text, read whole when the box is left (by any way: Tab, a click, a
// button's Alt key) or Return is pressed, and before any action of its window
// runs (ActionStep.h: a button pressed by a screen reader or by code, a menu,
// a toolbar button, a shortcut):
//
// - a text that spells a date in the box's form (read_typed_date: the form's
//   order of day, month and year, any marks or blanks between the parts, a
//   two-digit year read by full_year) is taken and shown in the box's form;
// - anything else is refused with a message that quotes it; the box keeps the
//   text, selected, and takes the focus back, and the click that left it goes
//   nowhere. A date outside the box's range is refused the same way, and the
//   message names the range.
//
// So the box only ever holds a date the user typed, picked or stepped to, and
// nothing reads a date the user did not see.
//
// Every way text enters the box goes one way (enter()): keys, Ctrl+V and
// Shift+Insert, a middle-click (the system's selection), Paste of the box's
// menu, a text dropped on it, an input method. A text that spells a date by
// itself, or holds more than one part, takes the place of the whole text;
// anything else is typed in where the cursor stands.
//
// While typing: the box is one Tab stop (Tab leaves it from any part); Tab into
// it selects its first part, Shift+Tab its last; a click selects the part under
// it (a drag selects what it covers), Left and Right the part before or after,
// Home and End the first and the last; what is typed replaces the selection as
// in any text box. A mark or a blank typed at the end of a part, or a digit
// typed at the end of a full part (two digits of a day or month, four of a
// year), moves on to the next part and selects it, so that a date typed over
// the shown one replaces it part by part. Each move of the selection is told
// to assistive technology as the box's own, as a stock date box tells it.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    ~DateBox() override;

    // How a refusal is told to the user (the screen's message box); and the
    // day a two-digit year is counted from (the system's date when none).
    void setTeller(std::function<void(const QString&)> tell);
    void setToday(std::function<QDate()> today);

    // Whether the text is something the user typed that is not yet read: it is
    // not the box's date as the box shows it.
    bool hasTypedText() const;

    // Reads the typed text, if any, as leaving the box does: a date is taken;
    // anything else is refused (told, kept, the focus back in the box). Returns
    // whether the box holds what it shows.
    bool readTypedText();

    // The message a refused text gets in this box.
    QString refusal(const QString& typed) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void stepBy(int steps) override;

private:
    enum class Telling { Tell, Quietly };
    bool read(Telling telling);
    // The text area's signals reach the stock box's own handling only while
    // the text is the box's date (and no menu of the box is open); a text
    // being typed is never read or put back by it.
    void guardText();
    void edit(const std::function<void()>& change);
    // The one way in of every text the user brings.
    void enter(const QString& text);
    void typeCharacter(char32_t typed);
    void inputMethod(QInputMethodEvent* event);
    // A mouse event of the text area, handled here rather than by it.
    bool textAreaMouse(QMouseEvent* event);
    void handleTextAreaMouse(QMouseEvent* event);
    void selectPart(qsizetype index);
    // Tells assistive technology of a move of the selection or the cursor.
    void tellSelection();
    // The part the cursor (or the selection's start) is in, or -1.
    qsizetype partAtCursor() const;
    // Points the stock box's stepping at a part of the shown date.
    void aimAt(qsizetype part);
    QDate today() const;

    std::function<void(const QString&)> m_tell;
    std::function<QDate()> m_today;
    bool m_menuOpen = false;
    int m_handling = 0;  // events of the box being handled, one inside another
    // The selection and the cursor last told (start, length, cursor).
    std::array<int, 3> m_told{-1, -1, -1};
};

// Where a middle-click takes the text it pastes: the system's selection (the
// text last selected anywhere), on a system that keeps one. A test stands in
// for such a system; an empty function gives the system's selection back.
void set_mouse_selection_source(std::function<QString()> source);

// Every date box of a screen tells its refusals through `tell` and counts
// two-digit years from `today`.
void prepare_date_boxes_in(QWidget* screen, const std::function<void(const QString&)>& tell,
                           const std::function<QDate()>& today);

// A date form with its year written in four digits, the rest as it is: the
// locale's short form "M/d/yy" becomes "M/d/yyyy", "dd.MM.yy" "dd.MM.yyyy".
// Quoted text is kept.
QString four_digit_year_form(const QString& form);
// A date box shows and takes its year in four digits (its form widened by
// four_digit_year_form), so that a year typed in full is kept as typed: under a
// locale whose short form has a two-digit year, 1998 stays 1998 and 2098 shows
// as 2098. Lists and print-outs keep the locale's short form.
void show_four_digit_years(QDateTimeEdit* box);
// The same for every date box of a screen; a screen does it as it shows,
// before its layout is made, so that each box is sized for its longer dates.
void show_four_digit_years_in(QWidget* screen);
