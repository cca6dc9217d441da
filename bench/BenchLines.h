#pragma once

// One line of the screens benchmark: a piece of the program's work (a screen's
// fill, or a long job) and its floor, the least the engine needs for the same
// answers. Each round runs both, taking turns which goes first; the line
// gives the median of the rounds' quotients, so that a load passing over the
// machine weighs on both sides of each quotient alike.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct AppContext;
class Database;
class FrmMain;
class QWidget;
class Screen;

// What a screen shows that its floor must give alike: a count (-1: not
// compared), numbers (the chart's values, every series in turn), texts, and
// the chart's category labels.
struct Figures {
    int count = -1;
    std::vector<double> values;
    QStringList texts;
    QStringList labels;
};

// Where two sets of figures differ, in words; empty when they agree (numbers
// to a relative 1e-9: sums of the same values in another order may differ in
// their last bits).
QString figure_differences(const Figures& shown, const Figures& floor);

// The program a line's child process started, and whose data the line reads.
struct BenchRun {
    AppContext& app;
    FrmMain* window;
    QString folder;   // the program's folder, with its database
    QString swimmer;  // the large set's measured swimmer, or the sized swimmer
    int entries = 0;  // the sized swimmer's entries of each kind; 0 on the large set
};

// A line's two timed steps, and the check that they agree.
struct MeasuredPair {
    std::function<void()> work;
    std::function<void()> floor;
    // Run after one untimed run of each: empty when the floor gave what the
    // work shows, else how they differ (the line is then not timed).
    std::function<QString()> differences;
};

// Where a line runs: once on the large set, or once at each size of the sized
// swimmer (1x, 4x and 16x), so that a cost growing faster than the data shows.
enum class Sizes { LargeSet, Growing };

struct BenchLine {
    const char* name;
    Sizes sizes;
    // Makes the pair on the started program; throws DbError.
    std::function<MeasuredPair(BenchRun&)> make;
};

// A screen's fill as a line: the screen opened over the main window, loaded
// and shown, set up once, then each round its button clicked, what the click
// queues run and the screen drawn.
struct ScreenFill {
    std::function<std::unique_ptr<Screen>(AppContext&, QWidget*)> open;
    // Once, after the screen showed: the swimmer picked, filters set.
    std::function<void(Screen&, const BenchRun&)> setUp;
    const char* button = "Cmdgetdata";
    // What the screen shows after a fill.
    std::function<Figures(Screen&)> shown;
};

// Makes a floor on the program's connection for a swimmer; each call of what
// it gives reads and returns the floor's figures.
using FloorMaker = std::function<std::function<Figures()>(Database&, const QString& swimmer)>;

MeasuredPair screen_pair(BenchRun& run, const ScreenFill& fill, const FloorMaker& floor);

template <class S>
std::unique_ptr<Screen> open_screen(AppContext& app, QWidget* parent) {
    return std::make_unique<S>(app, parent);
}
