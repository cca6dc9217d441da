#include "screenkit/KeyFilters.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <utility>

#include "common/TextLength.h"

namespace {

// A line box's maximum length when none is set.
constexpr int kNoLengthLimit = 32767;

// The rules of what a box takes from the user: a key filter, a length limit,
// or both, bound once per box. Typed keys are refused as the rules say; text
// that arrives another way (a paste with Ctrl+V or the context menu, a drop,
// an input method) is cleaned by the same filter and cut to the limit after it
// arrived. A limit counts characters (code points) and cuts only what the user
// brought in, at a whole character: text that was there before stays.
//
// An editable list's rules are its text part's. The keyboard sends keys to the
// list, which has the focus, and the list hands them to its text part past that
// part's event filters: the rules watch the list's keys too and judge them by
// its text part.
class InputRules : public QObject {
public:
    static InputRules* of(QWidget* box) {
        if (auto* list = qobject_cast<QComboBox*>(box); list && list->lineEdit()) {
            box = list->lineEdit();
        }
        const auto* rules = box->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
        if (auto* found = dynamic_cast<InputRules*>(const_cast<QObject*>(rules))) return found;
        return new InputRules(box);
    }

    void setFilter(KeyFilter filter) { m_filter = filter; }
    // `cutProgramText`: text the program sets is held to the limit too.
    void setLimit(int limit, bool cutProgramText) {
        m_limit = limit;
        m_cutProgramText = cutProgramText;
        m_now = currentText(parent());
        if (cutProgramText) holdProgramText();
    }
    void setWhenFull(std::function<void()> tell) { m_whenFull = std::move(tell); }

private:
    static inline const QString kName = QStringLiteral("kestrovaInputRules");

    explicit InputRules(QWidget* box) : QObject(box) {
        setObjectName(kName);
        box->installEventFilter(this);
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            if (QComboBox* list = listOf(line)) list->installEventFilter(this);
            // A user's edit emits textEdited, then textChanged; the program's
            // text, textChanged alone. The text as it stands is read from the
            // box: a change made while textEdited is handled comes first.
            connect(line, &QLineEdit::textChanged, this, [this, line] {
                if (m_limit > 0) m_now = line->text();
            });
            connect(line, &QLineEdit::textEdited, this, [this, line] { adjust(line); });
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            plain->viewport()->installEventFilter(this);
            connect(plain, &QPlainTextEdit::textChanged, this, [this, plain] { adjust(plain); });
        } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
            rich->viewport()->installEventFilter(this);
            connect(rich, &QTextEdit::textChanged, this, [this, rich] { adjust(rich); });
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Drop:
            case QEvent::ContextMenu:  // its Paste runs while the event is handled
            case QEvent::InputMethod:
                markUserInput();
                return false;
            case QEvent::KeyPress:
                break;
            default:
                return false;
        }
        markUserInput();
        QObject* box = textPart(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts are not typed characters; what they paste is cleaned after.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) {
            return false;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Return belongs to the screen (its focused button, or nothing), except
            // in a box of several lines where it would start a new line.
            return m_filter == KeyFilter::CommaEnter && isMultiLine(box);
        }
        // A rule refuses printable characters only: Tab, Escape, Backspace,
        // Delete, the arrows, Home, End and F1 always reach the box or the screen.
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
        if (m_filter == KeyFilter::Swallow) return pickByKey(watched);
        if (m_filter) {
            const int code = typed.at(0).unicode();
            const int kept = filter_key(*m_filter, currentText(box), code);
            if (kept == 0) return true;
            if (kept != code) {
                // The key stands for another character (a decimal comma for
                // the point a number box holds): that one is typed in its
                // place, through the same rules and the box's own checks.
                const QChar instead{char16_t(kept)};
                QKeyEvent replacement(QEvent::KeyPress, Qt::Key(instead.toUpper().unicode()),
                                      key->modifiers(), QString(instead), key->isAutoRepeat());
                QCoreApplication::sendEvent(watched, &replacement);
                return true;
            }
        }
        if (m_limit <= 0 || !isFull(box)) return false;
        if (m_whenFull) m_whenFull();
        return true;
    }

