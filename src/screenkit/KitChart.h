#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "common/ProgramState.h"
#include "screenkit/Twips.h"

class QCategoryAxis;
class QChart;
class QChartView;
class QValueAxis;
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
// in a legend when there is more than one) and one value per category.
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
class KitChart : public QWidget {
    Q_OBJECT
public:
    enum class Style { Bars, Line };

    struct Series {
        QString name;
        QList<double> values;  // one per category
    };

    explicit KitChart(QWidget* parent = nullptr);
    ~KitChart() override;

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
    void rebuild();
    // Labels the category axis as the plot's width allows.
    void labelCategories();
    // The chart's name for assistive technology: the name the screen gave the
    // chart, else its title, else its value axis's or category axis's title.
    void nameView();

    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    QCategoryAxis* m_categoryAxis = nullptr;
    QValueAxis* m_valueAxis = nullptr;
    LabelPlan m_labelPlan;
    Style m_style = Style::Bars;
    QStringList m_categories;
    QList<Series> m_series;
    QString m_categoryTitle;
    QString m_valueTitle;
    std::optional<std::pair<double, double>> m_zoom;
    std::pair<double, double> m_autoRange{0, 1};
    QSize m_normalSize;
    QSize m_enlargedSize;
    bool m_enlarged = false;
    QColor m_plotBackground = Qt::white;
};

// Prints a screen's picture as it stands, in landscape, through the printer
// service: the printer dialog first (cancelling it counts as a failure), then
// the picture scaled to the page. A hidden screen is laid out and drawn
// off-screen for its picture. Returns false on a cancel or any failure, having
// printed nothing the user asked to keep; the screen shows its own message.
bool print_screen(Services& services, QWidget& screen, const QString& jobName);

// The picture of a screen as it stands, also when it is not shown.
QImage screen_image(QWidget& screen);
