#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <vector>

#include "house/ScreenWays.h"
#include "platform/HelpViewer.h"
#include "screenkit/ComboBoxAccessibility.h"
#include "screenkit/GroupBoxAccessibility.h"
#include "screenkit/LabelAccessibility.h"
#include "screenkit/Screen.h"
#include "shell/FrmMain.h"
#include "shell/FrmMainDispatch.h"
#include "shell/FrmMainMenu.h"
#include "shell/frmSplash.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "support/ScreenTest.h"
#include "swimtimes/OpenLogTimes.h"
#include "targetsplits/OpenLogSplits.h"
#include "targetsplits/OpenShowSplits.h"
#include "trainingdiary/OpenDeleteDiary.h"
#include "trainingdiary/OpenLogDistance.h"

// Every screen, as assistive technology meets it: each control a user reaches
// (and each list box, table, list, text pane, chart and value label) carries a
// name, the caption a sighted user reads beside it as it reads now, without
// stray blanks and never the value it shows; a box that shows only a
// placeholder also says so in its name or description, every label's shown
// text is read first (a value label is named by its value, which it tells
// anew as it changes, and gives its caption besides), every frame is heard by
// its own caption, and a pick-only list is heard by its caption and the item
// it shows, told anew as a key picks another. The
// screens are those of
// HACKING.md's screen index, each opened as the program opens it
// (ScreenWays.h), the screens other screens open in their other modes, the
// main window on both its front screens, and the help viewer.

