#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "screenkit/Widgets.h"
#include "support/AccessibleNews.h"

// A pick-only list as a screen reader reads it: the item it shows as its text
// (offsets, boundaries, where each character stands), told anew whenever the
// item changes, and its caption through the one label that says it.

namespace {

// A shown window holding one pick-only list of `items`, the first shown, with
// the focus.
struct ListWindow {
    QWidget window;
    QComboBox* list = new QComboBox;

    explicit ListWindow(const QStringList& items) {
        auto* layout = new QVBoxLayout(&window);
        list->setObjectName(QStringLiteral("list"));
        list->addItems(items);
        layout->addWidget(list);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        list->setFocus(Qt::TabFocusReason);
    }

    QAccessibleTextInterface* text() const {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        return face ? face->textInterface() : nullptr;
    }
};

enum class Where { At, Before, After };

struct BoundaryCase {
    const char* what;
    Where where;
    QAccessible::TextBoundaryType boundary;
    int offset;  // -2 asks at the caret, -1 at the end
    QString text;
    int start;
    int end;
};

// The pieces of the shown item a screen reader asks for as it reads, reviews
// or brailles it: the item is one line and one sentence, read from its start;
// nothing lies before or after it, nor past its end.
TEST(ComboBoxText, ReadsTheShownItemByCharacterWordLineAndSentence) {
    using enum QAccessible::TextBoundaryType;
    const BoundaryCase cases[] = {
        {"the line from the start", Where::At, LineBoundary, 0, "Individual Medley", 0, 17},
        {"the line at the caret", Where::At, LineBoundary, -2, "Individual Medley", 0, 17},
        {"the line at the end", Where::At, LineBoundary, -1, "Individual Medley", 0, 17},
        {"the line from its middle", Where::At, LineBoundary, 12, "Individual Medley", 0, 17},
        {"no line before it", Where::Before, LineBoundary, 12, "", -1, -1},
        {"no line after it", Where::After, LineBoundary, 0, "", -1, -1},
        {"the sentence", Where::At, SentenceBoundary, 5, "Individual Medley", 0, 17},
        {"the first word", Where::At, WordBoundary, 4, "Individual", 0, 10},
        {"the second word", Where::At, WordBoundary, 13, "Medley", 11, 17},
        {"the character at the caret", Where::At, CharBoundary, -2, "I", 0, 1},
        {"the last character", Where::At, CharBoundary, 16, "y", 16, 17},
        {"the character before", Where::Before, CharBoundary, 11, " ", 10, 11},
        {"the character after", Where::After, CharBoundary, 10, "M", 11, 12},
        {"no character at the end", Where::At, CharBoundary, 17, "", -1, -1},
        {"nothing past the end", Where::At, LineBoundary, 18, "", -1, -1},
        {"nothing before the start", Where::At, WordBoundary, -3, "", -1, -1},
    };
    ListWindow shown({QStringLiteral("Backstroke"), QStringLiteral("Individual Medley")});
    shown.list->setCurrentIndex(1);
    QAccessibleTextInterface* text = shown.text();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->characterCount(), 17);
    EXPECT_EQ(text->text(0, 17), QStringLiteral("Individual Medley"));
    EXPECT_EQ(text->text(11, 40), QStringLiteral("Medley"));
    EXPECT_EQ(text->text(-4, 3), QStringLiteral("Ind"));
    EXPECT_EQ(text->text(5, 2), QString());
    EXPECT_EQ(text->cursorPosition(), 0);
    EXPECT_EQ(text->selectionCount(), 0);
    int start = -9;
    int end = -9;
    EXPECT_EQ(text->attributes(3, &start, &end), QString());
    EXPECT_EQ(std::pair(start, end), std::pair(0, 17));
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(c.what);
        start = end = -9;
        QString piece;
        switch (c.where) {
            case Where::At:
                piece = text->textAtOffset(c.offset, c.boundary, &start, &end);
                break;
            case Where::Before:
                piece = text->textBeforeOffset(c.offset, c.boundary, &start, &end);
                break;
            case Where::After:
                piece = text->textAfterOffset(c.offset, c.boundary, &start, &end);
                break;
        }
        EXPECT_EQ(piece, c.text);
        EXPECT_EQ(std::pair(start, end), std::pair(c.start, c.end));
    }

    // Read afresh when the item changes, and nothing while none is shown.
    shown.list->setCurrentIndex(0);
    EXPECT_EQ(text->textAtOffset(0, LineBoundary, &start, &end), QStringLiteral("Backstroke"));
    EXPECT_EQ(std::pair(start, end), std::pair(0, 10));
    shown.list->setCurrentIndex(-1);
    EXPECT_EQ(text->characterCount(), 0);
    EXPECT_EQ(text->textAtOffset(0, LineBoundary, &start, &end), QString());
    EXPECT_EQ(text->characterRect(0), QRect());
}

