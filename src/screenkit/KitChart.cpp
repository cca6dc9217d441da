#include "screenkit/KitChart.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLayout>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/Services.h"

KitChart::KitChart(QWidget* parent) : QWidget(parent) {
    m_chart = new QChart();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->legend()->hide();
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setSizes(twips(11000, 5000), twips(13800, 6900));
    rebuild();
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
    m_chart->removeAllSeries();
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    m_chart->setPlotAreaBackgroundBrush(m_plotBackground);
    m_chart->setPlotAreaBackgroundVisible(true);
    m_chart->legend()->setVisible(m_series.size() > 1);

    auto* categoryAxis = new QBarCategoryAxis();
    categoryAxis->setObjectName(QStringLiteral("categoryAxis"));
    categoryAxis->append(m_categories);
    categoryAxis->setTitleText(m_categoryTitle);
    // Many bars leave too little room for labels side by side.
    if (m_categories.size() > 12) categoryAxis->setLabelsAngle(-90);
    auto* valueAxis = new QValueAxis();
    valueAxis->setObjectName(QStringLiteral("valueAxis"));
    valueAxis->setTitleText(m_valueTitle);
    valueAxis->setLabelFormat(QStringLiteral("%g"));
    m_chart->addAxis(categoryAxis, Qt::AlignBottom);
    m_chart->addAxis(valueAxis, Qt::AlignLeft);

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
            for (qsizetype i = 0; i < series.values.size() && i < m_categories.size(); ++i) {
                const double value = series.values[i];
                *set << (std::isfinite(value) ? value : 0.0);
            }
            bars->append(set);
        }
        m_chart->addSeries(bars);
        bars->attachAxis(categoryAxis);
        bars->attachAxis(valueAxis);
    } else {
        for (const Series& series : m_series) {
            auto* line = new QLineSeries();
            line->setName(series.name);
            line->setPointsVisible(true);
            for (qsizetype i = 0; i < series.values.size() && i < m_categories.size(); ++i) {
                if (std::isfinite(series.values[i])) line->append(double(i), series.values[i]);
            }
            m_chart->addSeries(line);
            line->attachAxis(categoryAxis);
            line->attachAxis(valueAxis);
        }
    }

    if (m_zoom) {
        valueAxis->setRange(m_zoom->first, m_zoom->second);
    } else {
        if (high <= low) high = low + 1;
        valueAxis->setRange(low, high);
        valueAxis->applyNiceNumbers();
        m_autoRange = {valueAxis->min(), valueAxis->max()};
    }
}

QImage screen_image(QWidget& screen) {
    if (screen.isVisible()) return screen.grab().toImage();
    // Lay the hidden screen out and draw it without putting it on the display.
    const bool wasHiddenFromScreen = screen.testAttribute(Qt::WA_DontShowOnScreen);
    screen.setAttribute(Qt::WA_DontShowOnScreen, true);
    screen.show();
    QApplication::processEvents();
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
