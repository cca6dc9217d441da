#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "house/ScreenWays.h"
#include "screenkit/GroupBoxAccessibility.h"
#include "screenkit/LabelAccessibility.h"
#include "screenkit/Screen.h"
#include "shell/FrmMain.h"
#include "shell/FrmMainDispatch.h"
#include "shell/FrmMainMenu.h"
#include "shell/frmSplash.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "support/ScreenTest.h"
#include "swimtimes/OpenLogTimes.h"
#include "targetsplits/OpenLogSplits.h"
#include "targetsplits/OpenShowSplits.h"
#include "trainingdiary/OpenDeleteDiary.h"
#include "trainingdiary/OpenLogDistance.h"

// Every screen, as assistive technology meets it: each control a user reaches
// (and each table, list, chart and value label) carries a name, the caption a
// sighted user reads beside it, a box that shows only a placeholder also says
// so in its name or description, every label's shown text is read too (a
// value label gives its value besides its caption), and every frame is heard
// by its own caption. The screens are those of
// HACKING.md's screen index, each opened as the program opens it
// (ScreenWays.h), and the screens other screens open in their other modes.

namespace {

// Screens still to be named, by the developer who owns them. A screen here is
// checked all the same: the test fails once it is fully named, so that it
// leaves this list.
const QSet<QString> kPendingScreens = {};

class AccessibleNames : public ScreenTest {
protected:
    AccessibleNames() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.setControl([](ControlRow& row) { row.defaultswimmer = QStringLiteral("Ann Lee"); });
        app.state.current_swimmer = QStringLiteral("Ann Lee");
        timeKey = qint32(program.addTime(QStringLiteral("Ann Lee"), QStringLiteral("Freestyle"),
                                         200, QStringLiteral("S"), 15000, QDate(2026, 12, 1)));
        db.execute(QStringLiteral("INSERT INTO diary (fullname, distance, Date, Month, year) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   QStringLiteral("Ann Lee"), 2500, QDate(2026, 12, 7), 12, 2026);
        sessionKey = qint32(db.lastInsertId());
    }

    // Opens a screen through `open` and checks the screen named `name` as it
    // shows; `drive` first brings it to the state to check.
    void check(const QString& name, const std::function<void()>& open,
               const std::function<void(Screen&)>& drive = {}) {
        bool shown = false;
        QStringList unnamed;
        fakes.opener->on(name, [&](Screen& s) {
            shown = true;
            if (drive) drive(s);
            unnamed = unheard(&s);
        });
        open();
        ASSERT_TRUE(shown) << name.toStdString() << " did not open";
        report(name, unnamed);
    }

    // What assistive technology misses on a screen: controls without a name,
    // labels whose shown text is not read, and frames heard by another caption
    // than their own.
    static QStringList unheard(QWidget* screen) {
        return ui::unnamedControls(screen) + ui::unreadValues(screen) + ui::misheardFrames(screen);
    }

    static void report(const QString& name, const QStringList& unnamed) {
        if (kPendingScreens.contains(name)) {
            if (unnamed.isEmpty()) {
                ADD_FAILURE() << name.toStdString()
                              << " is fully named: take it off the pending list";
            } else {
                GTEST_SKIP() << name.toStdString() << " still to be named:\n  "
                             << unnamed.join(QStringLiteral("\n  ")).toStdString();
            }
            return;
        }
        EXPECT_TRUE(unnamed.isEmpty())
            << name.toStdString() << " hides from assistive technology:\n  "
            << unnamed.join(QStringLiteral("\n  ")).toStdString();
    }

    qint32 timeKey = 0;
    qint32 sessionKey = 0;
};

class IndexedScreenNames : public AccessibleNames, public ::testing::WithParamInterface<QString> {};

TEST_P(IndexedScreenNames, EveryReachedControlIsNamed) {
    const ScreenWay way = way_to(app, GetParam());
    ASSERT_TRUE(way) << "nothing opens " << GetParam().toStdString();
    check(GetParam(), [&] { way.open(app); });
}

INSTANTIATE_TEST_SUITE_P(ScreenIndex, IndexedScreenNames, ::testing::ValuesIn(indexed_screens()),
                         screen_test_name);

// The screens as other screens open them, in the modes only a hand-over gives.
TEST_F(AccessibleNames, ScreensOpenedFromOtherScreens) {
    {
        SCOPED_TRACE("splits of a swim just logged");
        check(QStringLiteral("frmlogsplits"), [&] {
            open_logsplits(
                app, nullptr,
                {QStringLiteral("Ann Lee"), QStringLiteral("Freestyle"), QStringLiteral("200"),
                 QStringLiteral("S"), 15000, QStringLiteral("02:30.00"), QDate(2026, 12, 1)});
        });
    }
    {
        SCOPED_TRACE("splits of one event");
        check(QStringLiteral("Frmshowsplits"), [&] {
            open_showsplits(
                app, nullptr,
                {QStringLiteral("Ann Lee"), QStringLiteral("Freestyle"), QStringLiteral("200")});
        });
    }
    {
        SCOPED_TRACE("a time amended");
        check(QStringLiteral("frmlogtimes"), [&] {
            LogTimeHandOver handOver;
            handOver.swimmer = QStringLiteral("Ann Lee");
            handOver.editTimeKey = timeKey;
            open_logtimes(app, nullptr, handOver);
        });
    }
    {
        SCOPED_TRACE("a time logged for one cell of the best-time table");
        check(QStringLiteral("frmlogtimes"), [&] {
            open_logtimes(app, nullptr,
                          {QStringLiteral("Ann Lee"), QStringLiteral("Backstroke"),
                           QStringLiteral("100"), QStringLiteral("L"), true, 0});
        });
    }
    {
        SCOPED_TRACE("a session amended");
        check(QStringLiteral("Frmlogdistance"),
              [&] { open_logdistance(app, nullptr, sessionKey); });
    }
    {
        SCOPED_TRACE("sessions deleted by dates");
        check(QStringLiteral("FrmDeleteDiary"), [&] { open_deletediary(app, nullptr); });
    }
    {
        SCOPED_TRACE("the bike and run plan of the main window's hidden button");
        std::unique_ptr<Screen> plan = open_Command1(app, nullptr);
        check(QStringLiteral("frmbikerunplan"), [&] { fakes.opener->open(*plan); });
    }
}

TEST_F(AccessibleNames, SettingsWhileChanged) {
    std::unique_ptr<Screen> screen =
        find_menu_entry(QStringLiteral("mnumaintcontrol"))->make()(app, nullptr);
    check(
        screen->objectName(), [&] { fakes.opener->open(*screen); },
        [](Screen& s) { ui::click(&s, QStringLiteral("Cmdchange")); });
}

TEST_F(AccessibleNames, MainWindowAndSplash) {
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    window.show();
    QApplication::processEvents();
    report(window.objectName(), unheard(&window));

    frmSplash splash;
    splash.show();
    QApplication::processEvents();
    report(splash.objectName(), unheard(&splash));
}

// The audit itself, on a small screen of every kind of control it judges.
TEST(UnnamedControls, ListWhatAssistiveTechnologyCannotName) {
    QDialog screen;
    auto* layout = new QVBoxLayout(&screen);
    auto add = [&](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        layout->addWidget(widget);
        return widget;
    };
    auto* caption = add(new QLabel(QStringLiteral("&Pool")), "lblpool");
    caption->setBuddy(add(new QLineEdit, "labelled"));
    add(new QLineEdit, "bare");
    add(new QLineEdit, "named")->setAccessibleName(QStringLiteral("Coach"));
    add(new QToolButton, "arrow");
    add(new QTableView, "grid");
    auto* list = add(new QComboBox, "list");
    list->addItem(QStringLiteral("Ann Lee"));  // its shown item is no name
    auto* waiting = add(new QComboBox, "waiting");
    waiting->setAccessibleName(QStringLiteral("Name"));
    waiting->setPlaceholderText(QStringLiteral("Swimmer"));
    waiting->addItem(QStringLiteral("Ann Lee"));
    waiting->setCurrentIndex(-1);
    auto* told = add(new QComboBox, "told");
    told->setAccessibleName(QStringLiteral("Name"));
    told->setAccessibleDescription(QStringLiteral("Swimmer"));
    told->setPlaceholderText(QStringLiteral("Swimmer"));
    auto* value = add(new QLabel(QStringLiteral("02:30.00")), "value");
    value->setFrameShape(QFrame::Panel);
    auto* best = add(new QLabel(QStringLiteral("02:31.00")), "best");
    best->setFrameShape(QFrame::Panel);
    best->setAccessibleName(QStringLiteral("Best time"));
    add(new QLabel(QStringLiteral("Swim date")), "plain");
    add(new QLineEdit, "hidden")->hide();
    screen.show();

    EXPECT_EQ(
        ui::unnamedControls(&screen),
        QStringList({"bare (QLineEdit)", "arrow (QToolButton)", "grid (QTableView)",
                     "list (QComboBox)", "waiting (QComboBox) shows only the placeholder Swimmer",
                     "value (QLabel)"}));
}

// Labels made while the label interface is taken out get Qt's own.
class WithoutLabelInterface {
public:
    WithoutLabelInterface() { remove_label_accessibility(); }
    ~WithoutLabelInterface() { install_label_accessibility(); }
};

struct LabelCase {
    const char* what;
    QString text;
    QString caption;  // the accessible name
    QString toolTip;
    QString description;  // what is read after the caption
    QString value;
};

// A value label is read as its caption, then the text it shows; a caption is
// not read twice, whatever its spacing, case or closing colon.
TEST(LabelAccessibility, ValueLabelsGiveCaptionThenShownText) {
    const LabelCase cases[] = {
        {"a best time", "02:31.00", "Best time:", "", "02:31.00", "02:31.00"},
        {"a mode with spaces", " Create  Mode ", "Mode", "", "Create Mode", "Create Mode"},
        {"a name in markup", "<b>Ann Lee</b>", "Swimmer", "", "Ann Lee", "Ann Lee"},
        {"a figure with a tip", "2500", "Distance", "Metres swum", "2500, Metres swum", "2500"},
        {"a caption named as shown", "  Log Training Session.  ", "Log Training Session.", "", "",
         ""},
        {"a caption without its colon", "Best time:", "best time", "Tip", "Tip", ""},
        {"nothing shown yet", "", "Best time", "", "", ""},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        QLabel label(c.text);
        label.setAccessibleName(c.caption);
        label.setToolTip(c.toolTip);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->role(), QAccessible::StaticText);
        EXPECT_EQ(face->text(QAccessible::Name), c.caption);
        EXPECT_EQ(face->text(QAccessible::Description), c.description);
        EXPECT_EQ(face->text(QAccessible::Value), c.value);
    }
}

// The interface is made the first time it is asked for, which may be before
// the form names the label or the screen fills it: it reads what the label
// shows when asked.
TEST(LabelAccessibility, ReadsTheLabelAsItIsWhenAsked) {
    QLabel label;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label);
    label.setAccessibleName(QStringLiteral("Current Target"));
    label.setText(QStringLiteral("01:05.20"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Current Target"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("01:05.20"));
    label.setPixmap(QPixmap(8, 8));
    EXPECT_EQ(face->role(), QAccessible::Graphic);
    EXPECT_EQ(face->text(QAccessible::Description), QString());
}

// Every other label reads as Qt's own interface reads it.
TEST(LabelAccessibility, OtherLabelsReadAsQtReadsThem) {
    struct Form {
        QWidget window;
        std::vector<QLabel*> labels;
        Form() {
            auto* layout = new QVBoxLayout(&window);
            auto add = [&](QLabel* label) {
                layout->addWidget(label);
                labels.push_back(label);
                return label;
            };
            add(new QLabel(QStringLiteral("Swim date")));
            auto* edit = new QLineEdit;
            layout->addWidget(edit);
            add(new QLabel(QStringLiteral("&Pool && lane")))->setBuddy(edit);
            add(new QLabel(QStringLiteral("Fish & chips")));
            add(new QLabel(QStringLiteral("<i>Note</i>")));
            add(new QLabel(QStringLiteral("Distances")))->setAccessibleName("Distances");
            add(new QLabel(QStringLiteral("Total")))->setAccessibleDescription("All sessions");
            auto* picture = add(new QLabel);
            picture->setPixmap(QPixmap(16, 12));
            picture->setToolTip(QStringLiteral("Picture of swimmer"));
            add(new QLabel);
            window.show();
        }
    };
    auto read = [](QLabel* label) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        QStringList said = {QString::number(face->role()), face->text(QAccessible::Name),
                            face->text(QAccessible::Description), face->text(QAccessible::Value),
                            face->state().readOnly ? "read only" : "writable"};
        for (const auto& [other, relation] : face->relations()) {
            said << QString::number(int(relation)) + QLatin1Char(' ') +
                        other->object()->metaObject()->className();
        }
        if (QAccessibleImageInterface* image = face->imageInterface()) {
            said << image->imageDescription() << QString::number(image->imageSize().width());
        }
        return said;
    };
    std::unique_ptr<Form> qts;
    {
        WithoutLabelInterface without;
        qts = std::make_unique<Form>();
        for (QLabel* label : qts->labels) read(label);  // asked once, Qt's interface stays
    }
    Form ours;
    for (std::size_t i = 0; i < ours.labels.size(); ++i) {
        SCOPED_TRACE(ours.labels[i]->text().toStdString());
        EXPECT_EQ(read(ours.labels[i]), read(qts->labels[i]));
    }
}

std::vector<std::pair<QObject*, QAccessible::Event>> g_news;

void keepNews(QAccessibleEvent* event) {
    g_news.emplace_back(event->object(), event->type());
    if (event->type() == QAccessible::ValueChanged) {
        auto* changed = static_cast<QAccessibleValueChangeEvent*>(event);
        EXPECT_EQ(changed->value().toString(),
                  qobject_cast<QLabel*>(event->object())->text().simplified());
    }
}

// A shown value label tells assistive technology that its value changed; a
// label that shows the same again, or a caption, does not.
TEST(LabelAccessibility, TellsWhenTheShownValueChanges) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* best = new QLabel(QStringLiteral("02:31.00"));
    best->setAccessibleName(QStringLiteral("Best time"));
    auto* caption = new QLabel(QStringLiteral("Swim date"));
    layout->addWidget(best);
    layout->addWidget(caption);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAccessible::queryAccessibleInterface(best);
    QAccessible::queryAccessibleInterface(caption);
    const AccessibleUpdateSink before = set_label_update_sink(&keepNews);
    auto newsAfter = [&](const std::function<void()>& change) {
        g_news.clear();
        change();
        QApplication::processEvents();
        return g_news;
    };
    using News = std::vector<std::pair<QObject*, QAccessible::Event>>;
    const News changed = {{best, QAccessible::DescriptionChanged},
                          {best, QAccessible::ValueChanged}};

