// The program while another program holds its database file (BEGIN EXCLUSIVE
// in the engine's shell): every step that cannot read or write the file says
// that it is locked, no failure reaches the event loop, and the same step
// works once the other program lets go.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <optional>

#include "screenkit/CourseOptions.h"
#include "screenkit/GuardedApplication.h"
#include "shell/FrmMain.h"
#include "shell/Tips.h"
#include "shell/WalkThrough.h"
#include "store/DiaryRecords.h"
#include "store/LoggedSplits.h"
#include "store/PersonalData.h"
#include "store/Targets.h"
#include "store/TriData.h"
#include "support/Seeding.h"
#include "support/SwimmersScreenTest.h"

namespace {

const QString kLocked = QStringLiteral("locked by another program");

class LockedFile : public SwimmersScreenTest {
protected:
    // The boxes shown since `from` that say the file is locked.
    QStringList lockBoxesSince(qsizetype from) const {
        QStringList told;
        for (qsizetype i = from; i < fakes.messages->shown.size(); ++i) {
            const QString& text = fakes.messages->shown[i].text;
            if (text.contains(kLocked)) told << text;
        }
        return told;
    }
    // The boxes shown since `from` that tell a failure of any kind.
    QStringList failuresSince(qsizetype from) const {
        QStringList told;
        for (qsizetype i = from; i < fakes.messages->shown.size(); ++i) {
            const QString& text = fakes.messages->shown[i].text;
            if (text.contains(kLocked) || text.contains(QStringLiteral("Error"))) told << text;
        }
        return told;
    }
    QString boxesSince(qsizetype from) const {
        return fakes.messages->texts().mid(from).join(QStringLiteral("\n---\n"));
    }
    // Drives a screen of the walk: a control the user could not reach fails
    // the test by name here, rather than ending the walk in the about box's
    // error box.
    static FakeOpener::Handler driving(const QString& name, FakeOpener::Handler drive) {
        return [name, drive](Screen& s) {
            try {
                drive(s);
            } catch (const ui::ControlError& error) {
                ADD_FAILURE() << name.toStdString() << ": " << error.what();
            }
        };
    }
    static int failuresCaught() { return GuardedApplication::instance()->failuresCaught(); }
};

// Escape on the tip of the day at the start while another program holds the
// file: the reminders that follow cannot be read, which is told, and the main
// window stays and works once the file is free.
TEST_F(LockedFile, EscapeOnTheTipOfTheDayAtTheStart) {
    fakes.settings->values.remove(kShowTipsSetting);
    std::optional<AnotherProgramHolding> other;
    fakes.opener->on("Frmtips", [&](Screen& tips) {
        other.emplace(program);
        QTest::keyClick(&tips, Qt::Key_Escape);
        EXPECT_FALSE(tips.isVisible());
    });
    FrmMain window(app);
    EXPECT_TRUE(window.load());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(lockBoxesSince(0).size(), 1) << boxesSince(0).toStdString();

    other->letGo();
    fakes.messages->clear();
    window.findChild<QAction*>("mnushowtips")->trigger();
    EXPECT_EQ(fakes.opener->opened, (QStringList{"Frmtips", "Frmtips"}));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

// The main window's own controls while the file is held: the course, the
// swimmer list, a toolbar button and a menu entry each say the file is locked,
// and each works once it is free.
TEST_F(LockedFile, TheMainWindow) {
    program.addTime(kAnn, QStringLiteral("Freestyle"), 100, QStringLiteral("LC"), 6512,
                    QDate(2026, 3, 1));
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    window.activateWindow();
    const int caughtBefore = failuresCaught();
    auto* toolbar = ui::find<QToolBar>(&window, "Toolbar1");
    const auto steps = [&] {
        ui::click(&window, "Optlc");
        ui::pick(&window, "Cmbswimmer", kBob);
        QTest::mouseClick(toolbar->widgetForAction(ui::find<QAction>(&window, "sbrgraf")),
                          Qt::LeftButton);
        window.findChild<QAction*>("mnushowtimes")->trigger();
    };
    {
        AnotherProgramHolding other(program);
        steps();
        // Each step, and the refresh after the screen that did not open.
        EXPECT_EQ(lockBoxesSince(0).size(), 5) << boxesSince(0).toStdString();
        EXPECT_EQ(fakes.messages->shown.size(), 5);
    }
    EXPECT_TRUE(window.isVisible());
    fakes.messages->clear();
    ui::pick(&window, "Cmbswimmer", kAnn);
    steps();
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << boxesSince(0).toStdString();
    EXPECT_EQ(fakes.opener->opened, QStringList{"FrmShowtimes"});
    EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kBob);
    EXPECT_EQ(failuresCaught(), caughtBefore);
}

// The about box's walk while another program holds the file, then again as
// it takes the file while each screen stands: every screen says the file is
// locked as it opens or at its main action, stays usable, and does the same
// action once the other program lets go. Nothing reaches the event loop.
TEST_F(LockedFile, EveryScreenOfTheWalk) {
    // Something for every screen to find: Ann's swims, sessions, targets and
    // measures, and a swim handed over to the split screen.
    program.addTime(kAnn, QStringLiteral("Freestyle"), 100, QStringLiteral("SC"), 6512,
                    QDate(2026, 3, 1));
    program.addTime(kAnn, QStringLiteral("Freestyle"), 50, QStringLiteral("SC"), 3100,
                    QDate(2026, 12, 10));
    add_session(db, seed::diarySession(kAnn, QDate(2026, 12, 7), 2500));
    add_tri_session(db, seed::swim(kAnn, QDate(2026, 12, 8), 3000, 3600));
    add_personal_data(db, PersonalDataEntry{0, kAnn, QDate(2026, 12, 1), 60, 1.7, 55});
    save_target(db, TargetRow{kAnn, QStringLiteral("Freestyle"), 100, QStringLiteral("SC"),
                              QDate(2027, 3, 1), QStringLiteral("01:04.00"), 6400, std::nullopt});
    save_split_targets(db, seed::evenTargetSplits(kAnn, 3000, QDate(2027, 3, 1)));
    SplitTimesRow splits{kAnn,
                         QStringLiteral("Freestyle"),
                         100,
                         QStringLiteral("SC"),
                         QDate(2026, 3, 1),
                         QStringLiteral("01:05.12"),
                         6512,
                         50,
                         {}};
    splits.times[0] = 3200;
    splits.times[1] = 3312;
    save_split_times(db, splits);
    ProgramState& state = app.state;
    state.logged_total = 3100;
    state.logged_swimtime = QStringLiteral("00:31.00");
    state.logged_date = QStringLiteral("2026-12-10");
    state.current_stroke = QStringLiteral("Freestyle");
    state.current_distance = QStringLiteral("50");
    state.current_course = QStringLiteral("SC");
    const QString timeFile = program.path(QStringLiteral("di.atf"));
    const QString targetFile = program.path(QStringLiteral("targets.tar"));
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(timeFile,
          "File created by Kestrova on 2026-12-14-10:30:05\r\n"
          "File sent by - Coach Kim\r\n"
          "All Times for Di Eve\r\n"
          "Eve,Di,Di Eve,2010-05-01,F,false,,\r\n"
          "Di Eve,Freestyle,100,2026-11-28,01:05.30,6530,Town,,0,,no,no,no,SC,0\r\n");
    write(targetFile, "Heading\r\nFreestyle,50,00:30.00,3000,SC\r\n");

    FrmMain window(app);
    ASSERT_TRUE(window.load());
    const int caughtBefore = failuresCaught();
    // From here on another program holds the file, until it lets go.
    AnotherProgramHolding other(program);

    // Each screen's main action, as the user does it, and what that leaves
    // once the file is free. In the second walk `prepare` runs while the file
    // is free, `act` while it is held and again once it is free, then
    // `worked`; in the first, the file is held throughout.
    struct Use {
        std::function<void(Screen&)> prepare;
        std::function<void(Screen&)> act;
        std::function<void(Screen&)> worked;
        bool readsFile = true;
    };
    const auto clicking = [](const char* button) {
        return [button](Screen& s) { ui::click(&s, QString::fromLatin1(button)); };
    };
    const auto picking = [](std::vector<std::pair<const char*, const char*>> picks) {
        return [picks](Screen& s) {
            for (const auto& [list, item] : picks) ui::pick(&s, list, item);
        };
    };
    const auto course = [](const char* options, const QString& code) {
        return [options, code](Screen& s) {
            ui::click(&s, ui::find<CourseOptions>(&s, options)->option(code)->objectName());
        };
    };
    const auto told = [this](const QString& text) {
        return [this, text](Screen&) {
            EXPECT_TRUE(fakes.messages->texts().contains(text)) << text.toStdString();
        };
    };
    const auto filled = [](const char* view) {
        return [view](Screen& s) {
            EXPECT_GT(ui::find<QAbstractItemView>(&s, view)->model()->rowCount(), 0) << view;
        };
    };
    const auto stored = [this](const char* table, const char* column, const char* value,
                               qint64 count) {
        return [this, table, column, value, count](Screen&) {
            EXPECT_EQ(seed::countRows(db, table, column, value), count) << table;
        };
    };
    // A save dialog answered with `path` once the file is free (a held file
    // is refused before the dialog).
    const auto exporting = [&](const QString& path) {
        return [&, path](Screen& s) {
            if (!other.holding()) fakes.files->answer(path);
            ui::click(&s, "Cmddestination");
        };
    };
    const auto exists = [](const QString& path) {
        return [path](Screen&) { EXPECT_TRUE(QFile::exists(path)) << path.toStdString(); };
    };
    const auto reading = [&](const QString& path) {
        return [&, path](Screen& s) {
            fakes.files->answer(path);
            ui::click(&s, "Cmdimport");
        };
    };
    const auto yesThen = [&](const char* button) {
        return [&, button](Screen& s) {
            fakes.messages->answerYes();
            ui::click(&s, button);
        };
    };
    const QString btf = program.path(QStringLiteral("ann.btf"));
    const QString atf = program.path(QStringLiteral("ann.atf"));
    const QMap<QString, Use> uses = {
        {"FrmCreateSwimmer",
         {[](Screen& s) {
              ui::type(&s, "TxtFirstnamecre", "Cy");
              ui::type(&s, "txtlastnamecre", "Dee");
              ui::click(&s, "Optfemale");
              ui::typeDate(&s, "DTPickercre", QDate(1998, 5, 17));
          },
          // With the file free, Save asks about the picture not chosen.
          [&](Screen& s) {
              if (!other.holding()) fakes.messages->answerYes();
              ui::click(&s, "CmdUpdate");
          },
          stored("swimmers", "fullname", "Cy Dee", 1)}},
        // A failed save keeps Save off until the swimmer is chosen again.
        {"frmChangepicture",
         {nullptr,
          [this](Screen& s) {
              if (!ui::isEnabled(&s, "cmdupdate")) ui::pick(&s, "CmbSwimmer", kAnn);
              ui::type(&s, "Txtnewclub", "Otters");
              ui::click(&s, "cmdupdate");
          },
          told("Swimmer's new details have been saved.")}},
        {"FrmDeleteSwimmers",
         {clicking("CmdNextswimmer"), yesThen("Cmddeleteswimmer"),
          [this](Screen&) { EXPECT_EQ(seed::countRows(db, "swimmers"), 2); }}},
        {"FrmSwimmers", {nullptr, clicking("CmdNextswimmer"), nullptr}},
        // The swim logged is the one the split screen is handed next.
        {"frmlogtimes",
         {[](Screen& s) {
              ui::pick(&s, "CmbStroke", "Freestyle");
              ui::pick(&s, "cmbDistance", "50");
              ui::type(&s, "txtminutes", "00");
              ui::type(&s, "Txtseconds", "31");
              ui::type(&s, "Txthundreds", "00");
          },
          [&](Screen& s) {
              if (!other.holding()) fakes.messages->answerNo();  // no splits now
              ui::click(&s, "cmdupdate");
          },
          stored("times", "distance", "50", 2)}},
        {"FrmShowtimes", {nullptr, clicking("cmdshowtimes"), filled("MSFlexGrid1")}},
        {"Frmcomparetimes", {nullptr, clicking("CmdShowdata"), filled("MSHFlexGrid1")}},
        {"frmlogsplits",
         {[](Screen& s) {
              ui::click(&s, "opt50");
              ui::type(&s, "Txtseconds", "31");
              ui::click(&s, "Cmdok");
          },
          clicking("cmdupdate"), stored("split_times", "fullname", "Ann Lee", 2)}},
        {"Frmgraphtimes",
         {picking({{"CmbStroke", "Freestyle"}, {"cmbDistance", "100"}}), clicking("Cmdgettimes"),
          filled("ListView1")}},
        {"FrmDeletetimes", {nullptr, clicking("Cmdgettimes"), filled("ListView1")}},
        {"frmexport", {nullptr, exporting(btf), exists(btf)}},
        {"FrmExportalltimes", {nullptr, exporting(atf), exists(atf)}},
        {"Frmimport",
         {reading(timeFile), clicking("CmdAdd"), stored("swimmers", "fullname", "Di Eve", 1)}},
        {"FrmTargetTimes",
         {[](Screen& s) {
              ui::pick(&s, "CmbStroke", "Freestyle");
              ui::pick(&s, "cmbDistance", "200");
              ui::type(&s, "txtminutes", "02");
              ui::type(&s, "Txtseconds", "05");
              ui::type(&s, "Txthundreds", "00");
          },
          clicking("cmdupdate"), stored("targets", "distance", "200", 1)}},
        {"frmShowTargets", {nullptr, course("CourseType", "SC"), filled("ListView1")}},
        {"frmimporttargettimes",
         {reading(targetFile), yesThen("CmdAdd"), stored("targets", "distance", "50", 1)}},
        {"FrmTargetSplits",
         {picking({{"CmbStroke", "Freestyle"}}), picking({{"cmbDistance", "200"}}), nullptr}},
        {"Frmshowtargetsplits", {nullptr, course("CourseType", "LC"), filled("ListView1")}},
        {"Frmshowsplits", {nullptr, clicking("cmdshowtimes"), filled("MSFlexGrid1")}},
        {"Frmdeletesplits",
         {picking({{"CmbStroke", "Freestyle"}, {"cmbDistance", "100"}}), clicking("Cmdgettimes"),
          filled("ListView1")}},
        {"Frmlogdistance",
         {[](Screen& s) { ui::type(&s, "txtdistswum", "2500"); }, clicking("cmdupdate"),
          told("New Training session saved for Ann Lee")}},
        {"frmshowdistances", {nullptr, clicking("Cmdgetdata"), nullptr}},
        {"FrmAllswims", {nullptr, clicking("Cmdgetdata"), filled("MSHFlexGrid1")}},
        {"FrmDeleteDiary", {nullptr, clicking("Cmdgetdata"), filled("MSHFlexGrid1")}},
        {"FrmExportSessions", {nullptr, clicking("Cmdgetdata"), nullptr}},
        {"FrmShowSessionDetail", {nullptr, clicking("Cmdgetdata"), nullptr}},
        {"Frmweeklydistance", {nullptr, clicking("Cmdgetdata"), nullptr}},
        {"frmeditdeletetraining", {nullptr, clicking("Cmdgetdiary"), filled("ListView1")}},
        {"Frmprintouts",
         {nullptr, clicking("CmdPBS"),
          [this](Screen&) { EXPECT_FALSE(fakes.printer->jobs.empty()); }}},
        {"frmmaintaincontrol", {clicking("Cmdchange"), clicking("CmdUpdate"), nullptr}},
        {"Frmdatabase",
         {nullptr, clicking("Cmdbackup"),
          [this](Screen&) { EXPECT_TRUE(fakes.messages->last().startsWith("Backup Complete.")); }}},
        {"Frmweb",
         {nullptr, clicking("cmdgeneral"),
          [this](Screen&) { EXPECT_FALSE(fakes.desktop->addresses.isEmpty()); }, false}},
        {"Frmmaintainpersonaldata",
         {[](Screen& s) { ui::type(&s, "Txtweight", "61"); }, clicking("CmdUpdate"),
          stored("personaldata", "fullname", "Ann Lee", 2)}},
        {"Frmgraphpdata", {nullptr, clicking("Cmdgetdata"), filled("ListView1")}},
        {"frmtri",
         {[](Screen& s) {
              ui::type(&s, "txtdistswum", "1500");
              ui::type(&s, "txtmins", "30");
          },
          clicking("CmdUpdate"), stored("tridata", "fullname", "Ann Lee", 2)}},
        {"frmtrianalysis", {nullptr, clicking("Cmdgetdata"), filled("ListView1")}},
    };
    const auto leave = [](Screen& s, const QString& name) {
        QTest::keyClick(s.focusWidget() ? s.focusWidget() : &s, Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible()) << name.toStdString() << " left with Escape";
    };
    QStringList walk;
    for (const WalkThroughStep& step : walk_through_steps()) {
        if (step.factory()) walk << QString::fromLatin1(step.screen);
    }
    for (const QString& name : walk) EXPECT_TRUE(uses.value(name).act) << name.toStdString();

    // The first walk, the file held from the start: a screen that reads the
    // file as it opens says why it does not open; one that opens says so at
    // its action.
    for (const QString& name : walk) {
        fakes.opener->on(name, driving(name, [&, name](Screen& s) {
                             const qsizetype from = fakes.messages->shown.size();
                             const Use use = uses.value(name);
                             if (use.prepare) use.prepare(s);
                             // A screen that reads the file to prepare the action says so there.
                             if (use.act && lockBoxesSince(from).isEmpty()) use.act(s);
                             if (use.readsFile) {
                                 EXPECT_FALSE(lockBoxesSince(from).isEmpty())
                                     << name.toStdString() << " opened and used, held:\n"
                                     << boxesSince(from).toStdString();
                             }
                             EXPECT_TRUE(s.isVisible()) << name.toStdString();
                             leave(s, name);
                         }));
    }
    fakes.opener->on("frmAbout", [&](Screen& about) { ui::click(&about, "Image2"); });
    window.findChild<QAction*>("mnuabout")->trigger();
    for (const QString& name : fakes.opener->refused) {
        bool said = false;
        for (const QString& text : lockBoxesSince(0)) {
            said = said || text.contains(QStringLiteral("Error Proc       :") + name + '.');
        }
        EXPECT_TRUE(said) << name.toStdString() << " refused to open without saying why";
    }
    EXPECT_EQ(fakes.opener->opened.size() + fakes.opener->refused.size(), walk.size() + 1)
        << "every screen of the walk and the about box: "
        << fakes.opener->opened.join(", ").toStdString() << " / "
        << fakes.opener->refused.join(", ").toStdString() << "\n"
        << boxesSince(0).toStdString();
    EXPECT_EQ(failuresCaught(), caughtBefore);

    // The second walk, the file free as each screen opens: the other program
    // takes it for the main action, then lets go, and the action works.
    other.letGo();
    fakes.opener->opened.clear();
    fakes.opener->refused.clear();
    for (const QString& name : walk) {
        fakes.opener->on(
            name, driving(name, [&, name](Screen& s) {
                const Use use = uses.value(name);
                if (!use.act) return;
                if (use.prepare) use.prepare(s);
                other.hold();
                // However the drive ends, the other program lets go.
                const std::unique_ptr<AnotherProgramHolding, void (*)(AnotherProgramHolding*)>
                    letGo(&other, [](AnotherProgramHolding* holder) {
                        if (holder->holding()) holder->letGo();
                    });
                const qsizetype from = fakes.messages->shown.size();
                use.act(s);
                if (use.readsFile) {
                    EXPECT_FALSE(lockBoxesSince(from).isEmpty())
                        << name.toStdString() << " used, held:\n"
                        << boxesSince(from).toStdString();
                }
                EXPECT_TRUE(s.isVisible()) << name.toStdString();
                other.letGo();
                const qsizetype freed = fakes.messages->shown.size();
                if (s.isVisible()) use.act(s);
                EXPECT_TRUE(failuresSince(freed).isEmpty())
                    << name.toStdString() << " used, free:\n"
                    << boxesSince(freed).toStdString();
                if (use.worked) use.worked(s);
                if (s.isVisible()) leave(s, name);
            }));
    }
    window.findChild<QAction*>("mnuabout")->trigger();
    EXPECT_EQ(fakes.opener->opened.size(), walk.size() + 1)
        << fakes.opener->opened.join(", ").toStdString() << " / "
        << fakes.opener->refused.join(", ").toStdString();
    EXPECT_TRUE(fakes.messages->allAnswersUsed());
    EXPECT_EQ(failuresCaught(), caughtBefore);
}

}  // namespace
