#pragma once

#include <QTableView>

#include "store/ControlRow.h"
#include "support/ScreenTest.h"

// Enters one split into the split boxes the log-splits and target-splits
// screens share, then takes it with OK.
inline void enterSplit(Screen& s, const QString& minutes, const QString& seconds,
                       const QString& hundredths) {
    ui::type(&s, "Txtminutes", minutes);
    ui::type(&s, "Txtseconds", seconds);
    ui::type(&s, "Txthundreds", hundredths);
    ui::click(&s, "Cmdok");
}

// The fixture of the target screens: one swimmer of the user's own, the
// default swimmer, with long course as the default course.
class TargetScreenTest : public ScreenTest {
protected:
    static inline const QString kAnn = QStringLiteral("Ann O'Hara");
    static inline const QString kFree = QStringLiteral("Freestyle");

    TargetScreenTest() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("O'Hara"));
        program.setDefaults(kAnn, QStringLiteral("LC"));
    }

    // Clicks a row of the screen's entry list, then double-clicks it.
    static void doubleClickRow(Screen& s, int row) {
        ui::doubleClickRow(ui::find<QTableView>(&s, "ListView1"), row);
    }
};
