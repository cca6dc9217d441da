#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtNumeric>
#include <memory>
#include <optional>
#include <vector>

#include "common/ProgramState.h"
#include "screenkit/Twips.h"

class ChartDrawing;
class ChartModule;
struct Services;

// The one chart of the program: every bar and line graph (training distances,
// long-distance swims, bike and run, personal data, swim-time trends, the main
// window's 16-week graph) is a KitChart. It stands in a form as a promoted
// widget (class KitChart, header "screenkit/KitChart.h") under the Parts'
// chart name, and the screen hands it its data after each fetch.
//
// Data: one or more series over the same categories, drawn left to right in
// the order given. setRows() takes a chart table (ChartRow: label and value)
// as one series; setSeries() takes several series, each with its name (shown
// in a legend when there is more than one), one value per category and, when
// the screen names one, its colour.
//
// Look: bars (grouped side by side when there are several series) or a line
// with a point marker per value; a white plot area unless the screen sets
// another; optional titles of the category axis and the value axis. Values
// are drawn as given, never rounded. A value that is not a number (NaN) is a
// gap: no bar, no point, and no part of the automatic scale.
//
// Category axis: every label stands whole. While the labels fit side by side
// each category has its label in the middle of its band; when they do not,
// they stand upright; when even upright labels are too many for the plot's
// width, every few categories have their label, the newest (rightmost) always.
// Neighbouring categories with the same label (two sessions on one day) share
// it. The labels follow the plot's width after each layout (enlarging, a
// picture of a hidden screen).
//
// Value axis: by default it scales itself to the data, from 0 (or below, when a
// value is negative) to a round number above the largest value. setZoom() fixes
// it to the screen's zoom bounds instead, for the graphs with a "Zoom" tick;
// clearZoom() returns to the automatic scale. Values outside fixed bounds are
// clipped at the plot's edge.
//
// Drawing: at most one bar (or one line point's place) per pixel column of the
// plot. A series with more values than the plot has columns is cut into runs
// of neighbouring categories, one per column (chart_columns below), each drawn
// as the range of its values, lowest to highest, so that no peak or trough
// disappears: a bar from zero to the highest value (and down to the lowest
// below zero), a line through both ends of the range at the column's place.
// Only the drawing is cut: categories(), series(), the scale and the zoom
// bounds stay exact, and the labels stand at the column of their category.
// With several series as bars each takes its share of the columns, and a
// column's bar reaches the value farthest from zero.
//
// Each change draws the chart anew unless a KitChart::Batch is alive: a screen
// that sets the rows, the style, the titles and the zoom of one drawing
// inside one Batch has the chart built once, as the Batch ends. Titles, the
// plot's colour and the zoom never rebuild the series.
//
// Size: the chart has a normal and an enlarged size (its minimum size in each
// state, in pixels; twips() converts the sizes the screens give in twips).
// setEnlarged() switches between them and raises the chart above its
// siblings when enlarged, so that it can cover the controls next to it.
//
// Assistive technology reads the chart under the accessible name the screen
// gives it in the form, or under its title or axis titles when it has none.
//
// Printing the screen that holds a chart is print_screen() below; image()
// gives the chart's own picture.
//
// The drawing itself is Qt Charts', in the chart module (ChartDrawing.h),
// loaded as the first chart is made. Without the module a chart's place stays
// empty; its data, scale and sizes are kept all the same.
class KitChart : public QWidget {
    Q_OBJECT
public:
    enum class Style { Bars, Line };

    struct Series {
        QString name;
        QList<double> values;  // one per category
        QColor colour = {};    // the chart's own colour for the series when not valid
    };

    explicit KitChart(QWidget* parent = nullptr);
    // A chart that draws through `module` rather than the program's.
    explicit KitChart(ChartModule& module, QWidget* parent = nullptr);
    ~KitChart() override;

    // Holds the drawing back while it lives: the changes made meanwhile are
    // drawn once, as the last Batch on the chart ends. valueRange() follows
    // only then.
    class Batch {
    public:
        explicit Batch(KitChart& chart);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KitChart& m_chart;
    };

    // One series from a chart table: the labels name the categories.
    void setRows(const std::vector<ChartRow>& rows, const QString& seriesName = {});
    // Several series over the same categories. A series with fewer values than
    // categories is drawn as far as its values go.
    void setSeries(const QStringList& categories, const QList<Series>& series);
    // Removes every series and category.
    void clear();

    void setStyle(Style style);
    Style style() const { return m_style; }

