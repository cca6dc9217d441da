/*
 * Checks the shared screen widgets one by one: course radio options that map codes to buttons, the
 * three-box time entry with its range checks and heading line, screen headings, the column width
 * helpers, option clearing and length limits, the green next-step face, the training totals panel,
 * and the event selection with its lists and course options. Most tests build a widget on its own,
 * set it up through its setters and then read its child widgets by object name. The event
 * selection tests also read and write the program state held by the ScreenTest fixture's app.
 */
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "screenkit/CourseOptions.h"
#include "screenkit/EventSelection.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/ListColumns.h"
#include "screenkit/ScreenHeading.h"
#include "screenkit/TimeEntry.h"
#include "screenkit/TrainingTotalsPanel.h"
#include "screenkit/Widgets.h"
#include "store/DiaryRecords.h"
#include "support/ScreenTest.h"

namespace {

TEST(CourseOptions, CodesAndButtonsGoBothWays) {
    CourseOptions options;
    // Names and captions are set before use, so each case finds its checked button by a name given
    // here.
    options.setObjectNames("optsc", "Optlc", "OptSCY");
    options.setCaptions("Short  -25m", "Long  -50m", "Short -25yds");
    struct Case {
        const char* code;
        const char* checked;  // object name, empty for none
        const char* readBack;
    };
    // Codes match regardless of case, so "sy" checks OptSCY and reads back "SY"; an empty or
    // unknown code unchecks every button and reads back empty.
    const Case cases[] = {
        {"SC", "optsc", "SC"},  {"LC", "Optlc", "LC"}, {"SY", "OptSCY", "SY"},
        {"sy", "OptSCY", "SY"}, {"", "", ""},          {"XX", "", ""},
    };
    for (const Case& c : cases) {
        options.setCourse(c.code);
        EXPECT_EQ(options.course(), c.readBack) << c.code;
        for (auto* button : options.findChildren<QRadioButton*>()) {
            EXPECT_EQ(button->isChecked(), button->objectName() == c.checked)
                << c.code << " " << button->objectName().toStdString();
        }
    }
    // option() looks up a button by its code, so the long course button carries the caption set
    // for it.
    EXPECT_EQ(options.option("LC")->text(), "Long  -50m");
}

TEST(CourseOptions, AClickReportsTheChosenCode) {
    CourseOptions options;
    options.show();
    QStringList chosen;
    QObject::connect(&options, &CourseOptions::courseChosen,
                     [&](const QString& code) { chosen << code; });
    // Each click emits courseChosen with the clicked button's code, in click order, and course()
    // follows the last one.
    QTest::mouseClick(options.option("SY"), Qt::LeftButton);
    QTest::mouseClick(options.option("SC"), Qt::LeftButton);
    EXPECT_EQ(chosen, QStringList({"SY", "SC"}));
    EXPECT_EQ(options.course(), "SC");
}

TEST(TimeEntry, TidiesTotalsAndChecksRanges) {
    struct Case {
        const char* minutes;
        const char* seconds;
        const char* hundredths;
        bool inRange;
        qint64 total;
        const char* message;
    };
    // Totals are in hundredths of a second. 1 minute 5 seconds with "3" in the hundredths box
    // gives 6530, so that single digit counts as 30, as the tidied text "01:05.30" below shows
    // again. 59:59.99 is 3599.99 s, which gives 359999, and empty boxes give 0.
    const Case cases[] = {
        {"1", "5", "3", true, 6530, ""},
        {"", "", "", true, 0, ""},
        {"59", "59", "99", true, 359999, ""},
        {"60", "0", "0", false, 0, "You can not enter a value of more than 59 minutes."},
        {"0", "60", "0", false, 0, "You can not enter a value of more than 59 seconds."},
    };
    for (const Case& c : cases) {
        TimeEntry entry;
        QStringList messages;
        entry.setMessageSink([&](const QString& m) { messages << m; });
        entry.box(TimeBox::Minutes)->setText(c.minutes);
        entry.box(TimeBox::Seconds)->setText(c.seconds);
        entry.box(TimeBox::Hundredths)->setText(c.hundredths);
        // Out-of-range minutes or seconds fail the check with exactly one message through the
        // sink, naming the box at fault.
        EXPECT_EQ(entry.checkRanges(), c.inRange) << c.minutes << ":" << c.seconds;
        if (c.inRange) {
            EXPECT_TRUE(messages.isEmpty());
            // tidy() returns the total along with the text, and total() must agree with it.
            EXPECT_EQ(entry.tidy().total, c.total);
            EXPECT_EQ(entry.total(), c.total);
        } else {
            EXPECT_EQ(messages, QStringList{c.message});
        }
    }
    TimeEntry entry;
    // After setTotal, tidy() gives two-digit minutes and seconds, with the hundredths after a
    // point.
    entry.setTotal(6530);
    EXPECT_EQ(entry.tidy().text, "01:05.30");
    EXPECT_TRUE(entry.findChild<QLineEdit*>("txtminutes"));
    // setMinutesName renames the minutes box, which is "txtminutes" by default.
    entry.setMinutesName("Txtminutes");
    EXPECT_TRUE(entry.findChild<QLineEdit*>("Txtminutes"));
}

// A screen's heading line ("Mins :  Seconds .  Hundredths") stands over the
// boxes word by word, however wide the entry is laid out.
TEST(TimeEntry, TheWordsOfAHeadingLineStandOverTheirBoxes) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* entry = new TimeEntry(&window);
    layout->addWidget(entry);
    // The heading line is split at its separators into one label per box, each holding a single
    // word.
    entry->setHeadingText(QStringLiteral("Mins :  Seconds .  Hundredths"));
    window.resize(640, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        const char* heading;
        const char* box;
        const char* word;
    } columns[] = {{"lblminutes", "txtminutes", "Mins"},
                   {"lblseconds", "Txtseconds", "Seconds"},
                   {"lblhundredths", "Txthundreds", "Hundredths"}};
    for (const auto& c : columns) {
        auto* heading = window.findChild<QLabel*>(c.heading);
        auto* box = window.findChild<QWidget*>(c.box);
        ASSERT_TRUE(heading && box);
        EXPECT_EQ(heading->text(), QString::fromLatin1(c.word));
        EXPECT_TRUE(heading->isVisible());
        const QRect headingRect(heading->mapTo(&window, QPoint(0, 0)), heading->size());
        const QRect boxRect(box->mapTo(&window, QPoint(0, 0)), box->size());
        // Each word's label must end at or above its box's top and be centred on the box within 2
        // pixels, checked once the window is laid out 640 wide.
        EXPECT_LE(headingRect.bottom(), boxRect.top()) << c.heading;
        EXPECT_LE(std::abs(headingRect.center().x() - boxRect.center().x()), 2) << c.heading;
    }
}

