#pragma once

#include <QImage>
#include <QString>

// A swimmer's picture file as read: the image, or why there is none.
struct PictureRead {
    QImage image;     // null when the file could not be used
    QString problem;  // what was wrong with it, for the user; empty when read
};

// Reads a picture file the user chose or a swimmer's row names, with a bound
// on its size: a file that is missing, unreadable, larger than a photograph
// has any need to be, or not a picture gives no image and says why.
PictureRead read_swimmer_picture(const QString& path);

// The same, for the screens that show a stored picture: a file that cannot be
// used gives a null image, and the screen then shows no picture and says
// nothing.
QImage load_swimmer_picture(const QString& path);
