#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Dates.h"
#include "common/TypedDate.h"
#include "screenkit/DateBox.h"
#include "screenkit/Screen.h"
#include "support/AccessibleNews.h"
#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/ScreenTest.h"

// The date box as the user meets it: what is typed, clicked, pasted and
// stepped, under the three locales, and what Save then finds in it.

namespace {

// A text box, a date box and Save, as the data screens have them, and a
// button that takes no focus, as a toolbar's. A screen's check on a changed
// date counts its runs.
class frmDate : public Screen {
public:
    explicit frmDate(AppContext& app) : Screen(app) {
        setObjectName(QStringLiteral("frmDate"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box = new QLineEdit(this));
        layout->addWidget(date = new DateBox(this));
        date->setObjectName(QStringLiteral("DTdate"));
        date->setCalendarPopup(true);
        save = new QPushButton(QStringLiteral("&Save"), this);
        save->setObjectName(QStringLiteral("CmdSave"));
        save->setAutoDefault(false);
        layout->addWidget(save);
        tool = new QToolButton(this);
        tool->setObjectName(QStringLiteral("Toolsave"));
        tool->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(tool);
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(save), static_cast<QAbstractButton*>(tool)}) {
            on(button, &QAbstractButton::clicked, [this] { saved << date->date(); });
        }
        on(date, &QDateEdit::dateChanged, [this] { ++checks; });
    }
    QLineEdit* box = nullptr;
    DateBox* date = nullptr;
    QPushButton* save = nullptr;
    QToolButton* tool = nullptr;
    QList<QDate> saved;
    int checks = 0;
};

const QDate kStart(2024, 3, 16);

QWidget* focused() {
    return QApplication::focusWidget();
}

// A click on the box's text at character `at` (between it and the next), as
// the mouse gives it: where the text area draws that character now.
void clickText(DateBox* box, qsizetype at) {
    auto* area = box->findChild<QLineEdit*>();
    const QString shown = area->text();
    const QFontMetrics metrics(area->font());
    const auto advance = [&](qsizetype characters) {
        return metrics.horizontalAdvance(shown.left(characters));
    };
    const int origin = area->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() -
                       advance(area->cursorPosition());
    const int x = origin + (advance(at) + advance(qMin(at + 1, shown.size()))) / 2;
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(x, area->height() / 2));
    QApplication::processEvents();
}

// Plays a script as ui::keys does, with two steps more: {Click=n} clicks the
// middle of the date box's n-th part, {Save} clicks Save.
void play(frmDate& screen, const QString& script) {
    for (qsizetype at = 0; at < script.size();) {
        const qsizetype click = script.indexOf(QLatin1String("{Click="), at);
        const qsizetype save = script.indexOf(QLatin1String("{Save}"), at);
        qsizetype next = script.size();
        if (click >= 0) next = click;
        if (save >= 0 && save < next) next = save;
        ui::keys(script.mid(at, next - at));
        if (next == script.size()) break;
        const qsizetype end = script.indexOf(QLatin1Char('}'), next);
        if (next == save) {
            ui::click(&screen, QStringLiteral("CmdSave"));
        } else {
            const int index = script.mid(next + 7, end - next - 7).toInt();
            const auto* area = screen.date->findChild<QLineEdit*>();
            const TextPart part = date_text_parts(area->text()).at(std::size_t(index));
            clickText(screen.date, part.start + part.length / 2);
        }
        at = end + 1;
    }
}

class DateBoxTest : public ScreenTest {
protected:
    // A screen under `locale`, shown and active, its date box at kStart and
    // the focus in the text box before it.
    std::unique_ptr<frmDate> openIn(const char* locale) {
        m_locale.reset();  // the locale before comes back first
        m_locale = std::make_unique<DefaultLocale>(QLocale(QString::fromLatin1(locale)));
        auto screen = std::make_unique<frmDate>(app);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        reset(*screen);
        return screen;
    }
    void reset(frmDate& screen) {
        screen.date->setDate(kStart);
        screen.box->setFocus(Qt::TabFocusReason);
        screen.saved.clear();
        screen.checks = 0;
        fakes.messages->clear();
    }

