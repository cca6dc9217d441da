/*
 * Tests the tips feature from the file up to the main window. The free tests call the reading,
 * drawing and start-up functions directly: read_tips for line ends, encodings and the length
 * bound, draw_tip for picking a tip from a fraction, and show_tips_at_startup for reading the
 * stored setting. The TipsScreen fixture writes the tips file into the app's folder and opens
 * Frmtips. Its fakes record settings, opened screens, messages and sounds, which lets the tests
 * check what was stored, what was shown and in what order.
 */
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>

#include "shell/FrmMain.h"
#include "shell/Frmtips.h"
#include "shell/Tips.h"
#include "support/Fixtures.h"
#include "support/SwimmersScreenTest.h"

namespace {

// A line may end in CR LF, CR alone or LF alone. CR LF counts as one end, so "one\r\n\r\nthree"
// gives three tips with an empty one in the middle, not four. A last line with no end is still a
// tip, and a final line end adds no empty tip.
TEST(TipsFile, EveryLineWholeWhateverItsEnd) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList tips;
    };
    // Each case pairs raw file bytes with the tips they must give. The Windows-1252 case holds
    // bytes that are not valid UTF-8, and its expected text is the reading the case's label names.
    const Case cases[] = {
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"CR alone", "one\rtwo\r", {"one", "two"}},
        {"LF alone, no end", "one\ntwo", {"one", "two"}},
        {"an empty line", "one\r\n\r\nthree", {"one", "", "three"}},
        {"empty file", "", {}},
        {"UTF-8", "caf\xc3\xa9 au lait\n", {QString::fromUtf8("caf\xc3\xa9 au lait")}},
        // Not UTF-8: written on Windows, quotes, dashes and the euro included.
        {"Windows-1252",
         "caf\xe9 \x93"
         "au lait\x94 \x96 \x80"
         "2\n",
         {QStringLiteral("caf\u00E9 \u201Cau lait\u201D \u2013 \u20AC2")}},
        {"commas and quotes", "Swim \"easy\", then hard\n", {"Swim \"easy\", then hard"}},
    };
    // Every case writes its bytes to the same path and reads it back, so the first failing case is
    // named by its label.
    for (const Case& c : cases) {
        write_file(dir.filePath("tips.txt"), c.bytes);
        const auto tips = read_tips(dir.filePath("tips.txt"));
        ASSERT_TRUE(tips) << c.what;
        EXPECT_EQ(*tips, c.tips) << c.what;
    }
    // A missing file, an empty path and a folder all give no result. That is unlike an empty file,
    // which gives a result holding an empty list.
    EXPECT_FALSE(read_tips(dir.filePath("none.txt")));
    EXPECT_FALSE(read_tips(QString()));
    EXPECT_FALSE(read_tips(dir.path())) << "a folder is no tips file";
}

// A line longer than a tip may be is cut at kTipLength characters, whole
// characters, however long the line: a tips file of one 3 MB line is read in
// bounded time and gives one bounded tip.
TEST(TipsFile, ATipIsReadToABoundedLength) {
    // The folder and the files written in it are removed when the test ends.
    QTemporaryDir dir;
    const QByteArray swimmer = "\xF0\x9F\x8F\x8A";  // one character, two UTF-16 units
    // The file is 3 MiB of 'w' with no line end at all. It must still give exactly one tip, cut to
    // kTipLength characters.
    write_file(dir.filePath("tips.txt"), QByteArray(3 * 1024 * 1024, 'w'));
    auto tips = read_tips(dir.filePath("tips.txt"));
    ASSERT_TRUE(tips);
    ASSERT_EQ(tips->size(), 1);
    EXPECT_EQ(tips->at(0), QString(kTipLength, QLatin1Char('w')));

    // The first line is kTipLength-1 'a's followed by two characters that each take two UTF-16
    // units. The expected tip keeps the first of them whole and drops the second, so the cut
    // counts characters, not UTF-16 units. With kTipLength 5, "aaaa" plus one such character is 5
    // characters but 6 units. The next line of exactly kTipLength 'b's is kept whole, and "short"
    // shows that reading resumes after the cut line's end.
    write_file(dir.filePath("tips.txt"), QByteArray(kTipLength - 1, 'a') + swimmer + swimmer +
                                             "\r\n" + QByteArray(kTipLength, 'b') + "\nshort\n");
    tips = read_tips(dir.filePath("tips.txt"));
    ASSERT_TRUE(tips);
    EXPECT_EQ(*tips, (QStringList{QString(kTipLength - 1, QLatin1Char('a')) + QString(swimmer),
                                  QString(kTipLength, QLatin1Char('b')), "short"}));

    // UTF-8 cut at the limit inside its last character is still UTF-8.
    QByteArray cut = "caf\xC3\xA9\n";
    // The total is 6 + (kTipsFileLimit - 7) + 2 = kTipsFileLimit + 1 bytes. The last two-byte
    // character therefore straddles the byte limit, and only its first byte falls inside it.
    cut += QByteArray(kTipsFileLimit - cut.size() - 1, 'w') + "\xC3\xA9";
    write_file(dir.filePath("tips.txt"), cut);
    tips = read_tips(dir.filePath("tips.txt"));
    ASSERT_TRUE(tips);
    // value(0) gives an empty string rather than failing if no tip was read, so a lost first tip
    // shows as a plain mismatch.
    EXPECT_EQ(tips->value(0), QStringLiteral("caf\u00E9"));
}

