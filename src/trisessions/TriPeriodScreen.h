#pragma once

#include "screenkit/PeriodGraphScreen.h"
#include "trisessions/TriPeriodGraph.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// The weekly and monthly long-distance graphs and the weekly bike and run
// graph: the period graph screen with the two options of what the bars count
// (Distance, or Swims / Sessions), the totals of the window, and on the bike
// and run screen the two options of the leg. Each screen is its own form; it
// hands its controls over in the constructor.
class TriPeriodScreen : public PeriodGraphScreen {
    Q_OBJECT
protected:
    struct TriControls {
        QRadioButton* distance = nullptr;
        QRadioButton* count = nullptr;
        QRadioButton* bike = nullptr;  // bike and run only
        QRadioButton* run = nullptr;   // bike and run only
        QLabel* title = nullptr;
        QLabel* head = nullptr;
        QLabel* value = nullptr;  // over the table
        QLineEdit* count_box = nullptr;
        QLineEdit* metres_box = nullptr;  // swims only
        QLineEdit* miles_box = nullptr;   // swims: miles; bike and run: the window's distance
        QLineEdit* time_box = nullptr;
        QLineEdit* gross_box = nullptr;    // bike and run only
        QLabel* count_label = nullptr;     // bike and run only
        QLabel* distance_label = nullptr;  // bike and run only
        QLabel* gross_label = nullptr;     // bike and run only
    };

    // The long-distance and bike and run controls of a period graph form.
    template <class Form>
    static TriControls tri_controls_of(Form& ui) {
        TriControls t;
        t.distance = ui.optdist;
        t.count = ui.optcount;
        t.title = ui.Label6;
        t.head = ui.lblhead;
        t.value = ui.Label5;
        t.count_box = ui.txtswims;
        t.miles_box = ui.txttotmiles;
        t.time_box = ui.txttottime;
        if constexpr (requires { ui.txttotdist; }) t.metres_box = ui.txttotdist;
        if constexpr (requires { ui.Optbike; }) {
            t.bike = ui.Optbike;
            t.run = ui.Optrun;
            t.gross_box = ui.txtgr;
            t.count_label = ui.Label12;
            t.distance_label = ui.Label15;
            t.gross_label = ui.lblgross;
        }
        return t;
    }

    struct Texts {
        QString opening_hint;
        // The status bar after Show Data: this, then (bike and run) the leg and
        // a blank, then the swimmer's name.
        QString result_start;
        bool message_first = false;
    };

    // `leg` is the leg of a swim screen, or the leg a bike and run screen
    // shows until the settings say otherwise.
    TriPeriodScreen(AppContext& app, QWidget* parent, PeriodSpan span, const QString& leg);
    void wire(const Controls& controls, const TriControls& tri, const Texts& texts);

    // The bike and run screen's leg as it opens, from the settings row.
    virtual QString openingLeg(const std::optional<ControlRow>& control) const;

    std::vector<ChartRow>& chartTable() override;

private:
    void applySettings(const std::optional<ControlRow>& control) override;
    Shown fetch(const QString& swimmer, const QDate& picked) override;
    bool bikeRun() const { return m_t.bike != nullptr; }
    void showCaptions();
    // A click on an option: new captions and Show Data due; the bike and run
    // screen redraws at once.
    void optionChosen();

    TriControls m_t;
    Texts m_texts;
    TriPeriodChoice m_choice;
};
