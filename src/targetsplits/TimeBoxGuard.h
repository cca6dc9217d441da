#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QLineEdit;

// The range checks of three-box time entries, run as the focus leaves a box.
// A refused value shows its message (through `tell`), empties the box and keeps
// the focus in it; the action whose click moved the focus away is then
// skipped, so a click never carries a value past its check.
class TimeBoxGuard : public QObject {
public:
    using Tell = std::function<void(const QString&)>;
    explicit TimeBoxGuard(QObject* parent, Tell tell);

    enum class Range { Minutes, Seconds, Hundredths };
    void watch(QLineEdit* box, Range range);

    // Runs every check again, as an action does before it uses the boxes.
    // False when a box was refused just now or is refused again.
    bool actionMayRun();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool check(QLineEdit* box, Range range);

    struct Watched {
        QLineEdit* box;
        Range range;
    };
    std::vector<Watched> m_boxes;
    Tell m_tell;
    bool m_checking = false;
    bool m_refusedJustNow = false;
};