private:
    // The editable list whose text part `line` is; null for a box of its own.
    static QComboBox* listOf(QLineEdit* line) {
        auto* list = qobject_cast<QComboBox*>(line->parentWidget());
        return list && list->lineEdit() == line ? list : nullptr;
    }

    // The box whose text a key sent to `watched` edits: an editable list's
    // text part, or `watched` itself.
    static QObject* textPart(QObject* watched) {
        auto* list = qobject_cast<QComboBox*>(watched);
        return list && list->lineEdit() ? list->lineEdit() : watched;
    }

    // A pick-only list picks with a typed key and is never edited: a list
    // without a text box searches its entries itself ("F" picks Freestyle, "1"
    // picks 100). Anything else refuses the key.
    static bool pickByKey(QObject* watched) {
        auto* combo = qobject_cast<QComboBox*>(watched);
        return !(combo && !combo->isEditable());
    }

    // Marks the text changes of the event being handled as the user's; the mark
    // is taken off once that event has been handled.
    void markUserInput() {
        if (m_userInput) return;
        m_userInput = true;
        QTimer::singleShot(0, this, [this] { m_userInput = false; });
    }

    static bool isMultiLine(QObject* box) {
        return qobject_cast<QPlainTextEdit*>(box) || qobject_cast<QTextEdit*>(box);
    }

    static QString currentText(QObject* box) {
        if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->toPlainText();
        if (auto* rich = qobject_cast<QTextEdit*>(box)) return rich->toPlainText();
        return QString();
    }

    // Whether a typed character would pass the limit: the text less what the
    // character replaces already holds as many characters as the limit.
    bool isFull(QObject* box) const {
        QString selected;
        if (auto* line = qobject_cast<QLineEdit*>(box)) selected = line->selectedText();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            selected = plain->textCursor().selectedText();
        }
        return character_count(currentText(box)) - character_count(selected) >= m_limit;
    }

    // The text after a user's edit of `before`, with the cursor at `cursor`:
    // cleaned by the filter, and what came in cut to the limit.
    QString ruled(const QString& before, const QString& text, int& cursor) const {
        QString result = text;
        if (m_filter) {
            result = apply_key_filter(*m_filter, text);
            if (result != text) {
                cursor = int(apply_key_filter(*m_filter, text.left(cursor)).size());
            }
        }
        if (m_limit > 0) {
            const Insertion in = inserted_part(before, result, cursor);
            const QString fitted = fit_insertion(result, in, m_limit);
            if (fitted.size() != result.size()) {
                cursor = int(in.start + in.length - (result.size() - fitted.size()));
                result = fitted;
            }
        }
        return result;
    }

    void adjust(QLineEdit* line) {
        if (m_adjusting) return;
        const QString text = line->text();
        int cursor = line->cursorPosition();
        const QString result = ruled(m_now, text, cursor);
        if (result == text) return;
        m_adjusting = true;
        line->setText(result);
        line->setCursorPosition(cursor);
        m_adjusting = false;
    }

    template <typename Edit>
    void adjust(Edit* edit) {
        if (m_adjusting) return;
        if (!m_userInput) {
            // Text the program set: kept as it is, unless the box holds it to
            // its limit too.
            if (m_limit > 0) {
                m_now = edit->toPlainText();
                if (m_cutProgramText) holdProgramText();
            }
            return;
        }
        if (!m_filter && m_limit <= 0) return;
        const QString text = edit->toPlainText();
        QTextCursor cursor = edit->textCursor();
        int position = cursor.position();
        const QString result = ruled(m_now, text, position);
        m_now = result;
        if (result == text) return;
        m_adjusting = true;
        edit->setPlainText(result);
        cursor = edit->textCursor();
        cursor.setPosition(qMin(position, int(result.size())));
        edit->setTextCursor(cursor);
        m_adjusting = false;
    }

    // Cuts the plain-text box's text to the limit, at a whole character.
    void holdProgramText() {
        auto* plain = qobject_cast<QPlainTextEdit*>(parent());
        if (!plain) return;
        const qsizetype keep = prefix_of_characters(m_now, m_limit);
        if (keep == m_now.size()) return;
        m_now.truncate(keep);
        m_adjusting = true;
        plain->setPlainText(m_now);
        plain->moveCursor(QTextCursor::End);
        m_adjusting = false;
    }

    std::optional<KeyFilter> m_filter;
    int m_limit = 0;
    std::function<void()> m_whenFull;  // told of a key the limit refuses
    bool m_cutProgramText = false;
    bool m_userInput = false;
    bool m_adjusting = false;
    QString m_now;  // the box's text before the change being handled
};

}  // namespace

