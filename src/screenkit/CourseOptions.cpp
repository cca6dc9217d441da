/*
 * Builds three course radio buttons in one box layout and maps between a button's index and its
 * course code through kCodes, whose order matches the captions, object names and the sc/lc/sy
 * accessors. A user's click sends courseChosen with that button's code. setCourse checks a button
 * by code, compared without case, or clears every button through clear_options. A caption set
 * later gets an accessible name only when simplifying its blanks changes it.
 */
#include "screenkit/CourseOptions.h"

#include <QBoxLayout>

#include "screenkit/LabelAccessibility.h"
#include "screenkit/Widgets.h"

namespace {
// Index 0, 1 and 2 are SC, LC and SY, the same indices setCaption and the accessors use.
const std::array<QString, 3> kCodes = {QStringLiteral("SC"), QStringLiteral("LC"),
                                       QStringLiteral("SY")};
}

CourseOptions::CourseOptions(QWidget* parent) : QWidget(parent) {
    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::array<QString, 3> captions = {
        QStringLiteral("Short -25m"), QStringLiteral("Long -50m"), QStringLiteral("SCY -25yds")};
    const std::array<QString, 3> names = {QStringLiteral("optsc"), QStringLiteral("optlc"),
                                          QStringLiteral("optscy")};
    for (size_t i = 0; i < m_options.size(); ++i) {
        m_options[i] = new QRadioButton(captions[i], this);
        m_options[i]->setObjectName(names[i]);
        layout->addWidget(m_options[i]);
        connect(m_options[i], &QRadioButton::clicked, this,
                [this, i] { emit courseChosen(kCodes[i]); });
    }
}

QString CourseOptions::course() const {
    for (size_t i = 0; i < m_options.size(); ++i) {
        if (m_options[i]->isChecked()) return kCodes[i];
    }
    return QString();
}

void CourseOptions::setCourse(const QString& code) {
    if (QRadioButton* chosen = option(code)) {
        chosen->setChecked(true);
    } else {
        // An unknown code such as "XX" leaves no button checked.
        clear_options({m_options.begin(), m_options.end()});
    }
}

QRadioButton* CourseOptions::option(const QString& code) const {
    for (size_t i = 0; i < m_options.size(); ++i) {
        // "lc" matches "LC"; an empty code matches none and gives null.
        if (code.compare(kCodes[i], Qt::CaseInsensitive) == 0) return m_options[i];
    }
    return nullptr;
}

void CourseOptions::setCaption(size_t index, const QString& text) {
    QRadioButton* option = m_options[index];
    option->setText(text);
    // A caption with stray blanks is heard without them; any other as Qt
    // takes it from the caption.
    const QString clean = text.simplified();
    // "Long  -50m" simplifies to "Long -50m", so that text, passed through without_mnemonics,
    // becomes the name; "Long -50m" is unchanged, so the name is cleared.
    option->setAccessibleName(clean != text ? without_mnemonics(clean) : QString());
}

void CourseOptions::setCaptions(const QString& sc, const QString& lc, const QString& sy) {
    setScCaption(sc);
    setLcCaption(lc);
    setSyCaption(sy);
}

void CourseOptions::setObjectNames(const QString& sc, const QString& lc, const QString& sy) {
    setScName(sc);
    setLcName(lc);
    setSyName(sy);
}

void CourseOptions::setVertical(bool vertical) {
    m_vertical = vertical;
    // The cast holds because the constructor gives this widget a QBoxLayout.
    static_cast<QBoxLayout*>(layout())->setDirection(vertical ? QBoxLayout::TopToBottom
                                                              : QBoxLayout::LeftToRight);
}
