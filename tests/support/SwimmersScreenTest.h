#pragma once

#include "store/ControlRow.h"
#include "support/ScreenTest.h"

// A screen test whose database holds the user's own swimmers Ann Lee, the
// default swimmer, and Bob Ray.
class SwimmersScreenTest : public ScreenTest {
protected:
    static inline const QString kAnn = QStringLiteral("Ann Lee");
    static inline const QString kBob = QStringLiteral("Bob Ray");
    static inline const QString kOther = QStringLiteral("Zed Other");

    SwimmersScreenTest() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
        program.setControl([](ControlRow& row) { row.defaultswimmer = kAnn; });
    }

    // Adds Zed Other, a swimmer who is not one of the user's own.
    void addOtherSwimmer() {
        program.addSwimmer(QStringLiteral("Zed"), QStringLiteral("Other"), false);
    }
};
