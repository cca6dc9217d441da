/*
 * Exercises the personal-data log from the helpers up to the screens. It covers the reminder-line
 * helpers, the maintain screen's add, amend and delete cycle, its per-box range checks and save
 * refusals, the reminder date save, the graph builder pdata_graph and the graph screen. Screen
 * tests use PersonalDataTest, which reads and writes the store directly through list_personal_data
 * and add_personal_data, so each check can compare what a screen shows with what was stored. Each
 * test shows a screen, drives it with ui helpers or key clicks, and reads the dialogs from
 * fakes.messages. That log accumulates, so it is cleared before any step whose texts are compared
 * whole.
 */
#include <QApplication>
#include <QDateEdit>
#include <QLocale>
#include <QTableView>
#include <QTest>

#include "common/Dates.h"
#include "screenkit/KitChart.h"
#include "store/ControlRow.h"
#include "store/PersonalData.h"
#include "support/FromMainWindow.h"
#include "support/Printing.h"
#include "support/Seeding.h"
#include "support/SwimmersScreenTest.h"
#include "swimmerlog/Frmgraphpdata.h"
#include "swimmerlog/Frmmaintainpersonaldata.h"
#include "swimmerlog/PersonalDataGraph.h"
#include "swimmerlog/PersonalDataLog.h"
#include "swimmerlog/frmcv.h"

namespace {

// The fixed current day for these tests; the expectations below, such as the log date stored for a
// new entry and the picker defaults, take it as the screens' today.
const QDate kToday(2026, 12, 14);

// reminder_shown turns the stored reminder date into the label text and the date the picker starts
// on. An unset or past date puts the picker 60 days after today. A date of today or later is kept
// in the picker and worded "is" rather than "was".
TEST(PersonalDataLog, TheReminderLineFollowsTheStoredDate) {
    struct Case {
        QDate stored;
        QString line;
        QDate picker;
    };
    // The day before today and today itself mark where "was" turns into "is" and where the picker
    // stops falling back to today plus 60 days.
    const Case cases[] = {
        {{}, " No reminder date has been set ", kToday.addDays(60)},
        {{2026, 12, 13}, " Log Reminder date was 13/12/2026 ", kToday.addDays(60)},
        {kToday, " Log Reminder date is 14/12/2026 ", kToday},
        {{2027, 1, 31}, " Log Reminder date is 31/01/2027 ", {2027, 1, 31}},
    };
    for (const Case& c : cases) {
        const ReminderShown shown = reminder_shown(c.stored, kToday);
        EXPECT_EQ(shown.line, c.line);
        EXPECT_EQ(shown.picker, c.picker);
    }
    // The line shown after a save has no padding spaces, unlike the lines reminder_shown returns.
    EXPECT_EQ(saved_reminder_line({2027, 1, 31}), "Log Reminder date is 31/01/2027");
}

// Adds helpers that look past the screen: list finds the entry table by its object name, stored
// reads a swimmer's rows straight from the store, and addEntry writes one row.
class PersonalDataTest : public SwimmersScreenTest {
protected:
    QTableView* list(QWidget* screen) { return ui::find<QTableView>(screen, "ListView1"); }
    // Rereads the store on each call, so every stored(...) in a test sees the latest write made by
    // the screen.
    QList<PersonalDataEntry> stored(const QString& who) {
        const QVector<PersonalDataEntry> entries = list_personal_data(db, who);
        return QList<PersonalDataEntry>(entries.begin(), entries.end());
    }
    void addEntry(const QString& who, const QDate& date, double weight, double height,
                  double pulse) {
        // Fields go in the order id, fullname, date, weight, height, pulse, as in entry() further
        // down.
        add_personal_data(db, {0, who, date, weight, height, pulse});
    }
};

// A decimal comma in the user's settings: the list shows it, the boxes take
// a typed comma as the point and give a point, and the value stored is the
// value typed.
TEST_F(PersonalDataTest, AddAmendAndDeleteUnderADecimalComma) {
    // The current default locale is captured before the switch to German, so Restore can put it
    // back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Restore's destructor resets the default locale however the test ends, including an early
    // return from a failed ASSERT, so later tests do not run with a decimal comma.
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};

