#pragma once

#include <memory>

#include "platform/Services.h"

class QPrinter;

// A print document drawn on a printer that is already set up (the printer
// dialog's choice, or a PDF file). Part of the print module: linking it brings
// Qt Print Support, which the program itself loads only to print.
std::unique_ptr<PrintDocument> make_print_document(std::unique_ptr<QPrinter> printer);
