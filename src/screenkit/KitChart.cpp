#include "screenkit/KitChart.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLayout>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Services.h"

namespace {

// What a category label needs beyond its text to stand clear of its
// neighbours: the chart's text margins, the axis's padding on either side and
// a little air.
constexpr qreal kLabelRoom = 12;

// The value axis's tick count before nice numbers adjust it (Qt's default).
constexpr int kValueTicks = 5;

}  // namespace

std::vector<ChartColumn> chart_columns(const QList<double>& values, qsizetype categories,
                                       qsizetype columns) {
    const qsizetype drawn = std::min(values.size(), categories);
    const qsizetype count = std::min(categories, std::max<qsizetype>(columns, 1));
    std::vector<ChartColumn> out;
    if (categories <= 0) return out;
    out.reserve(size_t(count));
    for (qsizetype j = 0; j < count; ++j) {
        ChartColumn column;
        // Even runs: column j holds categories j*n/count up to (j+1)*n/count.
        column.first = j * categories / count;
        column.count = (j + 1) * categories / count - column.first;
        qsizetype lowAt = -1;
        qsizetype highAt = -1;
        const qsizetype end = std::min(column.first + column.count, drawn);
        for (qsizetype i = column.first; i < end; ++i) {
            const double value = values[i];
            if (!std::isfinite(value)) continue;
            if (lowAt < 0 || value < column.low) {
                column.low = value;
                lowAt = i;
            }
            if (highAt < 0 || value > column.high) {
                column.high = value;
                highAt = i;
            }
        }
        column.highFirst = highAt >= 0 && highAt < lowAt;
        out.push_back(column);
    }
    return out;
}

KitChart::LabelPlan KitChart::planLabels(qreal width) const {
    const qsizetype count = m_categories.size();
    if (count == 0 || width <= 0) return {};
    const QFontMetricsF metrics(m_categoryAxis->labelsFont());
    // The axis shares its width among the labels it shows plus one, and cuts a
    // label longer than its share to "...".
    const auto share = [&](qsizetype step) { return width / qreal((count + step - 1) / step + 1); };
    // Level labels need their share of the width; the widest is measured only
    // when the shares could hold one (neighbours with one label measured once).
    if (share(1) >= kLabelRoom) {
        if (m_widestLabel < 0) {
            m_widestLabel = 0;
            for (qsizetype i = 0; i < count; ++i) {
                if (i > 0 && m_categories[i] == m_categories[i - 1]) continue;
                m_widestLabel = std::max(m_widestLabel, metrics.horizontalAdvance(m_categories[i]));
            }
        }
        if (share(1) >= m_widestLabel + kLabelRoom) return {0, 1};
    }
    // Turned upright a label takes only a line's height across; when even that
    // is too much, every step-th category is labelled.
    const qreal across = metrics.height() + kLabelRoom;
    qsizetype step = 1;
    while (step < count && share(step) < across) ++step;
    return {-90, int(step)};
}

KitChart::KitChart(QWidget* parent) : QWidget(parent) {
    m_chart = new QChart();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->legend()->hide();
    m_chart->setPlotAreaBackgroundBrush(m_plotBackground);
    m_chart->setPlotAreaBackgroundVisible(true);
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::NoFocus);
    // The category axis is a value axis labelled by bands (category i stands
    // at i, or at its column when the series are drawn in fewer columns than
    // categories), so that a crowded axis can label every few categories and a
    // label may repeat (two sessions on one day) without losing a category.
    m_categoryAxis = new QCategoryAxis();
    m_categoryAxis->setObjectName(QStringLiteral("categoryAxis"));
    m_valueAxis = new QValueAxis();
    m_valueAxis->setObjectName(QStringLiteral("valueAxis"));
    m_valueAxis->setLabelFormat(QStringLiteral("%g"));
    m_chart->addAxis(m_categoryAxis, Qt::AlignBottom);
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setSizes(twips(11000, 5000), twips(13800, 6900));
    changed(SeriesChanged);
    // The drawing and the labels of the category axis follow the width of the
    // plot: after each layout, not inside it.
    connect(
        m_chart, &QChart::plotAreaChanged, this,
        [this](const QRectF& plot) {
            if (m_batchDepth > 0) return;
            if (drawnColumns(plotColumns()) != m_columns) {
                changed(SeriesChanged);
            } else if (planLabels(plot.width()) != m_labelPlan) {
                labelCategories();
            }
        },
        Qt::QueuedConnection);
}

