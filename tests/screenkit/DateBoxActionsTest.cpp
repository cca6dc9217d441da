#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

#include "screenkit/DateBox.h"
#include "screenkit/KitChart.h"
#include "shell/FrmMain.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/ScreenTest.h"
#include "swimmerlog/FrmCreateSwimmer.h"
#include "swimtimes/frmlogtimes.h"
#include "trainingdiary/Frmlogdistance.h"

// What a screen with a date box stores (or the main window draws) is the date
// its box shows, whichever way the date came into the box and whichever way
// the screen is made to act: one table of the ways a text comes in (keys,
// Ctrl+V, Paste of the box's menu, a middle-click, a drop) by the ways of
// acting (Tab, a click on the button, Return, the button's Alt key, a screen
// reader's or a switch's Press, click() called, and on the main window a
// toolbar button), for a date and for a text that is none, on each screen
// with its date box.

namespace {

enum class Act { Tab, Click, Return, AltKey, Press, ClickCall, Toolbar };

const char* actName(Act act) {
    switch (act) {
        case Act::Tab:
            return "Tab";
        case Act::Click:
            return "a click";
        case Act::Return:
            return "Return";
        case Act::AltKey:
            return "the Alt key";
        case Act::Press:
            return "Press";
        case Act::ClickCall:
            return "click()";
        case Act::Toolbar:
            break;
    }
    return "a toolbar button";
}

// The ways a text comes into a box: the text typed, or brought whole.
const char* const kWays[] = {"%1", "{Paste=%2}", "{MenuPaste=%2}", "{MiddlePaste=%2}", "{Drop=%2}"};

// A screen of the table, opened afresh for each row: what fills it before the
// date, its date box, the button that acts (and the letter of its Alt key),
// and what it stored or drew since it opened.
struct DateScreen {
    const char* locale;
    const char* dateBox;
    const char* button;
    char altLetter;
    bool mainWindow;  // draws as its box is read, and has a toolbar
    QString typed;    // the date as keys type it
    QString brought;  // the same date, pasted or dropped
    QDate date;
    QString refused;  // a text that is no date
};

class DateBoxActions : public ScreenTest {
protected:
    DateBoxActions() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.setControl([](ControlRow& row) {
            row.defaultswimmer = QStringLiteral("Ann Lee");
            row.showgraf = "Y";  // the main window on its 16-week graph and its week box
        });
        app.state.current_swimmer = QStringLiteral("Ann Lee");
        app.state.training_sessions_on = 1;
    }

