/*
 * Tests the print-outs screen against a fake printer and a fake message box: which swimmer and
 * course it opens on, what each sheet button prints or shows instead, and how the printed pages
 * look when a PDF printer replaces the fake. Each test fills the test database through the
 * fixture, opens the screen, clicks its buttons, then reads back the fake printer's jobs, its
 * dialog count and the messages shown. The PDF tests run the external pdftotext tool over the
 * written file, either as laid-out text split into pages or as one box per word, and skip when the
 * tool is not found. The last test checks that the main window opens the screen from its menu and
 * its print action.
 */
#include <QDateEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

#include "printouts/Frmprintouts.h"
#include "printouts/PrintCv.h"
#include "store/Targets.h"
#include "support/ChildProcess.h"
#include "support/FromMainWindow.h"
#include "support/PdfPrinter.h"
#include "support/Printing.h"
#include "support/SwimmersScreenTest.h"

namespace {

const QString kFree = QStringLiteral("Freestyle");
// The wording, including "upto", must match the message exactly, because the tests compare whole
// message lists.
const QString kNoTimes =
    QStringLiteral("No times have been logged for this swimmer on this course upto this date.");

// The constructor makes kAnn the current swimmer, so a screen opened with no further setup already
// has a swimmer chosen and its sheets can print.
class Printouts : public SwimmersScreenTest {
protected:
    Printouts() { app.state.current_swimmer = kAnn; }

    // The screen lives as long as the returned pointer. The braces in the first test therefore
    // close each screen before the next settings are tried.
    std::unique_ptr<Frmprintouts> open() { return showActiveScreen<Frmprintouts>(); }

    // Location, details, distance, stroke and time are fixed, so only the swimmer, date, event and
    // optional note differ between rows; the expected CV lines repeat those fixed values.
    void addCv(const QString& who, const QDate& date, const QString& event,
               const QString& note = {}) {
        db.execute(QStringLiteral("INSERT INTO cvdata (fullname, cvdate, event, location, "
                                  "details, Distance, stroke, cvtime, cvnote) "
                                  "VALUES (?, ?, ?, 'Leeds', '2nd', '100m', 'Fly', '1:05.3', ?)"),
                   who, date, event, note);
    }

    // Takes the newest job the fake printer recorded. Tests assert the job count before calling
    // it, because back() needs at least one job.
    const PrintJob& lastJob() const { return *fakes.printer->jobs.back(); }

