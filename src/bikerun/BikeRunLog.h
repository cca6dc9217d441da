#pragma once

#include <functional>

#include "trisessions/TriLogScreen.h"

class QRadioButton;

// What the bike and run logging screen and the plan screen share of their
// session handling: the distance rules, the list of earlier sessions and the
// messages of Save and Delete.
TriLogScreen::Setup bike_run_setup();

// The message when a swimmer has no sessions of the leg.
QString bike_run_no_sessions_text(const QString& leg);

// The Bike and Run options of a screen: a click on either runs `changed` with
// its leg.
void bind_leg_options(AppContext& app, QWidget* screen, QRadioButton* bike, QRadioButton* run,
                      std::function<void(const QString&)> changed);

// Shows `leg` on the options: checks its option, which runs `changed`, or runs
// `changed` itself when that option is checked already.
void show_leg_option(const QString& leg, QRadioButton* bike, QRadioButton* run,
                     const std::function<void(const QString&)>& changed);
