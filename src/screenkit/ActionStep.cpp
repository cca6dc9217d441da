#include "screenkit/ActionStep.h"

#include <QByteArrayView>
#include <QMetaMethod>
#include <QWidget>

#include "screenkit/DateBox.h"

bool is_action_signal(const QMetaMethod& signal) {
    if (!signal.isValid() || signal.methodType() != QMetaMethod::Signal) return false;
    static constexpr QByteArrayView kActions[] = {
        // Qt's buttons, actions, shortcuts, lists, tables and headings.
        "clicked", "toggled", "triggered", "activated", "doubleClicked", "itemClicked",
        "itemDoubleClicked", "itemActivated", "cellClicked", "cellDoubleClicked", "sectionClicked",
        // The kit's widgets and the main window's panels, passing a choice on.
        "courseChosen", "picked", "timeChosen", "redrawAsked"};
    const QByteArray name = signal.name();
    for (const QByteArrayView action : kActions) {
        if (name == action) return true;
    }
    return false;
}

bool dates_read_before_action(QObject* context) {
    auto* widget = qobject_cast<QWidget*>(context);
    if (!widget) return true;
    QWidget* window = widget->window();
    for (DateBox* box : window->findChildren<DateBox*>()) {
        // The boxes of the window itself, not of a screen it opened.
        if (box->window() != window) continue;
        if (box->hasTypedText() && !box->readTypedText()) return false;
    }
    return true;
}