    auto screen = showActiveScreen<Frmmaintainpersonaldata>();
    QWidget* s = screen.get();
    EXPECT_EQ(s->windowTitle(), "Maintain Personal Data");
    EXPECT_EQ(ui::items(s, "CmbSwimmer"), (QStringList{kAnn, kBob}));
    EXPECT_EQ(ui::text(s, "CmbSwimmer"), kAnn);
    EXPECT_EQ(ui::text(s, "lblmode"), "Create mode");
    EXPECT_FALSE(ui::isVisible(s, "Cmddelete"));
    EXPECT_TRUE(ui::isNextStep(s, "Cmdgetdata"));
    ui::click(s, "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"No personal data has been logged yet for this swimmer."});
    EXPECT_FALSE(list(s)->isEnabled());

    // Under the German locale, "72,5" ends up as "72.5", and in "1,8," the second comma is not
    // kept, giving "1.8", as the next check shows.
    ui::type(s, "Txtweight", "72,5");
    ui::type(s, "txtheight", "1,8,");
    EXPECT_EQ(ui::text(s, "Txtweight") + " " + ui::text(s, "txtheight"), "72.5 1.8");
    fakes.messages->clear();
    ui::click(s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"New Personal Data saved."});
    EXPECT_EQ(ui::text(s, "StatusBarmpdPanel1"), "New Personal Data has been saved. ");
    ASSERT_EQ(stored(kAnn).size(), 1);
    EXPECT_EQ(stored(kAnn)[0].weight, 72.5);
    EXPECT_EQ(stored(kAnn)[0].height, 1.8);
    EXPECT_EQ(stored(kAnn)[0].pulse, 0) << "a pulse not entered is stored as 0";
    EXPECT_EQ(stored(kAnn)[0].logdate, kToday);
    // The list formats numbers with the locale's comma while the boxes hold a point; the columns
    // run date, height, weight, pulse.
    EXPECT_EQ(ui::rowTexts(list(s), 0), (QStringList{short_date(kToday), "1,8", "72,5", "0"}));
    EXPECT_EQ(ui::text(s, "Txtweight"), "") << "back in create mode with empty boxes";

    // Opening a row switches to edit mode and shows Delete. The update that follows must amend
    // this row, so the stored count stays at 1.
    ui::openRow(list(s), 0);
    EXPECT_EQ(ui::text(s, "lblmode"), "Edit mode");
    EXPECT_TRUE(ui::isVisible(s, "Cmddelete"));
    EXPECT_EQ(ui::text(s, "Txtweight"), "72.5") << "the value, not the shown text read back";
    EXPECT_EQ(ui::text(s, "txtheight"), "1.8");
    EXPECT_EQ(ui::text(s, "Txtpulse"), "") << "a pulse not entered shows no 0 to refuse";
    ui::type(s, "Txtweight", "73.25");
    ui::type(s, "Txtpulse", "58");
    fakes.messages->clear();
    ui::click(s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Personal data has been amended and saved."});
    ASSERT_EQ(stored(kAnn).size(), 1) << "amended, not added";
    EXPECT_EQ(stored(kAnn)[0].weight, 73.25);
    EXPECT_EQ(stored(kAnn)[0].height, 1.8);
    EXPECT_EQ(stored(kAnn)[0].pulse, 58);
    EXPECT_EQ(ui::text(s, "lblmode"), "Create mode");

    ui::openRow(list(s), 0);
    fakes.messages->clear();
    // The next confirmation is answered No, so the delete is cancelled and the entry stays.
    fakes.messages->answerNo();
    ui::click(s, "Cmddelete");
    EXPECT_EQ(fakes.messages->texts(),
              (QStringList{"Are you sure you want to delete this entry ?", "Deletion cancelled."}));
    EXPECT_EQ(stored(kAnn).size(), 1);
    fakes.messages->clear();
    fakes.messages->answerYes();
    ui::click(s, "Cmddelete");
    // mid(1) skips the confirmation question. After the deletion the list is refilled and, now
    // empty, repeats the no-data message.
    EXPECT_EQ(fakes.messages->texts().mid(1),
              (QStringList{"Personal Data entry has been deleted",
                           "No personal data has been logged yet for this swimmer."}));
    EXPECT_TRUE(stored(kAnn).isEmpty());
    EXPECT_FALSE(ui::isVisible(s, "Cmddelete"));
}

TEST_F(PersonalDataTest, EachBoxIsCheckedAsItIsLeftAndAgainAtSave) {
    auto screen = showActiveScreen<Frmmaintainpersonaldata>();
    QWidget* s = screen.get();
    struct Case {
        const char* box;
        const char* text;
        QString refusal;  // empty: accepted
    };
    const QString weight = "Please enter a weight between 15 and 150 Kilos.";
    const QString height = "Please enter a height between 0.50 and 2.50 meters.";
    const QString pulse = "Please enter a resting pulse between 30 and 200 bpm.";
    // Each limit is tried at its value and just past it. "0" and "." show that a zero or a lone
    // point in the weight box is refused rather than treated as not entered.
    const Case cases[] = {
        {"Txtweight", "15", {}},         {"Txtweight", "150", {}},   {"Txtweight", "14.99", weight},
        {"Txtweight", "150.01", weight}, {"Txtweight", "0", weight}, {"Txtweight", ".", weight},
        {"txtheight", "0.5", {}},        {"txtheight", "2.5", {}},   {"txtheight", "0.49", height},
        {"txtheight", "2.51", height},   {"Txtpulse", "30", {}},     {"Txtpulse", "200", {}},
        {"Txtpulse", "29", pulse},       {"Txtpulse", "201", pulse},
    };
    for (const Case& c : cases) {
        // Labels any failure with the box and the text typed, since all cases share one loop.
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        fakes.messages->clear();
        ui::type(s, c.box, c.text);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(fakes.messages->shown.isEmpty());
            EXPECT_EQ(ui::text(s, c.box), c.text);
        } else {
            EXPECT_EQ(fakes.messages->texts(), QStringList{c.refusal});
            EXPECT_EQ(ui::text(s, c.box), "") << "a refused box is emptied";
            EXPECT_EQ(s->focusWidget(), ui::find<QWidget>(s, c.box)) << "and keeps the focus";
        }
        // The box is emptied before the next case, so an accepted value does not carry into a
        // later check.
        ui::find<QLineEdit>(s, c.box)->clear();
    }

