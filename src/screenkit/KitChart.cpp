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
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/Services.h"

namespace {

// What a category label needs beyond its text to stand clear of its
// neighbours: the chart's text margins, the axis's padding on either side and
// a little air.
constexpr qreal kLabelRoom = 12;

// The value axis's tick count before nice numbers adjust it (Qt's default).
constexpr int kValueTicks = 5;

}  // namespace

KitChart::LabelPlan KitChart::planLabels(qreal width) const {
    const qsizetype count = m_categories.size();
    if (count == 0 || width <= 0) return {};
    const QFontMetricsF metrics(m_categoryAxis->labelsFont());
    qreal widest = 0;
    for (const QString& label : m_categories) {
        widest = std::max(widest, metrics.horizontalAdvance(label));
    }
    // The axis shares its width among the labels it shows plus one, and cuts a
    // label longer than its share to "...".
    const auto share = [&](qsizetype step) { return width / qreal((count + step - 1) / step + 1); };
    if (share(1) >= widest + kLabelRoom) return {0, 1};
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
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::NoFocus);
    // The category axis is a value axis labelled by bands (category i stands
    // at i), so that a crowded axis can label every few categories and a label
    // may repeat (two sessions on one day) without losing a category.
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
    rebuild();
    // The labels of the category axis follow the width of the plot: after each
    // layout, not inside it.
    connect(
        m_chart, &QChart::plotAreaChanged, this,
        [this](const QRectF& plot) {
            if (planLabels(plot.width()) != m_labelPlan) labelCategories();
        },
        Qt::QueuedConnection);
}

KitChart::~KitChart() = default;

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
    for (const ChartRow& row : rows) {
        categories << row.label;
        one.values << row.value;
    }
    setSeries(categories, {one});
}

void KitChart::setSeries(const QStringList& categories, const QList<Series>& series) {
    m_categories = categories;
    m_series = series;
    rebuild();
}

void KitChart::clear() {
    m_categories.clear();
    m_series.clear();
    rebuild();
}

void KitChart::setStyle(Style style) {
    if (m_style == style) return;
    m_style = style;
    rebuild();
}

void KitChart::setAxisTitles(const QString& categoryTitle, const QString& valueTitle) {
    m_categoryTitle = categoryTitle;
    m_valueTitle = valueTitle;
    rebuild();
    nameView();
}

void KitChart::setTitle(const QString& title) {
    m_chart->setTitle(title);
    nameView();
}

void KitChart::setPlotBackground(const QColor& colour) {
    m_plotBackground = colour;
    rebuild();
}

void KitChart::setZoom(double low, double high) {
    if (!(low < high)) return;
    m_zoom = std::make_pair(low, high);
    rebuild();
}

void KitChart::clearZoom() {
    if (!m_zoom) return;
    m_zoom.reset();
    rebuild();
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

void KitChart::rebuild() {
    // The axes stay; only the series are made anew. (Axes removed from a chart
    // that has been shown can leave their drawing behind.)
    m_chart->removeAllSeries();
    m_chart->setPlotAreaBackgroundBrush(m_plotBackground);
    m_chart->setPlotAreaBackgroundVisible(true);
    m_chart->legend()->setVisible(m_series.size() > 1);
    m_categoryAxis->setTitleText(m_categoryTitle);
    m_valueAxis->setTitleText(m_valueTitle);

    double low = 0;
    double high = 0;
    for (const Series& series : m_series) {
        for (const double value : series.values) {
            if (!std::isfinite(value)) continue;
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }

    if (m_style == Style::Bars) {
        auto* bars = new QBarSeries();
        for (const Series& series : m_series) {
            auto* set = new QBarSet(series.name);
            if (series.colour.isValid()) set->setColor(series.colour);
            for (qsizetype i = 0; i < series.values.size() && i < m_categories.size(); ++i) {
                const double value = series.values[i];
                *set << (std::isfinite(value) ? value : 0.0);
            }
            bars->append(set);
        }
        m_chart->addSeries(bars);
        bars->attachAxis(m_categoryAxis);
        bars->attachAxis(m_valueAxis);
    } else {
        for (const Series& series : m_series) {
            auto* line = new QLineSeries();
            line->setName(series.name);
            if (series.colour.isValid()) line->setColor(series.colour);
            line->setPointsVisible(true);
            for (qsizetype i = 0; i < series.values.size() && i < m_categories.size(); ++i) {
                if (std::isfinite(series.values[i])) line->append(double(i), series.values[i]);
            }
            m_chart->addSeries(line);
            line->attachAxis(m_categoryAxis);
            line->attachAxis(m_valueAxis);
        }
    }

    labelCategories();

    // Nice numbers change the tick count; each drawing starts from the
    // default count again.
    m_valueAxis->setTickCount(kValueTicks);
    if (m_zoom) {
        m_valueAxis->setRange(m_zoom->first, m_zoom->second);
    } else {
        if (high <= low) high = low + 1;
        m_valueAxis->setRange(low, high);
        m_valueAxis->applyNiceNumbers();
        m_autoRange = {m_valueAxis->min(), m_valueAxis->max()};
    }
}

void KitChart::labelCategories() {
    m_labelPlan = planLabels(m_chart->plotArea().width());
    m_categoryAxis->setLabelsAngle(m_labelPlan.angle);
    for (const QString& label : m_categoryAxis->categoriesLabels()) m_categoryAxis->remove(label);
    m_categoryAxis->setStartValue(-0.5);
    m_categoryAxis->setRange(-0.5, qreal(std::max<qsizetype>(m_categories.size(), 1)) - 0.5);

    // Room for every label: each category (or run of categories under one
    // label, as two sessions on one day) is a band with its label in the
    // middle, lines between the bands.
    QList<std::pair<QString, qreal>> bands;
    for (qsizetype i = 0; i < m_categories.size(); ++i) {
        if (!bands.isEmpty() && bands.last().first == m_categories[i]) {
            bands.last().second = qreal(i) + 0.5;
        } else {
            bands.append({m_categories[i], qreal(i) + 0.5});
        }
    }
    QStringList labels;
    for (const auto& band : bands) labels << band.first;
    if (m_labelPlan.step == 1 && labels.removeDuplicates() == 0) {
        m_categoryAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        m_categoryAxis->setGridLineVisible(true);
        for (const auto& [label, end] : bands) m_categoryAxis->append(label, end);
        return;
    }

    // Else every step-th category from the newest (rightmost) back has its
    // label under it, without lines; a label already on the axis is not
    // repeated.
    m_categoryAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_categoryAxis->setGridLineVisible(false);
    QStringList labelled;
    QList<qsizetype> marks;
    for (qsizetype i = m_categories.size() - 1; i >= 0; i -= m_labelPlan.step) marks.prepend(i);
    for (const qsizetype i : marks) {
        if (labelled.contains(m_categories[i])) continue;
        labelled << m_categories[i];
        m_categoryAxis->append(m_categories[i], qreal(i));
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
