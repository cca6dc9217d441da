/*
 * Puts fakes in place of the program's outside services, such as message boxes, file dialogs,
 * pop-up menus, printing, sound, the desktop and the screen opener. Each fake records every call
 * in public lists and answers from its own queue of prepared answers, popping the front each time.
 * When a queue is empty, questions, input boxes and file dialogs fail the test as unexpected,
 * while the other calls fall back to a default. FakeServices builds every fake, keeps a raw
 * pointer to each for the test, and moves ownership into `services`, so the pointers stay valid
 * for as long as `services` holds them.
 */
#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>

#include "platform/FocusReturn.h"

namespace {

// An empty title is recorded as the fixed default title.
QString effectiveTitle(const QString& title) {
    return title.isEmpty() ? QStringLiteral("Kestrova") : title;
}

// The window a real box would come over, as the real message service picks it.
QString windowUnderBox() {
    // A modal window is preferred, since a box comes over it rather than over the window behind
    // it.
    QWidget* window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    // A hidden window, or none at all, is recorded as an empty name.
    return window && window->isVisible() ? window->objectName() : QString();
}

// Writes each drawing call as a line of text into a PrintJob it shares with FakePrinter::jobs, so
// the test can read the job after the document is gone; `lines` keeps only the printed text.
class FakePrintDocument : public PrintDocument {
public:
    FakePrintDocument(std::shared_ptr<PrintJob> job, bool fail)
        : m_job(std::move(job)), m_fail(fail) {}

    void setFont(const QString& family, double pointSize) override {
        m_job->operations << QStringLiteral("font %1 %2").arg(family).arg(pointSize);
    }
    void setBold(bool bold) override { m_job->operations << QStringLiteral("bold %1").arg(bold); }
    void setUnderline(bool underline) override {
        m_job->operations << QStringLiteral("underline %1").arg(underline);
    }
    void printLine(const QString& text) override {
        m_job->operations << QStringLiteral("line ") + text;
        m_job->lines << text;
    }
    void printColumns(const QStringList& cells, const QList<int>& tabs) override {
        QStringList stops;
        for (int tab : tabs) stops << QString::number(tab);
        // Tabs {10, 40} with cells "a" and "b" record "columns [10,40] a\tb".
        m_job->operations << QStringLiteral("columns [%1] ").arg(stops.join(QLatin1Char(','))) +
                                 cells.join(QLatin1Char('\t'));
        m_job->lines << cells.join(QLatin1Char('\t'));
    }
    void drawLine() override { m_job->operations << QStringLiteral("rule"); }
    void newPage() override {
        m_job->operations << QStringLiteral("new page");
        ++m_job->pages;
    }
    void printImage(const QImage& image) override {
        m_job->operations << QStringLiteral("image %1x%2").arg(image.width()).arg(image.height());
        ++m_job->images;
    }
    bool endDoc() override {
        m_job->operations << QStringLiteral("end");
        m_job->ended = true;
        // "end" is recorded even when a failure was queued for this job.
        return !m_fail;
    }

private:
    std::shared_ptr<PrintJob> m_job;
    bool m_fail;
};

}  // namespace

void FakeMessages::ok(const QString& text, const QString& title) {
    // The box is recorded before its action runs, so the action already finds it in `shown`.
    shown.append({ShownMessage::Ok, text, effectiveTitle(title), false, windowUnderBox()});
    if (!m_onOk.empty()) {
        // The action is taken off the queue before it runs, so an action that shows another box
        // gets the next action rather than running again.
        auto action = std::move(m_onOk.front());
        m_onOk.pop_front();
        action(text);
    }
}

bool FakeMessages::yesNo(const QString& text, const QString& title) {
    shown.append({ShownMessage::YesNo, text, effectiveTitle(title), false, windowUnderBox()});
    if (m_yesNo.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        // An unplanned question fails the test and is answered no.
        return false;
    }
    const bool answer = m_yesNo.front();
    m_yesNo.pop_front();
    return answer;
}

bool FakeMessages::yesNoDefaultNo(const QString& text, const QString& title) {
    const bool answer = yesNo(text, title);
    // Marks the record that yesNo() has just appended.
    shown.last().defaultNo = true;
    return answer;
}

std::optional<QString> FakeMessages::input(const QString& prompt, const QString& title,
                                           const QString&) {
    shown.append({ShownMessage::Input, prompt, effectiveTitle(title), false, windowUnderBox()});
    if (m_inputs.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return std::nullopt;
    }
    const Answer answer = m_inputs.front();
    m_inputs.pop_front();
    // An answer that is not given acts as a cancelled box.
    if (!answer.given) return std::nullopt;
    return answer.text;
}

QStringList FakeMessages::texts() const {
    QStringList all;
    for (const ShownMessage& message : shown) all << message.text;
    return all;
}

std::optional<QString> FakeFiles::openFile(const FileRequest& request) {
    return next(request);
}
std::optional<QString> FakeFiles::saveFile(const FileRequest& request) {
    return next(request);
}

