/*
 * Drives a small Screen subclass from the keyboard to check the key handling a data screen gets.
 * Return and Enter do nothing in a text box or a date, and they press only the focused button. F1
 * sends the screen's help context to the fake help, and Escape hides the screen as a rejected
 * dialog. A list added to the screen is a single Tab stop, and its arrow keys move between cells.
 */
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "common/Dates.h"
#include "screenkit/DateBox.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/LeaveCheck.h"
#include "screenkit/Screen.h"
#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/ScreenTest.h"

namespace {

// A screen with a text box, a date and a row of buttons, as most data screens
// have.
class frmKeys : public Screen {
public:
    explicit frmKeys(AppContext& app) : Screen(app) {
        setObjectName(QStringLiteral("frmKeys"));
        // 100 is the topic the F1 check expects the fake help to receive.
        setHelpContext(100);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box = new QLineEdit(this));
        layout->addWidget(date = new DateBox(this));
        save = addButton(layout, QStringLiteral("CmdSave"), QStringLiteral("&Save"));
        remove = addButton(layout, QStringLiteral("CmdDelete"), QStringLiteral("&Delete"));
        connect(save, &QPushButton::clicked, this, [this] { ++saves; });
        connect(remove, &QPushButton::clicked, this, [this] { ++deletes; });
    }
    // A button as the forms have them: never a default button.
    QPushButton* addButton(QVBoxLayout* layout, const QString& name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        // With autoDefault off, QDialog never makes this button its default, so Return pressed on
        // another control cannot reach it that way.
        button->setAutoDefault(false);
        layout->addWidget(button);
        return button;
    }
    QLineEdit* box = nullptr;
    DateBox* date = nullptr;
    QPushButton* save = nullptr;
    QPushButton* remove = nullptr;
    int saves = 0;
    int deletes = 0;
};

class ScreenKeys : public ScreenTest {};

TEST_F(ScreenKeys, ReturnClicksOnlyTheFocusedButtonAndEscapeClosesTheScreen) {
    frmKeys screen(app);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));

    // Return in a text box or a date starts nothing.
    screen.box->setFocus();
    // Return in the box and Enter in the date must leave both counters at zero and the screen
    // open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    screen.date->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(screen.saves + screen.deletes, 0);
    EXPECT_TRUE(screen.isVisible());

    // Return or Enter on a focused button clicks that button.
    screen.box->setFocus();
    // Two Tabs from the box reach Save, so the date box counts as one Tab stop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), screen.save);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Tab moves on to Delete, where Enter clicks only that button, as Return did on Save.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(screen.saves, 1);
    EXPECT_EQ(screen.deletes, 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(fakes.help->topics, QList<int>{100});
    // Escape closes the screen, and result() reads Rejected.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.result(), QDialog::Rejected);
}

// A list with rows is one Tab stop too: Tab leaves it from any cell, and the
// arrows move within it.
TEST_F(ScreenKeys, AListIsOneTabStop) {
    frmKeys screen(app);
    // The list is added after the buttons, so it comes last in Tab order.
    auto* list = new QTableWidget(2, 3, &screen);
    screen.layout()->addWidget(list);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));

    list->setFocus(Qt::TabFocusReason);
    list->setCurrentCell(0, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    // Tab from the second row still leaves the list, wrapping round to the text box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen.box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), list);
    // Backtab from the list goes back to Delete rather than to another cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), screen.remove);
}

}  // namespace