    // Runs the whole table on one screen: `open` makes it, shown and active,
    // filled but for the date; `stored` gives the date it stored or drew, or
    // none. Returns the number of rows run.
    int runTable(const DateScreen& s, const std::function<std::unique_ptr<QWidget>()>& open,
                 const std::function<QDate()>& stored) {
        const DefaultLocale inLocale{QLocale(QString::fromLatin1(s.locale))};
        std::vector<Act> acts = {Act::Tab,    Act::Click, Act::Return,
                                 Act::AltKey, Act::Press, Act::ClickCall};
        if (s.mainWindow) acts.push_back(Act::Toolbar);
        int rows = 0;
        for (const char* way : kWays) {
            for (const Act act : acts) {
                for (const bool isDate : {true, false}) {
                    const QString text =
                        isDate ? (QString::fromLatin1(way) == QLatin1String("%1") ? s.typed
                                                                                  : s.brought)
                               : s.refused;
                    const QString script = QString::fromLatin1(way)
                                               .replace(QLatin1String("%1"), text)
                                               .replace(QLatin1String("%2"), text);
                    SCOPED_TRACE(script.toStdString() + " then " + actName(act));
                    ++rows;
                    fakes.messages->clear();
                    if (isDate) prepareAnswers();
                    std::unique_ptr<QWidget> screen = open();
                    const QDate before = stored();
                    auto* box = ui::find<QDateEdit>(screen.get(), QString::fromLatin1(s.dateBox));
                    const QDate shown = box->date();
                    ui::typeIntoDate(box, QDateTimeEdit::NoSection, script);
                    actBy(act, screen.get(), s);
                    if (isDate) {
                        EXPECT_EQ(box->date(), s.date);
                        EXPECT_EQ(stored(), s.date)
                            << "stored before: " << before.toString().toStdString();
                        for (const QString& told : fakes.messages->texts()) {
                            EXPECT_FALSE(told.contains(QLatin1String("is not a date")))
                                << told.toStdString();
                        }
                    } else {
                        // Refused once, with the text kept, selected, with the
                        // focus; nothing stored or drawn.
                        EXPECT_EQ(fakes.messages->texts(),
                                  QStringList{qobject_cast<DateBox*>(box)->refusal(text)});
                        EXPECT_EQ(box->date(), shown);
                        EXPECT_EQ(stored(), before);
                        const auto* area = box->findChild<QLineEdit*>();
                        EXPECT_EQ(area->text(), text);
                        EXPECT_EQ(area->selectedText(), text);
                        EXPECT_EQ(QApplication::focusWidget(), box);
                    }
                    EXPECT_TRUE(fakes.messages->allAnswersUsed());
                    while (!fakes.messages->allAnswersUsed()) fakes.messages->yesNo({}, {});
                }
            }
        }
        return rows;
    }

    // The answers a save asks for (Create Swimmer: carry on with no picture).
    std::function<void()> prepareAnswers = [] {};

    // The screen is made to act on what the box holds, the focus still in it.
    void actBy(Act act, QWidget* screen, const DateScreen& s) {
        const QString button = QString::fromLatin1(s.button);
        switch (act) {
            case Act::Tab:
            case Act::Return:
                // The box is read as the key leaves it or is pressed in it;
                // a date taken is then saved (the main window draws at once).
                ui::keys(act == Act::Tab ? QStringLiteral("{Tab}") : QStringLiteral("{Return}"));
                if (fakes.messages->shown.isEmpty() && !s.mainWindow) {
                    ui::find<QAbstractButton>(screen, button)->click();
                }
                break;
            case Act::Click:
                ui::click(screen, button);
                break;
            case Act::AltKey: {
                ui::keys(QStringLiteral("{Alt+%1}").arg(QChar::fromLatin1(s.altLetter)));
                auto* pressed = ui::find<QAbstractButton>(screen, button);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !pressed->isDown(); }));
                QTest::qWait(150);  // an Alt key clicks its button a moment later
                break;
            }
            case Act::Press:
                ui::pressAccessibly(screen, button);
                break;
            case Act::ClickCall:
                ui::find<QAbstractButton>(screen, button)->click();
                break;
            case Act::Toolbar: {
                auto* bar = ui::find<QToolBar>(screen, QStringLiteral("Toolbar1"));
                QWidget* sbr = bar->widgetForAction(ui::find<QAction>(screen, "sbrgraf"));
                ASSERT_TRUE(sbr);
                QTest::mouseClick(sbr, Qt::LeftButton);
                break;
            }
        }
        QApplication::processEvents();
    }

    template <typename S>
    std::unique_ptr<QWidget> showScreen(const std::function<void(S&)>& fill) {
        auto screen = std::make_unique<S>(app);
        EXPECT_TRUE(screen->load());
        screen->show();
        QApplication::setActiveWindow(screen.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        fill(*screen);
        return screen;
    }

    QDate lastDate(const char* query) {
        Statement row = db.prepare(QString::fromLatin1(query));
        return row.next() ? row.date(0) : QDate();
    }
};

