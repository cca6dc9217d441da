#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

#include "store/DiaryRecords.h"

// The session file: a report of one swimmer's training sessions between two
// dates, built as text (lines ending with CR LF, the last line without) and
// saved as a rich-text file. Dates are in the short date form and numbers
// grouped by thousands as the regional settings write them.

// The head: the date and time of writing, the sender, the swimmer and the
// range, and the swimmer's totals (all sessions, the year and month noted when
// the screen opened, the first session).
struct SessionFileHead {
    QDateTime created;
    QString sender;
    QString swimmer;
    QDate from;
    QDate to;
    TrainingTotals totals;
};
QString session_file_head(const SessionFileHead& head);

// The 14 lines of one session.
QString session_block(const DiaryExportRow& session);

// " End of File", an empty line and the footer, with no line end after it.
QString session_file_end();

// The blocks of the sessions dated from `from` to `to`, both days included, in
// the order given, followed by the end.
QString session_file_body(const std::vector<DiaryExportRow>& sessions, const QDate& from,
                          const QDate& to);

// The name the save dialog proposes: the swimmer's name and "_Session_File",
// made safe as a file name ("/", "\" and ":" and leading dots become "_"),
// with ".rtf".
QString session_file_name(const QString& swimmer);

// The chosen path with ".rtf" added unless it ends so already (any letter case).
QString with_rtf_extension(const QString& path);
