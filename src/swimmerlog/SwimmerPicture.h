#pragma once

#include <QImage>
#include <QString>

// Loads a swimmer's picture file. A file that is missing, unreadable, larger
// than a photograph has any need to be, or not a picture gives a null image;
// the screens then show no picture and say nothing.
QImage load_swimmer_picture(const QString& path);
