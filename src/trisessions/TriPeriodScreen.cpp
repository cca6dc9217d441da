/*
 * Turns one TriPeriodChoice into what a period graph screen shows: the option buttons change the
 * choice, `showCaptions` relabels the screen from it, and `fetch` builds the graph from it and
 * fills the total boxes. `wire` connects the buttons, and `applySettings` resets the choice each
 * time the screen opens. A screen counts as the bike and run one only when a bike button was
 * handed over. Without that button, the bike and run labels and boxes are never touched and the
 * leg never changes. `fetch` returns the bars, the table, the status text and, when the swimmer
 * has no row of the leg at all, the message.
 */
#include "trisessions/TriPeriodScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "store/ControlRow.h"
#include "trisessions/TriAnalysis.h"

TriPeriodScreen::TriPeriodScreen(AppContext& app, QWidget* parent, PeriodSpan span,
                                 const QString& leg)
    : PeriodGraphScreen(app, parent) {
    setHelpContext(690);
    m_choice.span = span;
    m_choice.leg = leg;
    // The unit comes from the leg alone here; on the bike and run screen `applySettings` sets it
    // again once the settings row is known.
    m_choice.unit = analysis_unit(leg, std::nullopt);
}

void TriPeriodScreen::wire(const Controls& controls, const TriControls& tri, const Texts& texts) {
    m_t = tri;
    m_texts = texts;
    PeriodGraphScreen::wire(controls, texts.opening_hint, texts.message_first);
    on(m_t.distance, &QRadioButton::clicked, [this] {
        m_choice.measure = BarMeasure::Distance;
        optionChosen();
    });
    on(m_t.count, &QRadioButton::clicked, [this] {
        m_choice.measure = BarMeasure::Count;
        optionChosen();
    });
    // The swim forms have no leg buttons, so their pointers stay null and are never connected.
    if (bikeRun()) {
        on(m_t.bike, &QRadioButton::clicked, [this] {
            m_choice.leg = kBikeLeg;
            optionChosen();
        });
        on(m_t.run, &QRadioButton::clicked, [this] {
            m_choice.leg = kRunLeg;
            optionChosen();
        });
    }
}

// This version ignores the settings row and keeps the leg the constructor gave.
QString TriPeriodScreen::openingLeg(const std::optional<ControlRow>& control) const {
    (void)control;
    return m_choice.leg;
}

std::vector<ChartRow>& TriPeriodScreen::chartTable() {
    // The weekly and monthly screens keep their bars in separate state tables, so one does not
    // overwrite the other.
    return m_choice.span == PeriodSpan::Weeks ? state().week_chart : state().month_chart;
}

void TriPeriodScreen::applySettings(const std::optional<ControlRow>& control) {
    if (bikeRun()) {
        m_choice.leg = openingLeg(control);
        // The unit is worked out again from the new leg and the settings row, so a row can change
        // kilometres to miles.
        m_choice.unit = analysis_unit(m_choice.leg, control);
        (m_choice.leg == kBikeLeg ? m_t.bike : m_t.run)->setChecked(true);
    }
    // Each opening starts on Distance, whatever was chosen on the last visit.
    m_choice.measure = BarMeasure::Distance;
    m_t.distance->setChecked(true);
    showCaptions();
}

void TriPeriodScreen::optionChosen() {
    showCaptions();
    markDue();
    if (bikeRun()) showData();
}

void TriPeriodScreen::showCaptions() {
    const TriPeriodCaptions captions = tri_period_captions(m_choice);
    m_t.head->setText(captions.head);
    m_t.head->setAccessibleName(captions.head);
    m_t.value->setText(captions.value);
    m_t.value->setAccessibleName(captions.value);
    // A null title label is skipped rather than set.
    if (m_t.title) m_t.title->setText(captions.title);
    // The count, distance and gross labels are only set on the bike and run screen.
    if (!bikeRun()) return;
    m_t.count_label->setText(captions.count);
    m_t.distance_label->setText(captions.distance);
    m_t.gross_label->setText(captions.gross);
}

PeriodGraphScreen::Shown TriPeriodScreen::fetch(const QString& swimmer, const QDate& picked) {
    // With no swimmer picked, the graph is built from an empty read, so the window's bars and zero
    // totals show without reading the database.
    const TriPeriodGraph graph = swimmer.isEmpty()
                                     ? tri_period_graph(TriPeriodRead{}, picked, m_choice)
                                     : read_tri_period_graph(db(), swimmer, picked, m_choice);
    const TriPeriodTotalTexts totals = tri_period_total_texts(graph.totals);
    m_t.count_box->setText(totals.count);
    m_t.time_box->setText(totals.time);
    if (bikeRun()) {
        // On bike and run, the miles box holds the window's distance in the choice's unit, which
        // may be kilometres.
        m_t.miles_box->setText(totals.distance);
        m_t.gross_box->setText(totals.gross);
    } else {
        m_t.metres_box->setText(totals.metres);
        m_t.miles_box->setText(totals.miles);
    }
    const QString leg = bikeRun() ? m_choice.leg + QLatin1Char(' ') : QString();
    // The fourth field is empty whenever the swimmer has any row of the leg, so a window with no
    // rows shows empty bars rather than the message.
    return {graph.bars, graph.table, m_texts.result_start + leg + swimmer,
            graph.any_row ? QString() : no_period_rows_message(m_choice.leg, swimmer)};
}
