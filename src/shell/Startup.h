#pragma once

#include <memory>

struct AppContext;
class FrmMain;
class ProgramFolderLock;

// How long the splash screen stands before the main window is shown.
inline constexpr int kSplashPauseMs = 1000;

// The start of the program: the help file of the program folder (so that F1
// works on every screen the start shows), the splash screen, a one-second
// pause, the program folder (taken in `folderLock`, which the caller keeps for the life of
// the program), the database, then the main window with its load sequence.
// Returns the main window, or nothing when the program must end. `exitStatus`
// (when given) then says how: 1 for a failure (the reason has been shown in one
// box), 0 when the user chose to end it (No to creating a first swimmer).
std::unique_ptr<FrmMain> start_kestrova(AppContext& app, ProgramFolderLock& folderLock,
                                        int* exitStatus = nullptr);
