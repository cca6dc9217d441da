#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "support/FakeServices.h"
#include "support/ScreenDriving.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

// The fixture of every screen test: a temporary program folder with a fresh
// database, the fakes installed, and today pinned to Monday 14 December 2026.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { program.app().services = &fakes.services; }

    // A screen of this program, loaded and shown (see support/ScreenDriving.h).
    template <typename S>
    std::unique_ptr<S> showScreen() {
        return ui::showScreen<S>(app);
    }
    // The same, as the active window, so that the keys a test types reach it.
    template <typename S>
    std::unique_ptr<S> showActiveScreen() {
        return ui::showActiveScreen<S>(app);
    }
    // Opens a screen through the screen opener, as the program does, and runs
    // `drive` while it is shown; the screen is closed afterwards. Returns
    // whether it opened (a screen whose load refuses is never driven).
    template <typename S>
    bool driveScreen(const std::function<void(Screen&)>& drive) {
        S screen(app);
        bool driven = false;
        fakes.opener->on(screen.objectName(), [&](Screen& shown) {
            driven = true;
            drive(shown);
        });
        fakes.opener->open(screen);
        return driven;
    }

    TestProgram program;
    FakeServices fakes;
    AppContext& app = program.app();
    Database& db = program.db();
};
