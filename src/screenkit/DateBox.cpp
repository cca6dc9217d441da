#include "screenkit/DateBox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <utility>

#include "common/TypedDate.h"
#include "screenkit/LeaveCheck.h"

namespace {

// What a full part holds: two digits of a day or a month, four of a year.
qsizetype fullLength(DatePart part) {
    return part == DatePart::Year ? 4 : 2;
}

bool allDigits(QStringView text) {
    for (const QChar c : text) {
        if (!c.isDigit()) return false;
    }
    return !text.isEmpty();
}

// Alt, Shift and the like pressed alone: no shortcut yet (a key event tells
// such a key as holding its own modifier).
bool isModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
            return true;
        default:
            return false;
    }
}

std::function<QString()>& mouseSelectionSource() {
    static std::function<QString()> source;
    return source;
}

// The text a middle-click pastes.
QString mouseSelection() {
    if (mouseSelectionSource()) return mouseSelectionSource()();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
}

// The words for a form's order: "day, month and year".
QString orderWords(const DateForm& form) {
    const auto word = [](DatePart part) {
        switch (part) {
            case DatePart::Day:
                return QStringLiteral("day");
            case DatePart::Month:
                return QStringLiteral("month");
            case DatePart::Year:
                break;
        }
        return QStringLiteral("year");
    };
    return word(form.order[0]) + QStringLiteral(", ") + word(form.order[1]) +
           QStringLiteral(" and ") + word(form.order[2]);
}

}  // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
    // The text is the user's until it is read: no validator of the stock box
    // refuses or corrects a key on the way.
    lineEdit()->setValidator(nullptr);
    lineEdit()->installEventFilter(this);
    // A text dropped on the box comes in as a paste does.
    setAcceptDrops(true);
    check_when_leaving(this, [this] { return readTypedText(); });
}

DateBox::~DateBox() {
    // Nothing reaches this box once it is being destroyed: not the text
    // area's events, not the check as the focus leaves.
    lineEdit()->removeEventFilter(this);
    check_when_leaving(this, {});
}

void DateBox::setTeller(std::function<void(const QString&)> tell) {
    m_tell = std::move(tell);
}

void DateBox::setToday(std::function<QDate()> today) {
    m_today = std::move(today);
}

bool DateBox::hasTypedText() const {
    return lineEdit()->text() != textFromDateTime(dateTime());
}

bool DateBox::readTypedText() {
    return read(Telling::Tell);
}

QString DateBox::refusal(const QString& typed) const {
    const DateForm form = date_form_of(displayFormat());
    const QString example = locale().toString(QDate(1998, 4, 25), displayFormat());
    const QString how = QStringLiteral("the %1, such as %2.").arg(orderWords(form), example);
    if (typed.trimmed().isEmpty()) return QStringLiteral("Type a date: ") + how;
    const std::optional<QDate> date = read_typed_date(typed, form, today().year(), locale());
    if (date && (*date < minimumDate() || *date > maximumDate())) {
        return QStringLiteral("\"%1\" is not a date this box takes: type a date from %2 to %3.")
            .arg(typed, textFromDateTime(minimumDateTime()), textFromDateTime(maximumDateTime()));
    }
    return QStringLiteral("\"%1\" is not a date. Type ").arg(typed) + how;
}

bool DateBox::read(Telling telling) {
    if (!hasTypedText()) {
        guardText();
        return true;
    }
    const QString typed = lineEdit()->text();
    const std::optional<QDate> date =
        read_typed_date(typed, date_form_of(displayFormat()), today().year(), locale());
    if (date && *date >= minimumDate() && *date <= maximumDate()) {
        setDate(*date);
        guardText();
        return true;
    }
    if (telling == Telling::Quietly) return false;
    const QString message = refusal(typed);
    if (m_tell) m_tell(message);
    // The text stays to be corrected, whole and selected, in the box.
    setFocus(Qt::OtherFocusReason);
    lineEdit()->selectAll();
    tellSelection();
    return false;
}

void DateBox::guardText() {
    lineEdit()->blockSignals(m_menuOpen || hasTypedText());
}

void DateBox::edit(const std::function<void()>& change) {
    lineEdit()->blockSignals(true);
    change();
    guardText();
}

