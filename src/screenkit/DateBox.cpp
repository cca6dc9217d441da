#include "screenkit/DateBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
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
    return false;
}

void DateBox::guardText() {
    lineEdit()->blockSignals(hasTypedText());
}

void DateBox::edit(const std::function<void()>& change) {
    lineEdit()->blockSignals(true);
    change();
    guardText();
}

bool DateBox::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            guardText();
            const bool handled = QDateEdit::event(event);
            if (event->isAccepted()) return handled;  // the text area's own keys
            // A shortcut of the screen (a button's Alt key) acts on the date
            // the box holds: what was typed is read first, and a refused text
            // keeps the shortcut from acting.
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && hasTypedText() &&
                !readTypedText()) {
                event->accept();
                return true;
            }
            return handled;
        }
        case QEvent::KeyPress:
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
            guardText();
            break;
        default:
            break;
    }
    return QDateEdit::event(event);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lineEdit()) return QDateEdit::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            guardText();
            break;
        case QEvent::MouseButtonRelease:
            guardText();
            // A click selects the part it lands in, unless the mouse selected
            // text of its own.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                !lineEdit()->hasSelectedText()) {
                selectPart(partAtCursor());
            }
            break;
        default:
            break;
    }
    return QDateEdit::eventFilter(watched, event);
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
        paste();
        key->accept();
        return;
    }
    const QString typed = key->text();
    if (!typed.isEmpty() && typed.front().isPrint() &&
        !(modifiers & ~(Qt::ShiftModifier | Qt::GroupSwitchModifier))) {
        for (const QChar c : typed) typeCharacter(c);
        key->accept();
        return;
    }
    // Backspace, Delete, selecting, copying, undoing: the text area's own,
    // on the text as it stands. Keys it does not take (Escape, F1) go on to
    // the screen.
    edit([&] { QDateEdit::keyPressEvent(key); });
}

void DateBox::inputMethodEvent(QInputMethodEvent* event) {
    edit([&] { QDateEdit::inputMethodEvent(event); });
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
    // text being typed stays, to be read when the box is left.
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
    edit([&] { QDateEdit::contextMenuEvent(event); });
}

void DateBox::stepBy(int steps) {
    const qsizetype part = partAtCursor();
    if (!readTypedText()) return;
    aimAt(part);
    QDateEdit::stepBy(steps);
}

void DateBox::typeCharacter(QChar typed) {
    QLineEdit* text = lineEdit();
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
            const bool full = typed.isDigit() && parts.size() == 3 && allDigits(part) &&
                              part.size() >= fullLength(form.order[i]);
            const bool separator = !typed.isLetter() && !typed.isDigit();
            if (!full && !separator) break;
            selectPart(qsizetype(i) + 1);
            if (separator) return;  // the one already there
            break;
        }
    }
    edit([&] { text->insert(QString(typed)); });
}

void DateBox::paste() {
    const QString pasted = QApplication::clipboard()->text();
    // A text of several parts is a whole date: it takes the place of the text.
    if (date_text_parts(pasted).size() > 1) {
        edit([&] {
            lineEdit()->setText(pasted.trimmed());
            lineEdit()->end(false);
        });
        return;
    }
    edit([&] { lineEdit()->paste(); });
}

void DateBox::selectPart(qsizetype index) {
    const std::vector<TextPart> parts = date_text_parts(lineEdit()->text());
    if (index < 0 || index >= qsizetype(parts.size())) return;
    guardText();
    const TextPart& part = parts[std::size_t(index)];
    lineEdit()->setSelection(int(part.start), int(part.length));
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