    // With -layout, columns keep their spacing, and "-" sends the text to standard output. Pages
    // are separated by form feed characters, which the paging test splits on.
    static QString pdfText(const QString& pdf) {
        return QString::fromUtf8(
            output_of(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    }

    // A printed word and where it stands on its page, in points.
    struct Word {
        int page;
        double left, top, right, bottom;
        QString text;
    };
    // Every word of a PDF file with its box, as pdftotext finds them, and the
    // width of the pages.
    static std::vector<Word> pdfWords(const QString& pdf, double* pageWidth) {
        // With -bbox, pdftotext writes an XHTML listing with one page element per page and one
        // word element per word, carrying its box.
        const QString xhtml =
            QString::fromUtf8(output_of(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                                        {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
        // Only the first match is read, so every page is taken to have the first page's width.
        static const QRegularExpression pageWidthPattern(
            QStringLiteral("<page width=\"([0-9.]+)\""));
        *pageWidth = pageWidthPattern.match(xhtml).captured(1).toDouble();
        // One pattern matches either a page's opening tag or a whole word element, so a single
        // pass in document order both counts pages and collects the words under the right page.
        static const QRegularExpression wordPattern(
            QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                           "yMax=\"([0-9.]+)\">([^<]*)</word>"));
        std::vector<Word> words;
        // Starts at 0 and is raised at the first page tag, so the words on the first page carry
        // page 1.
        int page = 0;
        for (const QRegularExpressionMatch& match : wordPattern.globalMatch(xhtml)) {
            // A word match always captures a number in its first group, so an empty first group
            // means the match was a page tag.
            if (match.captured(1).isEmpty()) {
                ++page;
                continue;
            }
            words.push_back({page, match.captured(1).toDouble(), match.captured(2).toDouble(),
                             match.captured(3).toDouble(), match.captured(4).toDouble(),
                             match.captured(5)});
        }
        return words;
    }
};

// Opens the screen three ways: with a current swimmer and long course in the settings; with no
// current swimmer and a course the screen does not know; and with the control table emptied.
TEST_F(Printouts, OpensOnTheCurrentSwimmerAndTheSettingsCourse) {
    addOtherSwimmer();
    // The settings name kAnn, but the list shows kBob afterwards. The swimmer comes from the app
    // state, and only the course comes from the settings.
    program.setDefaults(kAnn, QStringLiteral("LC"));
    app.state.current_swimmer = kBob;
    {
        auto s = open();
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Print-outs."));
        EXPECT_EQ(ui::text(s.get(), "lblheading"), QStringLiteral("  Print Options.  "));
        EXPECT_EQ(ui::items(s.get(), "CmbSwimmer"), (QStringList{kAnn, kBob, kOther}))
            << "every swimmer, imported ones too";
        EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kBob);
        EXPECT_TRUE(ui::find<QRadioButton>(s.get(), "optlc")->isChecked());
        // The date picker opens on the same date that the other tests' printed headings show as
        // their "upto" date.
        EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTPickerlogtimes")->date(), QDate(2026, 12, 14));
        // Both lists open with nothing chosen, so their placeholder text shows. The swim-times
        // button then asks for a stroke and a distance.
        for (const char* list : {"CmbStroke", "cmbDistance"}) {
            EXPECT_EQ(ui::find<QComboBox>(s.get(), list)->currentIndex(), -1) << list;
        }
        EXPECT_EQ(ui::find<QComboBox>(s.get(), "CmbStroke")->placeholderText(),
                  QStringLiteral("Select a stroke"));
        EXPECT_EQ(ui::find<QComboBox>(s.get(), "cmbDistance")->placeholderText(),
                  QStringLiteral("Select a Distance"));
        EXPECT_EQ(ui::items(s.get(), "CmbStroke").size(), 5);
        EXPECT_TRUE(ui::find<QRadioButton>(s.get(), "Optbest")->isChecked());
        // target_splits_on is left at its default here. The second block sets it to 1 and expects
        // the button enabled and a different label text.
        EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdtargetsplits"));
        EXPECT_TRUE(ui::text(s.get(), "Label5")
                        .startsWith(QStringLiteral("This option to set Target Splits is not "
                                                   "currently turned on.")));
        // Focus goes to the PB button when a swimmer is chosen, and to the swimmer list when none
        // is (see the second block).
        EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(s.get(), "CmdPBS"));
        // Picking from the list changes the app's current swimmer straight away, not when the
        // screen closes.
        ui::pick(s.get(), "CmbSwimmer", kOther);
        EXPECT_EQ(app.state.current_swimmer, kOther);
    }

    // The current swimmer alone is chosen; a course the settings do not name,
    // or no settings at all, give short course.
    app.state.current_swimmer.clear();
    app.state.target_splits_on = 1;
    program.setDefaults(kAnn, QStringLiteral("XX"));
    {
        auto s = open();
        EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), QString());
        EXPECT_TRUE(ui::find<QRadioButton>(s.get(), "optsc")->isChecked());
        EXPECT_TRUE(ui::isEnabled(s.get(), "Cmdtargetsplits"));
        EXPECT_EQ(ui::text(s.get(), "Label5"),
                  QStringLiteral("Prints out a sheet showing Target Split Times."));
        EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(s.get(), "CmbSwimmer"));
        // With no swimmer chosen, the PB button shows a message and opens no print dialog.
        ui::click(s.get(), "CmdPBS");
        EXPECT_EQ(fakes.messages->texts(), QStringList{"Please select a swimmer"});
        EXPECT_EQ(fakes.printer->dialogs, 0);
    }
    // With the settings gone, the screen still opens on short course. The temporary screen is
    // destroyed at the end of the full expression.
    db.execute(QStringLiteral("DELETE FROM control"));
    EXPECT_TRUE(ui::find<QRadioButton>(open().get(), "optsc")->isChecked());
}

