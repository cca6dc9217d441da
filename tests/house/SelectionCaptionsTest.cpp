#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "house/ScreenWays.h"
#include "screenkit/Screen.h"
#include "store/ControlRow.h"
#include "support/ScreenTest.h"
#include "support/Ui.h"

// The selection lists as a user sees them: where a screen's wording gives a
// list a caption, the caption stands as a label beside the list, to its left
// on its row, inside the frame that holds them both, and is the list's buddy;
// a list given none has no label and is heard by its placeholder's word. The
// course options stand in their titled frame, and where the wording gives
// them a caption of their own, it stands as a label before them on their row
// and names them. Each screen is opened as the program opens it
// (ScreenWays.h).

namespace {

struct Caption {
    const char* list;   // the list's object name
    const char* text;   // its label's caption
    const char* frame;  // the title of the frame that holds the list and its label
};

struct Case {
    const char* screen;
    std::vector<Caption> captions;
    const char* courseFrame;            // the title of the frame of the course options
    const char* courseLabel = nullptr;  // the caption of the label before them, if any
};

// The rectangle of `widget` in the coordinates of `screen`.
QRect placeOn(const QWidget* widget, const QWidget* screen) {
    return {widget->mapTo(screen, QPoint(0, 0)), widget->size()};
}

// The title of the nearest frame that holds `widget`; "(no frame)" when none does.
QString frameOf(const QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto* frame = qobject_cast<QGroupBox*>(up)) {
            return frame->isVisible() ? frame->title() : QStringLiteral("(hidden frame)");
        }
    }
    return QStringLiteral("(no frame)");
}

// The labels of `screen` whose buddy is `list`.
QList<QLabel*> labelsOf(QWidget* screen, const QWidget* list) {
    QList<QLabel*> labels;
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (label->buddy() == list) labels << label;
    }
    return labels;
}

// The shown labels that assistive technology relates to `control` as its label.
QList<QLabel*> labelsHeardFor(QWidget* control) {
    QList<QLabel*> labels;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
        auto* label = qobject_cast<QLabel*>(other->object());
        if (label && label->isVisible()) labels << label;
    }
    return labels;
}

QString heardName(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// `label` stands before `control` on its row: to its left, the two overlapping
// in height.
void expectBefore(QWidget* screen, const QWidget* label, const QWidget* control) {
    const QRect labelPlace = placeOn(label, screen);
    const QRect place = placeOn(control, screen);
    EXPECT_LE(labelPlace.right(), place.left());
    EXPECT_TRUE(labelPlace.top() < place.bottom() && place.top() < labelPlace.bottom())
        << "label at " << labelPlace.top() << ".." << labelPlace.bottom() << ", control at "
        << place.top() << ".." << place.bottom();
}

void expectUncut(const QLabel* label) {
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
        << label->objectName().toStdString() << ": the caption is cut";
}

class SelectionCaptions : public ScreenTest {
protected:
    SelectionCaptions() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.setControl([](ControlRow& row) { row.defaultswimmer = QStringLiteral("Ann Lee"); });
        app.state.current_swimmer = QStringLiteral("Ann Lee");
    }

    void expectCaptions(Screen& s, const Case& c) {
        for (const Caption& caption : c.captions) {
            SCOPED_TRACE(caption.list);
            auto* list = ui::find<QComboBox>(&s, QString::fromLatin1(caption.list));
            EXPECT_TRUE(list->isVisible());
            EXPECT_EQ(frameOf(list), QString::fromUtf8(caption.frame));
            const QList<QLabel*> labels = labelsOf(&s, list);
            ASSERT_EQ(labels.size(), 1) << "one label is the list's buddy";
            QLabel* label = labels.front();
            EXPECT_TRUE(label->isVisible()) << label->objectName().toStdString();
            EXPECT_EQ(label->text(), QString::fromUtf8(caption.text));
            EXPECT_EQ(frameOf(label), QString::fromUtf8(caption.frame));
            expectUncut(label);
            expectBefore(&s, label, list);
        }
        for (const char* name : {"CmbSwimmer", "CmbStroke", "cmbDistance"}) {
            const bool captioned =
                std::any_of(c.captions.begin(), c.captions.end(),
                            [&](const Caption& given) { return qstrcmp(given.list, name) == 0; });
            auto* list = s.findChild<QComboBox*>(QString::fromLatin1(name));
            if (captioned || !list || !list->isVisible()) continue;
            SCOPED_TRACE(name);
            EXPECT_TRUE(labelsHeardFor(list).isEmpty()) << "a label the screen does not give";
            EXPECT_EQ(heardName(list), list->placeholderText());
        }
        for (const char* option : {"optsc", "optscy"}) {
            auto* course = ui::find<QRadioButton>(&s, QString::fromLatin1(option));
            EXPECT_TRUE(course->isVisible());
            EXPECT_EQ(frameOf(course), QString::fromUtf8(c.courseFrame)) << option;
        }
        // The options' caption names the group that holds them.
        auto* first = ui::find<QRadioButton>(&s, QStringLiteral("optsc"));
        QWidget* options = first->parentWidget();
        const QList<QLabel*> courseLabels = labelsHeardFor(options);
        if (!c.courseLabel) {
            EXPECT_TRUE(courseLabels.isEmpty()) << "a label the screen does not give";
            return;
        }
        SCOPED_TRACE("course options");
        ASSERT_EQ(courseLabels.size(), 1) << "one label names the course options";
        QLabel* label = courseLabels.front();
        EXPECT_EQ(label->text(), QString::fromUtf8(c.courseLabel));
        EXPECT_EQ(heardName(options), QString::fromUtf8(c.courseLabel));
        EXPECT_EQ(frameOf(label), QString::fromUtf8(c.courseFrame));
        expectUncut(label);
        expectBefore(&s, label, first);
    }
};

