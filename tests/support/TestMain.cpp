// The main of every test executable: headless, a pinned locale, settings
// that never touch the real user's, and labels, frames and list boxes read by
// assistive technology as the program reads them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "screenkit/ComboBoxAccessibility.h"
#include "screenkit/GroupBoxAccessibility.h"
#include "screenkit/LabelAccessibility.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qunsetenv("KESTROVA_DB_PASSWORD");
    qunsetenv("KESTROVA_HOME");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KestrovaTests"));
    install_label_accessibility();
    install_group_box_accessibility();
    install_combo_box_accessibility();
    ::testing::InitGoogleTest(&argc, argv);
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
