#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "common/InputFilters.h"
#include "screenkit/KeyFilters.h"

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

TEST(InputFilters, APickOnlyListTakesNoKeys) {
    QComboBox list;
    list.addItems({"Ann Lee", "Bob Ray"});
    install_key_filter(&list, KeyFilter::Swallow);
    QTest::keyClick(&list, Qt::Key_B);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentIndex(), 0);
}

}  // namespace
