#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

QString program_folder() {
    const QString home = qEnvironmentVariable("KESTROVA_HOME").trimmed();
    if (!home.isEmpty()) return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}