TEST(TimeEntry, ABoxOutOfRangeIsEmptiedWhenLeft) {
    QWidget window;
    auto* entry = new TimeEntry(&window);
    QStringList messages;
    entry->setMessageSink([&](const QString& m) { messages << m; });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit* seconds = entry->box(TimeBox::Seconds);
    seconds->setFocus(Qt::TabFocusReason);
    // 75 seconds is out of range, so leaving with Tab reports it and empties the box.
    QTest::keyClicks(QApplication::focusWidget(), "75");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(messages, QStringList{"You can not enter a value of more than 59 seconds."});
    EXPECT_TRUE(seconds->text().isEmpty());
}

TEST(ScreenHeading, IsNamedAndBold) {
    ScreenHeading heading("Log Swim Times.");
    // The heading label gets a fixed object name and a bold font.
    EXPECT_EQ(heading.objectName(), "lblheading");
    EXPECT_TRUE(heading.font().bold());
}

}  // namespace

namespace {

TEST(ListColumns, TwipsRoundToTheNearestPixelAndColumnsGrowOnly) {
    // The cases fit dividing by 15 and rounding to the nearest: 22 / 15 is about 1.47, giving 1;
    // 23 / 15 is about 1.53, giving 2; and 4000 / 15 is about 266.7, giving 267.
    const std::pair<int, int> cases[] = {{0, 0}, {15, 1}, {22, 1}, {23, 2}, {4000, 267}};
    for (const auto& [value, pixels] : cases) EXPECT_EQ(twips(value), pixels) << value;
    // The two-value form converts width and height alike: 13800 / 15 = 920, and 5200 / 15 is about
    // 346.7, giving 347.
    EXPECT_EQ(twips(13800, 5200), QSize(920, 347)) << "sizes round the same way";

    QTableWidget table(1, 2);
    const QList<ListColumn<QString>> columns = {
        {"Swimmer", 600, Qt::AlignLeft | Qt::AlignVCenter, {}},
        {"Time", 1200, Qt::AlignCenter, {}},
    };
    // 600 and 1200 become 40 and 80 pixels.
    set_column_widths(&table, columns);
    EXPECT_EQ(table.columnWidth(0), 40);
    EXPECT_EQ(table.columnWidth(1), 80);
    table.setItem(0, 0, new QTableWidgetItem("A rather long swimmer's name"));
    // Only a column whose contents need more room widens; the Time column is empty and stays at
    // 80.
    grow_columns_to_fit(&table);
    EXPECT_GT(table.columnWidth(0), 40);
    EXPECT_EQ(table.columnWidth(1), 80) << "a wide enough column keeps its width";
}

// A key column too narrow to read is hidden, stays hidden as the others grow,
// and rows are as high as their font needs.
TEST(ListColumns, KeyColumnsAreHiddenAndRowsFitTheirFont) {
    QTableWidget table(40, 3);
    for (int row = 0; row < 40; ++row) {
        table.setItem(row, 0, new QTableWidgetItem("Freestyle"));
        table.setItem(row, 2, new QTableWidgetItem("Strc"));
    }
    // 50 comes to about 3 pixels, too narrow to read, so that column is hidden, and growing does
    // not show it again even though it holds text.
    set_column_widths(&table, QList<int>{1440, 900, 50});
    grow_columns_to_fit(&table);
    EXPECT_FALSE(table.isColumnHidden(0));
    EXPECT_FALSE(table.isColumnHidden(1));
    EXPECT_TRUE(table.isColumnHidden(2));
    // Row height must lie between the font height and 8 pixels above it.
    EXPECT_LE(table.rowHeight(0), table.fontMetrics().height() + 8);
    EXPECT_GE(table.rowHeight(0), table.fontMetrics().height());
}

}  // namespace

