#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/HelpFile.h"
#include "platform/HelpViewer.h"
#include "platform/QtPrintDocument.h"
#include "platform/QtServices.h"
#include "platform/SystemInfo.h"
#include "screenkit/QtScreenOpener.h"
#include "screenkit/Screen.h"
#include "screenkit/Widgets.h"
#include "support/ChildProcess.h"
#include "support/FakeServices.h"
#include "support/Fixtures.h"
#include "support/ScreenTest.h"

namespace {

TEST(HelpFile, TopicsAreKeyedByContextNumber) {
    const HelpFile help = HelpFile::parse(QStringLiteral(
        "# comment\n@topic 0 Welcome\r\n<p>hello</p>\n@topic 400 Swimmers\n<p>create</p>\n"));
    ASSERT_EQ(help.topics().size(), 2);
    ASSERT_NE(help.topic(400), nullptr);
    EXPECT_EQ(help.topic(400)->title, QStringLiteral("Swimmers"));
    EXPECT_TRUE(help.topic(400)->body.contains(QStringLiteral("create")));
    EXPECT_EQ(help.topic(123), nullptr);
}

TEST(HelpFile, TheShippedFileHasTheMainWindowTopic) {
    const HelpFile help = HelpFile::load(QStringLiteral(KESTROVA_PROGRAM_DIR "/kestrova.hlp"));
    EXPECT_NE(help.topic(100), nullptr);
}

TEST(HelpViewer, ShowsTheTopicOfAContextAndTheContentsOtherwise) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kestrova.hlp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("@topic 0 Welcome\n<p>start here</p>\n@topic 200 Log times\n<p>log a swim</p>\n");
    file.close();
    HelpViewer viewer(path);
    viewer.setAttribute(Qt::WA_DeleteOnClose, false);
    viewer.showTopic(200);
    EXPECT_TRUE(viewer.findChild<QTextBrowser*>("helpText")->toPlainText().contains("log a swim"));
    viewer.showTopic(999);
    EXPECT_TRUE(viewer.findChild<QTextBrowser*>("helpText")->toPlainText().contains("start here"));
}

// A printer that writes a PDF file at `path`, as the program prints.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