// Where each character of the item stands on the screen, left to right inside
// the list, and which character stands at a point: a magnifier follows it,
// and a screen reader's mouse review finds it.
TEST(ComboBoxText, PlacesEveryCharacterOfTheItem) {
    ListWindow shown({QStringLiteral("Individual Medley")});
    QAccessibleTextInterface* text = shown.text();
    ASSERT_TRUE(text);
    const QRect box(shown.list->mapToGlobal(QPoint()), shown.list->size());
    int right = box.left();
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        SCOPED_TRACE(offset);
        const QRect place = text->characterRect(offset);
        EXPECT_FALSE(place.isEmpty());
        EXPECT_TRUE(box.contains(place));
        EXPECT_GE(place.left(), right);
        right = place.left() + place.width();
        EXPECT_EQ(text->offsetAtPoint(place.center()), offset);
    }
    EXPECT_EQ(text->characterRect(17), QRect());
    EXPECT_EQ(text->offsetAtPoint(box.topLeft() - QPoint(5, 5)), -1);
    EXPECT_EQ(text->offsetAtPoint(QPoint(right + 2, text->characterRect(0).center().y())), -1);
}

struct ChangeCase {
    const char* what;
    std::function<void(QComboBox&)> change;
    std::vector<std::pair<QString, QString>> told;  // each notice: the item out, the item in
};

// Every change of the item a list shows is told as a change of its text, the
// item it showed taken out and the new one put in, its text reading the new
// one as the news comes; a change that leaves the shown item as it was is no
// news.
TEST(ComboBoxText, TellsEveryChangeOfTheShownItem) {
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    };
    const ChangeCase cases[] = {
        {"a Down key press",
         [&](QComboBox&) { press(Qt::Key_Down); },
         {{"Backstroke", "Breaststroke"}}},
        {"a pick from the opened list",
         [&](QComboBox& list) {
             press(Qt::Key_Down, Qt::AltModifier);
             ASSERT_TRUE(list.view()->isVisible());
             press(Qt::Key_Down);
             press(Qt::Key_Down);
             press(Qt::Key_Return);
         },
         {{"Backstroke", "Butterfly"}}},
        {"the program setting the item",
         [](QComboBox& list) { list.setCurrentIndex(2); },
         {{"Backstroke", "Butterfly"}}},
        {"the shown item renamed",
         [](QComboBox& list) { list.setItemText(0, "Back"); },
         {{"Backstroke", "Back"}}},
        {"another item renamed", [](QComboBox& list) { list.setItemText(1, "Breast"); }, {}},
        {"another item of the same text",
         [](QComboBox& list) {
             list.addItem("Backstroke");
             list.setCurrentIndex(3);
         },
         {}},
        {"no item shown", [](QComboBox& list) { list.setCurrentIndex(-1); }, {{"Backstroke", ""}}},
        {"the list refilled",
         [](QComboBox& list) {
             list.clear();
             list.addItems({"Freestyle", "Butterfly"});
         },
         {{"Backstroke", ""}, {"", "Freestyle"}}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ListWindow shown({QStringLiteral("Backstroke"), QStringLiteral("Breaststroke"),
                          QStringLiteral("Butterfly")});
        ASSERT_TRUE(shown.text());  // as a screen reader has met it
        AccessibleNews news;
        c.change(*shown.list);
        std::vector<AccessibleNews::TextChange> expected;
        for (const auto& [out, in] : c.told) expected.push_back({shown.list, 0, out, in, in});
        EXPECT_EQ(news.textChangesOf(shown.list), expected);
    }
}

