#include "screenkit/KeyFilters.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace {

class KeyFilterBinding : public QObject {
public:
    KeyFilterBinding(QWidget* box, KeyFilter filter) : QObject(box), m_filter(filter) {
        box->installEventFilter(this);
        // Only what the user types, pastes or drops is cleaned: text the program
        // sets itself (a stored value shown in the box) stays as it is.
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            connect(line, &QLineEdit::textEdited, this, [this, line] { clean(line); });
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            plain->viewport()->installEventFilter(this);
            connect(plain, &QPlainTextEdit::textChanged, this, [this, plain] {
                if (m_userInput) clean(plain);
            });
        } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
            rich->viewport()->installEventFilter(this);
            connect(rich, &QTextEdit::textChanged, this, [this, rich] {
                if (m_userInput) clean(rich);
            });
        } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
            if (combo->lineEdit()) combo->lineEdit()->installEventFilter(this);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box)) {
            spin->installEventFilter(this);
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
        auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts are not typed characters; what they paste is cleaned after.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) {
            return false;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Return belongs to the screen (its focused button, or nothing), except
            // in a box of several lines where it would start a new line.
            return m_filter == KeyFilter::CommaEnter && isMultiLine(watched);
        }
        // A rule refuses printable characters only: Tab, Escape, Backspace,
        // Delete, the arrows, Home, End and F1 always reach the box or the screen.
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
        if (m_filter == KeyFilter::Swallow) return pickByKey(watched);
        return filter_key(m_filter, currentText(watched), typed.at(0).unicode()) == 0;
    }

private:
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

    void clean(QLineEdit* line) {
        const QString text = line->text();
        const QString cleaned = apply_key_filter(m_filter, text);
        if (cleaned == text) return;
        const int removedBefore =
            int(line->cursorPosition()) -
            int(apply_key_filter(m_filter, text.left(line->cursorPosition())).size());
        const int cursor = line->cursorPosition() - removedBefore;
        line->setText(cleaned);
        line->setCursorPosition(cursor);
    }

    template <typename Edit>
    void clean(Edit* edit) {
        const QString text = edit->toPlainText();
        const QString cleaned = apply_key_filter(m_filter, text);
        if (cleaned == text) return;
        QTextCursor cursor = edit->textCursor();
        const int position = cursor.position();
        const int kept = int(apply_key_filter(m_filter, text.left(position)).size());
        edit->setPlainText(cleaned);
        cursor = edit->textCursor();
        cursor.setPosition(qMin(kept, int(cleaned.size())));
        edit->setTextCursor(cursor);
    }

    KeyFilter m_filter;
    bool m_userInput = false;
};

class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit* box, int limit) : QObject(box), m_limit(limit) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) {
            return false;
        }
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
        const auto* box = static_cast<QLineEdit*>(watched);
        return box->text().size() - box->selectedText().size() >= m_limit;
    }

private:
    int m_limit;
};

}  // namespace

void install_key_filter(QWidget* box, KeyFilter filter) {
    if (box) new KeyFilterBinding(box, filter);
}

void limit_typing(QLineEdit* box, int limit) {
    if (box) new TypingLimit(box, limit);
}

void limit_typing_in(QWidget* screen) {
    for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
        const QVariant limit = box->property("typingLimit");
        if (limit.isValid()) limit_typing(box, limit.toInt());
    }
}

void limit_length(QPlainTextEdit* box, int length) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, length] {
        const QString text = box->toPlainText();
        if (text.size() <= length) return;
        box->setPlainText(text.left(length));
        box->moveCursor(QTextCursor::End);
    });
}

namespace {

// Before Tab (Shift+Tab) reaches the date box, its last (first) section is
// made current, so the key leaves the box instead of moving to the next
// section. Left and Right move a whole section.
class OneTabStop : public QObject {
public:
    explicit OneTabStop(QDateTimeEdit* box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* box = static_cast<QDateTimeEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        if (box->sectionCount() == 0) return false;
        if (key->key() == Qt::Key_Backtab ||
            (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier))) {
            box->setCurrentSectionIndex(0);
        } else if (key->key() == Qt::Key_Tab) {
            box->setCurrentSectionIndex(box->sectionCount() - 1);
        } else if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            // A whole part at a time, as a date picker moves.
            const int step = key->key() == Qt::Key_Right ? 1 : -1;
            const int index = box->currentSectionIndex() + step;
            if (index >= 0 && index < box->sectionCount()) box->setCurrentSectionIndex(index);
            return true;
        }
        return false;
    }
};

}  // namespace

void one_tab_stop(QDateTimeEdit* box) {
    if (box->property("oneTabStop").toBool()) return;
    box->setProperty("oneTabStop", true);
    new OneTabStop(box);
}

void one_tab_stop_in(QWidget* screen) {
    for (QDateTimeEdit* box : screen->findChildren<QDateTimeEdit*>()) one_tab_stop(box);
    // The lists of the screen itself, not those of a pick list's or a date
    // box's pop-up.
    for (QAbstractItemView* list : screen->findChildren<QAbstractItemView*>()) {
        if (list->window() == screen->window()) list->setTabKeyNavigation(false);
    }
}