KitChart::~KitChart() = default;

KitChart::Batch::Batch(KitChart& chart) : m_chart(chart) {
    ++m_chart.m_batchDepth;
}

KitChart::Batch::~Batch() {
    if (--m_chart.m_batchDepth > 0) return;
    const int pending = std::exchange(m_chart.m_pending, 0);
    if (pending != 0) m_chart.changed(pending);
}

void KitChart::changed(int change) {
    if (m_batchDepth > 0) {
        m_pending |= change;
        return;
    }
    if (change & SeriesChanged) {
        rebuildSeries();
    } else {
        applyRange();
    }
}

void KitChart::showEvent(QShowEvent* event) {
    nameView();
    QWidget::showEvent(event);
}

void KitChart::nameView() {
    for (const QString& name :
         {accessibleName(), m_chart->title(), m_valueTitle, m_categoryTitle}) {
        if (!name.trimmed().isEmpty()) {
            m_view->setAccessibleName(name.trimmed());
            return;
        }
    }
}

void KitChart::setRows(const std::vector<ChartRow>& rows, const QString& seriesName) {
    QStringList categories;
    Series one{seriesName, {}};
    categories.reserve(qsizetype(rows.size()));
    one.values.reserve(qsizetype(rows.size()));
    for (const ChartRow& row : rows) {
        categories << row.label;
        one.values << row.value;
    }
    setSeries(categories, {one});
}

void KitChart::setSeries(const QStringList& categories, const QList<Series>& series) {
    m_categories = categories;
    m_series = series;
    m_widestLabel = -1;
    m_dataRange = {0, 0};
    for (const Series& one : m_series) {
        for (qsizetype i = 0; i < one.values.size() && i < m_categories.size(); ++i) {
            const double value = one.values[i];
            if (!std::isfinite(value)) continue;
            m_dataRange.first = std::min(m_dataRange.first, value);
            m_dataRange.second = std::max(m_dataRange.second, value);
        }
    }
    changed(SeriesChanged);
}

void KitChart::clear() {
    setSeries({}, {});
}

void KitChart::setStyle(Style style) {
    if (m_style == style) return;
    m_style = style;
    changed(SeriesChanged);
}

void KitChart::setAxisTitles(const QString& categoryTitle, const QString& valueTitle) {
    m_categoryTitle = categoryTitle;
    m_valueTitle = valueTitle;
    m_categoryAxis->setTitleText(m_categoryTitle);
    m_valueAxis->setTitleText(m_valueTitle);
    nameView();
}

void KitChart::setTitle(const QString& title) {
    m_chart->setTitle(title);
    nameView();
}

void KitChart::setPlotBackground(const QColor& colour) {
    m_plotBackground = colour;
    m_chart->setPlotAreaBackgroundBrush(m_plotBackground);
}

void KitChart::setZoom(double low, double high) {
    if (!(low < high)) return;
    m_zoom = std::make_pair(low, high);
    changed(RangeChanged);
}

void KitChart::clearZoom() {
    if (!m_zoom) return;
    m_zoom.reset();
    changed(RangeChanged);
}

std::pair<double, double> KitChart::valueRange() const {
    return m_zoom ? *m_zoom : m_autoRange;
}

void KitChart::setSizes(const QSize& normal, const QSize& enlarged) {
    m_normalSize = normal;
    m_enlargedSize = enlarged;
    setMinimumSize(m_enlarged ? m_enlargedSize : m_normalSize);
    updateGeometry();
}

void KitChart::setEnlarged(bool enlarged) {
    m_enlarged = enlarged;
    const QSize size = m_enlarged ? m_enlargedSize : m_normalSize;
    setMinimumSize(size);
    if (!parentWidget() || !parentWidget()->layout()) resize(size);
    if (m_enlarged) raise();
    updateGeometry();
}

QImage KitChart::image() {
    return grab().toImage();
}

qsizetype KitChart::plotColumns() const {
    // Before its first layout the plot has no width yet; the chart's own
    // width bounds it.
    const qreal plot = m_chart->plotArea().width();
    const qreal columns = plot >= 1 ? plot : qreal(std::max(width(), minimumWidth()));
    return std::max<qsizetype>(1, qsizetype(columns));
}