    // Save by its access key leaves no box, and checks them all again.
    ui::typeIn(s, "Txtpulse", "25");
    fakes.messages->clear();
    // Alt+S goes to the focused widget, the pulse box. The save alone must catch the 25, below the
    // 30 bpm limit, and nothing is written.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(fakes.messages->texts(), QStringList{pulse});
    EXPECT_TRUE(stored(kAnn).isEmpty());
}

// The save checks a chosen swimmer first, then a date not after today, then at least one measure.
// For a missing swimmer and for an empty entry, the focus moves to the field to fill.
TEST_F(PersonalDataTest, SaveRefusesWithoutASwimmerAFutureDateOrAnyMeasure) {
    addOtherSwimmer();
    program.setControl([](ControlRow& row) { row.defaultswimmer = kOther; });
    auto screen = showActiveScreen<Frmmaintainpersonaldata>();
    QWidget* s = screen.get();
    EXPECT_EQ(ui::text(s, "CmbSwimmer"), "") << "the main swimmer is not one of the user's own";
    ui::type(s, "Txtweight", "60");
    ui::click(s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), "You must select a swimmer.");
    EXPECT_EQ(s->focusWidget(), ui::find<QWidget>(s, "CmbSwimmer"));

    // Picking a swimmer updates app.state.current_swimmer as well as the status line.
    ui::pick(s, "CmbSwimmer", kBob);
    EXPECT_EQ(app.state.current_swimmer, kBob);
    EXPECT_EQ(ui::text(s, "StatusBarmpdPanel1"), "Select a swimmer.");
    ui::type(s, "Txtweight", "60");
    // A date one day after today is refused even though a weight is entered.
    ui::find<QDateEdit>(s, "DTPicker")->setDate(kToday.addDays(1));
    ui::click(s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), "The date for the data cannot be in the future.");

    ui::find<QDateEdit>(s, "DTPicker")->setDate(kToday);
    // With the date valid and every box empty, the save reaches the no-data check, and the focus
    // goes to the date picker, the first field of an entry.
    ui::find<QLineEdit>(s, "Txtweight")->clear();
    ui::click(s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), "No data has been entered");
    EXPECT_EQ(s->focusWidget(), ui::find<QWidget>(s, "DTPicker"));
    EXPECT_TRUE(stored(kBob).isEmpty());
    // Neither the picked swimmer nor the main swimmer got a row from any of the refused saves.
    EXPECT_TRUE(stored(kOther).isEmpty());
}

