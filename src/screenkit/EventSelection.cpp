#include "screenkit/EventSelection.h"

#include <QGridLayout>

#include "screenkit/AppContext.h"
#include "screenkit/KeyFilters.h"

namespace {

// A list the user picks from. Until a pick it shows its caption in the
// colour of text, so it never looks disabled; the caption is its accessible
// name too.
QComboBox* pickOnlyList(QWidget* parent, const char* name, const QString& caption) {
    auto* list = named(new QComboBox(parent), name);
    install_key_filter(list, KeyFilter::Swallow);
    list->setPlaceholderText(caption);
    list->setAccessibleName(caption);
    QPalette palette = list->palette();
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
    list->setPalette(palette);
    return list;
}

void preselect(QComboBox* list, const QString& text) {
    list->setCurrentIndex(list->findText(text, Qt::MatchFixedString));
}

}  // namespace

void EventSelection::setPickHints(const QString& swimmer, const QString& stroke,
                                  const QString& distance) {
    m_swimmer->setToolTip(swimmer);
    m_stroke->setToolTip(stroke);
    m_distance->setToolTip(distance);
}

EventSelection::EventSelection(QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_swimmer = pickOnlyList(this, "CmbSwimmer", QStringLiteral("Swimmer"));
    m_stroke = pickOnlyList(this, "CmbStroke", QStringLiteral("Stroke"));
    m_distance = pickOnlyList(this, "cmbDistance", QStringLiteral("Distance"));
    m_course = new CourseOptions(this);
    layout->addWidget(m_swimmer, 0, 0, 1, 2);
    layout->addWidget(m_stroke, 1, 0);
    layout->addWidget(m_distance, 1, 1);
    layout->addWidget(m_course, 2, 0, 1, 2);
    for (QComboBox* list : {m_swimmer, m_stroke, m_distance}) {
        connect(list, &QComboBox::activated, this, &EventSelection::picked);
    }
    connect(m_course, &CourseOptions::courseChosen, this, &EventSelection::picked);
}

void EventSelection::setSwimmerShown(bool shown) {
    m_swimmerShown = shown;
    m_swimmer->setHidden(!shown);
}

void EventSelection::fill(AppContext& app, const QStringList& strokes, const QStringList& distances,
                          SwimmerList which) {
    if (m_swimmerShown) pop_swim_combo(app, m_swimmer, which);
    m_stroke->clear();
    m_stroke->addItems(strokes);
    m_distance->clear();
    m_distance->addItems(distances);
    preselect(m_stroke, app.state.current_stroke);
    preselect(m_distance, app.state.current_distance);
    m_course->setCourse(app.state.current_course);
    if (m_bound) return;
    m_bound = true;
    connect(m_stroke, &QComboBox::activated, this, [&app, this](int) {
        if (m_handsOver) app.state.current_stroke = m_stroke->currentText();
    });
    connect(m_distance, &QComboBox::activated, this, [&app, this](int) {
        if (m_handsOver) app.state.current_distance = m_distance->currentText();
    });
    connect(m_course, &CourseOptions::courseChosen, this, [&app, this](const QString& code) {
        if (m_handsOver) app.state.current_course = code;
    });
}

QComboBox* EventSelection::firstUnpicked() const {
    if (m_swimmerShown && swimmer().isEmpty()) return m_swimmer;
    if (stroke().isEmpty()) return m_stroke;
    if (distance().isEmpty()) return m_distance;
    return nullptr;
}
