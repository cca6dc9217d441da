// The main of every test executable: headless, a pinned locale, settings
// that never touch the real user's, labels, frames and list boxes read by
// assistive technology as the program reads them, and the program's last
// error boundary, where a failure that reaches the event loop fails its test.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "screenkit/ComboBoxAccessibility.h"
#include "screenkit/GroupBoxAccessibility.h"
#include "screenkit/GuardedApplication.h"
#include "screenkit/LabelAccessibility.h"

namespace {

// A failure that reached the application's last boundary untold (no test had
// set a program whose error box would tell it) fails the test it came in:
// every handler must have caught it itself.
class EventLoopFailures : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { m_before = untold(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        EXPECT_EQ(untold(), m_before) << "a failure reached the event loop (see above)";
    }

private:
    static int untold() { return GuardedApplication::instance()->failuresUntold(); }
    int m_before = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qunsetenv("KESTROVA_DB_PASSWORD");
    qunsetenv("KESTROVA_HOME");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));

    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KestrovaTests"));
    install_label_accessibility();
    install_group_box_accessibility();
    install_combo_box_accessibility();
    ::testing::InitGoogleTest(&argc, argv);
    // Added after the printer, it sees a test end first (ends are told in
    // reverse), so its failure is printed with the test.
    ::testing::UnitTest::GetInstance()->listeners().Append(new EventLoopFailures);
    const int result = RUN_ALL_TESTS();
    // The platform's accessibility owns the bridges its plugins made (the one
    // AccessibleNews listens through among them) and frees them only when
    // told, which nothing does on this platform. It keeps their addresses, so
    // from here on a notice (one sent as the application ends) goes to a
    // handler that drops it.
    QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    QAccessible::cleanup();
    return result;
}
