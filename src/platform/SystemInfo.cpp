/*
 * Finds the system-information tool to start: the fixed list of tool names is tried in order, each
 * name against every given folder in turn, and the first regular executable file found wins.
 */
#include "platform/SystemInfo.h"

#include <QDir>
#include <QFileInfo>

// Function-local statics are built once, on the first call, and the returned references stay valid
// for the rest of the program.
const QStringList& known_system_info_tools() {
    static const QStringList tools = {
        QStringLiteral("hardinfo2"),           QStringLiteral("hardinfo"),
        QStringLiteral("kinfocenter"),         QStringLiteral("gnome-system-monitor"),
        QStringLiteral("mate-system-monitor"), QStringLiteral("xfce4-taskmanager"),
    };
    return tools;
}

const QStringList& system_program_folders() {
    static const QStringList folders = {QStringLiteral("/usr/local/bin"),
                                        QStringLiteral("/usr/bin"), QStringLiteral("/bin")};
    return folders;
}

QString find_system_info_tool(const QStringList& folders) {
    for (const QString& tool : known_system_info_tools()) {
        for (const QString& folder : folders) {
            const QFileInfo candidate(QDir(folder).filePath(tool));
            // isFile rules out a folder that has the tool's name; the absolute path lets the
            // caller run the tool directly.
            if (candidate.isFile() && candidate.isExecutable()) return candidate.absoluteFilePath();
        }
    }
    return {};
}
