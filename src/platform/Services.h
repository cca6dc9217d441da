#pragma once

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QDialog;

// The platform services every screen reaches through AppContext::services, so
// that tests can answer and watch each of them. Screens never call message
// boxes, file dialogs, menus, printers or the desktop directly.

// Message boxes show plain text; a box with no title of its own is titled
// "Kestrova".
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void ok(const QString& text, const QString& title = {}) = 0;
    virtual bool yesNo(const QString& text, const QString& title = {}) = 0;
    // The same question with No as the answer Return gives: for questions
    // whose Yes deletes something.
    virtual bool yesNoDefaultNo(const QString& text, const QString& title = {}) {
        return yesNo(text, title);
    }
    // The typed text, or nothing when the box was cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText = {}) = 0;
};

struct FileRequest {
    QString title;
    QString filter;  // "Best-Time-Files (*.btf)"; filters separated by ";;"
    QString startFolder;
    QString defaultExtension;  // without the dot; added when the typed name has none
    bool mustExist = true;     // open: the file must exist; save: ask before overwriting
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
};

class PopupMenuService {
public:
    virtual ~PopupMenuService() = default;
    // Shows the items at a screen position; the chosen index, or -1 when dismissed.
    // Items whose index is in `disabled` show greyed and cannot be chosen.
    virtual int popup(const QStringList& items, const QPoint& globalPosition,
                      const QList<int>& disabled = {}) = 0;
};

// One print job. Text is printed line by line at the left margin or in tab
// columns (measured in characters of the current font, as printers count them).
class PrintDocument {
public:
    virtual ~PrintDocument() = default;
    virtual void setFont(const QString& family, double pointSize) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setUnderline(bool underline) = 0;
    // Prints one line; with tab columns, cell n stands in the columns from
    // tabs[n] to one before tabs[n + 1] (the last cell to the page's edge; a
    // line's only cell, too wide for the rest of the line, moves left to end
    // there),
    // cut with an ellipsis where its text is wider than that.
    virtual void printLine(const QString& text) = 0;
    virtual void printColumns(const QStringList& cells, const QList<int>& tabs) = 0;
    // A horizontal rule across the page.
    virtual void drawLine() = 0;
    virtual void newPage() = 0;
    // Prints an image (a screen's picture), scaled to fit the page.
    virtual void printImage(const QImage& image) = 0;
    // Ends the document; returns false when it could not be printed.
    virtual bool endDoc() = 0;
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Shows the printer dialog; nothing when it was cancelled.
    virtual std::unique_ptr<PrintDocument> begin(QPageLayout::Orientation orientation,
                                                 const QString& jobName) = 0;
};

// Plays a .wav file of the program's folder without waiting; silent and
// harmless without an audio device or the file.
class SoundService {
public:
    virtual ~SoundService() = default;
    // Readies the player ahead of the first sound, without waiting for it: the
    // start calls it while the splash screen stands.
    virtual void prepare() {}
    virtual void play(const QString& path) = 0;
};

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void setHelpFile(const QString& path) = 0;
    virtual void showTopic(int context) = 0;
    virtual void showContents() = 0;
};

class DesktopService {
public:
    virtual ~DesktopService() = default;
    // Hands an address to the user's browser, exactly as given, without
    // waiting: the desktop's opener may take a while to find and start a
    // browser. `failed` runs on the main thread when no browser could be
    // started: at once when there is no opener, or once the opener ends in
    // failure; never once the address is opened, and never after the service
    // is gone. It must not hold on to a screen, which may have closed by then.
    virtual void openAddress(const QString& address, std::function<void()> failed) = 0;
    // Starts a program by its path in a normal window.
    virtual bool startProgram(const QString& path) = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
};

// Starts the system's system-information program: the first of a fixed list of
// known tools found in the system's program folders, run directly (no shell,
// no arguments) in a window of its own.
class SystemInfoService {
public:
    virtual ~SystemInfoService() = default;
    // False when no known tool is found or it would not start.
    virtual bool start() = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual QDate today() = 0;
    virtual QDateTime now() = 0;
    // A short wait that keeps the window system's events flowing.
    virtual void pause(int milliseconds) = 0;
};

// The per-user settings store, under the program's name. Keys are
// "Section/Key".
class SettingsService {
public:
    virtual ~SettingsService() = default;
    virtual QString value(const QString& key, const QString& defaultValue = {}) = 0;
    // Whether the key is set at all (set to an empty text included).
    virtual bool contains(const QString& key) = 0;
    virtual void setValue(const QString& key, const QString& value) = 0;
};

class Screen;

// Opens screens modally: open() returns when the screen has closed. A screen
// whose load() refuses is not shown.
class ScreenOpener {
public:
    virtual ~ScreenOpener() = default;
    virtual void open(Screen& screen) = 0;
};

struct Services {
    std::unique_ptr<MessageService> messages;
    std::unique_ptr<FileDialogService> files;
    std::unique_ptr<PopupMenuService> popups;
    std::unique_ptr<PrinterService> printer;
    std::unique_ptr<SoundService> sound;
    std::unique_ptr<HelpService> help;
    std::unique_ptr<DesktopService> desktop;
    std::unique_ptr<SystemInfoService> systemInfo;
    std::unique_ptr<ClockService> clock;
    std::unique_ptr<SettingsService> settings;
    std::unique_ptr<ScreenOpener> opener;
};

// The sounds of the program's folder.
inline const QString kSoundStart = QStringLiteral("waterff.wav");
inline const QString kSoundDelete = QStringLiteral("boo.wav");
inline const QString kSoundMenu = QStringLiteral("Underwater menu popup.wav");
inline const QString kSoundBestTime = QStringLiteral("J0214098.wav");

// The help file of the program's folder.
inline const QString kHelpFileName = QStringLiteral("kestrova.hlp");
