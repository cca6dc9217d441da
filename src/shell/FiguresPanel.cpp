/*
 * A group box built from a designer form that holds two value boxes and their captions.
 * setCaptions names each box after its caption for assistive technology and sets the title.
 * showFigures and clearFigures change only the values.
 */
#include "shell/FiguresPanel.h"

#include <QLineEdit>
#include <QPalette>

#include "ui_FiguresPanel.h"

FiguresPanel::FiguresPanel(QWidget* parent)
    : QGroupBox(parent), m_ui(std::make_unique<Ui::FiguresPanel>()) {
    m_ui->setupUi(this);
    for (QLineEdit* box : {m_ui->txtnumberoftimes, m_ui->Txtdatelastlogged}) {
        // Grey, as boxes that only show a value are.
        QPalette palette = box->palette();
        // The Base colour takes the Window colour, so the boxes look like the background around
        // them.
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        box->setPalette(palette);
        // Wide enough for "00/00/0000" plus 24 px, so a short date shows in full.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 24);
    }
}

// Defaulted here, where Ui::FiguresPanel is a complete type, which the unique_ptr's deleter needs.
FiguresPanel::~FiguresPanel() = default;

void FiguresPanel::setCaptions(const QString& total, const QString& last, const QString& details) {
    m_ui->Label1->setText(total);
    m_ui->txtnumberoftimes->setAccessibleName(total);
    m_ui->Label3->setText(last);
    m_ui->Txtdatelastlogged->setAccessibleName(last);
    setTitle(details);
}

void FiguresPanel::showFigures(const QString& total, const QString& last) {
    m_ui->txtnumberoftimes->setText(total);
    m_ui->Txtdatelastlogged->setText(last);
}

void FiguresPanel::clearFigures() {
    m_ui->txtnumberoftimes->clear();
    m_ui->Txtdatelastlogged->clear();
}
