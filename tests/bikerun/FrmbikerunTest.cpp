#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <memory>

#include "bikerun/frmbikerun.h"
#include "common/Distances.h"
#include "shell/FrmMain.h"
#include "store/ControlRow.h"
#include "store/TriData.h"
#include "support/Printing.h"
#include "support/ScreenTest.h"

namespace {

const QString kAnn = QStringLiteral("Ann Lee");
const QString kRoute = QStringLiteral("O'Neill's Loop");

class FrmbikerunTest : public ScreenTest {
protected:
    FrmbikerunTest() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.addSwimmer(QStringLiteral("Zed"), QStringLiteral("Other"), false);
        setDefault(QStringLiteral("bike"));
    }

    void setDefault(const QString& bikeOrRun) {
        ControlRow row = *read_control(db);
        row.defaultswimmer = kAnn;
        row.bikerundefault = bikeOrRun;
        save_control(db, row);
    }

    std::unique_ptr<frmbikerun> open() {
        auto screen = std::make_unique<frmbikerun>(app);
        EXPECT_TRUE(screen->load());
        screen->show();
        QApplication::setActiveWindow(screen.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return screen;
    }

    void typeIn(QWidget* screen, const char* name, const QString& text) {
        auto* box = ui::find<QLineEdit>(screen, QString::fromLatin1(name));
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    QString box(QWidget* screen, const char* name) {
        return ui::text(screen, QString::fromLatin1(name));
    }
    QTableView* list(QWidget* screen) { return ui::find<QTableView>(screen, "ListView1"); }
    void openRow(QWidget* screen, int row) {
        QTableView* view = list(screen);
        const QModelIndex index = view->model()->index(row, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    void chooseLeg(QWidget* screen, const char* option) {
        QTest::mouseClick(ui::find<QRadioButton>(screen, QString::fromLatin1(option)),
                          Qt::LeftButton);
    }

    qint64 addSession(const QString& leg, const QDate& date, const QString& route = {}) {
        TriSession session;
        session.fullname = kAnn;
        session.logdate = date;
        session.kilometres = 10;
        session.miles = 10 / 1.6093;
        session.seconds = 1800;
        session.time_text = QStringLiteral("00:30.00");
        session.leg = leg;
        session.route = route;
        return add_tri_session(db, session);
    }
};

TEST_F(FrmbikerunTest, OpensOnTheLegOfTheSettingsWithItsSessionsListed) {
    struct Case {
        const char* setting;
        const char* leg;
    };
    addSession(kBikeLeg, QDate(2026, 5, 1));
    for (const Case& c : {Case{"bike", "Bike"}, Case{"Bike", "Run"}, Case{"", "Run"}}) {
        setDefault(QString::fromLatin1(c.setting));
        fakes.messages->clear();
        auto screen = open();
        const QString leg = QString::fromLatin1(c.leg);
        EXPECT_EQ(box(screen.get(), "lblmode"), leg + QStringLiteral(" Create mode"));
        EXPECT_EQ(ui::find<QGroupBox>(screen.get(), "Frame3")->title(),
                  QStringLiteral("Note about ") + QStringLiteral("this ") + leg);
        EXPECT_EQ(ui::items(screen.get(), "CmbSwimmer"), QStringList({kAnn}));
        EXPECT_EQ(list(screen.get())->model()->headerData(6, Qt::Horizontal).toString(),
                  QStringLiteral("Max HR"));
        if (leg == kBikeLeg) {
            EXPECT_TRUE(fakes.messages->shown.isEmpty());
            EXPECT_EQ(list(screen.get())->model()->rowCount(), 1);
        } else {
            EXPECT_EQ(fakes.messages->texts(),
                      QStringList({"No Run sessions have been logged yet."}));
            EXPECT_FALSE(list(screen.get())->isEnabled());
        }
        EXPECT_EQ(ui::find<QComboBox>(screen.get(), "Cmbroute")->placeholderText(),
                  QStringLiteral("No ") + leg + QStringLiteral(" routes exist yet"));
    }
}

TEST_F(FrmbikerunTest, ASwimmerListWaitingForAPickSaysSoToAssistiveTechnology) {
    ControlRow row = *read_control(db);
    row.defaultswimmer = QStringLiteral("Zed Other");  // not one of the user's own
    save_control(db, row);
    auto screen = open();
    EXPECT_EQ(box(screen.get(), "CmbSwimmer"), QString());
    EXPECT_EQ(ui::unnamedControls(screen.get()), QStringList());
}

TEST_F(FrmbikerunTest, ADistanceBoxFillsTheOtherOrIsRefused) {
    struct Case {
        const char* name;
        const char* typed;
        const char* message;
        const char* km;
        const char* miles;
    };
    const Case cases[] = {
        {"Txtkliks", "1000", nullptr, "1000", "621.388181196794"},
        {"Txtkliks", "1000.5", "Please enter a distance less than 1000 KM's", "", ""},
        {"txtmiles", "600", nullptr, "965.58", "600"},
        {"txtmiles", "601", "Please enter a milage less than 600.00", "", ""},
        {"txtmiles", "6.2", nullptr, "9.97766", "6.2"},
    };
    for (const Case& c : cases) {
        auto screen = open();
        fakes.messages->clear();
        typeIn(screen.get(), c.name, QString::fromLatin1(c.typed));
        tab();
        EXPECT_EQ(fakes.messages->last(), c.message ? QString::fromLatin1(c.message) : QString());
        EXPECT_EQ(box(screen.get(), "Txtkliks"), QString::fromLatin1(c.km)) << c.typed;
        EXPECT_EQ(box(screen.get(), "txtmiles"), QString::fromLatin1(c.miles)) << c.typed;
    }
}

TEST_F(FrmbikerunTest, AnEmptyPulseIsStoredAsNoValueAndLoadsBackEmpty) {
    auto screen = open();
    typeIn(screen.get(), "txtmins", "5");
    typeIn(screen.get(), "Txtavg", "29");
    tab();
    EXPECT_EQ(fakes.messages->last(),
              QStringLiteral("Please enter a pulse between 30 and 230 bpm."));
    EXPECT_EQ(box(screen.get(), "Txtavg"), QString());
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("New Data saved."));

    const QVector<TriSession> sessions = list_tri_sessions(db, kAnn, kBikeLeg);
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].avhr, std::nullopt);
    EXPECT_EQ(sessions[0].maxhr, std::nullopt);
    EXPECT_EQ(sessions[0].time_text, QStringLiteral("00:05.00"));
    EXPECT_EQ(sessions[0].seconds, 300);
    EXPECT_EQ(sessions[0].kilometres, 0);
    EXPECT_EQ(sessions[0].metres, 0);
    EXPECT_EQ(list(screen.get())->model()->index(0, 5).data().toString(), QString());

    fakes.messages->clear();
    openRow(screen.get(), 0);
    EXPECT_EQ(box(screen.get(), "lblmode"), QStringLiteral("Bike Edit mode"));
    EXPECT_EQ(box(screen.get(), "Txtavg"), QString());
    typeIn(screen.get(), "Txtavg", "");
    tab();  // leaving the empty box is never refused
    typeIn(screen.get(), "Txtmax", "171");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Data has been amended and saved."}));
    const TriSession amended = *read_tri_session(db, sessions[0].triid);
    EXPECT_EQ(amended.avhr, std::nullopt);
    EXPECT_EQ(amended.maxhr, 171.0);
}

TEST_F(FrmbikerunTest, ALegSwitchWhileAmendingMovesTheSessionToTheOtherLeg) {
    const qint64 key = addSession(kBikeLeg, QDate(2026, 5, 1), kRoute);
    auto screen = open();
    openRow(screen.get(), 0);
    EXPECT_EQ(box(screen.get(), "txtroute"), kRoute);
    chooseLeg(screen.get(), "Optrun");
    EXPECT_EQ(box(screen.get(), "lblmode"), QStringLiteral("Run Edit mode"));
    EXPECT_EQ(box(screen.get(), "txtmins"), QStringLiteral("30")) << "the boxes stay";
    fakes.messages->clear();
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Data has been amended and saved."}));
    EXPECT_TRUE(list_tri_sessions(db, kAnn, kBikeLeg).isEmpty());
    const QVector<TriSession> runs = list_tri_sessions(db, kAnn, kRunLeg);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].triid, key);
    EXPECT_EQ(list(screen.get())->model()->rowCount(), 1) << "listed among the runs";
}

