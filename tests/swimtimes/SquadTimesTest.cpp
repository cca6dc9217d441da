/*
 * Tests the squad best-times listing at two levels. The first tests call the sorting, cell-text
 * and gender functions directly on hand-built `SquadRow` values. The rest drive the
 * `frmshowsquadtimes` screen over a seeded database: filtering by gender and by the no-times tick,
 * sorting by clicks on headings and by Return on a cell, ages under two locales, and opening from
 * the main window's menu. The screen keeps its sort order between listings, and the later checks
 * in the first screen test depend on the clicks made before them.
 */
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>
#include <QTest>

#include "shell/FrmMain.h"
#include "support/SwimmersScreenTest.h"
#include "swimtimes/SquadTimes.h"
#include "swimtimes/frmshowsquadtimes.h"

namespace {

const QString kFree = QStringLiteral("Freestyle");

// `best` stays empty when no time is given; otherwise the hundredths are stored as a float total,
// for example 5999 becomes 5999.0, with the pool alongside.
SquadRow row(const char* name, QDate birthday, std::optional<int> age, const char* grade,
             std::optional<qint64> hundredths, const char* pool = "") {
    SquadRow r{QString::fromUtf8(name), birthday, age, QString::fromUtf8(grade), std::nullopt};
    if (hundredths) {
        r.best = BestTime{};
        r.best->total = float(*hundredths);
        r.best->pool = QString::fromUtf8(pool);
    }
    return r;
}

// Full names in row order, so a comparison checks the order that a sort produced.
QStringList names(const std::vector<SquadRow>& rows) {
    QStringList out;
    for (const SquadRow& r : rows) out << r.fullname;
    return out;
}

// Each heading sorts by the values its column holds; every click reverses the
// direction, whichever column was sorted before.
TEST(SquadTimes, SortOrderOfEachColumnAndItsReversal) {
    // Mixed-case names, grades and pools test that text sorts ignore case. Ben has no birthday,
    // age or time. cara and Eve tie on grade, time and pool, which tests that equal rows keep this
    // order.
    const std::vector<SquadRow> listed = {
        row("cara", QDate(2001, 12, 1), 9, "B", 10000, "York"),
        row("Abe", QDate(2000, 3, 5), 10, "a", 5999, "leeds"),
        row("Ben", QDate(), std::nullopt, "", std::nullopt),
        row("Dan", QDate(1990, 1, 2), 100, "C", 6500, "Hull"),
        row("Eve", QDate(2012, 6, 1), -1, "B", 10000, "York"),
    };
    // `clicked` is the heading the user clicks; `sortedBy` is the column that the sort actually
    // uses.
    const struct {
        int clicked;
        int sortedBy;
        QStringList descending;
        QStringList ascending;  // equal values keep their listed order both ways
    } cases[] = {
        {kSquadName,
         kSquadName,
         {"Eve", "Dan", "cara", "Ben", "Abe"},
         {"Abe", "Ben", "cara", "Dan", "Eve"}},
        {kSquadBirthday,
         kSquadBirthday,
         {"Eve", "cara", "Abe", "Dan", "Ben"},
         {"Ben", "Dan", "Abe", "cara", "Eve"}},
        // By the age, not its two characters: 100 ("00") is the oldest.
        {kSquadAge,
         kSquadAgeKey,
         {"Dan", "Abe", "cara", "Eve", "Ben"},
         {"Ben", "Eve", "cara", "Abe", "Dan"}},
        {kSquadGrade,
         kSquadGrade,
         {"Dan", "cara", "Eve", "Abe", "Ben"},
         {"Ben", "Abe", "cara", "Eve", "Dan"}},
        // By the time in hundredths: 1:40.00 after 59.99, no time (0) first.
        {kSquadBest,
         kSquadHundredths,
         {"cara", "Eve", "Dan", "Abe", "Ben"},
         {"Ben", "Abe", "Dan", "cara", "Eve"}},
        {kSquadHundredths,
         kSquadHundredths,
         {"cara", "Eve", "Dan", "Abe", "Ben"},
         {"Ben", "Abe", "Dan", "cara", "Eve"}},
        {kSquadPool,
         kSquadPool,
         {"cara", "Eve", "Abe", "Dan", "Ben"},
         {"Ben", "Dan", "Abe", "cara", "Eve"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicked);
        // Each case starts from a default `SquadSort`, so the first click does not depend on the
        // case before it.
        const SquadSort first = squad_sort_after_click({}, c.clicked);
        EXPECT_EQ(first.column, c.sortedBy);
        EXPECT_FALSE(first.ascending) << "the first click sorts descending";
        // A fresh copy of `listed` each time, so ties start from the listed order that the stable
        // sort must keep.
        std::vector<SquadRow> rows = listed;
        sort_squad(rows, first);
        EXPECT_EQ(names(rows), c.descending);

        const SquadSort second = squad_sort_after_click(first, c.clicked);
        EXPECT_TRUE(second.ascending);
        rows = listed;
        sort_squad(rows, second);
        EXPECT_EQ(names(rows), c.ascending);
    }
    // The hidden two-character age keeps the column and only turns the order.
    const SquadSort kept = squad_sort_after_click({kSquadGrade, false}, kSquadAgeKey);
    EXPECT_EQ(kept.column, kSquadGrade);
    EXPECT_TRUE(kept.ascending);
    // cara's age of 9 is written as two characters, "09".
    EXPECT_EQ(squad_cell_text(listed[0], kSquadAgeKey), QStringLiteral("09"));
    // Ben has no best time, so the best column reads "no time" and the hundredths column reads
    // "0", which is why he sorts first ascending.
    EXPECT_EQ(squad_cell_text(listed[2], kSquadBest), QStringLiteral("no time"));
    EXPECT_EQ(squad_cell_text(listed[2], kSquadHundredths), QStringLiteral("0"));
}

// Male and Female match the stored letter with its case; Both accepts any value, including "m" and
// an empty one.
TEST(SquadTimes, GenderIsMatchedExactly) {
    EXPECT_TRUE(passes_gender("M", GenderFilter::Male));
    EXPECT_FALSE(passes_gender("m", GenderFilter::Male));
    EXPECT_TRUE(passes_gender("m", GenderFilter::Both));
    EXPECT_FALSE(passes_gender("M", GenderFilter::Female));
    EXPECT_TRUE(passes_gender("F", GenderFilter::Female));
    EXPECT_TRUE(passes_gender("", GenderFilter::Both));
}

class SquadScreen : public SwimmersScreenTest {
protected:
    // Cy has a lowercase "m", an empty grade and no time. The other swimmer's 5000 is the fastest
    // time but must never appear.
    SquadScreen() {
        setSwimmer(kAnn, QDate(2000, 3, 14), "F", "A");
        setSwimmer(kBob, QDate(2001, 7, 1), "M", "B");
        addOtherSwimmer();  // not one of the user's own: never listed
        program.addSwimmer(QStringLiteral("Cy"), QStringLiteral("Low"));
        setSwimmer(QStringLiteral("Cy Low"), QDate(2002, 1, 1), "m", "");
        program.addTime(kAnn, kFree, 100, "SC", 10000, QDate(2026, 1, 1), QStringLiteral("York"));
        program.addTime(kBob, kFree, 100, "SC", 5999, QDate(2026, 1, 1), QStringLiteral("Hull"));
        program.addTime(kOther, kFree, 100, "SC", 5000, QDate(2026, 1, 1));
    }
    void setSwimmer(const QString& name, const QDate& birthday, const char* gender,
                    const char* grade) {
        // The four values bind in order to the four `?` placeholders.
        db.execute(QStringLiteral("UPDATE swimmers SET Dateofbirth = ?, gender = ?, Grade = ? "
                                  "WHERE fullname = ?"),
                   birthday, QString::fromLatin1(gender), QString::fromLatin1(grade), name);
    }
    static QStringList listed(QWidget* s) {
        return ui::tableTexts(ui::find<QTableView>(s, "ListView1"));
    }
    static void chooseFree100(QWidget* s) {
        ui::pick(s, "CmbStroke", kFree);
        ui::pick(s, "cmbDistance", QStringLiteral("100"));
    }
};

TEST_F(SquadScreen, ListsOwnSwimmersFilteredAndSortedByClickedHeadings) {
    auto s = showActiveScreen<frmshowsquadtimes>();
    EXPECT_FALSE(ui::isVisible(s.get(), "CmbSwimmer")) << "no swimmer list";
    // Ages on this screen are counted at this date: Ann, born 14/03/2000, is 26, Bob 25 and Cy 24.
    EXPECT_EQ(s->findChild<QDateEdit*>("dtpages")->date(), QDate(2026, 12, 14));
    EXPECT_TRUE(ui::isNextStep(s.get(), "CmdShowdata"));
    chooseFree100(s.get());
    EXPECT_EQ(app.state.current_stroke, QString()) << "the squad hands no event on";
    ui::mouseClick(s.get(), "CmdShowdata");
    // The tick leaves out Cy, who has no time; sorted by name.
    EXPECT_EQ(listed(s.get()),
              (QStringList{"Ann Lee | 14/03/2000 | 26 | 26 | A | 01:40.00 | 10000 | York | ",
                           "Bob Ray | 01/07/2001 | 25 | 25 | B | 00:59.99 | 5999 | Hull | "}));
    EXPECT_EQ(ui::text(s.get(), "StatusBarcomparetimesPanel1"),
              QStringLiteral("Best Times for the selection criteria chosen"));
    // Once a listing is shown, Show is no longer the next step; changing the tick makes it the
    // next step again.
    EXPECT_FALSE(ui::isNextStep(s.get(), "CmdShowdata"));

    ui::click(s.get(), "Chknotimes");
    EXPECT_TRUE(ui::isNextStep(s.get(), "CmdShowdata"));
    // Male drops Ann ("F") and also Cy, whose "m" is lowercase.
    ui::click(s.get(), "Optmale");
    ui::click(s.get(), "CmdShowdata");
    EXPECT_EQ(listed(s.get()),
              (QStringList{"Bob Ray | 01/07/2001 | 25 | 25 | B | 00:59.99 | 5999 | Hull | "}))
        << "a small m is listed only under Both";
    ui::click(s.get(), "Optboth");
    ui::click(s.get(), "CmdShowdata");
    ASSERT_EQ(listed(s.get()).size(), 3);
    // Sorted by name, Cy comes last, with an empty grade, "no time", 0 and no pool.
    EXPECT_EQ(listed(s.get())[2],
              QStringLiteral("Cy Low | 01/01/2002 | 24 | 24 |  | no time | 0 |  | "));

    // A click on "PB" sorts by the time's value, first descending; a second
    // click ascending, with no time first.
    auto* list = ui::find<QTableView>(s.get(), "ListView1");
    QHeaderView* header = list->horizontalHeader();
    const auto clickHeading = [&](int column) {
        // Clicks five pixels inside the start of the column's section, so the click lands on that
        // heading.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, 5));
    };
    // Descending by hundredths: Ann 10000, Bob 5999, then Cy 0.
    clickHeading(kSquadBest);
    EXPECT_EQ(ui::cell(list, 0, 0), kAnn);
    EXPECT_EQ(header->sortIndicatorSection(), int(kSquadBest));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeading(kSquadBest);
    EXPECT_EQ(ui::cell(list, 0, 0), QStringLiteral("Cy Low"));
    EXPECT_EQ(ui::cell(list, 1, 0), kBob);

    // From the keyboard: Return on a cell sorts by its column. A new listing
    // keeps the order chosen last.
    list->setFocus(Qt::TabFocusReason);
    // The sort was on PB, so Return in the Name column is a first click and sorts descending: Cy
    // Low, Bob Ray, Ann Lee.
    list->setCurrentIndex(list->model()->index(0, kSquadName));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(ui::cell(list, 0, 0), QStringLiteral("Cy Low")) << "Name, descending";
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(ui::cell(list, 0, 0), kAnn) << "Name, ascending";
    EXPECT_EQ(ui::cell(list, 2, 0), QStringLiteral("Cy Low"));
    // The listing is rebuilt but keeps Name ascending, so Cy stays third.
    ui::click(s.get(), "CmdShowdata");
    EXPECT_EQ(ui::cell(list, 2, 0), QStringLiteral("Cy Low"));
    EXPECT_EQ(s->sortOrder().column, int(kSquadName));
}

// Ages come from the birthday as a date: the same under every locale, the new
// age counting on the birthday itself, negative before the birth.
TEST_F(SquadScreen, AgesOnTheDayBeforeAndOfABirthdayUnderTwoLocales) {
    // `QLocale::setDefault` changes the locale for the whole process, so the default is kept here
    // and put back after the loop.
    const QLocale pinned;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        auto s = showActiveScreen<frmshowsquadtimes>();
        chooseFree100(s.get());
        ui::click(s.get(), "Chknotimes");
        const struct {
            QDate day;
            QString age;
        } cases[] = {
            {QDate(2010, 3, 13), "9"},  {QDate(2010, 3, 14), "10"}, {QDate(1999, 6, 1), "-1"},
            {QDate(1999, 3, 13), "-2"}, {QDate(2000, 3, 14), "0"},
        };
        auto* list = ui::find<QTableView>(s.get(), "ListView1");
        for (const auto& c : cases) {
            s->findChild<QDateEdit*>("dtpages")->setDate(c.day);
            ui::click(s.get(), "CmdShowdata");
            // With the name sort, Ann is the first row, so the age that is read is hers.
            ASSERT_EQ(ui::cell(list, 0, 0), kAnn);
            EXPECT_EQ(ui::cell(list, 0, kSquadAge), c.age) << c.day.toString().toStdString();
        }
        // The birthday follows the locale's short date format, while the ages above stay the same
        // under both locales.
        EXPECT_EQ(ui::cell(list, 0, kSquadBirthday),
                  locale.toString(QDate(2000, 3, 14), QLocale::ShortFormat));
    }
    QLocale::setDefault(pinned);
}

TEST_F(SquadScreen, OpensFromTheMainWindowWhichKeepsItsSwimmer) {
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    ASSERT_EQ(ui::text(&window, "Cmbswimmer"), kAnn);
    // Sounds are cleared after loading, so only the sound from the menu is counted.
    fakes.sound->played.clear();
    app.state.current_swimmer = kBob;
    // The fake opener runs this handler when the squad screen opens; quitting closes the screen
    // inside the handler.
    fakes.opener->on("frmshowsquadtimes", [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Show Squad times."));
        EXPECT_FALSE(ui::isEnabled(&s, "Cmdhelp"));
        ui::click(&s, "CmdQuit");
    });
    window.findChild<QAction*>(QStringLiteral("Mnushowsquadtimes"))->trigger();
    // Lets the events queued by the menu action finish before the checks.
    QApplication::processEvents();
    EXPECT_EQ(fakes.opener->opened, QStringList{"frmshowsquadtimes"});
    EXPECT_EQ(fakes.sound->played, QStringList{"Underwater menu popup.wav"});
    // The current swimmer was changed to Bob, yet the main window still shows Ann after the squad
    // screen closes.
    EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kAnn) << "no refresh after the squad times";
}

}  // namespace