// Save Date writes the reminder only for a date after today; today itself is refused. The write
// changes logdate in the single control row and keeps the row's other fields.
TEST_F(PersonalDataTest, TheReminderDateIsStoredOnlyWhenItLiesAhead) {
    // A past reminder and a gala text, so the test can see that saving the reminder keeps columns
    // it does not set.
    program.setControl([](ControlRow& row) {
        row.logdate = QDate(2026, 11, 1);
        row.galatext = "County";
    });
    auto screen = showActiveScreen<Frmmaintainpersonaldata>();
    QWidget* s = screen.get();
    // A past stored date reads "was", and the picker falls back to 60 days after today, as in the
    // reminder_shown cases.
    EXPECT_EQ(ui::text(s, "lblreminder"), " Log Reminder date was 01/11/2026 ");
    auto* picker = ui::find<QDateEdit>(s, "DTreminder");
    EXPECT_EQ(picker->date(), kToday.addDays(60));

    picker->setDate(kToday);
    ui::click(s, "Cmdsavedate");
    EXPECT_EQ(fakes.messages->last(), "The new reminder date is not in the future. Update aborted");
    EXPECT_EQ(read_control(db)->logdate, QDate(2026, 11, 1));

    picker->setDate(kToday.addDays(1));
    ui::click(s, "Cmdsavedate");
    EXPECT_EQ(fakes.messages->last(), "New reminder date for logging personal data has been set");
    // After a save the label uses the unpadded line from saved_reminder_line.
    EXPECT_EQ(ui::text(s, "lblreminder"), "Log Reminder date is 15/12/2026");
    // Still one control row: the save updates the row rather than adding one.
    EXPECT_EQ(seed::countRows(db, "control"), 1);
    EXPECT_EQ(read_control(db)->logdate, kToday.addDays(1));
    EXPECT_EQ(read_control(db)->galatext, "County") << "the rest of the row stays";
    EXPECT_EQ(read_control(db)->defaultswimmer, kAnn);

    // With the control row gone, there is nothing to update and the save reports an error.
    db.execute("DELETE FROM control");
    ui::click(s, "Cmdsavedate");
    EXPECT_EQ(fakes.messages->last(), "Error saving Reminder Date.");
}

// Checks that the menu item and the toolbar action both open the screen. The shared helper is
// given the action names, the screen's object name and title, and the other values it checks.
TEST_F(PersonalDataTest, OpensFromTheMenuAndTheToolbar) {
    expectOpensFromMainWindow(app, fakes,
                              {{"mnumainpersdata", "pdata"},
                               "Frmmaintainpersonaldata",
                               "Maintain Personal Data",
                               650,
                               "CmdQuitmpd",
                               kBob,
                               kAnn,
                               "Underwater menu popup.wav"});
}

// ---------------------------------------------------------------------------
// The graph

PersonalDataEntry entry(const QDate& date, double weight, double height, double pulse) {
    // Every helper entry is for Ann Lee with id 0. A measure of 0 means not entered, which the
    // graph cases below rely on.
    return {0, QStringLiteral("Ann Lee"), date, weight, height, pulse};
}

