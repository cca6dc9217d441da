#pragma once

#include <QDate>
#include <QStringList>
#include <optional>

#include "store/ControlRow.h"

// The reminders shown as the main window opens: personal data first, then the
// next event, each when its date lies one to six days after today. Without a
// settings row there are none.
QStringList startup_reminders(const std::optional<ControlRow>& control, const QDate& today);
