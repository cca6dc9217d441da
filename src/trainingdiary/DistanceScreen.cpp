#include "trainingdiary/DistanceScreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "common/Dates.h"
#include "screenkit/KitChart.h"
#include "screenkit/TrainingTotalsPanel.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/RecordQueries.h"
#include "trainingdiary/Frmweeklydistance.h"
#include "trainingdiary/PrintTrainingGraphs.h"
#include "trainingdiary/frmshowdistances.h"

namespace {

const QString kNoDistances = QStringLiteral("No distances were found for ");
const QString kPrintCancelled = QStringLiteral("Print cancelled.");

}  // namespace

DistanceScreen::DistanceScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {
    setHelpContext(510);
}

void DistanceScreen::wire(const Controls& controls, const Texts& texts) {
    m_c = controls;
    m_texts = texts;
    m_statusPanel = new QLabel(m_c.status);
    m_statusPanel->setObjectName(m_c.status->objectName() + QStringLiteral("Panel1"));
    m_c.status->addWidget(m_statusPanel, 1);
    m_c.date->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    m_c.chart->setPlotBackground(Qt::white);
    m_c.chart->setSizes(KitChart::twips(11000, 5000), KitChart::twips(13800, 6900));

    // A new swimmer or date only marks Show Data as due; nothing is redrawn.
    on(m_c.swimmer, &QComboBox::activated, [this] { set_next_step(m_c.getData, true); });
    on(m_c.date, &QDateEdit::dateChanged, [this] { set_next_step(m_c.getData, true); });
    on(m_c.getData, &QPushButton::clicked, [this] { showData(); });
    on(m_c.print, &QPushButton::clicked, [this] { print(); });
    on(m_c.help, &QPushButton::clicked, [this] { showHelp(); });
    on(m_c.quit, &QPushButton::clicked, [this] { reject(); });
}

bool DistanceScreen::load() {
    {
        const QSignalBlocker block(m_c.date);
        m_c.date->setDate(services().clock->today());
    }
    setStatus(m_texts.opening_hint);
    m_c.table->clear();
    pop_swim_combo(app(), m_c.swimmer, SwimmerList::OwnSwimmers);
    state().sounds_off = 0;
    if (const std::optional<ControlRow> control = read_control(db())) {
        state().sounds_off = control->soundsoff ? -1 : 0;
    }
    showData();
    return true;
}

void DistanceScreen::showData() {
    const QDate picked = m_c.date->date();
    const QString swimmer =
        m_c.swimmer->currentIndex() >= 0 ? m_c.swimmer->currentText() : QString();
    if (!swimmer.isEmpty()) {
        m_c.totals->showTotals(get_training_totals(db(), swimmer, picked.year(), picked.month(),
                                                   services().clock->today()));
    }
    const DistanceWindow shown = window(
        swimmer.isEmpty() ? std::vector<DiaryDistance>{} : read_diary_distances(db(), swimmer),
        picked);
    chartTable() = shown.rows;
    m_c.table->setPlainText(
        QString(shown.table).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_c.head->show();
    m_c.chart->setRows(shown.rows);
    setStatus(m_texts.result_start + swimmer);
    m_c.name->setText(swimmer);
    m_c.date_shown->setText(short_date(picked));
    if (m_c.week) {
        m_c.week->setText(QStringLiteral("Week %1").arg(picked_week_number(picked)));
    }
    if (m_texts.message_first && !shown.any_session) message(kNoDistances + swimmer);
    set_next_step(m_c.getData, false);
    if (!m_texts.message_first && !shown.any_session) message(kNoDistances + swimmer);
}

bool DistanceScreen::printUnseen() {
    m_quiet = true;
    try {
        if (!load()) return false;
    } catch (...) {
        // The screen that asked for the print says it did not happen.
        return false;
    }
    return print_screen(services(), *this, windowTitle());
}

void DistanceScreen::setStatus(const QString& text) {
    m_statusPanel->setText(text);
}

void DistanceScreen::print() {
    if (!print_screen(services(), *this, windowTitle())) message(kPrintCancelled);
}

void DistanceScreen::message(const QString& text) {
    if (!m_quiet) services().messages->ok(text);
}

bool print_weekly_training_distances(AppContext& app) {
    Frmweeklydistance screen(app);
    return screen.printUnseen();
}

bool print_monthly_training_distances(AppContext& app) {
    frmshowdistances screen(app);
    return screen.printUnseen();
}
