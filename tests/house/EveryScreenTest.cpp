#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTest>
#include <functional>

#include "house/ScreenWays.h"
#include "screenkit/Screen.h"
#include "shell/FrmMainDispatch.h"
#include "shell/FrmMainMenu.h"
#include "store/ControlRow.h"
#include "support/Printing.h"
#include "support/ScreenTest.h"
#include "targetsplits/OpenShowSplits.h"

// Every screen of the program, as a user meets it, opened as the program opens
// it (ScreenWays.h): it fits a 1024x768 screen, Tab and Shift+Tab walk its
// controls round and stay inside it, one press to a control (a date box, an
// up/down box, a list: one stop each), every button shows when it has the
// focus, and Escape closes it as its close box does.

namespace {

class EveryScreen : public ScreenTest, public ::testing::WithParamInterface<QString> {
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

    // Opens the screen `name` through `open` and checks it as it shows; a
    // screen that does not open fails.
    void expectFitsAndWorksFromTheKeyboard(const QString& name, const std::function<void()>& open) {
        bool driven = false;
        fakes.opener->on(name, [&](Screen& s) {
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
        open();
        EXPECT_TRUE(driven) << name.toStdString() << " did not open";
    }
};

TEST_P(EveryScreen, FitsAndWorksFromTheKeyboard) {
    const ScreenWay way = way_to(app, GetParam());
    ASSERT_TRUE(way) << "nothing opens " << GetParam().toStdString();
    expectFitsAndWorksFromTheKeyboard(GetParam(), [&] { way.open(app); });
}

// The split display as the time list opens it, on one event handed over.
TEST_F(EveryScreen, TheSplitsOfAnEvent) {
    expectFitsAndWorksFromTheKeyboard(QStringLiteral("Frmshowsplits"), [&] {
        open_showsplits(app, nullptr, {"Ann Lee", "Freestyle", "200"});
    });
}

// Every factory of the main window's screens has its menu row, and every screen
// of the index is opened by a menu row or a named way: a factory without its
// row, or a screen without a way, is a screen no user can open.
TEST_F(EveryScreen, EveryFactoryIsReachedByAMenuRowOrANamedWay) {
    for (const auto& [control, make] : entry_screens()) {
        const MenuEntry* row = find_menu_entry(QString::fromUtf8(control.data(), control.size()));
        EXPECT_TRUE(row && row->action == MenuAction::OpenScreen)
            << control << " has a factory in FrmMainDispatch.cpp but no row in FrmMainMenu.cpp";
    }
    const QStringList screens = indexed_screens();
    ASSERT_FALSE(screens.isEmpty()) << "HACKING.md has no screen index";
    for (const QString& screen : screens) {
        EXPECT_TRUE(way_to(app, screen))
            << "nothing opens " << screen.toStdString()
            << ": give it a menu row and its factory, or a named way (ScreenWays.cpp)";
    }
    for (const NamedWay& way : named_ways()) {
        EXPECT_TRUE(screens.contains(QLatin1String(way.screen)))
            << way.screen << " has a named way but no row in the screen index";
        EXPECT_EQ(way_to(app, QLatin1String(way.screen)).how, QString::fromUtf8(way.how))
            << way.screen << " has a menu row: its named way is not how it opens";
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenIndex, EveryScreen, ::testing::ValuesIn(indexed_screens()),
                         screen_test_name);

}  // namespace
