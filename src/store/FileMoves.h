#pragma once

#include <QString>

// The file steps by which a database file is put in place: a file is made whole
// under a name of its own beside its target, and only then renamed, so a step
// cut short never leaves a half-made file under the target's name.

// Whether anything, even a link to nothing, is at `path`.
bool anything_at(const QString& path);

// Removes a database file and the journal the engine keeps beside it.
void remove_with_journal(const QString& path);

// Makes the folder's entries (a file just renamed) last through a power cut.
void sync_folder(const QString& folder);

// Renames `from` to `to` in one step, replacing a file at `to`, and makes the
// rename last. Returns 0, or the failing call's errno; `to` is then as it was.
int replace_file(const QString& from, const QString& to);

// The same, unless something (even a dangling link) is at `to`: then nothing
// moves and the answer is EEXIST.
int rename_without_replacing(const QString& from, const QString& to);

// The text of an errno, for a message.
QString error_text(int error);
