#include "screenkit/KeyFilters.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <optional>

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

void one_tab_stop_in(QWidget* screen) {
    // The lists of the screen itself, not those of a pick list's or a date
    // box's pop-up.
    for (QAbstractItemView* list : screen->findChildren<QAbstractItemView*>()) {
        if (list->window() == screen->window()) list->setTabKeyNavigation(false);
    }
}
