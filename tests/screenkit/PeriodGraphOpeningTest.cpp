/*
 * Opens each weekly and monthly graph screen through one table and checks what the user is told.
 * Each Graph entry pairs a screen's object name with a member pointer to driveScreen for that
 * screen type, and gives the message expected when there is nothing to draw. The tests call that
 * pointer on the fixture, then read the fake message sink and the fake screen opener that
 * SwimmersScreenTest supplies.
 */
#include "bikerun/Frmgraphbikerunweek.h"
#include "longdistance/Frmgraphlongdistance.h"
#include "longdistance/Frmgraphlongdistmon.h"
#include "support/SwimmersScreenTest.h"
#include "trainingdiary/Frmweeklydistance.h"
#include "trainingdiary/frmshowdistances.h"

namespace {

// Every weekly and monthly graph draws as it opens; with nothing to draw it
// tells so.
class PeriodGraphOpening : public SwimmersScreenTest {
protected:
    using Open = bool (PeriodGraphOpening::*)(const std::function<void(Screen&)>&);
    struct Graph {
        const char* name;
        Open open;
        QString told;
    };

    static QList<Graph> graphs() {
        // Every graph but the last expects this message; the bike-run graph names run sessions
        // instead.
        const QString noDistances = QStringLiteral("No distances were found for Ann Lee");
        return {
            {"Frmweeklydistance", &PeriodGraphOpening::driveScreen<Frmweeklydistance>, noDistances},
            {"frmshowdistances", &PeriodGraphOpening::driveScreen<frmshowdistances>, noDistances},
            {"Frmgraphlongdistance", &PeriodGraphOpening::driveScreen<Frmgraphlongdistance>,
             noDistances},
            {"Frmgraphlongdistmon", &PeriodGraphOpening::driveScreen<Frmgraphlongdistmon>,
             noDistances},
            {"Frmgraphbikerunweek", &PeriodGraphOpening::driveScreen<Frmgraphbikerunweek>,
             QStringLiteral("No run sessions were found for Ann Lee")},
        };
    }
};

TEST_F(PeriodGraphOpening, NothingToShowIsToldOverTheShownScreen) {
    for (const Graph& g : graphs()) {
        SCOPED_TRACE(g.name);
        fakes.messages->clear();
        QStringList toldBeforeTheUserActs;
        EXPECT_TRUE(
            (this->*g.open)([&](Screen&) { toldBeforeTheUserActs = fakes.messages->texts(); }));
        ASSERT_EQ(fakes.messages->shown.size(), 1);
        EXPECT_EQ(fakes.messages->last(), g.told);
        // The message's window field must equal the screen's object name, so it was shown over
        // that screen.
        EXPECT_EQ(fakes.messages->shown[0].window, QString::fromLatin1(g.name));
        EXPECT_EQ(toldBeforeTheUserActs, QStringList{g.told}) << "told as the screen opens";
    }
}

TEST_F(PeriodGraphOpening, AStoreThatCannotBeReadIsToldAtOnceAndTheScreenStaysShut) {
    // The control table is dropped once, before the loop, because no case restores it, and every
    // graph then fails to read the store.
    db.execute(QStringLiteral("DROP TABLE control"));
    for (const Graph& g : graphs()) {
        SCOPED_TRACE(g.name);
        fakes.messages->clear();
        EXPECT_FALSE((this->*g.open)([](Screen&) {}));
        // The fake opener records each refused screen's name, and last() picks out this graph's
        // own refusal.
        EXPECT_EQ(fakes.opener->refused.last(), QString::fromLatin1(g.name));
        ASSERT_EQ(fakes.messages->shown.size(), 1);
        EXPECT_TRUE(fakes.messages->last().contains(QStringLiteral("control")))
            << fakes.messages->last().toStdString();
        // An empty window name means the message had no screen under it.
        EXPECT_EQ(fakes.messages->shown[0].window, QString()) << "no screen came up";
    }
}

}  // namespace
