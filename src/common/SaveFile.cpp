#include "common/SaveFile.h"

#include <QSaveFile>
#include <atomic>

namespace {
std::atomic<int> g_failingCommits{0};
}

bool commit_save_file(QSaveFile& file) {
    int failing = g_failingCommits.load();
    while (failing > 0 && !g_failingCommits.compare_exchange_weak(failing, failing - 1)) {
    }
    if (failing > 0) {
        file.cancelWriting();
        file.commit();  // discards the new content; the old file stays
        return false;
    }
    return file.commit();
}

void fail_next_save_commits(int count) {
    g_failingCommits.store(count);
}
