/*
 * Tests the log-time screen and the free functions behind its checks, against a test program's
 * database and fake services. Most tests open the screen through open_logtimes with a hand-over
 * and drive it in a body that the fake opener runs while the screen is shown. Afterwards they read
 * the times and routes tables directly. Times are stored in hundredths of a second in the
 * totaltimeinseconds column. The fake message boxes record every text shown and answer questions
 * with answers queued before the click that asks them.
 */
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "store/ControlRow.h"
#include "support/Fixtures.h"
#include "support/ScreenDriving.h"
#include "support/ScreenTest.h"
#include "swimtimes/OpenLogTimes.h"
#include "swimtimes/SwimTimeLog.h"
#include "swimtimes/frmlogtimes.h"

namespace {

const QString kAnn = QStringLiteral("Ann O'Hara");
const QString kFree = QStringLiteral("Freestyle");
// The date the tests treat as today: check_swim_entry takes it as its last argument, and the day
// after it is the first date refused as future.
const QDate kToday(2026, 12, 14);

// Messages are compared word for word, so these texts must match what the screen shows exactly,
// line breaks included.
const QString kSaved = QStringLiteral("New swimming time saved.");
const QString kAmended = QStringLiteral(
    "Swim has been amended and saved.\nClick on the Back Button to return to the Edit and Delete "
    "Screen.");
const QString kSplitQuestion = QStringLiteral("Do you want to Log split times for this swim?");
const QString kPoolQuestion = QStringLiteral("Do you want to add this pool to your pool list ?");

// One stored swim as rows() reads it; total is in hundredths, so a swim of 01:05.00 reads as 6500.
struct Row {
    QString swimtime;
    double total = 0;
    double improvement = 0;
    QString course;
    QString pool;
    int position = 0;
};

// Fixture with one swimmer stored and set as the current swimmer, so the swimmer list is already
// picked when the screen opens.
class LogTimes : public ScreenTest {
protected:
    LogTimes() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("O'Hara"));
        app.state.current_swimmer = kAnn;
    }

    // Opens the screen as the program does, with `handOver`, and drives it
    // with `drive`.
    void open(const std::function<void(Screen&)>& drive, const LogTimeHandOver& handOver = {}) {
        fakes.opener->on(QStringLiteral("frmlogtimes"), drive);
        // The drive body runs inside this call, so when it returns the screen's work is done and
        // the tables can be read.
        open_logtimes(app, nullptr, handOver);
    }

    // The hand-over that opens the screen on a stored swim to amend it.
    static LogTimeHandOver amend(qint64 key) {
        LogTimeHandOver handOver;
        // The stored key is narrowed to the 32-bit field of the hand-over.
        handOver.editTimeKey = qint32(key);
        return handOver;
    }

    // Picks stroke and distance and clicks a course option; the default is short course, so most
    // swims in these tests are SC.
    static void enterEvent(Screen& s, const QString& stroke, const QString& distance,
                           const char* courseOption = "optsc") {
        ui::pick(&s, "CmbStroke", stroke);
        ui::pick(&s, "cmbDistance", distance);
        ui::click(&s, courseOption);
    }

    // An empty string leaves its box empty, and Save reads an empty box as zero.
    static void enterTime(Screen& s, const QString& minutes, const QString& seconds,
                          const QString& hundredths) {
        ui::type(&s, "txtminutes", minutes);
        ui::type(&s, "Txtseconds", seconds);
        ui::type(&s, "Txthundreds", hundredths);
    }

    // Reads the control row, changes it and writes it back. The read result is dereferenced
    // without a check, so a control row must already exist.
    void setControl(const std::function<void(ControlRow&)>& change) {
        ControlRow row = *read_control(db);
        change(row);
        save_control(db, row);
    }

    // Every stored swim in the order it was inserted, by counter.
    QList<Row> rows() {
        Statement query = db.prepare(QStringLiteral(
            "SELECT swimtime, totaltimeinseconds, improvement, course, pool, position FROM times "
            "ORDER BY counter"));
        QList<Row> all;
        while (query.next()) {
            all.append({query.text("swimtime"), query.real("totaltimeinseconds"),
                        query.real("improvement"), query.text("course"), query.text("pool"),
                        int(query.integer("position"))});
        }
        return all;
    }

    // Pools are kept in the routes table as rows whose routeleg is 'P', listed in the order they
    // were added.
    QStringList pools() {
        Statement query = db.prepare(
            QStringLiteral("SELECT routename FROM routes WHERE routeleg = 'P' ORDER BY routeid"));
        QStringList names;
        while (query.next()) names << query.text(0);
        return names;
    }
};

