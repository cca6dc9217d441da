#pragma once

#include <QDate>

#include "screenkit/Screen.h"
#include "trainingdiary/DistanceGraphs.h"

class KitChart;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TrainingTotalsPanel;

// What the weekly and monthly training-distance screens share: the swimmer
// list, the picked date, the key statistics, the chart and its table, Show
// Data, Print, Help and Back. Each screen is its own form; it hands its
// controls over in the constructor and says how its window is counted.
//
// A screen loaded only to be printed (printUnseen()) is quiet: it shows no
// message box, and reports a failure through its result instead.
class DistanceScreen : public Screen {
    Q_OBJECT
public:
    // Fills the screen for the preselected swimmer and the current period, as
    // the screen opens.
    bool load() override;

    // Show Data: the statistics, the chart, the table and the labels for the
    // listed swimmer and the picked date.
    void showData();

    // Loads the screen without showing it and prints its picture; returns
    // whether it was printed. Nothing is shown, the message box included.
    bool printUnseen();

protected:
    struct Controls {
        QComboBox* swimmer = nullptr;
        QDateEdit* date = nullptr;
        QPushButton* getData = nullptr;
        QPushButton* help = nullptr;
        QPushButton* print = nullptr;
        QPushButton* quit = nullptr;
        KitChart* chart = nullptr;
        QPlainTextEdit* table = nullptr;
        QLabel* head = nullptr;
        QLabel* name = nullptr;
        QLabel* date_shown = nullptr;
        QLabel* week = nullptr;  // none on the monthly screen
        TrainingTotalsPanel* totals = nullptr;
        QStatusBar* status = nullptr;
    };

    struct Texts {
        QString opening_hint;
        QString result_start;  // followed by the swimmer's name
        // The monthly screen tells of a swimmer without sessions before Show
        // Data loses its colour; the weekly one after.
        bool message_first = false;
    };

    DistanceScreen(AppContext& app, QWidget* parent);
    // Called by the screen's constructor once its form is set up.
    void wire(const Controls& controls, const Texts& texts);

    virtual DistanceWindow window(const std::vector<DiaryDistance>& sessions,
                                  const QDate& picked) const = 0;
    // The program-wide chart table the screen refills at each Show Data.
    virtual std::vector<ChartRow>& chartTable() = 0;

private:
    void setStatus(const QString& text);
    void print();
    void message(const QString& text);

    Controls m_c;
    Texts m_texts;
    QLabel* m_statusPanel = nullptr;
    bool m_quiet = false;
};
