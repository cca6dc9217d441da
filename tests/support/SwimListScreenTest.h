#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "support/ScreenDriving.h"
#include "support/ScreenTest.h"

// The fixture of the screens that list a swimmer's swims and act on the row the
// user clicks (the time list, the delete-or-edit screen, the split screens):
// Ann Lee, one of the user's own swimmers, and Bob Ray, who is not.
class SwimListScreenTest : public ScreenTest {
protected:
    SwimListScreenTest() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"), false);
    }

    static inline const QString kAnn = QStringLiteral("Ann Lee");
    static inline const QString kBob = QStringLiteral("Bob Ray");

    // The start most tests share once their swims are stored: `swimmer` on
    // short course as the settings' defaults, the screen opened as the user
    // meets it (made, loaded, a refused load failing the test, and shown) and
    // its list filled by a click on `fill`. The screen lives until the test
    // ends.
    template <typename S>
    S& openListed(const QString& fill, const QString& swimmer = kAnn) {
        program.setDefaults(swimmer, QStringLiteral("SC"));
        std::unique_ptr<S> screen = showScreen<S>();
        ui::click(screen.get(), fill);
        S& listed = *screen;
        m_listed = std::move(screen);
        return listed;
    }

private:
    std::unique_ptr<Screen> m_listed;
};
