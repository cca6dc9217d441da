#pragma once

#include <memory>

#include "platform/QtServices.h"

// The real screen opener: runs the screen's load and, when it agrees, shows the
// screen modally.
std::unique_ptr<ScreenOpener> make_qt_screen_opener();

// Every real service, the screen opener included.
Services make_qt_services();
