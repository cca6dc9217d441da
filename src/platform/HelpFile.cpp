/*
 * Reads the help file into topics keyed by context number: each heading line opens a topic, and
 * the lines after it form that topic's body.
 */
#include "platform/HelpFile.h"

#include <QFile>
#include <QRegularExpression>

HelpFile HelpFile::load(const QString& path) {
    QFile file(path);
    // A help file is small; refuse anything that is clearly not one.
    constexpr qint64 kMaxHelpFileBytes = 4 * 1024 * 1024;
    // A file that is too large or cannot be opened gives an empty HelpFile.
    if (file.size() > kMaxHelpFileBytes || !file.open(QIODevice::ReadOnly)) return {};
    return parse(QString::fromUtf8(file.readAll()));
}

HelpFile HelpFile::parse(const QString& text) {
    static const QRegularExpression heading(QStringLiteral("^@topic\\s+(\\d+)\\s*(.*)$"));
    HelpFile help;
    HelpTopic* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const auto match = heading.match(line);
        if (match.hasMatch()) {
            HelpTopic topic;
            topic.context = match.captured(1).toInt();
            topic.title = match.captured(2).trimmed();
            // A repeated context replaces the earlier topic, and the later lines go to the new
            // one; lines before any heading, "#" comments included, are dropped because current is
            // still null.
            current = &help.m_topics.insert(topic.context, topic).value();
            continue;
        }
        if (current) current->body += line + QLatin1Char('\n');
    }
    return help;
}

const HelpTopic* HelpFile::topic(int context) const {
    const auto found = m_topics.constFind(context);
    return found == m_topics.constEnd() ? nullptr : &found.value();
}
