#include "screenkit/KitChart.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Services.h"
#include "screenkit/ChartDrawing.h"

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
    const QFontMetricsF metrics(m_drawing->categoryLabelsFont());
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

ChartModule::ChartModule(const QString& folder) : m_loader(kChartModule, kChartFactory, folder) {}

ChartModule& ChartModule::program() {
    static ChartModule module;
    return module;
}

std::unique_ptr<ChartDrawing> ChartModule::makeDrawing(QWidget* chart) {
    void* factory = m_loader.factory();
    if (!factory) return nullptr;
    return std::unique_ptr<ChartDrawing>(
        reinterpret_cast<ChartDrawing* (*)(QWidget*)>(factory)(chart));
}

KitChart::KitChart(QWidget* parent) : KitChart(ChartModule::program(), parent) {}

KitChart::KitChart(ChartModule& module, QWidget* parent)
    : QWidget(parent), m_drawing(module.makeDrawing(this)) {
    if (m_drawing) {
        m_drawing->setPlotBackground(m_plotBackground);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_drawing->view());
    }
    setSizes(twips(11000, 5000), twips(13800, 6900));
    changed(SeriesChanged);
    if (!m_drawing) return;
    // The drawing and the labels of the category axis follow the width of the
    // plot: after each layout, not inside it.
    m_drawing->whenPlotMoves([this](const QRectF& plot) {
        if (m_batchDepth > 0) return;
        if (drawnColumns(plotColumns()) != m_columns) {
            changed(SeriesChanged);
        } else if (planLabels(plot.width()) != m_labelPlan) {
            labelCategories();
        }
    });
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
    if (!m_drawing) return;
    for (const QString& name : {accessibleName(), m_title, m_valueTitle, m_categoryTitle}) {
        if (!name.trimmed().isEmpty()) {
            m_drawing->setAccessibleName(name.trimmed());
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
    if (m_drawing) m_drawing->setAxisTitles(m_categoryTitle, m_valueTitle);
    nameView();
}

void KitChart::setTitle(const QString& title) {
    m_title = title;
    if (m_drawing) m_drawing->setTitle(m_title);
    nameView();
}

void KitChart::setPlotBackground(const QColor& colour) {
    m_plotBackground = colour;
    if (m_drawing) m_drawing->setPlotBackground(m_plotBackground);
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
    const qreal plot = m_drawing ? m_drawing->plotWidth() : 0;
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
    if (!m_drawing) {
        m_columns = drawnColumns(plotColumns());
        applyRange();
        return;
    }
    // The axes stay; only the series are made anew. (Axes removed from a chart
    // that has been shown can leave their drawing behind.)
    m_drawing->clearSeries(m_series.size() > 1);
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
        QList<ChartDrawing::BarSet> sets;
        if (cut && m_series.size() == 1) {
            // One series in fewer columns: each column's bar spans the range of
            // its run, above zero up to the highest value, below it down to the
            // lowest (a second set, drawn only when some value is below zero).
            ChartDrawing::BarSet above{m_series[0].name, m_series[0].colour, {}};
            ChartDrawing::BarSet below{m_series[0].name, m_series[0].colour, {}};
            above.values.reserve(qsizetype(drawn[0].size()));
            below.values.reserve(qsizetype(drawn[0].size()));
            for (const ChartColumn& column : drawn[0]) {
                above.values << (std::isfinite(column.high) ? std::max(column.high, 0.0) : 0.0);
                below.values << (std::isfinite(column.low) ? std::min(column.low, 0.0) : 0.0);
            }
            sets << above;
            if (m_dataRange.first < 0) sets << below;
            // Bars of neighbouring columns touch when each stands for a run.
            m_drawing->addBars(sets, ChartDrawing::Bars::Stacked, true);
            return;
        }
        for (qsizetype s = 0; s < m_series.size(); ++s) {
            ChartDrawing::BarSet set{m_series[s].name, m_series[s].colour, {}};
            set.values.reserve(qsizetype(drawn[size_t(s)].size()));
            for (const ChartColumn& column : drawn[size_t(s)]) {
                // The value farthest from zero: a column of one category
                // holds its own value.
                double value = 0;
                if (std::isfinite(column.high)) {
                    value =
                        std::fabs(column.low) > std::fabs(column.high) ? column.low : column.high;
                }
                set.values << value;
            }
            sets << set;
        }
        m_drawing->addBars(sets, ChartDrawing::Bars::Grouped, cut);
        return;
    }
    for (qsizetype s = 0; s < m_series.size(); ++s) {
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
        m_drawing->addLine(m_series[s].name, m_series[s].colour, points);
    }
}

void KitChart::applyRange() {
    if (m_zoom) {
        if (m_drawing) m_drawing->setScale({m_zoom->first, m_zoom->second, kValueTicks});
        return;
    }
    auto [low, high] = m_dataRange;
    if (high <= low) high = low + 1;
    // Without a drawing the scale is the data's own.
    if (!m_drawing) {
        m_autoRange = {low, high};
        return;
    }
    // Nice numbers change the tick count; each drawing starts from the
    // default count again.
    const ChartDrawing::Scale scale = m_drawing->niceScale(low, high, kValueTicks);
    m_drawing->setScale(scale);
    m_autoRange = {scale.low, scale.high};
}

void KitChart::labelCategories() {
    m_labelPlan = planLabels(m_drawing->plotWidth());
    ChartDrawing::CategoryLabels axis;
    axis.angle = m_labelPlan.angle;
    const qsizetype count = m_categories.size();
    axis.end = qreal(std::max<qsizetype>(std::min(count, m_columns), 1)) - 0.5;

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
            axis.bands = true;
            axis.labels = std::move(bands);
            m_drawing->setCategoryLabels(axis);
            return;
        }
    }

    // Else every step-th category from the newest (rightmost) back has its
    // label under it, without lines; a label already on the axis is not
    // repeated.
    QStringList labelled;
    QList<qsizetype> marks;
    for (qsizetype i = count - 1; i >= 0; i -= m_labelPlan.step) marks.prepend(i);
    qreal last = -1;
    for (const qsizetype i : marks) {
        const qreal place = placeOf(i);
        if (labelled.contains(m_categories[i]) || place <= last) continue;
        labelled << m_categories[i];
        last = place;
        axis.labels.append({m_categories[i], place});
    }
    m_drawing->setCategoryLabels(axis);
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
