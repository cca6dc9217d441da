#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QList>

struct TrainingTotals;

// The panel of training distances already logged (month, year, all time, with
// their sessions and the first session's date), as the main window and the
// session screen show it. The figures keep their names: lblmonthdist,
// lblnltm, lblyeardist, lblnlty, lbltotdist, lblnumlogged, lblsincedate.
// `stacked` puts the three lines under each other (the session screen) instead
// of in one row (the main window). Usable as a promoted group box.
class TrainingTotalsPanel : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(bool stacked READ stacked WRITE setStacked)
    Q_PROPERTY(QString monthCaption READ monthCaption WRITE setMonthCaption)
    Q_PROPERTY(QString yearCaption READ yearCaption WRITE setYearCaption)
    Q_PROPERTY(QString totalCaption READ totalCaption WRITE setTotalCaption)
    Q_PROPERTY(QString totalEnding READ totalEnding WRITE setTotalEnding)
public:
    explicit TrainingTotalsPanel(QWidget* parent = nullptr);

    // Shows the figures; distances with thousands separators unless
    // `groupThousands` is false.
    void showTotals(const TrainingTotals& totals, bool groupThousands = true);

    bool stacked() const { return m_stacked; }
    void setStacked(bool stacked);
    QString monthCaption() const { return m_captions[0]->text(); }
    QString yearCaption() const { return m_captions[1]->text(); }
    QString totalCaption() const { return m_captions[2]->text(); }
    void setMonthCaption(const QString& text) {
        m_captions[0]->setText(text);
        nameFigures();
    }
    void setYearCaption(const QString& text) {
        m_captions[1]->setText(text);
        nameFigures();
    }
    void setTotalCaption(const QString& text) {
        m_captions[2]->setText(text);
        nameFigures();
    }

    // The words between the number of all sessions and the first date
    // ("sessions. Since ", blanks kept).
    QString totalEnding() const { return m_endings[2]->text(); }
    void setTotalEnding(const QString& text) { m_endings[2]->setText(text); }

    // Puts a screen's own figures at the end of a line of the stacked panel
    // (0: the month, 1: the year, 2: the total), after what the line holds.
    void appendToLine(int line, const QList<QWidget*>& widgets);

private:
    void arrange();
    // Names each figure by its caption, for assistive technology.
    void nameFigures();

    QLabel* m_captions[3] = {};
    QLabel* m_distances[3] = {};
    QLabel* m_sessions[3] = {};
    QLabel* m_froms[3] = {};
    QLabel* m_endings[3] = {};
    QLabel* m_since = nullptr;
    QList<QWidget*> m_appended[3];
    bool m_stacked = false;
};
