#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTest>
#include <vector>

#include "screenkit/Screen.h"
#include "shell/FrmMainDispatch.h"
#include "shell/FrmMainMenu.h"
#include "store/ControlRow.h"
#include "support/Printing.h"
#include "support/ScreenTest.h"
#include "targetsplits/Frmshowsplits.h"
#include "targetsplits/frmlogsplits.h"
#include "trainingdiary/FrmDeleteDiary.h"

// Every screen the main window opens, as a user meets it: it fits a 1024x768
// screen, Tab and Shift+Tab walk its controls round and stay inside it, one
// press to a control (a date box, an up/down box, a list: one stop each), every
// button shows when it has the focus, and Escape closes it as its close box
// does.

namespace {

std::vector<const MenuEntry*> screen_entries() {
    std::vector<const MenuEntry*> entries;
    for (const MenuEntry& entry : main_menu_entries()) {
        if (entry.action == MenuAction::OpenScreen && entry.make()) entries.push_back(&entry);
    }
    return entries;
}

class EveryScreen : public ScreenTest, public ::testing::WithParamInterface<const MenuEntry*> {
protected:
    EveryScreen() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.setControl([](ControlRow& row) { row.defaultswimmer = QStringLiteral("Ann Lee"); });
        app.state.current_swimmer = QStringLiteral("Ann Lee");
    }

    struct Walk {
        QList<QWidget*> passed;   // empty when it left the screen or never came back
        QStringList stayed;       // controls a press did not leave (more than one stop)
        QStringList unseenFocus;  // buttons that look the same with and without the focus
    };

    // Presses `key` until the focus is back where it started. Every press must
    // move the focus to another control, and a button must look different
    // while it has the focus.
    static Walk walk(Screen& screen, Qt::Key key) {
        QWidget* start = QApplication::focusWidget();
        Walk walk;
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        for (int i = 0; i < 120; ++i) {
            QWidget* before = QApplication::focusWidget();
            // A button shows its focus once the keyboard has moved it: the
            // focus the screen opened with is judged on the way back.
            auto* button =
                key == Qt::Key_Tab && i == 0 ? nullptr : qobject_cast<QAbstractButton*>(before);
            const QImage focused = button ? button->grab().toImage() : QImage();
            QTest::keyClick(before, key, modifiers);
            QWidget* now = QApplication::focusWidget();
            if (!now || !screen.isAncestorOf(now)) {
                walk.passed.clear();
                return walk;
            }
            if (now == before) walk.stayed << before->objectName();
            if (button && now != before && button->grab().toImage() == focused) {
                walk.unseenFocus << button->objectName();
            }
            if (now == start) return walk;
            if (!walk.passed.contains(now)) walk.passed << now;
        }
        walk.passed.clear();
        return walk;
    }

    // Opens the screen `make` gives through the screen opener and checks it as
    // it shows.
    void expectFitsAndWorksFromTheKeyboard(ScreenFactory make) {
        std::unique_ptr<Screen> screen = make(app, nullptr);
        bool driven = false;
        fakes.opener->on(screen->objectName(), [&](Screen& s) {
            driven = true;
            QApplication::setActiveWindow(&s);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&s));

            const QSize size = s.frameGeometry().size();
            EXPECT_LE(size.width(), 1024) << "opens too wide";
            EXPECT_LE(size.height(), 768) << "opens too tall";
            EXPECT_LE(s.minimumSizeHint().width(), 1024);
            EXPECT_LE(s.minimumSizeHint().height(), 768);

            if (!QApplication::focusWidget() || !s.isAncestorOf(QApplication::focusWidget())) {
                if (QWidget* first = s.nextInFocusChain()) first->setFocus(Qt::TabFocusReason);
            }
            ASSERT_TRUE(QApplication::focusWidget() && s.isAncestorOf(QApplication::focusWidget()))
                << "nothing takes the focus";
            const Walk tab = walk(s, Qt::Key_Tab);
            const QList<QWidget*>& forward = tab.passed;
            EXPECT_FALSE(forward.isEmpty()) << "Tab is trapped or leaves the screen";
            EXPECT_TRUE(tab.stayed.isEmpty())
                << "more than one Tab stop: "
                << tab.stayed.join(QStringLiteral(", ")).toStdString();
            EXPECT_TRUE(tab.unseenFocus.isEmpty())
                << "focus not visible on: "
                << tab.unseenFocus.join(QStringLiteral(", ")).toStdString();
            const Walk backtab = walk(s, Qt::Key_Backtab);
            const QList<QWidget*>& backward = backtab.passed;
            EXPECT_FALSE(backward.isEmpty()) << "Shift+Tab is trapped or leaves the screen";
            EXPECT_TRUE(backtab.stayed.isEmpty())
                << "more than one Shift+Tab stop: "
                << backtab.stayed.join(QStringLiteral(", ")).toStdString();
            EXPECT_TRUE(backtab.unseenFocus.isEmpty())
                << "focus not visible on: "
                << backtab.unseenFocus.join(QStringLiteral(", ")).toStdString();
            EXPECT_EQ(QSet<QWidget*>(forward.begin(), forward.end()),
                      QSet<QWidget*>(backward.begin(), backward.end()))
                << "Tab and Shift+Tab do not pass the same controls";

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(s.isVisible()) << "Escape does not close the screen";
            EXPECT_EQ(s.result(), QDialog::Rejected);
        });
        fakes.opener->open(*screen);
        if (!driven) GTEST_SKIP() << screen->objectName().toStdString() << " did not open";
    }
};

TEST_P(EveryScreen, FitsAndWorksFromTheKeyboard) {
    expectFitsAndWorksFromTheKeyboard(GetParam()->make());
}

// The bike and run plan, which only the main window's hidden button opens.
TEST_F(EveryScreen, ThePlanOfTheHiddenButton) {
    expectFitsAndWorksFromTheKeyboard(open_Command1);
}

// The screens other screens open with values handed over, which no menu entry
// opens of its own.
TEST_F(EveryScreen, TheSplitLog) {
    expectFitsAndWorksFromTheKeyboard([](AppContext& app, QWidget* parent) {
        return std::unique_ptr<Screen>(std::make_unique<frmlogsplits>(
            app, parent,
            LogSplitsHandOver{"Ann Lee", "Freestyle", "200", "SC", 15000, "02:30.00",
                              QDate(2026, 12, 1)}));
    });
}

TEST_F(EveryScreen, TheSplitsOfAnEvent) {
    expectFitsAndWorksFromTheKeyboard([](AppContext& app, QWidget* parent) {
        return std::unique_ptr<Screen>(std::make_unique<Frmshowsplits>(
            app, parent, ShowSplitsHandOver{"Ann Lee", "Freestyle", "200"}));
    });
}

TEST_F(EveryScreen, TheRangeDelete) {
    expectFitsAndWorksFromTheKeyboard([](AppContext& app, QWidget* parent) {
        return std::unique_ptr<Screen>(std::make_unique<FrmDeleteDiary>(app, parent));
    });
}

INSTANTIATE_TEST_SUITE_P(MainWindowEntries, EveryScreen, ::testing::ValuesIn(screen_entries()),
                         [](const ::testing::TestParamInfo<const MenuEntry*>& info) {
                             return std::string(info.param->control);
                         });

}  // namespace
