#pragma once

#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>

#include "shell/FrontGraph.h"

class KitChart;
namespace Ui {
class GraphFrame;
}

// The main window's 16-week graph as the front screen shows it in the
// matrix's place: the week it ends with, the legs and what the bars measure,
// each leg's scale, Go, and the chart (made the first time the graph is
// drawn: a window that opens on the matrix spends nothing on a chart it may
// never show; its place keeps its size meanwhile). Each leg's colour marks
// its options, its scale and its bars. Usable as a promoted widget.
class GraphFrame : public QWidget {
    Q_OBJECT
public:
    explicit GraphFrame(QWidget* parent = nullptr);
    ~GraphFrame() override;

    // The date whose week the graph ends with, set without drawing again.
    void setWeek(const QDate& date);
    // How that date box tells a refused text, and the day a two-digit year
    // typed there is counted from.
    void prepareDateBox(const std::function<void(const QString&)>& tell,
                        const std::function<QDate()>& today);
    // What the options choose, in the window's distance unit ("KM's" or
    // "Miles"), the year's total counting `today`'s year.
    FrontGraphChoice choice(const QString& unitLabel, const QDate& today) const;
    // Draws the graph and writes the frame's caption and the value axis's
    // title from `texts`.
    void draw(const FrontGraph& graph, const FrontGraphTexts& texts);

signals:
    // A choice of the user (an option, Go) asks for the graph to be drawn again.
    void redrawAsked();
    // So does a change of its date; what the user typed there has been read.
    void weekChanged();

private:
    KitChart& chart();

    std::unique_ptr<Ui::GraphFrame> m_ui;
    KitChart* m_chart = nullptr;
};
