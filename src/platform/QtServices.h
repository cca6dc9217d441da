#pragma once

#include "platform/Services.h"

class QWidget;

// The real services: Qt's message boxes, file dialogs, menus and printer, the
// sound device, our help viewer, the desktop, the system clock and the
// per-user settings store. The screen opener is the screen kit's
// (screenkit/QtScreenOpener.h adds it).
Services make_platform_services();

// The sound player and the printer, each of its module (platform/Modules.h)
// in `moduleFolder` (empty: the GUI library's folder), loaded on the first
// sound or print, or for the sound ahead of it by prepare(). Without its
// module the sound is silent; the printer tells through `messages` which file
// is missing, and prints nothing.
std::unique_ptr<SoundService> make_sound_service(const QString& moduleFolder = {});
std::unique_ptr<PrinterService> make_printer_service(std::unique_ptr<MessageService> messages,
                                                     const QString& moduleFolder = {});

// The window a box, a dialog or the help belongs to: the open modal screen,
// else the active window, else (at start-up, before any window is active) the
// program's window shown last.
QWidget* dialog_parent();