    EXPECT_EQ(newsAfter([&] { best->setText(QStringLiteral("02:29.50")); }), changed);
    EXPECT_EQ(newsAfter([&] {
                  best->setText(QStringLiteral("02:29.50"));
                  best->update();
              }),
              News());
    EXPECT_EQ(newsAfter([&] { caption->setText(QStringLiteral("Date of swim")); }), News());
    EXPECT_EQ(newsAfter([&] { best->clear(); }), changed);
    set_label_update_sink(before);
}

// The audit of shown values, on a small screen of every kind of label it judges.
TEST(UnreadValues, ListLabelsWhoseShownTextIsNotRead) {
    auto screen = [] {
        auto dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        auto add = [&](QLabel* label, const char* name) {
            label->setObjectName(QString::fromLatin1(name));
            layout->addWidget(label);
            return label;
        };
        add(new QLabel(QStringLiteral("Swim date")), "caption");
        add(new QLabel(QStringLiteral("Pool:")), "colon")->setAccessibleName("Pool");
        add(new QLabel(QStringLiteral("02:30.00")), "unnamed");
        add(new QLabel(QStringLiteral("02:31.00")), "best")->setAccessibleName("Best time");
        add(new QLabel(QStringLiteral("Remaining")), "hidden")->hide();
        add(new QLabel, "empty")->setAccessibleName(QStringLiteral("Coach"));
        add(new QLabel, "picture")->setPixmap(QPixmap(4, 4));
        dialog->show();
        return dialog;
    };
    {
        WithoutLabelInterface asQtReadsThem;
        auto dialog = screen();
        EXPECT_EQ(ui::unreadValues(dialog.get()),
                  QStringList({"best (QLabel) shows 02:31.00, read as Best time"}));
    }
    auto dialog = screen();
    EXPECT_EQ(ui::unreadValues(dialog.get()), QStringList());
}

