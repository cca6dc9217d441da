#pragma once

#include <QLineEdit>

// The start-time box of the session screen: typed as 24-hour "hh:mm" (an
// input mask, "_" for each digit not typed) while it has the focus; without
// the focus a whole time is shown as "hh:mm AM/PM". Only the look changes:
// text() and displayText() stay the typed 24-hour form, which is what is
// checked and stored. Usable as a promoted line edit.
class StartTimeBox : public QLineEdit {
    Q_OBJECT
public:
    explicit StartTimeBox(QWidget* parent = nullptr);

    // What the box shows now: the 12-hour look of a whole time while it has
    // no focus, otherwise the text as typed.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void describe();
};