TEST_F(Printouts, EachBuiltSheetPrintsItsLinesOrSaysWhyNot) {
    // There is one 100 freestyle time on each course. The short-course PB sheet lists only the SC
    // row. The LC time is dated 21/11, so a gala sheet up to 20/11 has nothing.
    program.addTime(kAnn, kFree, 100, "SC", 6530, QDate(2026, 11, 20), QStringLiteral("Town"));
    program.addTime(kAnn, kFree, 100, "LC", 6330, QDate(2026, 11, 21));
    app.state.target_splits_on = 1;
    auto s = open();

    ui::click(s.get(), "CmdPBS");
    ASSERT_EQ(fakes.printer->jobs.size(), 1u);
    EXPECT_EQ(lastJob().orientation, QPageLayout::Portrait);
    EXPECT_TRUE(lastJob().ended);
    // mid(1) drops the first line, which carries the print date and time.
    EXPECT_EQ(lastJob().lines.mid(1),
              (QStringList{"", "", "Personal Best Times (SC) upto 14/12/2026", kAnn, "",
                           "Dist\tStroke\tDate\tTime\tEvent", "",
                           "100\tFreestyle\t20/11/2026\t01:05.30\tTown", ""}));
    EXPECT_EQ(lastJob().operations.first(), QStringLiteral("font Times New Roman 6"));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());

    // Long course and an earlier date: nothing up to then, said before any dialog.
    ui::click(s.get(), "optlc");
    ui::find<QDateEdit>(s.get(), "DTPickerlogtimes")->setDate(QDate(2026, 11, 20));
    // The dialog count stays at 1, the PB print above, so the message comes before any dialog
    // opens.
    ui::click(s.get(), "CmdGalaSheet");
    EXPECT_EQ(fakes.messages->texts(), QStringList{kNoTimes});
    EXPECT_EQ(fakes.printer->dialogs, 1);
    fakes.messages->clear();

    // No target splits set: said before the dialog.
    ui::click(s.get(), "Cmdtargetsplits");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"No Target Split Times have been set for this swimmer on this course."});
    EXPECT_EQ(fakes.printer->dialogs, 1);
    fakes.messages->clear();

    // A cancelled dialog or a failed print shows each button's own message.
    ui::find<QDateEdit>(s.get(), "DTPickerlogtimes")->setDate(QDate(2026, 12, 14));
    // Three cancelled dialogs, then a failed print of the targets sheet. Only the gala sheet's
    // message spells "Cancelled" with a capital C.
    for (const char* button : {"CmdPBS", "CmdGalaSheet", "Cmdtargets"}) {
        fakes.printer->cancelNext();
        ui::click(s.get(), button);
    }
    fakes.printer->failNext();
    ui::click(s.get(), "Cmdtargets");
    EXPECT_EQ(fakes.messages->texts(), (QStringList{"Print cancelled.", "Print Cancelled.",
                                                    "Print cancelled.", "Print cancelled."}));
    // Two jobs: the first PB print and the failed targets print, which still left a job with the
    // fake printer.
    EXPECT_EQ(fakes.printer->jobs.size(), 2u) << "the cancelled ones printed nothing";
}