bool DateBox::event(QEvent* event) {
    bool handled = false;
    ++m_handling;
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            guardText();
            handled = QDateEdit::event(event);
            if (event->isAccepted()) break;  // the text area's own keys
            // A shortcut of the screen (a button's Alt key) acts on the date
            // the box holds: what was typed is read first, and a refused text
            // keeps the shortcut from acting.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!isModifierKey(key->key()) &&
                (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && hasTypedText() &&
                !readTypedText()) {
                event->accept();
                handled = true;
            }
            break;
        }
        case QEvent::InputMethod:
            // The stock box hands it to the text area past inputMethodEvent().
            inputMethod(static_cast<QInputMethodEvent*>(event));
            handled = true;
            break;
        case QEvent::KeyPress:
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            guardText();
            handled = QDateEdit::event(event);
            break;
        default:
            handled = QDateEdit::event(event);
            break;
    }
    --m_handling;
    tellSelection();
    return handled;
}

bool DateBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lineEdit()) return QDateEdit::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return textAreaMouse(static_cast<QMouseEvent*>(event));
        default:
            break;
    }
    return QDateEdit::eventFilter(watched, event);
}

bool DateBox::textAreaMouse(QMouseEvent* event) {
    ++m_handling;
    handleTextAreaMouse(event);
    --m_handling;
    tellSelection();
    return true;
}

void DateBox::handleTextAreaMouse(QMouseEvent* event) {
    guardText();
    QLineEdit* text = lineEdit();
    if (event->button() == Qt::MiddleButton) {
        // A middle-click pastes the system's selection where it lands, the one
        // way every text comes in.
        if (event->type() == QEvent::MouseButtonPress) {
            edit([&] {
                text->setCursorPosition(text->cursorPositionAt(event->position().toPoint()));
            });
        } else if (event->type() == QEvent::MouseButtonRelease && !isReadOnly() &&
                   text->rect().contains(event->position().toPoint())) {
            enter(mouseSelection());
        }
        event->accept();
        return;
    }
    // The text area handles the rest itself, and is then looked at.
    static_cast<QObject*>(text)->event(event);
    guardText();
    // A click selects the part it lands in, unless the mouse selected text of
    // its own.
    if (event->type() == QEvent::MouseButtonRelease && event->button() == Qt::LeftButton &&
        !text->hasSelectedText()) {
        selectPart(partAtCursor());
    }
}

void DateBox::keyPressEvent(QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const std::vector<TextPart> parts = date_text_parts(lineEdit()->text());
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!readTypedText()) {
                key->accept();
                return;
            }
            QDateEdit::keyPressEvent(key);
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            const qsizetype part = partAtCursor();
            if (!readTypedText()) {
                key->accept();
                return;
            }
            aimAt(part);
            QDateEdit::keyPressEvent(key);
            return;
        }
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (modifiers == Qt::NoModifier) {
                // A whole part at a time.
                const bool right = key->key() == Qt::Key_Right;
                QLineEdit* text = lineEdit();
                const qsizetype at =
                    text->hasSelectedText() ? text->selectionStart() : text->cursorPosition();
                qsizetype target = -1;
                const qsizetype current = partAtCursor();
                if (current >= 0) {
                    target = current + (right ? 1 : -1);
                } else {
                    for (qsizetype i = 0; i < qsizetype(parts.size()); ++i) {
                        if (right && parts[std::size_t(i)].start >= at && target < 0) target = i;
                        if (!right && parts[std::size_t(i)].end() <= at) target = i;
                    }
                }
                if (target >= 0 && target < qsizetype(parts.size())) selectPart(target);
                key->accept();
                return;
            }
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            if (modifiers == Qt::NoModifier) {
                if (!parts.empty()) {
                    selectPart(key->key() == Qt::Key_Home ? 0 : qsizetype(parts.size()) - 1);
                }
                key->accept();
                return;
            }
            break;
        default:
            break;
    }
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        // No shortcut took it (or a refused text kept one from acting): it
        // types nothing.
        key->accept();
        return;
    }
    if (key->matches(QKeySequence::Paste)) {
        if (!isReadOnly()) enter(QGuiApplication::clipboard()->text());
        key->accept();
        return;
    }
    const QString typed = key->text();
    if (!typed.isEmpty() && QChar::isPrint(typed.toUcs4().front()) &&
        !(modifiers & ~(Qt::ShiftModifier | Qt::GroupSwitchModifier))) {
        if (!isReadOnly()) enter(typed);
        key->accept();
        return;
    }
    // Backspace, Delete, selecting, copying, undoing: the text area's own,
    // on the text as it stands. Keys it does not take (Escape, F1) go on to
    // the screen.
    edit([&] { QDateEdit::keyPressEvent(key); });
}

