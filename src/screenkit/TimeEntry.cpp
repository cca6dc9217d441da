/*
 * Builds the three time boxes with hidden headings in one grid and checks each box as it is left.
 * checkBox does every range check: it sends a refusal to the sink, empties and refocuses the box,
 * and guards against re-entry. tidy, total and setTotal read or write the boxes in minutes,
 * seconds, hundredths order through the shared time helpers.
 */
#include "screenkit/TimeEntry.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

#include "common/SwimTime.h"
#include "screenkit/LeaveCheck.h"
#include "screenkit/Widgets.h"

TimeEntry::TimeEntry(QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const char* const names[] = {"txtminutes", "Txtseconds", "Txthundreds"};
    const char* const headingNames[] = {"lblminutes", "lblseconds", "lblhundredths"};
    const QString captions[] = {QStringLiteral("Minutes"), QStringLiteral("Seconds"),
                                QStringLiteral("Hundredths")};
    // Boxes sit in even columns 0, 2 and 4 so the ':' and '.' separators fit in columns 1 and 3;
    // each heading goes in row 0 above its box.
    for (int i = 0; i < 3; ++i) {
        m_boxes[i] = make_time_box(this, names[i], captions[i]);
        m_boxes[i]->setAccessibleName(captions[i]);
        m_headings[i] = named(new QLabel(captions[i], this), headingNames[i]);
        m_headings[i]->setBuddy(m_boxes[i]);
        m_headings[i]->setAlignment(Qt::AlignCenter);
        // Headings start hidden; setHeadings or setHeadingText shows them.
        m_headings[i]->hide();
        layout->addWidget(m_headings[i], 0, i * 2, Qt::AlignCenter);
        layout->addWidget(m_boxes[i], 1, i * 2, Qt::AlignCenter);
    }
    layout->addWidget(new QLabel(QStringLiteral(":"), this), 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("."), this), 1, 3);
    // Column 5 takes the spare width, keeping the boxes packed to the left.
    layout->setColumnStretch(5, 1);
    for (TimeBox which : {TimeBox::Minutes, TimeBox::Seconds, TimeBox::Hundredths}) {
        watch_leaving(box(which));
        connect(box(which), &QLineEdit::editingFinished, this, [this, which] { checkBox(which); });
    }
}

// Reads the first label only, since setHeadings changes all three together.
bool TimeEntry::headings() const {
    return !m_headings[0]->isHidden();
}

void TimeEntry::setHeadings(bool shown) {
    for (QLabel* heading : m_headings) heading->setVisible(shown);
}

void TimeEntry::setHeadingText(const QString& text) {
    m_headingText = text;
    // Splits on ':' or '.', so "Mins :  Seconds .  Hundredths" gives three words; any other count
    // keeps the old labels but still stores the text.
    const QStringList words = text.split(QRegularExpression(QStringLiteral("[:.]")));
    if (words.size() != 3) return;
    // Each box is named by the heading the user reads over it.
    for (int i = 0; i < 3; ++i) {
        m_headings[i]->setText(words[i].trimmed());
        m_boxes[i]->setAccessibleName(words[i].simplified());
    }
    setHeadings(true);
}

QLineEdit* TimeEntry::box(TimeBox which) const {
    return m_boxes[int(which)];
}

bool TimeEntry::checkBox(TimeBox which) {
    // A call made while a refusal is under way, such as one caused by the focus moving, passes
    // without a second check or message.
    if (m_checking) return true;
    QLineEdit* edit = box(which);
    const QString message = time_box_message(which, leading_number(edit->text().trimmed()));
    // An empty message means the value is in range.
    if (message.isEmpty()) return true;
    m_checking = true;
    if (m_sink) m_sink(message);
    edit->clear();
    edit->setFocus();
    // A box left by a click: that click must not carry on past the refusal.
    end_click_leaving(edit);
    m_checking = false;
    return false;
}

bool TimeEntry::checkRanges() {
    // The && chain stops at the first refusal, so only one box is emptied and focused.
    return checkBox(TimeBox::Minutes) && checkBox(TimeBox::Seconds) &&
           checkBox(TimeBox::Hundredths);
}

TidyTime TimeEntry::tidy() {
    const TidyTime tidied =
        tidy_time_boxes(m_boxes[0]->text(), m_boxes[1]->text(), m_boxes[2]->text());
    m_boxes[0]->setText(tidied.minutes);
    m_boxes[1]->setText(tidied.seconds);
    m_boxes[2]->setText(tidied.hundredths);
    return tidied;
}

qint64 TimeEntry::total() const {
    return time_boxes_total(m_boxes[0]->text(), m_boxes[1]->text(), m_boxes[2]->text());
}

void TimeEntry::setTotal(qint64 hundredths) {
    const TimeParts parts = reverse_time(hundredths);
    m_boxes[0]->setText(parts.minutes);
    m_boxes[1]->setText(parts.seconds);
    m_boxes[2]->setText(parts.hundredths);
}

void TimeEntry::clear() {
    for (QLineEdit* edit : m_boxes) edit->clear();
}
