#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <functional>
#include <map>

#include "bikerun/Frmbikerunanalysis.h"
#include "bikerun/Frmbikerunanalysisgraph.h"
#include "bikerun/Frmgraphbikerunweek.h"
#include "bikerun/frmbikerun.h"
#include "bikerun/frmbikerunplan.h"
#include "longdistance/Frmgraphlongdistance.h"
#include "longdistance/Frmgraphlongdistmon.h"
#include "longdistance/Frmtrianalysisgraph.h"
#include "longdistance/frmtri.h"
#include "longdistance/frmtrianalysis.h"
#include "platform/HelpFile.h"
#include "printouts/Frmprintouts.h"
#include "shell/Frmdatabase.h"
#include "shell/Frmnew.h"
#include "shell/Frmtips.h"
#include "shell/Frmweb.h"
#include "shell/frmAbout.h"
#include "shell/frmmaintaincontrol.h"
#include "store/ControlRow.h"
#include "support/ScreenTest.h"
#include "swimmerlog/FrmCreateSwimmer.h"
#include "swimmerlog/FrmDeleteSwimmers.h"
#include "swimmerlog/FrmSwimmers.h"
#include "swimmerlog/Frmgraphpdata.h"
#include "swimmerlog/Frmmaintainpersonaldata.h"
#include "swimmerlog/frmChangepicture.h"
#include "swimmerlog/frmcv.h"
#include "swimtimes/FrmDeletetimes.h"
#include "swimtimes/FrmShowtimes.h"
#include "swimtimes/Frmcomparecourses.h"
#include "swimtimes/Frmcomparetimes.h"
#include "swimtimes/Frmgraphtimes.h"
#include "swimtimes/frmlogtimes.h"
#include "swimtimes/frmshowsquadtimes.h"
#include "targetsplits/FrmTargetSplits.h"
#include "targetsplits/FrmTargetTimes.h"
#include "targetsplits/Frmdeletesplits.h"
#include "targetsplits/Frmshowsplits.h"
#include "targetsplits/Frmshowtargetsplits.h"
#include "targetsplits/frmShowTargets.h"
#include "targetsplits/frmlogsplits.h"
#include "timefiles/FrmExportalltimes.h"
#include "timefiles/Frmimport.h"
#include "timefiles/frmexport.h"
#include "timefiles/frmimporttargettimes.h"
#include "trainingdiary/FrmAllswims.h"
#include "trainingdiary/FrmDeleteDiary.h"
#include "trainingdiary/FrmExportSessions.h"
#include "trainingdiary/FrmShowSessionDetail.h"
#include "trainingdiary/Frmlogdistance.h"
#include "trainingdiary/Frmweeklydistance.h"
#include "trainingdiary/frmeditdeletetraining.h"
#include "trainingdiary/frmshowdistances.h"

// Every screen of the program, as a user asking for help meets it: the screen
// asks for a help context, the help file the program ships has a topic of that
// context (a context without one would open the viewer on its first page), and
// F1, wherever the focus stands as the screen opens, asks the help service for
// that topic. The screens are those of HACKING.md's screen index, which the
// screen index test holds to every screen class, those no menu entry opens
// included.

