#include "shell/FrmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <utility>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "platform/Services.h"
#include "screenkit/ErrorBoundary.h"
#include "screenkit/Screen.h"
#include "screenkit/Widgets.h"
#include "shell/FiguresPanel.h"
#include "shell/FrmMainMenu.h"
#include "shell/Frmdatabase.h"
#include "shell/FrontGraph.h"
#include "shell/FrontScreen.h"
#include "shell/GraphFrame.h"
#include "shell/MainIcons.h"
#include "shell/MatrixPanel.h"
#include "shell/Reminders.h"
#include "shell/Tips.h"
#include "shell/WebSite.h"
#include "shell/frmAbout.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "store/DiaryRecords.h"
#include "store/Swimmers.h"
#include "store/TimeRecords.h"
#include "swimtimes/OpenLogTimes.h"
#include "ui_FrmMain.h"

namespace {

constexpr int kHelpContext = 100;

const QString kNoSwimmerAtStart =
    QStringLiteral("There are no amendable swimmers setup - Create your main swimmer.");
const QString kNoSwimmerInHeader = QStringLiteral("No swimmers have been set up - please do this.");
const QString kTryAgain = QStringLiteral("No swimmer has been created. Try again?");
const QString kShowTimesItem = QStringLiteral("Show times for this event.");
const QString kLogTimeItem = QStringLiteral("Log a new time for this event.");

QString soundFile(MenuSound sound) {
    switch (sound) {
        case MenuSound::Menu:
            return kSoundMenu;
        case MenuSound::Start:
            return kSoundStart;
        case MenuSound::Delete:
            return kSoundDelete;
        case MenuSound::Silent:
            break;
    }
    return {};
}

// The most a favourite-web-site button's caption may take, in pixels: two of
// them beside Help and Quit leave the window as wide as its other contents.
constexpr int kFavouriteCaptionWidth = 220;

// Shows a favourite-web-site button's caption in the room it has, elided at
// its end when it is longer, and the whole address as a plain-text tool tip.
// An ampersand of the address shows as itself, not as a shortcut mark.
void showFavourite(QPushButton* button, const WebButton& web) {
    const QString caption =
        button->fontMetrics().elidedText(web.caption, Qt::ElideRight, kFavouriteCaptionWidth);
    button->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    set_plain_tool_tip(button, web.address);
}

// What the form cannot say of the main window's look (the panels style
// their own): the picture's place kept while there is none.
void style_main_window(Ui::FrmMain& ui) {
    // The header keeps its shape while a swimmer has no picture.
    QSizePolicy keep = ui.Image1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ui.Image1->setSizePolicy(keep);
}

}  // namespace

FrmMain::FrmMain(AppContext& app, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::FrmMain>()), m_app(app) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    style_main_window(*m_ui);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    setUpHeader();
    setUpMatrix();
    setUpGraph();
    connectButtons();
    // A fixed frame: the window takes the size its contents need (the menu
    // bar wraps rather than widening it), and follows them when the totals
    // panel or the toolbar comes and goes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

FrmMain::~FrmMain() = default;

void FrmMain::buildStatusBar() {
    m_statusPanel = new QLabel(m_ui->StatusBarmain);
    m_statusPanel->setObjectName(QStringLiteral("StatusBarmainPanel1"));
    m_statusPanel->setTextFormat(Qt::PlainText);
    m_ui->StatusBarmain->addWidget(m_statusPanel, 1);
}

