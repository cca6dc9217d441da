/*
 * Replaces Qt's accessible interface for QGroupBox through a factory. The interface asks the box
 * afresh on each query for its role, state and name. It names the box by its own caption, and
 * while the box has a title it marks the box's children as labelled by it. Installing and removing
 * pass the same factory function, so removing takes out exactly what installing put in.
 */
#include "screenkit/GroupBoxAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>

#include "screenkit/LabelAccessibility.h"

namespace {

// A frame as Qt presents it (a grouping, or a check box where its title has
// one, labelling the controls it holds while it has a title), named by its own
// caption.
class AccessibleGroupBox : public QAccessibleWidget {
public:
    explicit AccessibleGroupBox(QGroupBox* box) : QAccessibleWidget(box) {}

    QAccessible::Role role() const override {
        // A checkable box reads as a check box, any other as a grouping.
        return box().isCheckable() ? QAccessible::CheckBox : QAccessible::Grouping;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = box().isCheckable();
        state.checked = box().isChecked();
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        // An accessible name set on the box wins. Otherwise the title with its mnemonic mark
        // removed is used, so an untitled box has an empty name.
        if (!box().accessibleName().isEmpty()) return box().accessibleName();
        return without_mnemonics(box().title());
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        // Labelled relations are added only when they are asked for and the box has a title. Each
        // child interface the base class reports is added.
        if ((match & QAccessible::Labelled) && !box().title().isEmpty()) {
            for (int i = 0; i < childCount(); ++i) {
                if (QAccessibleInterface* held = child(i)) {
                    related.emplace_back(held, QAccessible::Labelled);
                }
            }
        }
        return related;
    }

    QStringList actionNames() const override {
        QStringList actions = QAccessibleWidget::actionNames();
        // The toggle action is listed first, and only while the box is checkable. doAction refuses
        // it otherwise.
        if (box().isCheckable()) actions.prepend(toggleAction());
        return actions;
    }

    void doAction(const QString& action) override {
        if (action == toggleAction() && box().isCheckable()) {
            box().setChecked(!box().isChecked());
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // No key binding is reported for any action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The object is the QGroupBox given to the constructor, so the static_cast holds.
    QGroupBox& box() const { return *static_cast<QGroupBox*>(object()); }
};

QAccessibleInterface* groupBoxInterface(const QString& className, QObject* object) {
    // For any other class name the factory returns null, leaving the interface to other factories.
    if (className != QLatin1String("QGroupBox")) return nullptr;
    auto* box = qobject_cast<QGroupBox*>(object);
    return box ? new AccessibleGroupBox(box) : nullptr;
}

}  // namespace

void install_group_box_accessibility() {
    QAccessible::installFactory(&groupBoxInterface);
}

void remove_group_box_accessibility() {
    QAccessible::removeFactory(&groupBoxInterface);
}