TEST(PrintDocument, PrintsReadableTextToAPdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    std::unique_ptr<QPrinter> printer = pdfPrinter(pdf);
    printer->setPageOrientation(QPageLayout::Landscape);
    std::unique_ptr<PrintDocument> document = make_print_document(std::move(printer));
    document->setFont(QStringLiteral("DejaVu Sans"), 12);
    document->setBold(true);
    document->printLine(QStringLiteral("Ann Lee  Swim CV"));
    document->setBold(false);
    document->printColumns({QStringLiteral("100 m"), QStringLiteral("01:05.20")}, {0, 20});
    document->newPage();
    document->printLine(QStringLiteral("second page"));
    ASSERT_TRUE(document->endDoc());

    const QString text = QString::fromUtf8(
        output_of(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Ann Lee Swim CV")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("01:05.20")));
    EXPECT_TRUE(text.contains(QStringLiteral("second page")));
    EXPECT_TRUE(text.contains(QLatin1Char('\f'))) << "two pages";
}

// A word pdftotext reads from a PDF, with where it stands (in points).
struct PdfWord {
    QString text;
    double left = 0;
    double right = 0;
    double top = 0;
};

std::vector<PdfWord> pdfWords(const QString& pdftotext, const QString& pdf) {
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    const QString page = QString::fromUtf8(
        output_of(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    for (const QRegularExpressionMatch& match : word.globalMatch(page)) {
        words.push_back({match.captured(4), match.captured(1).toDouble(),
                         match.captured(3).toDouble(), match.captured(2).toDouble()});
    }
    return words;
}

// Cells stand at their tab columns (in widths of the font's digits); a cell
// wider than its column is cut with an ellipsis before the next cell's column;
// a line's only cell, too wide for the rest of its line, moves left to end at
// the page's edge. The cut line is underlined, as column headers are.
TEST(PrintDocument, PlacesCellsAtTheirColumnsAndCutsTheTooWide) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("columns.pdf"));
    std::unique_ptr<QPrinter> printer = pdfPrinter(pdf);
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    const double digit = QFontMetricsF(font, printer.get()).horizontalAdvance(QLatin1Char('0')) *
                         72.0 / printer->resolution();
    std::unique_ptr<PrintDocument> document = make_print_document(std::move(printer));
    document->setFont(QStringLiteral("DejaVu Sans"), 10);
    document->printColumns({QStringLiteral("SC"), QStringLiteral("200"), QStringLiteral("Fly")},
                           {4, 8, 14});
    document->setUnderline(true);
    document->printColumns(
        {QStringLiteral("Millfield Leisure Centre Pool"), QStringLiteral("Open")}, {4, 14});
    document->setUnderline(false);
    const QString wide = QStringLiteral("wide ") + QString(40, QLatin1Char('w'));
    document->printColumns({wide}, {60});
    ASSERT_TRUE(document->endDoc());

    // The words line by line, from the top.
    std::vector<std::vector<PdfWord>> lines;
    for (const PdfWord& word : pdfWords(pdftotext, pdf)) {
        if (lines.empty() || word.top > lines.back().front().top + 1) lines.emplace_back();
        lines.back().push_back(word);
    }
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines[0].size(), 3u);
    const double margin = lines[0][0].left - 4 * digit;
    EXPECT_NEAR(lines[0][1].left, margin + 8 * digit, 0.5);
    EXPECT_NEAR(lines[0][2].left, margin + 14 * digit, 0.5);

    const std::vector<PdfWord>& cut = lines[1];
    ASSERT_GE(cut.size(), 2u);
    EXPECT_NEAR(cut.front().left, margin + 4 * digit, 0.5);
    EXPECT_TRUE(cut[cut.size() - 2].text.endsWith(QChar(0x2026)))
        << cut[cut.size() - 2].text.toStdString();
    EXPECT_LE(cut[cut.size() - 2].right, margin + 13 * digit + 0.5);
    EXPECT_EQ(cut.back().text, QStringLiteral("Open"));
    EXPECT_NEAR(cut.back().left, margin + 14 * digit, 0.5);

    ASSERT_EQ(lines[2].size(), 2u);
    EXPECT_EQ(lines[2][1].text, QString(40, QLatin1Char('w')));
    EXPECT_LT(lines[2][0].left, margin + 60 * digit - 1);
}

// Help opens centred over the screen that asked for it, names every topic in
// full, and Escape closes it.
TEST(HelpViewer, OpensOverItsScreenShowsWholeTitlesAndClosesWithEscape) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kestrova.hlp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "@topic 0 Welcome\n<p>start here</p>\n@topic 200 Maintain Long Distance Swims "
        "and Bike or Run Sessions\n<p>log a swim</p>\n");
    file.close();
    QWidget screen;
    screen.setGeometry(600, 300, 300, 200);
    screen.show();
    auto* viewer = new HelpViewer(path, &screen);
    viewer->showTopic(200);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    const QPoint offset = viewer->frameGeometry().center() - screen.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4);
    auto* topics = viewer->findChild<QListWidget*>("helpTopics");
    for (int row = 0; row < topics->count(); ++row) {
        EXPECT_LE(topics->fontMetrics().horizontalAdvance(topics->item(row)->text()),
                  topics->viewport()->width())
            << topics->item(row)->text().toStdString();
    }
    QPointer<HelpViewer> watched(viewer);
    QTest::keyClick(topics, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!watched || !watched->isVisible());
}

// Boxes and help belong to the screen they were asked from: a box is centred
// over it and carries its icon; help opens as a window of the modal screen, so
// the screen's modality does not block it.
TEST(QtServices, BoxesAndHelpBelongToTheOpenScreen) {
    Services services = make_platform_services();
    services.help->setHelpFile(QStringLiteral(KESTROVA_PROGRAM_DIR "/kestrova.hlp"));
    QDialog screen;
    screen.resize(400, 300);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* boxParent = nullptr;
    QWidget* helpWindow = nullptr;
    QTimer::singleShot(0, &screen, [&] {
        QTimer::singleShot(0, &screen, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                icon = box->icon();
                boxParent = box->parentWidget();
                box->accept();
            }
        });
        services.messages->ok(QStringLiteral("Saved."));
        services.help->showTopic(100);
        helpWindow = screen.findChild<QWidget*>(QStringLiteral("HelpViewer"));
        screen.accept();
    });
    screen.exec();
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(boxParent, &screen);
    ASSERT_NE(helpWindow, nullptr);
    EXPECT_TRUE(helpWindow->isWindow());
}