TEST_F(Printouts, TheSwimTimesSheetListsEachCourseOfTheChosenEvent) {
    // Two SC and one SY 100 freestyle times, plus a 200 that must not appear on the 100 sheet.
    program.addTime(kAnn, kFree, 100, "SC", 6530, QDate(2026, 11, 20), QStringLiteral("Town"));
    program.addTime(kAnn, kFree, 100, "SC", 6400, QDate(2026, 10, 2));
    program.addTime(kAnn, kFree, 100, "SY", 5900, QDate(2026, 9, 3));
    program.addTime(kAnn, kFree, 200, "SC", 14000, QDate(2026, 9, 4));
    auto s = open();

    // With no stroke or distance chosen, a message shows and focus moves to the stroke list.
    ui::click(s.get(), "Cmdswimtimes");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Please select a stroke and distance"});
    EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(s.get(), "CmbStroke"));
    fakes.messages->clear();

    // Backstroke 100 has no times, so a message shows and no dialog opens.
    ui::pick(s.get(), "CmbStroke", QStringLiteral("Backstroke"));
    ui::pick(s.get(), "cmbDistance", QStringLiteral("100"));
    ui::click(s.get(), "Cmdswimtimes");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"No times logged for this stroke and distance."});
    EXPECT_EQ(fakes.printer->dialogs, 0);
    fakes.messages->clear();

    // The distance stays at 100. Option1date orders most recent first, so 20/11 comes before
    // 02/10. Each course that has a time gets its own group, separated by a blank line, and LC has
    // none here.
    ui::pick(s.get(), "CmbStroke", kFree);
    ui::click(s.get(), "Option1date");
    ui::click(s.get(), "Cmdswimtimes");
    ASSERT_EQ(fakes.printer->jobs.size(), 1u);
    EXPECT_EQ(lastJob().lines.mid(1),
              (QStringList{"", "", "", "Ann Lee  Recorded Times", "", "",
                           "Times shown in order of most recent first", "",
                           "SC\t100\tFreestyle\t20/11/2026\t01:05.30\t0.00\tTown",
                           "SC\t100\tFreestyle\t02/10/2026\t01:04.00\t0.00", "",
                           "SY\t100\tFreestyle\t03/09/2026\t00:59.00\t0.00"}));

    // This cancel message is capitalised, like the gala sheet's.
    fakes.printer->cancelNext();
    ui::click(s.get(), "Cmdswimtimes");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Print Cancelled."});
}

