#include "platform/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "platform/FocusReturn.h"
#include "platform/HelpViewer.h"
#include "platform/Modules.h"
#include "platform/SystemInfo.h"

namespace {

const QString kProgramName = QStringLiteral("Kestrova");

// A box stands centred over the window it belongs to, or in the middle of the
// screen when it belongs to none (a question before the splash shows). The
// place is set as the box shows, so that it is the program's own: Qt's own
// centring is only a hint, which a window manager may overrule (and put the
// first start's box in the screen's corner, away from the splash).
class PlacedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QScreen* where = screen();
        if (!where) return;
        const QRect area = where->availableGeometry();
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        QRect frame = frameGeometry();
        // The owner's inside, not its frame: while a window manager is still
        // framing a window, Qt may know its frame as a single pixel.
        frame.moveCenter(owner && owner->isVisible() ? owner->geometry().center() : area.center());
        // Whole on the screen, whatever the owner's place.
        frame.moveLeft(std::clamp(frame.left(), area.left(),
                                  std::max(area.left(), area.right() - frame.width() + 1)));
        frame.moveTop(std::clamp(frame.top(), area.top(),
                                 std::max(area.top(), area.bottom() - frame.height() + 1)));
        move(frame.topLeft());
    }
};

QString titleOr(const QString& title) {
    return title.isEmpty() ? kProgramName : title;
}

class QtMessageService : public MessageService {
public:
    void ok(const QString& text, const QString& title) override {
        PlacedMessageBox box(QMessageBox::Information, titleOr(title), text, QMessageBox::Ok,
                             dialog_parent());
        box.setTextFormat(Qt::PlainText);
        FocusReturn focusBack(box.parentWidget());
        box.exec();
    }

    bool yesNo(const QString& text, const QString& title) override {
        return ask(text, title, QMessageBox::Yes);
    }

    bool yesNoDefaultNo(const QString& text, const QString& title) override {
        return ask(text, title, QMessageBox::No);
    }

private:
    static bool ask(const QString& text, const QString& title, QMessageBox::StandardButton first) {
        PlacedMessageBox box(QMessageBox::Question, titleOr(title), text,
                             QMessageBox::Yes | QMessageBox::No, dialog_parent());
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(first);
        FocusReturn focusBack(box.parentWidget());
        return box.exec() == QMessageBox::Yes;
    }

public:
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override {
        bool accepted = false;
        QWidget* owner = dialog_parent();
        FocusReturn focusBack(owner);
        const QString text = QInputDialog::getText(owner, titleOr(title), prompt, QLineEdit::Normal,
                                                   defaultText, &accepted);
        if (!accepted) return std::nullopt;
        return text;
    }
};

class QtFileDialogService : public FileDialogService {
public:
    std::optional<QString> openFile(const FileRequest& request) override {
        return run(request, QFileDialog::AcceptOpen);
    }
    std::optional<QString> saveFile(const FileRequest& request) override {
        return run(request, QFileDialog::AcceptSave);
    }

private:
    static std::optional<QString> run(const FileRequest& request, QFileDialog::AcceptMode mode) {
        QFileDialog dialog(dialog_parent(), request.title, request.startFolder, request.filter);
        dialog.setAcceptMode(mode);
        dialog.setDefaultSuffix(request.defaultExtension);
        if (mode == QFileDialog::AcceptOpen) {
            dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
        } else if (!request.mustExist) {
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog.selectedFiles().first();
    }
};

class QtPopupMenuService : public PopupMenuService {
public:
    int popup(const QStringList& items, const QPoint& globalPosition,
              const QList<int>& disabled) override {
        QMenu menu(dialog_parent());
        for (const QString& item : items) {
            QAction* action = menu.addAction(item);
            action->setEnabled(!disabled.contains(int(menu.actions().size()) - 1));
        }
        QAction* chosen = menu.exec(globalPosition);
        return chosen ? int(menu.actions().indexOf(chosen)) : -1;
    }
};

// The printer of the print module, loaded on the first print. Without the
// module each print tells which file is missing, and prints nothing.
class ModulePrinterService : public PrinterService {
public:
    ModulePrinterService(std::unique_ptr<MessageService> messages, const QString& folder)
        : m_messages(std::move(messages)), m_printer(kPrintModule, kPrintFactory, folder) {}

    std::unique_ptr<PrintDocument> begin(QPageLayout::Orientation orientation,
                                         const QString& jobName) override {
        if (PrinterService* printer = m_printer.get()) return printer->begin(orientation, jobName);
        const ModuleLoader& module = m_printer.loader();
        const QString file = QDir::toNativeSeparators(module.path());
        m_messages->ok(QFileInfo::exists(module.path())
                           ? QStringLiteral("Nothing can be printed: the file %1 of the "
                                            "program's folder could not be loaded.\n\n%2")
                                 .arg(file, module.error())
                           : QStringLiteral("Nothing can be printed: the file %1 is missing. "
                                            "Copy the program's folder whole again.")
                                 .arg(file));
        return nullptr;
    }

private:
    std::unique_ptr<MessageService> m_messages;
    ModuleService<PrinterService> m_printer;
};

// The player of the sound module, loaded on the first sound (or ahead of it,
// on a thread of its own, by prepare()); silent without the module.
class ModuleSoundService : public SoundService {
public:
    explicit ModuleSoundService(const QString& folder)
        : m_player(kSoundModule, kSoundFactory, folder) {}

