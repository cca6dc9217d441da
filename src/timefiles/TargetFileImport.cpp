/*
 * Connects the target file parser to the store. The read side loads the bytes under the target
 * size limit, checks strokes and distances against the database's tables, and turns any FileError
 * into a user message. The import side turns each parsed line into a row for replace_targets.
 */
#include "timefiles/TargetFileImport.h"

#include "store/Targets.h"
#include "store/TimeRecords.h"

std::variant<TargetFile, QString> read_target_file_to_import(Database& db, const QString& path) {
    std::variant<QByteArray, FileError> bytes = read_outside_file(path, kMaxTargetFileBytes);
    if (auto* error = std::get_if<FileError>(&bytes)) return file_error_message(*error);
    TargetFileRead read = parse_target_file(std::get<QByteArray>(bytes),
                                            KnownEvents(stored_strokes(db), stored_distances(db)));
    if (auto* error = std::get_if<FileError>(&read)) return file_error_message(*error);
    return std::get<TargetFile>(std::move(read));
}

int import_target_file(Database& db, const QString& fullname, const QDate& date,
                       const TargetFile& file) {
    std::vector<TargetRow> rows;
    rows.reserve(file.targets.size());
    for (const TargetLine& line : file.targets) {
        TargetRow row;
        row.fullname = fullname;
        row.stroke = line.stroke;
        row.distance = line.distance;
        row.course = line.course;
        // Every row gets the one date the user chose, because the file carries none.
        row.date = date;
        row.targettime = line.targettime;
        row.total = line.total;
        rows.push_back(std::move(row));
    }
    return replace_targets(db, fullname, rows);
}
