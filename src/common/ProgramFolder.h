#pragma once

#include <QString>

// The folder that holds the database, its backups, tips.txt, the sounds and the
// help file: KESTROVA_HOME when it is set, else the executable's folder.
QString program_folder();
