/*
 * Tests the information screens: the web screen, the what's-new screen, the about box with its
 * system-information button and its walk-through, and the main window's favourite web buttons and
 * Help menu entries. Every address passes is_browser_address before the desktop service is asked
 * to open it. The fakes record the addresses opened, the messages shown, the help topics, the
 * sounds and the screens opened, and the tests compare those records. OpenerOnPath swaps in the
 * real desktop service and puts a script first on PATH, so the real process-launching path runs
 * end to end.
 */
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "platform/QtServices.h"
#include "shell/FrmMain.h"
#include "shell/Frmnew.h"
#include "shell/Frmweb.h"
#include "shell/WalkThrough.h"
#include "shell/WebSite.h"
#include "shell/frmAbout.h"
#include "support/Fixtures.h"
#include "support/SwimmersScreenTest.h"

namespace {

// Accepted: only absolute http or https addresses with a host, with the scheme in any case and
// with no spaces anywhere, including a leading one. Any other scheme, a bare path, an empty host
// and the empty string are all refused.
TEST(WebAddresses, OnlyWellFormedHttpOrHttpsGoesToTheBrowser) {
    struct Case {
        const char* address;
        bool browser;
    };
    const Case cases[] = {
        {"http://www.kestrova.example/", true},
        {"https://swim.example.org/index_files/Targets.htm", true},
        {"HTTP://WWW.SWIM.EXAMPLE", true},
        {"file:///etc/passwd", false},
        {"file://www.swim.example/x", false},
        {"javascript:alert(1)", false},
        {"mailto:coach@swim.example", false},
        {"/usr/bin/xterm", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"http://www.swim.example/a b", false},
        {" http://www.swim.example", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_browser_address(QString::fromUtf8(c.address)), c.browser) << c.address;
    }
    // web_site_page joins a base and a page path without doubling the slash, whether or not the
    // base ends with one.
    EXPECT_EQ(web_site_page("http://www.kestrova.example/", "/index_files/Targets.htm"),
              "http://www.kestrova.example/index_files/Targets.htm");
    EXPECT_EQ(web_site_page("https://swim.example", "/index_files/timefiles.htm"),
              "https://swim.example/index_files/timefiles.htm");
}

using InformationScreens = SwimmersScreenTest;

TEST_F(InformationScreens, TheWebScreensButtonsOpenTheSitesPages) {
    auto s = showActiveScreen<Frmweb>();
    EXPECT_EQ(ui::focused(), "cmdgeneral") << "the first page is one key away";
    EXPECT_EQ(s->windowTitle(), "Kestrova on the Web.");
    EXPECT_EQ(ui::text(s.get(), "lblheading"), "  Visit Kestrova on the Web.  ");
    EXPECT_EQ(ui::text(s.get(), "StatusBarexportPanel1"),
              "Select the area of the Kestrova web site you want to visit.");
    // These first three clicks use the built-in site; the fourth click uses the site address
    // stored in the settings. The four addresses are checked in click order.
    for (const char* button : {"cmdgeneral", "Cmdtargets", "Cmdbesttimes"}) {
        ui::click(s.get(), button);
    }
    fakes.settings->values[kWebSiteAddressKey] = QStringLiteral("https://swim.example.org");
    ui::click(s.get(), "Cmdtargets");
    EXPECT_EQ(fakes.desktop->addresses,
              (QStringList{"http://www.kestrova.example/",
                           "http://www.kestrova.example/index_files/Targets.htm",
                           "http://www.kestrova.example/index_files/timefiles.htm",
                           "https://swim.example.org/index_files/Targets.htm"}));
    EXPECT_TRUE(s->isVisible()) << "the screen stays open";

    fakes.desktop->addresses.clear();
    // A stored file address fails the browser check, so none of the three buttons opens anything,
    // and the fake desktop's list stays empty.
    fakes.settings->values[kWebSiteAddressKey] = QStringLiteral("file:///usr/bin/xterm");
    for (const char* button : {"cmdgeneral", "Cmdtargets", "Cmdbesttimes"}) {
        ui::click(s.get(), button);
    }
    EXPECT_TRUE(fakes.desktop->addresses.isEmpty()) << "a local file is never opened";
    ui::click(s.get(), "Cmdhelp");
    // The help button asks the help service for topic 600.
    EXPECT_EQ(fakes.help->topics, QList<int>{600});
}

TEST_F(InformationScreens, WhatsNewShowsTheNotesAndOpensTheSite) {
    auto s = showActiveScreen<Frmnew>();
    EXPECT_EQ(s->windowTitle(), "Whats new in this version.");
    EXPECT_EQ(ui::text(s.get(), "lblheading"), " What's new in this version");
    EXPECT_EQ(ui::text(s.get(), "StatusBarexportPanel1"),
              "Select the area of the Kestrova web site you want to visit.");
    EXPECT_TRUE(ui::text(s.get(), "txtnew1").contains("SCY - 25 yards"));
    EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(s.get(), "cmdgeneral"));
    // Return on the focused first button activates it, opening the site's home page and leaving
    // the screen open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(fakes.desktop->addresses, QStringList{"http://www.kestrova.example/"});
    EXPECT_TRUE(s->isVisible());
}

