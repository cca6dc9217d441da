#include "shell/FrmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "platform/Services.h"
#include "screenkit/ErrorBoundary.h"
#include "screenkit/GridColumns.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Screen.h"
#include "shell/FrmMainMenu.h"
#include "shell/FrontScreen.h"
#include "shell/MainIcons.h"
#include "shell/Reminders.h"
#include "store/ControlRow.h"
#include "store/RecordQueries.h"
#include "store/Swimmers.h"
#include "swimtimes/OpenLogTimes.h"

namespace {

constexpr int kHelpContext = 100;

const QString kNoSwimmerAtStart =
    QStringLiteral("There are no amendable swimmers setup - Create your main swimmer.");
const QString kNoSwimmerInHeader = QStringLiteral("No swimmers have been set up - please do this.");
const QString kTryAgain = QStringLiteral("No swimmer has been created. Try again?");
const QString kShowTimesItem = QStringLiteral("Show times for this event.");
const QString kLogTimeItem = QStringLiteral("Log a new time for this event.");

// Sizes of the form (twips, screenkit/GridColumns.h) are starting sizes that
// grow with the font where the text needs it.

QString soundFile(MenuSound sound) {
    switch (sound) {
        case MenuSound::Menu:
            return kSoundMenu;
        case MenuSound::Start:
            return kSoundStart;
        case MenuSound::Delete:
            return kSoundDelete;
        case MenuSound::None:
            break;
    }
    return {};
}

QLineEdit* readOnlyBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    // Grey, as boxes that only show a value are.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

QLabel* valueLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000")) +
                           12);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* plainLabel(const QString& text, QWidget* parent, const QString& name = {}) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

FrmMain::FrmMain(AppContext& app, QWidget* parent) : QMainWindow(parent), m_app(app) {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("Kestrova 2.3.3"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    buildMenus();
    buildToolbar();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 8, 10, 6);
    layout->setSpacing(8);
    layout->addWidget(buildHeader());
    layout->addWidget(buildTotalsPanel());
    layout->addWidget(buildMatrix(), 1);

    auto* buttons = new QHBoxLayout;
    Cmdhelp = new QPushButton(QStringLiteral("&Help"), central);
    Cmdhelp->setObjectName(QStringLiteral("Cmdhelp"));
    Cmdweb2 = new QPushButton(QStringLiteral("WEB2"), central);
    Cmdweb2->setObjectName(QStringLiteral("Cmdweb2"));
    Cmdweb1 = new QPushButton(QStringLiteral("WEB1"), central);
    Cmdweb1->setObjectName(QStringLiteral("Cmdweb1"));
    Cmdquit = new QPushButton(QStringLiteral("&Quit"), central);
    Cmdquit->setObjectName(QStringLiteral("Cmdquit"));
    for (QPushButton* button : {Cmdhelp, Cmdweb2, Cmdweb1, Cmdquit}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
    }
    buttons->addWidget(Cmdhelp);
    buttons->addStretch(1);
    buttons->addWidget(Cmdweb2);
    buttons->addWidget(Cmdweb1);
    buttons->addWidget(Cmdquit);
    layout->addLayout(buttons);
    setCentralWidget(central);
    // Wide enough for every menu of the menu bar in one row.
    central->setMinimumWidth(menuBar()->sizeHint().width());

    StatusBarmain = new QStatusBar(this);
    StatusBarmain->setObjectName(QStringLiteral("StatusBarmain"));
    StatusBarmain->setSizeGripEnabled(false);
    m_statusPanel = new QLabel(StatusBarmain);
    m_statusPanel->setObjectName(QStringLiteral("StatusBarmainPanel1"));
    StatusBarmain->addWidget(m_statusPanel, 1);
    setStatusBar(StatusBarmain);

    // A fixed frame: the window takes the size its contents need, and follows
    // them when the totals panel or the toolbar comes and goes.
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect_guarded(m_app, this, Cmdquit, &QPushButton::clicked, [this] { Cmdquit_Click(); });
    connect_guarded(m_app, this, Cmdhelp, &QPushButton::clicked,
                    [this] { m_app.services->help->showTopic(kHelpContext); });
    connect_guarded(m_app, this, Cmdweb1, &QPushButton::clicked,
                    [this] { webClicked(web_address1); });
    connect_guarded(m_app, this, Cmdweb2, &QPushButton::clicked,
                    [this] { webClicked(web_address2); });
}

