#pragma once

#include <QString>

// A fixture file of a subsystem's tests: tests/<subsystem>/fixtures/<name>.
QString fixture(const QString& subsystem, const QString& name);
// That folder itself.
QString fixtures_folder(const QString& subsystem);
