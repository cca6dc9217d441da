#pragma once

#include <QString>
#include <QStringList>

// The system-information programs Kestrova knows, in the order they are tried.
const QStringList& known_system_info_tools();

// The folders the system keeps its programs in.
const QStringList& system_program_folders();

// The first known tool that is an executable file in one of `folders` (folder
// by folder, each tried for every tool in order), or empty when there is none.
QString find_system_info_tool(const QStringList& folders);
