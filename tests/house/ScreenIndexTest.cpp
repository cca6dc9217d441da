/*
 * Builds a table of the classes declared in the headers under src, each with its base and its
 * first folder, and takes as screens the classes that nothing else derives from and whose chain of
 * bases reaches Screen. It then reads the table under the screen index heading of HACKING.md and
 * holds each row's cells to that table, to the form's windowTitle and to files on disk. The
 * helpers share only kRoot, and each one rereads the files it needs.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// HACKING.md's screen index against the tree: every screen class (a class
// standing on Screen that no other class stands on) has its row, and every
// row names a class that exists, in its folder, on its base, with its form's
// caption, a logic file under src and a test under tests that names it.

namespace {

const QString kRoot = QStringLiteral(KESTROVA_PROJECT_DIR);

QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Declared {
    QString base;
    QString folder;
};

// Every `class Name : public Base` under src, by name.
QHash<QString, Declared> declared_classes() {
    static const QRegularExpression declaration(
        QStringLiteral("^class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(\\w+)"),
        QRegularExpression::MultilineOption);
    QHash<QString, Declared> classes;
    QDirIterator it(kRoot + "/src", {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Adding 5 skips the "/src/" after the root, so "<root>/src/swimtimes/A.h" gives the
        // folder "swimtimes". A header lying directly in src gets its own file name as its folder.
        const QString folder = path.mid(kRoot.size() + 5).section(QLatin1Char('/'), 0, 0);
        auto matches = declaration.globalMatch(read(path));
        while (matches.hasNext()) {
            const auto m = matches.next();
            // Only lines that begin with "class" and name a public base are seen. A name declared
            // twice keeps whichever match the walk reaches last.
            classes.insert(m.captured(1), {m.captured(2), folder});
        }
    }
    return classes;
}

QSet<QString> screen_classes(const QHash<QString, Declared>& classes) {
    QSet<QString> bases;
    for (const Declared& d : classes) bases << d.base;
    QSet<QString> screens;
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        // A class that some declared class stands on is never a screen, even when it stands on
        // Screen itself.
        if (bases.contains(it.key())) continue;
        QString c = it.key();
        // The walk follows bases for at most 8 steps and stops at a base that is not declared
        // under src. With A : B and B : Screen, A is a screen after two steps.
        for (int depth = 0; depth < 8 && classes.contains(c); ++depth) {
            c = classes[c].base;
            if (c == QLatin1String("Screen")) {
                screens << it.key();
                break;
            }
        }
    }
    return screens;
}

struct Row {
    QString cls, caption, folder, base, logic, test;
};

// The rows of the table under "### Screen index", cells unquoted.
QList<Row> index_rows() {
    const QString text = read(kRoot + "/HACKING.md");
    const qsizetype start = text.indexOf(QLatin1String("### Screen index"));
    QList<Row> rows;
    if (start < 0) return rows;
    static const QRegularExpression quoted(QStringLiteral("^[`\"](.*)[`\"]$"));
    // mid(1) drops the heading line itself, and the next line that starts with '#' ends the table.
    for (const QString& line : text.mid(start).split(QLatin1Char('\n')).mid(1)) {
        if (line.startsWith(QLatin1String("#"))) break;
        if (!line.startsWith(QLatin1String("| `"))) continue;
        QStringList cells = line.split(QLatin1Char('|'));
        // A row of six cells split on '|' gives eight pieces, counting those before the first bar
        // and after the last. mid(1, 6) then drops the empty piece that comes before the first
        // bar.
        if (cells.size() < 8) continue;
        cells = cells.mid(1, 6);
        for (QString& cell : cells) {
            const QString trimmed = cell.trimmed();
            const auto m = quoted.match(trimmed);
            // One backtick or double quote is stripped from each end, so "`swimtimes`" becomes
            // swimtimes.
            cell = m.hasMatch() ? m.captured(1) : trimmed;
        }
        rows << Row{cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]};
    }
    return rows;
}

QString form_caption(const QString& folder, const QString& cls) {
    static const QRegularExpression title(
        QStringLiteral("name=\"windowTitle\">\\s*<string>([^<]*)</string>"));
    // A missing form reads as empty text, so the caption comes back empty and fails to match any
    // row that gives one.
    const auto m = title.match(read(kRoot + "/src/" + folder + "/" + cls + ".ui"));
    if (!m.hasMatch()) return {};
    QString caption = m.captured(1);
    // Only &amp; is unescaped; any other entity stays as the form writes it.
    caption.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return caption;
}

TEST(ScreenIndex, EveryScreenHasItsRowAndEveryRowIsTrue) {
    const QHash<QString, Declared> classes = declared_classes();
    const QSet<QString> screens = screen_classes(classes);
    ASSERT_FALSE(screens.isEmpty());
    const QList<Row> rows = index_rows();
    ASSERT_FALSE(rows.isEmpty()) << "HACKING.md has no screen index";

    QSet<QString> listed;
    for (const Row& row : rows) {
        const std::string name = row.cls.toStdString();
        listed << row.cls;
        // ASSERT stops the test here, so the lookup below always finds the class.
        ASSERT_TRUE(classes.contains(row.cls)) << name << " is listed but declared nowhere";
        const Declared& d = classes[row.cls];
        EXPECT_EQ(row.folder, d.folder) << name;
        EXPECT_EQ(row.base, d.base) << name;
        EXPECT_EQ(row.caption, form_caption(d.folder, row.cls)) << name;
        EXPECT_TRUE(QFileInfo::exists(kRoot + "/src/" + row.logic))
            << name << ": " << row.logic.toStdString();
        const QString test = read(kRoot + "/tests/" + row.test);
        // The named test only has to contain the class name somewhere in its text. A test file
        // that cannot be read is empty and fails.
        EXPECT_TRUE(test.contains(row.cls)) << name << ": " << row.test.toStdString();
    }
    for (const QString& screen : screens) {
        EXPECT_TRUE(listed.contains(screen)) << screen.toStdString() << " has no row in the index";
    }
}

}  // namespace