void FrmMain::setUpHeader() {
    // The swimmer list is picked from only; its text may also name a swimmer
    // it does not hold (the settings' main swimmer, or one just deleted),
    // which an editable list whose box takes no typing can show. Its keys
    // are the list's own: the arrows pick, Tab moves on.
    m_ui->Cmbswimmer->lineEdit()->setReadOnly(true);
    m_ui->Cmbswimmer->lineEdit()->installEventFilter(this);
    connect_guarded(m_app, this, m_ui->Cmbswimmer, &QComboBox::activated, [this] {
        guarded(QStringLiteral("Cmbswimmer_Click"), [this] { swimmerChosen(); });
    });
    connect_guarded(m_app, this, m_ui->Courses, &CourseOptions::courseChosen, [this] {
        guarded(QStringLiteral("Course_Click"), [this] { courseChosen(); });
    });
    // A click on the swimmer's picture opens the change of picture.
    m_ui->Image1->installEventFilter(this);
    // Never shown or enabled: the one way to the bike and run plan, kept as
    // the program has always had it.
    connect_guarded(m_app, this, m_ui->Command1, &QPushButton::clicked,
                    [this] { Command1_Click(); });
}

void FrmMain::setUpMatrix() {
    // The choice of a time the user clicked, or pressed Return on.
    connect_guarded(m_app, this, m_ui->matrixPage, &MatrixPanel::timeChosen,
                    [this](int row, int column, const QPoint& at) {
                        guarded(QStringLiteral("MSHFlexGrid1_Click"),
                                [=, this] { matrixClicked(row, column, at); });
                    });
}

void FrmMain::setUpGraph() {
    m_ui->graphPage->prepareDateBox(
        [this](const QString& message) { m_app.services->messages->ok(message); },
        [this] { return m_app.services->clock->today(); });
    // Every choice of the graph, and a change of its date, draws it again.
    for (const auto redraw : {&GraphFrame::redrawAsked, &GraphFrame::weekChanged}) {
        connect_guarded(m_app, this, m_ui->graphPage, redraw, [this] {
            guarded(QStringLiteral("draw_graph"), [this] { draw_graph(); });
        });
    }
}

void FrmMain::connectButtons() {
    connect_guarded(m_app, this, m_ui->Cmdquit, &QPushButton::clicked, [this] { Cmdquit_Click(); });
    connect_guarded(m_app, this, m_ui->Cmdhelp, &QPushButton::clicked,
                    [this] { m_app.services->help->showTopic(kHelpContext); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect_guarded(m_app, this, help, &QShortcut::activated,
                    [this] { m_app.services->help->showTopic(kHelpContext); });
    connect_guarded(m_app, this, m_ui->Cmdweb1, &QPushButton::clicked,
                    [this] { webClicked(web_address1); });
    connect_guarded(m_app, this, m_ui->Cmdweb2, &QPushButton::clicked,
                    [this] { webClicked(web_address2); });
}

void FrmMain::fitMenuBar() {
    // The window is as wide as its thirteen menus need, up to the smallest
    // screen the program is made for, so that no menu hides behind the bar's
    // overflow button. Where a wide system font would still need more, the
    // bar's font steps down until every menu stands on it.
    constexpr int kSmallestScreenWidth = 1024;
    constexpr qreal kSmallestPointSize = 7;
    QMenuBar* bar = menuBar();
    QFont font = bar->font();
    while (bar->sizeHint().width() > kSmallestScreenWidth &&
           font.pointSizeF() - 0.5 >= kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        bar->setFont(font);
    }
    centralWidget()->setMinimumWidth(std::min(bar->sizeHint().width(), kSmallestScreenWidth));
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
        }
        m_toolbarActions.insert(key, action);
        connect_guarded(m_app, this, action, &QAction::triggered, [this, key] {
            guarded(QStringLiteral("Toolbar1_ButtonClick"), [this, key] { toolbarButton(key); });
        });
    }
}

void FrmMain::setReadAhead(FrontScreenAnswers answers) {
    m_readAhead = std::move(answers);
}

void FrmMain::fillFrontScreen(const std::function<void()>& settingsRead) {
    fillOnce([&] {
        // The graph's week is today's; it is drawn as the header is.
        m_ui->graphPage->setWeek(m_app.services->clock->today());
        READ_CONTROL();
        if (m_ending) return;
        if (settingsRead) settingsRead();
        pop_swim_combo();
        show_swimmer_header();
        layout_pb_grid();
        get_distance();
        getpb();
    });
    set_split_menus();
}

