#pragma once

#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <array>

// The three course option buttons (short course 25 m, long course 50 m, short
// course 25 yards) and the one place where a course code ("SC", "LC", "SY")
// becomes a checked button and back. Usable as a promoted widget: the captions
// and the buttons' object names are properties, so each screen keeps its own
// names (optsc, Optlc, OptSCY ...).
class CourseOptions : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString course READ course WRITE setCourse NOTIFY courseChosen)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical)
    Q_PROPERTY(QString scCaption READ scCaption WRITE setScCaption)
    Q_PROPERTY(QString lcCaption READ lcCaption WRITE setLcCaption)
    Q_PROPERTY(QString syCaption READ syCaption WRITE setSyCaption)
    Q_PROPERTY(QString scName READ scName WRITE setScName)
    Q_PROPERTY(QString lcName READ lcName WRITE setLcName)
    Q_PROPERTY(QString syName READ syName WRITE setSyName)
public:
    explicit CourseOptions(QWidget* parent = nullptr);

    // The checked button's code, or empty when none is checked.
    QString course() const;
    // Checks the button of a code; any other text checks none.
    void setCourse(const QString& code);

    void setCaptions(const QString& sc, const QString& lc, const QString& sy);
    void setObjectNames(const QString& sc, const QString& lc, const QString& sy);
    // The button of a code ("SC", "LC", "SY"), or null for any other text.
    QRadioButton* option(const QString& code) const;

    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical);
    QString scCaption() const { return m_options[0]->text(); }
    QString lcCaption() const { return m_options[1]->text(); }
    QString syCaption() const { return m_options[2]->text(); }
    void setScCaption(const QString& text) { setCaption(0, text); }
    void setLcCaption(const QString& text) { setCaption(1, text); }
    void setSyCaption(const QString& text) { setCaption(2, text); }
    QString scName() const { return m_options[0]->objectName(); }
    QString lcName() const { return m_options[1]->objectName(); }
    QString syName() const { return m_options[2]->objectName(); }
    void setScName(const QString& name) { m_options[0]->setObjectName(name); }
    void setLcName(const QString& name) { m_options[1]->setObjectName(name); }
    void setSyName(const QString& name) { m_options[2]->setObjectName(name); }

signals:
    // The user clicked a button (not sent by setCourse).
    void courseChosen(const QString& code);

private:
    // Shows a caption as given; its stray blanks are not heard: the button's
    // accessible name is the caption with its blanks made single then.
    void setCaption(size_t index, const QString& text);

    std::array<QRadioButton*, 3> m_options{};
    bool m_vertical = false;
};
