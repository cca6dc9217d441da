#pragma once

#include <QString>
#include <functional>

#include "screenkit/Screen.h"
#include "timefiles/TimeFileExport.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSaveFile;

// What the two export screens share: the user's own swimmers to pick from, the
// sender box, the create button with its progress bar, Help and Back, and the
// export itself (build the lines, choose the file, write it). Each screen is
// its own form: it hands its controls over in the constructor with its texts.
class TimeFileExportScreen : public Screen {
    Q_OBJECT
public:
    bool load() override;

    // Fills the swimmer list and presets the sender box with the swimmer.
    void pop_swim_combo();

protected:
    struct Controls {
        QComboBox* swimmer = nullptr;   // CmbSwimmer
        QLineEdit* sender = nullptr;    // Txtsender
        QPushButton* create = nullptr;  // Cmddestination
        QProgressBar* progress = nullptr;
        QPushButton* help = nullptr;
        QPushButton* back = nullptr;
    };

    // The texts in which the two screens differ.
    struct Texts {
        TimeFileKind kind = TimeFileKind::BestTimes;
        QString opening_hint;
        QString empty_sender;
        QString no_times;
        QString dialog_title;
        QString dialog_filter;
        QString no_location;
        QString write_failed;  // the start of the message of a failed write
        QString success;
    };

    TimeFileExportScreen(AppContext& app, QWidget* parent);
    void wire(const Controls& controls, Texts texts);

private:
    void Cmddestination_Click();
    // The export from the chosen file on: `write` fills the file; the message
    // of its end.
    void writeTo(const QString& chosen, const std::function<TimeFileBuild(QSaveFile&)>& write);
    void cancelled();

    Controls m_c;
    Texts m_texts;
    QLabel* m_status = nullptr;
};