TEST_F(InformationScreens, TheMainWindowsFavouriteMustBeAWebAddress) {
    program.setControl([](ControlRow& row) {
        row.website1 = QStringLiteral("http://www.swim.example/club");
        // The second favourite holds backslashes and a space, so it fails the browser check. It is
        // reported in a message, with the address after a blank line, and it is not opened.
        row.website2 = QStringLiteral("http://www.swim.example/\\..\\x y");
    });
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    ui::click(&window, "Cmdweb1");
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    ui::click(&window, "Cmdweb2");
    EXPECT_EQ(fakes.desktop->addresses, QStringList{"http://www.swim.example/club"});
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{kUnopenableFavouriteText + "\n\nhttp://www.swim.example/\\..\\x y"})
        << "a favourite that cannot be opened says so, with its address";
}

// With no browser to start, every web button says so and gives the address to
// open by hand.
TEST_F(InformationScreens, WithNoBrowserEveryWebButtonSaysSoAndGivesTheAddress) {
    fakes.desktop->noBrowser = true;
    // The no-browser message is a fixed text, a blank line, and the address to open by hand.
    const auto told = [](const QString& address) { return kNoBrowserText + "\n\n" + address; };
    {
        auto s = showActiveScreen<Frmweb>();
        ui::click(s.get(), "Cmdtargets");
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{told("http://www.kestrova.example/index_files/Targets.htm")});
    }
    fakes.messages->clear();
    {
        auto s = showActiveScreen<Frmnew>();
        ui::click(s.get(), "cmdgeneral");
        EXPECT_EQ(fakes.messages->texts(), QStringList{told("http://www.kestrova.example/")});
    }
    fakes.messages->clear();
    program.setControl([](ControlRow& row) {
        row.website1 = QStringLiteral("http://www.swim.example/club");
        row.website2 = QStringLiteral("http://www.file:///etc/passwd");
    });
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    ui::click(&window, "Cmdweb1");
    ui::click(&window, "Cmdweb2");
    EXPECT_EQ(fakes.messages->texts(), (QStringList{told("http://www.swim.example/club"),
                                                    told("http://www.file:///etc/passwd")}));
    // The fake desktop records every address it was asked to open, even when it reports no
    // browser. mid(2) skips the two addresses asked for by the earlier screens.
    EXPECT_EQ(fakes.desktop->addresses.mid(2),
              (QStringList{"http://www.swim.example/club", "http://www.file:///etc/passwd"}))
        << "the stored address, exactly";

    fakes.messages->clear();
    fakes.desktop->noBrowser = false;
    ui::click(&window, "Cmdweb1");
    EXPECT_TRUE(fakes.messages->texts().isEmpty()) << "opened: nothing to say";

    // An opener that fails only a while later, once the screen that asked has
    // closed, is heard of all the same.
    {
        auto s = showActiveScreen<Frmweb>();
        ui::click(s.get(), "Cmdbesttimes");
    }
    // failOpeners fails every opener still pending after the asking screen is gone. That covers
    // the favourite clicked while the browser was available and the best-times page, so both get a
    // message, in click order.
    fakes.desktop->failOpeners();
    EXPECT_EQ(fakes.messages->texts(),
              (QStringList{told("http://www.swim.example/club"),
                           told("http://www.kestrova.example/index_files/timefiles.htm")}));
}

