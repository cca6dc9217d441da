#include "store/DataStore.h"

#include <QFile>
#include <QFileInfo>

#include "store/Schema.h"

QString database_path(const QString& programFolder) {
    return programFolder + QLatin1Char('/') + kDatabaseFileName;
}

namespace {

void lay_down_delivered_file(const QString& path, const QString& password) {
    try {
        Database db = Database::open(path, password, Database::Mode::CreateIfMissing);
        create_delivered_tables(db);
    } catch (const DbError&) {
        // The file did not exist before; leave no half-made one behind.
        QFile::remove(path);
        throw;
    }
}

}  // namespace

Database open_database(const QString& programFolder, const QString& password) {
    if (programFolder.trimmed().isEmpty()) throw DatabaseFolderMissing();
    const QString path = database_path(programFolder);
    if (!QFileInfo::exists(path)) lay_down_delivered_file(path, password);

    Database db = Database::open(path, password);
    try {
        upgrade_schema(db);
    } catch (const DbError& error) {
        throw DbError(error.number(),
                      QStringLiteral("The database could not be brought up to date: %1")
                          .arg(error.description()),
                      error.source());
    }
    return db;
}

QString dao_error_text(const DbError& error, const QString& proc) {
    const QString lineBreak = QStringLiteral("\r\n");
    return QStringLiteral("Error Number  :") + QString::number(error.number()) + lineBreak +
           QStringLiteral("Error Desc      :") + error.description() + lineBreak +
           QStringLiteral("Error Source   :") + error.source() + lineBreak +
           QStringLiteral("Error Proc       :") + proc + lineBreak + lineBreak;
}