// Each case gives a tip count, a fraction r in [0, 1) and the tip expected. Every one matches the
// whole part of count times r: 150 x 0.67 = 100.5 gives 100, 150 x 0.9999 gives 149, and 2 x
// 0.4999 gives 0. Each tip therefore owns an equal slice of [0, 1). A count of zero gives tip 0.
TEST(TipsFile, EachTipIsAsLikelyAsTheOthers) {
    struct Case {
        int count;
        double r;
        int tip;
    };
    const Case cases[] = {{1, 0.0, 0},   {1, 0.999, 0},      {2, 0.4999, 0},   {2, 0.5, 1},
                          {150, 0.0, 0}, {150, 0.9999, 149}, {150, 0.67, 100}, {0, 0.5, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(draw_tip(c.count, c.r), c.tip) << c.count << " " << c.r;
    }
}

TEST(TipsFile, TheStartUpChoice) {
    FakeSettings settings;
    EXPECT_TRUE(show_tips_at_startup(settings)) << "never stored";
    // Of the stored texts tried, only "1" and " 1" read as shown. "yes", "2" and an empty value
    // all read as not shown, unlike a setting that was never stored.
    for (const auto& [stored, shown] : {std::pair{"1", true},
                                        {"0", false},
                                        {" 1", true},
                                        {"yes", false},
                                        {"2", false},
                                        {"", false}}) {
        // Each case overwrites the same key, so every check sees one stored value.
        settings.values[kShowTipsSetting] = QString::fromLatin1(stored);
        EXPECT_EQ(show_tips_at_startup(settings), shown) << stored;
    }
}

// The fixture's helpers write the tips file where the app looks for it and read the tip box by its
// object name.
class TipsScreen : public SwimmersScreenTest {
protected:
    void writeTips(const QByteArray& bytes) { write_file(app.file(kTipsFileName), bytes); }
    QString tip(QWidget* s) { return ui::text(s, "lblTipText"); }
    // The tips the screen shows over `clicks` clicks of Another Tip.
    QSet<QString> tipsShown(QWidget* s, int clicks) {
        // The set starts with the tip shown on opening, so zero clicks still gives one tip.
        // Repeated tips collapse, leaving the distinct tips seen.
        QSet<QString> shown = {tip(s)};
        for (int i = 0; i < clicks; ++i) {
            ui::click(s, "CmdNextTip");
            shown << tip(s);
        }
        return shown;
    }
};

// With a single tip in the file, every click must give that same tip, without its CR LF. The
// title, the heading with its leading space and the status text are checked exactly as written.
TEST_F(TipsScreen, OneTipIsAlwaysThatTip) {
    writeTips("Warm up before every race.\r\n");
    auto s = showActiveScreen<Frmtips>();
    EXPECT_EQ(s->windowTitle(), "Tip of the day");
    EXPECT_EQ(ui::text(s.get(), "lblheading"), " Tip of the day");
    EXPECT_EQ(ui::text(s.get(), "StatusBarexportPanel1"),
              "Tips for getting the best out of your swimming.");
    EXPECT_EQ(tipsShown(s.get(), 5), QSet<QString>{"Warm up before every race."});
    // Once the screen shows, the keyboard focus rests on the Another Tip button.
    EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(s.get(), "CmdNextTip"));
}

