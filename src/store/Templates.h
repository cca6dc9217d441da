#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Database;

// Owns: templates.

// The named session-record templates. A template is known by its name, letter
// case aside.

// The template names in the order they were stored.
QStringList template_names(Database& db);

// The text of the template of that name (letter case aside), or nothing.
std::optional<QString> template_text(Database& db, const QString& name);

// Adds a template unless one of that name (letter case aside) exists. Returns
// false, adding nothing, when it does. Throws DbError.
bool add_template(Database& db, const QString& name, const QString& text);

// Deletes the templates of that name (letter case aside); returns how many.
int delete_template(Database& db, const QString& name);
