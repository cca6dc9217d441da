#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "screenkit/LeaveCheck.h"
#include "support/AccessibleNews.h"
#include "support/ScreenDriving.h"
#include "support/ScreenTest.h"
#include "support/Ui.h"
#include "swimmerlog/FrmCreateSwimmer.h"
#include "swimtimes/frmlogtimes.h"

namespace {

// A window with a box whose check refuses "bad" (emptying the box and taking
// the focus back, as a screen's check does) and a button that counts clicks.
class LeaveCheckTest : public ::testing::Test {
protected:
    LeaveCheckTest() {
        auto* layout = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        other = new QLineEdit(&window);
        button = new QPushButton(QStringLiteral("Save"), &window);
        layout->addWidget(box);
        layout->addWidget(other);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        check_when_leaving(box, [this] {
            ++checks;
            if (box->text() != QLatin1String("bad")) return true;
            box->clear();
            box->setFocus();
            return false;
        });
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void typeBad() {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), "bad");
    }

    QWidget window;
    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* button = nullptr;
    int clicks = 0;
    int checks = 0;
};

TEST_F(LeaveCheckTest, ARefusalEndsTheClickThatLeftTheBoxAndNoOther) {
    typeBad();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(clicks, 0) << "the click that left the box ends there";
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(QApplication::focusWidget(), box);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "the next click is the user's own";
    EXPECT_EQ(checks, 2);

    // Leaving by the keyboard: checked, and the next click goes through.
    typeBad();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(QApplication::focusWidget(), box);
    other->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}

TEST_F(LeaveCheckTest, APressWhoseReleaseNeverCameDoesNotEatTheNextClick) {
    // A real message box takes the release of the press that left the box.
    typeBad();
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(button->isDown());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LeaveCheckTest, AnotherWindowTakingTheFocusIsNoLeaving) {
    typeBad();
    QWidget popupLike;
    popupLike.show();
    QApplication::setActiveWindow(&popupLike);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popupLike));
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(box->text(), QStringLiteral("bad"));
}

// After a refused text the focus is back in the box at fault, and the last
// focus notice assistive technology gets names that box, whether the box was
// left with Tab or by a click on another control: a screen reader then says
// the box, and the next Tab is news. A date box and a time box, on the screens
// where a user meets them.
class RefusedLeavingTest : public ScreenTest {
protected:
    template <typename S>
    void check(const char* boxName, const QString& typed, const char* clickedName) {
        for (const bool byClick : {false, true}) {
            SCOPED_TRACE(byClick ? "left by a click" : "left with Tab");
            auto screen = showActiveScreen<S>();
            auto* box = ui::find<QWidget>(screen.get(), QString::fromLatin1(boxName));
            if (auto* date = qobject_cast<QDateTimeEdit*>(box)) {
                ui::typeIntoDate(date, QDateTimeEdit::NoSection,
                                 QStringLiteral("{Ctrl+A}") + typed);
            } else {
                ui::typeIn(screen.get(), QString::fromLatin1(boxName), typed);
            }
            ASSERT_EQ(QApplication::focusWidget(), box);
            fakes.messages->clear();
            AccessibleNews news;
            if (byClick) {
                QTest::mouseClick(ui::find<QWidget>(screen.get(), QString::fromLatin1(clickedName)),
                                  Qt::LeftButton);
            } else {
                ui::keys(QStringLiteral("{Tab}"));
            }
            QApplication::processEvents();
            EXPECT_EQ(fakes.messages->texts().size(), 1) << "the text is refused";
            EXPECT_EQ(QApplication::focusWidget(), box);
            ASSERT_FALSE(news.focusNotices().empty());
            EXPECT_EQ(news.focusNotices().back(), box)
                << "the last focus notice names "
                << news.focusNotices().back()->objectName().toStdString();
        }
    }
};

TEST_F(RefusedLeavingTest, TheLastFocusNoticeNamesTheBoxAtFault) {
    {
        SCOPED_TRACE("a birthday that is no date");
        check<FrmCreateSwimmer>("DTPickercre", QStringLiteral("31/02/1998"), "Optfemale");
    }
    {
        SCOPED_TRACE("a swim date that is no date");
        check<frmlogtimes>("DTPickerlogtimes", QStringLiteral("31/02/1998"), "Txtseconds");
    }
    {
        SCOPED_TRACE("minutes out of range");
        check<frmlogtimes>("txtminutes", QStringLiteral("75"), "Txtevent");
    }
}

}  // namespace