void FrmMain::buildMenus() {
    QMap<QString, QMenu*> menus;
    for (const MenuBarMenu& bar : main_menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(bar.caption));
        menu->setObjectName(QString::fromUtf8(bar.control));
        menus.insert(menu->objectName(), menu);
    }
    for (const MenuEntry& entry : main_menu_entries()) {
        QMenu* menu = menus.value(QString::fromUtf8(entry.menu));
        QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(QString::fromUtf8(entry.control));
        // An entry whose screen the program does not have yet stays disabled.
        action->setEnabled(entry.available());
        m_entryActions.insert(action->objectName(), action);
        const MenuEntry* row = &entry;
        connect_guarded(m_app, this, action, &QAction::triggered, [this, row] {
            guarded(QString::fromUtf8(row->control), [this, row] { runEntry(*row); });
        });
    }
}

void FrmMain::buildToolbar() {
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    for (const ToolbarButton& button : main_toolbar_buttons()) {
        const QString key = QString::fromUtf8(button.key);
        QAction* action = Toolbar1->addAction(toolbar_icon(key), QString::fromUtf8(button.toolTip));
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(button.toolTip));
        action->setProperty("key", key);
        if (button.entry) {
            const MenuEntry* entry = find_menu_entry(QString::fromUtf8(button.entry));
            action->setEnabled(entry && entry->available());
        } else {
            // The switches between the matrix and the 16-week graph need the
            // graph.
            action->setEnabled(Frmgraf != nullptr);
        }
        m_toolbarActions.insert(key, action);
        connect_guarded(m_app, this, action, &QAction::triggered, [this, key] {
            guarded(QStringLiteral("Toolbar1_ButtonClick"), [this, key] { toolbarButton(key); });
        });
    }
}

