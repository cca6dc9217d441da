/*
 * A row of buttons whose list can be set and read as "objectName|caption" entries; setButtons
 * rebuilds the row through addButton, and buttons reads it back in child order.
 */
#include "screenkit/ButtonRow.h"

#include <QHBoxLayout>

ButtonRow::ButtonRow(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    // No margins, so the row lines up with the widget around it.
    layout->setContentsMargins(0, 0, 0, 0);
}

QPushButton* ButtonRow::addButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Both off, so Return pressed in a dialog presses no button of the row.
    button->setAutoDefault(false);
    button->setDefault(false);
    layout()->addWidget(button);
    return button;
}

QPushButton* ButtonRow::button(const QString& name) const {
    return findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

QStringList ButtonRow::buttons() const {
    QStringList entries;
    for (const QPushButton* b : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        entries << b->objectName() + QLatin1Char('|') + b->text();
    }
    return entries;
}

void ButtonRow::setButtons(const QStringList& entries) {
    // Removes the row's current buttons, so setting the list replaces the row.
    qDeleteAll(findChildren<QPushButton*>(Qt::FindDirectChildrenOnly));
    for (const QString& entry : entries) {
        // The name is the text before the first '|'; the caption keeps everything after it,
        // further '|' included.
        addButton(entry.section(QLatin1Char('|'), 0, 0), entry.section(QLatin1Char('|'), 1));
    }
}
