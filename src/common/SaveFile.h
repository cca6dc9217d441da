#pragma once

class QSaveFile;

// Every file the program writes goes through QSaveFile and is committed here,
// so the old file stays whole when a write fails. Returns whether the commit
// succeeded; on failure the new content is discarded.
bool commit_save_file(QSaveFile& file);

// Test seam: the next `count` commits fail as a full disk would, the new
// content discarded and the old file left as it was.
void fail_next_save_commits(int count = 1);