QWidget* FrmMain::buildHeader() {
    FrmTitle = new QGroupBox(QStringLiteral("Swimmer Details"), this);
    FrmTitle->setObjectName(QStringLiteral("FrmTitle"));
    auto* header = new QHBoxLayout(FrmTitle);
    header->setSpacing(12);

    auto* left = new QVBoxLayout;
    auto* nameRow = new QHBoxLayout;
    LblName = plainLabel(QStringLiteral("Name"), FrmTitle, QStringLiteral("LblName"));
    Cmbswimmer = new QComboBox(FrmTitle);
    Cmbswimmer->setObjectName(QStringLiteral("Cmbswimmer"));
    Cmbswimmer->setToolTip(QStringLiteral("Select a swimmer"));
    // The list is picked from only; its text may also name a swimmer it does
    // not hold (the settings' main swimmer, or one just deleted), which an
    // editable list whose box takes no typing can show.
    Cmbswimmer->setEditable(true);
    Cmbswimmer->setInsertPolicy(QComboBox::NoInsert);
    Cmbswimmer->lineEdit()->setReadOnly(true);
    Cmbswimmer->lineEdit()->installEventFilter(this);
    Cmbswimmer->setMinimumContentsLength(26);
    Cmbswimmer->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    install_key_filter(Cmbswimmer, KeyFilter::Swallow);
    LblName->setBuddy(Cmbswimmer);
    nameRow->addWidget(LblName);
    nameRow->addWidget(Cmbswimmer, 1);
    left->addLayout(nameRow);

    Frame2 = new QGroupBox(QStringLiteral("Logging Details "), FrmTitle);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* logging = new QGridLayout(Frame2);
    Label1 = plainLabel(QStringLiteral("Number of times recorded in Kestrova"), Frame2,
                        QStringLiteral("Label1"));
    txtnumberoftimes = readOnlyBox(Frame2, QStringLiteral("txtnumberoftimes"));
    Label3 = plainLabel(QStringLiteral("Date of last swim time logged"), Frame2,
                        QStringLiteral("Label3"));
    Txtdatelastlogged = readOnlyBox(Frame2, QStringLiteral("Txtdatelastlogged"));
    const int boxWidth =
        txtnumberoftimes->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 24;
    txtnumberoftimes->setFixedWidth(boxWidth);
    Txtdatelastlogged->setFixedWidth(boxWidth);
    logging->addWidget(Label1, 0, 0);
    logging->addWidget(txtnumberoftimes, 0, 1);
    logging->addWidget(Label3, 1, 0);
    logging->addWidget(Txtdatelastlogged, 1, 1);
    logging->setColumnStretch(0, 1);
    left->addWidget(Frame2);
    header->addLayout(left, 1);

    Frame1 = new QGroupBox(QStringLiteral("Course Type"), FrmTitle);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* courses = new QVBoxLayout(Frame1);
    optsc = new QRadioButton(QStringLiteral("Short  -25m"), Frame1);
    optsc->setObjectName(QStringLiteral("optsc"));
    Optlc = new QRadioButton(QStringLiteral("Long -50m"), Frame1);
    Optlc->setObjectName(QStringLiteral("Optlc"));
    OptSCY = new QRadioButton(QStringLiteral("SCY -25yds"), Frame1);
    OptSCY->setObjectName(QStringLiteral("OptSCY"));
    for (QRadioButton* option : {optsc, Optlc, OptSCY}) {
        courses->addWidget(option);
        connect_guarded(m_app, this, option, &QRadioButton::clicked, [this] {
            guarded(QStringLiteral("Course_Click"), [this] { courseChosen(); });
        });
    }
    courses->addStretch(1);
    header->addWidget(Frame1);

    // Never shown or enabled: the one way to the bike and run plan, kept as
    // the program has always had it.
    Command1 = new QPushButton(QStringLiteral("Command1"), FrmTitle);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFixedSize(4, 4);
    Command1->setVisible(false);
    Command1->setEnabled(false);
    connect_guarded(m_app, this, Command1, &QPushButton::clicked, [this] { Command1_Click(); });

    Image1 = new QLabel(FrmTitle);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    Image1->setFixedSize(104, 124);
    // The header keeps its shape while a swimmer has no picture.
    QSizePolicy keep = Image1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Image1->setSizePolicy(keep);
    Image1->setVisible(false);
    Image1->installEventFilter(this);
    header->addWidget(Image1, 0, Qt::AlignTop);

    connect_guarded(m_app, this, Cmbswimmer, &QComboBox::activated, [this] {
        guarded(QStringLiteral("Cmbswimmer_Click"), [this] { swimmerChosen(); });
    });
    return FrmTitle;
}

QWidget* FrmMain::buildTotalsPanel() {
    Frmdistances =
        new QGroupBox(QStringLiteral("Distances logged in Swim Training Sessions."), this);
    Frmdistances->setObjectName(QStringLiteral("Frmdistances"));
    auto* totals = new QHBoxLayout(Frmdistances);
    totals->setSpacing(6);
    lblmonthdist = valueLabel(Frmdistances, QStringLiteral("lblmonthdist"));
    lblnltm = valueLabel(Frmdistances, QStringLiteral("lblnltm"));
    lblyeardist = valueLabel(Frmdistances, QStringLiteral("lblyeardist"));
    lblnlty = valueLabel(Frmdistances, QStringLiteral("lblnlty"));
    lbltotdist = valueLabel(Frmdistances, QStringLiteral("lbltotdist"));
    lblnumlogged = valueLabel(Frmdistances, QStringLiteral("lblnumlogged"));
    lblsincedate = valueLabel(Frmdistances, QStringLiteral("lblsincedate"));
    for (QLabel* count : {lblnltm, lblnlty, lblnumlogged}) {
        count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                               12);
    }
    const auto group = [&](const QString& caption, QLabel* distance, QLabel* sessions,
                           const QString& ending) {
        totals->addWidget(plainLabel(caption, Frmdistances));
        totals->addWidget(distance);
        totals->addWidget(plainLabel(QStringLiteral("from"), Frmdistances));
        totals->addWidget(sessions);
        totals->addWidget(plainLabel(ending, Frmdistances));
    };
    group(QStringLiteral("This month"), lblmonthdist, lblnltm, QStringLiteral("sessions."));
    totals->addSpacing(14);
    group(QStringLiteral("This year"), lblyeardist, lblnlty, QStringLiteral("sessions."));
    totals->addSpacing(14);
    group(QStringLiteral("Total."), lbltotdist, lblnumlogged, QStringLiteral("sessions. Since "));
    totals->addWidget(lblsincedate);
    totals->addStretch(1);
    return Frmdistances;
}

