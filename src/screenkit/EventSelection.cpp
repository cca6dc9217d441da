#include "screenkit/EventSelection.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "screenkit/AppContext.h"
#include "screenkit/KeyFilters.h"

namespace {

// A list the user picks from. Until a pick it shows its caption in the
// colour of text, so it never looks disabled; the caption is its accessible
// name too, until a label shows it (hearCaptionOf).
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

// The label of a list's caption, its buddy, named after the list.
QLabel* captionOf(QComboBox* list) {
    auto* caption = new QLabel(list->placeholderText(), list->parentWidget());
    caption->setObjectName(QStringLiteral("lbl") + list->objectName());
    caption->setTextFormat(Qt::PlainText);
    caption->setBuddy(list);
    caption->hide();
    return caption;
}

// A list with its caption shown beside it is heard by that label, as it reads;
// without, by its own caption.
void hearCaptionOf(QComboBox* list, bool labelled) {
    list->setAccessibleName(labelled ? QString() : list->placeholderText());
}

// `inner` as the content of `frame`, titled `title` and named `name`, made the
// first time; with no title there is no frame (one made before goes once
// `inner` has been laid elsewhere) and `inner` is laid into `outer` as it is.
void layInFrame(QWidget* owner, QBoxLayout* outer, QLayout* inner, QGroupBox*& frame,
                const QString& title, const char* name) {
    if (title.isEmpty()) {
        outer->addLayout(inner);
        delete frame;
        frame = nullptr;
        return;
    }
    if (!frame) frame = named(new QGroupBox(owner), name);
    delete frame->layout();
    frame->setTitle(title);
    frame->setLayout(inner);
    outer->addWidget(frame);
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
    m_swimmer = pickOnlyList(this, "CmbSwimmer", QStringLiteral("Swimmer"));
    m_stroke = pickOnlyList(this, "CmbStroke", QStringLiteral("Stroke"));
    m_distance = pickOnlyList(this, "cmbDistance", QStringLiteral("Distance"));
    m_course = new CourseOptions(this);
    m_swimmerCaption = captionOf(m_swimmer);
    m_strokeCaption = captionOf(m_stroke);
    m_distanceCaption = captionOf(m_distance);
    m_courseCaption = named(new QLabel(this), "lblcourse");
    m_courseCaption->setTextFormat(Qt::PlainText);
    m_courseCaption->hide();
    arrange();
    for (QComboBox* list : {m_swimmer, m_stroke, m_distance}) {
        connect(list, &QComboBox::activated, this, &EventSelection::picked);
    }
    connect(m_course, &CourseOptions::courseChosen, this, &EventSelection::picked);
}

void EventSelection::setListName(QComboBox* list, const QString& name) {
    list->setObjectName(name);
    QLabel* caption = list == m_swimmer  ? m_swimmerCaption
                      : list == m_stroke ? m_strokeCaption
                                         : m_distanceCaption;
    caption->setObjectName(QStringLiteral("lbl") + name);
}

void EventSelection::setSwimmerShown(bool shown) {
    m_swimmerShown = shown;
    m_swimmer->setHidden(!shown);
    m_swimmerCaption->setHidden(!(shown && m_listCaptions));
}

void EventSelection::setListCaptions(bool shown) {
    m_listCaptions = shown;
    for (QComboBox* list : {m_swimmer, m_stroke, m_distance}) hearCaptionOf(list, shown);
    m_swimmerCaption->setHidden(!(shown && m_swimmerShown));
    m_strokeCaption->setHidden(!shown);
    m_distanceCaption->setHidden(!shown);
    arrange();
}

QString EventSelection::courseCaption() const {
    return m_courseCaption->text();
}

void EventSelection::setCourseCaption(const QString& caption) {
    m_courseCaption->setText(caption);
    // While it shows, the label is the buddy of the options' group, which Qt
    // then names by it; each option is heard by its own caption.
    m_courseCaption->setBuddy(caption.isEmpty() ? nullptr : m_course);
    m_courseCaption->setHidden(caption.isEmpty());
    arrange();
}

void EventSelection::setListsTitle(const QString& title) {
    m_listsTitle = title;
    arrange();
}

void EventSelection::setCourseTitle(const QString& title) {
    m_courseTitle = title;
    arrange();
}

void EventSelection::arrange() {
    delete layout();  // its items and inner layouts; the widgets stay
    const bool courseCaptioned = !m_courseCaption->text().isEmpty();
    // A course caption lines up with the lists' captions when all stand
    // unframed: the course options are then the lists' last row.
    const bool courseInLists =
        courseCaptioned && m_listCaptions && m_listsTitle.isEmpty() && m_courseTitle.isEmpty();
    auto* lists = new QGridLayout;
    if (m_listCaptions) {
        // Each caption before its list: the swimmer across the row, stroke and
        // distance side by side below it.
        lists->addWidget(m_swimmerCaption, 0, 0);
        lists->addWidget(m_swimmer, 0, 1, 1, 3);
        lists->addWidget(m_strokeCaption, 1, 0);
        lists->addWidget(m_stroke, 1, 1);
        lists->addWidget(m_distanceCaption, 1, 2);
        lists->addWidget(m_distance, 1, 3);
        if (courseInLists) {
            lists->addWidget(m_courseCaption, 2, 0);
            lists->addWidget(m_course, 2, 1, 1, 3);
        }
    } else {
        lists->addWidget(m_swimmer, 0, 0, 1, 2);
        lists->addWidget(m_stroke, 1, 0);
        lists->addWidget(m_distance, 1, 1);
    }
    // Captions not shown wait, hidden, outside any frame, which may go.
    QList<QLabel*> waiting;
    if (!m_listCaptions) waiting = {m_swimmerCaption, m_strokeCaption, m_distanceCaption};
    if (!courseCaptioned) waiting << m_courseCaption;
    for (QLabel* caption : waiting) {
        if (caption->parentWidget() != this) caption->setParent(this);
        caption->hide();
    }
    // A framed course stands beside the lists; an unframed one below them.
    auto* outer = new QBoxLayout(
        m_courseTitle.isEmpty() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    outer->setContentsMargins(0, 0, 0, 0);
    layInFrame(this, outer, lists, m_listsFrame, m_listsTitle, "Framelists");
    if (courseInLists) {
        delete m_courseFrame;  // one made before goes, its options laid in the grid
        m_courseFrame = nullptr;
        return;
    }
    auto* course = new QHBoxLayout;
    if (courseCaptioned) course->addWidget(m_courseCaption);
    course->addWidget(m_course, 1);
    layInFrame(this, outer, course, m_courseFrame, m_courseTitle, "Framecourse");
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