void FrmMain::placeOnScreen() {
    fitMenuBar();
    adjustSize();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

bool FrmMain::prepare() {
    if (!m_readAhead || m_ending) return false;
    const ProgramState before = m_app.state;
    try {
        // With no swimmer the fill asks for one: that waits for load().
        if (swimmer_names(m_app.swim_db, SwimmerFilter::All, SwimmerOrder::Stored).isEmpty()) {
            return false;
        }
        fillFrontScreen({});
    } catch (const DbError&) {
        // load() reads again, and says what fails.
        m_readAhead.reset();
        m_app.state = before;
        return false;
    }
    m_readAhead.reset();
    placeOnScreen();
    m_prepared = true;
    return true;
}

bool FrmMain::load() {
    bool ok = true;
    guarded(QStringLiteral("Form_Load"), [&] {
        ok = false;
        const auto greet = [this] {
            play_sound(m_app, kSoundStart);
            setStatusText(
                QStringLiteral("Launch parts of the program using the top menu, click on "
                               "a time to see history, Quit to exit."));
        };
        if (m_prepared) {
            greet();
        } else {
            fillFrontScreen(greet);
        }
        ok = !m_ending;
    });
    m_readAhead.reset();
    if (!ok) return false;

    if (!m_prepared) placeOnScreen();
    m_prepared = false;
    show();
    // The tip of the day, unless the user has turned it off, then the
    // reminders. The window is shown: what fails now is told, and the window
    // stays.
    guarded(QStringLiteral("Form_Load"), [this] {
        if (!show_tips_at_startup(*m_app.services->settings)) return;
        if (const ScreenFactory make = entry_screen("mnushowtips")) openScreen(make);
    });
    guarded(QStringLiteral("Form_Load"), [this] { showReminders(); });
    return true;
}

template <typename Handler>
void FrmMain::guarded(const QString& proc, Handler handler) {
    if (m_ending) return;
    run_guarded(m_app, proc, handler);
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
    m_controlHeld = false;
    try {
        steps();
    } catch (...) {
        m_holdFills = false;
        m_controlHeld = false;
        m_readAhead.reset();
        throw;
    }
    m_holdFills = false;
    m_controlHeld = false;
    if (m_matrixDue) getpb();
    if (m_totalsDue) get_distance();
    m_readAhead.reset();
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

    if (!m_controlHeld) {
        m_heldControl = m_readAhead && m_readAhead->control ? m_readAhead->control
                                                            : read_control(m_app.swim_db);
        m_controlHeld = m_holdFills;
    }
    if (const std::optional<ControlRow>& control = m_heldControl) {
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
            if (web.shown) showFavourite(button, web);
            button->setEnabled(web.shown);
            button->setVisible(web.shown);
        };
        distance_unit_label = settings.distance_unit_label;
        setWeb(m_ui->Cmdweb1, web_address1, settings.web1);
        setWeb(m_ui->Cmdweb2, web_address2, settings.web2);

        graph_mode = settings.graph_mode;
        place_graph_frame();
    }

    m_ui->matrixPage->setTotalsShown(distances_panel_on == 1);
    Toolbar1->setVisible(toolbar_on == 1);
    if (distances_panel_on == 1) get_distance();
}

// ---------------------------------------------------------------------------
// The front screen

QString FrmMain::listText() const {
    return m_ui->Cmbswimmer->currentText();
}

void FrmMain::setListText(const QString& name) {
    const int index = m_ui->Cmbswimmer->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_ui->Cmbswimmer->setCurrentIndex(index);
    if (index < 0) m_ui->Cmbswimmer->setEditText(name);
    m_ui->Cmbswimmer->lineEdit()->setCursorPosition(0);
}

