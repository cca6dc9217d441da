#pragma once

#include <QComboBox>
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;

#include "screenkit/CourseOptions.h"
#include "screenkit/Widgets.h"

struct AppContext;

// The event a screen works on: swimmer, stroke and distance lists and the
// course options. The lists are pick-only. fill() fills the swimmer list as
// pop_swim_combo does and the stroke and distance lists with the texts given
// (the `strokes` and `distances` tables, or the standard events), then
// preselects the current swimmer, stroke, distance and course of the program
// state where they are listed. A pick sets the program state's current value.
// Usable as a promoted widget; the inner object names are properties
// (CmbSwimmer, CmbStroke, cmbDistance by default; the course options' own). A
// screen about no one swimmer leaves the swimmer list out (swimmerShown
// false): it is hidden and fill() leaves it empty. A screen that hands no
// event on (handsOver false) leaves the program state's stroke, distance and
// course as they were when the user picks.
//
// How it shows is the form's: a list shows its caption ("Swimmer", "Stroke",
// "Distance") as a placeholder until a pick and is heard by it; with
// listCaptions the captions stand as labels beside the lists, each the list's
// buddy (named lbl + the list's name), and the lists are heard by them. With
// listsTitle the lists stand in a frame of that title (Framelists), with
// courseTitle the course options in one of theirs (Framecourse), beside the
// lists; untitled, the course options stand below the lists, unframed. With
// courseCaption a label of that caption (lblcourse) stands before the course
// options on their row and names them, each option keeping its own caption;
// with the lists' captions shown and nothing framed it stands in their column.
class EventSelection : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString swimmerName READ swimmerName WRITE setSwimmerName)
    Q_PROPERTY(QString strokeName READ strokeName WRITE setStrokeName)
    Q_PROPERTY(QString distanceName READ distanceName WRITE setDistanceName)
    Q_PROPERTY(bool swimmerShown READ swimmerShown WRITE setSwimmerShown)
    Q_PROPERTY(bool handsOver READ handsOver WRITE setHandsOver)
    Q_PROPERTY(bool listCaptions READ listCaptions WRITE setListCaptions)
    Q_PROPERTY(QString listsTitle READ listsTitle WRITE setListsTitle)
    Q_PROPERTY(QString courseTitle READ courseTitle WRITE setCourseTitle)
    Q_PROPERTY(QString courseCaption READ courseCaption WRITE setCourseCaption)
public:
    explicit EventSelection(QWidget* parent = nullptr);

    void fill(AppContext& app, const QStringList& strokes, const QStringList& distances,
              SwimmerList which = SwimmerList::OwnSwimmers);

    QComboBox* swimmerList() const { return m_swimmer; }
    QComboBox* strokeList() const { return m_stroke; }
    QComboBox* distanceList() const { return m_distance; }
    CourseOptions* courseOptions() const { return m_course; }

    // The tool tips of the three lists ("Select a swimmer." and the like).
    void setPickHints(const QString& swimmer, const QString& stroke, const QString& distance);

    QString swimmer() const { return m_swimmer->currentText(); }
    QString stroke() const { return m_stroke->currentText(); }
    QString distance() const { return m_distance->currentText(); }
    QString course() const { return m_course->course(); }
    // The first list the user has still to pick from (the swimmer list only
    // when shown), to take the focus when an action needs it; null when all
    // three show a value.
    QComboBox* firstUnpicked() const;

    QString swimmerName() const { return m_swimmer->objectName(); }
    QString strokeName() const { return m_stroke->objectName(); }
    QString distanceName() const { return m_distance->objectName(); }
    void setSwimmerName(const QString& name) { setListName(m_swimmer, name); }
    void setStrokeName(const QString& name) { setListName(m_stroke, name); }
    void setDistanceName(const QString& name) { setListName(m_distance, name); }
    bool swimmerShown() const { return m_swimmerShown; }
    void setSwimmerShown(bool shown);
    bool handsOver() const { return m_handsOver; }
    void setHandsOver(bool handsOver) { m_handsOver = handsOver; }
    bool listCaptions() const { return m_listCaptions; }
    void setListCaptions(bool shown);
    QString listsTitle() const { return m_listsTitle; }
    void setListsTitle(const QString& title);
    QString courseTitle() const { return m_courseTitle; }
    void setCourseTitle(const QString& title);
    QString courseCaption() const;
    void setCourseCaption(const QString& caption);

signals:
    // The user picked from one of the lists or clicked a course option (not
    // sent by fill()).
    void picked();

private:
    void setListName(QComboBox* list, const QString& name);
    // Lays the lists, their captions and the course options out as the
    // properties say, each frame made when it is first titled.
    void arrange();

    QComboBox* m_swimmer;
    QComboBox* m_stroke;
    QComboBox* m_distance;
    CourseOptions* m_course;
    QLabel* m_swimmerCaption;
    QLabel* m_strokeCaption;
    QLabel* m_distanceCaption;
    QLabel* m_courseCaption;
    QGroupBox* m_listsFrame = nullptr;
    QGroupBox* m_courseFrame = nullptr;
    QString m_listsTitle;
    QString m_courseTitle;
    bool m_bound = false;
    bool m_swimmerShown = true;
    bool m_handsOver = true;
    bool m_listCaptions = false;
};