// Frames made while the group box interface is taken out get Qt's own.
class WithoutGroupBoxInterface {
public:
    WithoutGroupBoxInterface() { remove_group_box_accessibility(); }
    ~WithoutGroupBoxInterface() { install_group_box_accessibility(); }
};

// The audit of frames, on a small screen of frames in a frame: Qt hears an
// inner frame by the outer one's title, the program by its own.
TEST(MisheardFrames, ListFramesHeardByAnotherCaption) {
    auto screen = [] {
        auto dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        auto* outer = new QGroupBox(QStringLiteral("Swimmer Details"));
        outer->setObjectName(QStringLiteral("outer"));
        layout->addWidget(outer);
        layout->addWidget(new QGroupBox(QStringLiteral("Course &Type")));
        auto* inside = new QVBoxLayout(outer);
        auto add = [&](const QString& title, const char* name) {
            auto* frame = new QGroupBox(title);
            frame->setObjectName(QString::fromLatin1(name));
            inside->addWidget(frame);
            return frame;
        };
        add(QStringLiteral("&Logging && Details"), "logging");
        add(QString(), "untitled");
        add(QStringLiteral("KM's per week"), "named")->setAccessibleName(QStringLiteral("Graph"));
        add(QStringLiteral("Scale factors"), "hidden")->hide();
        dialog->show();
        return dialog;
    };
    {
        WithoutGroupBoxInterface asQtHearsThem;
        auto dialog = screen();
        EXPECT_EQ(ui::misheardFrames(dialog.get()),
                  QStringList({"logging (QGroupBox) titled Logging & Details, heard as Swimmer "
                               "Details",
                               "untitled (QGroupBox) titled , heard as Swimmer Details"}));
    }
    auto dialog = screen();
    EXPECT_EQ(ui::misheardFrames(dialog.get()), QStringList());
}

