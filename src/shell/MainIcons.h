#pragma once

#include <QIcon>
#include <QString>

// The pictures of the main window's toolbar buttons, painted for this program
// (no picture files to ship). `key` is the button's key ("swimmer",
// "logtimes", ...); an unknown key gives an empty icon.
QIcon toolbar_icon(const QString& key);