// The road of a new swim past the personal-best rule: a first time, a slower
// one, an equal one and a faster one.
TEST_F(LogTimes, PersonalBestRoad) {
    struct Case {
        const char* name;
        std::optional<qint64> earlier;
        const char* minutes;
        const char* seconds;
        const char* hundredths;
        QStringList messages;
        bool sound;
        double improvement;
        QString lblpb;
    };
    const QString pb = QStringLiteral(
        "New Personal Best time recorded for this event - improved by 0.23 seconds.");
    // The stored mark of "no time", in hundredths.
    const qint64 noTimeMark = 1'000'000'000;
    // Hundredths typed as one digit are tenths. In the slower case "3" makes 01:05.30, that is
    // 6530 against 6523. In the equal case 6523 is not faster, so no best is announced.
    const Case cases[] = {
        {"first time", std::nullopt, "1", "5", "", {kSaved}, false, 0, QStringLiteral("no time")},
        {"slower", 6523, "1", "5", "3", {kSaved}, false, 0, QStringLiteral("01:05.23")},
        {"equal", 6523, "1", "05", "23", {kSaved}, false, 0, QStringLiteral("01:05.23")},
        {"faster", 6523, "1", "5", "", {kSaved, pb}, true, 0.23, QStringLiteral("01:05.00")},
        // A row carried over at the mark of "no time" is nothing to improve on:
        // the swim is met as a first time.
        {"after no time", noTimeMark, "1", "5", "", {kSaved}, false, 0, QStringLiteral("no time")},
    };
    // Each case builds its own program, database and fakes, so no swim or message from one case
    // reaches the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgram fresh;
        FakeServices fakeServices;
        AppContext& context = fresh.app();
        context.services = &fakeServices.services;
        fresh.addSwimmer(QStringLiteral("Ann"), QStringLiteral("O'Hara"));
        context.state.current_swimmer = kAnn;
        // The earlier swim is in the same event and course, so it is the best that the new swim is
        // measured against.
        if (c.earlier) fresh.addTime(kAnn, kFree, 100, "SC", *c.earlier, QDate(2026, 5, 1));

        fakeServices.opener->on(QStringLiteral("frmlogtimes"), [&](Screen& s) {
            enterEvent(s, kFree, QStringLiteral("100"));
            enterTime(s, QString::fromLatin1(c.minutes), QString::fromLatin1(c.seconds),
                      QString::fromLatin1(c.hundredths));
            ui::click(&s, "cmdupdate");
            // After Save the label shows the best for the event. In the first-time case it still
            // reads "no time".
            EXPECT_EQ(ui::text(&s, "lblpb"), c.lblpb);
            // Save clears the time boxes once the swim is stored.
            EXPECT_EQ(ui::text(&s, "txtminutes"), QString()) << "ready for the next swim";
            if (c.sound) {
                EXPECT_EQ(ui::text(&s, "Lbpbdate"), QStringLiteral("14/12/2026"));
            }
        });
        frmlogtimes screen(context);
        // The screen is opened directly through this case's fake opener, because open_logtimes
        // would use the fixture's fakes.
        fakeServices.opener->open(screen);

        EXPECT_EQ(fakeServices.messages->texts(), c.messages);
        EXPECT_EQ(fakeServices.sound->played,
                  c.sound ? QStringList{QStringLiteral("J0214098.wav")} : QStringList{});
        Statement last = fresh.db().prepare(QStringLiteral(
            "SELECT improvement, totaltimeinseconds, course FROM times ORDER BY counter DESC"));
        ASSERT_TRUE(last.next());
        // Faster case: 6523 - 6500 = 23 hundredths, stored as 0.23 seconds. Every other case
        // stores 0.
        EXPECT_NEAR(last.real("improvement"), c.improvement, 1e-6);
        EXPECT_EQ(last.text("course"), QStringLiteral("SC"));
        // The course of the saved swim becomes the program's current course.
        EXPECT_EQ(context.state.current_course, QStringLiteral("SC"));
    }
}

TEST_F(LogTimes, NoPersonalBestSoundWhileSoundsAreOff) {
    // With sounds off the personal best is still announced, but no sound plays.
    setControl([](ControlRow& row) { row.soundsoff = true; });
    program.addTime(kAnn, kFree, 50, "LC", 3000, QDate(2026, 5, 1));
    open([&](Screen& s) {
        enterEvent(s, kFree, QStringLiteral("50"), "Optlc");
        // "29" and "5" make 00:29.50, that is 2950 against 3000, an improvement of 50 hundredths
        // or 0.5 s.
        enterTime(s, "", "29", "5");
        ui::click(&s, "cmdupdate");
    });
    EXPECT_EQ(fakes.messages->last(),
              QStringLiteral(
                  "New Personal Best time recorded for this event - improved by 0.5 seconds."));
    EXPECT_TRUE(fakes.sound->played.isEmpty());
    // The control row's soundsoff flag is expected in the app state as -1.
    EXPECT_EQ(app.state.sounds_off, -1);
}

// Amending the row that is itself the best is measured against the fastest
// other swim of the event, never against its own old time; with no other swim
// it is a first time.
TEST_F(LogTimes, AmendingTheBestComparesWithTheOtherSwims) {
    struct Case {
        const char* name;
        bool otherSwim;
        double improvement;
    };
    for (const Case& c : {Case{"with another swim", true, 1.0}, Case{"alone", false, 0.0}}) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM times"));
        fakes.messages->clear();
        // The other swim of 6600 is older and slower than the 6523 row that is then amended.
        if (c.otherSwim) program.addTime(kAnn, kFree, 100, "SC", 6600, QDate(2026, 4, 1));
        const qint64 best = program.addTime(kAnn, kFree, 100, "SC", 6523, QDate(2026, 5, 1));
        open(
            [&](Screen& s) {
                EXPECT_EQ(ui::text(&s, "lblmode"), QStringLiteral(" Edit Mode "));
                // Edit mode loads the row's time split over the boxes, each padded to two digits.
                EXPECT_EQ(ui::text(&s, "Txtseconds"), QStringLiteral("05"));
                // Only the hundredths change, turning 01:05.23 into 01:05.00.
                ui::type(&s, "Txthundreds", "00");
                ui::click(&s, "cmdupdate");
                // After the amendment is saved, the screen goes back to create mode.
                EXPECT_EQ(ui::text(&s, "lblmode"), QStringLiteral(" Create Mode "));
            },
            amend(best));

        // The amended time is faster than every other swim, yet an amendment announces no personal
        // best.
        EXPECT_EQ(fakes.messages->texts(), QStringList{kAmended}) << "nothing announced";
        EXPECT_TRUE(fakes.sound->played.isEmpty());
        // The edit key in the app state is reset, so a later opening is not an edit.
        EXPECT_EQ(app.state.edit_time_key, 0);
        Statement amended =
            db.prepare(QStringLiteral("SELECT swimtime, improvement FROM times WHERE counter = ?"));
        amended.bindAll(best);
        ASSERT_TRUE(amended.next());
        EXPECT_EQ(amended.text("swimtime"), QStringLiteral("01:05.00"));
        // With the other swim: 6600 - 6500 = 100 hundredths, stored as 1.0 s. Alone there is
        // nothing to compare with, so it stays 0.
        EXPECT_NEAR(amended.real("improvement"), c.improvement, 1e-6);
        Statement count = db.prepare(QStringLiteral("SELECT count(*) FROM times"));
        ASSERT_TRUE(count.next());
        EXPECT_EQ(count.integer(0), c.otherSwim ? 2 : 1) << "amended in place";
    }
}