    std::unique_ptr<DefaultLocale> m_locale;
};

// What is typed, as people type it, and how the box is left: the date stored,
// or the text refused with a message that quotes it, kept in the box with the
// focus, and nothing saved. Each script starts in the box before the date
// (16 March 2024; today is 14 December 2026) and Tabs in.
TEST_F(DateBoxTest, WhatIsTypedIsTheDateStoredOrItIsRefused) {
    const QDate same = kStart;
    const QDate none;
    const struct {
        const char* locale;
        const char* script;
        QDate date;           // the date the box holds at the end (none: refused)
        const char* refused;  // the text a message quoted, when one was shown
    } cases[] = {
        // Separators of any kind, short days and months, short years.
        {"en_GB", "{Tab}03/04/1998{Tab}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Tab}3/4/1998{Save}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Tab}3.4.1998{Tab}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Tab}3-4-1998{Alt+S}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Tab}3 4 1998{Return}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Tab}03041998{Alt+S}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Tab}3/4/98{Save}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Tab}1/1/07{Tab}", {2007, 1, 1}, nullptr},
        {"en_GB", "{Tab}31/12/36{Tab}", {2036, 12, 31}, nullptr},
        {"en_GB", "{Tab}1/1/37{Tab}", {1937, 1, 1}, nullptr},
        {"en_GB", "{Tab}29/2/00{Save}", {2000, 2, 29}, nullptr},
        {"en_GB", "{Tab}29/02/2000{Tab}", {2000, 2, 29}, nullptr},
        // A click on a part, Left and Right, Home and End: typing replaces
        // the part selected and moves on from a full part or with a mark.
        {"en_GB", "{Click=0}03/04/1998{Save}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Click=1}11{Tab}", {2024, 11, 16}, nullptr},
        {"en_GB", "{Click=2}98{Save}", {1998, 3, 16}, nullptr},
        {"en_GB", "{Tab}{Right}{Right}98{Left}{Left}1{Tab}", {1998, 3, 1}, nullptr},
        {"en_GB", "{Backtab}{Backtab}1998{Tab}", {1998, 3, 16}, nullptr},
        {"en_GB", "{Tab}{Home}03/04/1998{Tab}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Tab}{End}98{Tab}", {1998, 3, 16}, nullptr},
        {"en_GB", "{Tab}{Ctrl+A}3.4.1998{Tab}", {1998, 4, 3}, nullptr},
        // A paste: a whole date takes the text's place, a part the part's.
        {"en_GB", "{Tab}{Paste=03/04/1998}{Tab}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Click=1}{Paste= 3-4-98\n}{Save}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Click=2}{Paste=1998}{Tab}", {1998, 3, 16}, nullptr},
        // Backspace corrections.
        {"en_GB", "{Tab}03/04/1999{Backspace}8{Tab}", {1998, 4, 3}, nullptr},
        {"en_GB", "{Click=2}{Backspace}1998{Tab}", {1998, 3, 16}, nullptr},
        // The arrows step the part at the cursor, from the date typed.
        {"en_GB", "{Tab}{Up}{Tab}", {2024, 3, 17}, nullptr},
        {"en_GB", "{Tab}{Right}{Down}{Tab}", {2024, 2, 16}, nullptr},
        {"en_GB", "{Tab}{Ctrl+A}3/4/98{Up}{Tab}", {1999, 4, 3}, nullptr},
        // Refused: quoted, kept, nothing saved.
        {"en_GB", "{Tab}31/02/1999{Tab}", none, "31/02/1999"},
        {"en_GB", "{Tab}31/02/1999{Save}", none, "31/02/1999"},
        {"en_GB", "{Tab}31/02/1999{Alt+S}", none, "31/02/1999"},
        {"en_GB", "{Tab}31/02/1999{Return}", none, "31/02/1999"},
        {"en_GB", "{Click=2}2024{Backspace}{Save}", none, "16/03/202"},
        {"en_GB", "{Click=2}0{Tab}", none, "16/03/0"},
        {"en_GB", "{Click=2}998{Tab}", none, "16/03/998"},
        {"en_GB", "{Tab}{Ctrl+A}abc{Tab}", none, "abc"},
        {"en_GB", "{Tab}{Ctrl+A}{Backspace}{Save}", none, ""},
        {"en_GB", "{Tab}{Ctrl+A}1/1/1700{Tab}", none, "1/1/1700"},
        {"en_GB", "{Tab}{Ctrl+A}3/4/199{Up}", none, "3/4/199"},
        // A refused text corrected: the date corrected is taken.
        {"en_GB", "{Click=2}2024{Backspace}{Tab}{End}1998{Save}", {1998, 3, 16}, "16/03/202"},
        {"en_GB", "{Tab}31/02/1999{Tab}28/02/1999{Tab}", {1999, 2, 28}, "31/02/1999"},
        // The month first.
        {"en_US", "{Tab}1-5-2001{Tab}", {2001, 1, 5}, nullptr},
        {"en_US", "{Tab}7/9/2001{Save}", {2001, 7, 9}, nullptr},
        {"en_US", "{Tab}07092001{Tab}", {2001, 7, 9}, nullptr},
        {"en_US", "{Tab}12/25/99{Alt+S}", {1999, 12, 25}, nullptr},
        {"en_US", "{Tab}2/29/1996{Save}", {1996, 2, 29}, nullptr},
        {"en_US", "{Click=1}25{Tab}", {2024, 3, 25}, nullptr},
        {"en_US", "{Tab}{Home}1.5.2001{Tab}", {2001, 1, 5}, nullptr},
        {"en_US", "{Tab}{Paste=1/5/2001}{Tab}", {2001, 1, 5}, nullptr},
        {"en_US", "{Tab}13/1/2001{Tab}", none, "13/1/2001"},
        {"en_US", "{Tab}1/5/20011{Save}", none, "1/5/20011"},
        // A comma or a dash where the locale writes points.
        {"de_DE", "{Tab}3-4-1998{Save}", {1998, 4, 3}, nullptr},
        {"de_DE", "{Tab}3,4,1998{Tab}", {1998, 4, 3}, nullptr},
        {"de_DE", "{Tab}3.4.98{Alt+S}", {1998, 4, 3}, nullptr},
        {"de_DE", "{Click=0}03.04.1998{Save}", {1998, 4, 3}, nullptr},
        {"de_DE", "{Click=2}07{Tab}", {2007, 3, 16}, nullptr},
        {"de_DE", "{Tab}{Home}03.04.1998{Tab}", {1998, 4, 3}, nullptr},
        {"de_DE", "{Tab}30.2.2000{Tab}", none, "30.2.2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.script);
        auto screen = openIn(c.locale);
        play(*screen, QString::fromUtf8(c.script));
        const QStringList told = fakes.messages->texts();
        if (c.refused) {
            ASSERT_FALSE(told.isEmpty()) << "no message";
            const QString quoted = QString::fromUtf8(c.refused);
            if (quoted.isEmpty()) {
                EXPECT_TRUE(told.first().startsWith(QStringLiteral("Type a date:")))
                    << told.first().toStdString();
            } else {
                EXPECT_TRUE(told.first().startsWith(QLatin1Char('"') + quoted + QLatin1Char('"')))
                    << told.first().toStdString();
            }
        } else {
            EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('|')).toStdString();
        }
        if (c.date.isValid()) {
            EXPECT_EQ(screen->date->date(), c.date);
            EXPECT_EQ(screen->date->text(),
                      screen->date->locale().toString(c.date, screen->date->displayFormat()));
            if (!screen->saved.isEmpty()) {
                EXPECT_EQ(screen->saved.last(), c.date);
            }
        } else {
            // Refused: the date is the one before, the text stays with the
            // focus, and Save did not run.
            EXPECT_EQ(screen->date->date(), same);
            EXPECT_EQ(screen->date->text(), QString::fromUtf8(c.refused));
            EXPECT_EQ(focused(), screen->date);
            EXPECT_TRUE(screen->saved.isEmpty());
        }
    }
}