namespace {

// Screens still to be named, by the developer who owns them. A screen here is
// checked all the same: the test fails once it is fully named, so that it
// leaves this list.
const QSet<QString> kPendingScreens = {};

class AccessibleNames : public ScreenTest {
protected:
    AccessibleNames() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.setControl([](ControlRow& row) { row.defaultswimmer = QStringLiteral("Ann Lee"); });
        app.state.current_swimmer = QStringLiteral("Ann Lee");
        timeKey = qint32(program.addTime(QStringLiteral("Ann Lee"), QStringLiteral("Freestyle"),
                                         200, QStringLiteral("S"), 15000, QDate(2026, 12, 1)));
        db.execute(QStringLiteral("INSERT INTO diary (fullname, distance, Date, Month, year) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   QStringLiteral("Ann Lee"), 2500, QDate(2026, 12, 7), 12, 2026);
        sessionKey = qint32(db.lastInsertId());
    }

    // Opens a screen through `open` and checks the screen named `name` as it
    // shows; `drive` first brings it to the state to check.
    void check(const QString& name, const std::function<void()>& open,
               const std::function<void(Screen&)>& drive = {}) {
        bool shown = false;
        QStringList unnamed;
        fakes.opener->on(name, [&](Screen& s) {
            shown = true;
            if (drive) drive(s);
            unnamed = unheard(&s) + ui::untoldItemChanges(&s) + ui::untoldValueChanges(&s);
        });
        open();
        ASSERT_TRUE(shown) << name.toStdString() << " did not open";
        report(name, unnamed);
    }

    // What assistive technology misses on a screen: controls without a name,
    // labels whose shown text is not read, frames heard by another caption
    // than their own, and lists whose caption or item is not heard.
    static QStringList unheard(QWidget* screen) {
        return ui::unnamedControls(screen) + ui::unreadValues(screen) + ui::misheardFrames(screen) +
               ui::unreadListItems(screen);
    }

    static void report(const QString& name, const QStringList& unnamed) {
        if (kPendingScreens.contains(name)) {
            if (unnamed.isEmpty()) {
                ADD_FAILURE() << name.toStdString()
                              << " is fully named: take it off the pending list";
            } else {
                GTEST_SKIP() << name.toStdString() << " still to be named:\n  "
                             << unnamed.join(QStringLiteral("\n  ")).toStdString();
            }
            return;
        }
        EXPECT_TRUE(unnamed.isEmpty())
            << name.toStdString() << " hides from assistive technology:\n  "
            << unnamed.join(QStringLiteral("\n  ")).toStdString();
    }

    qint32 timeKey = 0;
    qint32 sessionKey = 0;
};

class IndexedScreenNames : public AccessibleNames, public ::testing::WithParamInterface<QString> {};

TEST_P(IndexedScreenNames, EveryReachedControlIsNamed) {
    const ScreenWay way = way_to(app, GetParam());
    ASSERT_TRUE(way) << "nothing opens " << GetParam().toStdString();
    check(GetParam(), [&] { way.open(app); });
}

INSTANTIATE_TEST_SUITE_P(ScreenIndex, IndexedScreenNames, ::testing::ValuesIn(indexed_screens()),
                         screen_test_name);

// The screens as other screens open them, in the modes only a hand-over gives.
TEST_F(AccessibleNames, ScreensOpenedFromOtherScreens) {
    {
        SCOPED_TRACE("splits of a swim just logged");
        check(QStringLiteral("frmlogsplits"), [&] {
            open_logsplits(
                app, nullptr,
                {QStringLiteral("Ann Lee"), QStringLiteral("Freestyle"), QStringLiteral("200"),
                 QStringLiteral("S"), 15000, QStringLiteral("02:30.00"), QDate(2026, 12, 1)});
        });
    }
    {
        SCOPED_TRACE("splits of one event");
        check(QStringLiteral("Frmshowsplits"), [&] {
            open_showsplits(
                app, nullptr,
                {QStringLiteral("Ann Lee"), QStringLiteral("Freestyle"), QStringLiteral("200")});
        });
    }
    {
        SCOPED_TRACE("a time amended");
        check(QStringLiteral("frmlogtimes"), [&] {
            LogTimeHandOver handOver;
            handOver.swimmer = QStringLiteral("Ann Lee");
            handOver.editTimeKey = timeKey;
            open_logtimes(app, nullptr, handOver);
        });
    }
    {
        SCOPED_TRACE("a time logged for one cell of the best-time table");
        check(QStringLiteral("frmlogtimes"), [&] {
            open_logtimes(app, nullptr,
                          {QStringLiteral("Ann Lee"), QStringLiteral("Backstroke"),
                           QStringLiteral("100"), QStringLiteral("L"), true, 0});
        });
    }
    {
        SCOPED_TRACE("a session amended");
        check(QStringLiteral("Frmlogdistance"),
              [&] { open_logdistance(app, nullptr, sessionKey); });
    }
    {
        SCOPED_TRACE("sessions deleted by dates");
        check(QStringLiteral("FrmDeleteDiary"), [&] { open_deletediary(app, nullptr); });
    }
    {
        SCOPED_TRACE("the bike and run plan of the main window's hidden button");
        std::unique_ptr<Screen> plan = open_Command1(app, nullptr);
        check(QStringLiteral("frmbikerunplan"), [&] { fakes.opener->open(*plan); });
    }
}

TEST_F(AccessibleNames, SettingsWhileChanged) {
    std::unique_ptr<Screen> screen =
        find_menu_entry(QStringLiteral("mnumaintcontrol"))->make()(app, nullptr);
    check(
        screen->objectName(), [&] { fakes.opener->open(*screen); },
        [](Screen& s) { ui::click(&s, QStringLiteral("Cmdchange")); });
}

// A caption the screen changes is heard as it reads now: the bike and run
// analysis screens word their counts, totals and options by the leg and the
// unit, and are heard so on either leg.
TEST_F(AccessibleNames, CaptionsTheScreenChanges) {
    program.setControl([](ControlRow& row) {
        row.bikerundefault = QStringLiteral("bike");
        row.kmmile = QStringLiteral("k");
    });
    for (const char* entry : {"mnubikerunanalysis", "mnubranalysisgraph"}) {
        SCOPED_TRACE(entry);
        std::unique_ptr<Screen> screen =
            find_menu_entry(QString::fromLatin1(entry))->make()(app, nullptr);
        check(
            screen->objectName(), [&] { fakes.opener->open(*screen); },
            [&](Screen& s) {
                EXPECT_EQ(ui::text(&s, "Label12"), QStringLiteral("Number of Bikes shown"));
                report(s.objectName() + QStringLiteral(" on Bike"), unheard(&s));
                ui::mouseClick(&s, QStringLiteral("Optrun"));
                QApplication::processEvents();
                EXPECT_EQ(ui::text(&s, "Label12"), QStringLiteral("Number of Runs shown"));
                EXPECT_EQ(QAccessible::queryAccessibleInterface(ui::find<QWidget>(&s, "txtswims"))
                              ->text(QAccessible::Name),
                          QStringLiteral("Number of Runs shown"));
            });
    }
}

// List boxes are heard by their captions, not by the items they show: the
// log's swimmer, stroke, distance and pool lists, the main window's swimmer
// list and the 16-week graph's three scale lists.
TEST_F(AccessibleNames, ListBoxesAreHeardByTheirCaptionsNotTheirItems) {
    program.setControl([](ControlRow& row) { row.defaultpool = QStringLiteral("Millfield"); });
    const auto heardAs = [](QWidget* root, const char* name) {
        QWidget* box = ui::find<QWidget>(root, QString::fromLatin1(name));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        return std::pair{face->text(QAccessible::Name), face->text(QAccessible::Value)};
    };
    using Heard = std::pair<QString, QString>;
    std::unique_ptr<Screen> log =
        find_menu_entry(QStringLiteral("mnurecordtimes"))->make()(app, nullptr);
    check(
        log->objectName(), [&] { fakes.opener->open(*log); },
        [&](Screen& s) {
            EXPECT_EQ(heardAs(&s, "CmbSwimmer"), Heard("Swimmer", "Ann Lee"));
            EXPECT_EQ(heardAs(&s, "Cmbpool"), Heard("Pool", "Millfield"));
        });

    FrmMain window(app);
    ASSERT_TRUE(window.load());
    window.show();
    window.findChild<QAction*>(QStringLiteral("sbrgraf"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(heardAs(&window, "Cmbswimmer"), Heard("Name", "Ann Lee"));
    EXPECT_EQ(heardAs(&window, "cmbswimscale"), Heard("Swim scale factor", "1"));
    EXPECT_EQ(heardAs(&window, "cmbbikescale"), Heard("Bike scale factor", "1"));
    EXPECT_EQ(heardAs(&window, "Cmbrunscale"), Heard("Run scale factor", "1"));
}

// The training session log widened to its session record: the template list
// and the record's text pane.
TEST_F(AccessibleNames, TrainingSessionWithItsRecord) {
    app.state.training_sessions_on = 1;
    std::unique_ptr<Screen> screen =
        find_menu_entry(QStringLiteral("mnulogdistance"))->make()(app, nullptr);
    check(
        screen->objectName(), [&] { fakes.opener->open(*screen); },
        [](Screen& s) {
            ui::click(&s, QStringLiteral("Command1"));
            ASSERT_TRUE(ui::isVisible(&s, "RTB1"));
        });
}

// The help viewer: its topic list and the topic's text.
TEST_F(AccessibleNames, HelpViewer) {
    HelpViewer viewer(QStringLiteral(KESTROVA_PROGRAM_DIR "/kestrova.hlp"));
    viewer.setAttribute(Qt::WA_DeleteOnClose, false);
    viewer.showTopic(100);
    QApplication::processEvents();
    report(viewer.objectName(), unheard(&viewer));
}

TEST_F(AccessibleNames, MainWindowAndSplash) {
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    window.show();
    QApplication::processEvents();
    report(window.objectName(), unheard(&window) + ui::untoldValueChanges(&window));
    // The 16-week graph, with its scale lists, and its captions by the leg.
    window.findChild<QAction*>(QStringLiteral("sbrgraf"))->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(ui::isVisible(&window, "cmbswimscale"));
    report(window.objectName() + QStringLiteral(" graph"),
           unheard(&window) + ui::untoldItemChanges(&window));
    ui::click(&window, "optb");
    report(window.objectName() + QStringLiteral(" bike graph"), unheard(&window));

    frmSplash splash;
    splash.show();
    QApplication::processEvents();
    report(splash.objectName(), unheard(&splash));
}

// The audit itself, on a small screen of every kind of control it judges.
TEST(UnnamedControls, ListWhatAssistiveTechnologyCannotName) {
    QDialog screen;
    auto* layout = new QVBoxLayout(&screen);
    auto add = [&](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        layout->addWidget(widget);
        return widget;
    };
    auto* caption = add(new QLabel(QStringLiteral("&Pool")), "lblpool");
    caption->setBuddy(add(new QLineEdit, "labelled"));
    add(new QLineEdit, "bare");
    add(new QLineEdit, "named")->setAccessibleName(QStringLiteral("Coach"));
    add(new QToolButton, "arrow");
    add(new QTableView, "grid");
    auto* list = add(new QComboBox, "list");
    list->addItem(QStringLiteral("Ann Lee"));  // its shown item is no name
    auto* waiting = add(new QComboBox, "waiting");
    waiting->setAccessibleName(QStringLiteral("Name"));
    waiting->setPlaceholderText(QStringLiteral("Swimmer"));
    waiting->addItem(QStringLiteral("Ann Lee"));
    waiting->setCurrentIndex(-1);
    auto* told = add(new QComboBox, "told");
    told->setAccessibleName(QStringLiteral("Name"));
    told->setAccessibleDescription(QStringLiteral("Swimmer"));
    told->setPlaceholderText(QStringLiteral("Swimmer"));
    auto* value = add(new QLabel(QStringLiteral("02:30.00")), "value");
    value->setFrameShape(QFrame::Panel);
    auto* best = add(new QLabel(QStringLiteral("02:31.00")), "best");
    best->setFrameShape(QFrame::Panel);
    best->setAccessibleName(QStringLiteral("Best time"));
    add(new QLabel(QStringLiteral("Swim date")), "plain");
    add(new QLineEdit, "hidden")->hide();
    add(new QListWidget, "topics");
    add(new QTextBrowser, "pane");
    add(new QTextBrowser, "notes")->setAccessibleName(QStringLiteral("Notes"));
    add(new QPushButton(QStringLiteral("&Help ")), "help");
    add(new QPushButton(QStringLiteral("&Back")), "back");
    add(new QPushButton(QStringLiteral("&Help ")), "cleanHelp")
        ->setAccessibleName(QStringLiteral("Help"));
    add(new QLabel(QStringLiteral("Number of Runs shown")), "lblcount")
        ->setBuddy(add(new QLineEdit, "count"));
    screen.findChild<QLineEdit*>("count")->setAccessibleName(
        QStringLiteral("Number of Bikes shown"));
    add(new QLabel(QStringLiteral(" Birthday")), "lblbirthday")
        ->setBuddy(add(new QDateEdit, "birthday"));
    add(new QLabel(QStringLiteral("Swim")), "lblscale")->setBuddy(add(new QComboBox, "scale"));
    screen.findChild<QComboBox*>("scale")->addItem(QStringLiteral("1"));
    screen.findChild<QComboBox*>("scale")->setAccessibleName(QStringLiteral("Swim scale factor"));
    screen.show();

    EXPECT_EQ(
        ui::unnamedControls(&screen),
        QStringList({"bare (QLineEdit)", "arrow (QToolButton)", "grid (QTableView)",
                     "list (QComboBox)", "waiting (QComboBox) shows only the placeholder Swimmer",
                     "value (QLabel)", "topics (QListWidget)", "pane (QTextBrowser)",
                     "help (QPushButton) heard as \"Help \", with stray blanks",
                     "count (QLineEdit) heard as \"Number of Bikes shown\", its caption "
                     "reads Number of Runs shown",
                     "birthday (QDateEdit) heard as \" Birthday\", with stray blanks"}));

    // As Qt hears a list box on Linux: by the item it shows.
    remove_combo_box_accessibility();
    QDialog plain;
    auto* scale = new QComboBox(&plain);
    scale->setObjectName(QStringLiteral("scale"));
    scale->setAccessibleName(QStringLiteral("Swim scale factor"));
    scale->addItem(QStringLiteral("1"));
    (new QVBoxLayout(&plain))->addWidget(scale);
    plain.show();
    const QStringList heardByQt = ui::unnamedControls(&plain);
    install_combo_box_accessibility();
    EXPECT_EQ(heardByQt, QStringList({"scale (QComboBox) heard by its value 1"}));
}

// Labels made while the label interface is taken out get Qt's own.
class WithoutLabelInterface {
public:
    WithoutLabelInterface() { remove_label_accessibility(); }
    ~WithoutLabelInterface() { install_label_accessibility(); }
};

struct LabelCase {
    const char* what;
    QString text;
    QString caption;  // the accessible name
    QString toolTip;
    QString name;         // what is read first
    QString description;  // what is read besides
};

// A value label is named by the value it shows (nothing while it shows
// nothing), its caption its description; a label that shows its caption,
// whatever its spacing, case or closing colon, is named by its caption.
TEST(LabelAccessibility, ValueLabelsAreNamedByTheirValueAndDescribedByTheirCaption) {
    const LabelCase cases[] = {
        {"a best time", "02:31.00", "Best time:", "", "02:31.00", "Best time:"},
        {"no best time", "no time", "Best time:", "", "no time", "Best time:"},
        {"a mode with spaces", " Create  Mode ", "Mode", "", "Create Mode", "Mode"},
        {"a name in markup", "<b>Ann Lee</b>", "Swimmer", "", "Ann Lee", "Swimmer"},
        {"a figure with a tip", "2500", "Distance", "Metres swum", "2500", "Distance, Metres swum"},
        {"a caption named as shown", "  Log Training Session.  ", "Log Training Session.", "",
         "Log Training Session.", ""},
        {"a caption without its colon", "Best time:", "best time", "Tip", "best time", "Tip"},
        {"nothing shown yet", "", "Best time", "", "", "Best time"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        QLabel label(c.text);
        label.setAccessibleName(c.caption);
        label.setToolTip(c.toolTip);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->role(), QAccessible::StaticText);
        EXPECT_EQ(face->text(QAccessible::Name), c.name);
        EXPECT_EQ(face->text(QAccessible::Description), c.description);
        EXPECT_EQ(face->text(QAccessible::Value), QString());
    }
}

// The caption label beside a value label is its label, and the value label
// is what the caption labels; a value label with no caption label beside it
// has none, and a label that only reads like another's caption elsewhere in
// the window is none.
TEST(LabelAccessibility, AValueLabelIsLabelledByTheCaptionBesideIt) {
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* caption = new QLabel(QStringLiteral("Best time:"));
    auto* best = new QLabel(QStringLiteral("no time"));
    best->setAccessibleName(QStringLiteral("Best time:"));
    auto* date = new QLabel(QStringLiteral("not set"));
    date->setAccessibleName(QStringLiteral("Best time date"));
    grid->addWidget(caption, 0, 0);
    grid->addWidget(best, 0, 1);
    grid->addWidget(date, 0, 2);
    auto* elsewhere = new QWidget;
    auto* inside = new QVBoxLayout(elsewhere);
    auto* other = new QLabel(QStringLiteral("02:31.00"));
    other->setAccessibleName(QStringLiteral("Best time"));
    inside->addWidget(other);
    grid->addWidget(elsewhere, 1, 0);
    window.show();
    const auto related = [](QLabel* label, QAccessible::Relation match) {
        QList<QObject*> objects;
        for (const auto& [other, relation] :
             QAccessible::queryAccessibleInterface(label)->relations(match)) {
            EXPECT_EQ(relation, match);
            objects << other->object();
        }
        return objects;
    };
    EXPECT_EQ(related(best, QAccessible::Label), QList<QObject*>({caption}));
    EXPECT_EQ(related(caption, QAccessible::Labelled), QList<QObject*>({best}));
    EXPECT_EQ(related(date, QAccessible::Label), QList<QObject*>());
    EXPECT_EQ(related(other, QAccessible::Label), QList<QObject*>());
    caption->hide();
    EXPECT_EQ(related(best, QAccessible::Label), QList<QObject*>());
}

// The interface is made the first time it is asked for, which may be before
// the form names the label or the screen fills it: it reads what the label
// shows when asked.
TEST(LabelAccessibility, ReadsTheLabelAsItIsWhenAsked) {
    QLabel label;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label);
    label.setAccessibleName(QStringLiteral("Current Target"));
    label.setText(QStringLiteral("01:05.20"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("01:05.20"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Current Target"));
    label.setPixmap(QPixmap(8, 8));
    EXPECT_EQ(face->role(), QAccessible::Graphic);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Current Target"));
    EXPECT_EQ(face->text(QAccessible::Description), QString());
}

// Every other label reads as Qt's own interface reads it.
TEST(LabelAccessibility, OtherLabelsReadAsQtReadsThem) {
    struct Form {
        QWidget window;
        std::vector<QLabel*> labels;
        Form() {
            auto* layout = new QVBoxLayout(&window);
            auto add = [&](QLabel* label) {
                layout->addWidget(label);
                labels.push_back(label);
                return label;
            };
            add(new QLabel(QStringLiteral("Swim date")));
            auto* edit = new QLineEdit;
            layout->addWidget(edit);
            add(new QLabel(QStringLiteral("&Pool && lane")))->setBuddy(edit);
            add(new QLabel(QStringLiteral("Fish & chips")));
            add(new QLabel(QStringLiteral("<i>Note</i>")));
            add(new QLabel(QStringLiteral("Distances")))->setAccessibleName("Distances");
            add(new QLabel(QStringLiteral("Total")))->setAccessibleDescription("All sessions");
            auto* picture = add(new QLabel);
            picture->setPixmap(QPixmap(16, 12));
            picture->setToolTip(QStringLiteral("Picture of swimmer"));
            add(new QLabel);
            window.show();
        }
    };
    auto read = [](QLabel* label) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        QStringList said = {QString::number(face->role()), face->text(QAccessible::Name),
                            face->text(QAccessible::Description), face->text(QAccessible::Value),
                            face->state().readOnly ? "read only" : "writable"};
        for (const auto& [other, relation] : face->relations()) {
            said << QString::number(int(relation)) + QLatin1Char(' ') +
                        other->object()->metaObject()->className();
        }
        if (QAccessibleImageInterface* image = face->imageInterface()) {
            said << image->imageDescription() << QString::number(image->imageSize().width());
        }
        return said;
    };
    std::unique_ptr<Form> qts;
    {
        WithoutLabelInterface without;
        qts = std::make_unique<Form>();
        for (QLabel* label : qts->labels) read(label);  // asked once, Qt's interface stays
    }
    Form ours;
    for (std::size_t i = 0; i < ours.labels.size(); ++i) {
        SCOPED_TRACE(ours.labels[i]->text().toStdString());
        EXPECT_EQ(read(ours.labels[i]), read(qts->labels[i]));
    }
}

std::vector<std::pair<QObject*, QString>> g_news;

void keepNews(QAccessibleEvent* event) {
    if (event->type() != QAccessible::NameChanged) return;
    g_news.emplace_back(event->object(), event->accessibleInterface()->text(QAccessible::Name));
}

// A shown value label tells assistive technology its new name as its value
// changes; a label that shows the same again, or a caption, does not.
TEST(LabelAccessibility, TellsWhenTheShownValueChanges) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* best = new QLabel(QStringLiteral("02:31.00"));
    best->setAccessibleName(QStringLiteral("Best time"));
    auto* caption = new QLabel(QStringLiteral("Swim date"));
    layout->addWidget(best);
    layout->addWidget(caption);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAccessible::queryAccessibleInterface(best);
    QAccessible::queryAccessibleInterface(caption);
    const AccessibleUpdateSink before = set_label_update_sink(&keepNews);
    auto newsAfter = [&](const std::function<void()>& change) {
        g_news.clear();
        change();
        QApplication::processEvents();
        return g_news;
    };
    using News = std::vector<std::pair<QObject*, QString>>;

    EXPECT_EQ(newsAfter([&] { best->setText(QStringLiteral("02:29.50")); }),
              News({{best, QStringLiteral("02:29.50")}}));
    EXPECT_EQ(newsAfter([&] {
                  best->setText(QStringLiteral("02:29.50"));
                  best->update();
              }),
              News());
    EXPECT_EQ(newsAfter([&] { caption->setText(QStringLiteral("Date of swim")); }), News());
    EXPECT_EQ(newsAfter([&] { best->clear(); }), News({{best, QString()}}));
    set_label_update_sink(before);
}

// A small screen of labels, each added by `fill` with its object name, shown.
using LabelAdder = std::function<QLabel*(QLabel*, const char*)>;
std::unique_ptr<QDialog> labelScreen(const std::function<void(const LabelAdder&)>& fill) {
    auto dialog = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(dialog.get());
    fill([layout](QLabel* label, const char* name) {
        label->setObjectName(QString::fromLatin1(name));
        layout->addWidget(label);
        return label;
    });
    dialog->show();
    return dialog;
}

// The audit of shown values, on a small screen of every kind of label it judges.
TEST(UnreadValues, ListLabelsWhoseShownTextIsNotRead) {
    auto screen = [] {
        return labelScreen([](const LabelAdder& add) {
            add(new QLabel(QStringLiteral("Swim date")), "caption");
            add(new QLabel(QStringLiteral("Pool:")), "colon")->setAccessibleName("Pool");
            add(new QLabel(QStringLiteral("02:30.00")), "unnamed");
            add(new QLabel(QStringLiteral("02:31.00")), "best")->setAccessibleName("Best time");
            add(new QLabel(QStringLiteral("Remaining")), "hidden")->hide();
            add(new QLabel, "empty")->setAccessibleName(QStringLiteral("Coach"));
            add(new QLabel, "picture")->setPixmap(QPixmap(4, 4));
        });
    };
    {
        WithoutLabelInterface asQtReadsThem;
        auto dialog = screen();
        EXPECT_EQ(ui::unreadValues(dialog.get()),
                  QStringList({"best (QLabel) shows 02:31.00, read as Best time",
                               "empty (QLabel) shows nothing, read as Coach"}));
    }
    auto dialog = screen();
    EXPECT_EQ(ui::unreadValues(dialog.get()), QStringList());
}

// The audit of changed values: Qt's interface keeps a value label named by its
// caption, the program's names it by each value it comes to show.
TEST(UntoldValueChanges, ListValueLabelsWhoseNameDoesNotFollowTheirValue) {
    auto screen = [] {
        auto dialog = labelScreen([](const LabelAdder& add) {
            add(new QLabel(QStringLiteral("Best time:")), "caption");
            add(new QLabel(QStringLiteral("no time")), "best")->setAccessibleName("Best time:");
            add(new QLabel, "blank")->setAccessibleName(QStringLiteral("Best time date"));
            add(new QLabel(QStringLiteral("Swim date")), "named")->setAccessibleName("Swim date");
        });
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    };
    {
        WithoutLabelInterface asQtReadsThem;
        auto dialog = screen();
        EXPECT_EQ(ui::untoldValueChanges(dialog.get()),
                  QStringList({"best (QLabel) shows 12:34.56, named \"Best time:\"",
                               "blank (QLabel) shows 12:34.56, named \"Best time date\""}));
        EXPECT_EQ(ui::text(dialog.get(), "best"), QStringLiteral("no time"));
    }
    auto dialog = screen();
    EXPECT_EQ(ui::untoldValueChanges(dialog.get()), QStringList());
}

// Frames made while the group box interface is taken out get Qt's own.
class WithoutGroupBoxInterface {
public:
    WithoutGroupBoxInterface() { remove_group_box_accessibility(); }
    ~WithoutGroupBoxInterface() { install_group_box_accessibility(); }
};

// The audit of frames, on a small screen of frames in a frame: Qt hears an
// inner frame by the outer one's title, the program by its own.
TEST(MisheardFrames, ListFramesHeardByAnotherCaption) {
    auto screen = [] {
        auto dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        auto* outer = new QGroupBox(QStringLiteral("Swimmer Details"));
        outer->setObjectName(QStringLiteral("outer"));
        layout->addWidget(outer);
        layout->addWidget(new QGroupBox(QStringLiteral("Course &Type")));
        auto* inside = new QVBoxLayout(outer);
        auto add = [&](const QString& title, const char* name) {
            auto* frame = new QGroupBox(title);
            frame->setObjectName(QString::fromLatin1(name));
            inside->addWidget(frame);
            return frame;
        };
        add(QStringLiteral("&Logging && Details"), "logging");
        add(QString(), "untitled");
        add(QStringLiteral("KM's per week"), "named")->setAccessibleName(QStringLiteral("Graph"));
        add(QStringLiteral("Scale factors"), "hidden")->hide();
        dialog->show();
        return dialog;
    };
    {
        WithoutGroupBoxInterface asQtHearsThem;
        auto dialog = screen();
        EXPECT_EQ(ui::misheardFrames(dialog.get()),
                  QStringList({"logging (QGroupBox) titled Logging & Details, heard as Swimmer "
                               "Details",
                               "untitled (QGroupBox) titled , heard as Swimmer Details"}));
    }
    auto dialog = screen();
    EXPECT_EQ(ui::misheardFrames(dialog.get()), QStringList());
}

// An inner frame is heard by its caption as it is when asked: the title it
// shows now, or the accessible name set for it.
TEST(GroupBoxAccessibility, AnInnerFrameIsHeardByItsOwnCaption) {
    QGroupBox outer(QStringLiteral("Swimmer Details"));
    auto* inner = new QGroupBox(&outer);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(inner);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(QAccessible::Name), QString());
    inner->setTitle(QStringLiteral("Logging Details"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Logging Details"));
    inner->setAccessibleName(QStringLiteral("Swim graph"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Swim graph"));
}

// In all else a frame reads as Qt's own interface reads it, and so does a
// frame that sits in no other.
TEST(GroupBoxAccessibility, OtherwiseFramesReadAsQtReadsThem) {
    struct Form {
        QWidget window;
        std::vector<QGroupBox*> frames;
        Form() {
            auto* layout = new QVBoxLayout(&window);
            auto add = [&](const QString& title) {
                auto* frame = new QGroupBox(title);
                layout->addWidget(frame);
                frames.push_back(frame);
                return frame;
            };
            auto* pool = add(QStringLiteral("&Pool && lane"));
            auto* inside = new QVBoxLayout(pool);
            inside->addWidget(new QLineEdit);
            inside->addWidget(new QLabel(QStringLiteral("Lane")));
            add(QString())->setLayout(new QVBoxLayout);
            frames.back()->layout()->addWidget(new QLineEdit);
            auto* splits = add(QStringLiteral("Splits"));
            splits->setCheckable(true);
            splits->setChecked(false);
            splits->setLayout(new QVBoxLayout);
            splits->layout()->addWidget(new QLineEdit);
            add(QStringLiteral("Course"))->setToolTip(QStringLiteral("Pool length"));
            add(QStringLiteral("Zoom"))->setAccessibleName(QStringLiteral("Zoom scale"));
            add(QStringLiteral("Show as"))->setAccessibleDescription(QStringLiteral("Graph"));
            window.show();
        }
    };
    auto read = [](QGroupBox* frame) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(frame);
        QStringList said = {
            QString::number(face->role()),          face->text(QAccessible::Name),
            face->text(QAccessible::Description),   face->state().checkable ? "checkable" : "",
            face->state().checked ? "checked" : "", face->state().focusable ? "focusable" : ""};
        said << face->actionInterface()->actionNames();
        for (const QString& action : face->actionInterface()->actionNames()) {
            said << face->actionInterface()->keyBindingsForAction(action);
        }
        for (const auto& [other, relation] : face->relations()) {
            said << QString::number(int(relation)) + QLatin1Char(' ') +
                        other->object()->metaObject()->className();
        }
        for (QWidget* held : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            for (const auto& [other, relation] :
                 QAccessible::queryAccessibleInterface(held)->relations(QAccessible::Label)) {
                said << QStringLiteral("labels ") + other->text(QAccessible::Name);
            }
        }
        return said;
    };
    std::unique_ptr<Form> qts;
    {
        WithoutGroupBoxInterface without;
        qts = std::make_unique<Form>();
        for (QGroupBox* frame : qts->frames) read(frame);  // asked once, Qt's interface stays
    }
    Form ours;
    for (std::size_t i = 0; i < ours.frames.size(); ++i) {
        SCOPED_TRACE(ours.frames[i]->title().toStdString());
        EXPECT_EQ(read(ours.frames[i]), read(qts->frames[i]));
    }
    QAccessibleInterface* splits = QAccessible::queryAccessibleInterface(ours.frames[2]);
    splits->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(ours.frames[2]->isChecked());
}

// A list box is named by its accessible name, else by the caption of its
// label as that label reads now (its mnemonic and stray blanks out), and gives
// the item it shows as its value.
TEST(ComboBoxAccessibility, NamedByItsCaptionAndValuedByItsItem) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* caption = new QLabel(QStringLiteral(" &Number of Bikes shown"));
    auto* box = new QComboBox;
    caption->setBuddy(box);
    layout->addWidget(caption);
    layout->addWidget(box);
    box->addItems({QStringLiteral("1"), QStringLiteral("5")});
    window.show();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::ComboBox);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Number of Bikes shown"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("1"));
    caption->setText(QStringLiteral("Number of &Runs shown"));
    box->setCurrentIndex(1);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Number of Runs shown"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("5"));
    box->setAccessibleName(QStringLiteral("Scale"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Scale"));

    // A caption elsewhere in the window, as a form may place it.
    auto* frame = new QWidget;
    auto* inside = new QVBoxLayout(frame);
    auto* pool = new QComboBox;
    pool->setEditable(true);
    pool->lineEdit()->setText(QStringLiteral("Millfield"));
    inside->addWidget(pool);
    layout->addWidget(frame);
    auto* poolCaption = new QLabel(QStringLiteral("Pool"));
    poolCaption->setBuddy(pool);
    layout->addWidget(poolCaption);
    QAccessibleInterface* poolFace = QAccessible::queryAccessibleInterface(pool);
    EXPECT_EQ(poolFace->text(QAccessible::Name), QStringLiteral("Pool"));
    EXPECT_EQ(poolFace->text(QAccessible::Value), QStringLiteral("Millfield"));
}

// Combo boxes made while the combo box interface is taken out get Qt's own.
class WithoutComboBoxInterface {
public:
    WithoutComboBoxInterface() { remove_combo_box_accessibility(); }
    ~WithoutComboBoxInterface() { install_combo_box_accessibility(); }
};

// In all else a list box reads as Qt's own interface reads it: its role,
// state, parts and the action that opens its list.
TEST(ComboBoxAccessibility, OtherwiseListBoxesReadAsQtReadsThem) {
    struct Form {
        QWidget window;
        std::vector<QComboBox*> boxes;
        Form() {
            auto* layout = new QVBoxLayout(&window);
            auto add = [&](bool editable) {
                auto* box = new QComboBox;
                box->setEditable(editable);
                box->addItems({QStringLiteral("25 M"), QStringLiteral("50 M")});
                box->setToolTip(QStringLiteral("Pool length"));
                layout->addWidget(box);
                boxes.push_back(box);
                return box;
            };
            add(false);
            add(true);
            add(false)->setEnabled(false);
            window.show();
        }
    };
    auto read = [](QComboBox* box) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        const QAccessible::State state = face->state();
        QStringList said = {
            QString::number(face->role()),        face->text(QAccessible::Value),
            face->text(QAccessible::Description), face->text(QAccessible::Accelerator),
            state.expandable ? "expandable" : "", state.expanded ? "expanded" : "",
            state.editable ? "editable" : "",     state.disabled ? "disabled" : "",
            state.focusable ? "focusable" : "",   QString::number(face->childCount())};
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* part = face->child(i);
            said << QString::fromLatin1(part->object()->metaObject()->className())
                 << QString::number(face->indexOfChild(part));
        }
        said << face->actionInterface()->actionNames();
        for (const QString& action : face->actionInterface()->actionNames()) {
            said << face->actionInterface()->localizedActionDescription(action);
        }
        return said;
    };
    std::unique_ptr<Form> qts;
    {
        WithoutComboBoxInterface without;
        qts = std::make_unique<Form>();
        for (QComboBox* box : qts->boxes) read(box);  // asked once, Qt's interface stays
    }
    Form ours;
    for (std::size_t i = 0; i < ours.boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read(ours.boxes[i]), read(qts->boxes[i]));
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(ours.boxes[0]);
    face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(ours.boxes[0]->view()->isVisible());
    EXPECT_TRUE(face->state().expanded);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(ours.boxes[0]->view()->isVisible());
}

}  // namespace
