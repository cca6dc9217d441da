#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include "screenkit/KitChart.h"
#include "support/FakeServices.h"

namespace {

QChart* chartOf(KitChart& chart) {
    return chart.findChild<QChartView*>(QStringLiteral("chartView"))->chart();
}

QValueAxis* valueAxisOf(KitChart& chart) {
    for (QAbstractAxis* axis : chartOf(chart)->axes(Qt::Vertical)) {
        if (auto* value = qobject_cast<QValueAxis*>(axis)) return value;
    }
    return nullptr;
}

TEST(KitChart, DrawsAChartTableAsBarsOrLine) {
    KitChart chart;
    chart.setRows({{QStringLiteral("Wk 1"), 1500},
                   {QStringLiteral("Wk 2"), 0},
                   {QStringLiteral("Wk 3"), 3500}});
    EXPECT_EQ(chart.categories(), (QStringList{"Wk 1", "Wk 2", "Wk 3"}));
    ASSERT_EQ(chart.series().size(), 1);
    EXPECT_EQ(chart.series()[0].values, (QList<double>{1500, 0, 3500}));

    auto* bars = qobject_cast<QBarSeries*>(chartOf(chart)->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 1);
    EXPECT_EQ(bars->barSets()[0]->at(2), 3500);
    EXPECT_EQ(chartOf(chart)->plotAreaBackgroundBrush().color(), QColor(Qt::white));

    chart.setStyle(KitChart::Style::Line);
    auto* line = qobject_cast<QLineSeries*>(chartOf(chart)->series().value(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->count(), 3);
    EXPECT_EQ(line->at(1), QPointF(1, 0));

    // Several series over the same categories, with a legend.
    chart.setStyle(KitChart::Style::Bars);
    chart.setSeries({"a", "b"}, {{"Swim", {1, 2}}, {"Bike", {3, 4}}, {"Run", {5}}});
    EXPECT_EQ(qobject_cast<QBarSeries*>(chartOf(chart)->series().value(0))->count(), 3);
    EXPECT_TRUE(chartOf(chart)->legend()->isVisible());
}

TEST(KitChart, ValueAxisScalesItselfUnlessZoomed) {
    KitChart chart;
    chart.setRows({{QStringLiteral("a"), 62.9}, {QStringLiteral("b"), 65.4}});
    const auto [low, high] = chart.valueRange();
    EXPECT_EQ(low, 0);
    EXPECT_GE(high, 65.4);

    chart.setZoom(62, 66);
    EXPECT_EQ(chart.valueRange(), std::make_pair(62.0, 66.0));
    EXPECT_EQ(valueAxisOf(chart)->min(), 62);
    EXPECT_EQ(valueAxisOf(chart)->max(), 66);
    // Zoom bounds survive new data and a change of style.
    chart.setStyle(KitChart::Style::Line);
    chart.setRows({{QStringLiteral("a"), 63}});
    EXPECT_EQ(valueAxisOf(chart)->max(), 66);

    chart.clearZoom();
    EXPECT_EQ(valueAxisOf(chart)->min(), 0);
    // An empty chart still has a usable scale.
    chart.clear();
    EXPECT_LT(chart.valueRange().first, chart.valueRange().second);

    chart.setAxisTitles(QStringLiteral("Week"), QStringLiteral("Metres"));
    EXPECT_EQ(valueAxisOf(chart)->titleText(), QStringLiteral("Metres"));
}

TEST(KitChart, LeavesAGapForAValueThatIsNotANumber) {
    KitChart chart;
    chart.setStyle(KitChart::Style::Line);
    chart.setRows(
        {{QStringLiteral("a"), -5}, {QStringLiteral("b"), qQNaN()}, {QStringLiteral("c"), 40}});
    auto* line = qobject_cast<QLineSeries*>(chartOf(chart)->series().value(0));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->count(), 2);
    EXPECT_EQ(line->at(1), QPointF(2, 40));
    EXPECT_LE(chart.valueRange().first, -5);
    EXPECT_GE(chart.valueRange().second, 40);
    EXPECT_EQ(chart.categories().size(), 3);

    chart.setStyle(KitChart::Style::Bars);
    auto* bars = qobject_cast<QBarSeries*>(chartOf(chart)->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barSets()[0]->at(1), 0);
}

TEST(KitChart, EnlargesAndReturnsToNormalSize) {
    QWidget frame;
    auto* layout = new QVBoxLayout(&frame);
    auto* chart = new KitChart(&frame);
    layout->addWidget(chart);
    chart->setSizes(KitChart::twips(10000, 5000), KitChart::twips(13800, 6900));
    EXPECT_EQ(chart->minimumSize(), QSize(666, 333));
    chart->setEnlarged(true);
    EXPECT_TRUE(chart->isEnlarged());
    EXPECT_EQ(chart->minimumSize(), QSize(920, 460));
    chart->setEnlarged(false);
    EXPECT_EQ(chart->minimumSize(), QSize(666, 333));
}

TEST(KitChart, PrintsAScreenInLandscapeAlsoWhenHidden) {
    FakeServices fakes;
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* chart = new KitChart(&screen);
    layout->addWidget(chart);
    chart->setRows({{QStringLiteral("Jan"), 100}});

    ASSERT_TRUE(print_screen(fakes.services, screen, QStringLiteral("Graph")));
    ASSERT_EQ(fakes.printer->jobs.size(), 1u);
    EXPECT_EQ(fakes.printer->jobs[0]->orientation, QPageLayout::Landscape);
    EXPECT_EQ(fakes.printer->jobs[0]->images, 1);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen_image(screen).isNull());

    fakes.printer->cancelNext();
    EXPECT_FALSE(print_screen(fakes.services, screen, QStringLiteral("Graph")));
    fakes.printer->failNext();
    EXPECT_FALSE(print_screen(fakes.services, screen, QStringLiteral("Graph")));
}

}  // namespace
