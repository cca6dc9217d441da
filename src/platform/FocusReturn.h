#pragma once

#include <QPointer>
#include <QWidget>

// Remembers the active window and the control that has its focus; when it
// ends (a screen or a box has closed), that window is active again and the
// control has the focus back, so keys work without a click. A window that has
// gone or been hidden meanwhile is left alone.
class FocusReturn {
public:
    FocusReturn();
    // For a box or dialog that `owner` asked for: the focus goes back to the
    // owner's window, even when another window is still the active one as the
    // box is built (a screen's opening box comes as the screen shows, before
    // it has been made active). Without an owner, as above.
    explicit FocusReturn(QWidget* owner);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};
