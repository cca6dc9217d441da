#pragma once

#include <QMap>
#include <QString>

// The help file: plain UTF-8 text in which a line "@topic <context> <title>"
// begins a topic and the lines up to the next topic are its body in simple
// HTML. Lines starting with "#" before the first topic are comments.
struct HelpTopic {
    int context = 0;
    QString title;
    QString body;
};

class HelpFile {
public:
    static HelpFile load(const QString& path);
    static HelpFile parse(const QString& text);

    bool isEmpty() const { return m_topics.isEmpty(); }
    const QMap<int, HelpTopic>& topics() const { return m_topics; }
    const HelpTopic* topic(int context) const;

private:
    QMap<int, HelpTopic> m_topics;
};
