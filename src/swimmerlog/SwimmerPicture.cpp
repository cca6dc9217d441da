#include "swimmerlog/SwimmerPicture.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
// The largest picture file read; the decoded image is bounded by Qt's own
// allocation limit.
constexpr qint64 kMaxPictureFileBytes = 32 * 1024 * 1024;
}  // namespace

QImage load_swimmer_picture(const QString& path) {
    if (path.isEmpty()) return {};
    const QFileInfo file(path);
    if (!file.isFile() || file.size() > kMaxPictureFileBytes) return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}
