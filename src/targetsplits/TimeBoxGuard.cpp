#include "targetsplits/TimeBoxGuard.h"

#include <QTimer>

#include "screenkit/TimeEntry.h"

TimeBoxGuard::TimeBoxGuard(QObject* parent, Tell tell) : QObject(parent), m_tell(std::move(tell)) {}

void TimeBoxGuard::watch(TimeEntry* entry) {
    m_entries.push_back(entry);
    entry->setMessageSink([this](const QString& message) {
        m_tell(message);
        // The press that left the box and its release come as one click; once
        // the events of that click are done the refusal no longer holds back
        // anything.
        m_refusedJustNow = true;
        QTimer::singleShot(0, this, [this] { m_refusedJustNow = false; });
    });
}

bool TimeBoxGuard::actionMayRun() {
    if (m_refusedJustNow) {
        m_refusedJustNow = false;
        return false;
    }
    for (TimeEntry* entry : m_entries) {
        if (!entry->checkRanges()) return false;
    }
    return true;
}