TEST_F(TipsScreen, AHundredAndFiftyTipsAreAllOffered) {
    QByteArray bytes;
    QSet<QString> all;
    // The file holds 150 tips, "Tip number 1" to "Tip number 150", each ended by CR LF.
    for (int i = 1; i <= 150; ++i) {
        bytes += "Tip number " + QByteArray::number(i) + "\r\n";
        all << QStringLiteral("Tip number %1").arg(i);
    }
    writeTips(bytes);
    auto s = showActiveScreen<Frmtips>();
    const QSet<QString> shown = tipsShown(s.get(), 300);
    // QSet::contains with a set checks that every tip shown is one of the file's tips.
    EXPECT_TRUE(all.contains(shown)) << "only the file's tips";
    bool beyondAHundred = false;
    // "Tip number " is 11 characters, so mid(11) is the number. If each draw is independent and
    // uniform, the chance that 301 draws never pass 100 is (100/150)^301, far too small to matter.
    for (const QString& t : shown) beyondAHundred |= t.mid(11).toInt() > 100;
    EXPECT_TRUE(beyondAHundred) << "the tips after the hundredth are drawn too";
}

// A tip is text, never markup; a long one is wrapped and scrolls inside a
// screen that keeps its size and fits a 1024x768 screen.
TEST_F(TipsScreen, ATipIsPlainTextAndALongOneScrollsInsideTheScreen) {
    // The tip is written with HTML tags and an image element. A plain-text box must show them as
    // characters.
    const QString markup = QStringLiteral("<b>Breathe</b> out <img src=\"%1\"> slowly")
                               .arg(QDir(program.folder()).filePath("tips.txt"));
    writeTips(markup.toUtf8() + "\n");
    // The frame size with a short tip is kept, so the long tips can be checked against it.
    QSize shortTip;
    {
        // This screen is destroyed at the end of its block, before the long-tip screen opens.
        auto s = showActiveScreen<Frmtips>();
        auto* box = ui::find<QPlainTextEdit>(s.get(), "lblTipText");
        EXPECT_EQ(box->toPlainText(), markup) << "the tags are shown as they are written";
        EXPECT_TRUE(box->isReadOnly());
        shortTip = s->frameGeometry().size();
    }
    QByteArray words;
    while (words.size() < 2000) words += "Swim long and easy, ";
    // The second tip is a single 2000-character word with no break point. That checks wrapping
    // where words cannot be split between lines.
    writeTips(words + "\n" + QByteArray(2000, 'x') + "\n");
    auto s = showActiveScreen<Frmtips>();
    auto* box = ui::find<QPlainTextEdit>(s.get(), "lblTipText");
    // Two rounds check the tip shown first and then the other one, reached by clicking.
    for (int shown = 0; shown < 2; ++shown) {
        const QString t = tip(s.get());
        EXPECT_EQ(t.size(), t.startsWith('x') ? 2000 : words.size()) << "the tip whole";
        // Pending events are handled so that the layout and the scroll bar ranges are up to date
        // before they are measured.
        QApplication::processEvents();
        EXPECT_EQ(s->frameGeometry().size(), shortTip) << "the screen keeps its size";
        EXPECT_LE(s->frameGeometry().width(), 1024);
        EXPECT_LE(s->frameGeometry().height(), 768);
        EXPECT_GT(box->verticalScrollBar()->maximum(), 0) << "the tip scrolls";
        EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << "and is wrapped, even one word";
        for (const char* button : {"CmdNextTip", "CmdQuit"}) {
            const QWidget* b = ui::find<QWidget>(s.get(), button);
            // Each button's rectangle, mapped into the screen's coordinates, must lie wholly
            // inside the screen.
            EXPECT_TRUE(s->rect().contains(QRect(b->mapTo(s.get(), QPoint()), b->size())));
        }
        // Another Tip until the other one shows.
        const QString before = tip(s.get());
        // Each click draws at random, so the same tip may come back. Fifty tries make missing the
        // other tip vanishingly unlikely when each of the two tips is equally likely.
        for (int i = 0; i < 50 && tip(s.get()) == before; ++i) ui::click(s.get(), "CmdNextTip");
    }
}

