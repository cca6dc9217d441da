/*
 * Tests the start sequence through start_kestrova with fake services. Covered are the reminder
 * texts, the splash screen, the timing of the splash pause against building the main window,
 * readying the sound, errors that end the start with one box, help on F1 and the close sequence.
 * The Startup fixture gives each test a temporary program folder, fake services whose clock
 * reports kToday and records pauses, and a folder lock. addSwimmer and setControl write into the
 * folder's database before start_kestrova opens it. Results are read from what the fakes recorded
 * and from named widgets found with the ui helpers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/DatabasePassword.h"
#include "common/ProgramFolder.h"
#include "screenkit/Screen.h"
#include "shell/FrmMain.h"
#include "shell/Reminders.h"
#include "shell/Startup.h"
#include "shell/frmSplash.h"
#include "store/ControlRow.h"
#include "store/DataStore.h"
#include "support/FakeServices.h"
#include "support/Ui.h"

namespace {

// A fixed day makes every reminder date predictable: a log date 6 days on is 20/12/2026.
const QDate kToday(2026, 12, 14);

// Only dates 1 to 6 days ahead give a reminder. Today (0), past days (-2, -1) and 7 days ahead
// give none.
TEST(Reminders, ShowOnlyOneToSixDaysAhead) {
    struct Case {
        int logDays;
        int galaDays;
        QString galatext;
        QStringList expected;
    };
    const QString personal6 =
        QStringLiteral("You have a set a reminder to log \r\nPersonal Data on 20/12/2026");
    const QString gala3 = QStringLiteral(
        "You have set a reminder about\r\nthe date on 17/12/2026\r\n in 3 days time.");
    const QString countyGala1 = QStringLiteral(
        "You have set a reminder about\r\nCounty champs on 15/12/2026\r\n in 1 days time.");
    // With a log date 6 days on and a gala 1 day on, both reminders come back, the log reminder
    // first. An empty galatext is worded as "the date", as the 3-day case shows.
    const Case cases[] = {
        {7, 0, {}, {}},
        {6, -2, {}, {personal6}},
        {0, 3, {}, {gala3}},
        {6, 1, QStringLiteral("County champs"), {personal6, countyGala1}},
        {-1, 7, QStringLiteral("County champs"), {}},
    };
    for (const Case& c : cases) {
        ControlRow row;
        row.logdate = kToday.addDays(c.logDays);
        row.galadate = kToday.addDays(c.galaDays);
        row.galatext = c.galatext;
        EXPECT_EQ(startup_reminders(row, kToday), c.expected) << c.logDays << " " << c.galaDays;
    }
    EXPECT_TRUE(startup_reminders(std::nullopt, kToday).isEmpty()) << "no settings row";
    EXPECT_TRUE(startup_reminders(ControlRow{}, kToday).isEmpty()) << "no dates set";
}

TEST(Splash, AKeyOrAClickOnItsFrameClosesIt) {
    frmSplash byKey;
    byKey.show();
    // A key sent straight to the splash hides it.
    QTest::keyClick(&byKey, Qt::Key_Space);
    EXPECT_FALSE(byKey.isVisible());
    byKey.close();  // the later close finds it closed

    frmSplash byClick;
    byClick.show();
    // A click on the frame named Frame1 hides the splash too.
    QTest::mouseClick(ui::find<QFrame>(&byClick, "Frame1"), Qt::LeftButton);
    EXPECT_FALSE(byClick.isVisible());
    EXPECT_EQ(ui::text(&byClick, "lblVersion"), QStringLiteral("Version 2.3.3"));
}

// The splash screen standing now, if any.
QWidget* splashScreen() {
    // Looks among the top-level widgets for a visible frmSplash; it returns null once the splash
    // has been hidden.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmSplash*>(top) && top->isVisible()) return top;
    }
    return nullptr;
}

class Startup : public ::testing::Test {
protected:
    Startup() {
        app.program_folder = dir.path();
        app.services = &fakes.services;
        // The reminders and dates in these tests are worked out from this day.
        fakes.clock->todayValue = kToday;
    }
    // The main window insists on a swimmer; the tests that start the program
    // give it one.
    void addSwimmer() {
        // On a fresh folder this first open makes the database, so a swimmer can be inserted
        // before the start.
        Database db = open_database(dir.path(), kDefaultDatabasePassword);
        db.execute(
            QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname, "
                           "Amendable, image) VALUES ('Ann', 'Lee', 'Ann Lee', 1, 'None')"));
    }
    // Reads the control row, lets the caller change it and saves it back; the row is dereferenced
    // at once, so it must exist, which it does once open_database has made the database.
    void setControl(const std::function<void(ControlRow&)>& change) {
        Database db = open_database(dir.path(), kDefaultDatabasePassword);
        ControlRow row = *read_control(db);
        change(row);
        save_control(db, row);
    }

    QTemporaryDir dir;
    FakeServices fakes;
    AppContext app;
    ProgramFolderLock folderLock;
};

TEST_F(Startup, TheSplashStandsOneSecondInAllWhileTheMainWindowIsBuilt) {
    addSwimmer();
    // Building the main window takes 300 ms of the splash screen's second.
    fakes.clock->stepMs = 300;
    std::unique_ptr<FrmMain> window = start_kestrova(app, folderLock);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(fakes.clock->pauses, QList<int>{700});
}

// While the splash screen stands its second, the main window is filled from
// what was read ahead and shown under the splash, silent; a key then still
// closes the splash, and the pause over, the window takes over. A start that
// must ask something (here: for a first swimmer) shows and asks nothing before
// the pause is over.
TEST_F(Startup, TheMainWindowIsFilledAndShownUnderTheSplashWhileItStands) {
    // Each run gets a fresh folder, a reset AppContext and cleared fake records, so the second run
    // sees only its own boxes and sounds.
    for (const bool withSwimmer : {true, false}) {
        SCOPED_TRACE(withSwimmer ? "a swimmer" : "no swimmer");
        QTemporaryDir folder;
        app = AppContext{};
        app.program_folder = folder.path();
        app.services = &fakes.services;
        fakes.sound->played.clear();
        fakes.messages->shown.clear();
        // Without a swimmer the start asks for one; the No is queued before the start and ends it
        // after the pause.
        if (!withSwimmer) fakes.messages->answerNo();  // "Try again?"
        if (withSwimmer) {
            Database db = open_database(folder.path(), kDefaultDatabasePassword);
            db.executeScript(QStringLiteral(
                "INSERT INTO swimmers (christianname, surname, fullname, Amendable, image) "
                "VALUES ('Ann', 'Lee', 'Ann Lee', 1, 'None');"
                "UPDATE control SET defaultswimmer = 'Ann Lee', defaultcourse = 'LC';"
                "INSERT INTO times (fullname, stroke, distance, Date, swimtime, "
                "totaltimeinseconds, course) VALUES ('Ann Lee', 'Freestyle', 50, "
                "'2026-12-01', '00:30.00', 3000, 'LC')"));
        }
        bool looked = false;
        // The fake clock runs this during the splash pause. It checks that the main window already
        // exists and is visible only when a swimmer exists, that the splash stands over it, and
        // that nothing has been played or shown yet.
        fakes.clock->duringPause = [&] {
            looked = true;
            QWidget* window = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("FrmMain")) window = top;
            }
            ASSERT_TRUE(window);
            EXPECT_EQ(window->isVisible(), withSwimmer);
            QWidget* splash = splashScreen();
            ASSERT_TRUE(splash);
            EXPECT_TRUE(splash->isVisible());
            if (withSwimmer) {
                // Over the window, the splash keeps the keys: one closes it.
                EXPECT_NE(QApplication::activeWindow(), window);
                QTest::keyClick(splash, Qt::Key_Escape);
                EXPECT_FALSE(splash->isVisible());
                // The start goes on; until it has, the window takes nothing.
                QTest::mouseClick(ui::find<QPushButton>(window, "Cmdquit"), Qt::LeftButton);
                EXPECT_TRUE(window->isVisible());
            }
            EXPECT_TRUE(fakes.sound->played.isEmpty()) << "the start sound waits";
            EXPECT_TRUE(fakes.messages->shown.isEmpty()) << "no box before the pause is over";
            if (withSwimmer) {
                // These come from the read-ahead: one time, logged on 01/12/2026.
                EXPECT_EQ(ui::text(window, "txtnumberoftimes"), QStringLiteral("1"));
                EXPECT_EQ(ui::text(window, "Txtdatelastlogged"), QStringLiteral("01/12/2026"));
            }
        };
        ProgramFolderLock lock;
        std::unique_ptr<FrmMain> window = start_kestrova(app, lock);
        // Cleared so that later pauses cannot run the callback, whose captured locals do not
        // outlive this loop pass.
        fakes.clock->duringPause = nullptr;
        EXPECT_TRUE(looked);
        EXPECT_EQ(bool(window), withSwimmer);
        // Without a swimmer the start returns null and there is no window to check.
        if (!window) continue;
        EXPECT_TRUE(window->isVisible());
        // The start sound plays only once the pause is over.
        EXPECT_EQ(fakes.sound->played, QStringList{"waterff.wav"});
        EXPECT_EQ(ui::text(window.get(), "txtnumberoftimes"), QStringLiteral("1"));
        window->close();
    }
}

TEST_F(Startup, OpensTheDatabaseAndShowsTheMainWindowWithItsReminders) {
    addSwimmer();
    setControl([](ControlRow& row) {
        row.logdate = kToday.addDays(2);
        row.galadate = kToday.addDays(5);
        row.galatext = QStringLiteral("Open meet");
    });
    std::unique_ptr<FrmMain> window = start_kestrova(app, folderLock);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kestrova 2.3.3"));
    // With the fake clock not stepping, building the window takes none of the second, so the one
    // pause is the whole 1000 ms.
    EXPECT_EQ(fakes.clock->pauses, QList<int>{1000});
    EXPECT_EQ(fakes.sound->played, QStringList{"waterff.wav"});
    EXPECT_EQ(fakes.help->helpFile, dir.filePath("kestrova.hlp"));
    ASSERT_EQ(fakes.messages->shown.size(), 2);
    // A log date 2 days on gives 16/12/2026 and a gala 5 days on gives 19/12/2026, shown in that
    // order in separate boxes.
    EXPECT_TRUE(fakes.messages->shown[0].text.contains("Personal Data on 16/12/2026"));
    EXPECT_TRUE(fakes.messages->shown[1].text.contains("Open meet on 19/12/2026"));
    EXPECT_EQ(fakes.messages->shown[1].title, QStringLiteral("Kestrova"));
    EXPECT_EQ(ui::text(window.get(), "StatusBarmainPanel1"),
              QStringLiteral("Launch parts of the program using the top menu, click on a time "
                             "to see history, Quit to exit."));
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(top->objectName() == "frmSplash" && top->isVisible()) << "splash closed";
    }
    // The splash is gone, so the main window must become active and take the keys.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get())) << "keys reach the main window";
}

// What the start reads ahead while the window is built shows the settings'
// swimmer on the settings' course; once started, the window reads afresh.
TEST_F(Startup, ShowsTheMainSwimmersFrontScreenAndReadsAfreshOnceStarted) {
    addSwimmer();
    setControl([](ControlRow& row) {
        row.defaultswimmer = QStringLiteral("Ann Lee");
        row.defaultcourse = QStringLiteral("LC");
    });
    {
        Database db = open_database(dir.path(), kDefaultDatabasePassword);
        // One long-course time and one short-course time. The count shows both, but the matrix
        // shows only the settings' LC course.
        db.executeScript(QStringLiteral(
            "INSERT INTO times (fullname, stroke, distance, Date, swimtime, totaltimeinseconds, "
            "course) VALUES ('Ann Lee', 'Freestyle', 50, '2026-12-01', '00:30.00', 3000, 'LC'),"
            "('Ann Lee', 'Freestyle', 50, '2026-11-01', '00:29.00', 2900, 'SC')"));
    }
    std::unique_ptr<FrmMain> window = start_kestrova(app, folderLock);
    ASSERT_TRUE(window);
    const auto matrixTexts = [&] {
        QStringList texts;
        auto* matrix = ui::find<QTableWidget>(window.get(), "MSHFlexGrid1");
        for (int row = 0; row < matrix->rowCount(); ++row) {
            for (int column = 0; column < matrix->columnCount(); ++column) {
                if (const QTableWidgetItem* item = matrix->item(row, column)) texts << item->text();
            }
        }
        return texts;
    };
    // Both rows count whatever their course, and the later of the two dates is shown as last
    // logged.
    EXPECT_EQ(ui::text(window.get(), "txtnumberoftimes"), QStringLiteral("2"));
    EXPECT_EQ(ui::text(window.get(), "Txtdatelastlogged"), QStringLiteral("01/12/2026"));
    EXPECT_TRUE(matrixTexts().contains(QStringLiteral("00:30.00")));
    EXPECT_FALSE(matrixTexts().contains(QStringLiteral("00:29.00"))) << "short course";

    // Written through the program's own open database after the start. getpb must read it afresh
    // for the new 00:28.00 to appear.
    app.swim_db.executeScript(QStringLiteral(
        "INSERT INTO times (fullname, stroke, distance, Date, swimtime, totaltimeinseconds, "
        "course) VALUES ('Ann Lee', 'Freestyle', 50, '2026-12-10', '00:28.00', 2800, 'LC')"));
    window->getpb();
    EXPECT_TRUE(matrixTexts().contains(QStringLiteral("00:28.00")));
}

// The start sound's player loads while the splash screen stands, where the
// program folder holds the start sound and the settings leave sounds on.
TEST_F(Startup, ReadiesTheSoundPlayerWhereTheStartSoundWillPlay) {
    addSwimmer();
    // Three starts on the same folder. The first has no start sound file and readies nothing, the
    // second has the copied file and readies the player once, and the third has sounds off and
    // adds nothing.
    ASSERT_TRUE(start_kestrova(app, folderLock));
    EXPECT_EQ(fakes.sound->prepared, 0) << "no start sound";
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(KESTROVA_PROGRAM_DIR "/") + kSoundStart, app.file(kSoundStart)));
    ASSERT_TRUE(start_kestrova(app, folderLock));
    EXPECT_EQ(fakes.sound->prepared, 1);
    setControl([](ControlRow& row) { row.soundsoff = true; });
    ASSERT_TRUE(start_kestrova(app, folderLock));
    EXPECT_EQ(fakes.sound->prepared, 1) << "sounds off";
}

TEST_F(Startup, StartsSilentlyWithSoundsOff) {
    addSwimmer();
    setControl([](ControlRow& row) { row.soundsoff = true; });
    std::unique_ptr<FrmMain> window = start_kestrova(app, folderLock);
    ASSERT_TRUE(window);
    // The settings' soundsoff true reaches app.state as -1, and nothing is played.
    EXPECT_EQ(app.state.sounds_off, -1);
    EXPECT_TRUE(fakes.sound->played.isEmpty());
}

TEST_F(Startup, ADatabaseThatWillNotOpenGetsOneBoxAndEndsTheProgram) {
    const QString path = database_path(dir.path());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 2048 bytes of one repeated value: not a database the given password can open.
        file.write(QByteArray(2048, '\x5a'));
    }
    int exitStatus = -1;
    EXPECT_EQ(start_kestrova(app, folderLock, &exitStatus), nullptr);
    // A database that fails to open is a failure (1), unlike the user's own No, which gives 0.
    EXPECT_EQ(exitStatus, 1) << "a failure";
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    const QString text = fakes.messages->last();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Error Number  :26\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("password is wrong, or the file is not")));
    EXPECT_TRUE(text.contains(QStringLiteral("Error Proc       :open_database")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The start must refuse the file, not replace it with a new database.
    EXPECT_EQ(file.readAll(), QByteArray(2048, '\x5a')) << "never overwritten";
}

TEST_F(Startup, AnInvalidPasswordSettingIsRefusedWithoutShowingIt) {
    // "secret" has six lower-case letters, so it breaks both the length and the capitals-or-digits
    // rule.
    fakes.settings->values[QStringLiteral("Database/Password")] = QStringLiteral("secret");
    EXPECT_EQ(start_kestrova(app, folderLock), nullptr);
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_TRUE(fakes.messages->last().contains("seven capital letters or digits"));
    // The refusal must not repeat the value that was set.
    EXPECT_FALSE(fakes.messages->last().contains("secret"));
    EXPECT_FALSE(QFile::exists(database_path(dir.path()))) << "nothing was created";
}

TEST_F(Startup, NoToCreatingAFirstSwimmerEndsTheProgramNormally) {
    fakes.messages->answerNo();  // "Try again?"
    int exitStatus = -1;
    EXPECT_EQ(start_kestrova(app, folderLock, &exitStatus), nullptr);
    EXPECT_EQ(exitStatus, 0) << "the user's choice, not a failure";
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("No swimmer has been created. Try again?"));
}

// Help is there from the first screen the start shows: F1 on the first
// start's Create Swimmer, on the tip of the day and on the main window each
// opens the program's help file.
TEST_F(Startup, F1FindsTheHelpFileOnEveryScreenTheStartShows) {
    // With the option absent, the tip of the day is shown, as the opened list below shows.
    fakes.settings->values.remove(QStringLiteral("Options/Show Tips at Startup"));
    // F1 goes to the focused widget when it belongs to the screen, otherwise to the screen itself.
    const auto pressF1 = [](Screen& screen) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == &screen ? focused : &screen, Qt::Key_F1);
    };
    // When Create Swimmer opens, F1 is pressed first. The form is then filled, Yes is queued for
    // the no-picture question and Update is clicked, so the start goes on to the tips and the main
    // window.
    fakes.opener->on(QStringLiteral("FrmCreateSwimmer"), [&](Screen& s) {
        pressF1(s);
        ui::type(&s, "TxtFirstnamecre", "Ann");
        ui::type(&s, "txtlastnamecre", "Lee");
        ui::find<QDateEdit>(&s, "DTPickercre")->setDate(QDate(2011, 4, 1));
        ui::click(&s, "Optfemale");
        fakes.messages->answerYes();  // no picture: carry on
        ui::click(&s, "CmdUpdate");
    });
    fakes.opener->on(QStringLiteral("Frmtips"), pressF1);
    std::unique_ptr<FrmMain> window = start_kestrova(app, folderLock);
    ASSERT_TRUE(window);
    EXPECT_EQ(fakes.opener->opened, (QStringList{"FrmCreateSwimmer", "Frmtips"}));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // One topic is recorded for each press, in the order pressed: Create Swimmer, the tips, the
    // main window.
    EXPECT_EQ(fakes.help->topics, (QList<int>{400, 710, 100}));
    const QString helpFile = dir.filePath(QStringLiteral("kestrova.hlp"));
    EXPECT_EQ(fakes.help->filesAsked, (QStringList{helpFile, helpFile, helpFile}));
}

TEST_F(Startup, QuitClosesEveryScreenAndTheDatabaseHarmlesslyTwice) {
    addSwimmer();
    std::unique_ptr<FrmMain> window = start_kestrova(app, folderLock);
    ASSERT_TRUE(window);
    // Another top-level screen standing at Quit must also be closed by the close sequence.
    QWidget other;
    other.setObjectName(QStringLiteral("frmShowTargets"));
    other.show();
    ui::click(window.get(), "Cmdquit");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(other.isVisible());
    EXPECT_FALSE(app.swim_db.isOpen());
}

TEST_F(Startup, TheCloseBoxRunsTheSameCloseSequence) {
    addSwimmer();
    std::unique_ptr<FrmMain> window = start_kestrova(app, folderLock);
    ASSERT_TRUE(window);
    window->close();
    EXPECT_FALSE(app.swim_db.isOpen());
    // A second close after the database has been closed must pass harmlessly and leave it closed.
    window->close();
    EXPECT_FALSE(app.swim_db.isOpen());
}

}  // namespace
