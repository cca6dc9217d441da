#pragma once

#include <gtest/gtest.h>

#include "support/FakeServices.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

// The fixture of every screen test: a temporary program folder with a fresh
// database, the fakes installed, and today pinned to Monday 14 December 2026.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { program.app().services = &fakes.services; }

    TestProgram program;
    FakeServices fakes;
    AppContext& app = program.app();
    Database& db = program.db();
};
