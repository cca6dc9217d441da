// The application's last boundary: a failure that a handler let slip reaches
// the program's error box where its event was delivered, not the event loop.
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "screenkit/GuardedApplication.h"
#include "store/DataStore.h"
#include "store/DbError.h"
#include "support/ScreenTest.h"

namespace {

class LastBoundary : public ScreenTest {
protected:
    LastBoundary() { GuardedApplication::instance()->setProgram(&app); }
    ~LastBoundary() override { GuardedApplication::instance()->setProgram(nullptr); }
};

TEST_F(LastBoundary, AFailureThatSlipsPastAHandlerIsToldAndTheProgramGoesOn) {
    GuardedApplication* application = GuardedApplication::instance();
    ASSERT_NE(application, nullptr) << "the tests meet the boundary the program meets";
    const int caught = application->failuresCaught();
    const int untold = application->failuresUntold();

    QWidget window;
    window.setObjectName("Boundary");
    auto* button = new QPushButton("Go", &window);
    button->setObjectName("Cmdgo");
    int clicks = 0;
    // Connected past the screens' own boundary, as no handler should be.
    QObject::connect(button, &QPushButton::clicked, [&] {
        ++clicks;
        throw DbError(5, "The database file is locked by another program (database is locked).",
                      "SQLCipher step");
    });
    window.show();
    QTest::mouseClick(button, Qt::LeftButton);
    const DbError locked(5, "The database file is locked by another program (database is locked).",
                         "SQLCipher step");
    EXPECT_EQ(fakes.messages->texts(), QStringList{dao_error_text(locked, "Boundary.Cmdgo")});
    EXPECT_EQ(application->failuresCaught(), caught + 1);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2) << "the button still works";

    // Any other failure, from a call the event loop makes later.
    fakes.messages->clear();
    QTimer::singleShot(0, &window, [] { throw std::runtime_error("disk gone"); });
    QTest::qWait(20);
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_TRUE(fakes.messages->last().startsWith("Error Number  :0\r\nError Desc      :disk gone"))
        << fakes.messages->last().toStdString();
    EXPECT_EQ(application->failuresCaught(), caught + 3);
    EXPECT_EQ(application->failuresUntold(), untold) << "each told in the program's box";
}

}  // namespace
