/*
 * Checks a received time file and imports it. read_time_file_to_import reads the file and passes
 * it to check_time_file_to_import, which stops at the first line with an unknown stroke or
 * distance and refuses a file whose swimmer looks like one of the user's amendable swimmers.
 * import_time_file repeats that refusal inside its transaction, adds the swimmer when missing, and
 * stores each matching line under the stored swimmer's name. import_counts and import_messages
 * turn the result into the texts the screens show.
 */
#include "timefiles/TimeFileImport.h"

#include "common/Names.h"
#include "store/Database.h"
#include "store/Swimmers.h"
#include "store/TimeRecords.h"

namespace {

// The refused lines a message lists before it only counts the rest.
constexpr std::size_t kListedRefusals = 10;

}  // namespace

TimeFileToImport read_time_file_to_import(Database& db, const QString& path) {
    return check_time_file_to_import(db, read_time_file(path));
}

TimeFileToImport check_time_file_to_import(Database& db, TimeFileRead read) {
    // A read error becomes its message, and the time lines are never checked then.
    if (auto* error = std::get_if<TimeFileError>(&read)) return file_error_message(*error);
    TimeFile file = std::get<TimeFile>(std::move(read));
    const KnownEvents events(stored_strokes(db), stored_distances(db));
    for (TimeFileLine& line : file.times) {
        // The first unknown stroke or distance ends the check, with that line's number in the
        // message; later lines are not looked at.
        if (auto failure = events.check(line.time.stroke, line.time.distance)) {
            return file_error_message({line.line, *failure});
        }
    }
    const std::optional<SwimmerRecord> stored = look_alike_swimmer(db, file.swimmer.fullname);
    if (stored && stored->Amendable) return own_swimmer_refusal(stored->fullname);
    return file;
}

QString own_swimmer_refusal(const QString& fullname) {
    return QStringLiteral(
               "This file is for %1, one of your own swimmers. Times from another user's file "
               "are never added to your own swimmers, so nothing has been imported.")
        .arg(fullname);
}

std::variant<TimeFileImport, QString> import_time_file(Database& db, const TimeFile& file) {
    TimeFileImport import;
    import.fileSwimmer = file.swimmer.fullname;
    // Nothing is committed until every line has been handled; an early return or a throw skips the
    // commit.
    Transaction tx(db);
    QString owner;
    if (std::optional<SwimmerRecord> stored = look_alike_swimmer(db, file.swimmer.fullname)) {
        // The same refusal as the check, repeated here so that this function alone adds no times
        // to an amendable swimmer; it returns before any write.
        if (stored->Amendable) return own_swimmer_refusal(stored->fullname);
        owner = stored->fullname;
    } else {
        SwimmerRecord swimmer = file.swimmer;
        // A swimmer added from a file is not amendable, so a later file naming them passes the
        // own-swimmer test and adds to them.
        swimmer.Amendable = false;
        swimmer.image = QStringLiteral("None");
        add_swimmer(db, swimmer);
        import.swimmerAdded = true;
        owner = swimmer.fullname;
    }
    ReceivedTimes received(db);
    const QString fileSwimmer = look_alike_name(file.swimmer.fullname);
    for (const TimeFileLine& line : file.times) {
        // Exact equality is tried first, then the folded names decide, so a line for "ann lee" in
        // a file of "Ann Lee" passes when look_alike_name folds both alike.
        if (line.time.fullname != file.swimmer.fullname &&
            look_alike_name(line.time.fullname) != fileSwimmer) {
            import.refused.push_back(
                {line.line, QStringLiteral("the time is for %1, not for %2")
                                .arg(line.time.fullname, file.swimmer.fullname)});
            continue;
        }
        // Stored under the stored swimmer's name; copied only when the file
        // spells it otherwise.
        bool added = false;
        // owner is the stored spelling, which can differ from the file's; the copy renames the
        // time so it joins the stored swimmer's rows.
        if (line.time.fullname == owner) {
            added = received.add(line.time);
        } else {
            TimeRow time = line.time;
            time.fullname = owner;
            added = received.add(time);
        }
        // A time that received already holds makes add return false and is counted as existing,
        // not as an error.
        if (added) {
            ++import.added;
        } else {
            ++import.existing;
        }
    }
    tx.commit();
    return import;
}

QString import_counts(const TimeFileImport& import) {
    QString counts = QStringLiteral("%1 New Times have been added. --- %2 Times already existed.")
                         .arg(import.added)
                         .arg(import.existing);
    // The refused count is added only when at least one line was refused.
    if (!import.refused.empty()) {
        counts += QStringLiteral(" --- %1 Times were refused.").arg(import.refused.size());
    }
    return counts;
}

QStringList import_messages(const TimeFileImport& import) {
    QStringList messages;
    messages << (import.swimmerAdded
                     ? QStringLiteral("The new swimmer %1 has been added to your system.")
                           .arg(import.fileSwimmer)
                     : QStringLiteral("This swimmer %1 already exists.").arg(import.fileSwimmer));
    QString counts = import_counts(import);
    std::size_t listed = 0;
    for (const RefusedLine& refused : import.refused) {
        // listed is tested before it grows, so exactly kListedRefusals lines are listed: with 13
        // refusals, 10 lines appear, then "... and 3 more."
        if (listed++ == kListedRefusals) {
            counts +=
                QStringLiteral("\n... and %1 more.").arg(import.refused.size() - kListedRefusals);
            break;
        }
        counts += QStringLiteral("\nLine %1: %2.").arg(refused.line).arg(refused.reason);
    }
    messages << counts;
    return messages;
}
