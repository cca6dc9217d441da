#include <functional>
#include <memory>

#include "bikerun/Frmgraphbikerunweek.h"
#include "longdistance/Frmgraphlongdistance.h"
#include "longdistance/Frmgraphlongdistmon.h"
#include "support/ScreenTest.h"
#include "trainingdiary/Frmweeklydistance.h"
#include "trainingdiary/frmshowdistances.h"

namespace {

const QString kAnn = QStringLiteral("Ann Lee");

// Every weekly and monthly graph draws as it opens; with nothing to draw it
// tells so.
struct Graph {
    const char* name;
    std::function<std::unique_ptr<Screen>(AppContext&)> make;
    QString told;
};

template <typename S>
Graph graph(const char* name, const QString& told) {
    return {name, [](AppContext& app) { return std::make_unique<S>(app); }, told};
}

class PeriodGraphOpening : public ScreenTest {
protected:
    PeriodGraphOpening() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.setControl([](ControlRow& row) {
            row.defaultswimmer = kAnn;
            row.bikerundefault = QStringLiteral("bike");
        });
    }

    static QList<Graph> graphs() {
        const QString noDistances = QStringLiteral("No distances were found for Ann Lee");
        return {
            graph<Frmweeklydistance>("Frmweeklydistance", noDistances),
            graph<frmshowdistances>("frmshowdistances", noDistances),
            graph<Frmgraphlongdistance>("Frmgraphlongdistance", noDistances),
            graph<Frmgraphlongdistmon>("Frmgraphlongdistmon", noDistances),
            graph<Frmgraphbikerunweek>("Frmgraphbikerunweek",
                                       QStringLiteral("No bike sessions were found for Ann Lee")),
        };
    }
};

TEST_F(PeriodGraphOpening, NothingToShowIsToldOverTheShownScreen) {
    for (const Graph& g : graphs()) {
        SCOPED_TRACE(g.name);
        fakes.messages->clear();
        std::unique_ptr<Screen> screen = g.make(app);
        ASSERT_EQ(screen->objectName(), QString::fromLatin1(g.name));
        fakes.opener->open(*screen);
        EXPECT_EQ(fakes.opener->opened.last(), screen->objectName());
        ASSERT_EQ(fakes.messages->shown.size(), 1);
        EXPECT_EQ(fakes.messages->last(), g.told);
        EXPECT_EQ(fakes.messages->shown[0].window, screen->objectName());
    }
}

TEST_F(PeriodGraphOpening, AStoreThatCannotBeReadIsToldAtOnceAndTheScreenStaysShut) {
    db.execute(QStringLiteral("DROP TABLE control"));
    for (const Graph& g : graphs()) {
        SCOPED_TRACE(g.name);
        fakes.messages->clear();
        std::unique_ptr<Screen> screen = g.make(app);
        fakes.opener->open(*screen);
        EXPECT_EQ(fakes.opener->refused.last(), screen->objectName());
        EXPECT_FALSE(screen->isVisible());
        ASSERT_EQ(fakes.messages->shown.size(), 1);
        EXPECT_TRUE(fakes.messages->last().contains(QStringLiteral("control")))
            << fakes.messages->last().toStdString();
        EXPECT_EQ(fakes.messages->shown[0].window, QString()) << "no screen came up";
    }
}

}  // namespace
