// Loads the program's three modules as the program does, from the folder of the
// GUI library it was started with (the copy test runs it on a copied program
// folder), the sound module on a thread of its own. Prints one line a module:
// "<path> loaded" or "<path> failed: <why>".
#include <QCoreApplication>
#include <QTextStream>

#include "platform/Modules.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    ModuleLoader sound(kSoundModule, kSoundFactory);
    ModuleLoader print(kPrintModule, kPrintFactory);
    ModuleLoader chart(kChartModule, kChartFactory);
    sound.loadInBackground();
    int failed = 0;
    for (ModuleLoader* module : {&sound, &print, &chart}) {
        out << module->path();
        if (module->factory()) {
            out << " loaded\n";
        } else {
            out << " failed: " << module->error() << '\n';
            ++failed;
        }
    }
    return failed;
}