TEST_F(FrmbikerunTest, ANewRouteIsOfferedOnceAndStoredWithTheSession) {
    add_route(db, {QStringLiteral("Abbey Hill"), 30, 18.6}, kRunLeg);
    auto screen = open();
    fakes.messages->clear();
    EXPECT_EQ(ui::items(screen.get(), "Cmbroute"), QStringList());
    typeIn(screen.get(), "txtroute", kRoute);
    typeIn(screen.get(), "Txtkliks", "12.5");
    typeIn(screen.get(), "txtmins", "40");
    fakes.messages->answerYes();
    ui::click(screen.get(), "CmdUpdate");
    ASSERT_GE(fakes.messages->shown.size(), 3);
    EXPECT_EQ(fakes.messages->shown[0].text,
              QStringLiteral("Do you want to add this route to your Bike route library ?"));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Confirm route addition."));
    EXPECT_EQ(fakes.messages->shown[1].text, QStringLiteral("Bike route added"));
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("New Data saved."));
    EXPECT_EQ(route_names(db, kBikeLeg), QStringList({kRoute}));
    EXPECT_EQ(find_route(db, kRoute, kBikeLeg)->kilometres, 12.5);
    EXPECT_EQ(ui::items(screen.get(), "Cmbroute"), QStringList({kRoute}));

    // The same name in other letters is not offered again.
    fakes.messages->clear();
    typeIn(screen.get(), "txtroute", kRoute.toUpper());
    typeIn(screen.get(), "txtmins", "41");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"New Data saved."}));
    EXPECT_EQ(route_names(db, kBikeLeg).size(), 1);
    EXPECT_EQ(list_tri_sessions(db, kAnn, kBikeLeg).size(), 2);

    // A blank name is never offered.
    fakes.messages->clear();
    typeIn(screen.get(), "txtroute", "  ");
    typeIn(screen.get(), "txtmins", "42");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"New Data saved."}));
}

