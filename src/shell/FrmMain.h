#pragma once

#include <QMainWindow>
#include <QMap>
#include <functional>
#include <memory>
#include <optional>

#include "screenkit/AppContext.h"
#include "shell/FrmMainDispatch.h"
#include "shell/FrontScreen.h"
#include "store/ControlRow.h"

class QAction;
class QLabel;
class QToolBar;
namespace Ui {
class FrmMain;
}
struct MenuEntry;
enum class Refresh;

// The main window: the only screen that stays open. It shows one swimmer at a
// time (header, best-time matrix, training totals), and every other screen
// opens modally from its menus, its toolbar or the matrix's pop-up menu.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(AppContext& app, QWidget* parent = nullptr);
    ~FrmMain() override;

    // True once the user chose to end the program rather than create a
    // swimmer: the program then ends normally.
    bool userEnded() const { return m_ending; }

    // The load sequence: settings, start sound, front screen, then the window is
    // shown and the reminders come. Returns false when the program must end
    // (the database failed, or no swimmer was created and the user gave up).
    bool load();
    // Fills and lays out the window from the answers read ahead, quietly: no
    // sound, no box, nothing shown. Used while the splash screen stands, so
    // that the window can be shown under it and load() has only to greet the
    // user. Does nothing (and returns
    // false) without read-ahead answers, with no swimmer to show, or when a
    // read fails; load() then fills the window itself and says what failed.
    bool prepare();
    // Front-screen answers read ahead for the first load (see
    // read_front_screen_answers): each is used only for the swimmer, course
    // and day it was read for, and none once load() has returned.
    void setReadAhead(FrontScreenAnswers answers);

    // Copies the settings row into the program-wide state and the window.
    void READ_CONTROL();
    // Fills the swimmer list with every swimmer, in stored order, then reads the
    // settings. With no swimmer at all it insists on creating one first.
    void pop_swim_combo();
    // Fills the best-time matrix for the swimmer shown and the chosen course.
    void getpb();
    // Fills the training-totals panel.
    void get_distance();

protected:
    // The close sequence: every other screen closes, then the database.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Return or Enter clicks the focused button, as on the other screens.
    void keyPressEvent(QKeyEvent* event) override;
    // The toolbar and menu bar stay as the settings say: no context menu that
    // would hide them.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    // The constructor's steps: the menus, the toolbar and the status bar
    // made; the header, the matrix, the graph and the buttons set to work.
    void buildMenus();
    void fitMenuBar();
    // The load's fill of the front screen, from the settings to the matrix;
    // `settingsRead` runs once the settings are read, before the swimmer list
    // is filled.
    void fillFrontScreen(const std::function<void()>& settingsRead);
    // Sized to its contents and centred on its screen.
    void placeOnScreen();
    void buildToolbar();
    void buildStatusBar();
    void setUpHeader();
    void setUpMatrix();
    void setUpGraph();
    void connectButtons();

    // The front screen.
    QString listText() const;
    void setListText(const QString& name);
    void show_swimmer_header();
    void layout_pb_grid();
    void set_split_menus();
    void refresh_front_screen();
    // Shows the listed swimmer's header, matrix and totals, read together.
    void showSwimmerFigures();
    QString courseCode() const;
    void selectCourse(const QString& course);
    void courseChosen();
    void swimmerChosen();
    // The choice of a time of the matrix, offered at `at` (global).
    void matrixClicked(int row, int column, const QPoint& at);

    // The menus and toolbar.
    void runEntry(const MenuEntry& entry);
    void openEntryScreen(const MenuEntry& entry);
    // Every way to a screen that refreshes the front screen afterwards goes
    // through here: `open` opens the screen and returns once it has closed,
    // then the front screen is refreshed as `code` says (matrix and totals
    // filled once each).
    void openThenRefresh(const std::function<void()>& open, Refresh code);
    // Makes a screen and opens it modally through the screen opener.
    void openScreen(ScreenFactory make);
    void refresh(Refresh code);
    void refreshSteps(Refresh code);
    // After a backup was restored: the swimmers and settings of the restored
    // file, read as at the start.
    void showRestoredDatabase();
    void toolbarButton(const QString& key);
    void switchFrontScreen(int mode);
    // The 16-week graph: its frame takes the place of the matrix and the
    // totals while graph_mode is 1; draw_graph draws it for the swimmer shown
    // and, while it is the front screen, writes the header's texts.
    void place_graph_frame();
    void draw_graph();
    // Shows nobody in the header and the totals (the list names no swimmer).
    void clearSwimmerShown();
    void printThisScreen();
    void webClicked(const QString& address);
    void pictureClicked();
    void Command1_Click();

    // Opens the create-swimmer screen until a swimmer exists. When the user
    // gives up, the program ends and this returns false.
    bool insistOnSwimmer(const QString& message);
    void endProgram();
    // Runs an event handler or a step of the load through the error boundary
    // (run_guarded): a database failure, or any other, is reported in the
    // standard box and leaves the window usable.
    template <typename Handler>
    void guarded(const QString& proc, Handler handler);

    // Runs `steps` (a load or a refresh, whose parts each ask for the matrix
    // and the totals) and then fills the matrix and the totals once each, if
    // any part asked for them.
    template <typename Steps>
    void fillOnce(Steps steps);

    void setStatusText(const QString& text);
    void showReminders();
    void Cmdquit_Click();

    std::unique_ptr<Ui::FrmMain> m_ui;
    AppContext& m_app;
    // Set once the user chose to end the program instead of creating a
    // swimmer: nothing more is read from the database.
    bool m_ending = false;
    // The window was filled and laid out by prepare(): load() only shows it.
    bool m_prepared = false;
    // While fillOnce runs: the matrix and totals fills asked for meanwhile.
    bool m_holdFills = false;
    bool m_matrixDue = false;
    bool m_totalsDue = false;
    // The settings row as READ_CONTROL read it during this fillOnce: one fill
    // reads it once, unless a screen opened meanwhile may have changed it.
    std::optional<ControlRow> m_heldControl;
    bool m_controlHeld = false;
    // The swimmer's figures read ahead (at start-up, or by showSwimmerFigures),
    // taken only for the swimmer, course and day they were read for; dropped
    // as the fill that uses them ends.
    std::optional<FrontScreenAnswers> m_readAhead;
    // Set when a screen restored a backup over the database while it was open.
    bool m_databaseReplaced = false;

    // Main-window state taken from the settings.
    int graph_mode = 0;
    int distances_panel_on = 1;
    int toolbar_on = 1;
    QString distance_unit_label = QStringLiteral("Miles");
    QString web_address1;
    QString web_address2;

    QToolBar* Toolbar1 = nullptr;
    QMap<QString, QAction*> m_entryActions;
    QMap<QString, QAction*> m_toolbarActions;
    QLabel* m_statusPanel = nullptr;
};