namespace {

// An exclusive group can be left with no option checked, whether its buttons
// are auto-exclusive or in a button group, and it stays exclusive; a
// plain-text box is cut to its length however the text arrives.
TEST(OptionsAndBoxes, ClearingAGroupKeepsItExclusiveAndAPlainTextBoxKeepsItsLength) {
    QWidget screen;
    auto* a = new QRadioButton("A", &screen);
    auto* b = new QRadioButton("B", &screen);
    QWidget other;
    auto* c = new QRadioButton("C", &other);
    auto* d = new QRadioButton("D", &other);
    QButtonGroup group;
    group.addButton(c);
    group.addButton(d);
    // The same checks run on a pair of auto-exclusive siblings and on a pair in a QButtonGroup.
    for (const QList<QAbstractButton*>& options :
         {QList<QAbstractButton*>{a, b}, QList<QAbstractButton*>{c, d}}) {
        options[0]->setChecked(true);
        // clear_options leaves every option unchecked, although an exclusive group normally keeps
        // one checked.
        clear_options(options);
        EXPECT_FALSE(options[0]->isChecked() || options[1]->isChecked());
        options[1]->setChecked(true);
        // Checking the first option after the second must uncheck the second, so the group stays
        // exclusive after clearing.
        options[0]->setChecked(true);
        EXPECT_FALSE(options[1]->isChecked()) << "still exclusive";
    }

    QPlainTextEdit memo;
    limit_length(&memo, 5);
    memo.setPlainText("Felt strong");
    // The limit also cuts text set from code: "Felt strong" keeps only its first five characters.
    EXPECT_EQ(memo.toPlainText(), "Felt ");
    memo.setFocus();
    QTest::keyClicks(&memo, "ab");
    // Typed keys are dropped once the limit is reached, and the cursor stays at the end.
    EXPECT_EQ(memo.toPlainText(), "Felt ");
    EXPECT_EQ(memo.textCursor().position(), 5);
}

// The green face marks the next step without moving anything: the button is
// as wide as its neighbours of the same caption, and every control of the
// form keeps its place and size whether the button is green or grey.
TEST(NextStep, TheButtonKeepsItsSizeInEveryState) {
    QWidget form;
    auto* column = new QVBoxLayout(&form);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    auto* hint = new QLabel(QStringLiteral("Select a swimmer"), &form);
    row->addWidget(hint);
    QList<QPushButton*> buttons;
    for (const char* caption : {"Show Data", "Show Data", "Show Data", "&Help"}) {
        buttons << new QPushButton(QString::fromLatin1(caption), &form);
        row->addWidget(buttons.last());
    }
    row->addStretch();
    auto* below = new QLabel(QStringLiteral("Under the buttons"), &form);
    column->addWidget(below);
    // The screen's load says which buttons are not due yet.
    set_next_step(buttons[1], false);
    set_next_step(buttons[3], false);
    form.show();

    const auto geometries = [&form] {
        // Activating the layout first means the geometries include any size change set_next_step
        // made before they are compared.
        form.layout()->activate();
        QList<QRect> all;
        for (QWidget* w : form.findChildren<QWidget*>()) all << w->geometry();
        return all;
    };
    const QList<QRect> grey = geometries();
    for (QPushButton* button : {buttons[1], buttons[3]}) {
        set_next_step(button, true);
        // Turning a button green must move and resize nothing on the form.
        EXPECT_EQ(geometries(), grey) << button->text().toStdString() << " green";
        EXPECT_GE(button->width(), buttons[0]->width()) << "not narrower than its neighbours";
        set_next_step(button, false);
        EXPECT_EQ(geometries(), grey) << button->text().toStdString() << " grey again";
        // Repeating a call with the same state must not change any size either.
        set_next_step(button, false);
        set_next_step(button, true);
        set_next_step(button, true);
        EXPECT_EQ(geometries(), grey) << "set twice";
        set_next_step(button, false);
    }
    // A caption changed while green is measured anew at the next step.
    set_next_step(buttons[2], true);
    buttons[2]->setText(QStringLiteral("Show all of the Data"));
    set_next_step(buttons[2], true);
    const QList<QRect> longer = geometries();
    EXPECT_GT(buttons[2]->width(), buttons[0]->width());
    set_next_step(buttons[2], false);
    EXPECT_EQ(geometries(), longer);
}

TEST(TrainingTotalsPanel, ShowsEveryFigureUnderItsName) {
    TrainingTotals totals;
    totals.month_distance = 4500;
    totals.year_distance = 12500;
    totals.total_distance = 1234567;
    totals.month_sessions = 2;
    totals.year_sessions = 5;
    totals.total_sessions = 321;
    totals.first_date = QDate(2024, 3, 9);
    struct Case {
        bool grouped;
        const char* total;
    };
    // The grouped flag alone decides whether the total distance shows thousands separators, and
    // each form is checked in both layouts.
    for (const Case c : {Case{true, "1,234,567"}, Case{false, "1234567"}}) {
        for (bool stacked : {false, true}) {
            TrainingTotalsPanel panel;
            panel.setStacked(stacked);
            panel.showTotals(totals, c.grouped);
            const auto shown = [&](const char* name) {
                return panel.findChild<QLabel*>(name)->text();
            };
            EXPECT_EQ(shown("lbltotdist"), c.total);
            EXPECT_EQ(shown("lblnltm"), "2");
            EXPECT_EQ(shown("lblnlty"), "5");
            EXPECT_EQ(shown("lblnumlogged"), "321");
            // The first date shows day first, with a two-digit day and month.
            EXPECT_EQ(shown("lblsincedate"), "09/03/2024");
        }
    }
}

}  // namespace

