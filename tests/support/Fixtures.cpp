#include "support/Fixtures.h"

QString fixtures_folder(const QString& subsystem) {
    return QStringLiteral(KESTROVA_FIXTURES_DIR "/") + subsystem + QStringLiteral("/fixtures");
}

QString fixture(const QString& subsystem, const QString& name) {
    return fixtures_folder(subsystem) + QLatin1Char('/') + name;
}
