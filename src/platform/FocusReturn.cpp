#include "platform/FocusReturn.h"

#include <QApplication>

FocusReturn::FocusReturn()
    : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget()) {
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