TEST_F(Printouts, SheetsPrintedToPdfReadBackPageByPage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    // The times run from 6000 hundredths (01:00.00, "Pool 0") up to 6129 ("Pool 129"). The fastest
    // is the PB, so the PB sheet shows 01:00.00.
    for (int n = 0; n < 130; ++n) {
        program.addTime(kAnn, kFree, 100, "LC", 6000 + n, QDate(2026, 1, 1).addDays(n),
                        QStringLiteral("Pool %1").arg(n));
    }
    const QString pdf = program.path(QStringLiteral("sheet.pdf"));
    // This replaces the fake printer with one that writes a real PDF file. The remaining prints go
    // to that file instead of the job list.
    fakes.services.printer = std::make_unique<PdfPrinter>(pdf);
    auto s = open();

    ui::click(s.get(), "optlc");
    ui::click(s.get(), "CmdPBS");
    QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Personal Best Times (LC) upto 14/12/2026")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("Kestrova Software. http://www.kestrova.example/ - "
                                     "Brackwell")));
    EXPECT_TRUE(text.contains(QStringLiteral("01:00.00")));

    // 130 rows: 57 on each of two pages, 16 on the third, each under the heading.
    ui::pick(s.get(), "CmbStroke", kFree);
    ui::pick(s.get(), "cmbDistance", QStringLiteral("100"));
    ui::click(s.get(), "Cmdswimtimes");
    text = pdfText(pdf);
    // pdftotext ends each page with a form feed, so the piece after the last one is empty and is
    // dropped.
    QStringList pages = text.split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    ASSERT_EQ(pages.size(), 3) << text.toStdString();
    const int rows[] = {57, 57, 16};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Recorded Times")));
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Times shown in order of fastest first")));
        // Each row names the stroke once, so counting the word counts the rows.
        EXPECT_EQ(pages[page].count(QStringLiteral("Freestyle")), rows[page]);
    }
    // Fastest first puts the 6000 time ("Pool 0") first and the 6129 time ("Pool 129") last.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Pool 0")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Pool 129")));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(Printouts, NoPrintedCellRunsOverAnotherWithTheLongestValuesOfEverySheet) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    // Every text at the longest its box takes, in the widest letter.
    const auto wide = [](int length) { return QString(length, QLatin1Char('W')); };
    // With these lengths, the full name is 40 characters.
    program.addSwimmer(wide(19), wide(20));
    const QString swimmer = wide(19) + QLatin1Char(' ') + wide(20);
    app.state.current_swimmer = swimmer;
    app.state.target_splits_on = 1;
    const QString im = QStringLiteral("Individual Medley");
    // Each course gets a 400 individual medley and a 1500 freestyle, so every course group has
    // rows.
    for (const char* course : {"SC", "LC", "SY"}) {
        program.addTime(swimmer, im, 400, course, 30000, QDate(2026, 11, 20), wide(30));
        program.addTime(swimmer, kFree, 1500, course, 99999, QDate(2026, 11, 21), wide(30));
    }
    // With no WHERE clause, all six times get the same 29-character event and improvement.
    db.execute(QStringLiteral("UPDATE times SET event = ?, improvement = 999.99"), wide(29));
    for (const auto& [stroke, distance] : {std::pair{im, 400}, std::pair{kFree, 1500}}) {
        // Each target uses the largest time the text allows, 99:59.99 (599999 hundredths), and a
        // 38-character description.
        TargetRow target{swimmer,
                         stroke,
                         distance,
                         QStringLiteral("SC"),
                         QDate(2026, 12, 31),
                         QStringLiteral("99:59.99"),
                         599999,
                         wide(38)};
        SplitTargetsRow splits;
        splits.fullname = swimmer;
        splits.stroke = stroke;
        splits.distance = distance;
        splits.splitDistance = 50;
        splits.course = QStringLiteral("SC");
        // Every split slot holds 5999 hundredths, which is 00:59.99.
        for (qint64& split : splits.times) split = 5999;
        save_target_with_splits(db, target, splits);
    }
    // One CV row with every text column at its longest length.
    db.execute(QStringLiteral("INSERT INTO cvdata (fullname, cvdate, event, location, details, "
                              "Distance, stroke, cvtime, cvnote) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                              "?)"),
               swimmer, QDate(2026, 6, 1), wide(49), wide(49), wide(49), wide(29), wide(29),
               wide(29), wide(249));
    const QString pdf = program.path(QStringLiteral("sheet.pdf"));
    fakes.services.printer = std::make_unique<PdfPrinter>(pdf);
    auto s = open();
    // A stroke and distance are chosen so that the swim-times sheet has rows to print.
    ui::pick(s.get(), "CmbStroke", kFree);
    ui::pick(s.get(), "cmbDistance", QStringLiteral("1500"));

    // Each sheet, whether a text of it is cut, and a text printed whole.
    const struct {
        const char* button;
        bool cut;
        QString whole;
    } sheets[] = {{"CmdPBS", true, im},          {"CmdGalaSheet", false, im},
                  {"Cmdtargets", true, im},      {"Cmdtargetsplits", false, im},
                  {"Cmdswimtimes", true, kFree}, {"cmdcv", true, QStringLiteral("01/06/2026")}};
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.button);
        // Removing the file means a sheet that writes nothing yields too few words, instead of
        // rereading the previous sheet.
        QFile::remove(pdf);
        ui::click(s.get(), sheet.button);
        double pageWidth = 0;
        std::vector<Word> words = pdfWords(pdf, &pageWidth);
        // More than 20 words guards against an empty or failed read.
        ASSERT_GT(words.size(), 20u);
        // The words of each line from left to right: none begins before the
        // one before it ends, and none passes the page's edge.
        std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
            return std::tie(a.page, a.bottom) < std::tie(b.page, b.bottom);
        });
        for (auto line = words.begin(); line != words.end();) {
            // A line ends at the first word on another page, or more than 2 points below the
            // line's first word. For example, bottoms of 100.0 and 101.5 fall on one line, and
            // 102.5 starts the next.
            const auto next = std::find_if(line, words.end(), [&](const Word& w) {
                return w.page != line->page || w.bottom > line->bottom + 2;
            });
            std::sort(line, next, [](const Word& a, const Word& b) { return a.left < b.left; });
            for (auto word = line; word != next; ++word) {
                EXPECT_LE(word->right, pageWidth) << word->text.toStdString();
                if (word == line) continue;
                const Word& before = *(word - 1);
                // The 0.01 tolerance lets boxes that just touch pass, despite rounding in the
                // reported coordinates.
                EXPECT_GE(word->left, before.right - 0.01)
                    << "\"" << word->text.toStdString() << "\" over \"" << before.text.toStdString()
                    << "\" on page " << word->page;
            }
            line = next;
        }
        // What does not fit its column ends in an ellipsis; what fits is whole.
        EXPECT_EQ(std::any_of(words.begin(), words.end(),
                              [](const Word& w) { return w.text.endsWith(QChar(0x2026)); }),
                  sheet.cut);
        // pdftotext reports each word on its own, so "Individual Medley" is checked as two words.
        for (const QString& part : sheet.whole.split(QLatin1Char(' '))) {
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const Word& w) {
                return w.text == part;
            })) << part.toStdString();
        }
    }
    // No message means every sheet found data and printed.
    EXPECT_TRUE(fakes.messages->shown.isEmpty())
        << fakes.messages->texts().join('\n').toStdString();
}

