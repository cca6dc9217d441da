#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "common/Dates.h"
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
        setHelpContext(100);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box = new QLineEdit(this));
        layout->addWidget(date = new QDateEdit(this));
        save = addButton(layout, QStringLiteral("CmdSave"), QStringLiteral("&Save"));
        remove = addButton(layout, QStringLiteral("CmdDelete"), QStringLiteral("&Delete"));
        connect(save, &QPushButton::clicked, this, [this] { ++saves; });
        connect(remove, &QPushButton::clicked, this, [this] { ++deletes; });
    }
    // A button as the forms have them: never a default button.
    QPushButton* addButton(QVBoxLayout* layout, const QString& name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        layout->addWidget(button);
        return button;
    }
    QLineEdit* box = nullptr;
    QDateEdit* date = nullptr;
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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    screen.date->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(screen.saves + screen.deletes, 0);
    EXPECT_TRUE(screen.isVisible());

    // Return or Enter on a focused button clicks that button.
    screen.box->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), screen.save);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(screen.saves, 1);
    EXPECT_EQ(screen.deletes, 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(fakes.help->topics, QList<int>{100});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.result(), QDialog::Rejected);
}

// A date box is one Tab stop, whichever of its parts the user is in; Left and
// Right move between its parts.
TEST_F(ScreenKeys, ADateBoxIsOneTabStop) {
    frmKeys screen(app);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    screen.date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    screen.date->setDate(QDate(2024, 3, 9));

    screen.box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), screen.date);
    EXPECT_EQ(screen.date->currentSection(), QDateTimeEdit::DaySection);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(screen.date->currentSection(), QDateTimeEdit::MonthSection);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(screen.date->date(), QDate(2024, 4, 9));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen.save);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), screen.date);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), screen.box);
}

// A part reached with Left or Right is selected as the part Tab reaches is, so
// typed digits (or a month's name) replace it: from Tab into the box with
// Right, and from Shift+Tab into it (its last part) with Left.
TEST_F(ScreenKeys, APartReachedWithLeftOrRightTakesWhatIsTyped) {
    frmKeys screen(app);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    const QDate start(2024, 3, 9);
    const QDate day(2024, 3, 21), month(2024, 11, 9), year(1998, 3, 9);
    const struct {
        const char* form;
        const char* typed[3];  // into the first, second and last part
        QDate date[3];         // the date after each
    } forms[] = {
        {"dd/MM/yyyy", {"21", "11", "1998"}, {day, month, year}},
        {"M/d/yyyy", {"11", "21", "1998"}, {month, day, year}},
        {"dd.MM.yyyy", {"21", "11", "1998"}, {day, month, year}},
        {"d MMM yyyy", {"21", "Nov", "1998"}, {day, month, year}},
    };
    for (const auto& f : forms) {
        for (int part = 0; part < 3; ++part) {
            for (const bool fromTab : {true, false}) {
                SCOPED_TRACE(std::string(f.form) + (fromTab ? " Right" : " Left") + " to part " +
                             std::to_string(part));
                screen.date->setDisplayFormat(QString::fromLatin1(f.form));
                screen.date->setDate(start);
                if (fromTab) {
                    screen.box->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    ASSERT_EQ(QApplication::focusWidget(), screen.date);
                    for (int i = 0; i < part; ++i) {
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                    }
                } else {
                    screen.save->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                                    Qt::ShiftModifier);
                    ASSERT_EQ(QApplication::focusWidget(), screen.date);
                    for (int i = part; i < 2; ++i) {
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
                    }
                }
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(f.typed[part]));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(screen.date->date(), f.date[part]);
                EXPECT_EQ(QApplication::focusWidget(), screen.save) << "Tab left the box";
            }
        }
    }
}