QWidget* FrmMain::buildMatrix() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    Label4 = plainLabel(QStringLiteral("Personal best times."), area, QStringLiteral("Label4"));
    QFont title(QStringLiteral("serif"), 26);
    title.setStyleHint(QFont::Serif);
    Label4->setFont(title);
    Label4->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label4);

    MSHFlexGrid1 = new QTableWidget(7, 5, area);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setToolTip(QStringLiteral(
        "Click on a time to see the swim history or log a new time for that event."));
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    MSHFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSHFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSHFlexGrid1->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    MSHFlexGrid1->setWordWrap(false);
    MSHFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSHFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSHFlexGrid1->horizontalHeader()->setHighlightSections(false);
    MSHFlexGrid1->verticalHeader()->setHighlightSections(false);
    MSHFlexGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    MSHFlexGrid1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setData(Qt::UserRole, kStandardStrokes[size_t(column)]);
            cell->setData(Qt::UserRole + 1, kStandardDistances[size_t(row)]);
            MSHFlexGrid1->setItem(row, column, cell);
        }
    }
    connect_guarded(m_app, this, MSHFlexGrid1, &QTableWidget::cellClicked,
                    [this](int row, int column) {
                        guarded(QStringLiteral("MSHFlexGrid1_Click"),
                                [=, this] { matrixClicked(row, column); });
                    });
    layout->addWidget(MSHFlexGrid1, 0, Qt::AlignHCenter);
    return area;
}

bool FrmMain::load() {
    bool ok = true;
    guarded(QStringLiteral("Form_Load"), [&] {
        ok = false;
        fillOnce([this] {
            READ_CONTROL();
            if (m_ending) return;
            play_sound(m_app, kSoundStart);
            setStatusText(
                QStringLiteral("Launch parts of the program using the top menu, click on "
                               "a time to see history, Quit to exit."));
            pop_swim_combo();
            show_swimmer_header();
            layout_pb_grid();
            get_distance();
            getpb();
        });
        set_split_menus();
        ok = !m_ending;
    });
    if (!ok) return false;

    adjustSize();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    showReminders();
    return true;
}

template <typename Handler>
void FrmMain::guarded(const QString& proc, Handler handler) {
    if (m_ending) return;
    try {
        handler();
    } catch (const DbError& error) {
        show_dao_error(m_app, error, proc);
    }
}

template <typename Steps>
void FrmMain::fillOnce(Steps steps) {
    if (m_holdFills) {
        steps();
        return;
    }
    m_holdFills = true;
    m_matrixDue = false;
    m_totalsDue = false;
    try {
        steps();
    } catch (...) {
        m_holdFills = false;
        throw;
    }
    m_holdFills = false;
    if (m_matrixDue) getpb();
    if (m_totalsDue) get_distance();
}

// ---------------------------------------------------------------------------
// Settings

