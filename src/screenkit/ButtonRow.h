#pragma once

#include <QPushButton>
#include <QStringList>
#include <QWidget>

// A row of buttons with the object names and captions given. No button is
// ever a default button (autoDefault off): Return presses the focused button
// only. Usable as a promoted widget: `buttons` holds "objectName|caption"
// entries, in order.
class ButtonRow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList buttons READ buttons WRITE setButtons)
public:
    explicit ButtonRow(QWidget* parent = nullptr);

    QPushButton* addButton(const QString& name, const QString& caption);
    // The row's button of that object name, or null.
    QPushButton* button(const QString& name) const;

    QStringList buttons() const;
    void setButtons(const QStringList& entries);
};
