#pragma once

class ClockService;
class QProgressBar;

// The progress bar of the time-file and target-file screens: from 1 to 10,
// shown empty at 1.
void reset_file_progress(QProgressBar* bar);

// Shows the bar, then steps it from 1 to 10 with a short pause before each
// step.
void step_file_progress(ClockService& clock, QProgressBar* bar, int pauseMilliseconds);
