#pragma once

#include <QMap>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Services.h"
#include "screenkit/Screen.h"

// Recording fakes of every platform service. A test sets the next answers
// before it acts, and afterwards reads what was shown, played, printed, opened.

struct ShownMessage {
    enum Kind { Ok, YesNo, Input };
    Kind kind;
    QString text;
    QString title;           // "Kestrova" when the box had no title of its own
    bool defaultNo = false;  // a question whose Return answer is No
    // The object name of the shown window the box came over (the modal screen,
    // else the active window); empty when it came before any window was shown.
    QString window;
};

class FakeMessages : public MessageService {
public:
    void ok(const QString& text, const QString& title) override;
    bool yesNo(const QString& text, const QString& title) override;
    bool yesNoDefaultNo(const QString& text, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;

    // Answers for the next questions, in order. A question with no prepared
    // answer fails the test.
    void answerYes() { m_yesNo.push_back(true); }
    void answerNo() { m_yesNo.push_back(false); }
    void answerInput(const QString& text) { m_inputs.push_back({true, text}); }
    void cancelInput() { m_inputs.push_back({false, {}}); }
    // Runs `action` when the next OK box is shown (before it returns), so a test
    // can look at the screen while the box would be up.
    void onNextOk(std::function<void(const QString&)> action) {
        m_onOk.push_back(std::move(action));
    }

    QList<ShownMessage> shown;
    QStringList texts() const;
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear() { shown.clear(); }
    bool allAnswersUsed() const { return m_yesNo.empty() && m_inputs.empty(); }

private:
    std::deque<bool> m_yesNo;
    struct Answer {
        bool given;
        QString text;
    };
    std::deque<Answer> m_inputs;
    std::deque<std::function<void(const QString&)>> m_onOk;
};

class FakeFiles : public FileDialogService {
public:
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;

    void answer(const QString& path) { m_answers.push_back({true, path}); }
    void cancel() { m_answers.push_back({false, {}}); }

    QList<FileRequest> requests;

private:
    std::optional<QString> next(const FileRequest& request);
    struct Answer {
        bool given;
        QString path;
    };
    std::deque<Answer> m_answers;
};

class FakePopups : public PopupMenuService {
public:
    int popup(const QStringList& items, const QPoint& globalPosition,
              const QList<int>& disabledItems) override;
    // The item to choose at the next pop-up; with none prepared it is dismissed.
    // Choosing a greyed item fails the test, as a user could not choose it.
    void choose(int index) { m_choices.push_back(index); }
    void choose(const QString& item) { m_choiceTexts.push_back(item); }
    QList<QStringList> shown;
    QList<QList<int>> disabled;  // the greyed items of each pop-up shown

private:
    std::deque<int> m_choices;
    std::deque<QString> m_choiceTexts;
};

struct PrintJob {
    QString name;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QStringList lines;       // every printed line as text (columns joined by tabs)
    QStringList operations;  // every call, in order: "font DejaVu Sans 12", "bold 1", ...
    int pages = 1;
    int images = 0;
    bool ended = false;
};

class FakePrinter : public PrinterService {
public:
    std::unique_ptr<PrintDocument> begin(QPageLayout::Orientation orientation,
                                         const QString& jobName) override;
    // The next printer dialog is cancelled.
    void cancelNext() { m_cancel.push_back(true); }
    // The next document fails when it is ended (the printer went away).
    void failNext() { m_fail.push_back(true); }
    std::vector<std::shared_ptr<PrintJob>> jobs;
    int dialogs = 0;

private:
    std::deque<bool> m_cancel;
    std::deque<bool> m_fail;
};

class FakeSound : public SoundService {
public:
    void prepare() override { ++prepared; }
    void play(const QString& path) override;
    int prepared = 0;
    QStringList played;  // file names, in order
};

class FakeHelp : public HelpService {
public:
    void setHelpFile(const QString& path) override { helpFile = path; }
    void showTopic(int context) override {
        topics << context;
        filesAsked << helpFile;
    }
    void showContents() override {
        ++contents;
        filesAsked << helpFile;
    }
    QString helpFile;
    QList<int> topics;
    int contents = 0;
    QStringList filesAsked;  // the help file set as each topic or the contents was asked for
};

class FakeDesktop : public DesktopService {
public:
    void openAddress(const QString& address, std::function<void()> failed) override;
    bool startProgram(const QString& path) override;
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    // The openers of the addresses opened so far end in failure now, as an
    // opener that finds no browser does when it exits, a while after the click.
    void failOpeners();
    QStringList addresses;   // every address asked for, opened or not
    bool noBrowser = false;  // no browser can be started: each opener fails at once
    QStringList programs;
    QString clipboard;

private:
    std::vector<std::function<void()>> m_running;  // the openers not yet ended
};

class FakeSystemInfo : public SystemInfoService {
public:
    bool start() override {
        ++asked;
        return found;
    }
    bool found = false;  // whether a known tool is found and starts
    int asked = 0;
};

class FakeClock : public ClockService {
public:
    QDate today() override { return todayValue; }
    QDateTime now() override {
        const QDateTime time(todayValue, timeValue);
        timeValue = timeValue.addMSecs(stepMs);
        return time;
    }
    void pause(int milliseconds) override {
        pauses << milliseconds;
        if (duringPause) duringPause();
    }
    QDate todayValue{2026, 12, 14};
    QTime timeValue{10, 30};
    int stepMs = 0;  // how far the time moves on at each look at it
    QList<int> pauses;
    std::function<void()> duringPause;  // what a test looks at while a pause lasts
};

class FakeSettings : public SettingsService {
public:
    QString value(const QString& key, const QString& defaultValue) override {
        return values.value(key, defaultValue);
    }
    bool contains(const QString& key) override { return values.contains(key); }
    void setValue(const QString& key, const QString& value) override { values[key] = value; }
    QMap<QString, QString> values;
};

class FakeOpener : public ScreenOpener {
public:
    using Handler = std::function<void(Screen&)>;
    // Builds nothing itself: the screen is made by its caller. open() runs the
    // screen's load, shows it, runs the handler registered for its object name
    // (which drives it like a user), and closes it if the handler did not.
    void open(Screen& screen) override;
    void on(const QString& screenName, Handler handler) {
        m_handlers[screenName] = std::move(handler);
    }
    QStringList opened;   // object names of the screens shown, in order
    QStringList refused;  // screens whose load refused to open

private:
    QMap<QString, Handler> m_handlers;
};

struct FakeServices {
    FakeServices();
    Services services;
    FakeMessages* messages;
    FakeFiles* files;
    FakePopups* popups;
    FakePrinter* printer;
    FakeSound* sound;
    FakeHelp* help;
    FakeDesktop* desktop;
    FakeSystemInfo* systemInfo;
    FakeClock* clock;
    FakeSettings* settings;
    FakeOpener* opener;
};
