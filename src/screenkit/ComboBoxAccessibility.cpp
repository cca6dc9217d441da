#include "screenkit/ComboBoxAccessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <utility>

#include "screenkit/LabelAccessibility.h"

namespace {

// The label whose buddy `box` is, if any: among its siblings first, as Qt
// looks, then anywhere in its window, where a form may put it. A shown label
// before a hidden one.
QLabel* captionLabel(const QComboBox& box) {
    QLabel* hidden = nullptr;
    const auto look = [&](const QList<QLabel*>& labels) -> QLabel* {
        for (QLabel* label : labels) {
            if (label->buddy() != &box) continue;
            if (label->isVisibleTo(box.window())) return label;
            if (!hidden) hidden = label;
        }
        return nullptr;
    };
    if (const QWidget* parent = box.parentWidget()) {
        if (QLabel* label = look(parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))) {
            return label;
        }
    }
    if (QLabel* label = look(box.window()->findChildren<QLabel*>())) return label;
    return hidden;
}

// Where a pick-only list draws the item it shows, in its own coordinates: its
// style's edit field, past the item's icon, as the style lays out the text.
QRect shownTextArea(const QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = false;
    option.frame = box.hasFrame();
    option.currentText = box.currentText();
    option.currentIcon = box.itemIcon(box.currentIndex());
    option.iconSize = box.iconSize();
    QRect area = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                             QStyle::SC_ComboBoxEditField, &box);
    if (!option.currentIcon.isNull()) area.setLeft(area.left() + option.iconSize.width() + 4);
    return area.adjusted(1, 0, -1, 0);
}

// A combo box as Qt presents it (its list and its text part as children, its
// state, the action that opens its list), named by its caption, labelled by
// the label that shows that caption, and valued by the item it shows; a
// pick-only one reads that item as its text and tells when it changes.
class AccessibleComboBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleComboBox(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox), m_told(box->currentText()) {
        // The list says so at every change of its current item and of that
        // item's text.
        QObject::connect(box, &QComboBox::currentTextChanged, &m_watch,
                         [this] { tellShownItem(); });
    }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(box().view());
        if (index == 1 && box().isEditable()) {
            return QAccessible::queryAccessibleInterface(box().lineEdit());
        }
        return nullptr;
    }

    int childCount() const override { return box().isEditable() ? 2 : 1; }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (box().isEditable() &&
            QRect(box().lineEdit()->mapToGlobal(QPoint()), box().lineEdit()->size())
                .contains(x, y)) {
            return child(1);
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* other) const override {
        if (box().view() == other->object()) return 0;
        if (box().isEditable() && box().lineEdit() == other->object()) return 1;
        return -1;
    }

    // An editable box's text part is where its focus is.
    QAccessibleInterface* focusChild() const override {
        return box().isEditable() ? child(1) : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                if (!box().accessibleName().isEmpty()) return box().accessibleName();
                if (const QLabel* caption = captionLabel(box())) {
                    const QString shown = shown_label_text(*caption);
                    if (!shown.isEmpty()) return shown;
                }
                return QAccessibleWidget::text(t).simplified();
            }
            case QAccessible::Value:
                return box().isEditable() ? box().lineEdit()->text() : box().currentText();
            case QAccessible::Accelerator:
                return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
            default:
                return QAccessibleWidget::text(t);
        }
    }

    // A screen reader speaks a control's label in place of its name: the one
    // label of a list is the label whose buddy it is, wherever the form puts
    // it, while that label is heard as the list's name. Qt would also relate
    // a list to the titled frame it sits in, and to a label beside it that
    // says less than the name the screen gave the list.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(
            QAccessible::Relation(match & ~QAccessible::Relation(QAccessible::Label)));
        if (!(match & QAccessible::Label)) return related;
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(captionLabel(box()));
        if (!label) return related;
        const QString caption = comparable_caption(label->text(QAccessible::Name));
        if (caption.isEmpty() || caption != comparable_caption(text(QAccessible::Name))) {
            return related;
        }
        related.prepend({label, QAccessible::Label});
        return related;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box().view() && box().view()->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && !box().isEditable()) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    QString localizedActionDescription(const QString& action) const override {
        if (action == showMenuAction() || action == pressAction()) {
            return QComboBox::tr("Open the combo box selection popup");
        }
        return {};
    }

    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (box().view()->isVisible()) {
            box().hidePopup();
        } else {
            box().showPopup();
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The text of a pick-only list: the item it shows, read only, one line
    // with no caret to move and nothing to select. (An offset of -2 asks at
    // the caret, which stays before the first character.)

    QString text(int startOffset, int endOffset) const override {
        const QString shown = box().currentText();
        startOffset = qMax(startOffset, 0);
        endOffset = qMin(endOffset, int(shown.size()));
        if (startOffset >= endOffset) return {};
        return shown.mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(box().currentText().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset,
                                                          endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset,
                                                         endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset,
                                                      endOffset);
    }

    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    // One run of plain text, without attributes of its own.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
        } else {
            *startOffset = 0;
            *endOffset = count;
        }
        return {};
    }

    QRect characterRect(int offset) const override {
        const QString shown = box().currentText();
        if (offset < 0 || offset >= shown.size()) return {};
        const QRect area = shownTextArea(box());
        const QFontMetrics metrics = box().fontMetrics();
        const int left = metrics.horizontalAdvance(shown.left(offset));
        const int right = metrics.horizontalAdvance(shown.left(offset + 1));
        const QPoint topLeft(area.left() + left,
                             area.top() + (area.height() - metrics.height()) / 2);
        return {box().mapToGlobal(topLeft), QSize(right - left, metrics.height())};
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = box().mapFromGlobal(point);
        const QRect area = shownTextArea(box());
        if (!area.contains(at)) return -1;
        const QString shown = box().currentText();
        const QFontMetrics metrics = box().fontMetrics();
        for (int offset = 0; offset < shown.size(); ++offset) {
            if (at.x() < area.left() + metrics.horizontalAdvance(shown.left(offset + 1))) {
                return offset;
            }
        }
        return -1;
    }

    void scrollToSubstring(int, int) override {}

private:
    QComboBox& box() const { return *static_cast<QComboBox*>(object()); }

    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // Tells assistive technology that the item a pick-only list shows has
    // changed, as its text: the item it showed taken out, the new one put in.
    // An editable list's line edit tells of its own text.
    void tellShownItem() {
        const QString shown = box().currentText();
        if (shown == m_told) return;
        const QString before = std::exchange(m_told, shown);
        if (box().isEditable()) return;
        QAccessibleTextUpdateEvent changed(this, 0, before, shown);
        QAccessible::updateAccessibility(&changed);
    }

    QString m_told;   // the shown item assistive technology was last told of
    QObject m_watch;  // ends the watch on the list with this interface
};

QAccessibleInterface* comboBoxInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox")) return nullptr;
    auto* box = qobject_cast<QComboBox*>(object);
    return box ? new AccessibleComboBox(box) : nullptr;
}

}  // namespace

void install_combo_box_accessibility() {
    QAccessible::installFactory(&comboBoxInterface);
}

void remove_combo_box_accessibility() {
    QAccessible::removeFactory(&comboBoxInterface);
}
