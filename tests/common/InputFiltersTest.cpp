#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include "common/InputFilters.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/TimeEntry.h"
#include "support/Printing.h"

namespace {

TEST(InputFilters, KeyRules) {
    EXPECT_EQ(digit_key_filter('7'), '7');
    EXPECT_EQ(digit_key_filter(kBackspaceKey), kBackspaceKey);
    for (int dropped : {int('.'), int('-'), int('a'), kEnterKey, int('\t')})
        EXPECT_EQ(digit_key_filter(dropped), 0);
    EXPECT_EQ(decimal_key_filter("12.5", '.'), 0);
    EXPECT_EQ(decimal_key_filter("12.5", '7'), '7');
    EXPECT_EQ(decimal_key_filter("125", '.'), '.');
    EXPECT_EQ(comma_key_filter(','), 0);
    EXPECT_EQ(comma_key_filter(kEnterKey), kEnterKey);
    EXPECT_EQ(comma_enter_key_filter(kEnterKey), 0);
    EXPECT_EQ(comma_enter_key_filter('x'), 'x');
    EXPECT_EQ(swallow_key('a'), 0);
}

TEST(InputFilters, PastedTextIsCleanedByTheSameRule) {
    EXPECT_EQ(apply_key_filter(KeyFilter::Digit, "1a2.3-4"), QStringLiteral("1234"));
    EXPECT_EQ(apply_key_filter(KeyFilter::Decimal, "1.2.3x"), QStringLiteral("1.23"));
    EXPECT_EQ(apply_key_filter(KeyFilter::Comma, "Leeds, UK"), QStringLiteral("Leeds UK"));
    EXPECT_EQ(apply_key_filter(KeyFilter::CommaEnter, "a,b\r\nc"), QStringLiteral("abc"));
}

TEST(InputFilters, TypingAndPastingIntoABox) {
    QLineEdit box;
    install_key_filter(&box, KeyFilter::Digit);
    QTest::keyClicks(&box, "1a2.3");
    EXPECT_EQ(box.text(), QStringLiteral("123"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("12"));

    QApplication::clipboard()->setText(QStringLiteral("4x5"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("1245"));

    QLineEdit weight;
    install_key_filter(&weight, KeyFilter::Decimal);
    QTest::keyClicks(&weight, "62.5.1");
    EXPECT_EQ(weight.text(), QStringLiteral("62.51"));

    QPlainTextEdit note;
    install_key_filter(&note, KeyFilter::CommaEnter);
    QTest::keyClicks(&note, "easy, 400");
    QTest::keyClick(&note, Qt::Key_Return);
    EXPECT_EQ(note.toPlainText(), QStringLiteral("easy 400"));
    note.insertPlainText(QStringLiteral("\nfree,kick"));
    EXPECT_EQ(note.toPlainText(), QStringLiteral("easy 400freekick"));
}

// A pick-only list is never edited: a typed key picks the entry it starts,
// and the arrows and Home and End pick too.
TEST(InputFilters, APickOnlyListPicksWithATypedKeyAndItsArrows) {
    QComboBox list;
    list.addItems({"Ann Lee", "Bob Ray", "Cy Dee"});
    install_key_filter(&list, KeyFilter::Swallow);
    int picks = 0;
    QObject::connect(&list, &QComboBox::activated, [&picks] { ++picks; });
    QTest::keyClick(&list, Qt::Key_C);
    EXPECT_EQ(list.currentIndex(), 2);
    EXPECT_FALSE(list.isEditable());
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.currentIndex(), 1);
    QTest::keyClick(&list, Qt::Key_Home);
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(picks, 3);
}

// Every filter lets the keys that move around a screen through: Tab and
// Shift+Tab move the focus, the editing keys edit, Escape closes the screen and
// Return reaches it.
TEST(InputFilters, KeysThatAreNotCharactersAlwaysPass) {
    for (const KeyFilter filter :
         {KeyFilter::Digit, KeyFilter::Decimal, KeyFilter::Comma, KeyFilter::CommaEnter}) {
        SCOPED_TRACE(int(filter));
        QDialog screen;
        auto* box = new QLineEdit(&screen);
        auto* next = new QLineEdit(&screen);
        auto* layout = new QVBoxLayout(&screen);
        layout->addWidget(box);
        layout->addWidget(next);
        install_key_filter(box, filter);
        box->setText(QStringLiteral("1234"));
        screen.show();
        box->setFocus();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));

        box->setCursorPosition(4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QStringLiteral("3"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), box);

        bool returned = false;
        QObject::connect(box, &QLineEdit::returnPressed, [&returned] { returned = true; });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(returned);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(screen.isVisible());
    }
}

TEST(InputFilters, TextTheProgramSetsIsNeverChanged) {
    QLineEdit pool;
    install_key_filter(&pool, KeyFilter::Comma);
    pool.setText(QStringLiteral("Leeds, UK"));
    EXPECT_EQ(pool.text(), QStringLiteral("Leeds, UK"));

    QPlainTextEdit note;
    install_key_filter(&note, KeyFilter::CommaEnter);
    note.setPlainText(QStringLiteral("easy,\nfast"));
    EXPECT_EQ(note.toPlainText(), QStringLiteral("easy,\nfast"));
}

// The minutes and seconds boxes of a time: "1", Tab, "05" is one minute five.
TEST(InputFilters, ATimeIsTypedBoxByBoxWithTab) {
    QDialog screen;
    auto* entry = new TimeEntry(&screen);
    (new QVBoxLayout(&screen))->addWidget(entry);
    QStringList messages;
    entry->setMessageSink([&messages](const QString& text) { messages << text; });
    screen.show();
    entry->box(TimeBox::Minutes)->setFocus();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));

    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "05");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const TidyTime time = entry->tidy();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(time.minutes + ":" + time.seconds, QStringLiteral("01:05"));
    EXPECT_EQ(entry->total(), 6500);
}

}  // namespace