TEST_F(LogTimes, EditModeShowsTheRowAndAMissingRowMeansCreateMode) {
    // The row is inserted by hand with every column set, so each control filled in edit mode can
    // be checked against a known value.
    db.execute(
        QStringLiteral(
            "INSERT INTO times (fullname, stroke, distance, Date, swimtime, totaltimeinseconds, "
            "Amendable, pool, event, position, memo, worldrecord, ukrecord, course, improvement) "
            "VALUES (?, 'Butterfly', 200, '2026-06-02', '02:31.07', 15107, 1, 'Ponds Forge', "
            "'County champs', 3, 'Felt strong', 0, 0, 'LC', 0)"),
        kAnn);
    open(
        [&](Screen& s) {
            EXPECT_EQ(ui::text(&s, "CmbSwimmer"), kAnn);
            EXPECT_EQ(ui::text(&s, "CmbStroke"), QStringLiteral("Butterfly"));
            EXPECT_EQ(ui::text(&s, "cmbDistance"), QStringLiteral("200"));
            EXPECT_TRUE(ui::find<QRadioButton>(&s, "Optlc")->isChecked());
            EXPECT_EQ(ui::find<QDateEdit>(&s, "DTPickerlogtimes")->date(), QDate(2026, 6, 2));
            EXPECT_EQ(ui::text(&s, "txtminutes"), QStringLiteral("02"));
            // 15107 hundredths splits into 02, 31 and 07 across the three boxes.
            EXPECT_EQ(ui::text(&s, "Txtseconds"), QStringLiteral("31"));
            EXPECT_EQ(ui::text(&s, "Txthundreds"), QStringLiteral("07"));
            EXPECT_EQ(ui::text(&s, "Cmbpool"), QStringLiteral("Ponds Forge"));
            EXPECT_EQ(ui::text(&s, "Txtevent"), QStringLiteral("County champs"));
            EXPECT_EQ(ui::text(&s, "Txtmemo"), QStringLiteral("Felt strong"));
            // The stored position 3 selects the third position option.
            EXPECT_TRUE(ui::find<QRadioButton>(&s, "Option3")->isChecked());
            EXPECT_EQ(ui::text(&s, "lblpb"), QStringLiteral("02:31.07"));
            ui::click(&s, "CmdQuit");
        },
        amend(db.lastInsertId()));
    // Back clears the edit key as well.
    EXPECT_EQ(app.state.edit_time_key, 0) << "Back";

    open(
        [&](Screen& s) {
            EXPECT_EQ(ui::text(&s, "lblmode"), QStringLiteral(" Create Mode "));
            // Nothing is amended under the missing key: Save stores a new swim.
            enterEvent(s, kFree, QStringLiteral("100"));
            enterTime(s, "1", "5", "");
            ui::click(&s, "cmdupdate");
            EXPECT_EQ(fakes.messages->last(), kSaved);
        },
        amend(9999));
    // The hand-inserted row plus the swim saved under the missing key.
    EXPECT_EQ(rows().size(), 2);
}

// The labels read what the course chosen at opening finds: with no event
// picked yet, no best time and no target.
TEST_F(LogTimes, TheLabelsReadNoTimeAndNotSetAtOpening) {
    // A best exists for the SC 100 freestyle, but no stroke or distance is picked at opening, so
    // the labels find nothing.
    program.addTime(kAnn, kFree, 100, "SC", 6500, QDate(2026, 6, 2));
    open([&](Screen& s) {
        EXPECT_TRUE(ui::find<QRadioButton>(&s, "optsc")->isChecked());
        EXPECT_EQ(ui::text(&s, "lblpb"), QStringLiteral("no time"));
        EXPECT_EQ(ui::text(&s, "lbltargettime"), QStringLiteral("not set"));
        for (const char* label : {"Lbpbdate", "lblevent", "lbltargetdate", "Lbltargdescription"}) {
            EXPECT_EQ(ui::text(&s, label), QString()) << label;
        }
    });
}

TEST_F(LogTimes, FastLogPresetsTheEventAndBackClearsIt) {
    program.addTime(kAnn, QStringLiteral("Butterfly"), 200, "LC", 15107, QDate(2026, 6, 2));
    // The target of 14500 hundredths reads 02:25.00, and its description fills the target label.
    db.execute(QStringLiteral("INSERT INTO targets (fullname, stroke, distance, course, Date, "
                              "targettime, totaltimeinseconds, TARGETDESCRIPTION) VALUES "
                              "(?, 'Butterfly', 200, 'LC', '2026-07-01', '02:25.00', 14500, "
                              "'Nationals')"),
               kAnn);
    // The hand-over presets stroke, distance and long course, so the labels show the best and the
    // target of that event at once.
    open(
        [&](Screen& s) {
            EXPECT_EQ(ui::text(&s, "CmbSwimmer"), kAnn);
            EXPECT_EQ(ui::text(&s, "CmbStroke"), QStringLiteral("Butterfly"));
            EXPECT_EQ(ui::text(&s, "cmbDistance"), QStringLiteral("200"));
            EXPECT_TRUE(ui::find<QRadioButton>(&s, "Optlc")->isChecked());
            EXPECT_EQ(ui::text(&s, "lblpb"), QStringLiteral("02:31.07"));
            EXPECT_EQ(ui::text(&s, "Lbpbdate"), QStringLiteral("02/06/2026"));
            EXPECT_EQ(ui::text(&s, "lbltargettime"), QStringLiteral("02:25.00"));
            EXPECT_EQ(ui::text(&s, "Lbltargdescription"), QStringLiteral("Nationals"));
            ui::click(&s, "CmdQuit");
            // Back hides the screen.
            EXPECT_FALSE(s.isVisible());
        },
        {QString(), QStringLiteral("Butterfly"), QStringLiteral("200"), QStringLiteral("LC"), true,
         0});
    // Fast-log mode is cleared when the screen closes.
    EXPECT_EQ(app.state.fast_log, 0);
}

