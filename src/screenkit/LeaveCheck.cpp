#include "screenkit/LeaveCheck.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace {

const char* const kLeftByClick = "kestrovaLeftByClick";
const char* const kWatcherName = "kestrovaLeaveWatcher";

// A check of check_when_leaving is running.
bool g_checking = false;

class LeaveWatcher : public QObject {
public:
    explicit LeaveWatcher(QWidget* box) : QObject(box) {
        setObjectName(QString::fromLatin1(kWatcherName));
        box->installEventFilter(this);
    }

    void setCheck(std::function<bool()> check) { m_check = std::move(check); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusOut || m_delivering) return false;
        // The box handles its focus-out (and runs its checks) knowing whether a
        // click took the focus; afterwards that no longer holds.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QPointer<QObject> box(watched);
        box->setProperty(kLeftByClick, reason == Qt::MouseFocusReason);
        if (m_check && !g_checking && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            g_checking = true;
            const bool passed = m_check();
            g_checking = false;
            if (!box) return true;
            if (!passed) end_click_leaving(static_cast<QWidget*>(watched));
        }
        m_delivering = true;
        QCoreApplication::sendEvent(watched, event);
        m_delivering = false;
        if (!box) return true;
        box->setProperty(kLeftByClick, false);
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            holdsFocus(static_cast<QWidget*>(watched))) {
            tellFocusBack(static_cast<QWidget*>(watched));
        }
        return true;
    }

private:
    static bool holdsFocus(const QWidget* box) {
        const QWidget* focused = QApplication::focusWidget();
        return focused && (focused == box || box->isAncestorOf(focused));
    }

    // A check that refused the text took the focus back into the box while the
    // focus was on its way to another control. Qt tells assistive technology
    // of that other control once its move has returned, after the box's own
    // notice, so a screen reader would take the focus to be there. Once the
    // move is over, the control that holds the focus is told again.
    static void tellFocusBack(QWidget* box) {
        QMetaObject::invokeMethod(
            box,
            [box] {
                QWidget* focused = QApplication::focusWidget();
                if (!focused || !holdsFocus(box)) return;
                QAccessibleEvent news(focused, QAccessible::Focus);
                QAccessible::updateAccessibility(&news);
            },
            Qt::QueuedConnection);
    }

    std::function<bool()> m_check;
    bool m_delivering = false;
};

LeaveWatcher* watcherOf(QWidget* box) {
    for (QObject* child : box->children()) {
        if (child->objectName() == QLatin1String(kWatcherName)) {
            return static_cast<LeaveWatcher*>(child);
        }
    }
    return new LeaveWatcher(box);
}

// Swallows the mouse press that is on its way to the widget under the pointer
// (the focus moves before the press is delivered) and the release that ends it.
// A key press first means no click was on its way: it then goes at once. A
// second press means the release never came (a modal message box took it): that
// press starts a click of its own and goes through.
class ClickSwallower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (!watched->isWidgetType()) return false;
                if (m_pressed) {
                    finish();
                    return false;
                }
                m_pressed = true;
                return true;
            case QEvent::MouseButtonRelease:
                if (!watched->isWidgetType()) return false;
                finish();
                return true;
            case QEvent::KeyPress:
                if (!m_pressed) finish();
                return false;
            default:
                return false;
        }
    }

private:
    void finish() {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
        deleteLater();
    }

    bool m_pressed = false;
};

}  // namespace

void watch_leaving(QWidget* box) {
    watcherOf(box);
}

void end_click_leaving(QWidget* box) {
    if (!box->property(kLeftByClick).toBool()) return;
    box->setProperty(kLeftByClick, false);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    app->installEventFilter(new ClickSwallower(app));
}

void check_when_leaving(QWidget* box, std::function<bool()> check) {
    watcherOf(box)->setCheck(std::move(check));
}
