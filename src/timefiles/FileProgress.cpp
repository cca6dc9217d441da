/*
 * Drives the file screens' ten-step bar: reset sets it to 1 of the range 1 to 10, and stepping
 * shows it and advances one step after each clock pause.
 */
#include "timefiles/FileProgress.h"

#include <QProgressBar>

#include "platform/Services.h"

namespace {

constexpr int kSteps = 10;

}  // namespace

void reset_file_progress(QProgressBar* bar) {
    bar->setRange(1, kSteps);
    bar->setValue(1);
}

void step_file_progress(ClockService& clock, QProgressBar* bar, int pauseMilliseconds) {
    bar->setVisible(true);
    for (int step = 1; step <= kSteps; ++step) {
        clock.pause(pauseMilliseconds);
        bar->setValue(step);
    }
}