void FrmMain::READ_CONTROL() {
    if (m_ending) return;
    ProgramState& state = m_app.state;
    state.sounds_off = 0;
    distances_panel_on = 1;
    toolbar_on = 1;
    distance_unit_label = QStringLiteral("Miles");

    if (const std::optional<ControlRow> control = read_control(m_app.swim_db)) {
        const MainWindowSettings settings = main_window_settings(*control);
        if (!state.current_swimmer.isEmpty()) {
            setListText(state.current_swimmer);
        } else {
            setListText(control->defaultswimmer);
            state.current_swimmer = listText();
        }
        state.sounds_off = settings.sounds_off;
        if (!settings.course.isEmpty()) selectCourse(settings.course);
        state.log_splits_on = settings.log_splits_on;
        state.target_splits_on = settings.target_splits_on;
        state.training_sessions_on = settings.training_sessions_on;
        distances_panel_on = settings.distances_panel_on;
        toolbar_on = settings.toolbar_on;

        const auto setWeb = [](QPushButton* button, QString& address, const WebButton& web) {
            address = web.address;
            button->setText(web.shown ? web.caption : button->text());
            button->setEnabled(web.shown);
            button->setVisible(web.shown);
        };
        distance_unit_label = settings.distance_unit_label;
        setWeb(Cmdweb1, web_address1, settings.web1);
        setWeb(Cmdweb2, web_address2, settings.web2);

        // The front screen is the matrix while the program has no 16-week
        // graph, whatever the settings ask for.
        graph_mode = (Frmgraf && settings.graph_mode == 1) ? 1 : 0;
        if (Frmgraf) Frmgraf->setVisible(graph_mode == 1);
    }

    Frmdistances->setVisible(distances_panel_on == 1);
    Toolbar1->setVisible(toolbar_on == 1);
    if (distances_panel_on == 1) get_distance();
}

// ---------------------------------------------------------------------------
// The front screen

QString FrmMain::listText() const {
    return Cmbswimmer->currentText();
}

void FrmMain::setListText(const QString& name) {
    const int index = Cmbswimmer->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    Cmbswimmer->setCurrentIndex(index);
    if (index < 0) Cmbswimmer->setEditText(name);
    Cmbswimmer->lineEdit()->setCursorPosition(0);
}

void FrmMain::pop_swim_combo() {
    if (m_ending) return;
    Cmbswimmer->clear();
    Cmbswimmer->setEditText(QString());
    QStringList names = swimmer_names(m_app.swim_db, SwimmerFilter::All, SwimmerOrder::Stored);
    if (names.isEmpty()) {
        if (!insistOnSwimmer(kNoSwimmerAtStart)) return;
        names = swimmer_names(m_app.swim_db, SwimmerFilter::All, SwimmerOrder::Stored);
    }
    Cmbswimmer->addItems(names);
    Cmbswimmer->setEditText(QString());
    READ_CONTROL();
}

bool FrmMain::insistOnSwimmer(const QString& message) {
    const MenuEntry* create = find_menu_entry(QStringLiteral("mnucreateswimmer"));
    for (;;) {
        m_app.services->messages->ok(message);
        openEntryScreen(*create);
        FrmTitle->setVisible(true);
        if (any_swimmer(m_app.swim_db)) return true;
        // A way out, so that a database that cannot take a swimmer (read-only,
        // broken) does not hold the user in this loop.
        if (!m_app.services->messages->yesNo(kTryAgain)) {
            endProgram();
            return false;
        }
    }
}

void FrmMain::endProgram() {
    m_ending = true;
    if (isVisible()) close();
}

