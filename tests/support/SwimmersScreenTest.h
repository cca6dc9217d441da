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

    // A weekly graph screen as it opens today: on this week (week 51 of 2026)
    // for the default swimmer, with the user's own swimmers to pick from.
    static void expectWeeklyGraphOpening(QWidget* screen) {
        EXPECT_EQ(ui::items(screen, "CmbSwimmer"), (QStringList{kAnn, kBob}));
        EXPECT_EQ(ui::text(screen, "lblname"), kAnn);
        EXPECT_EQ(ui::text(screen, "lbldate"), QStringLiteral("14/12/2026"));
        EXPECT_EQ(ui::text(screen, "Lblweek"), QStringLiteral("Week 51"));
        EXPECT_EQ(ui::text(screen, "StatusbarshowweeklyPanel1"),
                  QStringLiteral("Weekly Distances swum by Ann Lee"));
    }

    // Adds Zed Other, a swimmer who is not one of the user's own.
    void addOtherSwimmer() {
        program.addSwimmer(QStringLiteral("Zed"), QStringLiteral("Other"), false);
    }
};