void install_key_filter(QWidget* box, KeyFilter filter) {
    if (box) InputRules::of(box)->setFilter(filter);
}

void limit_typing(QLineEdit* box, int limit) {
    if (box) InputRules::of(box)->setLimit(limit, false);
}

void tell_when_full(QLineEdit* box, std::function<void()> tell) {
    if (box) InputRules::of(box)->setWhenFull(std::move(tell));
}

void limit_typing_in(QWidget* screen) {
    for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
        const QVariant limit = box->property("typingLimit");
        if (limit.isValid()) {
            limit_typing(box, limit.toInt());
        } else if (box->maxLength() < kNoLengthLimit) {
            // A box's own maximum counts UTF-16 units, cuts text the program
            // sets and may cut a character in half: the kit's limit stands in.
            box->setProperty("typingLimit", box->maxLength());
            limit_typing(box, box->maxLength());
            box->setMaxLength(kNoLengthLimit);
        }
    }
}

void limit_length(QPlainTextEdit* box, int length) {
    if (box) InputRules::of(box)->setLimit(length, true);
}

namespace {

constexpr auto kDayPart = QDateTimeEdit::DaySection;
constexpr auto kYearPart = QDateTimeEdit::YearSection;

bool isShortcutKey(const QKeyEvent* key) {
    return key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// How a date box takes a date from the keyboard and the mouse.
//
// It is one Tab stop: before Tab (Shift+Tab) reaches it, its last (first) part
// is made current, so the key leaves the box instead of moving to the next
// part. Left and Right move a whole part and select it, as Tab into the box
// selects its first, and a click selects the part under it: what is typed then
// replaces the part.
//
// A date is taken as people type it, with or without separators: a part that
// is full moves on by itself, and a separator typed right after that move is
// the move, not a second one (a separator after a part not yet full moves on,
// as the box does by itself). A day the month typed after it cuts short (29
// with February of a year that has no 29 February) comes back once the year
// is typed. A year typed short becomes a full year (full_year) as soon as the
// user leaves the year part by any way (a key, a click, the focus, a
// shortcut such as a button's Alt key), so nothing that reads the box sees
// the year it had before.
class DateBoxKeys : public QObject {
public:
    static inline const QString kName = QStringLiteral("kestrovaDateBoxKeys");

    DateBoxKeys(QDateTimeEdit* box, std::function<QDate()> today)
        : QObject(box),
          m_box(box),
          m_text(box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)),
          m_today(std::move(today)) {
        setObjectName(kName);
        box->installEventFilter(this);
        if (m_text) m_text->installEventFilter(this);
        connect(box, &QDateTimeEdit::dateChanged, this, &DateBoxKeys::keepTypedDay);
    }

    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_box->sectionCount() == 0) return false;
        if (watched == m_text) return textEvent(event);
        switch (event->type()) {
            case QEvent::KeyPress:
                return keyPress(static_cast<QKeyEvent*>(event));
            case QEvent::ShortcutOverride:
                // A shortcut may act on the date (a button's Alt key).
                if (isShortcutKey(static_cast<QKeyEvent*>(event))) settleYear();
                return false;
            case QEvent::FocusIn:
                m_typedPart = -1;
                m_typedDay = 0;
                m_yearZeros = 0;
                return false;
            case QEvent::FocusOut:
            case QEvent::MouseButtonPress:  // the arrows, the calendar's button
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
                settleYear();
                m_typedPart = -1;
                m_typedDay = 0;
                return false;
            default:
                return false;
        }
    }

