#include "screenkit/TimeEntry.h"

#include <QHBoxLayout>
#include <QLabel>

#include "common/SwimTime.h"
#include "screenkit/Widgets.h"

TimeEntry::TimeEntry(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_boxes[0] = make_time_box(this, "txtminutes", QStringLiteral("Minutes"));
    m_boxes[1] = make_time_box(this, "Txtseconds", QStringLiteral("Seconds"));
    m_boxes[2] = make_time_box(this, "Txthundreds", QStringLiteral("Hundredths"));
    layout->addWidget(m_boxes[0]);
    layout->addWidget(new QLabel(QStringLiteral(":"), this));
    layout->addWidget(m_boxes[1]);
    layout->addWidget(new QLabel(QStringLiteral("."), this));
    layout->addWidget(m_boxes[2]);
    layout->addStretch();
    for (TimeBox which : {TimeBox::Minutes, TimeBox::Seconds, TimeBox::Hundredths}) {
        connect(box(which), &QLineEdit::editingFinished, this, [this, which] { checkBox(which); });
    }
}

QLineEdit* TimeEntry::box(TimeBox which) const {
    return m_boxes[int(which)];
}

bool TimeEntry::checkBox(TimeBox which) {
    if (m_checking) return true;
    QLineEdit* edit = box(which);
    const QString message = time_box_message(which, leading_number(edit->text().trimmed()));
    if (message.isEmpty()) return true;
    m_checking = true;
    if (m_sink) m_sink(message);
    edit->clear();
    edit->setFocus();
    m_checking = false;
    return false;
}

bool TimeEntry::checkRanges() {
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
