#include "targetsplits/TimeBoxGuard.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "common/SwimTime.h"
#include "swimtimes/SwimTimeLog.h"

TimeBoxGuard::TimeBoxGuard(QObject* parent, Tell tell) : QObject(parent), m_tell(std::move(tell)) {}

void TimeBoxGuard::watch(QLineEdit* box, Range range) {
    m_boxes.push_back({box, range});
    box->installEventFilter(this);
}

bool TimeBoxGuard::check(QLineEdit* box, Range range) {
    const TimeBox which = range == Range::Minutes   ? TimeBox::Minutes
                          : range == Range::Seconds ? TimeBox::Seconds
                                                    : TimeBox::Hundredths;
    const QString message = time_box_message(which, leading_number(box->text().trimmed()));
    if (message.isEmpty()) return true;
    m_checking = true;
    m_tell(message);
    box->clear();
    box->setFocus();
    m_checking = false;
    m_refusedJustNow = true;
    return false;
}

bool TimeBoxGuard::actionMayRun() {
    if (m_refusedJustNow) {
        // The click that moved the focus out of a refused box.
        m_refusedJustNow = false;
        return false;
    }
    for (const Watched& watched : m_boxes) {
        if (!check(watched.box, watched.range)) {
            m_refusedJustNow = false;
            return false;
        }
    }
    return true;
}

bool TimeBoxGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !m_checking) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A box or window of its own taking the focus is not the user leaving.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (const Watched& box : m_boxes) {
                if (box.box == watched) {
                    if (check(box.box, box.range)) m_refusedJustNow = false;
                    break;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
