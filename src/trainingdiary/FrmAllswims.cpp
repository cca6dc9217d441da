#include "trainingdiary/FrmAllswims.h"

#include <QHeaderView>

#include "common/Dates.h"
#include "platform/Widgets.h"
#include "store/ControlRow.h"
#include "store/RecordQueries.h"
#include "trainingdiary/SessionListModel.h"
#include "trainingdiary/SessionViews.h"
#include "ui_FrmAllswims.h"

namespace {

// Set widths in twips.
const std::vector<int> kWidths = {1400, 1200, 1200, 11000};

std::vector<SessionColumn> gridColumns() {
    return {
        {QStringLiteral("Date"), Qt::AlignHCenter,
         [](const StoredSession& s) { return short_date(s.date); }},
        {QStringLiteral("Distance"), Qt::AlignHCenter,
         [](const StoredSession& s) { return QString::number(s.distance); }},
        {QStringLiteral("Week No"), Qt::AlignHCenter,
         [](const StoredSession& s) { return QString::number(s.weeknum); }},
        {QStringLiteral("Coaching Note"), Qt::AlignLeft,
         [](const StoredSession& s) { return broken_note(s.note); }},
    };
}

}  // namespace

FrmAllswims::FrmAllswims(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmAllswims>()) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setHelpContext(510);
    m_status = add_status_bar(this, QStringLiteral("Statusbarshowall"));
    QFont heading = m_ui->lblheading->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    m_ui->lblheading->setFont(heading);

    for (QDateEdit* picker : {m_ui->DTfrom, m_ui->DTto}) {
        picker->setDateRange(QDate(2004, 1, 1), QDate(9999, 12, 31));
    }
    m_model = new SessionListModel(gridColumns(), this);
    m_ui->MSHFlexGrid1->setModel(m_model);
    m_ui->MSHFlexGrid1->verticalHeader()->hide();
    fit_session_columns(m_ui->MSHFlexGrid1, kWidths);

    connect(m_ui->Cmdgetdata, &QPushButton::clicked, this, [this] { Cmdgetdata_Click(); });
    connect(m_ui->Cmdhelp, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(m_ui->CmdQuit, &QPushButton::clicked, this, &QWidget::close);
    const auto getIsDue = [this] { set_next_step(m_ui->Cmdgetdata, true); };
    connect(m_ui->CmbSwimmer, &QComboBox::activated, this, getIsDue);
    connect(m_ui->Chknotes, &QCheckBox::toggled, this, getIsDue);
    connect(m_ui->DTfrom, &QDateEdit::dateChanged, this, [this, getIsDue] {
        showDays();
        getIsDue();
    });
    connect(m_ui->DTto, &QDateEdit::dateChanged, this, [this] { DTto_Change(); });
}

FrmAllswims::~FrmAllswims() = default;

bool FrmAllswims::load() {
    const QDate today = services().clock->today();
    m_statsYear = today.year();
    m_statsMonth = today.month();
    m_status->setText(QStringLiteral("Use this screen to show your basic session records."));
    {
        const QSignalBlocker blockFrom(m_ui->DTfrom);
        const QSignalBlocker blockTo(m_ui->DTto);
        m_ui->DTfrom->setDate(today.addDays(-14));
        m_ui->DTto->setDate(today);
    }
    showDays();
    m_ui->Chknotes->setChecked(false);
    set_next_step(m_ui->Cmdgetdata, true);
    pop_swim_combo(app(), m_ui->CmbSwimmer);
    state().sounds_off = 0;
    if (const std::optional<ControlRow> control = read_control(db())) {
        state().sounds_off = control->soundsoff ? -1 : 0;
    }
    return true;
}

void FrmAllswims::showDays() {
    m_ui->Lbldays->setText(days_text(m_ui->DTfrom->date(), m_ui->DTto->date()));
}

void FrmAllswims::DTto_Change() {
    const QDate today = services().clock->today();
    if (m_ui->DTto->date() > today) {
        // Setting it back runs this again, for the date now shown.
        m_ui->DTto->setDate(today);
        return;
    }
    showDays();
    set_next_step(m_ui->Cmdgetdata, true);
}

void FrmAllswims::Cmdgetdata_Click() {
    const QDate from = m_ui->DTfrom->date();
    const QDate to = m_ui->DTto->date();
    if (!range_accepted(from, to, services().clock->today())) {
        services().messages->ok(QStringLiteral("To Date cannot be less than From Date."));
        return;
    }
    const QString swimmer = m_ui->CmbSwimmer->currentText();
    if (!swimmer.isEmpty()) {
        const TrainingTotals totals = get_training_totals(db(), swimmer, m_statsYear, m_statsMonth,
                                                          services().clock->today());
        m_ui->lblmonthdist->setText(QString::number(totals.month_distance));
        m_ui->lblnltm->setText(QString::number(totals.month_sessions));
        m_ui->lblyeardist->setText(QString::number(totals.year_distance));
        m_ui->lblnlty->setText(QString::number(totals.year_sessions));
        m_ui->lbltotdist->setText(QString::number(totals.total_distance));
        m_ui->lblnumlogged->setText(QString::number(totals.total_sessions));
        m_ui->lblsincedate->setText(short_date(totals.first_date));
    }
    m_model->setSessions({});
    int wok = 0;
    get_distances(wok);
    set_next_step(m_ui->Cmdgetdata, false);
    if (wok == 1) {
        m_ui->lblhead->setText(QStringLiteral("Training sessions from ") + short_date(from) +
                               QStringLiteral(" to ") + short_date(to));
        m_status->setText(QStringLiteral("Distances swum by ") + swimmer);
    } else {
        services().messages->ok(QStringLiteral("No Training sessions were found for ") + swimmer);
    }
}

void FrmAllswims::get_distances(int& wok) {
    m_model->setSessions(sessions_newest_first(db(), m_ui->CmbSwimmer->currentText(),
                                               m_ui->DTfrom->date(), m_ui->DTto->date(),
                                               m_ui->Chknotes->isChecked()));
    fit_session_columns(m_ui->MSHFlexGrid1, kWidths);
    m_ui->MSHFlexGrid1->resizeRowsToContents();
    wok = m_model->rowCount() > 0 ? 1 : 0;
}