// With no tips file, the first tip is the instructions text, ending with the program folder in
// native separators. A click then gives an empty tip, because there are no tips to draw from.
TEST_F(TipsScreen, NoTipsFileOrAnEmptyOne) {
    {
        auto s = showActiveScreen<Frmtips>();
        EXPECT_EQ(tip(s.get()),
                  "That the Tips.txt file was not found? \n\nCreate a text file named Tips.TXT "
                  "using NotePad with 1 tip per line. Then place it in the same directory as the "
                  "application. " +
                      QDir::toNativeSeparators(program.folder()));
        ui::click(s.get(), "CmdNextTip");
        EXPECT_EQ(tip(s.get()), QString());
    }
    // An empty file gives only the empty tip, however often Another Tip is clicked.
    writeTips("");
    auto s = showActiveScreen<Frmtips>();
    EXPECT_EQ(tipsShown(s.get(), 3), QSet<QString>{QString()});
}

// The screen tells the user to make Tips.TXT: the tips file is found in any
// letter case, tips.txt itself first, else the name whose characters come
// first, capitals before small letters. What is no file that can be read is
// no tips file.
TEST_F(TipsScreen, TheTipsFileIsFoundInAnyLetterCase) {
    // Each kind lays a different filesystem entry under a tips-like name.
    enum Kind { File, Folder, Link, Pipe, Unreadable };
    struct Laid {
        QString name;
        Kind kind = File;
    };
    struct Case {
        const char* what;
        QList<Laid> laid;
        QString found;  // the file whose tip shows; none when empty
    };
    const Case cases[] = {
        {"made as the screen tells", {{"Tips.TXT"}}, "Tips.TXT"},
        {"all capitals", {{"TIPS.TXT"}}, "TIPS.TXT"},
        {"tips.txt before the others",
         {{"TIPS.TXT"}, {"Tips.TXT"}, {"tips.txt"}, {"tips.TXT"}},
         "tips.txt"},
        {"without tips.txt, capitals first",
         {{"tips.TXT"}, {"Tips.txt"}, {"Tips.TXT"}},
         "Tips.TXT"},
        {"a folder", {{"tips.txt", Folder}}, ""},
        {"a folder, and a file in other letters", {{"tips.txt", Folder}, {"Tips.TXT"}}, "Tips.TXT"},
        {"a link to nothing", {{"Tips.TXT", Link}}, ""},
        {"a named pipe, which would hold the screen up", {{"tips.txt", Pipe}}, ""},
        {"a file that cannot be read", {{"Tips.TXT", Unreadable}}, ""},
        {"other names",
         {{"tips.txt.bak"}, {"tips.tx"}, {"my tips.txt"}, {QStringLiteral("tip\u017F.txt")}},
         ""},
    };
    // Each case points program_folder at its own temporary folder, and the value kept here is put
    // back after the loop.
    const QString folderBefore = app.program_folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case keeps one case's entries from being found by the next.
        QTemporaryDir folder;
        bool unreadable = false;
        for (const Laid& laid : c.laid) {
            const QString path = folder.filePath(laid.name);
            switch (laid.kind) {
                case File:
                    // Each file's tip names the file it came from, so the test can tell which of
                    // several files was read.
                    write_file(path, "From " + laid.name.toUtf8() + "\n");
                    break;
                case Folder:
                    ASSERT_TRUE(QDir().mkpath(path));
                    break;
                case Link:
                    // gone.txt is never made, so the link dangles.
                    ASSERT_TRUE(QFile::link(folder.filePath("gone.txt"), path));
                    break;
                case Pipe:
                    // Opening a named pipe for reading waits for a writer, so a screen that opened
                    // it would wait there.
                    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                    break;
                case Unreadable:
                    write_file(path, "Never shown\n");
                    // With write permission alone, the owner cannot read the file.
                    QFile::setPermissions(path, QFile::WriteOwner);
                    // A user who may read any file can still open it. Whether this one can is
                    // recorded so the case can be dropped.
                    unreadable = !QFile(path).open(QIODevice::ReadOnly);
                    break;
            }
        }
        // The Unreadable case has one entry, so it is judged by its first entry.
        if (c.laid.first().kind == Unreadable && !unreadable) continue;  // this user reads all
        app.program_folder = folder.path();
        auto s = showActiveScreen<Frmtips>();
        // The ordering cases follow from comparing UTF-16 units: "Tips.TXT" beats "Tips.txt" at
        // the fifth character and "tips.TXT" at the first, because 'T' comes before 't'. Yet
        // tips.txt itself wins even over TIPS.TXT. When nothing is found, the instructions text
        // for this case's folder is expected instead.
        EXPECT_EQ(tip(s.get()), c.found.isEmpty()
                                    ? missing_tips_text(QDir::toNativeSeparators(folder.path()))
                                    : QStringLiteral("From ") + c.found);
    }
    app.program_folder = folderBefore;
}

