/*
 * Tests KitChart, a widget that draws a table of labelled values through a Qt Charts view, along
 * with the column reduction it uses for long series. Most tests follow one path: set a style and
 * rows, lay the chart out with showAt, then inspect the QChart's series, its value axis, or the
 * text items drawn in its scene. The label helpers read only what is drawn. They keep visible text
 * items below the plot for the category axis and left of it for the value axis, so they depend on
 * where Qt Charts places its labels, not on KitChart's own lists. The final test builds charts
 * from a ChartModule whose library cannot be loaded and checks that every call still passes
 * without error.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QPointer>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QValueAxis>

#include "screenkit/ChartDrawing.h"
#include "screenkit/KitChart.h"
#include "support/FakeServices.h"
#include "support/Fixtures.h"

namespace {

// Looks up the child view by its object name and dereferences it directly. Only charts built with
// a working module are passed here; the module-less test never calls it.
QChart* chartOf(KitChart& chart) {
    return chart.findChild<QChartView*>(QStringLiteral("chartView"))->chart();
}

// Returns the first QValueAxis among the vertical axes, or null when there is none. The zoom and
// title tests read min, max and title through this helper.
QValueAxis* valueAxisOf(KitChart& chart) {
    for (QAbstractAxis* axis : chartOf(chart)->axes(Qt::Vertical)) {
        if (auto* value = qobject_cast<QValueAxis*>(axis)) return value;
    }
    return nullptr;
}

// A chart laid out in a screen of its own.
KitChart* chartIn(QWidget& screen) {
    // The chart is parented to the screen, so the screen owns it and destroys it. The layout makes
    // the chart follow the screen's size and minimum size.
    auto* layout = new QVBoxLayout(&screen);
    auto* chart = new KitChart(&screen);
    layout->addWidget(chart);
    return chart;
}

// A chart standing alone at `size`, laid out as the display shows it.
void showAt(KitChart& chart, const QSize& size) {
    // The size is set before showing, so the first layout already runs at the tested size.
    chart.resize(size);
    chart.show();
    // The labels follow each layout of the plot, which may take a second pass.
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
}

// The category axis's labels as drawn: the shown texts below the plot, left
// to right, with the places they take in the chart.
struct DrawnLabel {
    // The label as drawn, which may differ from the category's text if Qt cuts it short.
    QString text;
    // The label's bounding rectangle in scene coordinates, used for order, overlap and
    // containment.
    QRectF place;
};
// Scans every item in the scene, so axis labels and any title text are all candidates. Sorting by
// the centre's x gives left-to-right order whatever order the scene holds its items in.
QList<DrawnLabel> drawnCategoryLabels(KitChart& chart) {
    QChart* plot = chartOf(chart);
    QList<DrawnLabel> labels;
    for (QGraphicsItem* item : plot->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty()) continue;
        const QRectF place = text->sceneBoundingRect();
        // Keeps only text starting at or below the plot's bottom edge. This drops value labels and
        // side titles, whose tops lie beside the plot.
        if (place.top() < plot->plotArea().bottom()) continue;
        labels.append({text->toPlainText(), place});
    }
    std::sort(labels.begin(), labels.end(), [](const DrawnLabel& a, const DrawnLabel& b) {
        return a.place.center().x() < b.place.center().x();
    });
    return labels;
}

// The value axis's labels as drawn, left of the plot, bottom to top.
QStringList drawnValueLabels(KitChart& chart) {
    // Keeps text whose right edge does not pass the plot's left edge, then sorts by descending
    // centre y. The lowest label comes first, matching the ascending order of the expected lists.
    QChart* plot = chartOf(chart);
    QList<DrawnLabel> labels;
    for (QGraphicsItem* item : plot->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty()) continue;
        const QRectF place = text->sceneBoundingRect();
        if (place.right() > plot->plotArea().left()) continue;
        labels.append({text->toPlainText(), place});
    }
    std::sort(labels.begin(), labels.end(), [](const DrawnLabel& a, const DrawnLabel& b) {
        return a.place.center().y() > b.place.center().y();
    });
    QStringList texts;
    for (const DrawnLabel& label : labels) texts << label.text;
    return texts;
}

// Values cycle from 1 to 7 by index. For example, nine labels get 1,2,3,4,5,6,7,1,2. Any chart of
// seven or more rows therefore spans at least 1 to 7, which the module test relies on.
std::vector<ChartRow> rowsOf(const QStringList& labels) {
    std::vector<ChartRow> rows;
    for (qsizetype i = 0; i < labels.size(); ++i) rows.push_back({labels[i], double(i % 7 + 1)});
    return rows;
}

// Starts at "Wk 36" and wraps after 52: i=0 gives 35%52+1=36, i=16 gives 52, and i=17 gives "Wk
// 1". Sixteen weeks are "Wk 36" to "Wk 51".
QStringList weeks(int count) {
    QStringList labels;
    for (int i = 0; i < count; ++i) labels << QStringLiteral("Wk %1").arg((35 + i) % 52 + 1);
    return labels;
}

// Every other day from 1 January 2026, for example i=1 gives "03/01/2026". The labels are distinct
// and in order, so indexOf finds each exactly once.
QStringList days(int count) {
    QStringList labels;
    for (int i = 0; i < count; ++i) {
        labels << QDate(2026, 1, 1).addDays(i * 2).toString(QStringLiteral("dd/MM/yyyy"));
    }
    return labels;
}

// Each case pairs a label set with one of the screens' chart sizes. It checks that drawn labels
// are whole, in order, inside the scene and not overlapping, and that the newest label is always
// shown.
TEST(KitChart, CategoryLabelsStandWholeAndApartAtTheScreensSizes) {
    const QStringList months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The period graphs' chart and the analysis graphs' chart, normal and
    // enlarged.
    const QSize period = twips(11000, 5000);
    const QSize periodEnlarged = twips(13800, 6900);
    const QSize analysis = twips(13800, 4000);
    const QSize analysisEnlarged = twips(13800, 5200);
    struct Case {
        const char* what;
        QStringList labels;
        QSize size;
        bool everyOne;  // every category has its label
    };
    // The long date sets at the analysis size cannot fit every label, so those cases expect at
    // least eight.
    const Case cases[] = {
        {"16 weeks", weeks(16), period, true},
        {"16 weeks enlarged", weeks(16), periodEnlarged, true},
        {"12 months", months, period, true},
        {"8 days", days(8), analysis, true},
        {"12 days", days(12), analysis, true},
        {"28 days", days(28), analysis, true},
        {"60 days", days(60), analysisEnlarged, false},
        {"300 days", days(300), analysis, false},
        {"300 days in a small window", days(300), QSize(400, 200), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KitChart chart;
        chart.setStyle(KitChart::Style::Line);
        chart.setRows(rowsOf(c.labels));
        showAt(chart, c.size);

        const QList<DrawnLabel> drawn = drawnCategoryLabels(chart);
        ASSERT_FALSE(drawn.isEmpty());
        const QRectF whole = chartOf(chart)->scene()->sceneRect();
        // Index just past the last matched category. Each drawn label must then appear later in
        // the list than the one before it.
        qsizetype from = 0;
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            const DrawnLabel& label = drawn[i];
            // Whole: one of the categories, in their order, not cut to "...".
            const qsizetype at = c.labels.indexOf(label.text, from);
            EXPECT_GE(at, 0) << "cut or out of order: " << label.text.toStdString();
            // The max keeps a failed match from resetting the search: at=-1 gives 0, which is
            // never above from.
            from = std::max<qsizetype>(at + 1, from);
            EXPECT_TRUE(whole.contains(label.place)) << label.text.toStdString();
            if (i > 0) {
                // One pixel of slack allows for rounding where two neighbouring labels meet.
                EXPECT_LE(drawn[i - 1].place.right(), label.place.left() + 1)
                    << drawn[i - 1].text.toStdString() << " runs into " << label.text.toStdString();
            }
        }
        // The newest category, at the right, always has its label.
        EXPECT_EQ(drawn.last().text, c.labels.last());
        // Where every label fits, the count must equal the number of categories exactly, so no
        // label may be skipped.
        if (c.everyOne) {
            EXPECT_EQ(drawn.size(), c.labels.size());
        } else {
            EXPECT_GE(drawn.size(), 8) << "too few labels to read the axis by";
        }
    }
}

// screen_image renders a screen that was never shown. Labels are read from the scene after that
// render, not after a shown layout.
TEST(KitChart, ThePictureOfAHiddenScreenHasWholeLabels) {
    // The weekly graphs print their picture without showing the screen.
    QWidget screen;
    KitChart* chart = chartIn(screen);
    chart->setSizes(twips(11000, 5000), twips(13800, 6900));
    chart->setRows(rowsOf(weeks(16)));
    // The rendering must first succeed; the labels it laid out are then compared with the full
    // week list.
    ASSERT_FALSE(screen_image(screen).isNull());
    QStringList texts;
    for (const DrawnLabel& label : drawnCategoryLabels(*chart)) texts << label.text;
    EXPECT_EQ(texts, weeks(16));
}

// Four values under three distinct labels. The axis must still hold four positions, though the
// repeated label is drawn once.
TEST(KitChart, RepeatedLabelsKeepEveryValueOnThePlot) {
    // Two sessions on one day are two points under one label.
    const QStringList labels{"01/12/2026", "03/12/2026", "03/12/2026", "05/12/2026"};
    for (const KitChart::Style style : {KitChart::Style::Bars, KitChart::Style::Line}) {
        KitChart chart;
        chart.setStyle(style);
        chart.setRows(rowsOf(labels));
        showAt(chart, twips(13800, 4000));
        QChart* plot = chartOf(chart);
        // Maps the fourth point: index 3, whose rowsOf value is 3%7+1=4. It is mapped against the
        // first series; if the axis kept only three categories, it would fall outside the plot
        // area.
        const QPointF last = plot->mapToPosition(QPointF(3, 4), plot->series().value(0));
        EXPECT_TRUE(plot->plotArea().contains(last)) << "the fourth value is off the plot";
        QStringList texts;
        for (const DrawnLabel& label : drawnCategoryLabels(chart)) texts << label.text;
        EXPECT_EQ(texts, (QStringList{"01/12/2026", "03/12/2026", "05/12/2026"}));
    }
}

// Shows once, then clears and redraws in another style with a title. A value axis left over from
// the first draw would draw its labels a second time.
TEST(KitChart, RedrawingAShownChartLeavesOneValueAxis) {
    KitChart chart;
    chart.setStyle(KitChart::Style::Line);
    showAt(chart, twips(13800, 4000));
    chart.clear();
    chart.setStyle(KitChart::Style::Bars);
    chart.setRows(rowsOf(days(20)));
    chart.setAxisTitles(QString(), QStringLiteral("Distance"));
    showAt(chart, twips(13800, 4000));

    // The value labels drawn left of the plot: the present scale's, once each.
    QChart* plot = chartOf(chart);
    QStringList drawn;
    for (QGraphicsItem* item : plot->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible()) continue;
        if (text->sceneBoundingRect().right() > plot->plotArea().left()) continue;
        bool number = false;
        // Only texts that parse as numbers are checked, which skips the "Distance" title on the
        // same side.
        const double value = text->toPlainText().toDouble(&number);
        if (!number) continue;
        // No label may exceed the current top of the scale, so a label from an older, larger scale
        // fails here.
        EXPECT_LE(value, chart.valueRange().second);
        EXPECT_FALSE(drawn.contains(text->toPlainText()))
            << "drawn twice: " << text->toPlainText().toStdString();
        drawn << text->toPlainText();
    }
    // The top of the range itself must be labelled.
    EXPECT_TRUE(drawn.contains(QString::number(chart.valueRange().second)));
}

TEST(KitChart, DrawsAChartTableAsBarsOrLine) {
    KitChart chart;
    // No style is set, and the chart draws a QBarSeries below, so bars are what these rows produce
    // by default.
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
    // In line style x is the category's index, so "Wk 2" with value 0 lies at (1, 0).
    EXPECT_EQ(line->at(1), QPointF(1, 0));

    // Several series over the same categories, with a legend.
    chart.setStyle(KitChart::Style::Bars);
    // Three series over two categories, "Run" having one value only. The bar series holds one bar
    // set per series, and the legend appears.
    chart.setSeries({"a", "b"}, {{"Swim", {1, 2}}, {"Bike", {3, 4}}, {"Run", {5}}});
    EXPECT_EQ(qobject_cast<QBarSeries*>(chartOf(chart)->series().value(0))->count(), 3);
    EXPECT_TRUE(chartOf(chart)->legend()->isVisible());
}

TEST(KitChart, ValueAxisScalesItselfUnlessZoomed) {
    KitChart chart;
    // Without zoom the scale starts at 0 and reaches at least the largest value.
    chart.setRows({{QStringLiteral("a"), 62.9}, {QStringLiteral("b"), 65.4}});
    const auto [low, high] = chart.valueRange();
    EXPECT_EQ(low, 0);
    EXPECT_GE(high, 65.4);

    // Zoom fixes both ends of the value axis exactly, here 62 to 66.
    chart.setZoom(62, 66);
    EXPECT_EQ(chart.valueRange(), std::make_pair(62.0, 66.0));
    EXPECT_EQ(valueAxisOf(chart)->min(), 62);
    EXPECT_EQ(valueAxisOf(chart)->max(), 66);
    // Zoom bounds survive new data and a change of style.
    chart.setStyle(KitChart::Style::Line);
    // The new maximum, 63, is inside the zoom, yet the axis keeps 66, showing the zoom is not
    // recomputed from data.
    chart.setRows({{QStringLiteral("a"), 63}});
    EXPECT_EQ(valueAxisOf(chart)->max(), 66);

    chart.clearZoom();
    EXPECT_EQ(valueAxisOf(chart)->min(), 0);
    // An empty chart still has a usable scale.
    chart.clear();
    // Even with no rows, low stays below high, so the axis has a non-empty span.
    EXPECT_LT(chart.valueRange().first, chart.valueRange().second);

    chart.setAxisTitles(QStringLiteral("Week"), QStringLiteral("Metres"));
    EXPECT_EQ(valueAxisOf(chart)->titleText(), QStringLiteral("Metres"));
}

// The value axis writes its numbers as the screens do: the locale's decimal
// separator, no grouping.
TEST(KitChart, ValueLabelsHaveTheLocalesDecimalSeparator) {
    // Zooming to 1000 to 1002 yields ticks every 0.5. de_DE writes 1000,5 with a comma and no
    // group separator, where grouping would give "1.000".
    struct Case {
        const char* locale;
        QStringList labels;
    };
    const Case cases[] = {
        {"en_GB", {"1000", "1000.5", "1001", "1001.5", "1002"}},
        {"de_DE", {"1000", "1000,5", "1001", "1001,5", "1002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Holds the case's locale for the case's scope; the chart is built after it is in place.
        const DefaultLocale locale{QLocale(QLatin1String(c.locale))};
        KitChart chart;
        chart.setRows({{QStringLiteral("a"), 1001.2}, {QStringLiteral("b"), 1001.7}});
        chart.setZoom(1000, 1002);
        showAt(chart, QSize(600, 400));
        EXPECT_EQ(drawnValueLabels(chart), c.labels);
    }
}

// A NaN value is skipped in line style and drawn as 0 in bar style. Its category remains, and it
// does not affect the range.
TEST(KitChart, LeavesAGapForAValueThatIsNotANumber) {
    KitChart chart;
    chart.setStyle(KitChart::Style::Line);
    chart.setRows(
        {{QStringLiteral("a"), -5}, {QStringLiteral("b"), qQNaN()}, {QStringLiteral("c"), 40}});
    auto* line = qobject_cast<QLineSeries*>(chartOf(chart)->series().value(0));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->count(), 2);
    // The remaining point keeps its category index, x=2, so the gap stays where "b" is.
    EXPECT_EQ(line->at(1), QPointF(2, 40));
    EXPECT_LE(chart.valueRange().first, -5);
    EXPECT_GE(chart.valueRange().second, 40);
    EXPECT_EQ(chart.categories().size(), 3);

    chart.setStyle(KitChart::Style::Bars);
    auto* bars = qobject_cast<QBarSeries*>(chartOf(chart)->series().value(0));
    ASSERT_NE(bars, nullptr);
    // The bar in the NaN position is drawn as zero height, not left out, so the bars stay aligned
    // with their labels.
    EXPECT_EQ(bars->barSets()[0]->at(1), 0);
}

TEST(KitChart, EnlargesAndReturnsToNormalSize) {
    QWidget frame;
    KitChart* chart = chartIn(frame);
    // Gives the normal and enlarged sizes in twips. The expected pixels correspond to 15 twips per
    // pixel, rounded: 10000/15=666.7 gives 667, 5000/15=333.3 gives 333, and 13800/15 gives 920.
    chart->setSizes(twips(10000, 5000), twips(13800, 6900));
    EXPECT_EQ(chart->minimumSize(), QSize(667, 333));
    chart->setEnlarged(true);
    EXPECT_TRUE(chart->isEnlarged());
    EXPECT_EQ(chart->minimumSize(), QSize(920, 460));
    chart->setEnlarged(false);
    EXPECT_EQ(chart->minimumSize(), QSize(667, 333));
}

// chart_columns splits categories into at most the given number of runs. Each run keeps its first
// index, its count and the lowest and highest numeric values.
TEST(KitChart, ColumnsKeepTheRangeOfEveryRun) {
    const double nan = qQNaN();
    struct Column {
        qsizetype first;
        qsizetype count;
        double low;
        double high;
    };
    struct Case {
        const char* what;
        QList<double> values;
        qsizetype categories;
        qsizetype columns;
        std::vector<Column> expected;
    };
    // Ten into three gives runs of 3, 3 and 4, the last taking the extra. Values missing past the
    // end, or only NaN, give a run with NaN low and high. Zero categories give no column.
    const Case cases[] = {
        {"fits: one column each", {3, 1, 2}, 3, 10, {{0, 1, 3, 3}, {1, 1, 1, 1}, {2, 1, 2, 2}}},
        {"uneven runs differ by one at most",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         10,
         3,
         {{0, 3, 1, 3}, {3, 3, 4, 6}, {6, 4, 7, 10}}},
        {"not a number is a gap, and a run of none has no range",
         {nan, 4, nan, nan},
         4,
         2,
         {{0, 2, 4, 4}, {2, 2, nan, nan}}},
        {"a short series draws as far as its values go",
         {5},
         4,
         2,
         {{0, 2, 5, 5}, {2, 2, nan, nan}}},
        {"no category, no column", {1, 2}, 0, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ChartColumn> columns = chart_columns(c.values, c.categories, c.columns);
        ASSERT_EQ(columns.size(), c.expected.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(columns[i].first, c.expected[i].first);
            EXPECT_EQ(columns[i].count, c.expected[i].count);
            if (std::isnan(c.expected[i].low)) {
                EXPECT_TRUE(std::isnan(columns[i].low) && std::isnan(columns[i].high));
            } else {
                EXPECT_EQ(columns[i].low, c.expected[i].low);
                EXPECT_EQ(columns[i].high, c.expected[i].high);
            }
        }
    }

    // A peak and a trough inside runs of ten survive, each in its run.
    QList<double> values;
    // Values 0 to 99 in runs of ten. The 500 at index 37 becomes run 3's high with low 30, and the
    // -20 at index 64 becomes run 6's low with high 69.
    for (int i = 0; i < 100; ++i) values << i;
    values[37] = 500;
    values[64] = -20;
    const std::vector<ChartColumn> columns = chart_columns(values, 100, 10);
    ASSERT_EQ(columns.size(), 10u);
    EXPECT_EQ(columns[3].first, 30);
    EXPECT_EQ(columns[3].count, 10);
    EXPECT_EQ(columns[3].low, 30);
    EXPECT_EQ(columns[3].high, 500);
    EXPECT_EQ(columns[6].low, -20);
    EXPECT_EQ(columns[6].high, 69);
    // The last run ends exactly at the hundredth category, so none is dropped.
    EXPECT_EQ(columns[9].first + columns[9].count, 100);

    // The order of the range's ends, for a line drawn through both.
    EXPECT_TRUE(chart_columns({9, 1}, 2, 1)[0].highFirst);
    EXPECT_FALSE(chart_columns({1, 9}, 2, 1)[0].highFirst);
}

TEST(KitChart, ALongSeriesIsDrawnPerPixelColumnAndKeepsItsTable) {
    // 5,000 sessions, one of them far above the rest and one below zero.
    std::vector<ChartRow> rows;
    // Two sessions per date (i/2) with values 1000 to 1096, plus one peak of 9000 and one trough
    // of -50 set afterwards.
    for (int i = 0; i < 5000; ++i) {
        rows.push_back({QDate(2010, 1, 1).addDays(i / 2).toString(QStringLiteral("dd/MM/yyyy")),
                        double(1000 + i % 97)});
    }
    rows[2345].value = 9000;
    rows[4321].value = -50;
    for (const KitChart::Style style : {KitChart::Style::Bars, KitChart::Style::Line}) {
        SCOPED_TRACE(style == KitChart::Style::Bars ? "bars" : "line");
        KitChart chart;
        chart.setStyle(style);
        chart.setRows(rows);
        showAt(chart, twips(13800, 4000));
        QChart* plot = chartOf(chart);
        // The plot area's width in pixels is the number of columns the drawing may use.
        const qreal columns = plot->plotArea().width();

        // The table stays exact.
        ASSERT_EQ(chart.categories().size(), 5000);
        ASSERT_EQ(chart.series().value(0).values.size(), 5000);
        EXPECT_EQ(chart.series()[0].values[2345], 9000);
        EXPECT_EQ(chart.categories()[4999], rows[4999].label);
        EXPECT_LE(chart.valueRange().first, -50);
        EXPECT_GE(chart.valueRange().second, 9000);

        QList<double> drawn;
        qsizetype places = 0;
        if (style == KitChart::Style::Bars) {
            // Bars are drawn as a stacked series of several sets. The number of places is the
            // longest set's count, and every drawn value is gathered.
            auto* bars = qobject_cast<QStackedBarSeries*>(plot->series().value(0));
            ASSERT_NE(bars, nullptr);
            for (QBarSet* set : bars->barSets()) {
                places = std::max(places, qsizetype(set->count()));
                for (int i = 0; i < set->count(); ++i) drawn << set->at(i);
            }
        } else {
            auto* line = qobject_cast<QLineSeries*>(plot->series().value(0));
            ASSERT_NE(line, nullptr);
            QList<qreal> xs;
            for (const QPointF& point : line->points()) {
                drawn << point.y();
                // Consecutive points sharing an x belong to one column, which may draw its low and
                // high, so they count as one place.
                if (xs.isEmpty() || xs.last() != point.x()) xs << point.x();
            }
            places = xs.size();
        }
        // Allows one place fewer than the width for rounding of the plot area's width.
        EXPECT_LE(places, qsizetype(columns)) << "more places than pixel columns";
        EXPECT_GE(places, qsizetype(columns) - 1);
        EXPECT_TRUE(drawn.contains(9000)) << "the peak inside a column is lost";
        EXPECT_TRUE(drawn.contains(-50)) << "the trough inside a column is lost";
        // The newest category keeps its label at the right.
        EXPECT_EQ(drawnCategoryLabels(chart).last().text, rows.back().label);
    }
}

TEST(KitChart, ABatchDrawsOnceAndTitlesAndZoomDrawNoSeries) {
    KitChart chart;
    chart.setRows(rowsOf(days(30)));
    // QPointer becomes null once the series object is destroyed. This shows whether a later call
    // rebuilt the series.
    QPointer<QAbstractSeries> drawn = chartOf(chart)->series().value(0);
    ASSERT_FALSE(drawn.isNull());
    chart.setAxisTitles(QString(), QStringLiteral("Minutes"));
    chart.setZoom(2, 6);
    chart.setTitle(QStringLiteral("Swims"));
    // Titles, zoom and the chart title only change the axes, so the first series object survives.
    EXPECT_FALSE(drawn.isNull()) << "titles or zoom rebuilt the series";
    EXPECT_EQ(valueAxisOf(chart)->max(), 6);

    {
        // Within the batch, style, rows and zoom changes are held back. The old series stays until
        // the batch goes out of scope.
        const KitChart::Batch batch(chart);
        chart.setStyle(KitChart::Style::Line);
        chart.setRows(rowsOf(days(40)));
        chart.clearZoom();
        EXPECT_FALSE(drawn.isNull()) << "drawn before the batch ended";
    }
    // Ending the batch draws once: the old series is gone and one line of 40 points replaces it,
    // with the zoom cleared back to a scale from 0.
    EXPECT_TRUE(drawn.isNull());
    ASSERT_EQ(chartOf(chart)->series().size(), 1);
    auto* line = qobject_cast<QLineSeries*>(chartOf(chart)->series().value(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->count(), 40);
    EXPECT_EQ(valueAxisOf(chart)->min(), 0);
}

TEST(KitChart, PrintsAScreenInLandscapeAlsoWhenHidden) {
    FakeServices fakes;
    QWidget screen;
    KitChart* chart = chartIn(screen);
    chart->setRows({{QStringLiteral("Jan"), 100}});

    // Printing a hidden screen makes one landscape job of one image, and the screen remains
    // hidden.
    ASSERT_TRUE(print_screen(fakes.services, screen, QStringLiteral("Graph")));
    ASSERT_EQ(fakes.printer->jobs.size(), 1u);
    EXPECT_EQ(fakes.printer->jobs[0]->orientation, QPageLayout::Landscape);
    EXPECT_EQ(fakes.printer->jobs[0]->images, 1);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen_image(screen).isNull());

    // The fake printer's cancel and failure each make print_screen return false.
    fakes.printer->cancelNext();
    EXPECT_FALSE(print_screen(fakes.services, screen, QStringLiteral("Graph")));
    fakes.printer->failNext();
    EXPECT_FALSE(print_screen(fakes.services, screen, QStringLiteral("Graph")));
}

// Without its module (a folder that lacks it, or a file there that is no
// library) a chart's place stays empty: no Qt Charts object is made, every
// change and the printing of its screen pass harmlessly, and the chart keeps
// its data for the screen.
TEST(KitChart, WithoutItsModuleAChartsPlaceStaysEmpty) {
    struct Case {
        const char* what;
        QByteArray content;  // of the module's file; none when null
    };
    const Case cases[] = {
        {"missing", QByteArray()},
        {"not a library", QByteArray("not a library")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("libkestrova_chart.so"));
        // A null content writes no file, so the folder lacks the library altogether.
        if (!c.content.isNull()) write_file(file, c.content);
        ChartModule module(folder.path());
        QWidget screen;
        auto* layout = new QVBoxLayout(&screen);
        // This chart is built from the given module, not the default one.
        auto* chart = new KitChart(module, &screen);
        layout->addWidget(chart);
        {
            // Every setter is called inside a batch and again after it, so both paths are
            // exercised without the library.
            const KitChart::Batch batch(*chart);
            chart->setStyle(KitChart::Style::Line);
            chart->setRows(rowsOf(days(300)));
            chart->setAxisTitles(QStringLiteral("Day"), QStringLiteral("Metres"));
            chart->setTitle(QStringLiteral("Swims"));
            chart->setPlotBackground(Qt::yellow);
        }
        chart->setZoom(2, 6);
        chart->clearZoom();
        chart->setStyle(KitChart::Style::Bars);
        chart->setEnlarged(true);
        screen.resize(twips(13800, 6900) + QSize(40, 40));
        screen.show();
        for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();

        // The loader looked for the library at the expected path and reports an error.
        EXPECT_EQ(module.loader().path(), file);
        EXPECT_FALSE(module.loader().error().isEmpty());
        // No child objects at all, so no Qt Charts view or chart was created.
        EXPECT_TRUE(chart->findChildren<QObject*>().isEmpty());
        EXPECT_EQ(chart->categories(), days(300));
        EXPECT_EQ(chart->series().value(0).values.size(), 300);
        EXPECT_LE(chart->valueRange().first, 0);
        EXPECT_GE(chart->valueRange().second, 7);
        // The enlarged minimum size applies even with an empty place.
        EXPECT_EQ(chart->minimumSize(), twips(13800, 6900));

        // The place shows the screen's own background, and nothing on it.
        const QImage place = chart->image();
        ASSERT_FALSE(place.isNull());
        // The top-left pixel is the reference. Any pixel that differs means something was drawn.
        const QRgb background = place.pixel(0, 0);
        bool plain = true;
        for (int y = 0; y < place.height() && plain; ++y) {
            for (int x = 0; x < place.width() && plain; ++x)
                plain = place.pixel(x, y) == background;
        }
        EXPECT_TRUE(plain) << "something is drawn in the empty place";
        // The uniform colour must be the screen's window colour, so the place is not painted over.
        EXPECT_EQ(QColor(background), screen.palette().color(QPalette::Window));

        FakeServices fakes;
        // Printing the screen still succeeds with one job.
        EXPECT_TRUE(print_screen(fakes.services, screen, QStringLiteral("Graph")));
        EXPECT_EQ(fakes.printer->jobs.size(), 1u);
    }
}

}  // namespace
