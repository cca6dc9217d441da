/*
 * Lists, for one stroke, distance and course, each of the user's own swimmers with their best
 * time, filtered by gender and optionally by whether they have a time, with ages worked out on the
 * date in dtpages. just_pbs reads the squad with squad_best_times, turns it into rows with
 * squad_rows, sorts them by m_sort and keeps them in m_rows. showRows then pushes m_rows into the
 * RecordTableModel through kListColumns. A change to any criterion only marks Show as the next
 * step through setDue; the list is rebuilt only when Show is clicked. Sorting, by a heading click
 * or by Return, reorders m_rows without reading the database.
 */
#include "swimtimes/frmshowsquadtimes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <iterator>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/SwimTime.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/ListColumns.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/BestTimes.h"
#include "store/Database.h"
#include "store/TimeRecords.h"
#include "swimtimes/TimeListScreens.h"
#include "ui_frmshowsquadtimes.h"

namespace {

// Width 0 marks a column that holds a sort key and is not seen.
const QList<ListColumn<SquadRow>> kListColumns = [] {
    // Each entry's position i is the column number passed to squad_cell_text, so reordering this
    // table changes which cell text each heading shows.
    const struct {
        const char* heading;
        int width;
        Qt::Alignment alignment;
    } columns[] = {
        {"Name", 1800, Qt::AlignLeft | Qt::AlignVCenter},
        {"D.O.B", 1100, Qt::AlignCenter},
        {"Age", 500, Qt::AlignCenter},
        {"Age as string", 0, Qt::AlignCenter},
        {"Grade", 900, Qt::AlignCenter},
        {"PB", 900, Qt::AlignCenter},
        {"time in secs", 0, Qt::AlignCenter},
        {"Pool", 1500, Qt::AlignLeft | Qt::AlignVCenter},
        {"Event", 2200, Qt::AlignLeft | Qt::AlignVCenter},
    };
    QList<ListColumn<SquadRow>> list;
    // i is captured by value, so each column's lambda keeps its own index.
    for (int i = 0; i < int(std::size(columns)); ++i) {
        list.append({QString::fromLatin1(columns[i].heading), columns[i].width,
                     columns[i].alignment,
                     [i](const SquadRow& row) { return squad_cell_text(row, i); }});
    }
    return list;
}();

}  // namespace

frmshowsquadtimes::frmshowsquadtimes(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::frmshowsquadtimes>()) {
    m_ui->setupUi(this);
    setHelpContext(260);
    // The window has no minimise or maximise buttons and is hinted as a fixed-size dialog.
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    EventSelection* selection = m_ui->selection;
    set_up_time_selection(selection);

    m_model = new RecordTableModel(this);
    QTableView* list = m_ui->ListView1;
    list->setModel(m_model);
    list->setMinimumSize(twips(12000), twips(4000));
    QHeaderView* header = list->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Watched so that Return on a cell can sort the list.
    list->installEventFilter(this);
    m_status = add_status_bar(this, QStringLiteral("StatusBarcomparetimes"));

    on(m_ui->CmdShowdata, &QPushButton::clicked, [this] {
        setStatus(QStringLiteral("Best Times for the selection criteria chosen"));
        just_pbs();
        // The Show step is marked done once the list is rebuilt.
        set_next_step(m_ui->CmdShowdata, false);
        // The squad's times are read with the arrows; with none listed the
        // selection changes next.
        if (QComboBox* unpicked = m_ui->selection->firstUnpicked()) {
            unpicked->setFocus();
        } else {
            focus_list(m_ui->ListView1, m_ui->selection->strokeList());
        }
    });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    on(header, &QHeaderView::sectionClicked, [this](int column) { sortBy(column); });
    // Any change of criteria only marks Show due; the list shown stays as it was until Show is
    // clicked.
    on(selection, &EventSelection::picked, [this] { setDue(); });
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
             m_ui->Optmale, m_ui->Optfemale, m_ui->Optboth, m_ui->Chknotimes}) {
        on(option, &QAbstractButton::clicked, [this] { setDue(); });
    }
    on(m_ui->dtpages, &QDateEdit::dateChanged, [this] { setDue(); });
}

frmshowsquadtimes::~frmshowsquadtimes() = default;