TEST_F(TipsScreen, TheTickKeepsTheStartUpChoiceAtOnce) {
    // Removing the key means nothing is stored, which the box must read as shown.
    fakes.settings->values.remove(kShowTipsSetting);
    {
        auto s = showActiveScreen<Frmtips>();
        EXPECT_TRUE(ui::find<QCheckBox>(s.get(), "chkLoadTipsAtStartup")->isChecked())
            << "never stored reads as shown, as the start-up reads it";
        // Quitting without touching the box must store nothing, as the check below confirms.
        ui::click(s.get(), "CmdQuit");
        EXPECT_FALSE(fakes.settings->values.contains(kShowTipsSetting)) << "nothing stored";
    }
    auto s = showActiveScreen<Frmtips>();
    // Each click stores its value while the screen is still open, first "0" for unticked and then
    // "1" for ticked again.
    ui::click(s.get(), "chkLoadTipsAtStartup");
    EXPECT_EQ(fakes.settings->values.value(kShowTipsSetting), "0");
    ui::click(s.get(), "chkLoadTipsAtStartup");
    EXPECT_EQ(fakes.settings->values.value(kShowTipsSetting), "1");
}

// The start shows the tips screen before the reminders unless the user turned it
// off; the menu entry shows it after the menu sound and refreshes nothing.
TEST_F(TipsScreen, AtTheStartAndFromTheControlMenu) {
    // With nothing stored, the load must open the tips screen.
    fakes.settings->values.remove(kShowTipsSetting);
    program.setControl([](ControlRow& row) { row.logdate = QDate(2026, 12, 16); });
    // The hook runs while Frmtips opens. An empty message list at that moment proves that the tips
    // screen comes before the reminder.
    fakes.opener->on("Frmtips", [&](Screen&) {
        EXPECT_TRUE(fakes.messages->shown.isEmpty()) << "the reminders come after";
    });
    {
        // The first window lives only in this block, so the second load starts with no window left
        // over.
        FrmMain window(app);
        ASSERT_TRUE(window.load());
        EXPECT_EQ(fakes.opener->opened, QStringList{"Frmtips"});
        EXPECT_EQ(fakes.messages->shown.size(), 1) << "the reminder";
    }
    // The record of opened screens is cleared so the second load is judged alone.
    fakes.opener->opened.clear();
    // With "0" stored, the second load must open no tips screen.
    fakes.settings->values[kShowTipsSetting] = QStringLiteral("0");
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    EXPECT_TRUE(fakes.opener->opened.isEmpty());

    // Sounds played during the load are cleared, so only the menu's sound is left to compare.
    fakes.sound->played.clear();
    // While the tips screen is open, the hook switches the current swimmer. Had the menu refreshed
    // the window afterwards, Cmbswimmer would show that swimmer instead of kAnn.
    fakes.opener->on("Frmtips", [&](Screen&) { app.state.current_swimmer = kBob; });
    window.findChild<QAction*>("mnushowtips")->trigger();
    EXPECT_EQ(fakes.opener->opened, QStringList{"Frmtips"});
    EXPECT_EQ(fakes.sound->played, QStringList{"Underwater menu popup.wav"});
    EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kAnn) << "no refresh";
}

}  // namespace