void FrmMain::pop_swim_combo() {
    if (m_ending) return;
    m_ui->Cmbswimmer->clear();
    m_ui->Cmbswimmer->setEditText(QString());
    QStringList names = swimmer_names(m_app.swim_db, SwimmerFilter::All, SwimmerOrder::Stored);
    if (names.isEmpty()) {
        if (!insistOnSwimmer(kNoSwimmerAtStart)) return;
        names = swimmer_names(m_app.swim_db, SwimmerFilter::All, SwimmerOrder::Stored);
    }
    m_ui->Cmbswimmer->addItems(names);
    m_ui->Cmbswimmer->setEditText(QString());
    READ_CONTROL();
}

bool FrmMain::insistOnSwimmer(const QString& message) {
    const MenuEntry* create = find_menu_entry(QStringLiteral("mnucreateswimmer"));
    for (;;) {
        m_app.services->messages->ok(message);
        openEntryScreen(*create);
        m_ui->FrmTitle->setVisible(true);
        const QStringList names =
            swimmer_names(m_app.swim_db, SwimmerFilter::All, SwimmerOrder::Stored);
        if (!names.isEmpty()) {
            // There was none before, so the one there is now is the swimmer
            // just created: the front screen shows that swimmer. The settings
            // are left as they are.
            m_app.state.current_swimmer = names.first();
            return true;
        }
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
    if (name.isEmpty()) clearSwimmerShown();
    if (!name.isEmpty()) {
        const bool readAhead = m_readAhead && m_readAhead->swimmer == name;
        const HeaderPicture header =
            readAhead ? m_readAhead->picture : header_picture(m_app.swim_db, name);
        if (!header.image && !header.anySwimmer) {
            if (!insistOnSwimmer(kNoSwimmerInHeader)) return;
            // As after the create-swimmer entry: the list is filled anew and
            // the front screen shows the swimmer the settings name.
            pop_swim_combo();
            refresh_front_screen();
            return;
        }
        // Only the named swimmer's own picture is shown: a name that no
        // swimmer has shows none.
        const QImage picture = header.image ? swimmer_picture(*header.image) : QImage();
        if (picture.isNull()) {
            m_ui->Image1->clear();
            m_ui->Image1->setVisible(false);
        } else {
            m_ui->Image1->setPixmap(QPixmap::fromImage(picture));
            m_ui->Image1->setVisible(true);
        }
        const LoggedTimes logged =
            readAhead ? m_readAhead->logged : count_logged_times(m_app.swim_db, name);
        m_ui->Frame2->showFigures(QString::number(logged.count), short_date(logged.latest));
        if (graph_mode == 0) m_ui->matrixPage->showSwimmer(name);
    }
    m_ui->Frame2->setCaptions(QStringLiteral("Number of times recorded in Kestrova"),
                              QStringLiteral("Date of last swim time logged"),
                              QStringLiteral("Logging Details"));
    if (graph_mode == 1) draw_graph();
}

void FrmMain::clearSwimmerShown() {
    m_ui->Image1->clear();
    m_ui->Image1->setVisible(false);
    m_ui->Frame2->clearFigures();
    m_ui->matrixPage->showTotals(TrainingTotals{});
}

void FrmMain::place_graph_frame() {
    if (graph_mode == 1) {
        m_ui->frontStack->setCurrentWidget(m_ui->graphPage);
    } else {
        m_ui->frontStack->setCurrentWidget(m_ui->matrixPage);
    }
}

void FrmMain::draw_graph() {
    if (m_ending) return;
    const FrontGraphChoice choice =
        m_ui->graphPage->choice(distance_unit_label, m_app.services->clock->today());
    const FrontGraph graph = front_graph(m_app.swim_db, listText(), choice);
    m_app.state.front_chart = graph.rows;
    const FrontGraphTexts texts = front_graph_texts(choice, graph.yearTotal);
    m_ui->graphPage->draw(graph, texts);
    // The header tells of the graph's leg only while the graph is the front
    // screen; under the matrix it keeps telling of the swim times.
    if (graph_mode != 1) return;
    m_ui->Frame2->setCaptions(texts.totalLabel, texts.lastLabel, texts.details);
    m_ui->Frame2->showFigures(texts.total, short_date(graph.latest));
}

void FrmMain::layout_pb_grid() {
    ProgramState& state = m_app.state;
    if (state.grid_ready != 0) return;
    m_ui->matrixPage->layOut(courseCode() == kShortCourseYards ? distance_suffix(kShortCourseYards)
                                                               : distance_suffix(kShortCourse));
    state.grid_ready = 1;
}

QString FrmMain::courseCode() const {
    return m_ui->Courses->course();
}

void FrmMain::getpb() {
    if (m_ending) return;
    if (m_holdFills) {
        m_matrixDue = true;
        return;
    }
    if (m_readAhead && m_readAhead->swimmer == listText() && m_readAhead->course == courseCode()) {
        m_ui->matrixPage->showTimes(best_time_matrix(m_app, m_readAhead->bests));
        return;
    }
    m_ui->matrixPage->showTimes(best_time_matrix(m_app, listText(), courseCode()));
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
        m_readAhead && m_readAhead->swimmer == name && m_readAhead->today == today
            ? m_readAhead->totals
            : get_training_totals(m_app.swim_db, name, today.year(), today.month(), today);
    m_ui->matrixPage->showTotals(totals);
}

void FrmMain::set_split_menus() {
    const bool on = m_app.state.target_splits_on != 0;
    m_entryActions.value(QStringLiteral("mnuTargetsplits"))->setVisible(on);
    m_entryActions.value(QStringLiteral("mnushowtargetsplits"))->setVisible(on);
}

void FrmMain::refresh_front_screen() {
    if (m_ending) return;
    setListText(m_app.state.current_swimmer);
    showSwimmerFigures();
}

void FrmMain::showSwimmerFigures() {
    // The header, the matrix and the totals take their figures from one read.
    const QString name = listText();
    if (!name.isEmpty()) {
        m_readAhead =
            read_swimmer_figures(m_app.swim_db, name, courseCode(), m_app.services->clock->today());
    }
    show_swimmer_header();
    getpb();
    get_distance();
    // Within a fill the matrix and totals are filled as it ends, which lets
    // the figures go.
    if (!m_holdFills) m_readAhead.reset();
}

void FrmMain::selectCourse(const QString& course) {
    // A code other than long course or yards shows short course.
    m_ui->Courses->setCourse(course == kLongCourse || course == kShortCourseYards ? course
                                                                                  : kShortCourse);
    courseChosen();
}

void FrmMain::courseChosen() {
    m_app.state.grid_ready = 0;
    layout_pb_grid();
    getpb();
}

void FrmMain::swimmerChosen() {
    showSwimmerFigures();
    if (!m_ending) m_app.state.current_swimmer = listText();
}

void FrmMain::matrixClicked(int row, int column, const QPoint& at) {
    // The menu shows for every cell; what the cell allows is checked after the
    // choice.
    const int item = m_app.services->popups->popup({kShowTimesItem, kLogTimeItem}, at);
    const QString name = listText();
    const MatrixChoice choice = matrix_choice(item, m_ui->matrixPage->cellText(row, column), name);
    if (choice == MatrixChoice::Nothing) return;

    // The two items open the screens of "&Show Swim Times." and "&Log Swim
    // Times.", through the same entries as the menu.
    const MenuEntry* entry =
        find_menu_entry(choice == MatrixChoice::ShowTimes ? QStringLiteral("mnushowtimes")
                                                          : QStringLiteral("mnurecordtimes"));
    const ScreenFactory make = entry->make();
    if (!make) return;

    ProgramState& state = m_app.state;
    openThenRefresh(
        [&] {
            if (choice == MatrixChoice::LogTime) {
                open_logtimes(m_app, this,
                              {name, state.pb_strokes[size_t(column + 1)],
                               state.pb_distances[size_t(row + 1)], courseCode(), true, 0});
            } else {
                state.current_swimmer = name;
                state.current_stroke = state.pb_strokes[size_t(column + 1)];
                state.current_distance = state.pb_distances[size_t(row + 1)];
                openScreen(make);
            }
        },
        Refresh::S);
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
    openThenRefresh([&] { openEntryScreen(entry); }, entry.refresh);
}

void FrmMain::openThenRefresh(const std::function<void()>& open, Refresh code) {
    open();
    refresh(code);
}

void FrmMain::openScreen(ScreenFactory make) {
    // A screen may change anything the front screen shows.
    m_controlHeld = false;
    m_readAhead.reset();
    std::unique_ptr<Screen> screen = make(m_app, this);
    const int replacements = m_app.database_replacements;
    m_app.services->opener->open(*screen);
    // A backup restored over the database, from the utilities or the about
    // box's walk-through: the window shows the restored database anew.
    m_databaseReplaced = m_databaseReplaced || m_app.database_replacements != replacements;
}

void FrmMain::openEntryScreen(const MenuEntry& entry) {
    const ScreenFactory make = entry.make();
    if (!make) return;
    const QString sound = soundFile(entry.sound);
    if (!sound.isEmpty()) play_sound(m_app, sound);
    const bool creating = qstrcmp(entry.control, "mnucreateswimmer") == 0;
    if (creating) m_ui->FrmTitle->setVisible(false);
    openScreen(make);
}

void FrmMain::refresh(Refresh code) {
    if (m_ending) return;
    if (std::exchange(m_databaseReplaced, false)) {
        fillOnce([this] { showRestoredDatabase(); });
        return;
    }
    fillOnce([this, code] { refreshSteps(code); });
}

void FrmMain::showRestoredDatabase() {
    // The swimmer shown stays when the restored file has them.
    const QStringList names =
        swimmer_names(m_app.swim_db, SwimmerFilter::All, SwimmerOrder::Stored);
    if (!names.contains(m_app.state.current_swimmer)) m_app.state.current_swimmer.clear();
    m_controlHeld = false;
    pop_swim_combo();
    show_swimmer_header();
    m_app.state.grid_ready = 0;
    layout_pb_grid();
    getpb();
    get_distance();
    set_split_menus();
}

void FrmMain::refreshSteps(Refresh code) {
    switch (code) {
        case Refresh::S:
            refresh_front_screen();
            break;
        case Refresh::C:
            m_ui->FrmTitle->setVisible(true);
            pop_swim_combo();
            refresh_front_screen();
            break;
        case Refresh::D:
            // A deleted swimmer leaves the list: the header follows the list
            // to the swimmer it shows now.
            pop_swim_combo();
            show_swimmer_header();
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
    graph_mode = mode;
    show_swimmer_header();
    place_graph_frame();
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
    // Only an address of the form the settings allow, and a well-formed web
    // address at that, goes to the browser; a shown button whose address is
    // not one says so.
    const WebButton web = web_button(address);
    if (web.shown) open_favourite(*m_app.services->desktop, *m_app.services->messages, web.address);
}

void FrmMain::pictureClicked() {
    const MenuEntry* amend = find_menu_entry(QStringLiteral("mnupicturechange"));
    const ScreenFactory make = amend->make();
    if (!make) return;
    openThenRefresh(
        [&] {
            m_app.state.current_swimmer = listText();
            openScreen(make);
        },
        Refresh::S);
}

void FrmMain::Command1_Click() {
    if (open_Command1) openScreen(open_Command1);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_ui->Image1) {
            guarded(QStringLiteral("Image1_Click"), [this] { pictureClicked(); });
            return true;
        }
    }
    // A click anywhere on the swimmer list's box opens the list, as on a list
    // that takes no typing.
    if (watched == m_ui->Cmbswimmer->lineEdit() && event->type() == QEvent::MouseButtonPress) {
        m_ui->Cmbswimmer->showPopup();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (button && button->isEnabled() && button->isVisible()) {
            event->accept();
            button->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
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
