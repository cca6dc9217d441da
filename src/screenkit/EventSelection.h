#pragma once

#include <QComboBox>
#include <QStringList>
#include <QWidget>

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
class EventSelection : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString swimmerName READ swimmerName WRITE setSwimmerName)
    Q_PROPERTY(QString strokeName READ strokeName WRITE setStrokeName)
    Q_PROPERTY(QString distanceName READ distanceName WRITE setDistanceName)
    Q_PROPERTY(bool swimmerShown READ swimmerShown WRITE setSwimmerShown)
    Q_PROPERTY(bool handsOver READ handsOver WRITE setHandsOver)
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
    void setSwimmerName(const QString& name) { m_swimmer->setObjectName(name); }
    void setStrokeName(const QString& name) { m_stroke->setObjectName(name); }
    void setDistanceName(const QString& name) { m_distance->setObjectName(name); }
    bool swimmerShown() const { return m_swimmerShown; }
    void setSwimmerShown(bool shown);
    bool handsOver() const { return m_handsOver; }
    void setHandsOver(bool handsOver) { m_handsOver = handsOver; }

signals:
    // The user picked from one of the lists or clicked a course option (not
    // sent by fill()).
    void picked();

private:
    QComboBox* m_swimmer;
    QComboBox* m_stroke;
    QComboBox* m_distance;
    CourseOptions* m_course;
    bool m_bound = false;
    bool m_swimmerShown = true;
    bool m_handsOver = true;
};