// Only the user's own swimmers are offered; a hand-over naming anyone else
// leaves the list waiting for a pick, and nothing is stored under that name.
TEST_F(LogTimes, SwimmerListHoldsTheUsersOwnSwimmers) {
    program.addSwimmer(QStringLiteral("Bea"), QStringLiteral("Imported"), false);
    setControl([](ControlRow& row) { row.defaultswimmer = QStringLiteral("Bea Imported"); });
    // Both the default swimmer and the current swimmer name the second swimmer, who is not
    // offered, so the list opens with no pick.
    app.state.current_swimmer = QStringLiteral("Bea Imported");
    open(
        [&](Screen& s) {
            EXPECT_EQ(ui::items(&s, "CmbSwimmer"), QStringList{kAnn});
            EXPECT_EQ(ui::text(&s, "CmbSwimmer"), QString());
            enterTime(s, "", "30", "");
            // Save is refused before anything is stored, because no swimmer is picked.
            ui::click(&s, "cmdupdate");
            EXPECT_EQ(fakes.messages->last(), QStringLiteral("You must select a swimmer."));
            // Picking a swimmer sets the current swimmer straight away, before any save.
            ui::pick(&s, "CmbSwimmer", kAnn);
            EXPECT_EQ(app.state.current_swimmer, kAnn);
        },
        {QString(), kFree, QStringLiteral("50"), QStringLiteral("SC"), true, 0});
    EXPECT_TRUE(rows().isEmpty());
}

// check_swim_entry works on the raw control texts, and the captions "Swimmer", "Stroke" and
// "Distance" count as nothing picked. The swimmer is checked before the stroke, so the first case
// reports only the swimmer. A 25 is refused only on LC. IM under 100 is refused on SC and SY but
// not on LC.
TEST_F(LogTimes, EntryChecksInOrder) {
    struct Case {
        QString swimmer, stroke, distance, course;
        QDate date;
        QString message;  // empty: accepted
    };
    const QString im = QStringLiteral("Individual Medley");
    const QString noLc25 =
        QStringLiteral("You cannot select a distance of 25 when recording a Long Course time.");
    const QString noIm =
        QStringLiteral("You cannot log an IM time on Short Course for a distance under 100.");
    const Case cases[] = {
        {"", "Stroke", "Distance", "SC", kToday, "You must select a swimmer."},
        {"Swimmer", kFree, "50", "SC", kToday, "You must select a swimmer."},
        {kAnn, "", "50", "SC", kToday, "You must select a stroke."},
        {kAnn, kFree, "Distance", "SC", kToday, "You must select a distance."},
        {kAnn, kFree, "25", "LC", kToday, noLc25},
        {kAnn, kFree, "25", "SC", kToday, ""},
        {kAnn, kFree, "25", "SY", kToday, ""},
        {kAnn, im, "50", "SC", kToday, noIm},
        {kAnn, im, "50", "SY", kToday, noIm},
        {kAnn, im, "50", "LC", kToday, ""},
        {kAnn, im, "100", "SC", kToday, ""},
        {kAnn, kFree, "100", "SC", kToday.addDays(1),
         "The date for the event cannot be in the future."},
    };
    for (const Case& c : cases) {
        const auto problem =
            check_swim_entry(c.swimmer, c.stroke, c.distance, c.course, c.date, kToday);
        // An empty problem means the entry is accepted, and it is compared with the empty expected
        // message.
        EXPECT_EQ(problem ? problem->message : QString(), c.message)
            << c.stroke.toStdString() << " " << c.distance.toStdString() << " "
            << c.course.toStdString();
    }
}

