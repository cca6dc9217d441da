#include <QApplication>
#include <QTest>

#include "house/ScreenWays.h"
#include "platform/HelpFile.h"
#include "store/ControlRow.h"
#include "support/ScreenTest.h"

// Every screen of the program, as a user asking for help meets it: the screen
// asks for a help context, the help file the program ships has a topic of that
// context (a context without one would open the viewer on its first page), and
// F1, wherever the focus stands as the screen opens, asks the help service for
// that topic. The screens are those of HACKING.md's screen index, each opened
// as the program opens it (ScreenWays.h).

namespace {

// The help file as the program ships it in its folder.
const HelpFile& shipped_help() {
    static const HelpFile help =
        HelpFile::load(QStringLiteral(KESTROVA_PROGRAM_DIR "/kestrova.hlp"));
    return help;
}

class ScreenHelp : public ScreenTest, public ::testing::WithParamInterface<QString> {
protected:
    ScreenHelp() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.setControl([](ControlRow& row) { row.defaultswimmer = QStringLiteral("Ann Lee"); });
        app.state.current_swimmer = QStringLiteral("Ann Lee");
    }
};

TEST_P(ScreenHelp, F1OpensTheScreensOwnTopic) {
    const HelpFile& help = shipped_help();
    ASSERT_FALSE(help.isEmpty()) << "no help file in the program's folder";
    const ScreenWay way = way_to(app, GetParam());
    ASSERT_TRUE(way) << "nothing opens " << GetParam().toStdString();

    int context = 0;
    bool shown = false;
    fakes.opener->on(GetParam(), [&](Screen& s) {
        shown = true;
        context = s.helpContext();
        QApplication::setActiveWindow(&s);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && s.isAncestorOf(focus) ? focus : &s, Qt::Key_F1);
        s.reject();
    });
    way.open(app);
    ASSERT_TRUE(shown) << "the screen did not open";
    ASSERT_NE(context, 0) << "the screen asks for no help context";
    const HelpTopic* topic = help.topic(context);
    ASSERT_TRUE(topic) << "the help file has no topic " << context;
    EXPECT_FALSE(topic->body.trimmed().isEmpty()) << "topic " << context << " is empty";
    EXPECT_EQ(fakes.help->topics, QList<int>{context});
}

INSTANTIATE_TEST_SUITE_P(ScreenIndex, ScreenHelp, ::testing::ValuesIn(indexed_screens()),
                         screen_test_name);

}  // namespace
