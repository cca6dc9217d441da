// The program while another program holds its database file (BEGIN EXCLUSIVE
// in the engine's shell): a step that cannot read the file says that it is
// locked, and the program goes on.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <optional>

#include "shell/FrmMain.h"
#include "shell/Tips.h"
#include "support/SwimmersScreenTest.h"

namespace {

const QString kLocked = QStringLiteral("locked by another program");

class LockedFile : public SwimmersScreenTest {
protected:
    // The boxes shown since `from` that say the file is locked.
    QStringList lockBoxesSince(qsizetype from) const {
        QStringList told;
        for (qsizetype i = from; i < fakes.messages->shown.size(); ++i) {
            const QString& text = fakes.messages->shown[i].text;
            if (text.contains(kLocked)) told << text;
        }
        return told;
    }
    QString boxesSince(qsizetype from) const {
        return fakes.messages->texts().mid(from).join(QStringLiteral("\n---\n"));
    }
};

// Escape on the tip of the day at the start while another program holds the
// file: the reminders that follow cannot be read, which is told, and the main
// window stays and works once the file is free.
TEST_F(LockedFile, EscapeOnTheTipOfTheDayAtTheStart) {
    fakes.settings->values.remove(kShowTipsSetting);
    std::optional<AnotherProgramHolding> other;
    fakes.opener->on("Frmtips", [&](Screen& tips) {
        other.emplace(program);
        QTest::keyClick(&tips, Qt::Key_Escape);
        EXPECT_FALSE(tips.isVisible());
    });
    FrmMain window(app);
    EXPECT_TRUE(window.load());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(lockBoxesSince(0).size(), 1) << boxesSince(0).toStdString();

    other->letGo();
    fakes.messages->clear();
    window.findChild<QAction*>("mnushowtips")->trigger();
    EXPECT_EQ(fakes.opener->opened, (QStringList{"Frmtips", "Frmtips"}));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

}  // namespace
