/*
 * Records a window and its focused control when built; on destruction, reactivates that window and
 * refocuses the control if both still show.
 */
#include "platform/FocusReturn.h"

#include <QApplication>

FocusReturn::FocusReturn() : FocusReturn(nullptr) {}

FocusReturn::FocusReturn(QWidget* owner) {
    QWidget* active = QApplication::activeWindow();
    m_window = owner ? owner->window() : active;
    // The application's focus widget belongs to this window only while it is active; otherwise the
    // window's own last focus control is used.
    if (m_window && m_window == active) m_focus = QApplication::focusWidget();
    if (m_window && !m_focus) m_focus = m_window->focusWidget();
}

FocusReturn::~FocusReturn() {
    if (!m_window || !m_window->isVisible()) return;
    if (QApplication::activeWindow() != m_window) {
        m_window->raise();
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window);
    }
    if (m_focus && m_focus->window() == m_window && m_focus->isVisible() && m_focus->isEnabled()) {
        m_focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}
