/*
 * Keeps the `templates` table of named note texts. The database never compares the names:
 * template_text and delete_template read every row and test it with same_name, and add_template
 * calls template_text to refuse a name already present.
 */
#include "store/Templates.h"

#include "common/Names.h"
#include "store/Database.h"

QStringList template_names(Database& db) {
    Statement query =
        db.prepare(QStringLiteral("SELECT templatename FROM templates ORDER BY rowid"));
    QStringList names;
    while (query.next()) names << query.text(0);
    return names;
}

std::optional<QString> template_text(Database& db, const QString& name) {
    // Every template is read and compared here: see common/Names.h.
    Statement query = db.prepare(
        QStringLiteral("SELECT templatename, Bignotetemplate FROM templates ORDER BY rowid"));
    while (query.next()) {
        if (same_name(query.text(0), name)) return query.text(1);
    }
    return std::nullopt;
}

bool add_template(Database& db, const QString& name, const QString& text) {
    Transaction tx(db);
    // The check and the insert share one transaction; when the name exists it returns false
    // without committing, so nothing is written.
    if (template_text(db, name)) return false;
    db.execute(
        QStringLiteral("INSERT INTO templates (templatename, Bignotetemplate) VALUES (?, ?)"), name,
        text);
    tx.commit();
    return true;
}

int delete_template(Database& db, const QString& name) {
    Transaction tx(db);
    QList<qint64> rows;
    {
        // The query lives inside this block, so it is finished before any DELETE runs on the same
        // table.
        Statement query = db.prepare(QStringLiteral("SELECT rowid, templatename FROM templates"));
        while (query.next()) {
            if (same_name(query.text(1), name)) rows << query.integer(0);
        }
    }
    int deleted = 0;
    // Every row matched by same_name is deleted, duplicates included; the sum of rows deleted is
    // returned.
    for (const qint64 row : rows) {
        deleted += db.execute(QStringLiteral("DELETE FROM templates WHERE rowid = ?"), row);
    }
    tx.commit();
    return deleted;
}
