#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// The layers, bottom-up, each folder under src with its rank. A file may
// include its own folder and the folders of a lower rank, and nothing else:
// not a folder of its own rank, not one above it, not a folder this table does
// not know. Two narrowings on top: trisessions serves only the folders listed
// as its users, and one subsystem reaches another only through a hand-over
// header given to it by name below.

namespace {

const QHash<QString, int> kRanks = {
    {"common", 0},        {"platform", 1},     {"store", 1},     {"screenkit", 2},
    {"trisessions", 3},   {"swimmerlog", 4},   {"swimtimes", 4}, {"targetsplits", 4},
    {"trainingdiary", 4}, {"longdistance", 4}, {"bikerun", 4},   {"timefiles", 4},
    {"printouts", 4},     {"shell", 5},
};

// A folder between the kit and the subsystems serves only these.
const QHash<QString, QStringList> kSharedUsers = {
    {"trisessions", {"longdistance", "bikerun", "shell"}},
};

// Which folder may open another's screen through which of its headers.
struct HandOver {
    const char* from;
    const char* header;
};
const HandOver kHandOvers[] = {
    {"swimtimes", "targetsplits/OpenLogSplits.h"},
    {"swimtimes", "targetsplits/OpenShowSplits.h"},
    {"swimmerlog", "printouts/PrintCv.h"},
};

bool handed_over(const QString& from, const QString& to) {
    for (const HandOver& h : kHandOvers) {
        if (from == QLatin1String(h.from) && to == QLatin1String(h.header)) return true;
    }
    return false;
}

// The files a source or form names: #include in either spelling, and a
// form's <header> lines.
QStringList includes_in(const QString& text) {
    static const QRegularExpression line(
        QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]|<header>([^<]+)</header>"),
        QRegularExpression::MultilineOption);
    QStringList found;
    auto matches = line.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        found << (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).trimmed();
    }
    return found;
}

// Why a file of folder `from` may not include `to`, or empty when it may.
// `srcFolders` are the folders that exist under src, known or not.
QString forbidden(const QString& from, const QString& to, const QSet<QString>& srcFolders) {
    if (!kRanks.contains(from)) return from + " is a folder the layers do not know";
    if (to.contains(QLatin1String(".."))) return QStringLiteral("an include climbs with ..");
    if (!to.contains(QLatin1Char('/'))) return {};  // own folder, generated form, library
    const QString toFolder = to.section(QLatin1Char('/'), 0, 0);
    if (!kRanks.contains(toFolder)) {
        return srcFolders.contains(toFolder) ? toFolder + " is a folder the layers do not know"
                                             : QString();  // a library's header
    }
    if (toFolder == from) return {};
    if (kSharedUsers.contains(toFolder) && !kSharedUsers[toFolder].contains(from)) {
        return toFolder + " serves only " + kSharedUsers[toFolder].join(QStringLiteral(", "));
    }
    const int a = kRanks[from];
    const int b = kRanks[toFolder];
    if (b < a) return {};
    if (b == a && handed_over(from, to)) return {};
    if (b == a) return from + " reaches " + toFolder + " past a hand-over it is given";
    return from + " reaches up into " + toFolder;
}

QSet<QString> folders_under(const QString& root) {
    const QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return {names.begin(), names.end()};
}

TEST(LayerRules, EveryIncludeUnderSrcFollowsTheLayers) {
    const QString root = QStringLiteral(KESTROVA_SOURCE_DIR);
    const QSet<QString> srcFolders = folders_under(root);
    QStringList broken;
    int files = 0;
    QDirIterator it(root, {"*.h", "*.cpp", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        if (!relative.contains(QLatin1Char('/'))) {
            broken << relative + " (a file outside every folder)";
            continue;
        }
        const QString folder = relative.section(QLatin1Char('/'), 0, 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        for (const QString& to : includes_in(QString::fromUtf8(file.readAll()))) {
            const QString why = forbidden(folder, to, srcFolders);
            if (!why.isEmpty()) broken << relative + " -> " + to + " (" + why + ")";
        }
    }
    EXPECT_GT(files, 0) << "no sources under " << root.toStdString();
    EXPECT_TRUE(broken.isEmpty()) << broken.join(QLatin1Char('\n')).toStdString();
}

TEST(LayerRules, EveryFolderUnderSrcHasARank) {
    for (const QString& folder : folders_under(QStringLiteral(KESTROVA_SOURCE_DIR))) {
        EXPECT_TRUE(kRanks.contains(folder)) << folder.toStdString();
    }
}

TEST(LayerRules, TheRulesCatchEachForbiddenLine) {
    struct Case {
        const char* from;
        const char* line;
        bool allowed;
    };
    const Case cases[] = {
        // Up the layers, in every spelling.
        {"swimtimes", "#include \"shell/FrmMain.h\"", false},
        {"swimtimes", "#include <shell/FrmMain.h>", false},
        {"swimtimes", "#include \"../shell/FrmMain.h\"", false},
        {"swimtimes", "<header>shell/BestTimeGrid.h</header>", false},
        {"screenkit", "#include \"swimtimes/frmlogtimes.h\"", false},
        {"screenkit", "#include \"trisessions/TriAnalysis.h\"", false},
        {"store", "#include \"screenkit/AppContext.h\"", false},
        {"common", "#include \"store/Database.h\"", false},
        {"common", "#include <platform/Services.h>", false},
        // Sideways: between the store and the platform, and between subsystems
        // past their hand-overs (a split screen on the time screens' header).
        {"store", "#include \"platform/Services.h\"", false},
        {"platform", "#include \"store/Database.h\"", false},
        {"targetsplits", "#include \"swimtimes/OpenLogTimes.h\"", false},
        {"swimtimes", "#include \"targetsplits/frmlogsplits.h\"", false},
        {"trainingdiary", "#include \"trisessions/TriPeriodGraph.h\"", false},
        // A folder the layers do not know, from either side.
        {"reports", "#include \"common/Dates.h\"", false},
        {"swimtimes", "#include \"reports/Sheet.h\"", false},
        // What the layers allow.
        {"store", "#include \"common/Dates.h\"", true},
        {"screenkit", "#include <store/Swimmers.h>", true},
        {"swimtimes", "#include \"targetsplits/OpenLogSplits.h\"", true},
        {"longdistance", "#include \"trisessions/TriLogScreen.h\"", true},
        {"shell", "#include \"swimtimes/frmlogtimes.h\"", true},
        {"bikerun", "<header>screenkit/KitChart.h</header>", true},
        {"swimtimes", "#include \"ui_frmlogtimes.h\"", true},
        {"swimtimes", "#include <QtCore/QString>", true},
    };
    const QSet<QString> srcFolders = [] {
        QSet<QString> folders{"reports"};
        for (auto it = kRanks.begin(); it != kRanks.end(); ++it) folders << it.key();
        return folders;
    }();
    for (const Case& c : cases) {
        const QStringList named = includes_in(QString::fromLatin1(c.line));
        ASSERT_EQ(named.size(), 1) << c.line;
        EXPECT_EQ(forbidden(c.from, named.front(), srcFolders).isEmpty(), c.allowed)
            << c.from << ": " << c.line;
    }
}

}  // namespace