// The year of a date form widened to four digits, the rest kept as it is,
// quoted text too.
TEST(DateForms, TheYearIsWidenedToFourDigits) {
    const struct {
        const char* form;
        const char* wide;
    } forms[] = {
        {"M/d/yy", "M/d/yyyy"},
        {"dd.MM.yy", "dd.MM.yyyy"},
        {"dd/MM/yyyy", "dd/MM/yyyy"},
        {"yy/MM/dd", "yyyy/MM/dd"},
        {"d.MM.yy 'г'.", "d.MM.yyyy 'г'."},
        {"'yy' d 'of' MMM yy", "'yy' d 'of' MMM yyyy"},
    };
    for (const auto& f : forms) {
        EXPECT_EQ(four_digit_year_form(QString::fromUtf8(f.form)), QString::fromUtf8(f.wide));
    }
}

// Under a locale whose short date form has a two-digit year, a date box shows
// and takes the year in four digits, in the locale's own order: a typed 1998
// stays 1998, and 2098 shows as 2098. Lists keep the locale's short form.
TEST_F(ScreenKeys, ADateBoxShowsAndTakesTheYearInFourDigits) {
    const struct {
        const char* locale;
        const char* shown[2];  // 1998 and 2098 in the box
        const char* listed;    // 1998 in a list
    } cases[] = {
        {"en_US", {"3/9/1998", "3/9/2098"}, "3/9/98"},
        {"de_DE", {"09.03.1998", "09.03.2098"}, "09.03.98"},
        {"en_GB", {"09/03/1998", "09/03/2098"}, "09/03/1998"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const DefaultLocale inLocale{QLocale(QString::fromLatin1(c.locale))};
        frmKeys screen(app);
        screen.date->setDate(QDate(2024, 3, 9));
        screen.show();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        const char* typed[2] = {"1998", "2098"};
        for (int i = 0; i < 2; ++i) {
            // Shift+Tab into the box reaches its year.
            screen.save->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), screen.date);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed[i]));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(screen.date->date(), QDate(QString::fromLatin1(typed[i]).toInt(), 3, 9));
            EXPECT_EQ(screen.date->text(), QString::fromLatin1(c.shown[i]));
        }
        EXPECT_EQ(short_date(QDate(1998, 3, 9)), QString::fromLatin1(c.listed));
    }
}

