#include "screenkit/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <QTextDocument>

#include "common/Names.h"
#include "screenkit/AppContext.h"
#include "screenkit/KeyFilters.h"
#include "store/ControlRow.h"
#include "store/Swimmers.h"

QLineEdit* make_time_box(QWidget* parent, const char* name, const QString& toolTip,
                         const QString& text) {
    auto* box = named(new QLineEdit(text, parent), name);
    box->setToolTip(toolTip);
    // The box has no caption of its own: assistive technology names it by its
    // tool tip.
    box->setAccessibleName(toolTip.trimmed());
    box->setMaxLength(2);
    box->setMaximumWidth(48);
    box->setAlignment(Qt::AlignCenter);
    install_key_filter(box, KeyFilter::Digit);
    return box;
}

void set_plain_tool_tip(QWidget* widget, const QString& text) {
    // A tool tip is read as markup when it looks like markup; the escaped text
    // in a paragraph of its own is shown exactly as the text is.
    widget->setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text));
    widget->setAccessibleDescription(text);
}

QLabel* add_status_bar(QWidget* screen, const QString& name, QStatusBar** bar) {
    auto* statusBar = new QStatusBar(screen);
    statusBar->setObjectName(name);
    statusBar->setSizeGripEnabled(false);
    auto* panel = new QLabel(statusBar);
    panel->setObjectName(name + QStringLiteral("Panel1"));
    // The panel repeats names and figures as stored or typed: never markup.
    panel->setTextFormat(Qt::PlainText);
    statusBar->addWidget(panel, 1);
    if (QLayout* layout = screen->layout()) layout->addWidget(statusBar);
    if (bar) *bar = statusBar;
    return panel;
}

namespace {

// A style sheet keeps the colour under every widget style; the bold text marks
// the button where colour is not seen. A style sheet takes the style's focus
// frame away, so the focused green button gets a frame of its own: the user
// walking with Tab sees which button Return presses.
const QString kNextStepFace = QStringLiteral(
    "QAbstractButton { background-color: rgb(0, 255, 0); font-weight: bold; "
    "border: 2px solid rgb(0, 150, 0); border-radius: 3px; padding: 3px 10px; }"
    "QAbstractButton:focus { border: 2px dotted black; background-color: rgb(120, 255, 120); }");

QSize faceSize(QAbstractButton* button, const QString& face) {
    button->setStyleSheet(face);
    return button->sizeHint();
}

}  // namespace

void set_next_step(QAbstractButton* button, bool due) {
    button->setProperty("nextStep", due);
    // The two faces differ in size (bold text, the frame and padding of the
    // green one): the button takes the room of the larger in both, so neither
    // it nor anything beside it moves when it turns green or grey.
    if (!button->property("nextStepOwnMinimum").isValid()) {
        button->setProperty("nextStepOwnMinimum", button->minimumSize());
    }
    const QSize own = button->property("nextStepOwnMinimum").toSize();
    const QSize grey = faceSize(button, QString());
    const QSize green = faceSize(button, kNextStepFace);
    button->setMinimumSize(own.expandedTo(grey).expandedTo(green));
    button->setStyleSheet(due ? kNextStepFace : QString());
}

bool is_next_step(const QAbstractButton* button) {
    return button->property("nextStep").toBool();
}

void clear_options(const QList<QAbstractButton*>& options) {
    for (QAbstractButton* option : options) {
        QButtonGroup* group = option->group();
        const bool exclusive = group ? group->exclusive() : option->autoExclusive();
        if (group) {
            group->setExclusive(false);
        } else {
            option->setAutoExclusive(false);
        }
        option->setChecked(false);
        if (group) {
            group->setExclusive(exclusive);
        } else {
            option->setAutoExclusive(exclusive);
        }
    }
}

void pop_swim_combo(AppContext& app, QComboBox* list, SwimmerList which) {
    list->clear();
    list->addItems(swimmer_names(
        app.swim_db,
        which == SwimmerList::OwnSwimmers ? SwimmerFilter::Amendable : SwimmerFilter::All,
        SwimmerOrder::ByName));
    int index = list->findText(app.state.current_swimmer, Qt::MatchFixedString);
    if (index < 0) {
        if (const auto control = read_control(app.swim_db)) {
            index = list->findText(control->defaultswimmer, Qt::MatchFixedString);
        }
    }
    list->setCurrentIndex(index);

    if (!list->property("swimmerListBound").toBool()) {
        list->setProperty("swimmerListBound", true);
        install_key_filter(list, KeyFilter::Swallow);
        QObject::connect(list, &QComboBox::activated, list,
                         [&app, list](int) { app.state.current_swimmer = list->currentText(); });
    }
}

void set_swimmer_placeholder(QComboBox* list) {
    list->setPlaceholderText(QStringLiteral("Swimmer"));
    list->setAccessibleDescription(QStringLiteral("Swimmer"));
}

QStringList listed_swimmers(const QComboBox* list) {
    QStringList listed;
    for (int i = 0; i < list->count(); ++i) listed << list->itemText(i);
    return listed;
}

bool picks_listed_swimmer(const QComboBox* list) {
    return is_listed_swimmer(list->currentText(), listed_swimmers(list));
}

QString mode_caption(bool editing) {
    return editing ? QStringLiteral("Edit mode") : QStringLiteral("Create mode");
}