// The desktop's own opener, xdg-open, stood in for by a file of the given text
// first on the path, while the program's real desktop service stands in for
// the fake one; both come back after.
class OpenerOnPath {
public:
    // Writes the script owner-readable and owner-executable, puts its temporary directory first on
    // PATH, then swaps the real platform services into place of the fakes.
    OpenerOnPath(Services& services, const QByteArray& text)
        : m_services(services), m_path(qgetenv("PATH")) {
        const QString opener = m_bin.filePath(QStringLiteral("xdg-open"));
        write_file(opener, text);
        EXPECT_TRUE(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
        std::swap(m_services.desktop, m_real.desktop);
    }
    // Restores the services first and PATH second, the reverse of the constructor's order.
    ~OpenerOnPath() {
        std::swap(m_services.desktop, m_real.desktop);
        qputenv("PATH", m_path);
    }
    // Copying is deleted because each copy's destructor would swap the services back and reset
    // PATH again.
    OpenerOnPath(const OpenerOnPath&) = delete;
    OpenerOnPath& operator=(const OpenerOnPath&) = delete;

    // The lines the opener wrote to a file beside it.
    QStringList lines(const char* name) const {
        // Splits on newlines and drops empty parts, so a trailing newline adds no empty entry.
        return QString::fromUtf8(file_bytes(m_bin.filePath(QString::fromLatin1(name))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void write(const char* name, const QByteArray& text) const {
        write_file(m_bin.filePath(QString::fromLatin1(name)), text);
    }

private:
    Services& m_services;
    QTemporaryDir m_bin;
    QByteArray m_path;
    // Built before the constructor body runs, so the swap always has a complete real service set
    // to put in.
    Services m_real = make_platform_services();
};

// A stand-in opener that records its arguments, waits for a go and exits with
// a given code: the program does not wait for it, and a failure (xdg-open's
// 3: no browser found) is told once it exits, over the window in front by
// then, even when the screen that asked has closed; success says nothing.
TEST_F(InformationScreens, AnOpenerThatFindsNoBrowserIsHeardOfWhenItExits) {
    // The script appends its argument count and first argument to "asked", polls for a "go" file,
    // and reads its exit code from "code". It then appends its argument to "ended" and exits with
    // that code.
    const OpenerOnPath opener(fakes.services,
                              "#!/bin/sh\n"
                              "here=$(dirname \"$0\")\n"
                              "printf '%s\\n' \"$#:$1\" >> \"$here/asked\"\n"
                              "while [ ! -e \"$here/go\" ]; do sleep 0.02; done\n"
                              "code=$(cat \"$here/code\")\n"
                              "printf '%s\\n' \"$1\" >> \"$here/ended\"\n"
                              "exit \"$code\"\n");

    opener.write("code", "3");
    const QString targets = QStringLiteral("http://www.kestrova.example/index_files/Targets.htm");
    {
        auto s = showActiveScreen<Frmweb>();
        QElapsedTimer clicked;
        clicked.start();
        ui::click(s.get(), "Cmdtargets");
        // A three-second bound shows that the click returns while the script is still waiting for
        // "go".
        EXPECT_LT(clicked.elapsed(), 3000) << "the click does not wait for the opener";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.lines("asked").isEmpty(); }, 5000));
        EXPECT_EQ(opener.lines("asked"), QStringList{"1:" + targets})
            << "the address, as one argument";
        EXPECT_TRUE(fakes.messages->shown.isEmpty()) << "nothing told while the opener runs";
    }
    opener.write("go", "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fakes.messages->shown.isEmpty(); }, 5000));
    EXPECT_EQ(fakes.messages->texts(), QStringList{kNoBrowserText + "\n\n" + targets});
    // The message belongs to whatever window is in front when the opener exits, never the web
    // screen that has already closed.
    EXPECT_NE(fakes.messages->shown[0].window, "Frmweb") << "the screen has closed";

    fakes.messages->clear();
    opener.write("code", "0");
    auto s = showActiveScreen<Frmnew>();
    ui::click(s.get(), "cmdgeneral");
    // "ended" already holds the first run's line, so two lines means this second run has exited.
    // The 200 ms wait gives its exit handling time to run before checking that nothing was said.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.lines("ended").size() == 2; }, 5000));
    QTest::qWait(200);
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << "opened: nothing to say";
}

// An opener first on the path that cannot be started at all (the interpreter
// its first line names is missing; a file that is no program) is a browser
// not started, and the user is told.
TEST_F(InformationScreens, AnOpenerThatCannotStartIsHeardOf) {
    const QString targets = QStringLiteral("http://www.kestrova.example/index_files/Targets.htm");
    struct Case {
        const char* what;
        QByteArray text;
    };
    // Both scripts fail to start: one names an interpreter path that does not exist, and the other
    // is not a runnable program. Either way the launch fails, and the same no-browser message must
    // follow.
    const Case cases[] = {
        {"no interpreter", "#!/nonexistent/kestrova-shell\nexit 0\n"},
        {"no program", QByteArray("\x7F"
                                  "ELF not a program\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes.messages->clear();
        const OpenerOnPath opener(fakes.services, c.text);
        auto s = showActiveScreen<Frmweb>();
        ui::click(s.get(), "Cmdtargets");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fakes.messages->shown.isEmpty(); }, 5000));
        EXPECT_EQ(fakes.messages->texts(), QStringList{kNoBrowserText + "\n\n" + targets});
    }
}

TEST_F(InformationScreens, TheAboutBoxAndItsSystemInformationButton) {
    // version_text drops leading zeros from each part: "02.03.10" becomes "Version 2.3.10".
    EXPECT_EQ(version_text("2.3.3"), "Version 2.3.3");
    EXPECT_EQ(version_text("02.03.10"), "Version 2.3.10");

    auto s = showActiveScreen<frmAbout>();
    EXPECT_EQ(ui::focused(), "cmdOK");
    EXPECT_EQ(s->windowTitle(), "About Kestrova");
    EXPECT_EQ(ui::text(s.get(), "lblVersion"), "Version 2.3.3");
    EXPECT_EQ(ui::text(s.get(), "lblDescription"),
              "Software for the recording and viewing of times, distances, targets and notes "
              "related to swimming. Recording of Long Distance and Triathlon training data.");

    // With no system-information tool found, a message says so. Once the tool is found, it starts
    // silently, and asked counts both clicks.
    ui::click(s.get(), "cmdSysInfo");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"System Information Is Unavailable At This Time."});
    fakes.systemInfo->found = true;
    ui::click(s.get(), "cmdSysInfo");
    EXPECT_EQ(fakes.systemInfo->asked, 2);
    EXPECT_EQ(fakes.messages->shown.size(), 1) << "started: nothing to say";
    EXPECT_TRUE(s->isVisible());

    // OK is the default: Return closes the box.
    ui::find<QWidget>(s.get(), "cmdOK")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(s->isVisible());
}

