/*
 * Builds three lines of labels (caption, distance, "from", sessions, ending) plus the first date
 * in one grid, which arrange lays out again whenever stacking or appended widgets change. Each
 * layout pass removes and re-adds every widget, so repeated calls leave no duplicates. nameFigures
 * names the number labels from the captions, and showTotals only fills in the figures.
 */
#include "screenkit/TrainingTotalsPanel.h"

#include <QGridLayout>

#include "common/Dates.h"
#include "common/Formats.h"
#include "store/DiaryRecords.h"

namespace {

QLabel* figure(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TrainingTotalsPanel::TrainingTotalsPanel(QWidget* parent) : QGroupBox(parent) {
    setTitle(QStringLiteral("Information already logged."));
    const char* distances[] = {"lblmonthdist", "lblyeardist", "lbltotdist"};
    const char* sessions[] = {"lblnltm", "lblnlty", "lblnumlogged"};
    const QString captions[] = {QStringLiteral("This month"), QStringLiteral("This year"),
                                QStringLiteral("Total.")};
    const QString endings[] = {QStringLiteral("sessions."), QStringLiteral("sessions."),
                               QStringLiteral("sessions. Since ")};
    for (int i = 0; i < 3; ++i) {
        m_captions[i] = new QLabel(captions[i], this);
        m_distances[i] = figure(this, distances[i]);
        m_froms[i] = new QLabel(QStringLiteral("from"), this);
        m_sessions[i] = figure(this, sessions[i]);
        m_endings[i] = new QLabel(endings[i], this);
        // Blanks in the wording are kept as written.
        m_endings[i]->setTextFormat(Qt::PlainText);
    }
    m_since = figure(this, "lblsincedate");
    // The layout is installed on the panel here; arrange finds it again through layout().
    new QGridLayout(this);
    arrange();
    nameFigures();
}

void TrainingTotalsPanel::nameFigures() {
    for (int i = 0; i < 3; ++i) {
        const QString caption = m_captions[i]->text().trimmed();
        m_distances[i]->setAccessibleName(caption);
        m_sessions[i]->setAccessibleName(caption + QLatin1Char(' ') +
                                         m_endings[i]->text().section(QLatin1Char('.'), 0, 0));
    }
    m_since->setAccessibleName(QStringLiteral("Since"));
}

void TrainingTotalsPanel::setStacked(bool stacked) {
    m_stacked = stacked;
    arrange();
}

void TrainingTotalsPanel::arrange() {
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int i = 0; i < 3; ++i) {
        // Five parts per line: stacked, line i is row i in columns 0 to 4; in one row, line i
        // takes columns i*5 to i*5+4, so the three lines fill columns 0 to 14.
        QLabel* line[] = {m_captions[i], m_distances[i], m_froms[i], m_sessions[i], m_endings[i]};
        for (int part = 0; part < 5; ++part) {
            grid->removeWidget(line[part]);
            if (m_stacked) {
                grid->addWidget(line[part], i, part);
            } else {
                grid->addWidget(line[part], 0, i * 5 + part);
            }
        }
    }
    grid->removeWidget(m_since);
    if (m_stacked) {
        // Stacked, the date follows the total line in row 2, column 5; in one row it takes column
        // 15, after all three lines.
        grid->addWidget(m_since, 2, 5);
    } else {
        grid->addWidget(m_since, 0, 15);
    }
    for (int i = 0; i < 3; ++i) {
        // Appended widgets follow what each line holds: from column 5 in stacked rows 0 and 1,
        // from column 6 in row 2 past the date; in one row each line's list starts at column 16.
        int column = m_stacked ? (i == 2 ? 6 : 5) : 16;
        for (QWidget* widget : m_appended[i]) {
            grid->removeWidget(widget);
            grid->addWidget(widget, m_stacked ? i : 0, column++);
        }
    }
}

void TrainingTotalsPanel::appendToLine(int line, const QList<QWidget*>& widgets) {
    // A line outside 0 to 2 is ignored.
    if (line < 0 || line > 2) return;
    m_appended[line] += widgets;
    arrange();
}

void TrainingTotalsPanel::showTotals(const TrainingTotals& totals, bool groupThousands) {
    // Distances are shown either grouped by thousands or as plain digits.
    const auto distance = [groupThousands](qint64 metres) {
        return groupThousands ? format_thousands(metres) : QString::number(metres);
    };
    m_distances[0]->setText(distance(totals.month_distance));
    m_distances[1]->setText(distance(totals.year_distance));
    m_distances[2]->setText(distance(totals.total_distance));
    m_sessions[0]->setText(QString::number(totals.month_sessions));
    m_sessions[1]->setText(QString::number(totals.year_sessions));
    m_sessions[2]->setText(QString::number(totals.total_sessions));
    m_since->setText(short_date(totals.first_date));
}