bool frmshowsquadtimes::load() {
    m_ui->dtpages->setDate(services().clock->today());
    // Each load starts with an empty list, the default sort, today's age date, both genders and
    // Chknotimes ticked.
    m_rows.clear();
    m_sort = {};
    showRows();
    setStatus(QStringLiteral("Choose the selection criteria to see PB's for qualifying swimmers."));

    fill_time_selection(app(), m_ui->selection, SwimmerList::OwnSwimmers, AnyEvent::NotOffered);

    m_ui->Optboth->setChecked(true);
    m_ui->Chknotimes->setChecked(true);
    // Ends with Show marked as the next step.
    setDue();
    return true;
}

GenderFilter frmshowsquadtimes::genderFilter() const {
    if (m_ui->Optmale->isChecked()) return GenderFilter::Male;
    if (m_ui->Optfemale->isChecked()) return GenderFilter::Female;
    // Both is the answer whenever neither single-gender option is checked.
    return GenderFilter::Both;
}

void frmshowsquadtimes::just_pbs() {
    // The list is emptied and shown first, so a refused or failed lookup leaves it empty.
    m_rows.clear();
    showRows();
    const EventSelection& selection = *m_ui->selection;
    if (selection.stroke().isEmpty() || selection.distance().isEmpty()) {
        services().messages->ok(QStringLiteral("Please select a stroke or distance"));
        return;
    }
    guarded(QStringLiteral("just_pbs"), [&] {
        const std::vector<SquadSwimmer> squad =
            squad_best_times(db(), selection.stroke(), int(leading_number(selection.distance())),
                             selection.course());
        const GenderFilter filter = genderFilter();
        // The gender filter, the Chknotimes tick and the age date are all applied in squad_rows.
        m_rows = squad_rows(squad, filter, m_ui->Chknotimes->isChecked(), m_ui->dtpages->date());
        // As the last swimmer looked up (the last who passes the filter) leaves it.
        for (auto swimmer = squad.rbegin(); swimmer != squad.rend(); ++swimmer) {
            // Walking from the end, the first swimmer who passes the filter sets best_total; if
            // none passes, best_total is left unchanged.
            if (!passes_gender(swimmer->gender, filter)) continue;
            state().best_total = best_total_after(swimmer->best);
            break;
        }
    });
    // A new listing comes out in the order chosen last.
    sort_squad(m_rows, m_sort);
    // The sort runs even when the guarded lookup failed, in which case m_rows is empty.
    showRows();
}

void frmshowsquadtimes::sortBy(int column) {
    // The new order is worked out from the old one and the clicked column.
    m_sort = squad_sort_after_click(m_sort, column);
    sort_squad(m_rows, m_sort);
    QTableView* list = m_ui->ListView1;
    // The current cell is read before showRows replaces the rows.
    const QModelIndex current = list->currentIndex();
    showRows();
    // The cell the keyboard stood on stays in its column, at the top, so that
    // Return again turns the order.
    if (current.isValid() && m_model->rowCount() > 0) {
        // The keyboard cell moves to the first row of the same column.
        list->setCurrentIndex(m_model->index(0, current.column()));
    }
}

void frmshowsquadtimes::showRows() {
    m_model->setRecords<SquadRow>(m_rows, kListColumns);
    QTableView* list = m_ui->ListView1;
    set_column_widths(list, kListColumns);
    // Growing may widen the key columns, so they are hidden afterwards.
    grow_columns_to_fit(list);
    // The key columns stay unseen however wide their texts.
    list->setColumnHidden(kSquadAgeKey, true);
    list->setColumnHidden(kSquadHundredths, true);
    // A sort on a hidden key column puts the indicator on the visible column it serves: the age
    // key shows under Age and the hundredths under PB.
    const int shown = m_sort.column == kSquadAgeKey       ? kSquadAge
                      : m_sort.column == kSquadHundredths ? kSquadBest
                                                          : m_sort.column;
    list->horizontalHeader()->setSortIndicator(
        shown, m_sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool frmshowsquadtimes::eventFilter(QObject* watched, QEvent* event) {
    // Return on a cell sorts by its column, as a click on its heading does.
    if (watched == m_ui->ListView1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = m_ui->ListView1->currentIndex();
        // Return or keypad Enter on a valid cell sorts and is consumed; any other key goes on to
        // the base filter.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            guarded(QStringLiteral("ListView1_KeyPress"), [&] { sortBy(current.column()); });
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void frmshowsquadtimes::setDue() {
    set_next_step(m_ui->CmdShowdata, true);
}

void frmshowsquadtimes::setStatus(const QString& text) {
    m_status->setText(text);
}
