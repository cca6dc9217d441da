#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <set>
#include <utility>
#include <vector>

#include "screenkit/DateBox.h"
#include "screenkit/Screen.h"
#include "shell/FrmMain.h"
#include "shell/FrmMainDispatch.h"
#include "shell/FrmMainMenu.h"
#include "store/ControlRow.h"
#include "support/Printing.h"
#include "support/ScreenTest.h"
#include "trainingdiary/FrmDeleteDiary.h"

// Every date box of the program, under a locale whose short date form has a
// two-digit year and under one with four: each is the kit's date box, shows
// its year in four digits, is wide enough for the widest date of its form, and
// takes, as it is left, a year typed in full in the part Right moves to and a
// whole date typed with its separators after a click; and each screen still
// fits a 1024x768 screen. The user's guide names the range of every box.

namespace {

class DateBoxes : public ScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    DateBoxes() : m_pinned(QLocale()) {
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.setControl([](ControlRow& row) {
            row.defaultswimmer = QStringLiteral("Ann Lee");
            row.showgraf = "Y";  // the main window on its 16-week graph and its date
        });
        app.state.current_swimmer = QStringLiteral("Ann Lee");
    }
    ~DateBoxes() override { QLocale::setDefault(m_pinned); }

    // The widest text the box can show: every day of two leap years, and the
    // ends of its range.
    static QString widestDate(const QDateEdit* box, const QFontMetrics& metrics) {
        QString widest;
        int width = -1;
        const auto consider = [&](const QDate& date) {
            if (date < box->minimumDate() || date > box->maximumDate()) return;
            const QString text = box->locale().toString(date, box->displayFormat());
            if (metrics.horizontalAdvance(text) > width) {
                width = metrics.horizontalAdvance(text);
                widest = text;
            }
        };
        for (const int year : {2000, 2088}) {
            for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) consider(day);
        }
        consider(box->minimumDate());
        consider(box->maximumDate());
        return widest;
    }

    // Checks every date box of a shown window.
    void expectDateBoxes(QWidget* window) {
        const QList<QDateEdit*> boxes = window->findChildren<QDateEdit*>();
        for (QDateEdit* box : boxes) {
            SCOPED_TRACE(box->objectName().toStdString());
            if (!box->isVisibleTo(window)) continue;
            ++m_checked;
            m_ranges.insert({box->minimumDate(), box->maximumDate()});
            // The kit's box, which reads what is typed whole as it is left.
            EXPECT_TRUE(qobject_cast<DateBox*>(box)) << "a stock date box";
            EXPECT_TRUE(box->text().contains(QString::number(box->date().year())))
                << "shows " << box->text().toStdString();

            // The widest date is drawn whole in the box's text area wherever
            // the cursor stands: a line edit keeps 2 pixels either side and may
            // scroll its text into them, never past its edge.
            auto* edit = box->findChild<QLineEdit*>();
            ASSERT_TRUE(edit);
            const QString widest = widestDate(box, edit->fontMetrics());
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(widest),
                      edit->contentsRect().width() - 3)
                << "clips " << widest.toStdString();

            if (!box->isEnabled() || box->isReadOnly()) continue;
            int yearPart = -1;
            for (int i = 0; i < box->sectionCount(); ++i) {
                if (box->sectionAt(i) == QDateTimeEdit::YearSection) yearPart = i;
            }
            ASSERT_GE(yearPart, 0) << box->displayFormat().toStdString();

            // A whole date typed as the box shows it, separators and all,
            // after a click on its first part.
            const QDate typed(2010, 3, 9);
            ui::typeIntoDate(box, box->sectionAt(0),
                             box->locale().toString(typed, box->displayFormat()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(box->date(), typed) << "typed into " << box->text().toStdString();

            // A year typed in full where Right takes the focus.
            const QDate before = box->date();
            const int year = before.year() == 1998 ? 1997 : 1998;
            if (QDate(year, before.month(), 1) < box->minimumDate()) continue;
            QApplication::setActiveWindow(box->window());
            box->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), box);
            for (int i = 0; i < yearPart; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            }
            QTest::keyClicks(QApplication::focusWidget(), QString::number(year));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(box->date().year(), year) << "typed " << year;
            EXPECT_EQ(box->date().month(), before.month());
            EXPECT_TRUE(box->text().contains(QString::number(year))) << box->text().toStdString();
        }
    }

    // Opens a screen through the screen opener and checks it as it shows.
    void expectScreen(ScreenFactory make) {
        std::unique_ptr<Screen> screen = make(app, nullptr);
        SCOPED_TRACE(screen->objectName().toStdString());
        fakes.opener->on(screen->objectName(), [&](Screen& s) {
            QApplication::setActiveWindow(&s);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
            EXPECT_LE(s.frameGeometry().width(), 1024);
            EXPECT_LE(s.frameGeometry().height(), 768);
            expectDateBoxes(&s);
        });
        fakes.opener->open(*screen);
    }

    int m_checked = 0;
    std::set<std::pair<QDate, QDate>> m_ranges;  // of every box checked

private:
    QLocale m_pinned;
};

TEST_P(DateBoxes, EveryDateBoxShowsAndTakesFourDigitYearsAndFitsItsWidestDate) {
    std::vector<ScreenFactory> screens;
    for (const MenuEntry& entry : main_menu_entries()) {
        if (entry.action == MenuAction::OpenScreen && entry.make()) screens.push_back(entry.make());
    }
    // The plan of the main window's hidden button and the range delete, which
    // no menu entry opens.
    screens.push_back(open_Command1);
    screens.push_back(&screen_factory<FrmDeleteDiary>);
    for (ScreenFactory make : screens) expectScreen(make);

    // The main window's date of its 16-week graph.
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    expectDateBoxes(&window);
    EXPECT_GE(m_checked, 30) << "date boxes checked";

    // The user's guide to the program's rules names the first and the last day
    // of each box's range.
    QFile rules(QStringLiteral(KESTROVA_PROJECT_DIR "/docs/behaviour.md"));
    ASSERT_TRUE(rules.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(rules.readAll()).simplified();
    for (const auto& [first, last] : m_ranges) {
        for (const QDate& day : {first, last}) {
            const QString named = day.toString(QStringLiteral("dd/MM/yyyy"));
            EXPECT_TRUE(guide.contains(named))
                << "docs/behaviour.md never names " << named.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, DateBoxes, ::testing::Values("en_US", "de_DE", "en_GB"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