// An inner frame is heard by its caption as it is when asked: the title it
// shows now, or the accessible name set for it.
TEST(GroupBoxAccessibility, AnInnerFrameIsHeardByItsOwnCaption) {
    QGroupBox outer(QStringLiteral("Swimmer Details"));
    auto* inner = new QGroupBox(&outer);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(inner);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(QAccessible::Name), QString());
    inner->setTitle(QStringLiteral("Logging Details"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Logging Details"));
    inner->setAccessibleName(QStringLiteral("Swim graph"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Swim graph"));
}

// In all else a frame reads as Qt's own interface reads it, and so does a
// frame that sits in no other.
TEST(GroupBoxAccessibility, OtherwiseFramesReadAsQtReadsThem) {
    struct Form {
        QWidget window;
        std::vector<QGroupBox*> frames;
        Form() {
            auto* layout = new QVBoxLayout(&window);
            auto add = [&](const QString& title) {
                auto* frame = new QGroupBox(title);
                layout->addWidget(frame);
                frames.push_back(frame);
                return frame;
            };
            auto* pool = add(QStringLiteral("&Pool && lane"));
            auto* inside = new QVBoxLayout(pool);
            inside->addWidget(new QLineEdit);
            inside->addWidget(new QLabel(QStringLiteral("Lane")));
            add(QString())->setLayout(new QVBoxLayout);
            frames.back()->layout()->addWidget(new QLineEdit);
            auto* splits = add(QStringLiteral("Splits"));
            splits->setCheckable(true);
            splits->setChecked(false);
            splits->setLayout(new QVBoxLayout);
            splits->layout()->addWidget(new QLineEdit);
            add(QStringLiteral("Course"))->setToolTip(QStringLiteral("Pool length"));
            add(QStringLiteral("Zoom"))->setAccessibleName(QStringLiteral("Zoom scale"));
            add(QStringLiteral("Show as"))->setAccessibleDescription(QStringLiteral("Graph"));
            window.show();
        }
    };
    auto read = [](QGroupBox* frame) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(frame);
        QStringList said = {
            QString::number(face->role()),          face->text(QAccessible::Name),
            face->text(QAccessible::Description),   face->state().checkable ? "checkable" : "",
            face->state().checked ? "checked" : "", face->state().focusable ? "focusable" : ""};
        said << face->actionInterface()->actionNames();
        for (const QString& action : face->actionInterface()->actionNames()) {
            said << face->actionInterface()->keyBindingsForAction(action);
        }
        for (const auto& [other, relation] : face->relations()) {
            said << QString::number(int(relation)) + QLatin1Char(' ') +
                        other->object()->metaObject()->className();
        }
        for (QWidget* held : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            for (const auto& [other, relation] :
                 QAccessible::queryAccessibleInterface(held)->relations(QAccessible::Label)) {
                said << QStringLiteral("labels ") + other->text(QAccessible::Name);
            }
        }
        return said;
    };
    std::unique_ptr<Form> qts;
    {
        WithoutGroupBoxInterface without;
        qts = std::make_unique<Form>();
        for (QGroupBox* frame : qts->frames) read(frame);  // asked once, Qt's interface stays
    }
    Form ours;
    for (std::size_t i = 0; i < ours.frames.size(); ++i) {
        SCOPED_TRACE(ours.frames[i]->title().toStdString());
        EXPECT_EQ(read(ours.frames[i]), read(qts->frames[i]));
    }
    QAccessibleInterface* splits = QAccessible::queryAccessibleInterface(ours.frames[2]);
    splits->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(ours.frames[2]->isChecked());
}

}  // namespace
