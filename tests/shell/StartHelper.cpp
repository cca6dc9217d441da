// A copy of the program's first steps without a screen, for the tests that
// start Kestrova in another process: takes the program folder given as the
// first argument, then opens (on a first start, makes) its database with the
// default password. Prints "opened" or the message a user would see. With
// "hold" as the second argument it keeps the folder until its input closes.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "common/DatabasePassword.h"
#include "common/ProgramFolder.h"
#include "store/DataStore.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) return 2;
    QTextStream out(stdout);
    ProgramFolderLock folderLock;
    const QString problem = folderLock.claim(arguments.at(1));
    if (!problem.isEmpty()) {
        out << problem << Qt::endl;
        return 3;
    }
    try {
        Database db = open_database(arguments.at(1), kDefaultDatabasePassword);
        out << "opened" << Qt::endl;
        if (arguments.size() > 2 && arguments.at(2) == QLatin1String("hold")) {
            while (std::getchar() != EOF) {
            }
        }
    } catch (const DbError& error) {
        out << error.description() << Qt::endl;
        return 4;
    }
    return 0;
}