// A refused Save says why, stores nothing and leaves the focus on the control
// at fault; a course that does not fit the event leaves it where it was.
TEST_F(LogTimes, ARefusedSaveFocusesTheControlAtFault) {
    // Each case refuses Save for one reason, with the controls before it in the check order
    // already valid.
    const struct {
        bool swimmer;  // false: the list waits for a pick
        QString stroke, distance;
        const char* course;
        int daysAhead;    // the date after today
        QString minutes;  // typed in the minutes box
        QString message;
        QString focus;
    } cases[] = {
        {false, kFree, "50", "optsc", 0, "1", "You must select a swimmer.", "CmbSwimmer"},
        {true, "", "50", "optsc", 0, "1", "You must select a stroke.", "CmbStroke"},
        {true, kFree, "", "optsc", 0, "1", "You must select a distance.", "cmbDistance"},
        {true, kFree, "25", "Optlc", 0, "1",
         "You cannot select a distance of 25 when recording a Long Course time.", "cmdupdate"},
        {true, kFree, "50", "optsc", 1, "1", "The date for the event cannot be in the future.",
         "DTPickerlogtimes"},
        {true, kFree, "50", "optsc", 0, "", "A swim cannot be recorded with zero time.",
         "txtminutes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        open([&](Screen& s) {
            s.activateWindow();
            // The window must be active so that the focus after the refusal can be checked.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
            // An index of -1 empties the swimmer list's pick.
            if (!c.swimmer) ui::find<QComboBox>(&s, "CmbSwimmer")->setCurrentIndex(-1);
            if (!c.stroke.isEmpty()) ui::pick(&s, "CmbStroke", c.stroke);
            if (!c.distance.isEmpty()) ui::pick(&s, "cmbDistance", c.distance);
            ui::click(&s, c.course);
            ui::typeDate(&s, "DTPickerlogtimes", kToday.addDays(c.daysAhead));
            if (!c.minutes.isEmpty()) ui::type(&s, "txtminutes", c.minutes);
            fakes.messages->clear();
            // Save is pressed from the keyboard, so its focus is what the LC 25 case expects to
            // stay.
            ui::keyIn(&s, "cmdupdate", Qt::Key_Return);
            EXPECT_EQ(fakes.messages->texts(), QStringList{c.message});
            EXPECT_EQ(ui::focused(), c.focus);
        });
    }
    // No refused Save in any case stored a row.
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(LogTimes, TimeBoxesAreTidiedAndAZeroTimeIsRefused) {
    struct Case {
        QString minutes, seconds, hundredths, text;
        qint64 total;
    };
    for (const Case& c :
         {Case{"", "7", "5", "00:07.50", 750}, Case{"1", "05", "03", "01:05.03", 6503},
          Case{" ", " ", " ", "00:00.00", 0}}) {
        // Minutes and seconds are padded on the left, but a single hundredths digit is tenths. "",
        // "7", "5" gives 00:07.50 = 750. Blank boxes give 00:00.00 = 0.
        const TidyTime tidy = tidy_time_boxes(c.minutes, c.seconds, c.hundredths);
        EXPECT_EQ(tidy.text, c.text);
        EXPECT_EQ(tidy.total, c.total);
    }

    open([&](Screen& s) {
        EXPECT_EQ(ui::text(&s, "CmbSwimmer"), kAnn) << "current_swimmer preselected";
        enterEvent(s, kFree, QStringLiteral("50"));
        // Save with empty boxes first tidies them to "00", then refuses the zero time without
        // storing it.
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(),
                  QStringLiteral("A swim cannot be recorded with zero time."));
        EXPECT_EQ(ui::text(&s, "txtminutes"), QStringLiteral("00"));
        EXPECT_EQ(ui::text(&s, "Txtseconds"), QStringLiteral("00"));
        EXPECT_EQ(ui::text(&s, "Txthundreds"), QStringLiteral("00"));
    });
    EXPECT_TRUE(rows().isEmpty());
}

// Each time box refuses a value out of range when it is left, and again at
// Save however the value got there; the boxes hold two digits, so the value
// checked is the value stored.
TEST_F(LogTimes, RangeChecksOfTheTimeBoxes) {
    struct Case {
        const char* box;
        QString typed;
        QString message;  // empty: accepted
    };
    const Case cases[] = {
        {"txtminutes", "59", ""},
        {"txtminutes", "60", "You can not enter a value of more than 59 minutes."},
        {"Txtseconds", "59", ""},
        {"Txtseconds", "60", "You can not enter a value of more than 59 seconds."},
        {"Txthundreds", "99", ""},
    };
    open([&](Screen& s) {
        for (const Case& c : cases) {
            fakes.messages->clear();
            // Typing into a box also leaves it, which runs the range check for that box.
            ui::type(&s, c.box, c.typed);
            if (c.message.isEmpty()) {
                EXPECT_TRUE(fakes.messages->shown.isEmpty())
                    << c.box << " " << c.typed.toStdString();
                EXPECT_EQ(ui::text(&s, c.box), c.typed);
            } else {
                EXPECT_EQ(fakes.messages->texts(), QStringList{c.message});
                // A refused value is removed and the focus stays in the box, so the user types it
                // again.
                EXPECT_EQ(ui::text(&s, c.box), QString()) << "emptied";
                EXPECT_EQ(s.focusWidget(), ui::find<QWidget>(&s, c.box)) << "keeps the focus";
            }
        }

        // The boxes take two characters, so the third digit is dropped and the value checked is
        // the value stored.
        ui::type(&s, "Txthundreds", "995");
        EXPECT_EQ(ui::text(&s, "Txthundreds"), QStringLiteral("99")) << "two digits only";

        // A value that never left its box is checked by Save itself.
        enterEvent(s, kFree, QStringLiteral("100"));
        // Setting the text directly never leaves the box, so only Save can catch the 75.
        ui::find<QLineEdit>(&s, "Txtseconds")->setText(QStringLiteral("75"));
        fakes.messages->clear();
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(
            fakes.messages->texts(),
            QStringList{QStringLiteral("You can not enter a value of more than 59 seconds.")});
        // Save empties the refused box, just as leaving it does.
        EXPECT_EQ(ui::text(&s, "Txtseconds"), QString());
    });
    EXPECT_TRUE(rows().isEmpty());
}

