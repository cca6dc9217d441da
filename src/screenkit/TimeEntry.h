#pragma once

#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "common/TimeBoxes.h"

class QLabel;

// The three-box time entry: minutes, seconds and hundredths, two digits each.
// A box's range is checked when it is left and again at the action
// (checkRanges): the message goes to the message sink, the box is emptied and
// takes the focus, and a click that moved the focus away ends there (see
// LeaveCheck.h). With `headings` on, "Minutes", "Seconds" and "Hundredths"
// (or the words of `headingText`) stand over their own boxes (each the buddy
// of its box, and its box's accessible name). Usable as a promoted
// widget; the boxes' object names are properties (txtminutes, Txtseconds,
// Txthundreds by default).
class TimeEntry : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString minutesName READ minutesName WRITE setMinutesName)
    Q_PROPERTY(QString secondsName READ secondsName WRITE setSecondsName)
    Q_PROPERTY(QString hundredthsName READ hundredthsName WRITE setHundredthsName)
    Q_PROPERTY(bool headings READ headings WRITE setHeadings)
    Q_PROPERTY(QString headingText READ headingText WRITE setHeadingText)
public:
    explicit TimeEntry(QWidget* parent = nullptr);

    // Where range messages go (the screen's message box service).
    void setMessageSink(std::function<void(const QString&)> sink) { m_sink = std::move(sink); }

    QLineEdit* box(TimeBox which) const;
    // Checks the three boxes in order; false at the first out of range.
    bool checkRanges();
    // Tidies the boxes in place (padding) and returns them with their total.
    TidyTime tidy();
    // The total in hundredths, as tidy counts it, without changing the boxes.
    qint64 total() const;
    // Shows a time in hundredths; clear() empties the boxes.
    void setTotal(qint64 hundredths);
    void clear();

    bool headings() const;
    void setHeadings(bool shown);
    // The heading line as a screen words it ("Mins :  Seconds .  Hundredths"):
    // its three words become the headings, each over its own box.
    QString headingText() const { return m_headingText; }
    void setHeadingText(const QString& text);

    QString minutesName() const { return box(TimeBox::Minutes)->objectName(); }
    QString secondsName() const { return box(TimeBox::Seconds)->objectName(); }
    QString hundredthsName() const { return box(TimeBox::Hundredths)->objectName(); }
    void setMinutesName(const QString& name) { box(TimeBox::Minutes)->setObjectName(name); }
    void setSecondsName(const QString& name) { box(TimeBox::Seconds)->setObjectName(name); }
    void setHundredthsName(const QString& name) { box(TimeBox::Hundredths)->setObjectName(name); }

private:
    bool checkBox(TimeBox which);

    QLineEdit* m_boxes[3] = {};
    QLabel* m_headings[3] = {};
    std::function<void(const QString&)> m_sink;
    QString m_headingText;
    bool m_checking = false;
};
