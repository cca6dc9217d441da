#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

#include "platform/Modules.h"

class QWidget;

// The part of a KitChart that makes and drives the Qt Charts objects: the
// view, the chart, its two axes and the series. It lives in the chart module
// (libkestrova_chart.so, QtChartModule.cpp), so that Qt Charts and the Qt
// OpenGL libraries it brings are mapped at the first chart, not at every
// start. KitChart decides what is drawn (the columns, the labels and their
// places, the ranges); a drawing only hands it to Qt Charts.
class ChartDrawing {
public:
    virtual ~ChartDrawing() = default;

    // The category axis's labels: level or turned (angle), the axis from
    // -0.5 to `end`, and each label at its value. As bands, each label stands
    // in the middle of the band that ends at its value, lines between the
    // bands; else each stands under its value, without lines.
    struct CategoryLabels {
        int angle = 0;
        qreal end = 0.5;
        bool bands = false;
        QList<std::pair<QString, qreal>> labels;
    };
    // One set of bars: a value per column.
    struct BarSet {
        QString name;
        QColor colour;  // the chart's own when not valid
        QList<qreal> values;
    };
    // How the bar sets stand: side by side, or stacked as the parts of one
    // bar per column (its part above zero and its part below), all in the
    // first set's colour.
    enum class Bars { Grouped, Stacked };
    // The value axis's scale: its bounds and tick count.
    struct Scale {
        double low = 0;
        double high = 1;
        int ticks = 5;
    };

    // The chart's view, a child of the widget the drawing was made for.
    virtual QWidget* view() = 0;
    // Calls `then` with the plot's new place after each layout that moved it,
    // from the event loop (never inside the layout).
    virtual void whenPlotMoves(std::function<void(const QRectF& plot)> then) = 0;
    virtual qreal plotWidth() const = 0;
    virtual QFont categoryLabelsFont() const = 0;

    virtual void setTitle(const QString& title) = 0;
    virtual void setAxisTitles(const QString& categoryTitle, const QString& valueTitle) = 0;
    virtual void setPlotBackground(const QColor& colour) = 0;
    // The name assistive technology reads the chart under.
    virtual void setAccessibleName(const QString& name) = 0;

    // The round scale an axis of `ticks` ticks takes for low..high, found
    // without laying out anything drawn.
    virtual Scale niceScale(double low, double high, int ticks) const = 0;
    virtual void setScale(const Scale& scale) = 0;
    virtual void setCategoryLabels(const CategoryLabels& labels) = 0;

    // Removes every series; the legend shows when `legend`.
    virtual void clearSeries(bool legend) = 0;
    // Bars over the columns, on both axes. `touching`: each bar fills its
    // column, in its colour alone, without an outline.
    virtual void addBars(const QList<BarSet>& sets, Bars bars, bool touching) = 0;
    // A line with a marker at each point, on both axes.
    virtual void addLine(const QString& name, const QColor& colour,
                         const QList<QPointF>& points) = 0;
};

// Where KitCharts get their drawings: the chart module of a folder, loaded on
// the first drawing asked for and kept. Without the module a chart has no
// drawing, and its place stays empty.
class ChartModule {
public:
    // The module of `folder` (empty: the program's, module_folder()).
    explicit ChartModule(const QString& folder = {});

    // The module every KitChart draws through unless it is given another.
    static ChartModule& program();

    // A drawing for `chart`, or null when the module did not load.
    std::unique_ptr<ChartDrawing> makeDrawing(QWidget* chart);
    const ModuleLoader& loader() const { return m_loader; }

private:
    ModuleLoader m_loader;
};
