#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QSaveFile;

// Every file the program writes goes through QSaveFile and is committed here,
// so the old file stays whole when a write fails. Returns whether the commit
// succeeded; on failure the new content is discarded.
bool commit_save_file(QSaveFile& file);

// Writes `bytes` as the whole file at `path` through QSaveFile. Nothing when it
// was written, else the reason it was not; a failed write leaves no new file
// and an old one as it was.
std::optional<QString> save_file(const QString& path, const QByteArray& bytes);

// A name made safe as a file name: "/", "\" and ":" become "_", and so do the
// dots it starts with.
QString safe_file_name(QString name);

// Test seam: the next `count` commits fail as a full disk would, the new
// content discarded and the old file left as it was.
void fail_next_save_commits(int count = 1);