qsizetype KitChart::drawnColumns(qsizetype columns) const {
    // Bars of several series share each column.
    const qsizetype share =
        m_style == Style::Bars
            ? std::max<qsizetype>(1, columns / std::max<qsizetype>(1, m_series.size()))
            : columns;
    return std::min(m_categories.size(), share);
}

qreal KitChart::placeOf(qsizetype category) const {
    const qsizetype count = m_categories.size();
    if (m_columns >= count || count == 0) return qreal(category);
    // The column whose run holds the category (chart_columns' runs).
    return qreal(((category + 1) * m_columns - 1) / count);
}

void KitChart::rebuildSeries() {
    // The axes stay; only the series are made anew. (Axes removed from a chart
    // that has been shown can leave their drawing behind.)
    m_chart->removeAllSeries();
    m_chart->legend()->setVisible(m_series.size() > 1);
    m_columns = drawnColumns(plotColumns());
    const bool cut = m_columns < m_categories.size();
    // The axes take their ranges before the series come: each change of a
    // range lays out every series on the axis again (a line's outline is
    // traced anew point by point), so the series are laid out once, as they
    // are attached.
    labelCategories();
    applyRange();

    std::vector<std::vector<ChartColumn>> drawn;
    drawn.reserve(size_t(m_series.size()));
    for (const Series& series : m_series) {
        drawn.push_back(chart_columns(series.values, m_categories.size(), m_columns));
    }

    if (m_style == Style::Bars) {
        QAbstractBarSeries* bars = nullptr;
        if (cut && m_series.size() == 1) {
            // One series in fewer columns: each column's bar spans the range of
            // its run, above zero up to the highest value, below it down to the
            // lowest (a second set, drawn only when some value is below zero).
            auto* stacked = new QStackedBarSeries();
            QList<qreal> above;
            QList<qreal> below;
            for (const ChartColumn& column : drawn[0]) {
                above << (std::isfinite(column.high) ? std::max(column.high, 0.0) : 0.0);
                below << (std::isfinite(column.low) ? std::min(column.low, 0.0) : 0.0);
            }
            auto* set = new QBarSet(m_series[0].name);
            if (m_series[0].colour.isValid()) set->setColor(m_series[0].colour);
            set->append(above);
            stacked->append(set);
            if (m_dataRange.first < 0) {
                set = new QBarSet(m_series[0].name);
                set->append(below);
                stacked->append(set);
            }
            bars = stacked;
        } else {
            auto* grouped = new QBarSeries();
            for (qsizetype s = 0; s < m_series.size(); ++s) {
                auto* set = new QBarSet(m_series[s].name);
                if (m_series[s].colour.isValid()) set->setColor(m_series[s].colour);
                for (const ChartColumn& column : drawn[size_t(s)]) {
                    // The value farthest from zero: a column of one category
                    // holds its own value.
                    double value = 0;
                    if (std::isfinite(column.high)) {
                        value = std::fabs(column.low) > std::fabs(column.high) ? column.low
                                                                               : column.high;
                    }
                    *set << value;
                }
                grouped->append(set);
            }
            bars = grouped;
        }
        // Bars of neighbouring columns touch when each stands for a run.
        if (cut) bars->setBarWidth(1.0);
        m_chart->addSeries(bars);
        if (cut) {
            // A bar a pixel wide is its colour alone, without an outline; the
            // part below zero is the same bar's.
            const QList<QBarSet*> sets = bars->barSets();
            for (QBarSet* set : sets) set->setPen(Qt::NoPen);
            if (m_series.size() == 1 && sets.size() == 2) sets[1]->setColor(sets[0]->color());
        }
        bars->attachAxis(m_categoryAxis);
        bars->attachAxis(m_valueAxis);
    } else {
        for (qsizetype s = 0; s < m_series.size(); ++s) {
            auto* line = new QLineSeries();
            line->setName(m_series[s].name);
            if (m_series[s].colour.isValid()) line->setColor(m_series[s].colour);
            line->setPointsVisible(true);
            // The line comes to the chart and its axes empty and takes its
            // points last: each step before would lay out (and trace the
            // outline of) every point again.
            m_chart->addSeries(line);
            line->attachAxis(m_categoryAxis);
            line->attachAxis(m_valueAxis);
            QList<QPointF> points;
            for (qsizetype j = 0; j < qsizetype(drawn[size_t(s)].size()); ++j) {
                const ChartColumn& column = drawn[size_t(s)][size_t(j)];
                if (!std::isfinite(column.low)) continue;
                // Both ends of the run's range, in the order they came.
                const double first = column.highFirst ? column.high : column.low;
                const double second = column.highFirst ? column.low : column.high;
                points.append(QPointF(qreal(j), first));
                if (second != first) points.append(QPointF(qreal(j), second));
            }
            line->replace(points);
        }
    }
}

