#pragma once

#include <QObject>
#include <functional>
#include <vector>

class TimeEntry;

// The range checks of a screen's three-box time entries, on the kit's
// TimeEntry: a value refused as its box is left shows its message (through
// `tell`), and the action whose click moved the focus away is then skipped, so
// a click never carries a value past its check. Actions run every check again.
class TimeBoxGuard : public QObject {
public:
    using Tell = std::function<void(const QString&)>;
    TimeBoxGuard(QObject* parent, Tell tell);

    void watch(TimeEntry* entry);

    // False when a box was refused by the click that started the action, or is
    // refused now.
    bool actionMayRun();

private:
    std::vector<TimeEntry*> m_entries;
    Tell m_tell;
    bool m_refusedJustNow = false;
};