TEST_F(FrmbikerunTest, PickingAndDeletingARouteOfTheLegOnly) {
    add_route(db, {kRoute, 12.5, 7.76735225253216}, kBikeLeg);
    add_route(db, {kRoute, 5, 3.1}, kRunLeg);
    auto screen = open();
    ui::pick(screen.get(), "Cmbroute", kRoute);
    EXPECT_EQ(box(screen.get(), "txtroute"), kRoute);
    EXPECT_EQ(box(screen.get(), "Txtkliks"), QStringLiteral("12.5"));
    EXPECT_EQ(box(screen.get(), "txtmiles"), QStringLiteral("7.76735225253216"));
    typeIn(screen.get(), "txtmins", "40");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_FALSE(fakes.messages->texts().contains(
        QStringLiteral("Do you want to add this route to your Bike route library ?")))
        << "a picked route is not offered";

    ui::pick(screen.get(), "Cmbroute", kRoute);
    fakes.messages->answerNo();
    ui::click(screen.get(), "Cmddeleteroute");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Deletion cancelled."));
    fakes.messages->answerYes();
    ui::click(screen.get(), "Cmddeleteroute");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Route has been deleted"));
    EXPECT_TRUE(route_names(db, kBikeLeg).isEmpty());
    EXPECT_EQ(route_names(db, kRunLeg), QStringList({kRoute}));
    EXPECT_EQ(box(screen.get(), "txtroute"), QString());
    EXPECT_FALSE(ui::isEnabled(screen.get(), "Cmbroute"));
    EXPECT_EQ(list_tri_sessions(db, kAnn, kBikeLeg)[0].route, kRoute) << "sessions keep the name";
}

TEST_F(FrmbikerunTest, AFailedRouteWriteStoresNeitherAndASecondSaveStoresOnce) {
    db.executeScript(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON routes "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    auto screen = open();
    typeIn(screen.get(), "txtroute", kRoute);
    typeIn(screen.get(), "txtmins", "40");
    fakes.messages->answerYes();
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Error saving data."));
    EXPECT_TRUE(list_tri_sessions(db, kAnn, kBikeLeg).isEmpty());
    EXPECT_EQ(box(screen.get(), "txtmins"), QStringLiteral("40")) << "the entry stays";

    fakes.messages->answerNo();
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("New Data saved."));
    EXPECT_EQ(list_tri_sessions(db, kAnn, kBikeLeg).size(), 1);
}

TEST_F(FrmbikerunTest, OpensFromTheMainWindowWhichThenShowsTheSwimmerPickedThere) {
    program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
    db.execute(QStringLiteral("INSERT INTO diary (fullname, distance, Date, Month, year) "
                              "VALUES (?, 2500, ?, 12, 2026)"),
               QStringLiteral("Bob Ray"), QDate(2026, 12, 2));
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    EXPECT_EQ(ui::text(&window, "lbltotdist"), QString());
    for (const char* trigger : {"mnubikerun", "tri"}) {
        QAction* action = window.findChild<QAction*>(QString::fromLatin1(trigger));
        ASSERT_TRUE(action) << trigger;
        ASSERT_TRUE(action->isEnabled()) << trigger;
        fakes.sound->played.clear();
        fakes.opener->on("frmbikerun", [&](Screen& s) {
            EXPECT_EQ(s.windowTitle(), QStringLiteral("Maintain Bike or Run Sessions"));
            EXPECT_EQ(s.helpContext(), 690);
            ui::pick(&s, "CmbSwimmer", QStringLiteral("Bob Ray"));
            ui::click(&s, "CmdQuittri");
        });
        action->trigger();
        QApplication::processEvents();
        EXPECT_EQ(fakes.sound->played, QStringList({"waterff.wav"}));
        EXPECT_EQ(ui::text(&window, "Cmbswimmer"), QStringLiteral("Bob Ray"));
        EXPECT_EQ(ui::text(&window, "lbltotdist"), QStringLiteral("2,500")) << "the totals follow";
        app.state.current_swimmer = kAnn;
        ui::pick(&window, "Cmbswimmer", kAnn);
    }
    EXPECT_EQ(fakes.opener->opened, QStringList({"frmbikerun", "frmbikerun"}));
}

}  // namespace