// Pools are names with any characters but a comma; they go in and out of the
// library as bound values.
TEST_F(LogTimes, PoolLibraryWithApostrophes) {
    const QString stMarys = QStringLiteral("St Mary's");
    const QString oneills = QStringLiteral("O'Neill's Baths");
    // The default pool is what the screen seeds an empty pool library with and returns to after
    // each save.
    setControl([&](ControlRow& row) { row.defaultpool = oneills; });

    open([&](Screen& s) {
        EXPECT_EQ(ui::items(&s, "Cmbpool"), QStringList{oneills}) << "an empty library is seeded";
        EXPECT_EQ(ui::text(&s, "Cmbpool"), oneills);

        // A typed pool is offered after the save messages.
        auto* pool = ui::find<QComboBox>(&s, "Cmbpool");
        pool->lineEdit()->clear();
        // The comma is dropped as it is typed, so the name is kept without it.
        QTest::keyClicks(pool->lineEdit(), QStringLiteral("St Mary's, Leeds"));
        EXPECT_EQ(pool->currentText(), QStringLiteral("St Mary's Leeds")) << "no comma";
        pool->lineEdit()->setText(stMarys);
        // A key press in the box marks the text as typed, and Save offers only typed pools for the
        // library.
        QTest::keyClick(pool->lineEdit(), Qt::Key_End);
        enterEvent(s, kFree, QStringLiteral("50"));
        enterTime(s, "", "31", "2");
        // The queued Yes answers the pool question that comes after the save message.
        fakes.messages->answerYes();
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->texts(),
                  (QStringList{kSaved, kPoolQuestion, QStringLiteral("New pool added.")}));
        EXPECT_EQ(fakes.messages->shown[1].title, QStringLiteral("Confirm pool addition."));
        EXPECT_EQ(ui::items(&s, "Cmbpool"), (QStringList{oneills, stMarys}));
        // After the save the pool box goes back to the default pool.
        EXPECT_EQ(ui::text(&s, "Cmbpool"), oneills) << "the default pool again";

        // A pool picked from the list is not offered.
        ui::pick(&s, "Cmbpool", stMarys);
        enterTime(s, "", "31", "5");
        fakes.messages->clear();
        ui::click(&s, "cmdupdate");
        // A pool picked from the list is used for the swim without being offered again.
        EXPECT_EQ(fakes.messages->texts(), QStringList{kSaved});

        // Delete: cancelled, done, and a name that is not there.
        ui::pick(&s, "Cmbpool", stMarys);
        fakes.messages->clear();
        // Each Delete asks first: No cancels, and the queued Yes deletes.
        fakes.messages->answerNo();
        ui::click(&s, "Cmddeletepool");
        fakes.messages->answerYes();
        ui::click(&s, "Cmddeletepool");
        EXPECT_EQ(fakes.messages->texts(),
                  (QStringList{QStringLiteral("Are you sure you want to delete this pool ?"),
                               QStringLiteral("Deletion cancelled."),
                               QStringLiteral("Are you sure you want to delete this pool ?"),
                               QStringLiteral("Pool has been deleted.")}));
        EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Confirm deletion."));
        EXPECT_EQ(ui::items(&s, "Cmbpool"), QStringList{oneills});

        // A name not in the library is set as text and then deleted; the message says nothing was
        // deleted.
        pool->setEditText(stMarys);
        fakes.messages->clear();
        fakes.messages->answerYes();
        ui::click(&s, "Cmddeletepool");
        EXPECT_NE(fakes.messages->last(), QStringLiteral("Pool has been deleted."));
        EXPECT_TRUE(fakes.messages->last().contains(QStringLiteral("nothing was deleted")));

        // The default pool goes too, and the reload seeds it again.
        pool->setEditText(oneills);
        fakes.messages->answerYes();
        // Deleting the default pool empties the library, and the reload seeds the default again.
        ui::click(&s, "Cmddeletepool");
        EXPECT_EQ(ui::items(&s, "Cmbpool"), QStringList{oneills});
    });
    const QList<Row> saved = rows();
    ASSERT_EQ(saved.size(), 2);
    // Both swims stored the name with its apostrophe intact.
    EXPECT_EQ(saved[0].pool, stMarys);
    EXPECT_EQ(saved[1].pool, stMarys);
    EXPECT_EQ(pools(), QStringList{oneills});
}

// Typed as the keyboard types: into the list, which has the focus and hands
// the keys to its text part. A 31st character is refused with the message,
// Backspace still works, and every key typed, refused or not, makes the text a
// pool to offer.
TEST_F(LogTimes, PoolNameStopsAtThirtyCharacters) {
    const QString lido = QStringLiteral("Lido");
    setControl([&](ControlRow& row) { row.defaultpool = lido; });
    open([&](Screen& s) {
        auto* list = ui::find<QComboBox>(&s, "Cmbpool");
        QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
        // The click gives the focus to the list itself, not to its text part, and the keys below
        // are sent to whatever holds the focus.
        ASSERT_EQ(QApplication::focusWidget(), list);
        const auto typeKeys = [](const QString& keys) {
            QTest::keyClicks(QApplication::focusWidget(), keys);
        };
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        list->lineEdit()->selectAll();
        const QString thirty = QStringLiteral("Ponds Forge International Pool");
        ASSERT_EQ(thirty.size(), 30);
        // The 31st character is refused with one message, and the first 30 stay.
        typeKeys(thirty + QStringLiteral("s"));
        EXPECT_EQ(list->currentText(), thirty);
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{QStringLiteral("Pool may only be 30 characters long")});
        press(Qt::Key_Backspace);
        EXPECT_EQ(list->currentText(), thirty.chopped(1));
        // typedPool reports whether the current text counts as typed and so will be offered at
        // Save.
        EXPECT_TRUE(static_cast<frmlogtimes&>(s).typedPool());

        ui::pick(&s, "Cmbpool", lido);
        // A pick from the list clears the typed mark.
        EXPECT_FALSE(static_cast<frmlogtimes&>(s).typedPool()) << "picked from the list";
        QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
        typeKeys(QStringLiteral(","));
        EXPECT_EQ(list->currentText(), lido) << "a comma is refused";
        // Even a refused key sets the typed mark again.
        EXPECT_TRUE(static_cast<frmlogtimes&>(s).typedPool()) << "by a refused key too";
    });
}