void DateBox::inputMethod(QInputMethodEvent* event) {
    QLineEdit* text = lineEdit();
    if (event->commitString().isEmpty() || event->replacementLength() != 0 || isReadOnly()) {
        // Text being composed (or an input method's change of the text
        // around the cursor) is the text area's own.
        edit([&] { static_cast<QObject*>(text)->event(event); });
        return;
    }
    // What an input method commits comes in as every text does; the text
    // still being composed after it stays the text area's.
    QInputMethodEvent composedGone;
    edit([&] { static_cast<QObject*>(text)->event(&composedGone); });
    enter(event->commitString());
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent composed(event->preeditString(), event->attributes());
        edit([&] { static_cast<QObject*>(text)->event(&composed); });
    }
    event->accept();
}

void DateBox::focusInEvent(QFocusEvent* event) {
    if (!hasTypedText()) {
        QDateEdit::focusInEvent(event);
        return;
    }
    // The text being typed stays as it is: the stock box would show its
    // date again.
    guardText();
    QAbstractSpinBox::focusInEvent(event);
    const std::vector<TextPart> parts = date_text_parts(lineEdit()->text());
    if (parts.empty()) return;
    if (event->reason() == Qt::TabFocusReason) selectPart(0);
    if (event->reason() == Qt::BacktabFocusReason) selectPart(qsizetype(parts.size()) - 1);
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    // The focus came back as the text was refused: the leave is over.
    if (hasFocus()) return;
    if (!hasTypedText()) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    // Another window or a pop-up took the focus (no check runs then): the
    // text being typed stays, to be read when the box is left or an action
    // runs.
    guardText();
    static_cast<QObject*>(lineEdit())->event(event);
    QWidget::focusOutEvent(event);
}

bool DateBox::focusNextPrevChild(bool next) {
    // One Tab stop: Tab leaves the box from any part.
    return QWidget::focusNextPrevChild(next);
}

void DateBox::mousePressEvent(QMouseEvent* event) {
    // The calendar opens on the date typed, when the text spells one.
    if (hasTypedText()) read(Telling::Quietly);
    guardText();
    QDateEdit::mousePressEvent(event);
}

void DateBox::contextMenuEvent(QContextMenuEvent* event) {
    QLineEdit* text = lineEdit();
    QPointer<QMenu> menu = text->createStandardContextMenu();
    if (!menu) return;
    // The text area's menu, with Paste taking the way every text comes in,
    // and the steps of a date box.
    for (QAction* action : menu->actions()) {
        if (!action->text().startsWith(QLineEdit::tr("&Paste"))) continue;
        QObject::disconnect(action, nullptr, text, nullptr);
        connect(action, &QAction::triggered, this,
                [this] { enter(QGuiApplication::clipboard()->text()); });
    }
    menu->addSeparator();
    QAction* up = menu->addAction(QAbstractSpinBox::tr("&Step up"));
    up->setEnabled(!isReadOnly() && (stepEnabled() & StepUpEnabled));
    QAction* down = menu->addAction(QAbstractSpinBox::tr("Step &down"));
    down->setEnabled(!isReadOnly() && (stepEnabled() & StepDownEnabled));
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : mapToGlobal(QPoint(width() / 2, height() / 2));
    const QPointer<DateBox> self(this);
    // While the menu is open, its undo, cut and delete change the text as
    // typing does, unseen by the stock box.
    m_menuOpen = true;
    guardText();
    const QAction* chosen = menu->exec(at);
    delete menu.data();
    if (!self) return;
    m_menuOpen = false;
    guardText();
    if (chosen == up) stepBy(1);
    if (chosen == down) stepBy(-1);
    event->accept();
}