TEST_F(Printouts, TheCvScreenPrintsThroughTheScreenUnseen) {
    addCv(kAnn, QDate(2026, 5, 1), QStringLiteral("Open Meet"));
    addCv(kAnn, QDate(2026, 6, 1), QStringLiteral("County Champs"), QStringLiteral("Fast start"));
    // A different current swimmer shows that print_cv uses its argument and leaves the app state
    // alone.
    app.state.current_swimmer = kBob;

    print_cv(app, nullptr, kAnn);
    ASSERT_EQ(fakes.printer->jobs.size(), 1u);
    // Entries come newest first. The note line appears only when a note was given, and two blank
    // lines follow each entry.
    EXPECT_EQ(lastJob().lines.mid(1),
              (QStringList{"", "", "", "Ann Lee  Swim CV", "", "", "01/06/2026\tCounty Champs",
                           "Leeds", "2nd", "100m\tFly\t1:05.3", "Fast start", "", "",
                           "01/05/2026\tOpen Meet", "Leeds", "2nd", "100m\tFly\t1:05.3", "", ""}));
    EXPECT_TRUE(lastJob().operations.contains(QStringLiteral("bold 1")));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_TRUE(fakes.opener->opened.isEmpty()) << "the screen is never shown";
    EXPECT_EQ(app.state.current_swimmer, kBob);

    // No entries: said before any dialog; a cancelled dialog prints nothing.
    print_cv(app, nullptr, kBob);
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"No CV data has been logged yet for this swimmer."});
    EXPECT_EQ(fakes.printer->dialogs, 1);
    fakes.messages->clear();
    // The cancelled dialog adds no job, so the count stays at 1.
    fakes.printer->cancelNext();
    print_cv(app, nullptr, kAnn);
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Print Cancelled."});
    EXPECT_EQ(fakes.printer->jobs.size(), 1u);

    // The screen's own button prints the listed swimmer's CV.
    app.state.current_swimmer = kAnn;
    auto s = open();
    ui::click(s.get(), "cmdcv");
    EXPECT_EQ(fakes.printer->jobs.size(), 2u);
    // lines[4] is the heading, because the three blank lines after the banner come first.
    EXPECT_EQ(lastJob().lines[4], QStringLiteral("Ann Lee  Swim CV"));
}

TEST_F(Printouts, TheMainWindowOpensItFromTheMenuAndThePrintButton) {
    // All the expectations go to the shared main-window check through this struct.
    MainWindowOpening opening;
    opening.actions = {QStringLiteral("mnuprintouts"), QStringLiteral("print")};
    opening.screen = QStringLiteral("Frmprintouts");
    opening.title = QStringLiteral("Print-outs.");
    opening.helpContext = 560;
    opening.quitButton = QStringLiteral("CmdQuit");
    opening.swimmer = kBob;
    opening.before = kAnn;
    opening.sound = QStringLiteral("Underwater menu popup.wav");
    expectOpensFromMainWindow(app, fakes, opening);
}

}  // namespace