private:
    // The text area: a click selects the part it lands in, unless the mouse
    // selected text of its own.
    bool textEvent(QEvent* event) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                settleYear();
                m_typedPart = -1;
                return false;
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                    !m_text->hasSelectedText()) {
                    m_box->setSelectedSection(m_box->currentSection());
                }
                return false;
            default:
                return false;
        }
    }

    bool keyPress(QKeyEvent* key) {
        const QChar typed = key->text().isEmpty() ? QChar() : key->text().front();
        if (!isShortcutKey(key) && typed.isLetterOrNumber()) return typedCharacter(typed);
        if (!isShortcutKey(key) && typed.isPrint()) {
            // A separator (a mark or a space) right after a part moved on by
            // itself is that move; so are the others of a separator of
            // several characters.
            if (m_typedPart >= 0 && m_box->currentSectionIndex() != m_typedPart) return true;
            m_typedPart = -1;
            settleYear();
            return false;
        }
        m_typedPart = -1;
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
            m_yearZeros = 0;
            return false;
        }
        if (isShortcutKey(key)) return false;
        settleYear();
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                m_typedDay = 0;  // a step, not typing
                return false;
            case Qt::Key_Backtab:
                m_box->setCurrentSectionIndex(0);
                return false;
            case Qt::Key_Tab:
                m_box->setCurrentSectionIndex(
                    key->modifiers() & Qt::ShiftModifier ? 0 : m_box->sectionCount() - 1);
                return false;
            case Qt::Key_Left:
            case Qt::Key_Right: {
                // A whole part at a time, as a date picker moves.
                const int step = key->key() == Qt::Key_Right ? 1 : -1;
                const int index = m_box->currentSectionIndex() + step;
                if (index >= 0 && index < m_box->sectionCount()) {
                    m_box->setCurrentSectionIndex(index);
                    m_box->setSelectedSection(m_box->currentSection());
                }
                return true;
            }
            default:
                return false;
        }
    }

    // A letter or digit typed into the current part.
    bool typedCharacter(QChar typed) {
        m_typedPart = m_box->currentSectionIndex();
        const int digit = typed.digitValue();
        if (digit < 0) return false;  // a month's name
        const QDateTimeEdit::Section part = m_box->currentSection();
        if (part == kDayPart) {
            const int day =
                (partSelected(kDayPart) ? 0 : m_box->sectionText(kDayPart).toInt()) * 10 + digit;
            if (day >= 1 && day <= 31) m_typedDay = day;
        } else if (part == kYearPart && partSelected(kYearPart)) {
            // The box cannot show a year that begins with 0 (07, 00): the
            // zeros are kept here, and the part is emptied for what follows.
            if (!m_box->sectionText(kYearPart).isEmpty()) m_yearZeros = 0;  // a new year
            if (digit == 0) {
                ++m_yearZeros;
                if (m_text && m_text->hasSelectedText()) m_text->del();
                return true;
            }
        }
        return false;
    }

    // Whether the box's current part is `part`, and what is typed replaces it
    // whole: it is selected, or empty.
    bool partSelected(QDateTimeEdit::Section part) const {
        if (m_box->currentSection() != part) return false;
        const QString text = m_box->sectionText(part);
        return text.isEmpty() ||
               (m_text && m_text->hasSelectedText() && m_text->selectedText() == text);
    }

    // A year typed with fewer digits than the box shows becomes the full year
    // it stands for, within the month and day typed.
    void settleYear() {
        const int zeros = std::exchange(m_yearZeros, 0);
        if (!(m_box->displayedSections() & kYearPart)) return;
        // A form with a short year of its own reads it itself.
        if (four_digit_year_form(m_box->displayFormat()) != m_box->displayFormat()) return;
        const QString shown = m_box->sectionText(kYearPart);
        const int digits = zeros + int(shown.size());
        if (digits == 0 || digits > 3) return;
        if (!std::all_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); })) return;
        const int typed = shown.isEmpty() ? 0 : shown.toInt();
        const int year = full_year(typed, digits, today().year());
        const QDate now = m_box->date();
        const QDate first(year, now.month(), 1);
        const int day = m_typedDay > 0 ? m_typedDay : now.day();
        m_typedDay = 0;
        // A year the box cannot take gives its nearest date, as every date
        // set outside its range does.
        m_box->setDate(first.addDays(qMin(day, first.daysInMonth()) - 1));
    }

    // Puts back the day the user typed once the year typed after it has that
    // day in its month.
    void keepTypedDay(const QDate& date) {
        if (m_typedDay == 0 || m_keepingDay || date.day() == m_typedDay) return;
        if (m_box->currentSection() != kYearPart || m_typedPart < 0) return;
        if (!QDate::isValid(date.year(), date.month(), m_typedDay)) return;
        const QDate typed(date.year(), date.month(), m_typedDay);
        if (typed < m_box->minimumDate() || typed > m_box->maximumDate()) return;
        m_keepingDay = true;
        m_box->setDate(typed);
        m_keepingDay = false;
    }

    QDate today() const { return m_today ? m_today() : QDate::currentDate(); }

    QDateTimeEdit* m_box;
    QLineEdit* m_text;  // the box's text area
    std::function<QDate()> m_today;
    int m_typedPart = -1;  // the part the last key typed into; -1 after any other key
    int m_typedDay = 0;    // the day the user typed, 0 when none
    int m_yearZeros = 0;   // zeros typed first into the year part
    bool m_keepingDay = false;
};

}  // namespace