void KitChart::applyRange() {
    if (m_zoom) {
        m_valueAxis->setTickCount(kValueTicks);
        m_valueAxis->setRange(m_zoom->first, m_zoom->second);
        return;
    }
    auto [low, high] = m_dataRange;
    if (high <= low) high = low + 1;
    // Nice numbers change the tick count; each drawing starts from the
    // default count again. They are found on an axis of no chart, where a
    // change lays nothing out, so that the drawn axis (whose every change of
    // range lays the chart out again) changes at most once.
    QValueAxis scale;
    scale.setTickCount(kValueTicks);
    scale.setRange(low, high);
    scale.applyNiceNumbers();
    m_valueAxis->setRange(scale.min(), scale.max());
    m_valueAxis->setTickCount(scale.tickCount());
    m_autoRange = {scale.min(), scale.max()};
}

void KitChart::labelCategories() {
    m_labelPlan = planLabels(m_chart->plotArea().width());
    m_categoryAxis->setLabelsAngle(m_labelPlan.angle);
    for (const QString& label : m_categoryAxis->categoriesLabels()) m_categoryAxis->remove(label);
    m_categoryAxis->setStartValue(-0.5);
    const qsizetype count = m_categories.size();
    m_categoryAxis->setRange(-0.5, qreal(std::max<qsizetype>(std::min(count, m_columns), 1)) - 0.5);

    if (m_labelPlan.step == 1) {
        // Room for every label: each category (or run of categories under one
        // label, as two sessions on one day) is a band with its label in the
        // middle, lines between the bands.
        QList<std::pair<QString, qreal>> bands;
        for (qsizetype i = 0; i < count; ++i) {
            if (!bands.isEmpty() && bands.last().first == m_categories[i]) {
                bands.last().second = qreal(i) + 0.5;
            } else {
                bands.append({m_categories[i], qreal(i) + 0.5});
            }
        }
        QStringList labels;
        for (const auto& band : bands) labels << band.first;
        if (labels.removeDuplicates() == 0) {
            m_categoryAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
            m_categoryAxis->setGridLineVisible(true);
            for (const auto& [label, end] : bands) m_categoryAxis->append(label, end);
            return;
        }
    }

    // Else every step-th category from the newest (rightmost) back has its
    // label under it, without lines; a label already on the axis is not
    // repeated.
    m_categoryAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_categoryAxis->setGridLineVisible(false);
    QStringList labelled;
    QList<qsizetype> marks;
    for (qsizetype i = count - 1; i >= 0; i -= m_labelPlan.step) marks.prepend(i);
    qreal last = -1;
    for (const qsizetype i : marks) {
        const qreal place = placeOf(i);
        if (labelled.contains(m_categories[i]) || place <= last) continue;
        labelled << m_categories[i];
        last = place;
        m_categoryAxis->append(m_categories[i], place);
    }
}

QImage screen_image(QWidget& screen) {
    if (screen.isVisible()) return screen.grab().toImage();
    // Lay the hidden screen out and draw it without putting it on the display.
    const bool wasHiddenFromScreen = screen.testAttribute(Qt::WA_DontShowOnScreen);
    screen.setAttribute(Qt::WA_DontShowOnScreen, true);
    screen.show();
    // A chart labels its category axis after the first layout, which brings a
    // second one.
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
    const QImage image = screen.grab().toImage();
    screen.hide();
    screen.setAttribute(Qt::WA_DontShowOnScreen, wasHiddenFromScreen);
    return image;
}

bool print_screen(Services& services, QWidget& screen, const QString& jobName) {
    const QImage image = screen_image(screen);
    if (image.isNull()) return false;
    std::unique_ptr<PrintDocument> document =
        services.printer->begin(QPageLayout::Landscape, jobName);
    if (!document) return false;
    document->printImage(image);
    return document->endDoc();
}
