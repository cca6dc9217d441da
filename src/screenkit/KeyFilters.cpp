#include "screenkit/KeyFilters.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

class KeyFilterBinding : public QObject {
public:
    KeyFilterBinding(QWidget* box, KeyFilter filter) : QObject(box), m_filter(filter) {
        box->installEventFilter(this);
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            connect(line, &QLineEdit::textChanged, this, [this, line] { clean(line); });
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            connect(plain, &QPlainTextEdit::textChanged, this, [this, plain] { clean(plain); });
        } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
            connect(rich, &QTextEdit::textChanged, this, [this, rich] { clean(rich); });
        } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
            if (combo->lineEdit()) combo->lineEdit()->installEventFilter(this);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box)) {
            spin->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_filter == KeyFilter::Swallow) return true;
        // Shortcuts are not typed characters; what they paste is cleaned below.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) {
            return false;
        }
        const QString typed = key->text();
        if (typed.isEmpty()) return false;  // arrows, Home, Delete: not characters
        const int code = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                             ? kEnterKey
                             : typed.at(0).unicode();
        return filter_key(m_filter, currentText(watched), code) == 0;
    }

private:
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
};

}  // namespace

void install_key_filter(QWidget* box, KeyFilter filter) {
    if (box) new KeyFilterBinding(box, filter);
}