// pdata_graph drops entries whose chosen measure is 0 and orders the chart oldest first. from and
// to are the oldest and newest charted values, shown with two decimals. For these entries, the
// charted weights 74.2, 71.0 and 72.5 give a zoom of 70 to 75, the single height 1.8 gives 1 to 3,
// and the pulses 58 and 60 give 57 to 61.
TEST(PersonalDataGraph, TheChartLeavesOutMeasuresNotEnteredAndZoomsOnTheRest) {
    // Newest first, as the store lists them.
    const QVector<PersonalDataEntry> entries = {
        entry({2026, 12, 1}, 0, 0, 60),  // a pulse only
        entry({2026, 11, 1}, 72.5, 1.8, 0),
        entry({2026, 10, 1}, 71.0, 0, 0),
        entry({2026, 9, 1}, 74.2, 0, 58),
    };
    const PdataGraph weight = pdata_graph(entries, Measure::Weight);
    EXPECT_EQ(weight.zoom, std::make_pair(qint64(70), qint64(75)));
    ASSERT_EQ(weight.chart.size(), 3u) << "the pulse-only entry has no weight to draw";
    EXPECT_EQ(weight.chart.front().label, "01/09/2026") << "oldest on the left";
    EXPECT_EQ(weight.chart.back().value, 72.5);
    EXPECT_EQ(weight.from, "74.20");
    EXPECT_EQ(weight.to, "72.50");
    // The list keeps the newest first and numbers entries from the oldest, so the newest of four
    // is number 4. Its unentered weight shows as 0.00, while an unentered pulse shows as empty
    // text.
    ASSERT_EQ(weight.list.size(), 4u) << "the list shows every entry";
    EXPECT_EQ(weight.list.front().number, 4);
    EXPECT_EQ(measure_text(weight.list.front().value, Measure::Weight), "0.00");

    const PdataGraph height = pdata_graph(entries, Measure::Height);
    EXPECT_EQ(height.zoom, std::make_pair(qint64(1), qint64(3)));
    EXPECT_EQ(height.from, "1.80") << "one value gives both ends";
    EXPECT_EQ(height.to, "1.80");

    const PdataGraph pulse = pdata_graph(entries, Measure::Pulse);
    EXPECT_EQ(pulse.chart.size(), 2u);
    EXPECT_EQ(pulse.zoom, std::make_pair(qint64(57), qint64(61)));
    EXPECT_EQ(measure_text(0, Measure::Pulse), "");
    // A pulse is shown as whole beats, so 60.4 gives "60".
    EXPECT_EQ(measure_text(60.4, Measure::Pulse), "60");

    // A lone entry with no pulse gives an empty chart, no zoom and an empty from text.
    const PdataGraph none = pdata_graph({entry({2026, 1, 1}, 60, 0, 0)}, Measure::Pulse);
    EXPECT_TRUE(none.chart.empty());
    EXPECT_FALSE(none.zoom.has_value());
    EXPECT_TRUE(none.from.isEmpty());

    // The status says "log" for one entry and "logs" for more.
    EXPECT_EQ(pdata_found_status(1, "Ann Lee"), "1 Personal data log found for Ann Lee");
    EXPECT_EQ(pdata_found_status(3, "Ann Lee"), "3 Personal data logs found for Ann Lee");
}