void FrmMain::show_swimmer_header() {
    if (m_ending) return;
    const QString name = listText();
    if (!name.isEmpty()) {
        const std::optional<QString> image = swimmer_image(m_app.swim_db, name);
        if (!image && !any_swimmer(m_app.swim_db)) {
            if (!insistOnSwimmer(kNoSwimmerInHeader)) return;
            // As after the create-swimmer entry: the list is filled anew and
            // the front screen shows the swimmer the settings name.
            pop_swim_combo();
            refresh_front_screen();
            return;
        }
        // Only the named swimmer's own picture is shown: a name that no
        // swimmer has shows none.
        const QImage picture = image ? swimmer_picture(*image) : QImage();
        if (picture.isNull()) {
            Image1->clear();
            Image1->setVisible(false);
        } else {
            Image1->setPixmap(QPixmap::fromImage(picture));
            Image1->setVisible(true);
        }
        const LoggedTimes logged = count_logged_times(m_app.swim_db, name);
        txtnumberoftimes->setText(QString::number(logged.count));
        Txtdatelastlogged->setText(short_date(logged.latest));
        if (graph_mode == 0) Label4->setText(QStringLiteral("Personal Best Times for ") + name);
    }
    Label1->setText(QStringLiteral("Number of times recorded in Kestrova"));
    Label3->setText(QStringLiteral("Date of last swim time logged"));
    Frame2->setTitle(QStringLiteral("Logging Details"));
}

void FrmMain::layout_pb_grid() {
    ProgramState& state = m_app.state;
    if (state.grid_ready != 0) return;
    const QString suffix =
        OptSCY->isChecked() ? distance_suffix(kShortCourseYards) : distance_suffix(kShortCourse);
    QFont cellFont = MSHFlexGrid1->font();
    cellFont.setPointSize(10);

    QStringList distances;
    for (int distance : kStandardDistances) distances << QString::number(distance) + suffix;
    MSHFlexGrid1->setVerticalHeaderLabels(distances);
    QStringList strokes;
    for (const QString& stroke : kStandardStrokes) strokes << stroke;
    MSHFlexGrid1->setHorizontalHeaderLabels(strokes);
    for (int row = 0; row < 7; ++row) MSHFlexGrid1->verticalHeaderItem(row)->setFont(cellFont);

    const QFontMetrics metrics(cellFont);
    const QFontMetrics headingMetrics(MSHFlexGrid1->horizontalHeader()->font());
    MSHFlexGrid1->verticalHeader()->setFixedWidth(
        qMax(twips(2110), metrics.horizontalAdvance(QStringLiteral("1500 yds")) + 24));
    MSHFlexGrid1->horizontalHeader()->setFixedHeight(
        qMax(twips(700), headingMetrics.height() + 16));
    const int columnWidth =
        std::max({twips(2055), headingMetrics.horizontalAdvance(kStandardStrokes[4]) + 20,
                  metrics.horizontalAdvance(kNoEvent) + 20});
    const int rowHeight = qMax(twips(400), metrics.height() + 10);
    for (int column = 0; column < 5; ++column) {
        MSHFlexGrid1->setColumnWidth(column, columnWidth);
        for (int row = 0; row < 7; ++row) {
            QTableWidgetItem* cell = MSHFlexGrid1->item(row, column);
            cell->setFont(cellFont);
            cell->setTextAlignment(Qt::AlignCenter);
            if (row == 6) {
                cell->setText(column == 3 ? QString() : kNoEvent);
            } else {
                cell->setText(QString());
            }
        }
    }
    for (int row = 0; row < 7; ++row) MSHFlexGrid1->setRowHeight(row, rowHeight);
    state.grid_ready = 1;
}

QString FrmMain::courseCode() const {
    if (OptSCY->isChecked()) return kShortCourseYards;
    if (Optlc->isChecked()) return kLongCourse;
    if (optsc->isChecked()) return kShortCourse;
    return {};
}

void FrmMain::getpb() {
    if (m_ending) return;
    if (m_holdFills) {
        m_matrixDue = true;
        return;
    }
    const BestTimeMatrix matrix = best_time_matrix(m_app, listText(), courseCode());
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            MSHFlexGrid1->item(row, column)->setText(matrix[size_t(row)][size_t(column)]);
        }
    }
}