// A date typed as people type it is the date the box takes, in each locale's
// order of day, month and year: with or without separators, after Tab or after
// a click on any part. A part that is full moves on by itself and a separator
// right after that move is no second one; a separator after a part not yet
// full moves on. A year typed short is a year of the hundred that end ten
// years after today (14 December 2026), and a 29 February typed before its
// year stays. Whatever leaves the box sees the date typed: a check run as the
// focus leaves, and Save clicked or pressed with Alt+S.
TEST_F(ScreenKeys, ADateIsTakenAsItIsTyped) {
    enum class Leave { Tab, ClickSave, AltS };
    constexpr auto viaTab = QDateTimeEdit::NoSection;
    constexpr auto day = QDateTimeEdit::DaySection;
    constexpr auto month = QDateTimeEdit::MonthSection;
    constexpr auto year = QDateTimeEdit::YearSection;
    const struct {
        const char* locale;
        QDateTimeEdit::Section into;  // the part clicked, or viaTab
        const char* keys;
        QDate date;
        Leave leave;
    } cases[] = {
        {"en_GB", viaTab, "03/04/1998", {1998, 4, 3}, Leave::Tab},
        {"en_GB", day, "03/04/1998", {1998, 4, 3}, Leave::ClickSave},
        {"en_GB", day, "03041998", {1998, 4, 3}, Leave::AltS},
        {"en_GB", viaTab, "3/4/1998", {1998, 4, 3}, Leave::Tab},
        {"en_GB", month, "11", {2024, 11, 9}, Leave::Tab},
        {"en_GB", year, "98", {1998, 3, 9}, Leave::ClickSave},
        {"en_GB", viaTab, "3/4/98", {1998, 4, 3}, Leave::AltS},
        {"en_GB", viaTab, "1/1/07", {2007, 1, 1}, Leave::Tab},
        {"en_GB", viaTab, "31/12/36", {2036, 12, 31}, Leave::Tab},
        {"en_GB", viaTab, "1/1/37", {1937, 1, 1}, Leave::ClickSave},
        {"en_GB", viaTab, "29/02/2000", {2000, 2, 29}, Leave::Tab},
        {"en_GB", day, "29/2/00", {2000, 2, 29}, Leave::ClickSave},
        {"en_GB", year, "998", {1998, 3, 9}, Leave::Tab},
        {"en_GB", year, "0", {2000, 3, 9}, Leave::AltS},
        {"en_US", month, "7/9/2001", {2001, 7, 9}, Leave::ClickSave},
        {"en_US", viaTab, "07/09/2001", {2001, 7, 9}, Leave::Tab},
        {"en_US", viaTab, "7092001", {2001, 7, 9}, Leave::Tab},
        {"en_US", viaTab, "1/5/2001", {2001, 1, 5}, Leave::AltS},
        {"en_US", day, "25", {2024, 3, 25}, Leave::Tab},
        {"en_US", viaTab, "12/25/99", {1999, 12, 25}, Leave::AltS},
        {"en_US", viaTab, "2/29/1996", {1996, 2, 29}, Leave::ClickSave},
        {"de_DE", viaTab, "03.04.1998", {1998, 4, 3}, Leave::Tab},
        {"de_DE", day, "03.04.1998", {1998, 4, 3}, Leave::ClickSave},
        {"de_DE", day, "3.4.98", {1998, 4, 3}, Leave::AltS},
        {"de_DE", year, "07", {2007, 3, 9}, Leave::Tab},
    };
    const auto partName = [](QDateTimeEdit::Section part) {
        return part == day ? "day" : part == month ? "month" : part == year ? "year" : "Tab";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + partName(c.into) + " " + c.keys);
        const DefaultLocale inLocale{QLocale(QString::fromLatin1(c.locale))};
        frmKeys screen(app);
        QDate leftWith;
        QDate saved;
        check_when_leaving(screen.date, [&] {
            leftWith = screen.date->date();
            return true;
        });
        QObject::connect(screen.save, &QPushButton::clicked, &screen,
                         [&] { saved = screen.date->date(); });
        screen.date->setDate(QDate(2024, 3, 9));
        screen.show();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));

        ui::typeIntoDate(screen.date, c.into, QString::fromLatin1(c.keys));
        switch (c.leave) {
            case Leave::Tab:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), screen.save) << "Tab left the box";
                EXPECT_EQ(leftWith, c.date) << "the check as the box is left";
                break;
            case Leave::ClickSave:
                ui::click(&screen, QStringLiteral("CmdSave"));
                EXPECT_EQ(leftWith, c.date) << "the check as the box is left";
                EXPECT_EQ(saved, c.date) << "Save";
                break;
            case Leave::AltS:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
                EXPECT_TRUE(QTest::qWaitFor([&] { return screen.saves > 0; }));
                EXPECT_EQ(saved, c.date) << "Save";
                break;
        }
        EXPECT_EQ(screen.date->date(), c.date);
    }
}

// The year a year typed short stands for: one or two digits are a year of the
// hundred that end ten years after this one, three digits the latest year that
// ends in them no later than that.
TEST(DateForms, AYearTypedShortIsTheYearOfItsCentury) {
    const struct {
        int typed, digits, thisYear, year;
    } cases[] = {
        {98, 2, 2026, 1998},  {36, 2, 2026, 2036}, {37, 2, 2026, 1937}, {26, 2, 2026, 2026},
        {7, 1, 2026, 2007},   {7, 2, 2026, 2007},  {0, 1, 2026, 2000},  {98, 2, 2090, 2098},
        {998, 3, 2026, 1998}, {26, 3, 2026, 2026}, {37, 3, 2026, 1037},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(full_year(c.typed, c.digits, c.thisYear), c.year)
            << c.typed << " in " << c.digits << " digits in " << c.thisYear;
    }
}

// A list with rows is one Tab stop too: Tab leaves it from any cell, and the
// arrows move within it.
TEST_F(ScreenKeys, AListIsOneTabStop) {
    frmKeys screen(app);
    auto* list = new QTableWidget(2, 3, &screen);
    screen.layout()->addWidget(list);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));

    list->setFocus(Qt::TabFocusReason);
    list->setCurrentCell(0, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen.box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), screen.remove);
}

}  // namespace
