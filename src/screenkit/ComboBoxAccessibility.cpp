#include "screenkit/ComboBoxAccessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

#include "screenkit/LabelAccessibility.h"

namespace {

// The label whose buddy `box` is, if any: among its siblings first, as Qt
// looks, then anywhere in its window, where a form may put it. A shown label
// before a hidden one.
const QLabel* captionLabel(const QComboBox& box) {
    const QLabel* hidden = nullptr;
    const auto look = [&](const QList<QLabel*>& labels) -> const QLabel* {
        for (const QLabel* label : labels) {
            if (label->buddy() != &box) continue;
            if (label->isVisibleTo(box.window())) return label;
            if (!hidden) hidden = label;
        }
        return nullptr;
    };
    if (const QWidget* parent = box.parentWidget()) {
        if (const QLabel* label = look(parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))) {
            return label;
        }
    }
    if (const QLabel* label = look(box.window()->findChildren<QLabel*>())) return label;
    return hidden;
}

// A combo box as Qt presents it (its list and its text part as children, its
// state, the action that opens its list), named by its caption and valued by
// the item it shows.
class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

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

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box().view() && box().view()->isVisible();
        return state;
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

private:
    QComboBox& box() const { return *static_cast<QComboBox*>(object()); }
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