// At start-up, before any window is active, a box stands over the splash; with
// no window at all, in the middle of the screen. Its place is the program's
// own, set as it shows: Qt's centring is only a hint, which a window manager
// overrules (it put the first start's box in the screen's corner).
TEST(QtServices, ABoxAtStartUpStandsOverTheSplashOrInTheMiddle) {
    Services services = make_platform_services();
    struct Seen {
        QWidget* parent = nullptr;
        QPoint centre;
        bool placed = false;
    };
    const auto tell = [&](const QString& text, bool question) {
        Seen seen;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = {box->parentWidget(), box->frameGeometry().center(),
                        box->testAttribute(Qt::WA_Moved)};
                box->accept();
            }
        });
        if (question) {
            services.messages->yesNoDefaultNo(text, QStringLiteral("Program folder locked"));
        } else {
            services.messages->ok(text);
        }
        return seen;
    };
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const Seen alone = tell(QStringLiteral("Another copy of Kestrova is using this folder."), true);
    EXPECT_EQ(alone.parent, nullptr);
    EXPECT_TRUE(alone.placed);
    EXPECT_LE((alone.centre - screen.center()).manhattanLength(), 2);

    QDialog splash(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
    splash.setGeometry(screen.left() + 150, screen.top() + 100, 400, 250);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    const Seen over = tell(QStringLiteral("There are no amendable swimmers setup."), false);
    EXPECT_EQ(over.parent, &splash);
    EXPECT_TRUE(over.placed);
    EXPECT_LE((over.centre - splash.frameGeometry().center()).manhattanLength(), 2);
}

// The print dialog proposes its file as the document's name and ".pdf": a
// window caption ending in a dot ("Print-outs.") must not give "..pdf".
TEST(QtServices, ThePrintDocumentIsNamedWithoutTheCaptionsDot) {
    Services services = make_qt_services();
    QString docName = QStringLiteral("no dialog");
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            docName = dialog->printer()->docName();
            dialog->reject();
        }
    });
    EXPECT_EQ(services.printer->begin(QPageLayout::Portrait, QStringLiteral("Print-outs.")),
              nullptr);
    EXPECT_EQ(docName, QStringLiteral("Print-outs"));
}

TEST(QtSound, AMissingFileIsSilentAndHarmless) {
    Services services = make_qt_services();
    services.sound->play(QStringLiteral("/no/such/file.wav"));
    // Nothing was set up to play: no sound effect waits on a file that is not there.
    EXPECT_TRUE(qApp->findChildren<QSoundEffect*>().isEmpty());
}

// The player is the sound module's, found beside the GUI library and loaded
// ahead by prepare(); without the module (a folder that lacks it) the same
// sound is silent and harmless.
TEST(QtSound, ThePlayerIsTheModulesAndSilentWithoutIt) {
    const QString sound = QStringLiteral(KESTROVA_PROGRAM_DIR "/") + kSoundStart;
    ASSERT_TRUE(QFileInfo::exists(sound));
    QTemporaryDir empty;
    const std::unique_ptr<SoundService> without = make_sound_service(empty.path());
    without->prepare();
    without->play(sound);
    without->play(sound);
    EXPECT_TRUE(qApp->findChildren<QSoundEffect*>().isEmpty());

    const std::unique_ptr<SoundService> with = make_sound_service();
    with->prepare();
    with->play(sound);
    const QList<QSoundEffect*> effects = qApp->findChildren<QSoundEffect*>();
    ASSERT_EQ(effects.size(), 1);
    EXPECT_EQ(effects[0]->source(), QUrl::fromLocalFile(sound));
    // Loaded before the test program can end: Qt Multimedia stops its loading
    // thread at exit under a load still under way and never frees what that
    // load holds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return effects[0]->status() == QSoundEffect::Ready; }));
    qDeleteAll(effects);
}