// Typing at random: digits, marks, Backspace, Home, End, Left, Right and
// clicks anywhere in the text. Whatever the text ends as, leaving the box
// stores the date it spells or, when it spells none, nothing, with a message
// that quotes it.
TEST_F(DateBoxTest, LeavingStoresTheDateTheTextSpellsOrNothing) {
    QRandomGenerator random(20261216);
    int taken = 0;
    int refused = 0;
    for (const char* locale : {"en_GB", "en_US", "de_DE"}) {
        auto screen = openIn(locale);
        DateBox* date = screen->date;
        const DateForm form = date_form_of(date->displayFormat());
        for (int run = 0; run < 500; ++run) {
            reset(*screen);
            QTest::keyClick(focused(), Qt::Key_Tab);
            ASSERT_EQ(focused(), date);
            QString steps;
            const int count = 1 + int(random.bounded(14));
            for (int i = 0; i < count; ++i) {
                const int kind = int(random.bounded(12));
                if (kind < 6) {
                    const QChar digit(char16_t(u'0' + random.bounded(10)));
                    steps += digit;
                    QTest::keyClicks(focused(), QString(digit));
                } else if (kind < 8) {
                    const QString marks = QStringLiteral("/.- ,");
                    const QChar mark = marks[qsizetype(random.bounded(int(marks.size())))];
                    steps += mark;
                    QTest::keyClicks(focused(), QString(mark));
                } else if (kind < 11) {
                    const Qt::Key key[] = {Qt::Key_Backspace, Qt::Key_Home, Qt::Key_End,
                                           Qt::Key_Left, Qt::Key_Right};
                    const Qt::Key pressed = key[random.bounded(5)];
                    steps += QStringLiteral("{%1}").arg(int(pressed), 0, 16);
                    QTest::keyClick(focused(), pressed);
                } else {
                    const qsizetype length = date->findChild<QLineEdit*>()->text().size();
                    const qsizetype at = qsizetype(random.bounded(int(length) + 1));
                    steps += QStringLiteral("{click %1}").arg(at);
                    clickText(date, at);
                }
            }
            SCOPED_TRACE(std::string(locale) + " " + steps.toStdString());
            const QString text = date->findChild<QLineEdit*>()->text();
            QTest::keyClick(focused(), Qt::Key_Tab);
            const std::optional<QDate> spelled = read_typed_date(text, form, 2026, date->locale());
            const bool unchanged = text == date->locale().toString(kStart, date->displayFormat());
            if (unchanged || spelled) {
                EXPECT_EQ(date->date(), unchanged ? kStart : *spelled) << text.toStdString();
                EXPECT_TRUE(fakes.messages->shown.isEmpty());
                EXPECT_EQ(focused(), screen->save);
                ++taken;
            } else {
                EXPECT_EQ(date->date(), kStart) << text.toStdString();
                ASSERT_EQ(fakes.messages->shown.size(), 1);
                EXPECT_EQ(fakes.messages->last(), date->refusal(text));
                EXPECT_TRUE(
                    fakes.messages->last().contains(QLatin1Char('"') + text + QLatin1Char('"')) ||
                    text.trimmed().isEmpty());
                EXPECT_EQ(date->text(), text);
                EXPECT_EQ(focused(), date);
                ++refused;
            }
        }
    }
    RecordProperty("taken", taken);
    RecordProperty("refused", refused);
    // Both ends were reached often.
    EXPECT_GT(taken, 60);
    EXPECT_GT(refused, 60);
}

