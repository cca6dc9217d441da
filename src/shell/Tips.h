#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class SettingsService;

// The tip of the day: the tips file the user writes beside the program, one tip
// per line, and the per-user choice whether the tips screen shows at start-up.

inline const QString kTipsFileName = QStringLiteral("tips.txt");
inline const QString kShowTipsSetting = QStringLiteral("Options/Show Tips at Startup");

// The most of a tips file that is read; lines beyond it are not offered.
constexpr qint64 kTipsFileLimit = 1024 * 1024;
// The most of one tip that is kept, in characters: a longer line is cut there,
// at a whole character, so that no line holds the screen up.
constexpr int kTipLength = 4000;

// The tips file in `programFolder`: a readable file named tips.txt in any
// letter case (Tips.TXT, as the screen tells the user to name it, TIPS.txt),
// or an empty text when there is none. Of several, tips.txt itself comes first,
// then the others in the order of their names' characters, capitals before
// small letters (Tips.TXT before tips.TXT).
QString find_tips_file(const QString& programFolder);

// The tips of a file, each line in order (whole up to kTipLength characters),
// any number of them; a line ends at a carriage return, a line feed or both. The text is UTF-8,
// or Windows-1252 (as NotePad writes it) when it is not valid UTF-8. Nothing when there is no
// readable file at `path`.
std::optional<QStringList> read_tips(const QString& path);

// The tip (counted from 0) that a random number `r` (0 <= r < 1) draws from
// `count` tips, each as likely as the others; 0 when there are none.
int draw_tip(int count, double r);

// What the tips screen shows in place of a tip when there is no tips file.
QString missing_tips_text(const QString& programFolder);

// Whether the tips screen shows at start-up, and so whether its tick is set:
// the stored choice read as a whole number is 1, and a choice never stored
// counts as "1".
bool show_tips_at_startup(SettingsService& settings);
