/*
 * Reads a swimmer's picture file, refusing an empty or missing path and an oversized file before
 * anything is decoded. Each refusal states why, for the user. load_swimmer_picture keeps only the
 * image and drops the reason.
 */
#include "swimmerlog/SwimmerPicture.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
// The largest picture file read; the decoded image is bounded by Qt's own
// allocation limit.
constexpr qint64 kMaxPictureFileBytes = 32 * 1024 * 1024;
}  // namespace

PictureRead read_swimmer_picture(const QString& path) {
    PictureRead read;
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) {
        read.problem = QStringLiteral("the file was not found");
        return read;
    }
    if (file.size() > kMaxPictureFileBytes) {
        read.problem = QStringLiteral("the file is larger than 32 MB");
        return read;
    }
    QImageReader reader(path);
    // Applies the orientation the file's metadata asks for, so a photo stored sideways shows
    // upright.
    reader.setAutoTransform(true);
    read.image = reader.read();
    // QImageReader's own wording of the failure becomes the problem shown to the user.
    if (read.image.isNull()) read.problem = reader.errorString();
    return read;
}

QImage load_swimmer_picture(const QString& path) {
    if (path.isEmpty()) return {};
    return read_swimmer_picture(path).image;
}
