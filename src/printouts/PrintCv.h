#pragma once

#include <QString>

struct AppContext;
class QWidget;

// Prints a swimmer's swimming CV through the print-outs screen, loaded unseen
// for the one print and closed again. The whole print is done when it returns:
// "No CV data has been logged yet for this swimmer." when there is no entry,
// else the printer dialog and the sheet ("Print Cancelled." when the dialog
// was cancelled or the print failed). Changes neither the current swimmer nor
// anything stored.
void print_cv(AppContext& app, QWidget* parent, const QString& fullname);
