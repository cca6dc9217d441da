// The chart module (libkestrova_chart.so, platform/Modules.h): a KitChart's
// drawing on Qt Charts, made on the main thread for each chart.
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLocale>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "screenkit/ChartDrawing.h"

namespace {

class QtChartDrawing : public ChartDrawing {
public:
    explicit QtChartDrawing(QWidget* owner) : m_owner(owner) {
        m_chart = new QChart();
        m_chart->setAnimationOptions(QChart::NoAnimation);
        m_chart->legend()->hide();
        m_chart->setPlotAreaBackgroundVisible(true);
        // The value axis writes its numbers as the screens write theirs: in
        // the default locale's decimal separator, ungrouped ("2,5" under a
        // decimal comma, "1500" everywhere).
        QLocale numbers;
        numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        m_chart->setLocale(numbers);
        m_chart->setLocalizeNumbers(true);
        // The view owns the chart, the owner the view.
        m_view = new QChartView(m_chart, owner);
        m_view->setObjectName(QStringLiteral("chartView"));
        m_view->setRenderHint(QPainter::Antialiasing);
        m_view->setFocusPolicy(Qt::NoFocus);
        // The category axis is a value axis labelled by bands (category i
        // stands at i, or at its column when the series are drawn in fewer
        // columns than categories), so that a crowded axis can label every
        // few categories and a label may repeat (two sessions on one day)
        // without losing a category.
        m_categoryAxis = new QCategoryAxis();
        m_categoryAxis->setObjectName(QStringLiteral("categoryAxis"));
        m_valueAxis = new QValueAxis();
        m_valueAxis->setObjectName(QStringLiteral("valueAxis"));
        // "%g", with the precision spelt out, as the chart's locale wants it.
        m_valueAxis->setLabelFormat(QStringLiteral("%.6g"));
        m_chart->addAxis(m_categoryAxis, Qt::AlignBottom);
        m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
    }

    QWidget* view() override { return m_view; }

    void whenPlotMoves(std::function<void(const QRectF&)> then) override {
        QObject::connect(m_chart, &QChart::plotAreaChanged, m_owner, std::move(then),
                         Qt::QueuedConnection);
    }

    qreal plotWidth() const override { return m_chart->plotArea().width(); }
    QFont categoryLabelsFont() const override { return m_categoryAxis->labelsFont(); }

    void setTitle(const QString& title) override { m_chart->setTitle(title); }

    void setAxisTitles(const QString& categoryTitle, const QString& valueTitle) override {
        m_categoryAxis->setTitleText(categoryTitle);
        m_valueAxis->setTitleText(valueTitle);
    }

    void setPlotBackground(const QColor& colour) override {
        m_chart->setPlotAreaBackgroundBrush(colour);
    }

    void setAccessibleName(const QString& name) override { m_view->setAccessibleName(name); }

    // Found on an axis of no chart, where a change lays nothing out, so that
    // the drawn axis (whose every change of range lays the chart out again)
    // changes at most once.
    Scale niceScale(double low, double high, int ticks) const override {
        QValueAxis scale;
        scale.setTickCount(ticks);
        scale.setRange(low, high);
        scale.applyNiceNumbers();
        return {scale.min(), scale.max(), scale.tickCount()};
    }

    void setScale(const Scale& scale) override {
        m_valueAxis->setRange(scale.low, scale.high);
        m_valueAxis->setTickCount(scale.ticks);
    }

    void setCategoryLabels(const CategoryLabels& axis) override {
        m_categoryAxis->setLabelsAngle(axis.angle);
        for (const QString& label : m_categoryAxis->categoriesLabels()) {
            m_categoryAxis->remove(label);
        }
        m_categoryAxis->setStartValue(-0.5);
        m_categoryAxis->setRange(-0.5, axis.end);
        m_categoryAxis->setLabelsPosition(axis.bands ? QCategoryAxis::AxisLabelsPositionCenter
                                                     : QCategoryAxis::AxisLabelsPositionOnValue);
        m_categoryAxis->setGridLineVisible(axis.bands);
        for (const auto& [label, value] : axis.labels) m_categoryAxis->append(label, value);
    }

    void clearSeries(bool legend) override {
        m_chart->removeAllSeries();
        m_chart->legend()->setVisible(legend);
    }

    void addBars(const QList<BarSet>& sets, Bars kind, bool touching) override {
        QAbstractBarSeries* bars = nullptr;
        if (kind == Bars::Stacked) {
            bars = new QStackedBarSeries();
        } else {
            bars = new QBarSeries();
        }
        for (const BarSet& one : sets) {
            auto* set = new QBarSet(one.name);
            if (one.colour.isValid()) set->setColor(one.colour);
            set->append(one.values);
            bars->append(set);
        }
        if (touching) bars->setBarWidth(1.0);
        m_chart->addSeries(bars);
        const QList<QBarSet*> added = bars->barSets();
        // A bar a pixel wide is its colour alone, without an outline.
        if (touching) {
            for (QBarSet* set : added) set->setPen(Qt::NoPen);
        }
        // The parts of a stacked bar are the same bar's (the chart gives the
        // first set its colour as the series comes).
        if (kind == Bars::Stacked) {
            for (QBarSet* set : added) set->setColor(added[0]->color());
        }
        bars->attachAxis(m_categoryAxis);
        bars->attachAxis(m_valueAxis);
    }

    void addLine(const QString& name, const QColor& colour, const QList<QPointF>& points) override {
        auto* line = new QLineSeries();
        line->setName(name);
        if (colour.isValid()) line->setColor(colour);
        line->setPointsVisible(true);
        // The line comes to the chart and its axes empty and takes its points
        // last: each step before would lay out (and trace the outline of)
        // every point again.
        m_chart->addSeries(line);
        line->attachAxis(m_categoryAxis);
        line->attachAxis(m_valueAxis);
        line->replace(points);
    }

private:
    QWidget* m_owner;
    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    QCategoryAxis* m_categoryAxis = nullptr;
    QValueAxis* m_valueAxis = nullptr;
};

}  // namespace

extern "C" ChartDrawing* kestrova_make_chart_drawing(QWidget* chart) {
    return new QtChartDrawing(chart);
}
