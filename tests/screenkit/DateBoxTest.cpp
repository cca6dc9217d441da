#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QVBoxLayout>

#include "common/Dates.h"
#include "common/TypedDate.h"
#include "screenkit/DateBox.h"
#include "screenkit/Screen.h"
#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/ScreenTest.h"

// The date box as the user meets it: what is typed, clicked, pasted and
// stepped, under the three locales, and what Save then finds in it.

namespace {

// A text box, a date box and Save, as the data screens have them.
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
        connect(save, &QPushButton::clicked, this, [this] { saved << date->date(); });
    }
    QLineEdit* box = nullptr;
    DateBox* date = nullptr;
    QPushButton* save = nullptr;
    QList<QDate> saved;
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

}  // namespace