namespace {

class EventSelectionTest : public ScreenTest {};

TEST_F(EventSelectionTest, FillsAndPreselectsFromTheProgramStateAndPicksSetIt) {
    program.addSwimmer("Ann", "Lee");
    program.addSwimmer("Bob", "Ray");
    struct Case {
        const char* swimmer;
        const char* stroke;
        const char* distance;
        const char* course;
        const char* shownStroke;  // "" when nothing is preselected
        const char* shownDistance;
    };
    // Bob Ray's stroke and distance are in the lists, so they are preselected. Ann Lee's Butterfly
    // and 1500 are not, so nothing is preselected, while the swimmer and course still show as
    // stored.
    const Case cases[] = {
        {"Bob Ray", "Backstroke", "100", "LC", "Backstroke", "100"},
        {"Ann Lee", "Butterfly", "1500", "", "", ""},
    };
    for (const Case& c : cases) {
        app.state.current_swimmer = c.swimmer;
        app.state.current_stroke = c.stroke;
        app.state.current_distance = c.distance;
        app.state.current_course = c.course;
        EventSelection selection;
        // fill takes its choices from the lists passed here and preselects from app.state.
        selection.fill(app, {"Freestyle", "Backstroke"}, {"50", "100"});
        EXPECT_EQ(selection.swimmer(), c.swimmer);
        EXPECT_EQ(selection.stroke(), c.shownStroke);
        EXPECT_EQ(selection.distance(), c.shownDistance);
        EXPECT_EQ(selection.course(), c.course);
        // strokeList() returns the child named CmbStroke.
        EXPECT_EQ(selection.findChild<QComboBox*>("CmbStroke"), selection.strokeList());
    }
    EventSelection selection;
    selection.fill(app, {"Freestyle", "Backstroke"}, {"50", "100"});
    selection.show();
    QApplication::setActiveWindow(&selection);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&selection));
    selection.strokeList()->setCurrentIndex(1);
    selection.strokeList()->setFocus(Qt::TabFocusReason);
    // Up from the second stroke picks Freestyle, and a click on the yards option picks SY; both
    // are written back to app.state.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::mouseClick(selection.courseOptions()->option("SY"), Qt::LeftButton);
    EXPECT_EQ(app.state.current_stroke, "Freestyle");
    EXPECT_EQ(app.state.current_course, "SY");
}