// Open and save dialogs share one queue, answered in the order they are called.
std::optional<QString> FakeFiles::next(const FileRequest& request) {
    requests << request;
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return std::nullopt;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    if (!answer.given) return std::nullopt;
    return answer.path;
}

int FakePopups::popup(const QStringList& items, const QPoint&, const QList<int>& disabledItems) {
    shown << items;
    disabled << disabledItems;
    int index = -1;
    // Choices by text come before choices by index: items "Cut" and "Copy" with the text "Copy"
    // give 1, and with no choice queued the result is -1.
    if (!m_choiceTexts.empty()) {
        const QString text = m_choiceTexts.front();
        m_choiceTexts.pop_front();
        index = int(items.indexOf(text));
        if (index < 0) ADD_FAILURE() << "no pop-up item " << text.toStdString();
    } else if (!m_choices.empty()) {
        index = m_choices.front();
        m_choices.pop_front();
    }
    // Picking a greyed item fails the test and returns -1.
    if (index >= 0 && disabledItems.contains(index)) {
        ADD_FAILURE() << "pop-up item " << items.value(index).toStdString() << " is greyed";
        return -1;
    }
    return index;
}

std::unique_ptr<PrintDocument> FakePrinter::begin(QPageLayout::Orientation orientation,
                                                  const QString& jobName) {
    // Every dialog is counted, including a cancelled one.
    ++dialogs;
    if (!m_cancel.empty()) {
        m_cancel.pop_front();
        // A null document stands for a cancelled dialog, and no job is recorded.
        return nullptr;
    }
    auto job = std::make_shared<PrintJob>();
    job->name = jobName;
    job->orientation = orientation;
    jobs.push_back(job);
    bool fail = false;
    if (!m_fail.empty()) {
        m_fail.pop_front();
        fail = true;
    }
    return std::make_unique<FakePrintDocument>(job, fail);
}

void FakeSound::play(const QString& path) {
    // Only the file name is kept, so a check does not depend on the sound's directory.
    played << QFileInfo(path).fileName();
}

void FakeDesktop::openAddress(const QString& address, std::function<void()> failed) {
    addresses << address;
    if (noBrowser) {
        // With no browser, the failure runs at once, inside this call.
        failed();
    } else {
        // Otherwise the failure waits until failOpeners() runs it.
        m_running.push_back(std::move(failed));
    }
}

void FakeDesktop::failOpeners() {
    std::vector<std::function<void()>> ending;
    // Taken out before running, so a failure that opens another address adds to the new list and
    // not to the one being walked.
    ending.swap(m_running);
    for (const std::function<void()>& failed : ending) failed();
}

bool FakeDesktop::startProgram(const QString& path) {
    programs << path;
    return true;
}

void FakeOpener::open(Screen& screen) {
    const QString name = screen.objectName();
    FocusReturn focusBack;  // as the real opener does
    if (!screen.guardedLoad()) {
        refused << name;
        return;
    }
    opened << name;
    screen.show();
    // Lets the show take effect before the test's handler works on the screen.
    QApplication::processEvents();
    const auto handler = m_handlers.constFind(name);
    if (handler != m_handlers.constEnd()) (*handler)(screen);
    // A screen the handler left open is rejected, so every open ends with the screen closed.
    if (screen.isVisible()) screen.reject();
}

FakeServices::FakeServices() {
    auto m = std::make_unique<FakeMessages>();
    auto f = std::make_unique<FakeFiles>();
    auto p = std::make_unique<FakePopups>();
    auto pr = std::make_unique<FakePrinter>();
    auto s = std::make_unique<FakeSound>();
    auto h = std::make_unique<FakeHelp>();
    auto d = std::make_unique<FakeDesktop>();
    auto si = std::make_unique<FakeSystemInfo>();
    auto c = std::make_unique<FakeClock>();
    auto st = std::make_unique<FakeSettings>();
    auto o = std::make_unique<FakeOpener>();
    // The raw pointers are taken before ownership moves into `services` below.
    messages = m.get();
    files = f.get();
    popups = p.get();
    printer = pr.get();
    sound = s.get();
    help = h.get();
    desktop = d.get();
    systemInfo = si.get();
    clock = c.get();
    settings = st.get();
    // Tests start as a user who has turned the tip of the day off at start-up;
    // the tests of the tips clear this.
    settings->values[QStringLiteral("Options/Show Tips at Startup")] = QStringLiteral("0");
    opener = o.get();
    services.messages = std::move(m);
    services.files = std::move(f);
    services.popups = std::move(p);
    services.printer = std::move(pr);
    services.sound = std::move(s);
    services.help = std::move(h);
    services.desktop = std::move(d);
    services.systemInfo = std::move(si);
    services.clock = std::move(c);
    services.settings = std::move(st);
    services.opener = std::move(o);
}
