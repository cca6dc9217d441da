/*
 * Runs the shared flow of the read-only target tables. useControls sets up the record model, the
 * status bar and the signal connections. load fills the swimmer list, chooses the default course
 * and builds the table. get_all_data asks the subclass's tableRows for the chosen swimmer and
 * course and shows the result, so a swimmer pick or course choice rebuilds the table at once.
 */
#include "targetsplits/TargetTableScreen.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "common/Events.h"
#include "screenkit/AppServices.h"
#include "screenkit/CourseOptions.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "targetsplits/SplitScreens.h"

void TargetTableScreen::useControls(const TableControls& controls, const TextColumns& columns,
                                    const QString& status) {
    m_controls = controls;
    m_columns = columns;
    m_statusText = status;
    m_status = add_status_bar(this, QStringLiteral("StatusBartarget"));
    // The model is parented to the screen, which owns it.
    m_model = new RecordTableModel(this);
    show_text_table(controls.table, m_model, columns);

    controls.help->setToolTip(QStringLiteral("Click for help on this screen."));
    on(controls.swimmer, &QComboBox::activated, [this] { get_all_data(); });
    on(controls.course, &CourseOptions::courseChosen, [this] { get_all_data(); });
    on(controls.help, &QPushButton::clicked, [this] { showHelp(); });
    on(controls.quit, &QPushButton::clicked, [this] { close(); });
}

bool TargetTableScreen::load() {
    m_status->setText(m_statusText);
    m_model->clear();
    pop_swim_combo(app(), m_controls.swimmer, SwimmerList::OwnSwimmers);
    refresh_sounds_off(app());
    const std::optional<ControlRow> control = read_control(db());
    // Without a control row, the short course is chosen.
    m_controls.course->setCourse(control ? control->defaultcourse : kShortCourse);
    get_all_data();
    return true;
}

void TargetTableScreen::get_all_data() {
    // The model is cleared before tableRows runs, so if that call throws, the table stays empty
    // instead of showing the previous pick's rows.
    m_model->clear();
    set_text_rows(m_model, m_columns,
                  tableRows(m_controls.swimmer->currentText(), m_controls.course->course()));
}
