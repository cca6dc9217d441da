#pragma once

// The measures every benchmark takes, with Qt Core alone: the bare window
// program, which loads nothing of this program's, takes them too.

#include <QString>
#include <QtGlobal>
#include <vector>

// Nanoseconds of the monotonic clock, comparable across processes.
qint64 monotonic_ns();

// The peak resident memory of this process (VmHWM), in megabytes.
double peak_memory_mb();

// The resident memory of this process now (VmRSS), in megabytes.
double resident_memory_mb();

// The machine's load average over 1, 5 and 15 minutes, as /proc/loadavg gives
// it: the benchmarks print it beside their figures, the machine being shared.
QString load_average();

// The median of the values; -1 for none.
double median(std::vector<double> values);
