/*
 * Supplies the distance screens' part of PeriodGraphScreen: fetch fills the totals panel, asks the
 * subclass's window for the bars, and returns the rows, the table, the result text and a
 * no-sessions message.
 */
#include "trainingdiary/DistanceScreen.h"

#include "screenkit/TrainingTotalsPanel.h"
#include "store/DiaryRecords.h"

DistanceScreen::DistanceScreen(AppContext& app, QWidget* parent) : PeriodGraphScreen(app, parent) {
    setHelpContext(510);
}

void DistanceScreen::wire(const Controls& controls, TrainingTotalsPanel* totals,
                          const Texts& texts) {
    m_totals = totals;
    m_resultStart = texts.result_start;
    PeriodGraphScreen::wire(controls, texts.opening_hint, texts.message_first);
}

PeriodGraphScreen::Shown DistanceScreen::fetch(const QString& swimmer, const QDate& picked) {
    // With no swimmer the totals panel keeps what it showed.
    if (!swimmer.isEmpty()) {
        m_totals->showTotals(get_training_totals(db(), swimmer, picked.year(), picked.month(),
                                                 services().clock->today()));
    }
    const DistanceWindow shown = window(swimmer, picked);
    return {
        shown.rows, shown.table, m_resultStart + swimmer,
        shown.any_session ? QString() : QStringLiteral("No distances were found for ") + swimmer};
}
