#pragma once

#include <QString>
#include <ostream>

// Readable failure output: a QString prints as its text, in quotes.
void PrintTo(const QString& text, std::ostream* out);
