#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <vector>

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
// (and each table, list, chart and value label) carries a name, the caption a
// sighted user reads beside it, and a box that shows only a placeholder also
// says so in its name or description. The screens are those of the main
// window's menus and the screens other screens open.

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
            unnamed = ui::unnamedControls(&s);
        });
        open();
        ASSERT_TRUE(shown) << name.toStdString() << " did not open";
        report(name, unnamed);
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
        EXPECT_TRUE(unnamed.isEmpty()) << name.toStdString() << " has controls without a name:\n  "
                                       << unnamed.join(QStringLiteral("\n  ")).toStdString();
    }

    qint32 timeKey = 0;
    qint32 sessionKey = 0;
};

std::vector<const MenuEntry*> screen_entries() {
    std::vector<const MenuEntry*> entries;
    for (const MenuEntry& entry : main_menu_entries()) {
        if (entry.action == MenuAction::OpenScreen && entry.make()) entries.push_back(&entry);
    }
    return entries;
}

class MenuScreenNames : public AccessibleNames,
                        public ::testing::WithParamInterface<const MenuEntry*> {};

TEST_P(MenuScreenNames, EveryReachedControlIsNamed) {
    const MenuEntry& entry = *GetParam();
    std::unique_ptr<Screen> screen = entry.make()(app, nullptr);
    check(screen->objectName(), [&] { fakes.opener->open(*screen); });
}

INSTANTIATE_TEST_SUITE_P(MainWindowEntries, MenuScreenNames, ::testing::ValuesIn(screen_entries()),
                         [](const ::testing::TestParamInfo<const MenuEntry*>& info) {
                             return std::string(info.param->control);
                         });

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
}

TEST_F(AccessibleNames, SettingsWhileChanged) {
    std::unique_ptr<Screen> screen =
        find_menu_entry(QStringLiteral("mnumaintcontrol"))->make()(app, nullptr);
    check(
        screen->objectName(), [&] { fakes.opener->open(*screen); },
        [](Screen& s) { ui::click(&s, QStringLiteral("Cmdchange")); });
}

TEST_F(AccessibleNames, MainWindowAndSplash) {
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    window.show();
    QApplication::processEvents();
    report(window.objectName(), ui::unnamedControls(&window));

    frmSplash splash;
    splash.show();
    QApplication::processEvents();
    report(splash.objectName(), ui::unnamedControls(&splash));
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
    screen.show();

    EXPECT_EQ(
        ui::unnamedControls(&screen),
        QStringList({"bare (QLineEdit)", "arrow (QToolButton)", "grid (QTableView)",
                     "list (QComboBox)", "waiting (QComboBox) shows only the placeholder Swimmer",
                     "value (QLabel)"}));
}

}  // namespace
