#pragma once

#include <QGroupBox>
#include <QLabel>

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
    void setMonthCaption(const QString& text) { m_captions[0]->setText(text); }
    void setYearCaption(const QString& text) { m_captions[1]->setText(text); }
    void setTotalCaption(const QString& text) { m_captions[2]->setText(text); }

private:
    void arrange();

    QLabel* m_captions[3] = {};
    QLabel* m_distances[3] = {};
    QLabel* m_sessions[3] = {};
    QLabel* m_froms[3] = {};
    QLabel* m_endings[3] = {};
    QLabel* m_since = nullptr;
    bool m_stacked = false;
};
