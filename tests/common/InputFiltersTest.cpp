/*
 * Tests the key filters and length limits that screens install on Qt edit boxes. It checks the
 * pure rules that take a key and return it or 0, the same rules cleaning pasted text, and
 * installed filters on line edits, note boxes, lists and the time entry, driven by QTest keys, the
 * clipboard and drops. It also tests the text helpers behind the limits: character counts in code
 * points, a cut that keeps a character with its combining marks, and finding the part an edit
 * inserted. Tests that need the focus or Escape show a dialog and make it active first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include "common/InputFilters.h"
#include "common/TextLength.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/TimeEntry.h"
#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/ScreenDriving.h"

namespace {

TEST(InputFilters, KeyRules) {
    // A rule returns the key to take it or 0 to refuse it. As characters, Tab and Enter are
    // refused here, but an installed filter still lets those keys act, as the test of keys that
    // are not characters shows.
    EXPECT_EQ(digit_key_filter('7'), '7');
    EXPECT_EQ(digit_key_filter(kBackspaceKey), kBackspaceKey);
    for (int dropped : {int('.'), int('-'), int('a'), kEnterKey, int('\t')})
        EXPECT_EQ(digit_key_filter(dropped), 0);
    // The decimal rule judges against the current text, so a second point is refused while a digit
    // is not.
    EXPECT_EQ(decimal_key_filter("12.5", '.'), 0);
    EXPECT_EQ(decimal_key_filter("12.5", '7'), '7');
    EXPECT_EQ(decimal_key_filter("125", '.'), '.');
    // The comma rule drops only the comma. The comma-and-Enter rule drops Enter as well, and the
    // swallow rule drops every key.
    EXPECT_EQ(comma_key_filter(','), 0);
    EXPECT_EQ(comma_key_filter(kEnterKey), kEnterKey);
    EXPECT_EQ(comma_enter_key_filter(kEnterKey), 0);
    EXPECT_EQ(comma_enter_key_filter('x'), 'x');
    EXPECT_EQ(swallow_key('a'), 0);
}

TEST(InputFilters, PastedTextIsCleanedByTheSameRule) {
    EXPECT_EQ(apply_key_filter(KeyFilter::Digit, "1a2.3-4"), QStringLiteral("1234"));
    // Each character is judged against the text kept so far: in "1.2.3x" the second point and the
    // letter go, giving "1.23".
    EXPECT_EQ(apply_key_filter(KeyFilter::Decimal, "1.2.3x"), QStringLiteral("1.23"));
    EXPECT_EQ(apply_key_filter(KeyFilter::Comma, "Leeds, UK"), QStringLiteral("Leeds UK"));
    // Both the carriage return and the line feed are refused, so the lines join.
    EXPECT_EQ(apply_key_filter(KeyFilter::CommaEnter, "a,b\r\nc"), QStringLiteral("abc"));
}

// A decimal box takes the locale's decimal separator as the point it holds:
// under de_DE a typed or pasted comma (the keypad's too) is the point, and a
// second mark is refused; under en_GB and en_US a comma is no decimal mark and
// is refused as before. The other filters never change a comma.
TEST(InputFilters, ADecimalCommaIsThePointUnderALocaleThatWritesIt) {
    struct Case {
        const char* locale;
        int comma;          // what a typed comma is
        const char* typed;  // "1,5,2" typed or pasted into a decimal box
    };
    // The comma column is what a typed comma becomes: 0 means refused, and '.' means it is stored
    // as the point. The last column is the result of "1,5,2".
    const Case cases[] = {{"en_GB", 0, "152"}, {"en_US", 0, "152"}, {"de_DE", '.', "1.52"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const DefaultLocale locale{QLocale(QLatin1String(c.locale))};
        // Under de_DE a comma is turned into '.', so the box text always holds a point as its
        // decimal mark.
        EXPECT_EQ(decimal_key_filter("1", ','), c.comma);
        EXPECT_EQ(decimal_key_filter("1.5", ','), 0) << "a second mark";
        EXPECT_EQ(decimal_key_filter("1", '.'), '.');
        EXPECT_EQ(digit_key_filter(','), 0);
        EXPECT_EQ(apply_key_filter(KeyFilter::Decimal, "1,5,2"), QString::fromLatin1(c.typed));
        EXPECT_EQ(apply_key_filter(KeyFilter::Comma, "a,b"), QStringLiteral("ab"));

        QLineEdit box;
        install_key_filter(&box, KeyFilter::Decimal);
        QTest::keyClicks(&box, "1,5,2");
        EXPECT_EQ(box.text(), QString::fromLatin1(c.typed));
        box.clear();
        QTest::keyClick(&box, '7');
        // The keypad's decimal key arrives as a comma with the keypad modifier and must follow the
        // same rule as a typed comma.
        QTest::keyClick(&box, Qt::Key_Comma, Qt::KeypadModifier);
        QTest::keyClick(&box, '5');
        EXPECT_EQ(box.text(), c.comma ? QStringLiteral("7.5") : QStringLiteral("75"))
            << "the keypad's decimal key";
        box.clear();
        QApplication::clipboard()->setText(QStringLiteral("2,25"));
        // Ctrl+V passes the pasted text through the same rule as typed keys.
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), c.comma ? QStringLiteral("2.25") : QStringLiteral("225"));
    }
}

TEST(InputFilters, TypingAndPastingIntoABox) {
    QLineEdit box;
    install_key_filter(&box, KeyFilter::Digit);
    QTest::keyClicks(&box, "1a2.3");
    EXPECT_EQ(box.text(), QStringLiteral("123"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("12"));

    QApplication::clipboard()->setText(QStringLiteral("4x5"));
    // A paste through the box's own paste call is cleaned as well: "4x5" adds only "45".
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("1245"));

    QLineEdit weight;
    install_key_filter(&weight, KeyFilter::Decimal);
    QTest::keyClicks(&weight, "62.5.1");
    EXPECT_EQ(weight.text(), QStringLiteral("62.51"));

    QPlainTextEdit note;
    install_key_filter(&note, KeyFilter::CommaEnter);
    QTest::keyClicks(&note, "easy, 400");
    // Return is refused in the note. insertPlainText is treated like user input and cleaned,
    // unlike setPlainText in the test of text the program sets.
    QTest::keyClick(&note, Qt::Key_Return);
    EXPECT_EQ(note.toPlainText(), QStringLiteral("easy 400"));
    note.insertPlainText(QStringLiteral("\nfree,kick"));
    EXPECT_EQ(note.toPlainText(), QStringLiteral("easy 400freekick"));
}

TEST(TextLength, CharactersAreCodePointsAndACutKeepsThemWhole) {
    const QString swimmer = QString::fromUtf8("\xF0\x9F\x8F\x8A");  // two UTF-16 units
    const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");  // + a skin tone
    const QString accented = QStringLiteral("e\u0301");  // e and a combining accent
    EXPECT_EQ(character_count(u"abc"), 3);
    EXPECT_EQ(character_count(swimmer + swimmer), 2);
    // Counts are in code points, so a base symbol with a skin-tone modifier counts as 2
    // characters.
    EXPECT_EQ(character_count(thumb), 2);
    struct Case {
        QString text;
        int characters;
        qsizetype units;  // of the start kept
    };
    // The result is the number of UTF-16 units kept. A cut never splits a pair, and never
    // separates a base from a following modifier or combining mark: "a" plus the thumb at 2
    // characters keeps only the 1 unit of "a", and at 3 it keeps all 5.
    const Case cases[] = {
        {"abcdef", 4, 4},       {"abc", 9, 3},       {"ab" + swimmer, 3, 4},
        {"ab" + swimmer, 2, 2}, {"a" + thumb, 2, 1}, {"a" + thumb, 3, 5},
        {"a" + accented, 2, 1}, {"", 3, 0},          {"abc", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prefix_of_characters(c.text, c.characters), c.units)
            << c.text.toStdString() << " " << c.characters;
    }

    // What an edit brought in, found from the texts and the cursor after it.
    struct Edit {
        const char* before;
        const char* after;
        qsizetype cursor;
        qsizetype start;
        qsizetype length;
    };
    // The cursor after the edit places the insertion. In "aa" to "aaa" it picks the run ending at
    // 3, not the first letter. Where the cursor cannot end the insertion, the common start and end
    // of the two texts decide.
    const Edit edits[] = {
        {"abcd", "abXYZcd", 5, 2, 3},  // pasted in the middle
        {"aa", "aaa", 3, 2, 1},        // typed at the end, among like letters
        {"abcd", "aXd", 2, 1, 1},      // a selection replaced
        {"", "hello", 5, 0, 5},
        {"abcd", "abXcd", 0, 2, 1},  // the cursor elsewhere (an undo): the difference
    };
    for (const Edit& e : edits) {
        const Insertion in =
            inserted_part(QString::fromUtf8(e.before), QString::fromUtf8(e.after), e.cursor);
        EXPECT_EQ(in.start, e.start) << e.before << " -> " << e.after;
        EXPECT_EQ(in.length, e.length) << e.before << " -> " << e.after;
    }
    // The inserted run is cut so the whole text holds at most the limit: 7 characters with limit 5
    // keeps 1 of the 3 inserted. If the text around the insertion already fills the limit, all of
    // the insertion goes.
    EXPECT_EQ(fit_insertion(u"abXYZcd", {2, 3}, 5), "abXcd");
    EXPECT_EQ(fit_insertion(u"abXYZcd", {2, 3}, 3), "abcd") << "the text there stays";
    // The insertion of 3 units at 2 is the pair plus "c". Limit 3 keeps "ab" and the whole pair,
    // and drops "c".
    EXPECT_EQ(fit_insertion(QString("ab" + swimmer + "c"), {2, 3}, 3), "ab" + swimmer);
}

// A box's limit holds whatever way the text arrives; text the program writes
// is not cut.
TEST(InputFilters, ALimitHoldsForTypedPastedAndDroppedText) {
    const QString swimmer = QString::fromUtf8("\xF0\x9F\x8F\x8A");
    QDialog screen;
    // The box sits in a shown dialog with the focus, so key clicks and Ctrl+V reach it as they
    // would from the keyboard.
    auto* box = new QLineEdit(&screen);
    (new QVBoxLayout(&screen))->addWidget(box);
    limit_typing(box, 5);
    screen.show();
    box->setFocus();

    QTest::keyClicks(box, "abcdefg");
    EXPECT_EQ(box->text(), "abcde") << "typed";

    box->clear();
    QTest::keyClicks(box, "ab");
    QApplication::clipboard()->setText(QStringLiteral("cdefgh"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Only "cde" of the paste fits after "ab", and the cursor ends after the kept part, at 5.
    EXPECT_EQ(box->text(), "abcde") << "pasted with Ctrl+V";
    EXPECT_EQ(box->cursorPosition(), 5);

    box->setText(QStringLiteral("abcd"));
    box->setCursorPosition(2);
    QApplication::clipboard()->setText(QStringLiteral("XYZ"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Four characters leave room for one, so only "X" of the paste is kept, and the cursor sits
    // just after it.
    EXPECT_EQ(box->text(), "abXcd") << "pasted in the middle: only the paste is cut";
    EXPECT_EQ(box->cursorPosition(), 3);

    box->setText(QStringLiteral("abc"));
    box->end(false);
    QApplication::clipboard()->setText(swimmer + swimmer + swimmer);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // 3 + 2 = 5 characters, even though the text is 7 UTF-16 units.
    EXPECT_EQ(box->text(), "abc" + swimmer + swimmer) << "characters, not UTF-16 units";
    box->setText(QStringLiteral("abcd"));
    box->end(false);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "abcd" + swimmer) << "an emoji at the limit is whole";
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("abcd") + swimmer + swimmer);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The selection is replaced, so the whole limit of 5 is open to the paste: "abcd" and one pair
    // fit, and the second pair is dropped.
    EXPECT_EQ(box->text(), "abcd" + swimmer) << "the selection makes room";

    box->setText(QStringLiteral("ab"));
    ui::dropText(box, QStringLiteral("123456789"));
    // A drop is cut like a paste: "ab" plus the first three digits makes 5.
    EXPECT_EQ(box->text(), "ab123") << "dropped";

    box->setText(QStringLiteral("stored long ago"));
    // Text set by the program may exceed the limit. Typing is then refused, while Backspace still
    // works.
    EXPECT_EQ(box->text(), "stored long ago") << "the program's text is not cut";
    box->end(false);
    QTest::keyClicks(box, "x");
    EXPECT_EQ(box->text(), "stored long ago") << "nothing more is typed";
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "stored long ag");

    // A box's own maximum gives way to the kit's limit, which counts characters
    // and leaves the program's text whole.
    auto* own = new QLineEdit(&screen);
    own->setMaxLength(3);
    // limit_typing_in takes each box's own maximum as a character limit and drops Qt's count in
    // units. Four pairs pasted leave three pairs, six units, twice what maxLength 3 keeps in
    // units.
    limit_typing_in(&screen);
    own->setText(QStringLiteral("abcdef"));
    EXPECT_EQ(own->text(), "abcdef");
    own->clear();
    own->setFocus();
    QApplication::clipboard()->setText(swimmer + swimmer + swimmer + swimmer);
    QTest::keyClick(own, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(own->text(), swimmer + swimmer + swimmer);

    // A note box: typed, pasted and dropped text, and its filter with it.
    QPlainTextEdit note;
    install_key_filter(&note, KeyFilter::Comma);
    // The filter and the limit work together: "ab,c" gives "abc". The paste is cleaned to
    // "12345678" and then cut to 5 to reach 8, and the drop fits 2 + 1 + 5.
    limit_length(&note, 8);
    note.show();
    note.setFocus();
    QTest::keyClicks(&note, "ab,c");
    QApplication::clipboard()->setText(QStringLiteral("1,2345678"));
    QTest::keyClick(&note, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(note.toPlainText(), "abc12345");
    note.setPlainText(QStringLiteral("ab"));
    ui::dropText(note.viewport(), swimmer + QString(9, QLatin1Char('z')));
    EXPECT_EQ(note.toPlainText(), "ab" + swimmer + "zzzzz");
}

// The keyboard sends its keys to an editable list, which has the focus and
// hands them to its text part: the rules hold for them as for keys sent to
// that part, bound to the part or to the list, and judge by the part's text.
TEST(InputFilters, AnEditableListHoldsItsRulesForTheKeysTheKeyboardSendsIt) {
    QDialog screen;
    auto* pool = new QComboBox(&screen);
    auto* weight = new QComboBox(&screen);
    auto* layout = new QVBoxLayout(&screen);
    for (QComboBox* list : {pool, weight}) {
        list->setEditable(true);
        layout->addWidget(list);
    }
    // The rules are bound to the list's text part, but the keys go to the list, which holds the
    // focus.
    install_key_filter(pool->lineEdit(), KeyFilter::Comma);
    limit_typing(pool->lineEdit(), 5);
    int told = 0;
    // The callback counts the keys refused at the limit: the comma is refused by the filter and
    // not counted, while "f" and "g" after "abcde" make 2.
    tell_when_full(pool->lineEdit(), [&told] { ++told; });
    // Here the filter is bound to the list itself rather than its text part, and it still judges
    // by the text part's contents.
    install_key_filter(weight, KeyFilter::Decimal);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));

    QTest::mouseClick(pool->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), pool);
    QTest::keyClicks(QApplication::focusWidget(), "ab,cdefg");
    EXPECT_EQ(pool->currentText(), "abcde");
    EXPECT_EQ(told, 2) << "each key refused at the limit is told";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(pool->currentText(), "abcd");
    QTest::keyClicks(QApplication::focusWidget(), "f");
    EXPECT_EQ(pool->currentText(), "abcdf");
    EXPECT_EQ(told, 2) << "a key the box takes is not";

    QTest::mouseClick(weight->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), weight);
    QTest::keyClicks(QApplication::focusWidget(), "62.5.1x");
    EXPECT_EQ(weight->currentText(), "62.51");
}

// A pick-only list is never edited: a typed key picks the entry it starts,
// and the arrows and Home and End pick too.
TEST(InputFilters, APickOnlyListPicksWithATypedKeyAndItsArrows) {
    QComboBox list;
    list.addItems({"Ann Lee", "Bob Ray", "Cy Dee"});
    // The swallow filter keeps letters out of a list that is not editable, while the list's own
    // key search still picks "Cy Dee" by "C". Each of the three picks fires activated.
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
    // Only the four text filters are checked here; the swallow filter is not in this loop.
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
        // From "1234": Home and Delete give "234", End and Backspace give "23", then Left and
        // Backspace remove the "2", leaving "3".
        EXPECT_EQ(box->text(), QStringLiteral("3"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), box);

        bool returned = false;
        QObject::connect(box, &QLineEdit::returnPressed, [&returned] { returned = true; });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(returned);
        // Escape reaches the dialog, which closes on it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(screen.isVisible());
    }
}

TEST(InputFilters, TextTheProgramSetsIsNeverChanged) {
    QLineEdit pool;
    install_key_filter(&pool, KeyFilter::Comma);
    // Filters act only on what the user enters, so the program's commas and line breaks stay.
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
    // Messages go to the list instead of being shown. An empty list after tidy means the typed
    // time was accepted.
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
    // The total is in hundredths: 1 minute 5 seconds is 65 seconds, which gives 6500.
    EXPECT_EQ(entry->total(), 6500);
}

}  // namespace
