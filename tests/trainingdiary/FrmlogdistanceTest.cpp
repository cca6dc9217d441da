/*
 * Exercises the screen for logging a training session: the distance worked out from lengths and
 * pool length, the checks Save runs and their order, the diary columns it writes (ISO week numbers
 * included), amend mode, copying to a second swimmer, the start-time box, the session record with
 * its formatting and templates, and the statistics labels. Before each test the fixture adds a
 * second swimmer, switches the session record on and sets a default pool. rows() reads the diary
 * table back in insertion order, so each test checks exactly what Save stored. Message boxes, file
 * dialogs, the clipboard, the clock and help are fakes whose queued answers are consumed and whose
 * recorded texts are checked.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

#include "shell/FrmMain.h"
#include "store/ControlRow.h"
#include "support/Fixtures.h"
#include "support/Seeding.h"
#include "support/SwimmersScreenTest.h"
#include "trainingdiary/Frmlogdistance.h"
#include "trainingdiary/StartTimeBox.h"

namespace {

// Holds one diary row with its columns in the order rows() reads them. key holds the Auto-count
// column.
struct DiaryRow {
    qint64 key;
    QString fullname;
    qint64 distance;
    QString date;
    qint64 month, year, weeknum, absweek, absmonth;
    QString start_time;
    qint64 duration;
    QString course, pool, coach, note, bignote;
};

class LogDistanceTest : public SwimmersScreenTest {
protected:
    LogDistanceTest() {
        addOtherSwimmer();
        // The session record and its controls are shown only when this flag is on, and the screen
        // reads it as it loads.
        app.state.training_sessions_on = 1;
        program.setControl(
            [](ControlRow& row) { row.defaultpool = QStringLiteral("Leisure Centre"); });
    }

    // Opens the screen as the program does, on the session of `editKey` (0: a
    // new session), and leaves it open for the test.
    std::unique_ptr<Frmlogdistance> open(qint32 editKey = 0) {
        // Builds the screen directly with the edit key rather than through the opener. load() runs
        // before show(), and a failed load is only recorded, so the test goes on.
        auto screen = std::make_unique<Frmlogdistance>(app, nullptr, editKey);
        EXPECT_TRUE(screen->load());
        screen->show();
        return screen;
    }

    QList<DiaryRow> rows() {
        // Ordering by Auto-count gives insertion order, which the copy test relies on to tell the
        // swimmer's own row from the copy.
        Statement q = db.prepare(QStringLiteral("SELECT * FROM diary ORDER BY \"Auto-count\""));
        QList<DiaryRow> all;
        while (q.next()) {
            all << DiaryRow{q.integer("Auto-count"), q.text("fullname"),    q.integer("distance"),
                            q.text("Date"),          q.integer("Month"),    q.integer("year"),
                            q.integer("weeknum"),    q.integer("absweek"),  q.integer("absmonth"),
                            q.text("start_time"),    q.integer("duration"), q.text("Course"),
                            q.text("pool"),          q.text("coach"),       q.text("note"),
                            q.text("bignote")};
        }
        return all;
    }

    // Returns the new row's key, so a test can open that session for amending.
    qint64 addSession(const QString& name, int distance, const QDate& date,
                      const QString& course = QStringLiteral("SC"),
                      const QString& bignote = QString()) {
        DiarySession session = seed::diarySession(name, date, distance);
        session.note = QStringLiteral("kick sets");
        session.coach = QStringLiteral("Jo");
        session.pool = QStringLiteral("Town");
        session.start_time = QStringLiteral("18:30");
        session.duration = 60;
        session.course = course;
        session.bignote = bignote;
        return add_session(db, session);
    }

    static QTextEdit* record(Frmlogdistance* s) { return ui::find<QTextEdit>(s, "RTB1"); }
};

TEST_F(LogDistanceTest, LengthsOfEachPoolLengthGiveWholeMetres) {
    auto s = open();
    // The default 25 M pool with an empty lengths box already gives 0.
    EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QStringLiteral("0"))
        << "the default pool length works out the empty lengths box";
    EXPECT_EQ(ui::text(s.get(), "cmbpoollength"), QStringLiteral("25 M"));
    EXPECT_EQ(ui::items(s.get(), "cmbpoollength"),
              QStringList({"25 M", "50 M", "33 M", "33.3 M", "25 Yrds", "50 Yrds", "33 Yrds"}));

    struct Case {
        const char* lengths;
        const char* pool;
        const char* metres;
    };
    // Metric lengths multiply and round to the nearest metre: 3 × 33.3 = 99.9 gives 100, 2 × 33.3
    // = 66.6 gives 67, and 5 × 33.3 = 166.5 gives 167. Yard pools count whole metres per length
    // (23, 46 and 30), so ten lengths give 230, 460 and 300. An empty lengths box counts as 0.
    const Case cases[] = {
        {"40", "25 M", "1000"},   {"20", "50 M", "1000"},       {"30", "33 M", "990"},
        {"3", "33.3 M", "100"},   {"1", "33.3 M", "33"},        {"2", "33.3 M", "67"},
        {"5", "33.3 M", "167"},   {"10", "25 Yrds", "230"},     {"10", "50 Yrds", "460"},
        {"10", "33 Yrds", "300"}, {"99999", "50 M", "4999950"}, {"", "50 M", "0"},
    };
    for (const Case& c : cases) {
        ui::pick(s.get(), "cmbpoollength", QString::fromLatin1(c.pool));
        ui::type(s.get(), "txtLENGTHS", QString::fromLatin1(c.lengths));
        EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QString::fromLatin1(c.metres))
            << c.lengths << " x " << c.pool;
    }

    // A distance typed by hand stands until the lengths or the pool change.
    ui::type(s.get(), "txtdistswum", QStringLiteral("1234"));
    EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QStringLiteral("1234"));
    // The pool is still 50 M from the last case, so 4 lengths give 200. Picking 25 M then gives
    // 100.
    ui::type(s.get(), "txtLENGTHS", QStringLiteral("4"));
    EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QStringLiteral("200"));
    ui::pick(s.get(), "cmbpoollength", QStringLiteral("25 M"));
    EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QStringLiteral("100"));

    // Entries compare exactly; a pool length typed by hand that is no entry counts 0.
    auto* pool = ui::find<QComboBox>(s.get(), "cmbpoollength");
    // "25 m" differs from an entry only in letter case, and "100 M" is no entry at all.
    for (const char* typed : {"25 m", "100 M"}) {
        pool->setEditText(QString::fromLatin1(typed));
        EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QStringLiteral("0")) << typed;
    }
    // An exact entry typed by hand counts: 4 lengths of 50 yards at 46 m each give 184.
    pool->setEditText(QStringLiteral("50 Yrds"));
    EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QStringLiteral("184"));

    // The arrows step the lengths within 0 to 999.
    ui::type(s.get(), "txtLENGTHS", QStringLiteral("999"));
    // Up at 999 stays at 999. Down on an empty box gives 0, and one Up then gives 1 length of 50
    // yards, which is 46 m.
    ui::click(s.get(), "UpDown1Up");
    EXPECT_EQ(ui::text(s.get(), "txtLENGTHS"), QStringLiteral("999"));
    ui::type(s.get(), "txtLENGTHS", QString());
    ui::click(s.get(), "UpDown1Down");
    EXPECT_EQ(ui::text(s.get(), "txtLENGTHS"), QStringLiteral("0"));
    ui::click(s.get(), "UpDown1Up");
    EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QStringLiteral("46"));
}

TEST_F(LogDistanceTest, SaveWritesEveryColumnAndThePeriodNumbersOfTheIsoWeek) {
    auto s = open();
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kAnn);
    EXPECT_EQ(ui::items(s.get(), "CmbSwimmer"), QStringList({kAnn, kBob})) << "own swimmers only";
    // The pool comes from the control row set in the fixture, and short course is the default
    // course.
    EXPECT_EQ(ui::text(s.get(), "Txtpool"), QStringLiteral("Leisure Centre"));
    EXPECT_TRUE(ui::find<QRadioButton>(s.get(), "optsc")->isChecked());

    ui::type(s.get(), "txtdistswum", QStringLiteral("2500"));
    ui::find<QDateEdit>(s.get(), "DTPicker1")->setDate(QDate(2008, 12, 31));
    // Four digits typed into the masked box are stored as hh:mm, here 07:45.
    ui::type(s.get(), "mebtime", QStringLiteral("0745"));
    ui::type(s.get(), "Txtduration", QStringLiteral("90"));
    ui::click(s.get(), "optscy");
    ui::type(s.get(), "Txtcoach", QStringLiteral("Jo O'Neil"));
    ui::type(s.get(), "Txtpool", QStringLiteral("Lido, Park"));
    // Pasted, as a user would: the note's rule cleans what arrives.
    QApplication::clipboard()->setText(QStringLiteral("Drills, then\nsprints"));
    // Ctrl+V goes through the note box's own paste, so its rule also applies to pasted text:
    // commas and line breaks are dropped, and "Drills, then\nsprints" becomes "Drills
    // thensprints".
    QTest::keyClick(ui::find<QPlainTextEdit>(s.get(), "txtnote"), Qt::Key_V, Qt::ControlModifier);
    ui::click(s.get(), "cmdupdate");

    EXPECT_EQ(fakes.messages->texts(), QStringList({"New Training session saved for Ann Lee"}));
    ASSERT_EQ(rows().size(), 1);
    const DiaryRow row = rows().first();
    EXPECT_EQ(row.fullname, kAnn);
    EXPECT_EQ(row.distance, 2500);
    EXPECT_EQ(row.date, QStringLiteral("2008-12-31"));
    EXPECT_EQ(row.start_time, QStringLiteral("07:45"));
    EXPECT_EQ(row.duration, 90);
    // The short-course-yards button is stored as "SY".
    EXPECT_EQ(row.course, QStringLiteral("SY"));
    EXPECT_EQ(row.coach, QStringLiteral("Jo O'Neil"));
    // The pool loses its comma, while the coach keeps the apostrophe.
    EXPECT_EQ(row.pool, QStringLiteral("Lido Park"));
    EXPECT_EQ(row.note, QStringLiteral("Drills thensprints"));
    EXPECT_EQ(row.bignote, QString());
    // 31 December 2008 lies in week 1 of 2009, so it counts with the weeks of
    // 2009; its month stays December 2008.
    EXPECT_EQ(row.month, 12);
    EXPECT_EQ(row.year, 2008);
    // absmonth is calendar year × 12 + month: 2008 × 12 + 12 = 24108.
    EXPECT_EQ(row.absmonth, 2008 * 12 + 12);
    EXPECT_EQ(row.weeknum, 1);
    // absweek is ISO week-year × 53 + ISO week: 2009 × 53 + 1 = 106478.
    EXPECT_EQ(row.absweek, 2009 * 53 + 1);
    EXPECT_EQ(ui::text(s.get(), "StatusBarlogdistancePanel1"),
              QStringLiteral("2500 added to your Session Diary"));
    EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QStringLiteral("2500")) << "entries stay";

    // More dates around a year end, through the same Save.
    struct Case {
        QDate date;
        int weeknum, absweek;
    };
    // 1 January 2021 falls in ISO week 53 of 2020, and 30 December 2024 falls in week 1 of 2025.
    // The year and absmonth still follow the calendar date.
    for (const Case& c :
         {Case{QDate(2009, 1, 1), 1, 2009 * 53 + 1}, Case{QDate(2008, 2, 20), 8, 2008 * 53 + 8},
          Case{QDate(2021, 1, 1), 53, 2020 * 53 + 53},
          Case{QDate(2024, 12, 30), 1, 2025 * 53 + 1}}) {
        ui::find<QDateEdit>(s.get(), "DTPicker1")->setDate(c.date);
        // The entries stay after each Save, so changing only the date and saving adds one more
        // row.
        ui::click(s.get(), "cmdupdate");
        const DiaryRow last = rows().last();
        EXPECT_EQ(last.weeknum, c.weeknum) << c.date.toString().toStdString();
        EXPECT_EQ(last.absweek, c.absweek) << c.date.toString().toStdString();
        EXPECT_EQ(last.year, c.date.year());
        EXPECT_EQ(last.absmonth, c.date.year() * 12 + c.date.month());
    }
}

// Return on Save stores the session once: the entries stay for the next one,
// and the focus moves on to its first box, so a second Return stores nothing.
TEST_F(LogDistanceTest, ReturnTwiceOnSaveStoresTheSessionOnce) {
    auto s = showActiveScreen<Frmlogdistance>();
    ui::type(s.get(), "txtdistswum", QStringLiteral("2500"));
    ui::keyIn(s.get(), "cmdupdate", Qt::Key_Return);
    EXPECT_EQ(fakes.messages->texts(), QStringList({"New Training session saved for Ann Lee"}));
    // After a save the focus moves to the date box, away from Save.
    EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(s.get(), "DTPicker1"));
    // Return on the date box must not store the same session again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QStringLiteral("2500")) << "the entries stay";
}

// From the keyboard: a refused Save leaves the focus in the box at fault, Clear
// starts the next entry at its first box, and a session opened for amending
// starts there too (its swimmer is the session's own).
TEST_F(LogDistanceTest, TheFocusFollowsTheEntry) {
    auto s = showActiveScreen<Frmlogdistance>();
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
    // The box is emptied by typing into it, as the keyboard path would do.
    ui::typeIn(s.get(), "txtdistswum", QString());
    ui::keyIn(s.get(), "cmdupdate", Qt::Key_Return);
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("You must enter a distance."));
    EXPECT_EQ(ui::focused(), "txtdistswum");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("800"));
    // Tomorrow is refused, and the focus goes to the date box.
    ui::find<QDateEdit>(s.get(), "DTPicker1")->setDate(fakes.clock->todayValue.addDays(1));
    ui::keyIn(s.get(), "cmdupdate", Qt::Key_Return);
    EXPECT_EQ(ui::focused(), "DTPicker1");
    // Clear empties the entries and starts the next one at the date box, without saving anything.
    ui::keyIn(s.get(), "CmdClear", Qt::Key_Return);
    EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QString());
    EXPECT_EQ(ui::focused(), "DTPicker1");
    EXPECT_TRUE(rows().isEmpty());
    s->close();

    const qint64 key = addSession(kBob, 1500, QDate(2026, 11, 3));
    auto amend = open(qint32(key));
    amend->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(amend.get()));
    // In amend mode the swimmer is the session's own, so the focus starts on the date box, not on
    // the swimmer list.
    EXPECT_EQ(ui::focused(), "DTPicker1");
}

// The session's date is the one typed: a Backspace that leaves a year of
// three digits is refused as Save is clicked, nothing is saved and the box
// keeps the text; the whole date typed again after Ctrl+A is the one saved.
TEST_F(LogDistanceTest, TheDateSavedIsTheDateTyped) {
    auto s = showActiveScreen<Frmlogdistance>();
    ui::type(s.get(), "txtdistswum", QStringLiteral("2500"));
    auto* date = ui::find<QDateEdit>(s.get(), "DTPicker1");
    // The Backspace removes the last digit of the year, leaving a three-digit year.
    ui::typeIntoDate(date, QDateTimeEdit::NoSection, QStringLiteral("03/04/1998{Backspace}"));
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"\"03/04/199\" is not a date. Type the day, month and year, such as "
                          "25/04/1998."});
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(ui::focused(), "DTPicker1");
    // The refusal leaves the typed text in place for correction.
    EXPECT_EQ(date->text(), QStringLiteral("03/04/199"));

    fakes.messages->clear();
    // Ctrl+A selects the whole date, so the retyped text replaces it entirely.
    ui::keys(QStringLiteral("{Ctrl+A}03/04/1998"));
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"New Training session saved for Ann Lee"}));
    ASSERT_EQ(rows().size(), 1);
    // Typed day first, the date is stored as year-month-day.
    EXPECT_EQ(rows().first().date, QStringLiteral("1998-04-03"));
}

TEST_F(LogDistanceTest, ChecksStopSaveInOrder) {
    // With no default swimmer, the swimmer list opens with nothing chosen.
    program.setControl([](ControlRow& row) { row.defaultswimmer.clear(); });
    auto s = open();
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), QString());
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"You must select a swimmer."}));
    // Refusals use the program's name as their title.
    EXPECT_EQ(fakes.messages->shown.last().title, QStringLiteral("Kestrova"));

    fakes.messages->clear();
    ui::pick(s.get(), "CmbSwimmer", kBob);
    // Picking a swimmer here also changes the program's current swimmer.
    EXPECT_EQ(app.state.current_swimmer, kBob);
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"You must enter a distance."}));

    fakes.messages->clear();
    ui::type(s.get(), "txtdistswum", QStringLiteral("800"));
    ui::find<QDateEdit>(s.get(), "DTPicker1")->setDate(fakes.clock->todayValue.addDays(1));
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList({"The date for the event cannot be in the future."}));
    EXPECT_TRUE(rows().isEmpty());

    fakes.messages->clear();
    // A date equal to the fake clock's today passes the future check.
    ui::find<QDateEdit>(s.get(), "DTPicker1")->setDate(fakes.clock->todayValue);
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"New Training session saved for Bob Ray"}));
    EXPECT_EQ(rows().size(), 1) << "today itself is accepted";
}

// A save that fails says why on a line below the screen's own message, and
// keeps the entries for another try.
TEST_F(LogDistanceTest, AFailedSaveSaysWhyBelowItsMessage) {
    auto s = open();
    ui::type(s.get(), "txtdistswum", QStringLiteral("2500"));
    {
        // The other reader holds the database only while the click runs and lets go when the block
        // ends, so the retry below succeeds with the same entries.
        AnotherProgramReading reader(program);
        ui::click(s.get(), "cmdupdate");
    }
    EXPECT_EQ(fakes.messages->texts(),
              QStringList({"Error saving training session.\nThe database file is locked by "
                           "another program."}));
    EXPECT_TRUE(rows().isEmpty());
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("New Training session saved for Ann Lee"));
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(LogDistanceTest, OnlyAWholeValidStartTimeIsStored) {
    auto s = open();
    auto* time = ui::find<QLineEdit>(s.get(), "mebtime");
    // An empty mask shows its placeholders.
    EXPECT_EQ(time->displayText(), QStringLiteral("__:__"));

    // Leaving the box checks the hours, then the minutes.
    ui::type(s.get(), "mebtime", QStringLiteral("2400"));
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Hour entered cannot be greater than 23"));
    // A refused hour clears the whole box.
    EXPECT_EQ(time->displayText(), QStringLiteral("__:__"));
    ui::type(s.get(), "mebtime", QStringLiteral("2360"));
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Minute entered cannot be greater than 59"));
    // A refused minute keeps the hour that was accepted.
    EXPECT_EQ(time->displayText(), QStringLiteral("23:__"));

    // A part-typed time may be left, but Save refuses it and stores nothing.
    fakes.messages->clear();
    ui::type(s.get(), "txtdistswum", QStringLiteral("1000"));
    // Leaving a part-typed time gives no message. Only Save refuses it.
    ui::type(s.get(), "mebtime", QStringLiteral("074"));
    EXPECT_TRUE(fakes.messages->texts().isEmpty());
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList({"Enter the time of the swim in full as hh:mm (for example 07:45), or "
                           "leave it empty."}));
    EXPECT_TRUE(rows().isEmpty());

    // The range checks run again at Save, whatever reached the box.
    fakes.messages->clear();
    // setText sets the text directly and so skips the checks made while typing. Save must run them
    // itself.
    time->setText(QStringLiteral("25:10"));
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Hour entered cannot be greater than 23"}));
    EXPECT_TRUE(rows().isEmpty());

    // An empty box stores midnight, and shows it.
    fakes.messages->clear();
    ui::click(s.get(), "cmdupdate");
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows().first().start_time, QStringLiteral("00:00"));
    EXPECT_EQ(time->displayText(), QStringLiteral("00:00"));
}

TEST_F(LogDistanceTest, CopyForASecondSwimmerIsCheckedAgainAtSaveAndStoredWithTheSession) {
    // Not offered unless the settings say exactly "Y".
    {
        auto s = open();
        // With the default setting, the copy list is hidden and its label is empty.
        EXPECT_FALSE(ui::isVisible(s.get(), "Cmbswimmer2"));
        EXPECT_EQ(ui::text(s.get(), "lbland"), QString());
    }
    program.setControl([](ControlRow& row) { row.dupeswimmer = QStringLiteral("Y"); });
    auto s = open();
    // The copy list names every swimmer, followed by the "don't copy" choice, which is
    // preselected.
    EXPECT_EQ(ui::text(s.get(), "Cmbswimmer2"), QStringLiteral("Don't copy session"));
    EXPECT_EQ(ui::items(s.get(), "Cmbswimmer2"), QStringList({kAnn, kBob, "Don't copy session"}));

    // The swimmer shown in the first list is refused at once.
    ui::pick(s.get(), "Cmbswimmer2", kAnn);
    EXPECT_EQ(fakes.messages->last(),
              QStringLiteral(
                  "Training Sessions cannot be copied to the original swimmer, please reselect"));
    EXPECT_EQ(ui::text(s.get(), "Cmbswimmer2"), QStringLiteral("Don't copy session"));

    // Changing the first swimmer to the second afterwards is caught by Save.
    fakes.messages->clear();
    ui::pick(s.get(), "Cmbswimmer2", kBob);
    // The copy target was valid when picked. The first swimmer is changed to match it only
    // afterwards.
    ui::pick(s.get(), "CmbSwimmer", kBob);
    ui::type(s.get(), "txtdistswum", QStringLiteral("3000"));
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList({"Training Sessions cannot be copied to the original swimmer, please "
                           "reselect"}));
    EXPECT_TRUE(rows().isEmpty());

    // A failing copy takes the swimmer's own row with it.
    db.executeScript(QStringLiteral(
        "CREATE TRIGGER refuse_copy BEFORE INSERT ON diary WHEN NEW.fullname = 'Ann Lee' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    fakes.messages->clear();
    ui::pick(s.get(), "Cmbswimmer2", kAnn);
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Error saving training session.\nrefused"}));
    // The swimmer's own row is not kept either: after the failing copy the table is empty.
    EXPECT_TRUE(rows().isEmpty());

    db.executeScript(QStringLiteral("DROP TRIGGER refuse_copy;"));
    fakes.messages->clear();
    ui::click(s.get(), "cmdupdate");
    // The copy's message comes before the one for the swimmer's own session.
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Copy of training session saved to Ann Lee",
                                                    "New Training session saved for Bob Ray"}));
    const QList<DiaryRow> saved = rows();
    ASSERT_EQ(saved.size(), 2);
    // In insertion order the own row comes first and the copy second.
    EXPECT_EQ(saved[0].fullname, kBob);
    EXPECT_EQ(saved[1].fullname, kAnn);
    DiaryRow copy = saved[1];
    copy.key = saved[0].key;
    copy.fullname = kBob;
    // The copy carries the session's distance, date, week number, start time, course, pool and
    // record.
    EXPECT_EQ(std::tie(copy.distance, copy.date, copy.absweek, copy.start_time, copy.course,
                       copy.pool, copy.bignote),
              std::tie(saved[0].distance, saved[0].date, saved[0].absweek, saved[0].start_time,
                       saved[0].course, saved[0].pool, saved[0].bignote));
}

TEST_F(LogDistanceTest, AmendingSavesOnceAndReturnsToCreateMode) {
    const qint64 key = addSession(kBob, 1500, QDate(2026, 11, 3), QStringLiteral("SY"));
    auto s = open(qint32(key));
    // A key that exists opens the screen in edit mode with the session's values in every box.
    EXPECT_TRUE(s->isEditMode());
    EXPECT_EQ(ui::text(s.get(), "lblmode"), QStringLiteral(" Edit Mode "));
    EXPECT_EQ(ui::text(s.get(), "StatusBarlogdistancePanel1"),
              QStringLiteral("Please edit the data in this session that is incorrect and then "
                             "Update"));
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kBob);
    EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QStringLiteral("1500"));
    EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTPicker1")->date(), QDate(2026, 11, 3));
    EXPECT_EQ(ui::text(s.get(), "mebtime"), QStringLiteral("18:30"));
    EXPECT_EQ(ui::text(s.get(), "Txtduration"), QStringLiteral("60"));
    EXPECT_TRUE(ui::find<QRadioButton>(s.get(), "optscy")->isChecked());
    EXPECT_FALSE(ui::isVisible(s.get(), "Cmbswimmer2"));
    // The empty record shows a hint, which is not part of the record.
    EXPECT_EQ(record(s.get())->toPlainText(), QString());
    EXPECT_EQ(record(s.get())->placeholderText(), QStringLiteral("No Session Details recorded."));

    ui::type(s.get(), "txtdistswum", QStringLiteral("1800"));
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList({"Traing session has been amended and saved.\r\nClick on the Back "
                           "Button to return to the training sessions."}));
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows().first().distance, 1800);
    EXPECT_EQ(rows().first().bignote, QString());
    // The course, which was not changed, is stored back as it was.
    EXPECT_EQ(rows().first().course, QStringLiteral("SY"));
    EXPECT_FALSE(s->isEditMode());
    EXPECT_EQ(ui::text(s.get(), "lblmode"), QStringLiteral(" Create Mode "));
    EXPECT_EQ(ui::text(s.get(), "StatusBarlogdistancePanel1"),
              QStringLiteral("The amended distance has been included in your Session Diary"));
    EXPECT_EQ(ui::text(s.get(), "txtdistswum"), QString()) << "the entries are cleared";
    // Bob's figures after the Save, as plain digits.
    EXPECT_EQ(ui::text(s.get(), "lbltotdist"), QStringLiteral("1800"));
    EXPECT_EQ(ui::text(s.get(), "lblnumlogged"), QStringLiteral("1"));

    // A second Save adds nothing twice.
    fakes.messages->clear();
    // The entries were cleared, so a second Save is refused by the distance check, and no second
    // row appears.
    ui::click(s.get(), "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"You must enter a distance."}));
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(LogDistanceTest, MissingSessionToAmendOpensInCreateMode) {
    // No diary row has this key.
    auto s = open(4711);
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Training session details not found."}));
    EXPECT_FALSE(s->isEditMode());
    EXPECT_EQ(ui::text(s.get(), "lblmode"), QStringLiteral(" Create Mode "));
    // Nothing is amended under the missing key: Save stores a new session.
    ui::type(s.get(), "txtdistswum", QStringLiteral("1000"));
    ui::click(s.get(), "cmdupdate");
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows().first().distance, 1000);
}

TEST_F(LogDistanceTest, StatisticsCoverTheMonthTheScreenOpenedIn) {
    // The screen opens in December 2026. The month shows 1,500 from one session, the year adds
    // March for 3,500 from two, and the total adds June 2025 for 3,900 from three, counted since
    // the earliest date.
    addSession(kAnn, 1500, QDate(2026, 12, 1));
    addSession(kAnn, 2000, QDate(2026, 3, 1));
    addSession(kAnn, 400, QDate(2025, 6, 1));
    auto s = open();
    EXPECT_EQ(ui::text(s.get(), "lblmonthdist"), QStringLiteral("1,500"));
    EXPECT_EQ(ui::text(s.get(), "lblnltm"), QStringLiteral("1"));
    EXPECT_EQ(ui::text(s.get(), "lblyeardist"), QStringLiteral("3,500"));
    EXPECT_EQ(ui::text(s.get(), "lblnlty"), QStringLiteral("2"));
    EXPECT_EQ(ui::text(s.get(), "lbltotdist"), QStringLiteral("3,900"));
    EXPECT_EQ(ui::text(s.get(), "lblnumlogged"), QStringLiteral("3"));
    EXPECT_EQ(ui::text(s.get(), "lblsincedate"), QStringLiteral("01/06/2025"));

    // A swimmer without sessions: no distances, no sessions, since today.
    ui::pick(s.get(), "CmbSwimmer", kBob);
    EXPECT_EQ(ui::text(s.get(), "lbltotdist"), QString());
    EXPECT_EQ(ui::text(s.get(), "lblnumlogged"), QStringLiteral("0"));
    EXPECT_EQ(ui::text(s.get(), "lblsincedate"), QStringLiteral("14/12/2026"));

    // A session of another month raises the total but not the month.
    ui::pick(s.get(), "CmbSwimmer", kAnn);
    ui::type(s.get(), "txtdistswum", QStringLiteral("1000"));
    ui::find<QDateEdit>(s.get(), "DTPicker1")->setDate(QDate(2026, 11, 30));
    ui::click(s.get(), "cmdupdate");
    // 30 November is outside the month the screen opened in, so the month stays 1500 while the
    // total becomes 3900 + 1000 = 4900. After a Save the labels show plain digits.
    EXPECT_EQ(ui::text(s.get(), "lblmonthdist"), QStringLiteral("1500"));
    EXPECT_EQ(ui::text(s.get(), "lbltotdist"), QStringLiteral("4900"));
}

TEST_F(LogDistanceTest, BackAsksOnlyWhenSomethingWouldBeLost) {
    // Opened through the opener and closed at once with nothing typed, the screen closes without
    // asking anything.
    Frmlogdistance quiet(app);
    fakes.opener->on("Frmlogdistance", [](Screen& s) { ui::click(&s, "CmdQuit"); });
    fakes.opener->open(quiet);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_FALSE(quiet.isVisible());

    auto s = open();
    ui::find<QPlainTextEdit>(s.get(), "txtnote")->setPlainText(QStringLiteral("easy swim"));
    fakes.messages->answerNo();
    ui::click(s.get(), "CmdQuit");
    EXPECT_TRUE(s->isVisible());
    // The note is unsaved text, so Back asks first. No keeps the screen open, and Yes closes it.
    EXPECT_EQ(fakes.messages->shown.last().title, QStringLiteral("Warning"));
    fakes.messages->answerYes();
    ui::click(s.get(), "CmdQuit");
    EXPECT_FALSE(s->isVisible());
    // Every queued answer was used, so exactly two questions were asked.
    EXPECT_TRUE(fakes.messages->allAnswersUsed());
}

TEST_F(LogDistanceTest, SessionRecordIsStoredAsPlainTextAndOnlyWhenSwitchedOn) {
    // The flag is set before open(), because the screen reads it while loading.
    app.state.training_sessions_on = 0;
    {
        auto s = open();
        EXPECT_FALSE(ui::isVisible(s.get(), "Command1"));
        EXPECT_FALSE(ui::isVisible(s.get(), "Frame5"));
    }
    app.state.training_sessions_on = 1;
    auto s = open();
    EXPECT_FALSE(s->isWide());
    ui::click(s.get(), "Command1");
    EXPECT_TRUE(s->isWide());
    EXPECT_TRUE(ui::isVisible(s.get(), "RTB1"));

    // Bold on a selection that is all bold makes it normal; pressed again, bold.
    QTextEdit* box = record(s.get());
    box->setPlainText(QStringLiteral("Warm up 400\nMain set 10x100"));
    // Selects the first word, "Warm".
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    // The first click bolds the selection because it is not all bold. The second clears the bold,
    // and the third sets it again before the underline is added.
    ui::click(s.get(), "CmdBold");
    EXPECT_TRUE(selection_all_bold(box->textCursor()));
    ui::click(s.get(), "CmdBold");
    EXPECT_FALSE(selection_all_bold(box->textCursor()));
    ui::click(s.get(), "CmdBold");
    ui::click(s.get(), "Cmduline");
    EXPECT_TRUE(selection_all_underlined(box->textCursor()));
    EXPECT_TRUE(box->toHtml().contains(QStringLiteral("font-weight:700")));

    // Copy and paste go through the clipboard as plain text.
    ui::click(s.get(), "Cmdcopy");
    // Only the selected word reaches the clipboard, as plain text.
    EXPECT_EQ(fakes.desktop->clipboard, QStringLiteral("Warm"));
    fakes.desktop->clipboard = QStringLiteral("\nCool down 200");
    box->moveCursor(QTextCursor::End);
    // The text on the fake clipboard is pasted at the end of the record.
    ui::click(s.get(), "Cmdpaste");
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Warm up 400\nMain set 10x100\nCool down 200"));

    ui::type(s.get(), "txtdistswum", QStringLiteral("1400"));
    ui::click(s.get(), "cmdupdate");
    EXPECT_FALSE(s->isWide()) << "Save returns to the narrow layout";
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows().first().bignote,
              QStringLiteral("Warm up 400\nMain set 10x100\nCool down 200"));

    // Opened again for amendment, the record comes back as plain text.
    auto again = open(qint32(rows().first().key));
    // Reopened for amending, the record shows the stored plain text with no bold.
    EXPECT_EQ(record(again.get())->toPlainText(), rows().first().bignote);
    EXPECT_FALSE(record(again.get())->toHtml().contains(QStringLiteral("font-weight:700")));
}

TEST_F(LogDistanceTest, TemplatesAreSavedPickedAndDeletedByTheirRules) {
    auto s = open();
    ui::click(s.get(), "Command1");
    // With no templates the list shows a notice and is disabled.
    EXPECT_EQ(ui::text(s.get(), "Cmbtemplates"), QStringLiteral("None available."));
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmbtemplates"));

    // An empty record cannot become a template.
    ui::click(s.get(), "Cmdsavetemplate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Enter the full session data first."}));

    // Cut to 20 characters, then trimmed; a name of blanks or no name is refused.
    QTextEdit* box = record(s.get());
    box->setPlainText(QStringLiteral("8 x 50 kick"));
    fakes.messages->clear();
    // Three answers are queued: a cancel, a name made only of blanks, and a long name. "  Kick
    // session's long name" is cut to its first 20 characters, "  Kick session's lon", and trimmed
    // to "Kick session's lon".
    fakes.messages->cancelInput();
    ui::click(s.get(), "Cmdsavetemplate");
    fakes.messages->answerInput(QStringLiteral("    "));
    ui::click(s.get(), "Cmdsavetemplate");
    fakes.messages->answerInput(QStringLiteral("  Kick session's long name"));
    ui::click(s.get(), "Cmdsavetemplate");
    const QString prompt = QStringLiteral("Enter a name for the template.");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList({prompt, "Templates cannot be saved without a name.", prompt,
                           "Templates cannot be saved without a name.", prompt,
                           "Template Kick session's lon saved."}));
    EXPECT_EQ(fakes.messages->shown.first().title, QStringLiteral("Template Store"));
    EXPECT_EQ(ui::items(s.get(), "Cmbtemplates"),
              QStringList({"Kick session's lon", "Clear details."}));
    EXPECT_TRUE(ui::isEnabled(s.get(), "Cmbtemplates"));

    // A name that differs only in letter case exists already: asked again.
    box->setPlainText(QStringLiteral("10 x 100 pull"));
    fakes.messages->clear();
    // Trimmed and compared regardless of case, this name matches the stored one, so the name is
    // asked for again.
    fakes.messages->answerInput(QStringLiteral("KICK SESSION'S LON "));
    fakes.messages->answerInput(QStringLiteral("Pull"));
    ui::click(s.get(), "Cmdsavetemplate");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList({prompt, "Template name already exists. Please select another name.",
                           prompt, "Template Pull saved."}));
    // After the second save the list still shows the first template.
    EXPECT_EQ(ui::text(s.get(), "Cmbtemplates"), QStringLiteral("Kick session's lon"));

    // Picking replaces the record (formatting included) without asking.
    box->selectAll();
    ui::click(s.get(), "CmdBold");
    fakes.messages->clear();
    ui::pick(s.get(), "Cmbtemplates", QStringLiteral("Kick session's lon"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("8 x 50 kick"));
    EXPECT_FALSE(box->toHtml().contains(QStringLiteral("font-weight:700")));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());

    // Picking "Clear details." asks first. No keeps the record.
    fakes.messages->answerNo();
    ui::pick(s.get(), "Cmbtemplates", QStringLiteral("Clear details."));
    EXPECT_EQ(fakes.messages->shown.first().title, QStringLiteral("Clear session details."));
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Clear cancelled."));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("8 x 50 kick"));
    fakes.messages->answerYes();
    ui::pick(s.get(), "Cmbtemplates", QStringLiteral("Clear details."));
    EXPECT_EQ(box->toPlainText(), QString());

    fakes.messages->clear();
    // With "Clear details." shown, Delete is refused.
    ui::click(s.get(), "Cmddeletetemplate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Templates cannot be deleted."}));

    // Delete says truthfully whether a template of that name was there.
    fakes.messages->clear();
    auto* list = ui::find<QComboBox>(s.get(), "Cmbtemplates");
    // "Sprint" matches no stored template. Delete still asks first, and only then says the name
    // was not found.
    list->setEditText(QStringLiteral("Sprint"));
    fakes.messages->answerYes();
    ui::click(s.get(), "Cmddeletetemplate");
    // "pull" deletes the template saved as "Pull", because names match regardless of case. The
    // first answer, No, cancels the deletion.
    list->setEditText(QStringLiteral("pull"));
    fakes.messages->answerNo();
    ui::click(s.get(), "Cmddeletetemplate");
    fakes.messages->answerYes();
    ui::click(s.get(), "Cmddeletetemplate");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList(
                  {"Are you sure you want to delete this template ?", "Template Sprint not found.",
                   "Are you sure you want to delete this template ?", "Deletion cancelled.",
                   "Are you sure you want to delete this template ?", "Template pull deleted."}));
    EXPECT_EQ(template_names(db), QStringList({"Kick session's lon"}));
    // Return on the question keeps the template.
    for (const ShownMessage& question : fakes.messages->shown) {
        if (question.text.startsWith(QStringLiteral("Are you sure"))) {
            EXPECT_TRUE(question.defaultNo);
        }
    }

    // Deleting the last template returns the list to its disabled notice.
    fakes.messages->answerYes();
    ui::click(s.get(), "Cmddeletetemplate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Template Kick session's lon deleted."));
    EXPECT_EQ(ui::text(s.get(), "Cmbtemplates"), QStringLiteral("None available."));
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmbtemplates"));
    EXPECT_TRUE(fakes.messages->allAnswersUsed());
}

TEST_F(LogDistanceTest, OpenExternalLoadsARichTextFileAsTheStartingText) {
    const QString fixtures = fixtures_folder("trainingdiary");
    auto s = open();
    ui::click(s.get(), "Command1");
    QTextEdit* box = record(s.get());
    box->setPlainText(QStringLiteral("typed by hand"));

    // A cancel, a plain text file and a binary document leave the record as it was.
    fakes.files->cancel();
    ui::click(s.get(), "cmdopen");
    fakes.files->answer(fixtures + QStringLiteral("/not_rtf.txt"));
    ui::click(s.get(), "cmdopen");
    fakes.files->answer(fixtures + QStringLiteral("/session.doc"));
    ui::click(s.get(), "cmdopen");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList({"Open cancelled.", "Open cancelled.", "Open cancelled."}));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("typed by hand"));
    ASSERT_EQ(fakes.files->requests.size(), 3);
    EXPECT_EQ(fakes.files->requests.first().title,
              QStringLiteral("Select an existing file to use as a template."));
    // The open dialog only accepts a file that exists.
    EXPECT_TRUE(fakes.files->requests.first().mustExist);

    // A rich-text file replaces the record, its bold and underline with it.
    fakes.messages->clear();
    fakes.files->answer(fixtures + QStringLiteral("/formatted.rtf"));
    ui::click(s.get(), "cmdopen");
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    const QString text = QStringLiteral(
        "Main set: 8 x 50 kick then sprint\nCool down 200 easy choice and swim done");
    EXPECT_EQ(box->toPlainText(), text);
    QTextCursor sprint = box->document()->find(QStringLiteral("sprint"));
    EXPECT_TRUE(selection_all_bold(sprint));
    EXPECT_TRUE(selection_all_underlined(sprint));
    QTextCursor easy = box->document()->find(QStringLiteral("easy"));
    EXPECT_FALSE(selection_all_bold(easy));

    // The session keeps only its plain text.
    ui::type(s.get(), "txtdistswum", QStringLiteral("2000"));
    // Only the plain text of the loaded file is stored as the session record.
    ui::click(s.get(), "cmdupdate");
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows().first().bignote, text);
}

TEST_F(LogDistanceTest, MainWindowOpensTheScreenAndItsTotalsFollow) {
    // Only the other swimmer has a session, while the main window shows the default swimmer.
    addSession(kBob, 700, QDate(2026, 12, 2));
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    EXPECT_EQ(ui::text(&window, "lbltotdist"), QString()) << "Ann has no session yet";

    // The menu entry: Ann logs a session; the totals follow when the screen closes.
    fakes.sound->played.clear();
    // The handler runs while the screen is open. The main window's totals are checked after it
    // closes.
    fakes.opener->on("Frmlogdistance", [](Screen& s) {
        ui::type(&s, "txtdistswum", QStringLiteral("1500"));
        ui::click(&s, "cmdupdate");
    });
    QAction* entry = window.findChild<QAction*>(QStringLiteral("mnulogdistance"));
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(fakes.opener->opened, QStringList({"Frmlogdistance"}));
    EXPECT_EQ(fakes.sound->played, QStringList({"Underwater menu popup.wav"}));
    // The main window's labels use thousands separators.
    EXPECT_EQ(ui::text(&window, "lbltotdist"), QStringLiteral("1,500"));
    EXPECT_EQ(ui::text(&window, "lblnumlogged"), QStringLiteral("1"));

    // The toolbar button does the same; a swimmer picked on the screen is the
    // one the main window shows afterwards.
    fakes.opener->on("Frmlogdistance", [](Screen& s) { ui::pick(&s, "CmbSwimmer", kBob); });
    QAction* button = window.findChild<QAction*>(QStringLiteral("sessions"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled());
    button->trigger();
    EXPECT_EQ(fakes.opener->opened, QStringList({"Frmlogdistance", "Frmlogdistance"}));
    EXPECT_EQ(ui::text(&window, "lbltotdist"), QStringLiteral("700"));
    // The key is 0, so the session screen opened from the toolbar was not in amend mode.
    EXPECT_EQ(app.state.edit_session_key, 0);
}

TEST_F(LogDistanceTest, HelpOpensTheScreensTopic) {
    auto s = open();
    ui::click(s.get(), "Cmdhelp");
    // Help on this screen asks for topic 500.
    EXPECT_EQ(fakes.help->topics, QList<int>({500}));
}

}  // namespace

TEST(StartTimeLook, TwelveHourLookOfAWholeTimeOnly) {
    // Only a complete, valid 24-hour time gets a 12-hour look: 18:30 becomes 06:30 PM and 00:00
    // becomes 12:00 AM. Partial, empty or out-of-range times give an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"07:45", "07:45 AM"}, {"18:30", "06:30 PM"}, {"00:00", "12:00 AM"},
        {"12:05", "12:05 PM"}, {"23:59", "11:59 PM"}, {"__:__", ""},
        {"07:4_", ""},         {"24:00", ""},         {"", ""}};
    for (const auto& [stored, look] : cases) {
        EXPECT_EQ(start_time_look(QString::fromLatin1(stored)), QString::fromLatin1(look))
            << stored;
    }
}

// Without the focus the box shows the 12-hour look; editing and storing keep
// the 24-hour time. An hour refused as the box is left ends the Save click that
// left it: nothing is stored (not "00:00" for a typed "24:00").
TEST_F(LogDistanceTest, StartTimeLookAndAFailedCheckEndsTheSaveClick) {
    auto s = open();
    s->activateWindow();
    // The window must be active so that the focus and the mouse click behave as they would for a
    // user.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
    ui::type(s.get(), "txtdistswum", QStringLiteral("1000"));
    auto* time = ui::find<StartTimeBox>(s.get(), "mebtime");
    auto* save = ui::find<QPushButton>(s.get(), "cmdupdate");
    time->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2400"));
    // The click takes the focus from the time box, so its hour check runs before Save does and
    // stops the click.
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Hour entered cannot be greater than 23"}));
    EXPECT_TRUE(rows().isEmpty());
    // The refused click does not leave the button drawn as pressed.
    EXPECT_FALSE(save->isDown());
    EXPECT_EQ(QApplication::focusWidget(), time);

    fakes.messages->clear();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1830"));
    EXPECT_EQ(time->shownText(), QStringLiteral("18:30")) << "while editing";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), time);
    // Once the focus has left, the box shows the 12-hour look, while text() keeps the 24-hour time
    // that is stored.
    EXPECT_EQ(time->shownText(), QStringLiteral("06:30 PM"));
    EXPECT_EQ(time->text(), QStringLiteral("18:30"));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows().first().start_time, QStringLiteral("18:30"));
}

TEST_F(LogDistanceTest, TemplateNamesMatchWhateverTheCaseOfAnyLetter) {
    // Template names match regardless of case, including accented letters. An E followed by a
    // combining acute accent also matches the precomposed É, while a plain E does not.
    EXPECT_TRUE(add_template(db, QStringLiteral("Élan"), QStringLiteral("kick")));
    EXPECT_FALSE(add_template(db, QStringLiteral("élan"), QStringLiteral("pull")));
    EXPECT_FALSE(add_template(db, QStringLiteral("E\u0301LAN"), QStringLiteral("pull")));
    EXPECT_EQ(template_text(db, QStringLiteral("ÉLAN")), QStringLiteral("kick"));
    EXPECT_EQ(template_text(db, QStringLiteral("Elan")), std::nullopt);
    EXPECT_TRUE(add_template(db, QStringLiteral("Elan"), QStringLiteral("swim")));
    // Deleting by a name in another case removes the one matching template and reports a count of
    // 1.
    EXPECT_EQ(delete_template(db, QStringLiteral("éLAN")), 1);
    EXPECT_EQ(template_names(db), QStringList{QStringLiteral("Elan")});
}

// The widened screen fits a 1024x768 display, and the boxes without a caption
// of their own are named for assistive technology.
TEST_F(LogDistanceTest, WidenedScreenFitsAndUncaptionedControlsAreNamed) {
    auto s = open();
    ui::click(s.get(), "Command1");
    s->adjustSize();
    EXPECT_TRUE(s->isWide());
    EXPECT_LE(s->frameGeometry().width(), 1024);
    EXPECT_LE(s->frameGeometry().height(), 740);
    EXPECT_EQ(ui::find<QWidget>(s.get(), "txtnote")->accessibleName(),
              QStringLiteral("Short Coaching note."));
    for (const char* name : {"UpDown1Up", "UpDown1Down", "UpDown2Up", "UpDown2Down", "RTB1"}) {
        EXPECT_FALSE(
            ui::find<QWidget>(s.get(), QString::fromLatin1(name))->accessibleName().isEmpty())
            << name;
    }
    // The total label shows its text as plain text, never as rich text.
    EXPECT_EQ(ui::find<QLabel>(s.get(), "lbltotdist")->textFormat(), Qt::PlainText);
}