// The box is one Tab stop from any part; Tab into it selects its first part,
// Shift+Tab its last, and Left and Right move a part at a time.
TEST_F(DateBoxTest, TheBoxIsOneTabStopAndTheKeysMoveAPartAtATime) {
    for (const char* locale : {"en_GB", "en_US", "de_DE"}) {
        SCOPED_TRACE(locale);
        auto screen = openIn(locale);
        auto* area = screen->date->findChild<QLineEdit*>();
        const std::vector<TextPart> parts = date_text_parts(area->text());
        const auto selected = [&](std::size_t part) {
            return area->selectionStart() == parts[part].start &&
                   area->selectedText().size() == parts[part].length;
        };
        QTest::keyClick(focused(), Qt::Key_Tab);
        ASSERT_EQ(focused(), screen->date);
        EXPECT_TRUE(selected(0));
        QTest::keyClick(focused(), Qt::Key_Right);
        EXPECT_TRUE(selected(1));
        QTest::keyClick(focused(), Qt::Key_Right);
        QTest::keyClick(focused(), Qt::Key_Right);
        EXPECT_TRUE(selected(2));
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), screen->save);
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(focused(), screen->date);
        EXPECT_TRUE(selected(2));
        QTest::keyClick(focused(), Qt::Key_Left);
        EXPECT_TRUE(selected(1));
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), screen->box);
        EXPECT_EQ(screen->date->date(), kStart);
    }
}