TEST_F(SelectionCaptions, CaptionsStandBesideWhatTheyNameInTheirFrames) {
    const Case cases[] = {
        {"FrmShowtimes",
         {{"CmbSwimmer", "Swimmer", "Selections."},
          {"CmbStroke", "Stroke", "Selections."},
          {"cmbDistance", "Distance", "Selections."}},
         "Course Type."},
        {"FrmDeletetimes",
         {{"CmbSwimmer", "Swimmer", "Selection"},
          {"CmbStroke", "Stroke", "Selection"},
          {"cmbDistance", "Distance", "Selection"}},
         "Course Type"},
        {"frmshowsquadtimes",
         {{"CmbStroke", "Stroke", "Stroke and Distance"},
          {"cmbDistance", "Distance", "Stroke and Distance"}},
         "Course Type"},
        {"Frmgraphtimes", {}, "Course Type"},
        {"Frmshowsplits",
         {{"CmbSwimmer", "Swimmer", "Selections."},
          {"CmbStroke", "Stroke", "Selections."},
          {"cmbDistance", "Distance", "Selections."}},
         "Course Type."},
        {"Frmdeletesplits",
         {{"CmbSwimmer", "Swimmer", "Selection"},
          {"CmbStroke", "Stroke", "Selection"},
          {"cmbDistance", "Distance", "Selection"}},
         "Course Type"},
        {"Frmprintouts",
         {{"CmbSwimmer", "Swimmer", "Selections"},
          {"CmbStroke", "Stroke", "Swim Times"},
          {"cmbDistance", "Distance", "Swim Times"}},
         "Course"},
        {"FrmTargetTimes",
         {{"CmbSwimmer", "Swimmer", "Selection."},
          {"CmbStroke", "Stroke", "Selection."},
          {"cmbDistance", "Distance", "Selection."}},
         "Selection.",
         "Course type"},
        {"FrmTargetSplits", {}, "Selection.", "Course type"},
        {"frmlogtimes", {}, "Required Information.", "Course type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const QString name = QString::fromLatin1(c.screen);
        const ScreenWay way = way_to(app, name);
        ASSERT_TRUE(way) << "nothing opens " << c.screen;
        bool shown = false;
        fakes.opener->on(name, [&](Screen& s) {
            shown = true;
            QApplication::processEvents();
            expectCaptions(s, c);
        });
        way.open(app);
        EXPECT_TRUE(shown) << c.screen << " did not open";
    }
}

}  // namespace