// Without its module, each print says in one box which file is missing (or
// would not load, and why) and prints nothing, as a cancelled dialog does.
TEST(QtPrinter, WithoutItsModuleEachPrintSaysWhichFileAndPrintsNothing) {
    struct Case {
        const char* what;
        QByteArray content;  // of the module's file; none when null
        const char* told;
    };
    const Case cases[] = {
        {"missing", QByteArray(), "is missing"},
        {"not a library", QByteArray("not a library"), "could not be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString module = folder.filePath(QStringLiteral("libkestrova_print.so"));
        if (!c.content.isNull()) write_file(module, c.content);
        auto messages = std::make_unique<FakeMessages>();
        FakeMessages& shown = *messages;
        const std::unique_ptr<PrinterService> printer =
            make_printer_service(std::move(messages), folder.path());
        // A printer dialog would be the build's module, not the folder's.
        QTimer refuseDialogs;
        QObject::connect(&refuseDialogs, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        refuseDialogs.start(50);
        for (int print = 1; print <= 2; ++print) {
            EXPECT_EQ(printer->begin(QPageLayout::Portrait, QStringLiteral("Print-outs.")),
                      nullptr);
            ASSERT_EQ(shown.shown.size(), print);
            EXPECT_TRUE(shown.last().contains(QDir::toNativeSeparators(module)))
                << shown.last().toStdString();
            EXPECT_TRUE(shown.last().contains(QLatin1String(c.told))) << shown.last().toStdString();
        }
    }
}

// A small screen with a nested one, driven through the opener as a user would.
class frmDemoChild : public Screen {
public:
    explicit frmDemoChild(AppContext& app) : Screen(app) {
        setObjectName(QStringLiteral("frmDemoChild"));
        auto* name = new QLineEdit(this);
        name->setObjectName(QStringLiteral("Txtname"));
        auto* save = new QPushButton(QStringLiteral("&Save"), this);
        save->setObjectName(QStringLiteral("CmdSave"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(name);
        layout->addWidget(save);
        connect(save, &QPushButton::clicked, this, [this, name] {
            chosen = name->text();
            services().messages->ok(QStringLiteral("Saved ") + chosen);
            accept();
        });
    }
    QString chosen;
};

class frmDemo : public Screen {
public:
    explicit frmDemo(AppContext& app, bool allowed = true) : Screen(app), m_allowed(allowed) {
        setObjectName(QStringLiteral("frmDemo"));
        setHelpContext(100);
        auto* next = new QPushButton(QStringLiteral("&Next"), this);
        next->setObjectName(QStringLiteral("CmdNext"));
        auto* help = new QPushButton(QStringLiteral("&Help"), this);
        help->setObjectName(QStringLiteral("Cmdhelp"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(next);
        layout->addWidget(help);
        connect(help, &QPushButton::clicked, this, [this] { showHelp(); });
        connect(next, &QPushButton::clicked, this, [this] {
            playSound(kSoundMenu);
            frmDemoChild child(this->app());
            openScreen(child);
            childResult = child.chosen;
        });
    }
    bool load() override {
        if (!m_allowed) services().messages->ok(QStringLiteral("Nothing to show."));
        return m_allowed;
    }
    QString childResult;

private:
    bool m_allowed;
};

class Opener : public ScreenTest {};

TEST_F(Opener, DrivesNestedScreensEndToEnd) {
    fakes.opener->on("frmDemo", [](Screen& screen) {
        ui::click(&screen, "Cmdhelp");
        ui::click(&screen, "CmdNext");
    });
    fakes.opener->on("frmDemoChild", [](Screen& screen) {
        ui::type(&screen, "Txtname", "Ann O'Hara");
        ui::click(&screen, "CmdSave");
        EXPECT_FALSE(screen.isVisible()) << "Save closes the screen";
    });
    frmDemo demo(app);
    fakes.opener->open(demo);

    EXPECT_EQ(fakes.opener->opened, (QStringList{"frmDemo", "frmDemoChild"}));
    EXPECT_EQ(demo.childResult, QStringLiteral("Ann O'Hara"));
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Saved Ann O'Hara"});
    EXPECT_EQ(fakes.messages->shown.first().title, QStringLiteral("Kestrova"));
    EXPECT_EQ(fakes.sound->played, QStringList{"Underwater menu popup.wav"});
    EXPECT_EQ(fakes.help->topics, QList<int>{100});
    EXPECT_FALSE(demo.isVisible());
}

TEST_F(Opener, AScreenWhoseLoadRefusesIsNotShown) {
    frmDemo demo(app, false);
    fakes.opener->open(demo);
    EXPECT_EQ(fakes.opener->refused, QStringList{"frmDemo"});
    EXPECT_TRUE(fakes.opener->opened.isEmpty());
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Nothing to show."});
}

// A screen that closes itself behind a box (which took the activation) leaves
// the window below active, with its focus where the user left it.
TEST_F(Opener, TheWindowBelowGetsItsFocusBack) {
    QWidget below;
    auto* layout = new QVBoxLayout(&below);
    auto* first = new QLineEdit(&below);
    auto* second = new QLineEdit(&below);
    layout->addWidget(first);
    layout->addWidget(second);
    below.show();
    QApplication::setActiveWindow(&below);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&below));
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), second);

    const std::unique_ptr<ScreenOpener> opener = make_qt_screen_opener();
    frmDemoChild child(app);
    QTimer::singleShot(0, &child, [&] {
        QWidget box;
        box.show();
        QApplication::setActiveWindow(&box);
        child.accept();
    });
    opener->open(child);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &below);
    EXPECT_EQ(QApplication::focusWidget(), second);
    QTest::keyClicks(QApplication::focusWidget(), "ok");
    EXPECT_EQ(second->text(), QStringLiteral("ok"));
}

// A screen whose opening has nothing to show says so once it stands on the
// display; the box is built while the window below is still the active one.
class frmOpeningBox : public Screen {
public:
    explicit frmOpeningBox(AppContext& app) : Screen(app) {
        setObjectName(QStringLiteral("frmOpeningBox"));
        route = new QLineEdit(this);
        route->setObjectName(QStringLiteral("Txtroute"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(route);
    }
    bool load() override {
        services().messages->ok(QStringLiteral("No Bike sessions have been logged yet."));
        return true;
    }
    QLineEdit* route = nullptr;
};

// When the opening's box closes, the screen that told it is active again, with
// its focus, over the window below; that window has the activation back only
// once the screen closes.
TEST_F(Opener, TheOpeningBoxGivesTheActivationBackToItsScreen) {
    Services real = make_qt_services();
    app.services = &real;
    const auto putBack = qScopeGuard([&] { app.services = &fakes.services; });
    QWidget below;
    auto* box = new QLineEdit(&below);
    (new QVBoxLayout(&below))->addWidget(box);
    below.show();
    QApplication::setActiveWindow(&below);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&below));

    frmOpeningBox screen(app);
    QString told;
    QWidget* activeAfterTheBox = nullptr;
    QWidget* focusAfterTheBox = nullptr;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &screen, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* shown = qobject_cast<QMessageBox*>(modal)) {
            told = shown->text();
            shown->accept();
        } else if (modal == &screen && !told.isEmpty()) {
            watch.stop();
            QTest::qWait(50);
            activeAfterTheBox = QApplication::activeWindow();
            focusAfterTheBox = QApplication::focusWidget();
            screen.accept();
        }
    });
    watch.start(20);
    real.opener->open(screen);
    EXPECT_EQ(told, QStringLiteral("No Bike sessions have been logged yet."));
    EXPECT_EQ(activeAfterTheBox, &screen);
    EXPECT_EQ(focusAfterTheBox, screen.route);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &below);
    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(Opener, NoSoundWhileSoundsAreOff) {
    app.state.sounds_off = -1;
    play_sound(app, kSoundStart);
    EXPECT_TRUE(fakes.sound->played.isEmpty());
    app.state.sounds_off = 0;
    play_sound(app, kSoundStart);
    EXPECT_EQ(fakes.sound->played, QStringList{"waterff.wav"});
}

}  // namespace