// Under a locale whose short date form has a two-digit year, a date box shows
// and takes the year in four digits, in the locale's own order: a typed 1998
// stays 1998, and 2098 shows as 2098. Lists keep the locale's short form.
TEST_F(DateBoxTest, TheBoxShowsAndTakesTheYearInFourDigits) {
    const struct {
        const char* locale;
        const char* shown[2];  // 1998 and 2098 in the box
        const char* listed;    // 1998 in a list
    } cases[] = {
        {"en_US", {"3/16/1998", "3/16/2098"}, "3/16/98"},
        {"de_DE", {"16.03.1998", "16.03.2098"}, "16.03.98"},
        {"en_GB", {"16/03/1998", "16/03/2098"}, "16/03/1998"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        auto screen = openIn(c.locale);
        for (const char* year : {"1998", "2098"}) {
            reset(*screen);
            play(*screen, QStringLiteral("{Tab}{End}%1{Tab}").arg(QString::fromLatin1(year)));
            EXPECT_EQ(screen->date->date(), QDate(QString::fromLatin1(year).toInt(), 3, 16));
        }
        EXPECT_EQ(screen->date->text(), QString::fromLatin1(c.shown[1]));
        screen->date->setDate(QDate(1998, 3, 16));
        EXPECT_EQ(screen->date->text(), QString::fromLatin1(c.shown[0]));
        EXPECT_EQ(short_date(QDate(1998, 3, 16)), QString::fromLatin1(c.listed));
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

// Every way a text comes into the box goes one way: typed, pasted with
// Ctrl+V, with the menu's Paste or a middle-click, dropped or committed by an
// input method, a text that spells a date (eight digits too) or has more than
// one part takes the place of the whole text, also in a box that shows its own
// date and has its first part selected; what is left then is read as the box
// is left. A mark outside the Basic Multilingual Plane is a mark.
TEST_F(DateBoxTest, EveryWayATextComesInTakesTheWholeDate) {
    const char* ways[] = {"%1",        "{Paste=%1}",      "{MenuPaste=%1}", "{MiddlePaste=%1}",
                          "{Drop=%1}", "{InputMethod=%1}"};
    const struct {
        const char* text;
        QDate date;           // none: refused
        const char* refused;  // the text kept and quoted
    } texts[] = {
        {"03041998", {1998, 4, 3}, nullptr},
        {"3\U0001F3CA"
         "4\U0001F3CA"
         "98",
         {1998, 4, 3},
         nullptr},
        {"31/02/1999", {}, "31/02/1999"},
    };
    auto screen = openIn("en_GB");
    for (const char* way : ways) {
        for (const auto& t : texts) {
            const QString script = QString::fromUtf8(way).arg(QString::fromUtf8(t.text));
            SCOPED_TRACE(script.toStdString());
            reset(*screen);
            ui::keys(QStringLiteral("{Tab}") + script + QStringLiteral("{Tab}"));
            if (t.date.isValid()) {
                EXPECT_EQ(screen->date->date(), t.date);
                EXPECT_TRUE(fakes.messages->shown.isEmpty())
                    << fakes.messages->texts().join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(focused(), screen->save);
            } else {
                EXPECT_EQ(screen->date->date(), kStart);
                EXPECT_EQ(fakes.messages->texts(),
                          QStringList{screen->date->refusal(QString::fromUtf8(t.refused))});
                EXPECT_EQ(screen->date->text(), QString::fromUtf8(t.refused));
                EXPECT_EQ(focused(), screen->date);
            }
        }
    }
}

// A screen acts on the date its box shows, however it is made to act with
// the focus still in the box: a press of a screen reader or a switch, a call
// of click(), a button that takes no focus (a toolbar's), a button's Alt key.
// The typed date is read first, once: the screen's check on a changed date
// runs once, not at each key, and Save stores the date typed. A text that is
// no date is refused once, and nothing acts.
TEST_F(DateBoxTest, EveryWayOfActingReadsTheTypedDateFirstAndOnce) {
    auto screen = openIn("en_GB");
    const std::pair<const char*, std::function<void()>> acts[] = {
        {"accessible press", [&] { ui::pressAccessibly(screen.get(), "CmdSave"); }},
        {"click()", [&] { screen->save->click(); }},
        {"a button without focus", [&] { ui::mouseClick(screen.get(), "Toolsave"); }},
        {"Alt+S",
         [&] {
             ui::keys(QStringLiteral("{Alt+S}"));
             EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->save->isDown(); }));
         }},
    };
    for (const auto& [name, act] : acts) {
        SCOPED_TRACE(name);
        reset(*screen);
        ui::keys(QStringLiteral("{Tab}03/04/1998"));
        EXPECT_EQ(screen->checks, 0) << "no check while typing";
        act();
        QApplication::processEvents();
        EXPECT_EQ(screen->saved, QList<QDate>{QDate(1998, 4, 3)});
        EXPECT_EQ(screen->checks, 1);
        EXPECT_TRUE(fakes.messages->shown.isEmpty());

        reset(*screen);
        ui::keys(QStringLiteral("{Tab}31/02/1999"));
        act();
        QApplication::processEvents();
        EXPECT_TRUE(screen->saved.isEmpty());
        EXPECT_EQ(screen->checks, 0);
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{screen->date->refusal(QStringLiteral("31/02/1999"))});
        EXPECT_EQ(focused(), screen->date);
        const auto* area = screen->date->findChild<QLineEdit*>();
        EXPECT_EQ(area->text(), QStringLiteral("31/02/1999"));
        EXPECT_EQ(area->selectedText(), QStringLiteral("31/02/1999"));
    }
}