// The road of both entry logs (personal data and CV) from the keyboard: Show
// Previous Data with nothing logged leads to the first box of a new entry, a
// save lists the entry and starts the next one at its date, the list is
// entered with its first row current, Return opens a row at its date, and a
// deletion comes back to the list, or to the date once nothing is left.
TEST_F(PersonalDataTest, TheEntryLogsFollowTheWorkFromTheKeyboard) {
    struct Log {
        const char* what;
        // open builds the screen anew for each pass, so each log starts from a freshly shown
        // screen.
        std::function<std::unique_ptr<Screen>()> open;
        const char* box;  // a box that makes an entry
        QString value;
    };
    const Log logs[] = {
        {"personal data", [this] { return showActiveScreen<Frmmaintainpersonaldata>(); },
         "Txtweight", "60"},
        {"CV", [this] { return showActiveScreen<frmcv>(); }, "txtevent", "Gala"},
    };
    for (const Log& log : logs) {
        SCOPED_TRACE(log.what);
        std::unique_ptr<Screen> screen = log.open();
        QWidget* s = screen.get();
        EXPECT_EQ(ui::focused(), "Cmdgetdata") << "the swimmer is chosen: their entries come next";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(ui::focused(), "DTPicker") << "nothing logged: a new entry";

        ui::typeIn(s, log.box, log.value);
        fakes.messages->clear();
        ui::keyIn(s, "CmdUpdate", Qt::Key_Return);
        // Exactly one message is expected from the save; its wording differs between the two
        // screens, so only the count is compared.
        ASSERT_EQ(fakes.messages->texts().size(), 1);
        EXPECT_EQ(list(s)->model()->rowCount(), 1) << "the entry saved is listed";
        EXPECT_EQ(ui::focused(), "DTPicker") << "the next entry starts at its date";

        ui::keyIn(s, "Cmdgetdata", Qt::Key_Return);
        EXPECT_EQ(ui::focused(), "ListView1");
        EXPECT_EQ(list(s)->currentIndex().row(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(ui::text(s, "lblmode"), "Edit mode");
        EXPECT_EQ(ui::focused(), "DTPicker");
        EXPECT_EQ(ui::text(s, log.box), log.value);

        // One Yes answer is queued for the delete; allAnswersUsed at the end shows that the delete
        // asked for it.
        fakes.messages->answerYes();
        ui::keyIn(s, "Cmddelete", Qt::Key_Return);
        EXPECT_FALSE(ui::isVisible(s, "Cmddelete"));
        EXPECT_EQ(ui::focused(), "DTPicker") << "nothing left to list";
        EXPECT_TRUE(fakes.messages->allAnswersUsed());
    }
}

// The same fixture under its own name, so the graph screen tests are grouped apart.
class PersonalDataGraphTest : public PersonalDataTest {};

// Show Data takes the user into the list of entries; with none, the swimmer
// list is where to go next.
TEST_F(PersonalDataGraphTest, ShowDataLeadsIntoTheListOrBackToTheSwimmer) {
    // Ann gets two entries and Bob none, so the same screen shows both outcomes of Show Data.
    addEntry(kAnn, {2026, 11, 1}, 72.5, 1.8, 0);
    addEntry(kAnn, {2026, 12, 1}, 72, 1.8, 0);
    auto screen = showActiveScreen<Frmgraphpdata>();
    QWidget* s = screen.get();
    EXPECT_EQ(ui::focused(), "Cmdgetdata");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(ui::focused(), "ListView1");
    EXPECT_EQ(list(s)->currentIndex().row(), 0);
    // A measure chosen from the keyboard redraws and leaves the focus there.
    ui::keyIn(s, "optweight", Qt::Key_Down);
    // The Down key moves from the weight option to height, and the range label follows the newly
    // chosen measure.
    EXPECT_EQ(ui::focused(), "Optheight");
    EXPECT_EQ(ui::text(s, "lblrange"), "Height:first to last:");

    ui::pick(s, "CmbSwimmer", kBob);
    EXPECT_EQ(ui::focused(), "Cmdgetdata");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // For a swimmer with no entries, the focus goes back to the swimmer box.
    EXPECT_EQ(fakes.messages->last(), "No data was found for this swimmer. Please retry.");
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
}

TEST_F(PersonalDataGraphTest, GetDataDrawsTheChosenMeasureWithAPulseOnlyEntry) {
    // The same four entries as the pdata_graph case, written through the store here, so the screen
    // must show what the builder computed.
    add_personal_data(db, entry({2026, 9, 1}, 74.2, 0, 58));
    add_personal_data(db, entry({2026, 10, 1}, 71.0, 0, 0));
    add_personal_data(db, entry({2026, 11, 1}, 72.5, 1.8, 0));
    add_personal_data(db, entry({2026, 12, 1}, 0, 0, 60));
    auto screen = showActiveScreen<Frmgraphpdata>();
    QWidget* s = screen.get();
    EXPECT_EQ(s->windowTitle(), "Graph Personal Data");
    EXPECT_EQ(ui::text(s, "StatusBarshowtimesPanel1"),
              "Select a swimmer and data type to see graph of times.");
    KitChart* chart = ui::graphChart(s);
    EXPECT_EQ(chart->style(), KitChart::Style::Line);
    EXPECT_TRUE(chart->categories().isEmpty()) << "nothing is fetched until asked";

    ui::click(s, "Cmdgetdata");
    EXPECT_EQ(chart->categories(), (QStringList{"01/09/2026", "01/10/2026", "01/11/2026"}));
    EXPECT_EQ(chart->series().front().values, (QList<double>{74.2, 71.0, 72.5}));
    EXPECT_EQ(chart->valueTitle(), "Weight");
    EXPECT_EQ(ui::text(s, "lblrange"), "Weight:first to last:");
    EXPECT_EQ(ui::text(s, "lblfrom"), "74.20");
    EXPECT_EQ(ui::text(s, "lblto"), "72.50");
    // The count covers all four entries, including the pulse-only one that is not charted for
    // weight.
    EXPECT_EQ(ui::text(s, "lblnumberoftimes"), "4");
    EXPECT_EQ(ui::text(s, "StatusBarshowtimesPanel1"), "4 Personal data logs found for Ann Lee");
    EXPECT_EQ(ui::rowTexts(ui::find<QTableView>(s, "ListView1"), 0),
              (QStringList{"Log 4", "01/12/2026", "0.00"}));
    EXPECT_FALSE(ui::isNextStep(s, "Cmdgetdata"));

    ui::click(s, "Chkzoom");
    // Zoom uses the weight bounds from pdata_graph, 70 to 75, as doubles.
    EXPECT_EQ(chart->zoom(), std::make_pair(70.0, 75.0));
    ui::click(s, "OptBar");
    EXPECT_EQ(chart->style(), KitChart::Style::Bars);

    // Choosing pulse redraws from the data already fetched: only the two entries with a pulse are
    // charted, and the list's third header becomes Pulse.
    ui::click(s, "Optpulse");
    EXPECT_EQ(chart->categories(), (QStringList{"01/09/2026", "01/12/2026"}));
    EXPECT_EQ(chart->valueTitle(), "Pulse");
    EXPECT_EQ(ui::find<QTableView>(s, "ListView1")->model()->headerData(2, Qt::Horizontal),
              "Pulse");
    // Row 1 is the second newest entry, log 3, which has no pulse, so its cell is empty.
    EXPECT_EQ(ui::rowTexts(ui::find<QTableView>(s, "ListView1"), 1),
              (QStringList{"Log 3", "01/11/2026", ""}));
}

TEST_F(PersonalDataGraphTest, OneEntryFillsBothEndsAndNoEntryClearsTheGraph) {
    // With a single entry, from and to both show its weight.
    add_personal_data(db, entry({2026, 11, 1}, 72.5, 1.8, 0));
    auto screen = showActiveScreen<Frmgraphpdata>();
    QWidget* s = screen.get();
    ui::click(s, "Cmdgetdata");
    EXPECT_EQ(ui::text(s, "lblfrom"), "72.50");
    EXPECT_EQ(ui::text(s, "lblto"), "72.50");
    EXPECT_EQ(ui::text(s, "StatusBarshowtimesPanel1"), "1 Personal data log found for Ann Lee");
    // With one entry fetched the chart still follows the choice of bars.
    ui::click(s, "OptBar");
    EXPECT_EQ(ui::graphChart(s)->style(), KitChart::Style::Bars);

    // Switching swimmer marks Get Data as the next step again and updates the shared current
    // swimmer.
    ui::pick(s, "CmbSwimmer", kBob);
    EXPECT_TRUE(ui::isNextStep(s, "Cmdgetdata"));
    EXPECT_EQ(app.state.current_swimmer, kBob);
    ui::click(s, "Cmdgetdata");
    EXPECT_EQ(fakes.messages->last(), "No data was found for this swimmer. Please retry.");
    EXPECT_TRUE(ui::graphChart(s)->categories().isEmpty()) << "no earlier swimmer's points";
    // The failed fetch also clears the three labels, resets the range caption and empties the
    // list.
    EXPECT_EQ(ui::text(s, "lblfrom"), "");
    EXPECT_EQ(ui::text(s, "lblto"), "");
    EXPECT_EQ(ui::text(s, "lblnumberoftimes"), "");
    EXPECT_EQ(ui::text(s, "lblrange"), "Range:");
    EXPECT_EQ(ui::find<QTableView>(s, "ListView1")->model()->rowCount(), 0);

    // Enlarging covers the choices and the list, and comes back.
    ui::click(s, "cmdenlarge");
    // Enlarging hides the list and changes the button caption; a second click restores both.
    EXPECT_TRUE(ui::graphChart(s)->isEnlarged());
    EXPECT_FALSE(ui::isVisible(s, "ListView1"));
    EXPECT_EQ(ui::text(s, "cmdenlarge"), "&Normal Size");
    ui::click(s, "cmdenlarge");
    EXPECT_FALSE(ui::graphChart(s)->isEnlarged());
    EXPECT_TRUE(ui::isVisible(s, "ListView1"));
}

TEST_F(PersonalDataGraphTest, HeightAndPulseFetchAtOnceAndAskForASwimmer) {
    // The main swimmer is cleared, so the screen opens with no swimmer chosen.
    program.setControl([](ControlRow& row) { row.defaultswimmer.clear(); });
    auto screen = showActiveScreen<Frmgraphpdata>();
    QWidget* s = screen.get();
    // Choosing height fetches at once and, with no swimmer, asks for one.
    ui::click(s, "Optheight");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"To show data a swimmer must be selected."});
    ui::click(s, "optweight");
    EXPECT_EQ(fakes.messages->texts().size(), 1) << "Weight fetches only after a fetch";
}

}  // namespace