// How the selection shows is the form's choice, made in any order and taken
// back: captions beside the lists, each its list's buddy (the list then heard
// by it rather than by a name of its own), and frames of their own for the
// lists and the course options. Tab still runs through the lists, then the
// course.
TEST_F(EventSelectionTest, CaptionsAndFramesAreTheFormsChoice) {
    program.addSwimmer("Ann", "Lee");
    app.state.current_course = "SC";
    EventSelection selection;
    // These setters are called before fill, so the choices can be made in either order.
    selection.setListCaptions(true);
    selection.setCourseTitle("Course Type.");
    selection.setListsTitle("Selections.");
    // Renaming the stroke list renames its caption label too, to "lblCmbstroke".
    selection.setStrokeName("Cmbstroke");  // a label follows its list's name
    selection.fill(app, {"Backstroke"}, {"100"});
    selection.show();
    QApplication::setActiveWindow(&selection);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&selection));

    auto* frame = selection.findChild<QGroupBox*>("Framelists");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), "Selections.");
    const struct {
        const char* label;
        QComboBox* list;
        const char* caption;
    } captions[] = {{"lblCmbSwimmer", selection.swimmerList(), "Swimmer"},
                    {"lblCmbstroke", selection.strokeList(), "Stroke"},
                    {"lblcmbDistance", selection.distanceList(), "Distance"}};
    for (const auto& c : captions) {
        SCOPED_TRACE(c.label);
        auto* label = selection.findChild<QLabel*>(c.label);
        ASSERT_TRUE(label);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), c.caption);
        EXPECT_EQ(label->buddy(), c.list);
        // A list with a visible buddy caption has no accessible name of its own.
        EXPECT_EQ(c.list->accessibleName(), QString());
        EXPECT_TRUE(frame->isAncestorOf(label) && frame->isAncestorOf(c.list));
    }
    auto* course = selection.findChild<QGroupBox*>("Framecourse");
    ASSERT_TRUE(course);
    EXPECT_EQ(course->title(), "Course Type.");
    EXPECT_TRUE(course->isAncestorOf(selection.courseOptions()));

    selection.swimmerList()->setFocus(Qt::TabFocusReason);
    QStringList walked;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    // Tab runs from the swimmer list through stroke and distance to the first course option,
    // whatever the frames.
    EXPECT_EQ(walked, (QStringList{"Cmbstroke", "cmbDistance", "optsc"}));

    // Hiding the swimmer list hides its caption too.
    selection.setSwimmerShown(false);
    EXPECT_FALSE(selection.findChild<QLabel*>("lblCmbSwimmer")->isVisible());
    selection.setListCaptions(false);
    selection.setListsTitle(QString());
    selection.setCourseTitle(QString());
    QApplication::processEvents();
    for (const auto& c : captions) {
        EXPECT_FALSE(selection.findChild<QLabel*>(c.label)->isVisible());
        // With captions off, each list takes its caption text as its own accessible name.
        EXPECT_EQ(c.list->accessibleName(), c.caption) << "heard by its own caption";
    }
    // Clearing both titles removes the frames rather than leaving empty ones.
    EXPECT_FALSE(selection.findChild<QGroupBox*>()) << "no frame without a title";
    EXPECT_TRUE(selection.strokeList()->isVisible());
    EXPECT_TRUE(selection.courseOptions()->isVisible());
}

