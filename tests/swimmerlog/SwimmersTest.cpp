/*
 * Tests the swimmer screens: the screen that creates a swimmer and the browser that steps through
 * the stored ones. The create-screen tests open a fresh FrmCreateSwimmer, fill its boxes, click
 * Save, then check three things: the messages the fake message box recorded, where the focus went,
 * and the rows in the swimmers table. The browser tests seed swimmers through the program helper,
 * open FrmSwimmers and click through it. Both fixtures build on ScreenTest for the database, the
 * application and the fakes that stand in for message boxes, the file dialog, help and the screen
 * opener.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "store/ControlRow.h"
#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/ScreenTest.h"
#include "support/Seeding.h"
#include "swimmerlog/FrmCreateSwimmer.h"
#include "swimmerlog/FrmSwimmers.h"
#include "swimmerlog/SwimmerRecords.h"

namespace {

// The date the create screen's picker opens on, and the today passed to check_new_swimmer; ages in
// the cases below count from it, so a birthday of 2021-12-15 is a day short of 5 and gives age 4.
const QDate kToday(2026, 12, 14);

// The tests compare whole message texts, so each wording here must match the screen's letter for
// letter.
const QString kFirstName = QStringLiteral("Your swimmer must have a first name.");
const QString kSecondName = QStringLiteral("Your swimmer must have a second name.");
const QString kSex = QStringLiteral("Your swimmer must be male or female.");
const QString kTodayBirthday = QStringLiteral(
    "Your swimmer has todays date as a birthday, please enter the correct birthday.");
const QString kDuplicate =
    QStringLiteral("A swimmer with this name already exists - please amend the name.");
const QString kLongPath = QStringLiteral(
    "The directory total length of the picture directory and picture name is too long. Please "
    "move the picture to a more local directory.");
const QString kNoPictureQuestion = QStringLiteral(
    "You have not chosen a picture for this swimmer, are you sure you want to carry on?");

// A birthday after today gives a negative age, so a swimmer born next year is reported as -1
// years.
QString ageMessage(int age) {
    return QStringLiteral("The age of your swimmer may be wrong - %1 years. Please check.")
        .arg(age);
}

// A picture path of exactly `length` characters (the file need not exist).
QString pathOfLength(int length) {
    // The prefix "/p/" holds 3 characters and ".jpg" holds 4, so length minus 7 letters fill the
    // rest; pathOfLength(101) is 3 + 94 + 4 = 101 characters.
    return QStringLiteral("/p/") + QString(length - 7, QLatin1Char('a')) + QStringLiteral(".jpg");
}

// Cast to int so the count compares with plain integer literals in EXPECT_EQ.
int swimmerCount(Database& db) {
    return int(seed::countRows(db, "swimmers"));
}

// The age steps up on the birthday itself, not the day after. A 29 February birthday steps up on 1
// March in a year with no 29 February: 12 on 2025-02-28 and 13 on 2025-03-01. A birthday after
// today gives -1.
TEST(SwimmerAge, NewYearOfAgeStartsOnTheBirthday) {
    struct Case {
        QDate birthday;
        QDate today;
        int age;
    };
    const Case cases[] = {
        {{2010, 6, 10}, {2025, 6, 10}, 15}, {{2010, 6, 10}, {2025, 6, 9}, 14},
        {{2010, 6, 10}, {2025, 5, 31}, 14}, {{2010, 6, 10}, {2025, 7, 1}, 15},
        {{2012, 2, 29}, {2025, 2, 28}, 12}, {{2012, 2, 29}, {2025, 3, 1}, 13},
        {{2012, 2, 29}, {2024, 2, 29}, 12}, {{2027, 1, 1}, {2026, 12, 14}, -1},
    };
    for (const Case& c : cases) {
        // The birthday is streamed into the failure so a failing row can be told apart from the
        // others.
        EXPECT_EQ(swimmer_age(c.birthday, c.today), c.age) << c.birthday.toString().toStdString();
    }
}

// Holds one FrmCreateSwimmer at a time; each open() replaces the screen from the previous case, so
// no entry carries over between cases.
class CreateSwimmerTest : public ScreenTest {
protected:
    // The defaults make a valid female swimmer, 16 on kToday, with no picture, so saving one asks
    // the no-picture question unless a picture is set.
    struct Entry {
        QString first = "Ann";
        QString last = "Lee";
        QDate birthday{2010, 6, 10};
        // The object name of the radio button to click.
        const char* sex = "Optfemale";  // nullptr: neither option
        QString picture;                // chosen through the file dialog when set
    };

    // The screen is shown so that isVisible and focus checks mean something; load() must succeed
    // before any box is touched.
    FrmCreateSwimmer& open() {
        screen = std::make_unique<FrmCreateSwimmer>(app);
        EXPECT_TRUE(screen->load());
        screen->show();
        return *screen;
    }
    // Opens the screen afresh, fills it with `e` and clicks Save.
    FrmCreateSwimmer& save(const Entry& e) {
        // Cleared before opening, so texts() afterwards holds only what this open and save
        // produced.
        fakes.messages->clear();
        auto& s = open();
        fill(e);
        ui::click(&s, "CmdUpdate");
        return s;
    }
    // The names are typed key by key, while the birthday is set on the date edit directly, which
    // skips keyboard parsing.
    void fill(const Entry& e) {
        FrmCreateSwimmer* s = screen.get();
        ui::type(s, "TxtFirstnamecre", e.first);
        ui::type(s, "txtlastnamecre", e.last);
        ui::find<QDateEdit>(s, "DTPickercre")->setDate(e.birthday);
        if (e.sex) ui::click(s, e.sex);
        // The fake file dialog is primed with the path before cmdpicture is clicked, so the dialog
        // the button opens returns that path.
        if (!e.picture.isEmpty()) {
            fakes.files->answer(e.picture);
            ui::click(s, "cmdpicture");
        }
    }
    // A missing row gives a text that no stored path equals, so an unsaved swimmer fails the
    // comparison and does not stop the test.
    QString storedImage(const QString& fullname) {
        Statement q = db.prepare("SELECT image FROM swimmers WHERE fullname = ?");
        q.bind(1, fullname);
        return q.next() ? q.text("image") : QStringLiteral("<no row>");
    }

    std::unique_ptr<FrmCreateSwimmer> screen;
};

// The picker starts on today and neither sex option is checked, which is why an entry with no sex
// fails the sex check.
TEST_F(CreateSwimmerTest, OpensEmptyWithTodayAndNoSex) {
    auto& s = open();
    EXPECT_EQ(s.windowTitle(), "Create a new Swimmer.");
    EXPECT_EQ(ui::text(&s, "StatusBarmainPanel1"), "Use this screen to create your swimmers.");
    EXPECT_EQ(ui::text(&s, "TxtFirstnamecre"), "");
    EXPECT_EQ(ui::find<QDateEdit>(&s, "DTPickercre")->date(), kToday);
    EXPECT_FALSE(ui::find<QAbstractButton>(&s, "OptMale")->isChecked());
    EXPECT_FALSE(ui::find<QAbstractButton>(&s, "Optfemale")->isChecked());
    ui::click(&s, "Cmdhelp");
    // Help was asked for exactly once, with that one topic.
    EXPECT_EQ(fakes.help->topics, QList<int>{400});
}

TEST_F(CreateSwimmerTest, EachCheckStopsTheSaveWithItsMessage) {
    // John Smith is the one row the count below expects; the "same name" case clashes with him.
    program.addSwimmer("John", "Smith", false);
    struct Case {
        const char* what;
        Entry entry;
        QString message;
        const char* focus;  // the control at fault, which takes the focus
    };
    // Each entry passes every check before its own. Counted from kToday: 2021-12-15 is age 4 and
    // 1945-12-14 is age 81, just outside the 5 and 80 that TheLimitsOfEachCheckPass accepts, and a
    // 101-character path is one over the 100 that passes.
    const Case cases[] = {
        // Only the first failing check speaks.
        {"all empty", {"", "", kToday, nullptr, {}}, kFirstName, "TxtFirstnamecre"},
        {"no last name", {"Ann", "", kToday, nullptr, {}}, kSecondName, "txtlastnamecre"},
        {"no sex", {"Ann", "Lee", kToday, nullptr, {}}, kSex, "OptMale"},
        {"born today", {"Ann", "Lee", kToday, "OptMale", {}}, kTodayBirthday, "DTPickercre"},
        {"age 4", {"Ann", "Lee", {2021, 12, 15}, "OptMale", {}}, ageMessage(4), "DTPickercre"},
        {"age 81", {"Ann", "Lee", {1945, 12, 14}, "OptMale", {}}, ageMessage(81), "DTPickercre"},
        {"born next year",
         {"Ann", "Lee", {2027, 1, 1}, "OptMale", {}},
         ageMessage(-1),
         "DTPickercre"},
        {"same name in other capitals",
         {"john", "smith", {2010, 1, 1}, "OptMale", {}},
         kDuplicate,
         "TxtFirstnamecre"},
        {"picture path of 101",
         {"Ann", "Lee", {2010, 1, 1}, "OptMale", pathOfLength(101)},
         kLongPath,
         "cmdpicture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // save() reopens the screen, so each case starts from empty boxes.
        auto& s = save(c.entry);
        EXPECT_EQ(fakes.messages->texts(), QStringList{c.message});
        // Only the seeded John Smith is there.
        EXPECT_EQ(swimmerCount(db), 1) << "nothing written";
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(ui::text(&s, "TxtFirstnamecre"), c.entry.first) << "entries kept";
        // A failing sex check focuses OptMale even though neither button was chosen.
        EXPECT_EQ(s.focusWidget(), ui::find<QWidget>(&s, c.focus));
    }
}

// The duplicate check folds the case of every letter, as the template names do:
// an accented capital is no new swimmer.
TEST_F(CreateSwimmerTest, DuplicateNamesDifferOnlyInTheCaseOfAnyLetter) {
    // The name is seeded with precomposed accented letters.
    program.addSwimmer(QStringLiteral("Élan"), QStringLiteral("Côté"));
    struct Case {
        QString fullname;
        bool taken;
    };
    // Lower case, upper case and the decomposed form (a base letter plus a combining accent) all
    // count as taken. Dropping the accents, as in "Elan Cote", makes a different swimmer.
    for (const Case& c :
         {Case{QStringLiteral("élan côté"), true}, Case{QStringLiteral("ÉLAN CÔTÉ"), true},
          // The same letters composed of a base and an accent.
          Case{QStringLiteral("E\u0301lan Co\u0302te\u0301"), true},
          Case{QStringLiteral("Elan Cote"), false}}) {
        // The full name is first and last name joined by a single space.
        EXPECT_EQ(swimmer_name_taken(db, c.fullname), c.taken) << c.fullname.toStdString();
    }
    // check_new_swimmer is called without the screen; mixed cases in the two parts still clash
    // once joined and folded.
    NewSwimmer twin;
    twin.firstName = QStringLiteral("élan");
    twin.lastName = QStringLiteral("CÔTÉ");
    twin.birthday = QDate(2010, 1, 1);
    twin.sex = NewSwimmer::Sex::Female;
    // An empty optional means every check passed; here the duplicate check must fail.
    const auto failure = check_new_swimmer(db, twin, kToday);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, kDuplicate);
}

// A name that only looks new is the swimmer it looks like: the duplicate
// check folds names as the time-file import does. A name holding a character
// that shows nothing is refused by its box, naming the character.
TEST_F(CreateSwimmerTest, ANameThatOnlyLooksLikeAnotherIsRefused) {
    program.addSwimmer("Ann", "Lee");
    // Builds the refusal that names the box and describes the offending character by its code
    // point.
    const auto hidden = [](const char* box, const char* what) {
        return QStringLiteral("Your swimmer's %1 holds %2 - please amend the name.")
            .arg(QLatin1String(box), QLatin1String(what));
    };
    struct Case {
        const char* what;
        QString first;
        QString last;
        QString message;
        const char* focus;
    };
    // The first six cases fold to "Ann Lee" and so clash. In "two blanks between" the leading
    // space of the last name meets the joining space. The others hold a character that shows
    // nothing or a control character, and the box holding it gets both the message and the focus
    // instead of the duplicate refusal.
    std::vector<Case> cases = {
        {"a blank before", QStringLiteral(" Ann"), QStringLiteral("Lee"), kDuplicate,
         "TxtFirstnamecre"},
        {"a blank after", QStringLiteral("Ann"), QStringLiteral("Lee "), kDuplicate,
         "TxtFirstnamecre"},
        {"two blanks between", QStringLiteral("Ann"), QStringLiteral(" Lee"), kDuplicate,
         "TxtFirstnamecre"},
        {"a no-break space", QStringLiteral("Ann\u00A0"), QStringLiteral("Lee"), kDuplicate,
         "TxtFirstnamecre"},
        {"a full-width letter", QStringLiteral("\uFF21nn"), QStringLiteral("Lee"), kDuplicate,
         "TxtFirstnamecre"},
        {"other capitals", QStringLiteral("ANN"), QStringLiteral("lee"), kDuplicate,
         "TxtFirstnamecre"},
        {"a zero-width space", QStringLiteral("Ann\u200B"), QStringLiteral("Lee"),
         hidden("first name", "an invisible character (U+200B)"), "TxtFirstnamecre"},
        {"a soft hyphen", QStringLiteral("Ann"), QStringLiteral("Le\u00ADe"),
         hidden("second name", "an invisible character (U+00AD)"), "txtlastnamecre"},
        {"a direction override", QStringLiteral("\u202EAnn"), QStringLiteral("Lee"),
         hidden("first name", "an invisible character (U+202E)"), "TxtFirstnamecre"},
        {"a tag above U+FFFF", QStringLiteral("Ann"), QStringLiteral("Lee\U000E0001"),
         hidden("second name", "an invisible character (U+E0001)"), "txtlastnamecre"},
        {"a DEL", QStringLiteral("Ann\u007F"), QStringLiteral("Lee"),
         hidden("first name", "a control character (U+007F)"), "TxtFirstnamecre"},
        {"a tab", QStringLiteral("Ann"), QStringLiteral("L\tee"),
         hidden("second name", "a control character (U+0009)"), "txtlastnamecre"},
        {"a C1 control", QStringLiteral("Ann\u0085"), QStringLiteral("Lee"),
         hidden("first name", "a control character (U+0085)"), "TxtFirstnamecre"},
    };
    // Characters that show nothing though they are no format character: the
    // default-ignorable ones and the blank fillers, each making a swimmer who
    // reads as the user's own.
    const std::pair<char32_t, const char*> showNothing[] = {
        {0x034F, "U+034F"}, {0x115F, "U+115F"},   {0x1160, "U+1160"},   {0x3164, "U+3164"},
        {0xFFA0, "U+FFA0"}, {0x180B, "U+180B"},   {0x17B4, "U+17B4"},   {0xFE0F, "U+FE0F"},
        {0x2800, "U+2800"}, {0x1D159, "U+1D159"}, {0xE0100, "U+E0100"}, {0x2065, "U+2065"},
    };
    // Two cases per character: one where "Ann" plus the character would pass for the seeded Ann
    // Lee, and one where a new name still clashes with no one, so the character alone must cause
    // the refusal. Twelve characters add 24 cases.
    for (const auto& [code, name] : showNothing) {
        // fromUcs4 builds a surrogate pair for the code points above U+FFFF.
        const QString c = QString::fromUcs4(&code, 1);
        const std::string what = std::string("an invisible character (") + name + ")";
        cases.push_back({name, QStringLiteral("Ann") + c, QStringLiteral("Lee"),
                         hidden("first name", what.c_str()), "TxtFirstnamecre"});
        cases.push_back({name, QStringLiteral("Zacharias"), c + QStringLiteral("Plaintextova"),
                         hidden("second name", what.c_str()), "txtlastnamecre"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes.messages->clear();
        auto& s = open();
        // The birthday, sex and 20-character picture all pass their checks, and a picture is set
        // so no question is asked; only the names are left to fail.
        fill({"", "", {2010, 6, 10}, "Optfemale", pathOfLength(20)});
        // Pasted, as a name holding such characters mostly arrives.
        ui::setText(&s, "TxtFirstnamecre", c.first);
        ui::setText(&s, "txtlastnamecre", c.last);
        // Confirms the boxes kept every character, so the refusal comes from Save and not from the
        // box dropping the character.
        ASSERT_EQ(ui::text(&s, "TxtFirstnamecre") + "|" + ui::text(&s, "txtlastnamecre"),
                  c.first + "|" + c.last);
        ui::click(&s, "CmdUpdate");
        EXPECT_EQ(fakes.messages->texts(), QStringList{c.message});
        EXPECT_EQ(swimmerCount(db), 1) << "nothing written";
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.focusWidget(), ui::find<QWidget>(&s, c.focus));
    }

    // A name that differs only in a letter's accent is another swimmer's,
    // stored as typed.
    fakes.messages->clear();
    auto& s = open();
    fill({"Ann", "", {2010, 6, 10}, "Optfemale", pathOfLength(20)});
    // The trailing space that made "Lee " a duplicate of Lee does not stop "Lée ", since the
    // accent makes it new.
    ui::setText(&s, "txtlastnamecre", QStringLiteral("L\u00E9e "));
    ui::click(&s, "CmdUpdate");
    // The full name is stored as typed, trailing space included, which gives two spaces before
    // "has" in the message.
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{QStringLiteral("The new swimmer Ann L\u00E9e  has been saved.")});
    EXPECT_EQ(storedImage(QStringLiteral("Ann L\u00E9e ")), pathOfLength(20));

    // Spaces show: a no-break space between two first names is kept.
    fakes.messages->clear();
    auto& again = open();
    fill({"", "Lee", {2010, 6, 10}, "Optfemale", pathOfLength(20)});
    // A no-break space at the end of "Ann" folded into a duplicate above, but here, between two
    // names that no seeded swimmer shares, it is kept in the saved name.
    ui::setText(&again, "TxtFirstnamecre", QStringLiteral("Mary\u00A0Jo"));
    ui::click(&again, "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{QStringLiteral("The new swimmer Mary\u00A0Jo Lee has been saved.")});
}

// Each case sits exactly on a limit. 2021-12-14 is a fifth birthday on kToday and 1946-12-14 an
// eightieth, the path is 100 characters, and a first name of blanks is not empty, so each must
// save.
TEST_F(CreateSwimmerTest, TheLimitsOfEachCheckPass) {
    struct Case {
        const char* what;
        Entry entry;
    };
    const Case cases[] = {
        {"age 5", {"Ann", "Five", {2021, 12, 14}, "Optfemale", pathOfLength(10)}},
        {"age 80", {"Ann", "Eighty", {1946, 12, 14}, "Optfemale", pathOfLength(10)}},
        {"path of 100", {"Ann", "Path", {2010, 1, 1}, "Optfemale", pathOfLength(100)}},
        {"blank first name", {"  ", "Blank", {2010, 1, 1}, "OptMale", pathOfLength(10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& s = save(c.entry);
        // Built as the screen builds it, so the blank-name case expects "  " followed by a space
        // and Blank.
        const QString fullname = c.entry.first + " " + c.entry.last;
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{"The new swimmer " + fullname + " has been saved."});
        EXPECT_EQ(storedImage(fullname), c.entry.picture);
        // A good save hides the screen and leaves the saved full name for the caller to read.
        EXPECT_FALSE(s.isVisible());
        EXPECT_EQ(s.savedSwimmer(), fullname);
    }
}

TEST_F(CreateSwimmerTest, AGoodSaveStoresEveryColumnAndTheNameWithItsApostrophe) {
    const QString picture = program.path("ann.bmp");
    // A real bitmap is written so the picture label gets a pixmap, which a missing file would not
    // give.
    QImage image(12, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));

    auto& s = open();
    fill({"Ann", "O'Brien", {2010, 6, 10}, "Optfemale", picture});
    EXPECT_FALSE(ui::find<QLabel>(&s, "Imagecreate")->pixmap().isNull());
    // The last request made of the fake file dialog shows the title and filter the picture button
    // asked with.
    const FileRequest request = fakes.files->requests.last();
    EXPECT_EQ(request.title, "Select the Picture for this swimmer.");
    EXPECT_TRUE(request.filter.contains("*.jpg *.bmp"));
    ui::type(&s, "Txtclub", "Leeds, City");  // the comma cannot be typed
    ui::type(&s, "Txtgrade", "A1");
    ui::click(&s, "CmdUpdate");

    EXPECT_EQ(fakes.messages->texts(), QStringList{"The new swimmer Ann O'Brien has been saved."});
    EXPECT_FALSE(s.isVisible());
    Statement row = db.prepare("SELECT * FROM swimmers WHERE fullname = ?");
    row.bind(1, QStringLiteral("Ann O'Brien"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text("christianname"), "Ann");
    EXPECT_EQ(row.text("surname"), "O'Brien");
    EXPECT_EQ(row.date("Dateofbirth"), QDate(2010, 6, 10));
    EXPECT_EQ(row.text("gender"), "F");
    EXPECT_TRUE(row.boolean("Amendable"));
    // The comma was never typed, so the club is stored without it.
    EXPECT_EQ(row.text("Club"), "Leeds City");
    EXPECT_EQ(row.text("Grade"), "A1");
    EXPECT_EQ(row.text("image"), picture);
    // Saving a swimmer leaves the default swimmer in the control row unset.
    EXPECT_TRUE(read_control(db)->defaultswimmer.isEmpty()) << "the settings are not touched";

    // The same name again, in other capitals, is refused.
    save({"ann", "o'brien", {2011, 1, 1}, "OptMale", picture});
    EXPECT_EQ(fakes.messages->texts(), QStringList{kDuplicate});
    EXPECT_EQ(swimmerCount(db), 1);
}

TEST_F(CreateSwimmerTest, NoPictureAsksFirst) {
    auto& s = open();
    fill({"Ann", "Lee", {2010, 1, 1}, "OptMale", {}});
    // The No answer is queued before the click, because the question is asked during Save.
    fakes.messages->answerNo();
    ui::click(&s, "CmdUpdate");
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_EQ(fakes.messages->shown[0].kind, ShownMessage::YesNo);
    EXPECT_EQ(fakes.messages->shown[0].text, kNoPictureQuestion);
    EXPECT_EQ(fakes.messages->shown[0].title, "No picture warning.");
    EXPECT_EQ(swimmerCount(db), 0);
    // Answering No writes nothing and sends the focus to the picture button, so the user can pick
    // one.
    EXPECT_EQ(s.focusWidget(), ui::find<QWidget>(&s, "cmdpicture"));

    // The second click asks again and takes the queued Yes.
    fakes.messages->answerYes();
    ui::click(&s, "CmdUpdate");
    // With no picture chosen, the image column holds the text "None" rather than being left empty.
    EXPECT_EQ(storedImage("Ann Lee"), "None");
    EXPECT_EQ(ui::find<QLineEdit>(&s, "TxtFirstnamecre")->text(), "Ann");
    // Both queued answers were taken, one per click, so the question was asked on each click.
    EXPECT_TRUE(fakes.messages->allAnswersUsed());
}

TEST_F(CreateSwimmerTest, CancellingThePictureDialogKeepsTheEarlierChoice) {
    auto& s = open();
    // An unreadable picture shows nothing, says nothing, and is kept.
    fill({"Ann", "Lee", {2010, 1, 1}, "OptMale", program.path("missing.jpg")});
    EXPECT_TRUE(ui::find<QLabel>(&s, "Imagecreate")->pixmap().isNull());
    // The fake file dialog is set to return nothing; the earlier path must survive that second
    // visit.
    fakes.files->cancel();
    ui::click(&s, "cmdpicture");
    ui::click(&s, "CmdUpdate");
    EXPECT_EQ(storedImage("Ann Lee"), program.path("missing.jpg"));
}

TEST_F(CreateSwimmerTest, AFailedInsertIsReportedAndTheScreenStaysOpen) {
    // The trigger makes every insert fail with the given text, which the screen appends under its
    // own error line.
    db.executeScript(
        "CREATE TRIGGER refuse_swimmer BEFORE INSERT ON swimmers "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto& s = open();
    fill({"Ann", "Lee", {2010, 1, 1}, "OptMale", pathOfLength(20)});
    ui::click(&s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Error during save.\ndisk full"});
    EXPECT_TRUE(s.isVisible());
    // A failed insert leaves no saved name, so a caller cannot take the swimmer as created.
    EXPECT_TRUE(s.savedSwimmer().isEmpty());
}

TEST_F(CreateSwimmerTest, BackClosesWithoutWriting) {
    // The fake opener runs this handler when the screen is opened through it, so the typing and
    // the Back click happen while the screen is shown.
    fakes.opener->on("FrmCreateSwimmer", [this](Screen& s) {
        ui::type(&s, "TxtFirstnamecre", "Ann");
        ui::click(&s, "CmdQuitSwimmerscre");
        EXPECT_FALSE(s.isVisible());
    });
    FrmCreateSwimmer s(app);
    fakes.opener->open(s);
    // The opener records each screen it opened, by class name.
    EXPECT_EQ(fakes.opener->opened, QStringList{"FrmCreateSwimmer"});
    EXPECT_EQ(swimmerCount(db), 0);
    EXPECT_TRUE(s.savedSwimmer().isEmpty());
}

// The birthday is typed as the user types it, under a locale whose short
// date form has a two-digit year too: the year reached with Right and typed in
// full is kept, so a swimmer born in 1998 is 28 and is created.
TEST_F(CreateSwimmerTest, ABirthdayYearIsTypedInFullUnderEveryLocale) {
    // Run in three locales whose date orders differ, so that two Right presses must reach the year
    // part in each one.
    for (const char* locale : {"en_US", "de_DE", "en_GB"}) {
        SCOPED_TRACE(locale);
        // Held for the loop body, so each case runs under its locale.
        const DefaultLocale inLocale{QLocale(QString::fromLatin1(locale))};
        fakes.messages->clear();
        // No picture is chosen, so Yes is queued for the question Save asks.
        fakes.messages->answerYes();  // no picture: carry on
        auto& s = open();
        // The last two letters of the locale name (US, DE, GB) give each pass its own surname, so
        // later passes do not fail the duplicate check.
        const QString last = QStringLiteral("Lee") + QString::fromLatin1(locale).right(2);
        ui::type(&s, "TxtFirstnamecre", "Ann");
        ui::type(&s, "txtlastnamecre", last);
        ui::click(&s, "Optfemale");
        auto* birthday = ui::find<QDateEdit>(&s, "DTPickercre");
        birthday->setFocus(Qt::TabFocusReason);
        // Two Right presses move from the first part of the date to the year, whatever the
        // locale's order; the day and month stay as they were on kToday.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1998"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(birthday->date(), QDate(1998, 12, 14));
        // The year must show in full, not cut to the locale's two digits.
        EXPECT_TRUE(birthday->text().contains(QStringLiteral("1998")))
            << birthday->text().toStdString();
        ui::click(&s, "CmdUpdate");
        EXPECT_EQ(fakes.messages->last(), "The new swimmer Ann " + last + " has been saved.");
        Statement row = db.prepare("SELECT Dateofbirth FROM swimmers WHERE fullname = ?");
        row.bind(1, "Ann " + last);
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.date("Dateofbirth"), QDate(1998, 12, 14));
    }
}

// A birthday typed as the user types it, with or without separators, after
// Tab or after a click on any of its parts, in each locale's order, is the
// birthday stored; a year typed in two digits is a year of its century.
TEST_F(CreateSwimmerTest, ABirthdayIsStoredAsItIsTyped) {
    // The section that marks the cases where the date edit is entered by Tab, with no part
    // clicked.
    constexpr auto viaTab = QDateTimeEdit::NoSection;
    const struct {
        const char* locale;
        // The part clicked before typing, or viaTab.
        QDateTimeEdit::Section into;  // the part clicked, or viaTab
        const char* keys;
        // Braced words in keys name a key or a paste as ui::typeIntoDate reads them. "29/2/00"
        // must give 2000 and "98" typed into the year must give 1998, keeping kToday's day and
        // month. Separators that are not the locale's own, such as "3-4-1998" under de_DE, must
        // still be read.
        QDate birthday;
    } cases[] = {
        {"en_GB", viaTab, "03/04/1998", {1998, 4, 3}},
        {"en_GB", QDateTimeEdit::DaySection, "03/04/1998", {1998, 4, 3}},
        {"en_GB", QDateTimeEdit::DaySection, "03041998", {1998, 4, 3}},
        {"en_GB", QDateTimeEdit::DaySection, "29/2/00", {2000, 2, 29}},
        {"en_US", QDateTimeEdit::MonthSection, "7/9/2001", {2001, 7, 9}},
        {"en_US", viaTab, "2/29/1996", {1996, 2, 29}},
        {"de_DE", QDateTimeEdit::DaySection, "03.04.1998", {1998, 4, 3}},
        {"de_DE", QDateTimeEdit::YearSection, "98", {1998, 12, 14}},
        {"de_DE", viaTab, "3-4-1998", {1998, 4, 3}},
        {"en_US", viaTab, "1-5-2001", {2001, 1, 5}},
        {"en_GB", viaTab, "3.4.1998", {1998, 4, 3}},
        {"en_GB", viaTab, "{Home}03/04/1998", {1998, 4, 3}},
        {"en_GB", viaTab, "{Paste=03/04/1998}", {1998, 4, 3}},
        {"en_GB", QDateTimeEdit::YearSection, "1998{Backspace}{Ctrl+A}03/04/1998", {1998, 4, 3}},
    };
    // Each case adds a surname letter in turn, LeeA for the first case through LeeN for the
    // fourteenth, so no save clashes with an earlier one.
    QChar initial = QLatin1Char('A');
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.keys);
        const DefaultLocale inLocale{QLocale(QString::fromLatin1(c.locale))};
        fakes.messages->clear();
        fakes.messages->answerYes();  // no picture: carry on
        auto& s = open();
        const QString last = QStringLiteral("Lee") + initial;
        initial = QChar(initial.unicode() + 1);
        ui::type(&s, "TxtFirstnamecre", "Ann");
        ui::type(&s, "txtlastnamecre", last);
        ui::click(&s, "Optfemale");
        ui::typeIntoDate(ui::find<QDateEdit>(&s, "DTPickercre"), c.into,
                         QString::fromLatin1(c.keys));
        ui::click(&s, "CmdUpdate");
        EXPECT_EQ(fakes.messages->last(), "The new swimmer Ann " + last + " has been saved.");
        Statement row = db.prepare("SELECT Dateofbirth FROM swimmers WHERE fullname = ?");
        row.bind(1, "Ann " + last);
        // An empty QDate stands in for a missing row, so a save that never happened fails the
        // comparison.
        EXPECT_EQ(row.next() ? row.date("Dateofbirth") : QDate(), c.birthday);
    }
}

// A birthday that is no date, or a year a Backspace left with three digits, is
// refused with a message that quotes it as Save is clicked: no swimmer is
// saved, and the box keeps the text with the focus.
TEST_F(CreateSwimmerTest, ABirthdayThatIsNoDateIsRefused) {
    // "31/02/1999" names a day February lacks. In the second case a Backspace trims the typed year
    // to 199 while the day and month stay those of kToday.
    const struct {
        QDateTimeEdit::Section into;
        const char* keys;
        const char* kept;
    } cases[] = {
        {QDateTimeEdit::NoSection, "31/02/1999", "31/02/1999"},
        {QDateTimeEdit::YearSection, "1998{Backspace}", "14/12/199"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        fakes.messages->clear();
        auto& s = open();
        ui::type(&s, "TxtFirstnamecre", "Ann");
        ui::type(&s, "txtlastnamecre", "Lee");
        ui::click(&s, "Optfemale");
        auto* birthday = ui::find<QDateEdit>(&s, "DTPickercre");
        ui::typeIntoDate(birthday, c.into, QString::fromLatin1(c.keys));
        // Refused at Save, not while typing, so the bad text is still in the box when the message
        // quotes it.
        ui::click(&s, "CmdUpdate");
        const QString kept = QString::fromLatin1(c.kept);
        EXPECT_EQ(
            fakes.messages->texts(),
            QStringList{"\"" + kept +
                        "\" is not a date. Type the day, month and year, such as 25/04/1998."});
        // The box keeps the user's text and is not reset to a valid date.
        EXPECT_EQ(birthday->text(), kept);
        EXPECT_EQ(ui::focused(), "DTPickercre");
        Statement row = db.prepare("SELECT count(*) FROM swimmers WHERE fullname = 'Ann Lee'");
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.integer(0), 0);
    }
}

// Holds the one FrmSwimmers under test; the helpers read its picture, tick and status panel.
class SwimmerBrowserTest : public ScreenTest {
protected:
    FrmSwimmers& open() {
        screen = std::make_unique<FrmSwimmers>(app);
        EXPECT_TRUE(screen->load());
        screen->show();
        return *screen;
    }
    void setImage(const QString& fullname, const QString& image) {
        // Writes the image column directly, bypassing the create screen and its picture checks.
        db.execute("UPDATE swimmers SET image = ? WHERE fullname = ?", image, fullname);
    }
    bool pictureShown() { return ui::isVisible(screen.get(), "Imageswimmer"); }
    bool mainTick() { return ui::find<QCheckBox>(screen.get(), "chkmainswimmer")->isChecked(); }
    QString status() { return ui::text(screen.get(), "StatusBarswimmersPanel1"); }

    std::unique_ptr<FrmSwimmers> screen;
};

TEST_F(SwimmerBrowserTest, ShowNextStepsThroughEverySwimmerAndWraps) {
    const QString picture = program.path("zoe.bmp");
    QImage image(12, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    // The swimmers are shown in the order they were added, not by name: Zoe Adams comes first.
    program.addSwimmer("Zoe", "Adams");
    program.addSwimmer("Ann", "O'Brien");
    program.addSwimmer("Imported", "Swimmer", false);
    setImage("Zoe Adams", picture);
    // The file does not exist, so the browser must show no picture for Ann O'Brien without raising
    // a message.
    setImage("Ann O'Brien", program.path("removed.jpg"));
    db.execute(
        "UPDATE swimmers SET gender = 'M', Club = 'Leeds', Grade = 'A' "
        "WHERE fullname = 'Zoe Adams'");
    // Naming Ann O'Brien as the default swimmer is what ticks the main-swimmer box when she is
    // shown.
    program.setControl([](ControlRow& control) { control.defaultswimmer = "Ann O'Brien"; });

    auto& s = open();
    EXPECT_EQ(s.windowTitle(), "Show Swimmers.");
    // The status text on opening differs from the text after Show Next and from the text after
    // wrapping to the first swimmer.
    EXPECT_EQ(status(), "Show Next to scroll.");
    EXPECT_EQ(ui::text(&s, "txtfullname"), "Zoe Adams");
    EXPECT_EQ(ui::text(&s, "txtfirstname"), "Zoe");
    EXPECT_EQ(ui::text(&s, "txtlastname"), "Adams");
    EXPECT_EQ(ui::text(&s, "txtdateofbirth"), "01/05/2010");
    EXPECT_EQ(ui::text(&s, "txtgender"), "Male");
    EXPECT_EQ(ui::text(&s, "Txtclub"), "Leeds");
    EXPECT_EQ(ui::text(&s, "Txtgrade"), "A");
    EXPECT_FALSE(mainTick());
    EXPECT_TRUE(pictureShown());

    ui::click(&s, "CmdNextswimmer");
    EXPECT_EQ(ui::text(&s, "txtfullname"), "Ann O'Brien");
    EXPECT_EQ(ui::text(&s, "txtgender"), "Female");
    // The tick follows the control row's default swimmer.
    EXPECT_EQ(status(), "Use Show Next button to scroll.");
    EXPECT_TRUE(mainTick());
    EXPECT_FALSE(pictureShown()) << "a removed picture file shows nothing";

    // The tick can be clicked but stores nothing; the next swimmer resets it.
    ui::click(&s, "chkmainswimmer");
    ui::click(&s, "CmdNextswimmer");
    EXPECT_EQ(ui::text(&s, "txtfullname"), "Imported Swimmer") << "every swimmer is shown";
    EXPECT_FALSE(mainTick());
    EXPECT_FALSE(pictureShown()) << "\"None\" shows no picture";
    // Clicking the tick does not write to the control row.
    EXPECT_EQ(read_control(db)->defaultswimmer, "Ann O'Brien");

    ui::click(&s, "CmdNextswimmer");
    EXPECT_EQ(ui::text(&s, "txtfullname"), "Zoe Adams");
    // Show Next past the last swimmer wraps to the first and says so.
    EXPECT_EQ(status(), "First swimmer on file.");
    EXPECT_TRUE(pictureShown());
    // A missing picture file and a "None" image both pass without a message.
    EXPECT_TRUE(fakes.messages->shown.isEmpty());

    ui::click(&s, "Cmdhelp");
    EXPECT_EQ(fakes.help->topics, QList<int>{400});
}

// Keys as a user presses them: Tab walks the buttons, Return presses the
// focused one, Escape closes the screen as its close box does.
TEST_F(SwimmerBrowserTest, TabReturnAndEscape) {
    program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
    FrmSwimmers s(app);
    ASSERT_TRUE(s.load());
    s.show();
    // The window is activated and the test waits for it, because key clicks go to the focus
    // widget, which an inactive window lacks.
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    const QString first = ui::text(&s, "txtfullname");
    auto* next = ui::find<QWidget>(&s, "CmdNextswimmer");
    EXPECT_EQ(ui::focused(), "CmdNextswimmer") << "the browser opens on Show Next";
    // The tab order runs Cmdhelp, CmdNextswimmer, CmdQuitSwimmers, so Tab from help must land on
    // Show Next.
    ui::find<QWidget>(&s, "Cmdhelp")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next);
    // Return presses the focused button: the browser moves to the other swimmer.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_NE(ui::text(&s, "txtfullname"), first);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(&s, "CmdQuitSwimmers"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    // Escape hides the screen, as the Quit button does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
}

TEST_F(SwimmerBrowserTest, OneSwimmerWithoutSettingsRow) {
    program.addSwimmer("Ann", "Lee");
    // With no control row there is no default swimmer, so the tick stays clear.
    db.execute("DELETE FROM control");
    auto& s = open();
    // With one swimmer, every Show Next wraps back to the same one, and the status says so each
    // time.
    for (int i = 0; i < 2; ++i) {
        ui::click(&s, "CmdNextswimmer");
        EXPECT_EQ(ui::text(&s, "txtfullname"), "Ann Lee");
        EXPECT_EQ(status(), "First swimmer on file.");
        EXPECT_FALSE(mainTick());
    }
}

TEST_F(SwimmerBrowserTest, NoSwimmersLeavesTheScreenUsable) {
    auto& s = open();
    // Loading with an empty table shows this message once, and every Show Next shows it again.
    const QString message = "There are no amendable swimmers on file. Please create.";
    EXPECT_EQ(fakes.messages->texts(), QStringList{message});
    EXPECT_EQ(ui::text(&s, "txtfullname"), "");
    ui::click(&s, "CmdNextswimmer");
    EXPECT_EQ(fakes.messages->texts(), (QStringList{message, message}));
    // Quit still closes the screen when there is no swimmer to show.
    ui::click(&s, "CmdQuitSwimmers");
    EXPECT_FALSE(s.isVisible());
}

}  // namespace