namespace {

class SwimmerLists : public ScreenTest {
protected:
    void SetUp() override {
        program.addSwimmer("Zoe", "Adams");
        program.addSwimmer("Ann", "O'Hara");
        program.addSwimmer("Imported", "Guest", false);
    }
    void setDefaultSwimmer(const QString& name) {
        db.execute(QStringLiteral("UPDATE control SET defaultswimmer = ?"), name);
    }
    QComboBox list;
};

TEST_F(SwimmerLists, OwnSwimmersSortedWithTheCurrentOneSelected) {
    app.state.current_swimmer = QStringLiteral("zoe adams");
    pop_swim_combo(app, &list);
    QStringList names;
    for (int i = 0; i < list.count(); ++i) names << list.itemText(i);
    EXPECT_EQ(names, (QStringList{"Ann O'Hara", "Zoe Adams"}));
    EXPECT_EQ(list.currentText(), QStringLiteral("Zoe Adams"));
}

TEST_F(SwimmerLists, TheDefaultSwimmerOnlyWhenListed) {
    app.state.current_swimmer = QStringLiteral("Imported Guest");
    setDefaultSwimmer(QStringLiteral("Ann O'Hara"));
    pop_swim_combo(app, &list);
    EXPECT_EQ(list.currentText(), QStringLiteral("Ann O'Hara"));

    setDefaultSwimmer(QStringLiteral("Imported Guest"));
    pop_swim_combo(app, &list);
    EXPECT_EQ(list.currentIndex(), -1) << "waits for a pick";
    EXPECT_EQ(list.currentText(), QString());

    pop_swim_combo(app, &list, SwimmerList::EverySwimmer);
    EXPECT_EQ(list.currentText(), QStringLiteral("Imported Guest"));
}

TEST_F(SwimmerLists, APickSetsTheCurrentSwimmer) {
    pop_swim_combo(app, &list);
    pop_swim_combo(app, &list);  // filled again: still one binding
    list.setObjectName("CmbSwimmer");
    QWidget holder;
    list.setParent(&holder);
    list.show();
    holder.show();
    ui::pick(&holder, "CmbSwimmer", "Zoe Adams");
    EXPECT_EQ(app.state.current_swimmer, QStringLiteral("Zoe Adams"));
    list.setParent(nullptr);
}

TEST(StatusBar, FirstPanelAndNextStep) {
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    (void)layout;
    QLabel* panel = add_status_bar(&screen, QStringLiteral("StatusBarshowtimes"));
    panel->setText(QStringLiteral("3 times found for Ann O'Hara"));
    EXPECT_EQ(ui::text(&screen, "StatusBarshowtimesPanel1"),
              QStringLiteral("3 times found for Ann O'Hara"));
    QPushButton button;
    set_next_step(&button, true);
    EXPECT_TRUE(is_next_step(&button));
    set_next_step(&button, false);
    EXPECT_FALSE(is_next_step(&button));
}

// Only a known tool, as an executable file, is ever started: the first of the
// list found, whichever folder holds it.
TEST(SystemInfo, TheFirstKnownToolThatIsAnExecutableFile) {
    QTemporaryDir first;
    QTemporaryDir second;
    const auto make = [](const QTemporaryDir& dir, const QString& name, bool executable) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    };
    const QStringList folders = {first.path(), second.path()};
    EXPECT_EQ(find_system_info_tool(folders), QString()) << "nothing there";

    make(first, QStringLiteral("msinfo32"), true);   // not a known tool
    make(first, QStringLiteral("hardinfo"), false);  // known, but not a program
    QDir(first.path()).mkdir(QStringLiteral("kinfocenter"));
    EXPECT_EQ(find_system_info_tool(folders), QString());

    make(second, QStringLiteral("gnome-system-monitor"), true);
    EXPECT_EQ(find_system_info_tool(folders), second.filePath("gnome-system-monitor"));
    make(second, QStringLiteral("hardinfo2"), true);
    EXPECT_EQ(find_system_info_tool(folders), second.filePath("hardinfo2")) << "the list's order";
    EXPECT_EQ(known_system_info_tools().first(), QStringLiteral("hardinfo2"));
}

}  // namespace
