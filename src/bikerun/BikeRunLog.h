#pragma once

#include "trisessions/TriLogScreen.h"

// What the bike and run logging screen and the plan screen share of their
// session handling: the distance rules, the list of earlier sessions and the
// messages of Save and Delete.
TriLogScreen::Setup bike_run_setup();

// The message when a swimmer has no sessions of the leg.
QString bike_run_no_sessions_text(const QString& leg);