// A list that waits for a pick shows its placeholder, which is no item: its
// text is empty, and the placeholder is its description. Its first pick is
// told.
TEST(ComboBoxText, AListWaitingForAPickReadsNoItem) {
    ListWindow shown({QStringLiteral("Ann Lee"), QStringLiteral("Bob Hale")});
    shown.list->setAccessibleName(QStringLiteral("Swimmer"));
    set_swimmer_placeholder(shown.list);
    shown.list->setCurrentIndex(-1);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown.list);
    ASSERT_TRUE(face->textInterface());
    EXPECT_EQ(face->textInterface()->characterCount(), 0);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Swimmer"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Swimmer"));
    AccessibleNews news;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(
        news.textChangesOf(shown.list),
        std::vector<AccessibleNews::TextChange>(
            {{shown.list, 0, QString(), QStringLiteral("Ann Lee"), QStringLiteral("Ann Lee")}}));
}

// An editable list's text is its line edit's, which Qt reads and tells of
// itself: the list gives no text of its own and tells nothing, also when it
// becomes editable after it was first read.
TEST(ComboBoxText, AnEditableListLeavesItsTextToItsLineEdit) {
    ListWindow shown({QStringLiteral("Millfield"), QStringLiteral("Pond Lane")});
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown.list);
    ASSERT_TRUE(face->textInterface());
    shown.list->setEditable(true);
    EXPECT_FALSE(face->textInterface());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(shown.list->lineEdit())->textInterface());
    AccessibleNews news;
    shown.list->setCurrentIndex(1);
    EXPECT_EQ(news.textChangesOf(shown.list), std::vector<AccessibleNews::TextChange>());
}

struct LabelCase {
    const char* what;
    const char* label;  // the buddy label's text, none when null
    bool labelBeside;   // the label beside the list, or elsewhere in the window
    const char* name;   // the list's accessible name
    const char* frame;  // the title of the frame the list sits in, none when null
    QString heardName;
    QString heardLabel;  // the caption of its one label relation, empty for none
};

// A screen reader speaks a list's label in place of its name: the label
// relation names the label whose caption is the list's name, wherever the form
// puts it, and no other; a list the screen names otherwise, or one in a titled
// frame, has none and is heard by its name.
TEST(ComboBoxAccessibility, LabelledByTheLabelThatSaysItsName) {
    const LabelCase cases[] = {
        {"a label beside it", "&Stroke", true, "", nullptr, "Stroke", "Stroke"},
        {"a label elsewhere in the window", "Distance", false, "", nullptr, "Distance", "Distance"},
        {"its name as its label reads", "Stroke:", true, "Stroke", nullptr, "Stroke", "Stroke:"},
        {"a name saying more than its label", "Swim", true, "Swim scale factor", nullptr,
         "Swim scale factor", ""},
        {"a titled frame and no label", nullptr, true, "Pool length", "Course", "Pool length", ""},
        {"a label in a titled frame", "Stroke", true, "", "Event", "Stroke", "Stroke"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QWidget* holder = &window;
        if (c.frame) {
            holder = new QGroupBox(QString::fromLatin1(c.frame));
            holder->setLayout(new QVBoxLayout);
            layout->addWidget(holder);
        }
        auto* list = new QComboBox;
        list->addItems({QStringLiteral("Backstroke"), QStringLiteral("Freestyle")});
        list->setAccessibleName(QString::fromLatin1(c.name));
        holder->layout()->addWidget(list);
        if (c.label) {
            auto* label = new QLabel(QString::fromLatin1(c.label));
            label->setBuddy(list);
            if (c.labelBeside) {
                holder->layout()->addWidget(label);
            } else {
                auto* elsewhere = new QWidget;
                (new QVBoxLayout(elsewhere))->addWidget(label);
                layout->addWidget(elsewhere);
            }
        }
        window.show();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        EXPECT_EQ(face->text(QAccessible::Name), c.heardName);
        QStringList labels;
        for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
            labels << other->text(QAccessible::Name);
        }
        EXPECT_EQ(labels.join(QStringLiteral(" | ")).toStdString(), c.heardLabel.toStdString());
    }
}

}  // namespace