    void prepare() override { m_player.loader().loadInBackground(); }
    void play(const QString& path) override {
        if (!QFileInfo::exists(path)) return;
        if (SoundService* player = m_player.get()) player->play(path);
    }

private:
    ModuleService<SoundService> m_player;
};

class QtHelpService : public HelpService {
public:
    void setHelpFile(const QString& path) override { m_path = path; }
    void showTopic(int context) override { viewer().showTopic(context); }
    void showContents() override { viewer().showContents(); }

private:
    // The viewer belongs to the window help was asked from, as a window of its
    // own: a modal screen lets its own windows take input, so help can be read
    // and used while the screen stays open, and it shows in front of it.
    HelpViewer& viewer() {
        QWidget* owner = dialog_parent();
        if (m_viewer && m_viewer->parentWidget() != owner) {
            m_viewer->deleteLater();
            m_viewer = nullptr;
        }
        if (!m_viewer) {
            m_viewer = new HelpViewer(m_path, owner);
        }
        m_viewer->reload(m_path);
        return *m_viewer;
    }
    QString m_path;
    QPointer<HelpViewer> m_viewer;
};

// The desktop's opener tells by its exit whether a browser took the address,
// which may take it a while (it may first start the browser): it is watched
// while the program goes on, and a failure is passed on when it ends.
class QtDesktopService : public DesktopService {
public:
    QtDesktopService() = default;
    QtDesktopService(const QtDesktopService&) = delete;
    QtDesktopService& operator=(const QtDesktopService&) = delete;
    ~QtDesktopService() override {
        // An opener still running at the end is left to finish on its own, as
        // a program started apart would be: the page may be on its way to the
        // browser, and deleting its process would kill it. Nothing is told.
        for (QProcess* opener : std::as_const(m_openers)) opener->disconnect();
    }

    // The address goes to the browser exactly as given. Where the desktop's
    // opener is the xdg-open command, it gets the address as its one argument
    // (no shell); elsewhere the desktop services open it when they would hand
    // on the same text.
    void openAddress(const QString& address, std::function<void()> failed) override {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!opener.isEmpty()) {
            watchOpener(opener, address, std::move(failed));
            return;
        }
#endif
        const QUrl url(address, QUrl::StrictMode);
        if (url.toString(QUrl::FullyEncoded) != address || !QDesktopServices::openUrl(url)) {
            failed();
        }
    }
    bool startProgram(const QString& path) override {
        return QProcess::startDetached(path, {});
    }
    QString clipboardText() override {
        return QApplication::clipboard()->text();
    }
    void setClipboardText(const QString& text) override {
        QApplication::clipboard()->setText(text);
    }

private:
    // Starts the opener and waits for its end without blocking: a non-zero
    // exit, a crash or a start that fails is a browser not started.
    void watchOpener(const QString& opener, const QString& address, std::function<void()> failed) {
        auto* process = new QProcess;
        process->setProgram(opener);
        process->setArguments({address});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        m_openers.insert(process);
        const auto ended = [this, process, failed = std::move(failed)](bool opened) {
            const std::function<void()> tell = opened ? nullptr : failed;
            process->disconnect();
            m_openers.remove(process);
            process->deleteLater();
            // Last: a box may stand a while, and the service be gone after it.
            if (tell) tell();
        };
        QObject::connect(process, &QProcess::finished, process,
                         [ended](int code, QProcess::ExitStatus status) {
                             ended(status == QProcess::NormalExit && code == 0);
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [ended](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart) ended(false);
                         });
        process->start();
    }

    QSet<QProcess*> m_openers;
};

class QtSystemInfoService : public SystemInfoService {
public:
    bool start() override {
        const QString tool = find_system_info_tool(system_program_folders());
        return !tool.isEmpty() && QProcess::startDetached(tool, {});
    }
};

class SystemClock : public ClockService {
public:
    QDate today() override { return QDate::currentDate(); }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    void pause(int milliseconds) override {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

class QtSettingsService : public SettingsService {
public:
    QString value(const QString& key, const QString& defaultValue) override {
        return m_settings.value(key, defaultValue).toString();
    }
    bool contains(const QString& key) override { return m_settings.contains(key); }
    void setValue(const QString& key, const QString& value) override {
        m_settings.setValue(key, value);
    }

private:
    QSettings m_settings{kProgramName, kProgramName};
};

}  // namespace

Services make_platform_services() {
    Services services;
    services.messages = std::make_unique<QtMessageService>();
    services.files = std::make_unique<QtFileDialogService>();
    services.popups = std::make_unique<QtPopupMenuService>();
    services.printer = make_printer_service(std::make_unique<QtMessageService>());
    services.sound = make_sound_service();
    services.help = std::make_unique<QtHelpService>();
    services.desktop = std::make_unique<QtDesktopService>();
    services.systemInfo = std::make_unique<QtSystemInfoService>();
    services.clock = std::make_unique<SystemClock>();
    services.settings = std::make_unique<QtSettingsService>();
    return services;
}

std::unique_ptr<SoundService> make_sound_service(const QString& moduleFolder) {
    return std::make_unique<ModuleSoundService>(moduleFolder);
}

std::unique_ptr<PrinterService> make_printer_service(std::unique_ptr<MessageService> messages,
                                                     const QString& moduleFolder) {
    return std::make_unique<ModulePrinterService>(std::move(messages), moduleFolder);
}

QWidget* dialog_parent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A tool window (the splash of the start-up) counts; a menu or a tip
        // does not. The window's type is compared whole: a tool window's
        // flags share bits with a popup's.
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && !window->isMinimized() && type != Qt::Popup &&
            type != Qt::ToolTip && type != Qt::SplashScreen) {
            shown = window;
        }
    }
    return shown;
}
