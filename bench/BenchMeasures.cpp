/*
 * Reads the monotonic clock through clock_gettime, memory and load from Linux's /proc files, and
 * takes the median of rounds.
 */
#include "BenchMeasures.h"

#include <QFile>
#include <algorithm>
#include <ctime>

qint64 monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

namespace {

// A "Vm...:" line of /proc/self/status, in megabytes; -1 when missing.
double statusMb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            // After the key, "  123456 kB" trims and splits to its first field, 123456 kB, which
            // divided by 1024 gives about 120.6 MB.
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').front().toDouble() /
                   1024.0;
        }
    }
    return -1;
}

}  // namespace

double peak_memory_mb() {
    return statusMb("VmHWM:");
}

double resident_memory_mb() {
    return statusMb("VmRSS:");
}

QString load_average() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // The vector is taken by copy so sorting leaves the caller's alone; an even count gives the
    // upper middle, so {1, 2, 3, 4} gives 3.
    return values.empty() ? -1 : values[values.size() / 2];
}
