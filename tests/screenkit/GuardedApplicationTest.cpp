// The application's last boundary: a failure that a handler let slip reaches
// the program's error box where its event was delivered, not the event loop.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "screenkit/GuardedApplication.h"
#include "store/DataStore.h"
#include "store/DbError.h"
#include "support/ScreenTest.h"

namespace {

const DbError kLocked(5, "The database file is locked by another program (database is locked).",
                      "SQLCipher step");

// An object whose event handler lets a failure out, as no handler should.
class Careless : public QObject {
public:
    int events = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        ++events;
        throw kLocked;
    }
};

class LastBoundary : public ScreenTest {
protected:
    LastBoundary() { GuardedApplication::instance()->setProgram(&app); }
    ~LastBoundary() override { GuardedApplication::instance()->setProgram(nullptr); }
};

// Each failure here leaves through Qt's core, whose frames let it pass whole.
// One let out of a widget's handler is caught the same way, but Qt's widget
// frames lose what they held on its way: the handlers' own boundary stays the
// rule.
TEST_F(LastBoundary, AFailureThatSlipsPastAHandlerIsToldAndTheProgramGoesOn) {
    GuardedApplication* application = GuardedApplication::instance();
    ASSERT_NE(application, nullptr) << "the tests meet the boundary the program meets";
    const int caught = application->failuresCaught();
    const int untold = application->failuresUntold();

    Careless careless;
    careless.setObjectName("Careless");
    QCoreApplication::postEvent(&careless, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&careless);
    EXPECT_EQ(fakes.messages->texts(), QStringList{dao_error_text(kLocked, "Careless")});
    EXPECT_EQ(application->failuresCaught(), caught + 1);
    QCoreApplication::postEvent(&careless, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&careless);
    EXPECT_EQ(careless.events, 2) << "the program goes on";

    // Any other failure, from a call the event loop makes later.
    fakes.messages->clear();
    QTimer::singleShot(0, &careless, [] { throw std::runtime_error("disk gone"); });
    QTest::qWait(20);
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_TRUE(fakes.messages->last().startsWith("Error Number  :0\r\nError Desc      :disk gone"))
        << fakes.messages->last().toStdString();
    EXPECT_EQ(application->failuresCaught(), caught + 3);
    EXPECT_EQ(application->failuresUntold(), untold) << "each told in the program's box";
}

}  // namespace
