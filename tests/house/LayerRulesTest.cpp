#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// The layers, bottom-up: common and platform; store; screenkit; trisessions;
// the subsystems; shell. A file may include its own folder and the layers below
// it, with these limits:
// - store and common include no screen kit, trisessions, platform, subsystem or
//   shell; common includes no store either;
// - platform includes no store, common-with-store or screen kit;
// - the screen kit includes no trisessions, subsystem or shell;
// - trisessions includes no subsystem and no shell, and only long-distance and
//   bike and run include it;
// - a subsystem includes no shell, and another subsystem only through that
//   subsystem's hand-over header (listed below).

namespace {

const QStringList kSubsystems = {"swimmerlog",   "swimtimes", "targetsplits", "trainingdiary",
                                 "longdistance", "bikerun",   "timefiles",    "printouts"};

// The subsystems standing on trisessions.
const QStringList kTriSubsystems = {"longdistance", "bikerun"};

// The headers through which one subsystem opens another's screen.
const QStringList kHandOverHeaders = {
    "swimtimes/OpenLogTimes.h",
    "targetsplits/OpenLogSplits.h",
    "targetsplits/OpenShowSplits.h",
    "trainingdiary/OpenLogDistance.h",
    "trainingdiary/PrintTrainingGraphs.h",
};

QString layerOf(const QString& folder) {
    return kSubsystems.contains(folder) ? QStringLiteral("subsystem") : folder;
}

// Why `from` (a file's folder) may not include `to` (the included file's
// path), or empty when it may.
QString forbidden(const QString& from, const QString& to) {
    const QString toFolder = to.section(QLatin1Char('/'), 0, 0);
    if (from == toFolder) return {};
    const QString a = layerOf(from);
    const QString b = layerOf(toFolder);
    const QStringList screenSide = {"screenkit", "trisessions", "platform", "subsystem", "shell"};
    if ((a == "store" || a == "common") && screenSide.contains(b)) {
        return a + " reaches up into " + b;
    }
    if (a == "common" && b == "store") return QStringLiteral("common reaches into the store");
    if (a == "platform" && (b == "store" || b == "screenkit" || b == "trisessions" ||
                            b == "subsystem" || b == "shell")) {
        return "platform reaches into " + b;
    }
    if (a == "screenkit" && (b == "trisessions" || b == "subsystem" || b == "shell")) {
        return "the screen kit reaches into " + b;
    }
    if (a == "trisessions" && (b == "subsystem" || b == "shell")) {
        return "trisessions reaches into " + b;
    }
    if (a == "subsystem" && b == "trisessions" && !kTriSubsystems.contains(from)) {
        return from + " reaches into trisessions, which only long-distance and bike and run use";
    }
    if (a == "subsystem" && b == "shell") return QStringLiteral("a subsystem reaches into shell");
    if (a == "subsystem" && b == "subsystem" && !kHandOverHeaders.contains(to)) {
        return "another subsystem is reached past its hand-over header";
    }
    return {};
}

TEST(LayerRules, EveryIncludeUnderSrcFollowsTheLayers) {
    const QString root = QStringLiteral(KESTROVA_SOURCE_DIR);
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QStringList broken;
    int files = 0;
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        const QString folder = relative.section(QLatin1Char('/'), 0, 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = include.globalMatch(text);
        while (matches.hasNext()) {
            const QString to = matches.next().captured(1);
            if (!to.contains(QLatin1Char('/'))) continue;  // generated forms, own folder
            const QString arrow = relative + " -> " + to;
            const QString why = forbidden(folder, to);
            if (!why.isEmpty()) broken << arrow + " (" + why + ")";
        }
    }
    EXPECT_GT(files, 0) << "no sources under " << root.toStdString();
    EXPECT_TRUE(broken.isEmpty()) << broken.join(QLatin1Char('\n')).toStdString();
}

TEST(LayerRules, TheRulesCatchEachForbiddenArrow) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"store", "common/Dates.h", true},
        {"store", "screenkit/AppContext.h", false},
        {"common", "store/Database.h", false},
        {"common", "platform/Services.h", false},
        {"platform", "store/Database.h", false},
        {"platform", "screenkit/Screen.h", false},
        {"screenkit", "store/Swimmers.h", true},
        {"screenkit", "swimtimes/frmlogtimes.h", false},
        {"screenkit", "shell/FrmMain.h", false},
        {"swimtimes", "shell/FrmMain.h", false},
        {"swimtimes", "targetsplits/frmlogsplits.h", false},
        {"swimtimes", "targetsplits/OpenLogSplits.h", true},
        {"shell", "swimtimes/frmlogtimes.h", true},
        {"trisessions", "screenkit/Screen.h", true},
        {"trisessions", "store/TriData.h", true},
        {"trisessions", "longdistance/frmtri.h", false},
        {"trisessions", "bikerun/BikeRunEntry.h", false},
        {"trisessions", "shell/FrmMain.h", false},
        {"longdistance", "trisessions/TriLogScreen.h", true},
        {"bikerun", "trisessions/TriAnalysis.h", true},
        {"screenkit", "trisessions/TriAnalysis.h", false},
        {"common", "trisessions/TriEntry.h", false},
        {"store", "trisessions/TriAnalysis.h", false},
        {"platform", "trisessions/TriLogScreen.h", false},
        {"trainingdiary", "trisessions/TriPeriodGraph.h", false},
        {"swimtimes", "trisessions/TriEntry.h", false},
        {"shell", "trisessions/TriAnalysis.h", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forbidden(c.from, c.to).isEmpty(), c.allowed) << c.from << " -> " << c.to;
    }
}

}  // namespace