// As the selection moves from part to part, the box tells it as a stock date
// box does, as its own: a screen reader follows the box and says the part
// selected ("03 selected").
TEST_F(DateBoxTest, EachMoveOfThePartSelectedIsTold) {
    auto screen = openIn("en_GB");
    AccessibleNews news;
    ui::keys(QStringLiteral("{Tab}"));
    ui::keys(QStringLiteral("{Right}"));
    ui::keys(QStringLiteral("{End}"));
    ui::keys(QStringLiteral("3/"));  // typed over the year: a text of its own
    ui::keys(QStringLiteral("{Home}"));
    const auto said = [&] {
        QStringList selected;
        for (const auto& change : news.selectionChangesOf(screen->date)) {
            if (!change.selected.isEmpty()) selected << change.selected;
        }
        return selected;
    };
    EXPECT_EQ(said(), (QStringList{"16", "03", "2024", "16"}));
    news.clear();
    ui::keys(QStringLiteral("{Tab}"));
    EXPECT_EQ(fakes.messages->texts(), QStringList{screen->date->refusal("16/03/3/")});
    EXPECT_EQ(said(), QStringList{"16/03/3/"}) << "the refused text, selected whole";
}

// The wheel steps the part at the cursor from the date typed, as Up does; the
// typed text is not dropped for the date shown before it.
TEST_F(DateBoxTest, TheWheelStepsTheDateTyped) {
    auto screen = openIn("en_GB");
    ui::keys(QStringLiteral("{Tab}03/04/1998"));
    const QPoint at = screen->date->rect().center();
    QWheelEvent wheel(at, screen->date->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(screen->date, &wheel);
    EXPECT_EQ(screen->date->date(), QDate(1999, 4, 3)) << "the year, where the cursor stood";
    EXPECT_EQ(screen->date->text(), QStringLiteral("03/04/1999"));
}

// A drag over the text selects what it covers, as in any text box; only a
// click selects a whole part.
TEST_F(DateBoxTest, ADragSelectsWhatItCovers) {
    auto screen = openIn("en_GB");
    auto* area = screen->date->findChild<QLineEdit*>();
    const QFontMetrics metrics(area->font());
    const QString shown = area->text();
    const int origin = area->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() -
                       metrics.horizontalAdvance(shown.left(area->cursorPosition()));
    const auto edge = [&](qsizetype at) {
        return origin + metrics.horizontalAdvance(shown.left(at));
    };
    // From the second character of the day to the middle of the month.
    const int y = area->height() / 2;
    const QPoint from(edge(1) + 1, y);
    const QPoint to(edge(4) - 1, y);
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_EQ(area->selectedText(), QStringLiteral("6/0"));
}

// The calendar drops down on the date typed, when the text spells one.
TEST_F(DateBoxTest, TheCalendarOpensOnTheDateTyped) {
    auto screen = openIn("en_GB");
    ui::keys(QStringLiteral("{Tab}03/04/1998"));
    QStyleOptionComboBox arrowOption;
    arrowOption.initFrom(screen->date);
    arrowOption.editable = true;
    const QRect arrow = screen->date->style()->subControlRect(
        QStyle::CC_ComboBox, &arrowOption, QStyle::SC_ComboBoxArrow, screen->date);
    QTest::mouseClick(screen->date, Qt::LeftButton, Qt::NoModifier, arrow.center());
    QApplication::processEvents();
    ASSERT_TRUE(screen->date->calendarWidget()->isVisible()) << "no calendar";
    EXPECT_EQ(screen->date->calendarWidget()->selectedDate(), QDate(1998, 4, 3));
    EXPECT_EQ(screen->date->calendarWidget()->yearShown(), 1998);
    QTest::keyClick(screen->date->calendarWidget(), Qt::Key_Escape);
}

// A date outside the box's range is refused with a message that names the
// range, from its first day to its last.
TEST_F(DateBoxTest, ADateOutsideTheRangeIsRefusedNamingTheRange) {
    auto screen = openIn("en_GB");
    screen->date->setMinimumDate(QDate(2004, 1, 1));
    for (const char* typed : {"31/12/2003", "1/1/1900"}) {
        reset(*screen);
        ui::keys(QStringLiteral("{Tab}{Ctrl+A}%1{Tab}").arg(QString::fromLatin1(typed)));
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{QStringLiteral("\"%1\" is not a date this box takes: type a date "
                                             "from 01/01/2004 to 31/12/9999.")
                                  .arg(QString::fromLatin1(typed))});
        EXPECT_EQ(screen->date->date(), kStart);
    }
}

}  // namespace