int full_year(int typed, int digits, int thisYear) {
    const int span = digits <= 2 ? 100 : 1000;
    const int last = thisYear + kYearsAhead;
    return last - ((last - typed) % span + span) % span;
}

QString four_digit_year_form(const QString& form) {
    QString wide;
    wide.reserve(form.size() + 2);
    bool quoted = false;
    for (qsizetype at = 0; at < form.size();) {
        const QChar c = form[at];
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (quoted || c != QLatin1Char('y')) {
            wide += c;
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < form.size() && form[end] == QLatin1Char('y')) ++end;
        wide += end - at < 4 ? QStringLiteral("yyyy") : form.mid(at, end - at);
        at = end;
    }
    return wide;
}

void show_four_digit_years(QDateTimeEdit* box) {
    const QString form = four_digit_year_form(box->displayFormat());
    if (form != box->displayFormat()) box->setDisplayFormat(form);
}

void show_four_digit_years_in(QWidget* screen) {
    for (QDateTimeEdit* box : screen->findChildren<QDateTimeEdit*>()) show_four_digit_years(box);
}

void one_tab_stop(QDateTimeEdit* box, std::function<QDate()> today) {
    auto* keys = dynamic_cast<DateBoxKeys*>(
        box->findChild<QObject*>(DateBoxKeys::kName, Qt::FindDirectChildrenOnly));
    if (!keys) {
        new DateBoxKeys(box, std::move(today));
    } else if (today) {
        keys->setToday(std::move(today));
    }
}

void one_tab_stop_in(QWidget* screen, const std::function<QDate()>& today) {
    for (QDateTimeEdit* box : screen->findChildren<QDateTimeEdit*>()) one_tab_stop(box, today);
    // The lists of the screen itself, not those of a pick list's or a date
    // box's pop-up.
    for (QAbstractItemView* list : screen->findChildren<QAbstractItemView*>()) {
        if (list->window() == screen->window()) list->setTabKeyNavigation(false);
    }
}
