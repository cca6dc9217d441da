#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "screenkit/LeaveCheck.h"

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

}  // namespace
