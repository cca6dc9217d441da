#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Up and down arrows bound to a number box: each click (or the Up and Down keys
// in the box) steps the box's whole number by the step, kept within the range,
// and writes it into the box. A number typed by hand is used as typed, even
// beyond the range; the arrows bring it back into the range at the next step.
// Stands in a form as a promoted widget; setBuddy() names its arrows after it
// ("UpDownfromUp", "UpDownfromDown") and gives them accessible names from the
// box's name. The arrows take no Tab stop: the box is where the keyboard steps.
class UpDownArrows : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int step READ step WRITE setStep)
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    void setBuddy(QLineEdit* box);
    QLineEdit* buddy() const { return m_box; }

    int minimum() const { return m_minimum; }
    void setMinimum(int value) { m_minimum = value; }
    int maximum() const { return m_maximum; }
    void setMaximum(int value) { m_maximum = value; }
    int step() const { return m_step; }
    void setStep(int value) { m_step = value; }

    // Steps the box's number by `steps` steps (negative: down).
    void stepBy(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QLineEdit* m_box = nullptr;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_step = 1;
};
