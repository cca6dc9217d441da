/*
 * Writes files through QSaveFile, so a failed write leaves any old file as it was. save_file
 * opens, writes and commits through commit_save_file. commit_save_file first takes one pending
 * failure from a shared counter that fail_next_save_commits sets. safe_file_name turns a name into
 * one usable as a file name.
 */
#include "common/SaveFile.h"

#include <QSaveFile>
#include <atomic>

namespace {
std::atomic<int> g_failingCommits{0};
}

bool commit_save_file(QSaveFile& file) {
    int failing = g_failingCommits.load();
    // On failure compare_exchange_weak reloads failing, so the loop ends once it has taken exactly
    // one failure or has seen 0.
    while (failing > 0 && !g_failingCommits.compare_exchange_weak(failing, failing - 1)) {
    }
    if (failing > 0) {
        // After cancelWriting, commit discards the new content and returns false.
        file.cancelWriting();
        file.commit();  // discards the new content; the old file stays
        return false;
    }
    return file.commit();
}

std::optional<QString> save_file(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!commit_save_file(file)) {
        const QString reason = file.errorString();
        // After a cancelled commit the error string may be empty, so a general reason stands in
        // for it.
        return reason.isEmpty() ? QStringLiteral("The file could not be written.") : reason;
    }
    return std::nullopt;
}

QString safe_file_name(QString name) {
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) {
            c = QLatin1Char('_');
        }
    }
    // Only the leading dots change: "..a.b" becomes "__a.b".
    for (QChar& c : name) {
        if (c != QLatin1Char('.')) break;
        c = QLatin1Char('_');
    }
    return name;
}

void fail_next_save_commits(int count) {
    g_failingCommits.store(count);
}