namespace {

using MakeScreen = std::function<std::unique_ptr<Screen>(AppContext&)>;

template <typename S>
MakeScreen made() {
    return [](AppContext& app) { return std::make_unique<S>(app, nullptr); };
}

// Every screen class, by name, made as it opens.
const std::map<QString, MakeScreen>& screen_makers() {
    static const std::map<QString, MakeScreen> makers = {
        {"FrmCreateSwimmer", made<FrmCreateSwimmer>()},
        {"FrmSwimmers", made<FrmSwimmers>()},
        {"frmChangepicture", made<frmChangepicture>()},
        {"FrmDeleteSwimmers", made<FrmDeleteSwimmers>()},
        {"Frmmaintainpersonaldata", made<Frmmaintainpersonaldata>()},
        {"Frmgraphpdata", made<Frmgraphpdata>()},
        {"frmcv", made<frmcv>()},
        {"frmlogtimes", made<frmlogtimes>()},
        {"FrmShowtimes", made<FrmShowtimes>()},
        {"FrmDeletetimes", made<FrmDeletetimes>()},
        {"Frmgraphtimes", made<Frmgraphtimes>()},
        {"Frmcomparetimes", made<Frmcomparetimes>()},
        {"Frmcomparecourses", made<Frmcomparecourses>()},
        {"frmshowsquadtimes", made<frmshowsquadtimes>()},
        {"FrmTargetTimes", made<FrmTargetTimes>()},
        {"frmShowTargets", made<frmShowTargets>()},
        {"FrmTargetSplits", made<FrmTargetSplits>()},
        {"Frmshowtargetsplits", made<Frmshowtargetsplits>()},
        {"frmlogsplits",
         [](AppContext& app) {
             return std::make_unique<frmlogsplits>(
                 app, nullptr,
                 LogSplitsHandOver{"Ann Lee", "Freestyle", "200", "SC", 15000, "02:30.00",
                                   QDate(2026, 12, 1)});
         }},
        {"Frmshowsplits",
         [](AppContext& app) {
             return std::make_unique<Frmshowsplits>(
                 app, nullptr, ShowSplitsHandOver{"Ann Lee", "Freestyle", "200"});
         }},
        {"Frmdeletesplits", made<Frmdeletesplits>()},
        {"Frmlogdistance", made<Frmlogdistance>()},
        {"FrmAllswims", made<FrmAllswims>()},
        {"FrmShowSessionDetail", made<FrmShowSessionDetail>()},
        {"frmeditdeletetraining", made<frmeditdeletetraining>()},
        {"FrmDeleteDiary", made<FrmDeleteDiary>()},
        {"FrmExportSessions", made<FrmExportSessions>()},
        {"Frmweeklydistance", made<Frmweeklydistance>()},
        {"frmshowdistances", made<frmshowdistances>()},
        {"frmtri", made<frmtri>()},
        {"frmtrianalysis", made<frmtrianalysis>()},
        {"Frmtrianalysisgraph", made<Frmtrianalysisgraph>()},
        {"Frmgraphlongdistance", made<Frmgraphlongdistance>()},
        {"Frmgraphlongdistmon", made<Frmgraphlongdistmon>()},
        {"frmbikerun", made<frmbikerun>()},
        {"Frmbikerunanalysis", made<Frmbikerunanalysis>()},
        {"Frmbikerunanalysisgraph", made<Frmbikerunanalysisgraph>()},
        {"Frmgraphbikerunweek", made<Frmgraphbikerunweek>()},
        {"frmbikerunplan", made<frmbikerunplan>()},
        {"frmexport", made<frmexport>()},
        {"FrmExportalltimes", made<FrmExportalltimes>()},
        {"Frmimport", made<Frmimport>()},
        {"frmimporttargettimes", made<frmimporttargettimes>()},
        {"Frmprintouts", made<Frmprintouts>()},
        {"frmmaintaincontrol", made<frmmaintaincontrol>()},
        {"Frmdatabase", made<Frmdatabase>()},
        {"Frmtips", made<Frmtips>()},
        {"frmAbout", made<frmAbout>()},
        {"Frmweb", made<Frmweb>()},
        {"Frmnew", made<Frmnew>()},
    };
    return makers;
}

// The classes of HACKING.md's screen index, in its order.
QStringList indexed_screens() {
    QFile file(QStringLiteral(KESTROVA_PROJECT_DIR "/HACKING.md"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype start = text.indexOf(QLatin1String("### Screen index"));
    if (start < 0) return {};
    static const QRegularExpression row(QStringLiteral("^\\| `(\\w+)` \\|"));
    QStringList screens;
    for (const QString& line : text.mid(start).split(QLatin1Char('\n')).mid(1)) {
        if (line.startsWith(QLatin1Char('#'))) break;
        const auto m = row.match(line);
        if (m.hasMatch()) screens << m.captured(1);
    }
    return screens;
}

// The help file as the program ships it in its folder.
const HelpFile& shipped_help() {
    static const HelpFile help =
        HelpFile::load(QStringLiteral(KESTROVA_PROGRAM_DIR "/kestrova.hlp"));
    return help;
}

TEST(HelpTopics, EveryIndexedScreenIsMadeHere) {
    const QStringList screens = indexed_screens();
    ASSERT_FALSE(screens.isEmpty()) << "HACKING.md has no screen index";
    QSet<QString> made;
    for (const auto& [name, make] : screen_makers()) made << name;
    for (const QString& screen : screens) {
        EXPECT_TRUE(made.remove(screen))
            << screen.toStdString() << " is in the screen index but not made by this test";
    }
    for (const QString& stray : made) {
        ADD_FAILURE() << stray.toStdString() << " is made here but not in the screen index";
    }
}

class ScreenHelp : public ScreenTest, public ::testing::WithParamInterface<QString> {
protected:
    ScreenHelp() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.setControl([](ControlRow& row) { row.defaultswimmer = QStringLiteral("Ann Lee"); });
        app.state.current_swimmer = QStringLiteral("Ann Lee");
    }
};

TEST_P(ScreenHelp, F1OpensTheScreensOwnTopic) {
    const HelpFile& help = shipped_help();
    ASSERT_FALSE(help.isEmpty()) << "no help file in the program's folder";
    const auto make = screen_makers().find(GetParam());
    if (make == screen_makers().end())
        GTEST_SKIP() << "not made here: see EveryIndexedScreenIsMadeHere";

    std::unique_ptr<Screen> screen = make->second(app);
    const int context = screen->helpContext();
    ASSERT_NE(context, 0) << "the screen asks for no help context";
    const HelpTopic* topic = help.topic(context);
    ASSERT_TRUE(topic) << "the help file has no topic " << context;
    EXPECT_FALSE(topic->body.trimmed().isEmpty()) << "topic " << context << " is empty";

    bool shown = false;
    fakes.opener->on(screen->objectName(), [&](Screen& s) {
        shown = true;
        QApplication::setActiveWindow(&s);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && s.isAncestorOf(focus) ? focus : &s, Qt::Key_F1);
        s.reject();
    });
    fakes.opener->open(*screen);
    ASSERT_TRUE(shown) << "the screen did not open";
    EXPECT_EQ(fakes.help->topics, QList<int>{context});
}

INSTANTIATE_TEST_SUITE_P(ScreenIndex, ScreenHelp, ::testing::ValuesIn(indexed_screens()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