// The course options' caption is the form's choice too: a label before the
// options on their row, naming them (the options keep their own captions), in
// the column of the lists' captions when those show and nothing is framed,
// inside the course frame when there is one. Taken back, the options are
// unnamed again. Tab still runs from the distance list to the course.
TEST_F(EventSelectionTest, TheCourseCaptionStandsBeforeTheOptionsAndNamesThem) {
    EventSelection selection;
    selection.setCourseCaption("Course type");
    selection.fill(app, {"Backstroke"}, {"100"});
    selection.show();
    QApplication::setActiveWindow(&selection);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&selection));
    auto* label = selection.findChild<QLabel*>("lblcourse");
    ASSERT_TRUE(label);
    CourseOptions* course = selection.courseOptions();
    QRadioButton* first = course->option("SC");
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(course);
    const auto at = [&](const QWidget* widget) {
        return QRect(widget->mapTo(&selection, QPoint(0, 0)), widget->size());
    };

    const struct {
        bool listCaptions;
        const char* courseTitle;
    } arrangements[] = {{false, ""}, {true, ""}, {true, "Course Type"}, {true, ""}};
    for (const auto& a : arrangements) {
        SCOPED_TRACE(a.listCaptions ? "with list captions" : "without list captions");
        SCOPED_TRACE(a.courseTitle);
        selection.setListCaptions(a.listCaptions);
        selection.setCourseTitle(a.courseTitle);
        QApplication::processEvents();
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), "Course type");
        // The course group's accessible name comes from the caption.
        EXPECT_EQ(group->text(QAccessible::Name), "Course type");
        // The label must end left of the first option and overlap it vertically, so both sit on
        // one row.
        EXPECT_LE(at(label).right(), at(first).left());
        EXPECT_TRUE(at(label).top() < at(first).bottom() && at(first).top() < at(label).bottom());
        // A non-empty course title means the course options are framed.
        const bool framed = *a.courseTitle != '\0';
        auto* frame = selection.findChild<QGroupBox*>("Framecourse");
        EXPECT_EQ(frame && frame->isAncestorOf(label), framed) << "in the course frame, if any";
        // With list captions and no frame, the label shares the captions' left edge, and the first
        // option lines up with the lists.
        if (a.listCaptions && !framed) {
            EXPECT_EQ(at(label).left(), at(selection.findChild<QLabel*>("lblCmbSwimmer")).left())
                << "in the captions' column";
            EXPECT_EQ(at(first).left(), at(selection.swimmerList()).left());
        }
    }

    selection.distanceList()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab from the distance list goes straight to the first course option, past the caption label.
    EXPECT_EQ(QApplication::focusWidget(), first);

    selection.setCourseTitle(QString());
    selection.setCourseCaption(QString());
    QApplication::processEvents();
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(group->text(QAccessible::Name), QString());
    // With the caption cleared, no QLabel may remain among the group's label relations.
    for (const auto& [other, relation] : group->relations(QAccessible::Label)) {
        EXPECT_FALSE(qobject_cast<QLabel*>(other->object())) << "a label still names the options";
    }
}

// The lists are pick-only: a typed key picks the entry it starts, and the
// list is never edited.
TEST_F(EventSelectionTest, ATypedKeyPicksFromTheList) {
    program.addSwimmer("Ann", "Lee");
    EventSelection selection;
    selection.fill(app, {"Backstroke", "Freestyle"}, {"50", "100", "200"});
    selection.show();
    QApplication::setActiveWindow(&selection);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&selection));
    selection.strokeList()->setFocus(Qt::TabFocusReason);
    // Typing F picks the entry that starts with F and updates app.state.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
    EXPECT_EQ(selection.stroke(), "Freestyle");
    EXPECT_EQ(app.state.current_stroke, "Freestyle");
    // The wait is longer than the keyboard input interval, so "1" starts a new search rather than
    // extending the "F" one.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    selection.distanceList()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(selection.distance(), "100");
    // The distance list is not editable, so the key picked "100" rather than typing text into the
    // list.
    EXPECT_FALSE(selection.distanceList()->isEditable());
}

}  // namespace
