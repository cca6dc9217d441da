/*
 * Finds for each screen a way to open it. Menu rows come first, and their names are learned by
 * making each row's screen once and reading its object name. The fixed list of named ways comes
 * next. Every way ends at the screen opener in app.services, where a test's fakes catch the screen
 * as it opens.
 */
#include "house/ScreenWays.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <memory>

#include "platform/Services.h"
#include "screenkit/AppContext.h"
#include "screenkit/Screen.h"
#include "shell/FrmMainDispatch.h"
#include "shell/FrmMainMenu.h"
#include "shell/WalkThrough.h"
#include "targetsplits/OpenLogSplits.h"

namespace {

// Opens the screen `make` gives through the screen opener; nothing opens
// without a factory.
void open_made(AppContext& app, ScreenFactory make) {
    if (!make) return;
    // The screen is destroyed when this function returns, so the opener must finish with it inside
    // open.
    std::unique_ptr<Screen> screen = make(app, nullptr);
    app.services->opener->open(*screen);
}

// The factory the about box's walk-through has of its own for `screen`.
ScreenFactory walk_through_factory(const char* screen) {
    for (const WalkThroughStep& step : walk_through_steps()) {
        // Only a step without an entry hands over its factory, and the first such step for the
        // name wins.
        if (qstrcmp(step.screen, screen) == 0 && !step.entry) return step.make;
    }
    return nullptr;
}

// The menu rows that open screens, by the name of the screen each opens (the
// first row of a screen).
const std::map<QString, const char*>& menu_rows(AppContext& app) {
    // The map is built once, with the app of the first call, and later calls get the same map.
    // Each screen made here to learn its name is discarded at once.
    static const std::map<QString, const char*> rows = [&app] {
        std::map<QString, const char*> named;
        for (const MenuEntry& entry : main_menu_entries()) {
            if (entry.action != MenuAction::OpenScreen || !entry.make()) continue;
            // emplace keeps the first row for a name, so a later row that makes the same screen is
            // never used.
            named.emplace(entry.make()(app, nullptr)->objectName(), entry.control);
        }
        return named;
    }();
    return rows;
}

}  // namespace

QStringList indexed_screens() {
    QFile file(QStringLiteral(KESTROVA_PROJECT_DIR "/HACKING.md"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype start = text.indexOf(QLatin1String("### Screen index"));
    if (start < 0) return {};
    // This reads the same table as the screen index test, but it takes only the backticked word in
    // the first cell, such as "| `FrmShowtimes` |".
    static const QRegularExpression row(QStringLiteral("^\\| `(\\w+)` \\|"));
    QStringList screens;
    for (const QString& line : text.mid(start).split(QLatin1Char('\n')).mid(1)) {
        if (line.startsWith(QLatin1Char('#'))) break;
        const auto m = row.match(line);
        if (m.hasMatch()) screens << m.captured(1);
    }
    return screens;
}

std::string screen_test_name(const ::testing::TestParamInfo<QString>& info) {
    return info.param.toStdString();
}

const std::vector<NamedWay>& named_ways() {
    static const std::vector<NamedWay> ways = {
        {"frmlogsplits", "open_logsplits, as a swim is logged or picked in a time list",
         [](AppContext& app) {
             // The fixed swim handed over here stands for the one the program passes along when a
             // swim is logged.
             open_logsplits(
                 app, nullptr,
                 {app.state.current_swimmer, QStringLiteral("Freestyle"), QStringLiteral("200"),
                  QStringLiteral("SC"), 15000, QStringLiteral("02:30.00"), QDate(2026, 12, 1)});
         }},
        {"FrmDeleteDiary", "the about box's walk-through",
         [](AppContext& app) { open_made(app, walk_through_factory("FrmDeleteDiary")); }},
        {"frmbikerunplan", "the swimmer header's hidden button Command1 (open_Command1)",
         [](AppContext& app) { open_made(app, open_Command1); }},
    };
    return ways;
}

ScreenWay way_to(AppContext& app, const QString& screen) {
    const std::map<QString, const char*>& rows = menu_rows(app);
    // A menu row wins over a named way. The index test checks that a named way is not shadowed
    // like this.
    if (const auto row = rows.find(screen); row != rows.end()) {
        const char* control = row->second;
        return {QStringLiteral("menu row ") + QLatin1String(control),
                [control](AppContext& app) { open_made(app, entry_screen(control)); }};
    }
    for (const NamedWay& way : named_ways()) {
        if (screen == QLatin1String(way.screen)) return {QString::fromUtf8(way.how), way.open};
    }
    // An empty way has a null open, so it tests false.
    return {};
}