    // Titles of the category (horizontal) and value (vertical) axes; empty for
    // none.
    void setAxisTitles(const QString& categoryTitle, const QString& valueTitle);
    QString categoryTitle() const { return m_categoryTitle; }
    QString valueTitle() const { return m_valueTitle; }

    // The chart's own title above the plot; empty for none.
    void setTitle(const QString& title);

    void setPlotBackground(const QColor& colour);

    // Fixes the value axis from low to high (low below high).
    void setZoom(double low, double high);
    void clearZoom();
    std::optional<std::pair<double, double>> zoom() const { return m_zoom; }
    // The value axis as drawn: the zoom bounds, or the automatic scale.
    std::pair<double, double> valueRange() const;

    void setSizes(const QSize& normal, const QSize& enlarged);
    void setEnlarged(bool enlarged);
    bool isEnlarged() const { return m_enlarged; }
    QSize normalSize() const { return m_normalSize; }
    QSize enlargedSize() const { return m_enlargedSize; }

    // What is drawn, for the screens' tests and the table beside a chart.
    QStringList categories() const { return m_categories; }
    QList<Series> series() const { return m_series; }

    // The chart's picture at its present size.
    QImage image();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // How the category labels stand: level or turned upright (angle), and
    // every step-th category labelled.
    struct LabelPlan {
        int angle = 0;
        int step = 1;
        bool operator==(const LabelPlan&) const = default;
    };
    // The plan that shows every label it shows whole within a plot `width`
    // pixels wide: level while they fit, else upright, and only as many as fit.
    LabelPlan planLabels(qreal width) const;
    // What changed: the series (style, data, the plot's width in columns) or
    // only the value axis's range. Drawn now, or as the batch ends.
    enum Change { SeriesChanged = 1, RangeChanged = 2 };
    void changed(int change);
    void rebuildSeries();
    void applyRange();
    // How many pixel columns the plot has, or would have, to draw in.
    qsizetype plotColumns() const;
    // How many columns the series are drawn in for a plot of `columns`.
    qsizetype drawnColumns(qsizetype columns) const;
    // The place on the category axis of a category: its column.
    qreal placeOf(qsizetype category) const;
    // Labels the category axis as the plot's width allows.
    void labelCategories();
    // The chart's name for assistive technology: the name the screen gave the
    // chart, else its title, else its value axis's or category axis's title.
    void nameView();

    // Null when the chart module did not load.
    std::unique_ptr<ChartDrawing> m_drawing;
    LabelPlan m_labelPlan;
    Style m_style = Style::Bars;
    QStringList m_categories;
    QList<Series> m_series;
    QString m_title;
    QString m_categoryTitle;
    QString m_valueTitle;
    std::optional<std::pair<double, double>> m_zoom;
    // The lowest and highest value of every series (0 included), and the
    // automatic scale drawn from them.
    std::pair<double, double> m_dataRange{0, 0};
    std::pair<double, double> m_autoRange{0, 1};
    // The widest category label, measured when first needed (negative before).
    mutable qreal m_widestLabel = -1;
    // The columns the series are drawn in now (as many as categories when
    // each has its own).
    qsizetype m_columns = 0;
    int m_batchDepth = 0;
    int m_pending = 0;
    QSize m_normalSize;
    QSize m_enlargedSize;
    bool m_enlarged = false;
    QColor m_plotBackground = Qt::white;
};

// One pixel column of a drawn series: the run of categories it stands for
// and the lowest and highest of their values (NaN when none is a number).
struct ChartColumn {
    qsizetype first = 0;
    qsizetype count = 0;
    double low = qQNaN();
    double high = qQNaN();
    // Whether the highest value comes before the lowest in the run.
    bool highFirst = false;
};

// The drawing of one series of `values` over `categories` categories (values
// beyond the categories are not drawn, missing ones are gaps) in at most
// `columns` columns: one per category while they fit, else runs as even as
// possible (their lengths differ by one at most), in order.
std::vector<ChartColumn> chart_columns(const QList<double>& values, qsizetype categories,
                                       qsizetype columns);

// Prints a screen's picture as it stands, in landscape, through the printer
// service: the printer dialog first (cancelling it counts as a failure), then
// the picture scaled to the page. A hidden screen is laid out and drawn
// off-screen for its picture. Returns false on a cancel or any failure, having
// printed nothing the user asked to keep; the screen shows its own message.
bool print_screen(Services& services, QWidget& screen, const QString& jobName);

// The picture of a screen as it stands, also when it is not shown.
QImage screen_image(QWidget& screen);