// Once the swim is stored the user is told so; a later step that fails says
// so itself, and the screen moves on so the swim is not saved twice.
TEST_F(LogTimes, AFailureAfterTheSwimIsStoredDoesNotInviteASecondSave) {
    open([&](Screen& s) {
        enterEvent(s, kFree, QStringLiteral("100"));
        ui::find<QComboBox>(&s, "Cmbpool")->setEditText(QStringLiteral("Lido"));
        // The key press marks the pool as typed, so Save offers to add it.
        QTest::keyClick(ui::find<QComboBox>(&s, "Cmbpool")->lineEdit(), Qt::Key_A);
        enterTime(s, "1", "10", "");
        // Dropping the routes table makes the pool step fail after the swim is already stored.
        db.execute(QStringLiteral("DROP TABLE routes"));
        fakes.messages->answerYes();
        ui::click(&s, "cmdupdate");
        // Only the first three messages are checked, which are the save, the question and the pool
        // error.
        EXPECT_EQ(fakes.messages->texts().mid(0, 3),
                  (QStringList{kSaved, kPoolQuestion,
                               QStringLiteral("Error adding pool. The swim time itself has been "
                                              "saved.\nno such table: routes")}));
        // The boxes are cleared as after any save, so a second click cannot store the swim again.
        EXPECT_EQ(ui::text(&s, "txtminutes"), QString()) << "the entry moved on";
    });
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0].swimtime, QStringLiteral("01:10.00"));
}

TEST_F(LogTimes, AFailedStoreKeepsTheEntry) {
    open([&](Screen& s) {
        enterEvent(s, kFree, QStringLiteral("100"));
        enterTime(s, "1", "10", "");
        // The trigger aborts every insert into times, and the error text follows the save error
        // message after a line break.
        db.executeScript(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON times BEGIN "
                           "SELECT RAISE(ABORT, 'disk full'); END"));
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{QStringLiteral("Error with the save routine.\ndisk full")});
        // The boxes keep the tidied entry, so the user can try again.
        EXPECT_EQ(ui::text(&s, "txtminutes"), QStringLiteral("01"));
        EXPECT_EQ(ui::text(&s, "Txtseconds"), QStringLiteral("10"));
    });
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(LogTimes, SplitOfferOnlyForNewSwimsOverTwentyFive) {
    // Split logging is on, so only the distance and the kind of save decide whether the question
    // is asked.
    app.state.log_splits_on = 1;
    app.state.current_stroke = QStringLiteral("kept");
    open([&](Screen& s) {
        // A 25 swim saves without the split question.
        enterEvent(s, kFree, QStringLiteral("25"));
        enterTime(s, "", "14", "1");
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->texts(), QStringList{kSaved}) << "no offer for 25";

        fakes.messages->clear();
        enterEvent(s, kFree, QStringLiteral("50"), "Optlc");
        enterTime(s, "", "31", "");
        // No to the split question sends the focus back to the stroke list for the next swim.
        fakes.messages->answerNo();
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->texts(), (QStringList{kSaved, kSplitQuestion}));
        EXPECT_EQ(s.focusWidget(), ui::find<QWidget>(&s, "CmbStroke"));
    });
    // Every queued answer was used, so the question was asked exactly once.
    EXPECT_TRUE(fakes.messages->allAnswersUsed());
    // Answering No hands no swim time on to the split screen.
    EXPECT_TRUE(app.state.logged_swimtime.isEmpty()) << "No hands nothing over";
    EXPECT_FALSE(fakes.opener->opened.contains(QStringLiteral("frmlogsplits")));

    const qint64 key = program.addTime(kAnn, kFree, 200, "SC", 15000, QDate(2026, 5, 1));
    fakes.messages->clear();
    open(
        [&](Screen& s) {
            // Only the seconds of the stored 200 are changed before the amendment is saved.
            ui::type(&s, "Txtseconds", "20");
            ui::click(&s, "cmdupdate");
        },
        amend(key));
    EXPECT_EQ(fakes.messages->texts(), QStringList{kAmended}) << "no offer after an amendment";
}

// The time headings stand over their own boxes, and the event lists are
// pick-only lists that look ready for a pick, not disabled.
TEST_F(LogTimes, HeadingsOverTheirBoxesAndListsThatDoNotLookDisabled) {
    open([&](Screen& s) {
        const struct {
            const char* heading;
            const char* box;
            const char* caption;
        } boxes[] = {{"lblminutes", "txtminutes", "Minutes"},
                     {"lblseconds", "Txtseconds", "Seconds"},
                     {"lblhundredths", "Txthundreds", "Hundredths"}};
        for (const auto& b : boxes) {
            auto* heading = ui::find<QLabel>(&s, b.heading);
            auto* box = ui::find<QWidget>(&s, b.box);
            EXPECT_EQ(heading->text(), QString::fromLatin1(b.caption));
            // Each heading is the buddy of its box, so its mnemonic moves the focus there.
            EXPECT_EQ(heading->buddy(), box);
            const QRect headingRect(heading->mapTo(&s, QPoint(0, 0)), heading->size());
            const QRect boxRect(box->mapTo(&s, QPoint(0, 0)), box->size());
            EXPECT_TRUE(ui::isVisible(&s, b.heading)) << b.heading;
            // Each heading sits above its box, with its centre within the box's width.
            EXPECT_LE(headingRect.bottom(), boxRect.top()) << b.heading << " above its box";
            EXPECT_GE(headingRect.center().x(), boxRect.left()) << b.heading;
            EXPECT_LE(headingRect.center().x(), boxRect.right()) << b.heading;
        }
        for (const char* name : {"CmbStroke", "cmbDistance"}) {
            auto* list = ui::find<QComboBox>(&s, name);
            // No stroke or distance is picked at opening, so each list shows its placeholder.
            EXPECT_EQ(list->currentIndex(), -1) << name;
            EXPECT_TRUE(list->isEnabled());
            EXPECT_FALSE(list->isEditable()) << name << " is pick-only";
            // The placeholder is drawn in the button text colour, not greyed, and is also the
            // list's accessible name.
            EXPECT_EQ(list->palette().color(QPalette::PlaceholderText),
                      list->palette().color(QPalette::ButtonText))
                << name << " shows its caption as text, not greyed";
            EXPECT_EQ(list->accessibleName(), list->placeholderText());
        }
    });
}

