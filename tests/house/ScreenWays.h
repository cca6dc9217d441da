#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

struct AppContext;

// The screens the house tests open, and how each opens. The fit and keyboard,
// help and accessible-name tests take every screen of HACKING.md's screen
// index (which the screen index test holds to every screen class) and open it
// as the program does: through the menu row whose factory makes it, else
// through its named way below. A screen that nothing opens fails them.

// The classes of HACKING.md's screen index, in its order; empty when the file
// or its index cannot be read.
QStringList indexed_screens();

// A screen's test is named by its class.
std::string screen_test_name(const ::testing::TestParamInfo<QString>& info);

// A way the program opens a screen that no menu row opens.
struct NamedWay {
    const char* screen;  // the screen's class and object name
    const char* how;     // what opens it in the program
    // Opens the screen through the screen opener, handing over what the program
    // hands over.
    std::function<void(AppContext&)> open;
};

// The screens that no menu row opens, each with its way. A screen opened from
// another screen, or by the main window's hidden button, gets its line here.
const std::vector<NamedWay>& named_ways();

// How a screen opens.
struct ScreenWay {
    // The menu row ("menu row mnutrends") or the named way; empty when nothing
    // opens the screen.
    QString how;
    // Opens the screen through the screen opener; null when nothing opens it.
    std::function<void(AppContext&)> open;

    explicit operator bool() const { return bool(open); }
};

// The way `screen` opens: the first menu row whose factory makes a screen of
// that name, else its named way. The menu rows' screens are made once, each
// with `app`, to learn their names.
ScreenWay way_to(AppContext& app, const QString& screen);