void FrmMain::get_distance() {
    if (m_ending) return;
    if (m_holdFills) {
        m_totalsDue = true;
        return;
    }
    const QString name = listText();
    if (name.isEmpty()) return;
    const QDate today = m_app.services->clock->today();
    const TrainingTotals totals =
        get_training_totals(m_app.swim_db, name, today.year(), today.month(), today);
    lbltotdist->setText(format_thousands(totals.total_distance));
    lblyeardist->setText(format_thousands(totals.year_distance));
    lblmonthdist->setText(format_thousands(totals.month_distance));
    lblsincedate->setText(short_date(totals.first_date));
    lblnumlogged->setText(QString::number(totals.total_sessions));
    lblnlty->setText(QString::number(totals.year_sessions));
    lblnltm->setText(QString::number(totals.month_sessions));
}

void FrmMain::set_split_menus() {
    const bool on = m_app.state.target_splits_on != 0;
    m_entryActions.value(QStringLiteral("mnuTargetsplits"))->setVisible(on);
    m_entryActions.value(QStringLiteral("mnushowtargetsplits"))->setVisible(on);
}

void FrmMain::refresh_front_screen() {
    if (m_ending) return;
    setListText(m_app.state.current_swimmer);
    show_swimmer_header();
    getpb();
    get_distance();
}

void FrmMain::selectCourse(const QString& course) {
    QRadioButton* option = course == kLongCourse         ? Optlc
                           : course == kShortCourseYards ? OptSCY
                                                         : optsc;
    option->setChecked(true);
    courseChosen();
}

void FrmMain::courseChosen() {
    m_app.state.grid_ready = 0;
    layout_pb_grid();
    getpb();
}

void FrmMain::swimmerChosen() {
    show_swimmer_header();
    getpb();
    get_distance();
    if (!m_ending) m_app.state.current_swimmer = listText();
}

void FrmMain::matrixClicked(int row, int column) {
    // The menu shows for every cell; what the cell allows is checked after the
    // choice.
    const int item = m_app.services->popups->popup({kShowTimesItem, kLogTimeItem}, QCursor::pos());
    const QString name = listText();
    const MatrixChoice choice = matrix_choice(item, MSHFlexGrid1->item(row, column)->text(), name);
    if (choice == MatrixChoice::Nothing) return;

    // The two items open the screens of "&Show Swim Times." and "&Log Swim
    // Times.", through the same entries as the menu.
    const MenuEntry* entry =
        find_menu_entry(choice == MatrixChoice::ShowTimes ? QStringLiteral("mnushowtimes")
                                                          : QStringLiteral("mnurecordtimes"));
    const ScreenFactory make = entry->make();
    if (!make) return;

    ProgramState& state = m_app.state;
    if (choice == MatrixChoice::LogTime) {
        open_logtimes(m_app, this,
                      {name, state.pb_strokes[size_t(column + 1)],
                       state.pb_distances[size_t(row + 1)], courseCode(), true, 0});
    } else {
        state.current_swimmer = name;
        state.current_stroke = state.pb_strokes[size_t(column + 1)];
        state.current_distance = state.pb_distances[size_t(row + 1)];
        std::unique_ptr<Screen> screen = make(m_app, this);
        m_app.services->opener->open(*screen);
    }
    fillOnce([this] { refresh_front_screen(); });
}

// ---------------------------------------------------------------------------
// Menus and toolbar

void FrmMain::runEntry(const MenuEntry& entry) {
    switch (entry.action) {
        case MenuAction::PrintScreen:
            printThisScreen();
            return;
        case MenuAction::HelpContents:
            m_app.services->help->showContents();
            return;
        case MenuAction::OpenScreen:
            break;
    }
    if (!entry.make()) return;
    openEntryScreen(entry);
    refresh(entry.refresh);
}

void FrmMain::openEntryScreen(const MenuEntry& entry) {
    const ScreenFactory make = entry.make();
    if (!make) return;
    const QString sound = soundFile(entry.sound);
    if (!sound.isEmpty()) play_sound(m_app, sound);
    const bool creating = qstrcmp(entry.control, "mnucreateswimmer") == 0;
    if (creating) FrmTitle->setVisible(false);
    std::unique_ptr<Screen> screen = make(m_app, this);
    m_app.services->opener->open(*screen);
}