// Typed from the keyboard: "1", Tab, "05" is one minute five; the arrows pick
// from the lists.
TEST_F(LogTimes, TheTimeTypedWithTabBetweenTheBoxes) {
    open([&](Screen& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        ui::find<QWidget>(&s, "CmbStroke")->setFocus();
        // Down on a list with no pick selects its first item.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(ui::text(&s, "CmbStroke"), ui::items(&s, "CmbStroke").value(0));
        ui::pick(&s, "CmbStroke", kFree);
        ui::pick(&s, "cmbDistance", "100");
        ui::find<QWidget>(&s, "txtminutes")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "1");
        // Tab moves from the minutes box to the seconds box, so "05" goes into seconds.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "05");
        // The typed text stays as typed until Save tidies it.
        EXPECT_EQ(ui::text(&s, "txtminutes"), QStringLiteral("1"));
        EXPECT_EQ(ui::text(&s, "Txtseconds"), QStringLiteral("05"));
        ui::click(&s, "cmdupdate");
    });
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0].swimtime, QStringLiteral("01:05.00"));
}

// A value refused as its box is left by a click on Save ends that click:
// nothing is stored and Save is not left pressed; the checks run again at
// Save.
TEST_F(LogTimes, ARefusedBoxEndsTheClickThatLeftIt) {
    open([&](Screen& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        enterEvent(s, kFree, QStringLiteral("100"));
        ui::find<QWidget>(&s, "txtminutes")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // 75 goes into the seconds box, which still has the focus when Save is clicked.
        QTest::keyClicks(QApplication::focusWidget(), "75");
        fakes.messages->clear();
        auto* save = ui::find<QPushButton>(&s, "cmdupdate");
        QTest::mouseClick(save, Qt::LeftButton);
        // The events queued by the refusal run before the checks.
        QApplication::processEvents();
        EXPECT_EQ(
            fakes.messages->texts(),
            QStringList{QStringLiteral("You can not enter a value of more than 59 seconds.")});
        // Save must not stay pressed after its click was ended by the refusal.
        EXPECT_FALSE(save->isDown());
        EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(&s, "Txtseconds"));
        EXPECT_TRUE(rows().isEmpty()) << "the click stored nothing";

        // The next click is the user's own again.
        QTest::keyClicks(QApplication::focusWidget(), "15");
        QTest::mouseClick(save, Qt::LeftButton);
        QApplication::processEvents();
    });
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0].swimtime, QStringLiteral("01:15.00"));
}

// A swim date typed as the user types it, with or without separators, after
// Tab or after a click on any of its parts, in each locale's order, is the
// date stored; a year typed in two digits is a year of its century.
TEST_F(LogTimes, TheSwimDateIsStoredAsItIsTyped) {
    constexpr auto viaTab = QDateTimeEdit::NoSection;
    const struct {
        const char* locale;
        QDateTimeEdit::Section into;  // the part clicked, or viaTab
        const char* keys;
        QDate date;
    } cases[] = {
        {"en_GB", viaTab, "03/04/1998", {1998, 4, 3}},
        {"en_GB", QDateTimeEdit::DaySection, "03/04/1998", {1998, 4, 3}},
        {"en_GB", QDateTimeEdit::DaySection, "03041998", {1998, 4, 3}},
        {"en_GB", QDateTimeEdit::YearSection, "98", {1998, 12, 14}},
        {"en_US", QDateTimeEdit::MonthSection, "7/9/2001", {2001, 7, 9}},
        {"en_US", viaTab, "12/25/99", {1999, 12, 25}},
        {"de_DE", QDateTimeEdit::DaySection, "03.04.1998", {1998, 4, 3}},
        {"de_DE", viaTab, "3.4.07", {2007, 4, 3}},
        {"de_DE", viaTab, "3-4-1998", {1998, 4, 3}},
        {"en_US", viaTab, "1-5-2001", {2001, 1, 5}},
        {"en_GB", viaTab, "3.4.1998", {1998, 4, 3}},
        {"en_GB", viaTab, "{Paste=3/4/1998}", {1998, 4, 3}},
    };
    QList<QDate> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.keys);
        // The default locale is set for this case only and decides the order of day, month and
        // year.
        const DefaultLocale inLocale{QLocale(QString::fromLatin1(c.locale))};
        // One date is expected per case, in the order the swims are saved.
        expected << c.date;
        open([&](Screen& s) {
            s.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
            enterEvent(s, kFree, "100");
            enterTime(s, "1", "05", "00");
            ui::typeIntoDate(ui::find<QDateEdit>(&s, "DTPickerlogtimes"), c.into,
                             QString::fromLatin1(c.keys));
            fakes.messages->clear();
            ui::click(&s, "cmdupdate");
            EXPECT_EQ(fakes.messages->texts().value(0), kSaved);
        });
    }
    Statement query = db.prepare(QStringLiteral("SELECT Date FROM times ORDER BY counter"));
    QList<QDate> stored;
    while (query.next()) stored << query.date("Date");
    // The stored dates are read in insertion order and must match the cases one for one.
    EXPECT_EQ(stored, expected);
}

TEST_F(LogTimes, HelpOpensItsTopic) {
    // The fake help service records each topic it is asked to open; Help asks for exactly one.
    open([&](Screen& s) { ui::click(&s, "Cmdhelp"); });
    EXPECT_EQ(fakes.help->topics, QList<int>{200});
}

}  // namespace
