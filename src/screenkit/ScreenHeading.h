#pragma once

#include <QLabel>

// A screen's heading "lblheading": bold, larger, centred, in the screen's own
// font. The one heading style of the program; it stands in a form as a
// promoted label.
class ScreenHeading : public QLabel {
    Q_OBJECT
public:
    explicit ScreenHeading(QWidget* parent = nullptr);
    explicit ScreenHeading(const QString& text, QWidget* parent = nullptr);
};