void DateBox::dragEnterEvent(QDragEnterEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void DateBox::dragMoveEvent(QDragMoveEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void DateBox::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // The text comes in where it was dropped, as a paste there would.
    QLineEdit* text = lineEdit();
    const QPoint at = text->mapFrom(this, event->position().toPoint());
    edit([&] { text->setCursorPosition(text->cursorPositionAt(at)); });
    enter(event->mimeData()->text());
    event->acceptProposedAction();
}

void DateBox::stepBy(int steps) {
    const qsizetype part = partAtCursor();
    if (!readTypedText()) return;
    aimAt(part);
    QDateEdit::stepBy(steps);
}

void DateBox::enter(const QString& brought) {
    // A whole date (a text that spells one, or of more than one part) takes
    // the place of the text.
    const QString whole = brought.trimmed();
    if (!whole.isEmpty() &&
        (date_text_parts(whole).size() > 1 ||
         read_typed_date(whole, date_form_of(displayFormat()), today().year(), locale()))) {
        edit([&] {
            lineEdit()->setText(whole);
            lineEdit()->end(false);
        });
        return;
    }
    // Anything else is typed in where the cursor stands, as keys are (a blank
    // alone is a blank typed).
    for (const char32_t c : (whole.isEmpty() ? brought : whole).toUcs4()) {
        if (QChar::isPrint(c)) typeCharacter(c);
    }
}

void DateBox::typeCharacter(char32_t typed) {
    QLineEdit* text = lineEdit();
    const bool letter = QChar::isLetter(typed);
    const bool digit = QChar::isDigit(typed);
    if (!text->hasSelectedText()) {
        // At the end of a part: a separator moves on to the next part, and so
        // does a digit when the part is full.
        const QString shown = text->text();
        const std::vector<TextPart> parts = date_text_parts(shown);
        const qsizetype at = text->cursorPosition();
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            if (parts[i].end() != at) continue;
            const DateForm form = date_form_of(displayFormat());
            const QStringView part = QStringView(shown).mid(parts[i].start, parts[i].length);
            const bool full = digit && parts.size() == 3 && allDigits(part) &&
                              part.size() >= fullLength(form.order[i]);
            const bool separator = !letter && !digit;
            if (!full && !separator) break;
            selectPart(qsizetype(i) + 1);
            if (separator) return;  // the one already there
            break;
        }
    }
    edit([&] { text->insert(QString::fromUcs4(&typed, 1)); });
}

void DateBox::selectPart(qsizetype index) {
    const std::vector<TextPart> parts = date_text_parts(lineEdit()->text());
    if (index < 0 || index >= qsizetype(parts.size())) return;
    guardText();
    const TextPart& part = parts[std::size_t(index)];
    lineEdit()->setSelection(int(part.start), int(part.length));
}

void DateBox::tellSelection() {
    // Told once an event is handled, of where it leaves the selection.
    if (m_handling > 0) return;
    const QLineEdit* text = lineEdit();
    const std::array<int, 3> now{text->selectionStart(), text->selectionLength(),
                                 text->cursorPosition()};
    if (now == m_told) return;
    const bool selectionMoved = now[0] != m_told[0] || now[1] != m_told[1];
    const bool cursorMoved = now[2] != m_told[2];
    m_told = now;
    // A screen reader follows the box, which has the focus, not its text
    // area: it hears the box say what is selected now ("12 selected").
    if (!hasFocus()) return;
    if (selectionMoved) {
        QAccessibleTextSelectionEvent selection(this, now[1] > 0 ? now[0] : -1,
                                                now[1] > 0 ? now[0] + now[1] : -1);
        selection.setCursorPosition(now[2]);
        QAccessible::updateAccessibility(&selection);
    }
    if (cursorMoved) {
        QAccessibleTextCursorEvent cursor(this, now[2]);
        QAccessible::updateAccessibility(&cursor);
    }
}

qsizetype DateBox::partAtCursor() const {
    const QLineEdit* text = lineEdit();
    const qsizetype at = text->hasSelectedText() ? text->selectionStart() : text->cursorPosition();
    const std::vector<TextPart> parts = date_text_parts(text->text());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].start <= at && at <= parts[i].end()) return qsizetype(i);
    }
    return -1;
}

void DateBox::aimAt(qsizetype part) {
    if (part < 0 || part >= sectionCount()) part = 0;
    guardText();
    // The stock box follows the cursor into the part it moves to.
    lineEdit()->setCursorPosition(part == 0 ? int(lineEdit()->text().size()) : 0);
    setCurrentSectionIndex(int(part));
}

QDate DateBox::today() const {
    return m_today ? m_today() : QDate::currentDate();
}

void set_mouse_selection_source(std::function<QString()> source) {
    mouseSelectionSource() = std::move(source);
}

void prepare_date_boxes_in(QWidget* screen, const std::function<void(const QString&)>& tell,
                           const std::function<QDate()>& today) {
    for (DateBox* box : screen->findChildren<DateBox*>()) {
        box->setTeller(tell);
        box->setToday(today);
    }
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