void FrmMain::refresh(Refresh code) {
    if (m_ending) return;
    fillOnce([this, code] { refreshSteps(code); });
}

void FrmMain::refreshSteps(Refresh code) {
    switch (code) {
        case Refresh::S:
            refresh_front_screen();
            break;
        case Refresh::C:
            FrmTitle->setVisible(true);
            pop_swim_combo();
            refresh_front_screen();
            break;
        case Refresh::D:
            pop_swim_combo();
            getpb();
            get_distance();
            update();
            break;
        case Refresh::I:
            pop_swim_combo();
            refresh_front_screen();
            update();
            break;
        case Refresh::H:
            show_swimmer_header();
            getpb();
            get_distance();
            break;
        case Refresh::K:
            READ_CONTROL();
            show_swimmer_header();
            m_app.state.grid_ready = 0;
            layout_pb_grid();
            getpb();
            set_split_menus();
            break;
        case Refresh::None:
            break;
    }
}

void FrmMain::toolbarButton(const QString& key) {
    for (const ToolbarButton& button : main_toolbar_buttons()) {
        if (key != QLatin1String(button.key)) continue;
        if (button.entry) {
            if (const MenuEntry* entry = find_menu_entry(QString::fromUtf8(button.entry))) {
                runEntry(*entry);
            }
        } else if (key == QLatin1String("sbrgraf")) {
            switchFrontScreen(1);
        } else {
            switchFrontScreen(0);
        }
        return;
    }
}

void FrmMain::switchFrontScreen(int mode) {
    if (!Frmgraf) return;
    graph_mode = mode;
    show_swimmer_header();
    Frmgraf->setVisible(mode == 1);
    getpb();
    set_split_menus();
}

void FrmMain::printThisScreen() {
    const QImage image = grab().toImage();
    std::unique_ptr<PrintDocument> document =
        m_app.services->printer->begin(QPageLayout::Landscape, windowTitle());
    bool printed = false;
    if (document && !image.isNull()) {
        document->printImage(image);
        printed = document->endDoc();
    }
    if (!printed) m_app.services->messages->ok(QStringLiteral("Print not supported."));
}

void FrmMain::webClicked(const QString& address) {
    // Only an address of the form the settings allow goes to the browser.
    const WebButton web = web_button(address);
    if (web.shown) m_app.services->desktop->openAddress(web.address);
}

void FrmMain::pictureClicked() {
    const MenuEntry* amend = find_menu_entry(QStringLiteral("mnupicturechange"));
    if (!amend->make()) return;
    m_app.state.current_swimmer = listText();
    std::unique_ptr<Screen> screen = amend->make()(m_app, this);
    m_app.services->opener->open(*screen);
    screen.reset();
    refresh(Refresh::S);
}

void FrmMain::Command1_Click() {
    if (!open_Command1) return;
    std::unique_ptr<Screen> screen = open_Command1(m_app, this);
    m_app.services->opener->open(*screen);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Image1) {
            guarded(QStringLiteral("Image1_Click"), [this] { pictureClicked(); });
            return true;
        }
    }
    // A click anywhere on the swimmer list's box opens the list, as on a list
    // that takes no typing.
    if (watched == Cmbswimmer->lineEdit() && event->type() == QEvent::MouseButtonPress) {
        Cmbswimmer->showPopup();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Status, reminders, shut-down

void FrmMain::setStatusText(const QString& text) {
    m_statusPanel->setText(text);
}

void FrmMain::showReminders() {
    const QStringList reminders =
        startup_reminders(read_control(m_app.swim_db), m_app.services->clock->today());
    for (const QString& reminder : reminders) m_app.services->messages->ok(reminder);
}

void FrmMain::Cmdquit_Click() {
    close();
    m_app.swim_db.close();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // Every other window of the program goes with the main window, so nothing
    // is left open when it closes.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) window->close();
    }
    m_app.swim_db.close();
    event->accept();
}