TEST_F(DateBoxActions, CreateSwimmerStoresTheBirthdayItShows) {
    int made = 0;
    prepareAnswers = [&] { fakes.messages->answerYes(); };  // no picture: carry on
    const DateScreen s{"en_GB",      "DTPickercre", "CmdUpdate",  'S',         false,
                       "03/04/1998", "03041998",    {1998, 4, 3}, "31/02/1999"};
    const int rows = runTable(
        s,
        [&] {
            return showScreen<FrmCreateSwimmer>([&](FrmCreateSwimmer& screen) {
                ui::type(&screen, "TxtFirstnamecre", "Ann");
                ui::type(&screen, "txtlastnamecre",
                         QStringLiteral("Lee") + QChar(u'a' + made / 26) + QChar(u'a' + made % 26));
                ++made;
                ui::click(&screen, "Optfemale");
            });
        },
        [&] {
            return lastDate(
                "SELECT Dateofbirth FROM swimmers WHERE fullname <> 'Ann Lee' ORDER BY rowid DESC");
        });
    RecordProperty("rows", rows);
    EXPECT_EQ(rows, 60);
}

TEST_F(DateBoxActions, LogSwimTimesStoresTheSwimDateItShows) {
    const DateScreen s{"en_US",    "DTPickerlogtimes", "cmdupdate",  'S',        false,
                       "4/3/1998", "04031998",         {1998, 4, 3}, "2/31/1999"};
    const int rows = runTable(
        s,
        [&] {
            return showScreen<frmlogtimes>([&](frmlogtimes& screen) {
                ui::pick(&screen, "CmbStroke", QStringLiteral("Freestyle"));
                ui::pick(&screen, "cmbDistance", QStringLiteral("100"));
                ui::click(&screen, "optsc");
                ui::type(&screen, "txtminutes", "1");
                ui::type(&screen, "Txtseconds", "05");
                ui::type(&screen, "Txthundreds", "00");
            });
        },
        [&] { return lastDate("SELECT Date FROM times ORDER BY counter DESC"); });
    RecordProperty("rows", rows);
    EXPECT_EQ(rows, 60);
}

TEST_F(DateBoxActions, LogTrainingSessionStoresTheSessionDateItShows) {
    const DateScreen s{"de_DE",    "DTPicker1", "cmdupdate",  'S',         false,
                       "3.4.1998", "03041998",  {1998, 4, 3}, "31.02.1999"};
    const int rows = runTable(
        s,
        [&] {
            return showScreen<Frmlogdistance>([&](Frmlogdistance& screen) {
                ui::type(&screen, "txtdistswum", QStringLiteral("2500"));
            });
        },
        [&] { return lastDate("SELECT Date FROM diary ORDER BY \"Auto-count\" DESC"); });
    RecordProperty("rows", rows);
    EXPECT_EQ(rows, 60);
}

// The main window's week box: the graph drawn is of the week the box shows
// (3 April 1998 is in week 14), also when a toolbar button, which takes no
// focus, is clicked with a date typed in it.
TEST_F(DateBoxActions, TheMainWindowDrawsTheWeekItsBoxShows) {
    const DateScreen s{"en_GB",      "DTset",    "cmbgo",      'H',         true,
                       "03/04/1998", "03041998", {1998, 4, 3}, "31/02/1999"};
    QWidget* shown = nullptr;
    const int rows = runTable(
        s,
        [&] {
            auto window = std::make_unique<FrmMain>(app);
            EXPECT_TRUE(window->load());
            window->show();
            QApplication::setActiveWindow(window.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
            shown = window.get();
            return std::unique_ptr<QWidget>(std::move(window));
        },
        [&] {
            // The week of the last bar, as the graph draws it.
            const QStringList weeks = ui::find<KitChart>(shown, "MSChart1")->categories();
            if (weeks.value(15) == QLatin1String("Wk 14")) return QDate(1998, 4, 3);
            return weeks.value(15) == QLatin1String("Wk 51") ? QDate(2026, 12, 14) : QDate();
        });
    RecordProperty("rows", rows);
    EXPECT_EQ(rows, 70);
}

}  // namespace
