#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "common/Distances.h"
#include "trisessions/TriEntry.h"

struct ControlRow;

// The bounds of the bike and run screen's kilometres and miles boxes (the bound
// itself passes). A box that passes fills the other (cross_fill_texts).
const BoxRule& bike_run_distance_rule(DistanceUnit unit);

// The rule of the average and maximum pulse boxes.
const BoxRule& pulse_rule();

// The leg a screen opens on: "Bike" when the settings' bike-or-run default is
// exactly "bike", else "Run"; without a settings row the leg stays `current`.
QString leg_from_settings(const std::optional<ControlRow>& control, const QString& current);

// A pulse box's value: none when the box is empty.
std::optional<double> pulse_from_box(const QString& text);
// A stored pulse as its box shows it: empty when none was given (an old 0
// meant none as well).
QString pulse_box_text(const std::optional<double>& pulse);

// Whether a Save offers the typed route for the leg's library: only a name
// typed by the user, not blank, and not already in the library (letter case
// aside).
bool should_offer_route(bool typed, const QString& name, const QStringList& library);
