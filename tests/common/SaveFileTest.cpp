/*
 * Checks that a commit forced to fail by fail_next_save_commits reports failure and leaves the
 * earlier content in place, and that the forced failure touches only the next commit.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "common/SaveFile.h"

namespace {

bool write(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(content);
    return commit_save_file(file);
}

QByteArray read(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a lost file would fail the
    // comparison with "old".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SaveFile, AFailedCommitLeavesTheOldFileWholeAndOnlyTheNextOneFails) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    ASSERT_TRUE(write(path, "old"));

    fail_next_save_commits();
    EXPECT_FALSE(write(path, "new"));
    EXPECT_EQ(read(path), "old");

    EXPECT_TRUE(write(path, "newer"));
    EXPECT_EQ(read(path), "newer");
}

}  // namespace