// A click on the picture opens every screen of the program in turn, each a
// fresh one, with no sound, while the about box stays open.
TEST_F(InformationScreens, TheWalkThroughOpensEveryScreenInItsOrder) {
    QStringList names;
    // The expected order lists each step's screen name as the walk-through defines them.
    for (const WalkThroughStep& step : walk_through_steps()) names << step.screen;
    EXPECT_EQ(names, (QStringList{"FrmCreateSwimmer",
                                  "frmChangepicture",
                                  "FrmDeleteSwimmers",
                                  "FrmSwimmers",
                                  "frmlogtimes",
                                  "FrmShowtimes",
                                  "Frmcomparetimes",
                                  "frmlogsplits",
                                  "Frmgraphtimes",
                                  "FrmDeletetimes",
                                  "frmexport",
                                  "FrmExportalltimes",
                                  "Frmimport",
                                  "FrmTargetTimes",
                                  "frmShowTargets",
                                  "frmimporttargettimes",
                                  "FrmTargetSplits",
                                  "Frmshowtargetsplits",
                                  "Frmshowsplits",
                                  "Frmdeletesplits",
                                  "Frmlogdistance",
                                  "frmshowdistances",
                                  "FrmAllswims",
                                  "FrmDeleteDiary",
                                  "FrmExportSessions",
                                  "FrmShowSessionDetail",
                                  "Frmweeklydistance",
                                  "frmeditdeletetraining",
                                  "Frmprintouts",
                                  "frmmaintaincontrol",
                                  "Frmdatabase",
                                  "Frmweb",
                                  "Frmmaintainpersonaldata",
                                  "Frmgraphpdata",
                                  "frmtri",
                                  "frmtrianalysis"}));
    QStringList present;
    for (const WalkThroughStep& step : walk_through_steps()) {
        // A step counts as present when its factory yields a screen and it does not need data
        // handed over from another screen. The walk is expected to open exactly these.
        if (step.factory() && !step.handedOver) present << step.screen;
    }
    EXPECT_TRUE(present.contains("FrmDeleteDiary")) << "its only way in";
    EXPECT_TRUE(present.contains("Frmdatabase"));

    auto about = showActiveScreen<frmAbout>();
    QList<QPointer<Screen>> shown;
    for (const QString& name : present) {
        // Each opened screen must be a child of the still-visible about box. QPointer records each
        // one so the test can check that it was destroyed after its turn.
        fakes.opener->on(name, [&, name](Screen& s) {
            EXPECT_TRUE(about->isVisible()) << name.toStdString();
            EXPECT_EQ(s.parentWidget(), about.get());
            shown << QPointer<Screen>(&s);
        });
    }
    fakes.sound->played.clear();
    ui::click(about.get(), "Image2");
    EXPECT_EQ(fakes.opener->opened, present) << "the split screen needs a swim: passed over";
    EXPECT_TRUE(fakes.sound->played.isEmpty());
    EXPECT_EQ(shown.size(), present.size());
    for (const QPointer<Screen>& screen : shown) EXPECT_TRUE(screen.isNull()) << "each unloaded";
    EXPECT_TRUE(about->isVisible());
    // Every scripted answer must have been used, so no screen asked a question that the walk left
    // unanswered.
    EXPECT_TRUE(fakes.messages->allAnswersUsed());

    // With a swim handed over, the split screen is in the walk too.
    app.state.logged_total = 6512;
    app.state.logged_swimtime = QStringLiteral("01:05.12");
    app.state.logged_date = QStringLiteral("2026-03-01");
    app.state.current_distance = QStringLiteral("100");
    fakes.opener->opened.clear();
    ui::click(about.get(), "Image2");
    EXPECT_GT(fakes.opener->opened.indexOf("frmlogsplits"),
              fakes.opener->opened.indexOf("FrmShowtimes"));
    EXPECT_EQ(fakes.opener->opened.size(), present.size() + 1);
}

// From the Help menu: the about box without a sound, the web and what's-new
// screens after the menu sound; none refreshes the main window.
TEST_F(InformationScreens, FromTheHelpMenu) {
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    fakes.sound->played.clear();
    for (const char* screen : {"frmAbout", "Frmweb", "Frmnew"}) {
        // Each opened screen changes the current swimmer in the application state. The main
        // window's combo still showing the first swimmer proves the window was not refreshed.
        fakes.opener->on(screen, [&](Screen&) { app.state.current_swimmer = kBob; });
    }
    for (const char* entry : {"mnuabout", "mnuweb", "mnunew"}) {
        window.findChild<QAction*>(entry)->trigger();
        EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kAnn) << entry;
    }
    window.findChild<QAction*>("web")->trigger();
    EXPECT_EQ(fakes.opener->opened, (QStringList{"frmAbout", "Frmweb", "Frmnew", "Frmweb"}));
    // The about box plays no sound, so three menu sounds come from the web screen, the what's-new
    // screen and the toolbar's web action.
    EXPECT_EQ(fakes.sound->played, QStringList(3, QStringLiteral("Underwater menu popup.wav")));
}

}  // namespace
