// The kill soak's two halves (scripts/soak.sh runs them). "write FOLDER COUNT"
// starts like the program (takes the folder, opens or makes the database) and
// saves up to COUNT times, each a swim time and a training session copied to a
// second swimmer in one transaction, printing each save's number once its
// commit has returned. "check FOLDER LOG" opens the file like the next start,
// checks the engine's integrity, that every save printed in LOG is in the file
// whole, and that no save is there in part.

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <cstdio>

#include "common/DatabasePassword.h"
#include "common/ProgramFolder.h"
#include "store/DataStore.h"
#include "swimtimes/SwimTimeLog.h"
#include "trainingdiary/TrainingSessions.h"

namespace {

const QString kFirst = QStringLiteral("Soak One");
const QString kSecond = QStringLiteral("Soak Two");

QString tag(qint64 number) {
    return QStringLiteral("soak %1").arg(number);
}

// The saves in the file: each number with how many of its three rows are there.
QMap<qint64, int> savesInFile(Database& db) {
    QMap<qint64, int> rows;
    for (const char* sql : {"SELECT memo FROM times WHERE memo LIKE 'soak %'",
                            "SELECT note FROM diary WHERE note LIKE 'soak %'"}) {
        Statement query = db.prepare(QString::fromLatin1(sql));
        while (query.next()) ++rows[query.text(0).mid(5).toLongLong()];
    }
    return rows;
}

int write(const QString& folder, int count) {
    ProgramFolderLock lock;
    const QString problem = lock.claim(folder);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 3;
    }
    Database db = open_database(folder, kDefaultDatabasePassword);
    const QMap<qint64, int> saved = savesInFile(db);
    qint64 number = saved.isEmpty() ? 0 : saved.lastKey();
    for (int i = 0; i < count; ++i) {
        ++number;
        Transaction tx(db);
        SwimRow swim;
        swim.fullname = kFirst;
        swim.stroke = QStringLiteral("Freestyle");
        swim.distance = 100;
        swim.date = QDate(2026, 1, 1).addDays(number % 300);
        swim.total = 6000 + number % 900;
        swim.swimtime = QStringLiteral("01:00.00");
        swim.course = QStringLiteral("SC");
        swim.memo = tag(number);
        save_swim_time(db, swim, 0);
        DiarySession session;
        session.fullname = kFirst;
        session.distance = 2000 + number;
        session.date = swim.date;
        session.note = tag(number);
        add_session(db, session, kSecond);
        tx.commit();
        std::printf("%lld\n", static_cast<long long>(number));
        std::fflush(stdout);
    }
    return 0;
}

int check(const QString& folder, const QString& logPath) {
    ProgramFolderLock lock;
    const QString problem = lock.claim(folder);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 3;
    }
    Database db = open_database(folder, kDefaultDatabasePassword);
    Statement integrity = db.prepare(QStringLiteral("PRAGMA integrity_check"));
    const QString verdict = integrity.next() ? integrity.text(0) : QString();
    const QMap<qint64, int> inFile = savesInFile(db);
    int partial = 0;
    for (auto it = inFile.cbegin(); it != inFile.cend(); ++it) {
        if (it.value() != 3) ++partial;
    }
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly)) return 2;
    int reported = 0;
    int lost = 0;
    while (!log.atEnd()) {
        bool ok = false;
        const qint64 number = log.readLine().trimmed().toLongLong(&ok);
        if (!ok) continue;
        ++reported;
        if (inFile.value(number) != 3) ++lost;
    }
    std::printf(
        "integrity %s; %d saves reported, %lld in the file, %d reported but missing, "
        "%d in part\n",
        qPrintable(verdict), reported, static_cast<long long>(inFile.size()), lost, partial);
    return verdict == QLatin1String("ok") && lost == 0 && partial == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        if (arguments.size() == 4 && arguments.at(1) == QLatin1String("write")) {
            return write(arguments.at(2), arguments.at(3).toInt());
        }
        if (arguments.size() == 4 && arguments.at(1) == QLatin1String("check")) {
            return check(arguments.at(2), arguments.at(3));
        }
    } catch (const DbError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return 4;
    }
    std::fprintf(stderr, "usage: kestrova_soak write FOLDER COUNT | check FOLDER LOG\n");
    return 2;
}
