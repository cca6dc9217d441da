/*
 * Prints one swimmer's CV through a print-outs screen that is never shown, and skips the print
 * when the load fails.
 */
#include "printouts/PrintCv.h"

#include "printouts/Frmprintouts.h"

void print_cv(AppContext& app, QWidget* parent, const QString& fullname) {
    Frmprintouts screen(app, parent);
    if (!screen.guardedLoad()) return;
    screen.PRINTCV2(fullname);
}
