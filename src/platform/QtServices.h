#pragma once

#include "platform/Services.h"

// The real services: Qt's message boxes, file dialogs, menus and printer, the
// sound device, our help viewer, the desktop, the system clock and the
// per-user settings store. The screen opener is the screen kit's
// (screenkit/QtScreenOpener.h adds it).
Services make_platform_services();

class QPrinter;

// A print document drawn on a printer that is already set up (the printer
// dialog's choice, or a PDF file).
std::unique_ptr<PrintDocument> make_print_document(std::unique_ptr<QPrinter> printer);
