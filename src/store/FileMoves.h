#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <functional>

// The file steps by which a database file is put in place: a file is made whole
// under a name of its own beside its target, and only then renamed, so a step
// cut short never leaves a half-made file under the target's name.

// The calls into the file system by which files are made, written, put in
// place and removed here and by the database utilities, each answering as the
// system's own does (-1 and errno on a failure). They are the system's calls
// unless a test has put its own in place to make one of them fail; they are
// replaced only while no other thread works on files.
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> remove;
};

// The calls in use.
const FileCalls& file_calls();

// Puts `calls` in place of the calls in use, and returns those for putting
// back. A test's own; the program always uses the system's.
FileCalls use_file_calls(FileCalls calls);

// Whether anything, even a link to nothing, is at `path`.
bool anything_at(const QString& path);

// Whether a folder (or a link to one) is at `path`.
bool folder_at(const QString& path);

// Removes a database file and the journal, log and log index the engine keeps
// beside it (only ever of a file made to be thrown away whole). Returns
// 0 when nothing is left of the file (nothing was there, or it was removed),
// else the failing call's errno.
int remove_with_journal(const QString& path);

// Makes the folder's entries (a file just renamed) last through a power cut.
void sync_folder(const QString& folder);

// Renames `from` to `to` in one step, replacing a file at `to`, and makes the
// rename last. Returns 0, or the failing call's errno; `to` is then as it was.
int replace_file(const QString& from, const QString& to);

// The same, unless something (even a dangling link) is at `to`: then nothing
// moves and the answer is EEXIST.
int rename_without_replacing(const QString& from, const QString& to);

// Writes `size` bytes to the open file `fd` through the calls in use, a write
// cut short tried again for the rest. Returns 0, or the failing call's errno
// (ENOSPC for a write that writes nothing at all, as a full disk may).
int write_whole(int fd, const char* data, qint64 size);

// Copies the file at `from` byte for byte into a new file at `to`, where
// nothing may be yet, through the calls in use. Returns 0, or the failing
// call's errno; what was made of `to` is then left for the caller to remove.
int copy_file(const QString& from, const QString& to);

// The files beside the database file at `path` (beside the file a link leads
// to) that the engine reads as it opens the file, in the order it reads them:
// the rollback journal when its first byte is not 0 (the engine takes it for
// the journal of a change cut short and plays it back into the file, whatever
// database it was made for and whatever it holds), then the write-ahead log
// when it holds anything (its pages are read in place of the file's). An empty
// file, or a journal starting with 0 (a change that was finished), the engine
// passes over. A copy of the file's bytes alone lacks what they hold.
QStringList files_read_beside(const QString& path);

// Whether the rollback journal at `journal` ends with the name of a
// super-journal, as a journal of a change to several databases at once does:
// once it has played such a journal back, the engine removes the file it
// names (whatever file that is) unless another journal names it too.
bool names_super_journal(const QString& journal);

// The text of an errno, for a message.
QString error_text(int error);
