/*
 * Runs what the weekly and monthly graph screens share. wire takes the form's controls and
 * connects them. load sets the date, hint, swimmer list and settings, then draws once. showData
 * asks the derived screen's fetch what to draw and puts it into the chart table, the text box, the
 * labels and the status bar.
 */
#include "screenkit/PeriodGraphScreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "common/Dates.h"
#include "common/Periods.h"
#include "screenkit/AppServices.h"
#include "screenkit/KitChart.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"

namespace {

const QString kPrintCancelled = QStringLiteral("Print cancelled.");

}  // namespace

PeriodGraphScreen::PeriodGraphScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void PeriodGraphScreen::wire(const Controls& controls, const QString& openingHint,
                             bool messageFirst) {
    m_c = controls;
    m_openingHint = openingHint;
    m_messageFirst = messageFirst;
    // The status text goes into one panel that takes the whole bar (stretch 1). It is plain text,
    // so a status is never read as markup.
    m_statusPanel = new QLabel(m_c.status);
    m_statusPanel->setObjectName(m_c.status->objectName() + QStringLiteral("Panel1"));
    m_statusPanel->setTextFormat(Qt::PlainText);
    m_c.status->addWidget(m_statusPanel, 1);
    m_c.chart->setPlotBackground(Qt::white);
    m_c.chart->setSizes(twips(11000, 5000), twips(13800, 6900));

    // activated comes only from the user's choice.
    on(m_c.swimmer, &QComboBox::activated, [this] { markDue(); });
    on(m_c.date, &QDateEdit::dateChanged, [this] { markDue(); });
    on(m_c.getData, &QPushButton::clicked, [this] {
        showData();
        // To look again the user picks another date (or swimmer).
        m_c.date->setFocus();
    });
    on(m_c.print, &QPushButton::clicked, [this] { print(); });
    on(m_c.help, &QPushButton::clicked, [this] { showHelp(); });
    on(m_c.quit, &QPushButton::clicked, [this] { reject(); });
}

bool PeriodGraphScreen::load() {
    {
        // dateChanged fires on setDate too, so the signal is blocked: setting today's date must
        // not mark Show Data as due.
        const QSignalBlocker block(m_c.date);
        m_c.date->setDate(services().clock->today());
    }
    setStatus(m_openingHint);
    m_c.table->clear();
    pop_swim_combo(app(), m_c.swimmer, SwimmerList::OwnSwimmers);
    const std::optional<ControlRow> control = read_control(db());
    refresh_sounds_off(app(), control);
    applySettings(control);
    showData();
    return true;
}

void PeriodGraphScreen::showData() {
    const QDate picked = m_c.date->date();
    // An empty list has index -1, and Show Data then asks for an empty swimmer name.
    const QString swimmer =
        m_c.swimmer->currentIndex() >= 0 ? m_c.swimmer->currentText() : QString();
    const Shown shown = fetch(swimmer, picked);
    // The program-wide chart table gets its own copy of the bars.
    chartTable() = shown.bars;
    // The text box gets the table with LF line ends alone.
    m_c.table->setPlainText(
        QString(shown.table).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_c.chart->setRows(shown.bars);
    setStatus(shown.status);
    if (m_c.name) m_c.name->setText(swimmer);
    m_c.date_shown->setText(short_date(picked));
    if (m_c.week) m_c.week->setText(QStringLiteral("Week %1").arg(period_numbers(picked).weeknum));
    // At most one of the two message calls runs, as m_messageFirst chooses, and an empty message
    // shows nothing.
    if (m_messageFirst && !shown.message.isEmpty()) message(shown.message);
    set_next_step(m_c.getData, false);
    if (!m_messageFirst && !shown.message.isEmpty()) message(shown.message);
}

void PeriodGraphScreen::markDue() {
    set_next_step(m_c.getData, true);
}

void PeriodGraphScreen::setStatus(const QString& text) {
    m_statusPanel->setText(text);
}

void PeriodGraphScreen::print() {
    // print_screen returning false is told to the user as a cancelled print.
    if (!print_screen(services(), *this, windowTitle())) message(kPrintCancelled);
}

void PeriodGraphScreen::message(const QString& text) {
    services().messages->ok(text);
}
