#pragma once

#include <memory>

struct AppContext;
class FrmMain;
class ProgramFolderLock;

// The start of the program: the splash screen, a one-second pause, the
// program folder (taken in `folderLock`, which the caller keeps for the life of
// the program), the database, then the main window with its load sequence.
// Returns the main window, or nothing when the program must end (the reason has
// been shown in one box).
std::unique_ptr<FrmMain> start_kestrova(AppContext& app, ProgramFolderLock& folderLock);
