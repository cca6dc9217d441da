#pragma once

#include <QGroupBox>
#include <memory>

namespace Ui {
class FiguresPanel;
}

// The main window header's "Logging Details" box: two figures, each under
// its caption. The swimmer's logged times fill it, and so does the 16-week
// graph while it is the front screen, with captions of its own. Its value
// boxes are grey, as boxes that only show a value are, and as wide as a
// date; assistive technology hears each box by the caption beside it.
// Usable as a promoted group box.
class FiguresPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit FiguresPanel(QWidget* parent = nullptr);
    ~FiguresPanel() override;

    // The two figures' captions (each box is named by its own) and the box's.
    void setCaptions(const QString& total, const QString& last, const QString& details);
    // The figures under the two captions.
    void showFigures(const QString& total, const QString& last);
    void clearFigures();

private:
    std::unique_ptr<Ui::FiguresPanel> m_ui;
};
