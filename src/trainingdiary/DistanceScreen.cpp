#include "trainingdiary/DistanceScreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "common/Dates.h"
#include "platform/Widgets.h"
#include "screenkit/KitChart.h"
#include "store/ControlRow.h"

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

    connect(m_c.swimmer, &QComboBox::activated, this, [this] { markChanged(); });
    connect(m_c.date, &QDateEdit::dateChanged, this, [this] { markChanged(); });
    connect(m_c.getData, &QPushButton::clicked, this, [this] { showData(); });
    connect(m_c.print, &QPushButton::clicked, this, [this] { print(); });
    connect(m_c.help, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(m_c.quit, &QPushButton::clicked, this, [this] { reject(); });
}

bool DistanceScreen::load() {
    try {
        const QSignalBlocker block(m_c.date);
        m_c.date->setDate(services().clock->today());
        setStatus(m_texts.opening_hint);
        m_c.table->clear();
        pop_swim_combo(app(), m_c.swimmer, SwimmerList::OwnSwimmers);
        state().sounds_off = 0;
        if (const std::optional<ControlRow> control = read_control(db())) {
            state().sounds_off = control->soundsoff ? -1 : 0;
        }
    } catch (const DbError& error) {
        m_failed = true;
        if (!m_quiet) show_dao_error(app(), error, QStringLiteral("load"));
        return false;
    }
    showData();
    return true;
}

void DistanceScreen::showData() {
    const QDate picked = m_c.date->date();
    const QString swimmer =
        m_c.swimmer->currentIndex() >= 0 ? m_c.swimmer->currentText() : QString();
    DistanceWindow shown;
    try {
        if (!swimmer.isEmpty()) {
            const StatisticsTexts texts = statistics_texts(get_training_totals(
                db(), swimmer, picked.year(), picked.month(), services().clock->today()));
            m_c.month_distance->setText(texts.month_distance);
            m_c.month_sessions->setText(texts.month_sessions);
            m_c.year_distance->setText(texts.year_distance);
            m_c.year_sessions->setText(texts.year_sessions);
            m_c.total_distance->setText(texts.total_distance);
            m_c.total_sessions->setText(texts.total_sessions);
            m_c.since_date->setText(texts.since_date);
        }
        shown = window(
            swimmer.isEmpty() ? std::vector<DiaryDistance>{} : read_diary_distances(db(), swimmer),
            picked);
    } catch (const DbError& error) {
        m_failed = true;
        if (!m_quiet) show_dao_error(app(), error, QStringLiteral("get_distances"));
        return;
    }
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
    // The monthly screen tells of a swimmer without sessions before the button
    // turns back; the weekly one after.
    if (m_texts.message_first && !shown.any_session) message(kNoDistances + swimmer);
    set_next_step(m_c.getData, false);
    if (!m_texts.message_first && !shown.any_session) message(kNoDistances + swimmer);
}

bool DistanceScreen::printUnseen() {
    m_quiet = true;
    if (!load() || m_failed) return false;
    return print_screen(services(), *this, windowTitle());
}

void DistanceScreen::setStatus(const QString& text) {
    m_statusPanel->setText(text);
}

void DistanceScreen::markChanged() {
    set_next_step(m_c.getData, true);
}

void DistanceScreen::print() {
    if (!print_screen(services(), *this, windowTitle())) message(kPrintCancelled);
}

void DistanceScreen::message(const QString& text) {
    if (!m_quiet) services().messages->ok(text);
}
