#include "screenkit/Screen.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <utility>

#include "screenkit/DateBox.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/ListColumns.h"

namespace {

// Stands in for the message service while a screen loads: OK boxes wait,
// questions are asked at once after the boxes told before them.
class HeldMessages : public MessageService {
public:
    explicit HeldMessages(std::unique_ptr<MessageService> real) : m_real(std::move(real)) {}

    void ok(const QString& text, const QString& title) override { m_boxes.append({text, title}); }
    bool yesNo(const QString& text, const QString& title) override {
        tellHeld();
        return m_real->yesNo(text, title);
    }
    bool yesNoDefaultNo(const QString& text, const QString& title) override {
        tellHeld();
        return m_real->yesNoDefaultNo(text, title);
    }
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override {
        tellHeld();
        return m_real->input(prompt, title, defaultText);
    }

    QList<std::pair<QString, QString>> takeBoxes() { return std::exchange(m_boxes, {}); }
    std::unique_ptr<MessageService> takeReal() { return std::move(m_real); }

private:
    void tellHeld() {
        for (const auto& [text, title] : takeBoxes()) m_real->ok(text, title);
    }

    std::unique_ptr<MessageService> m_real;
    QList<std::pair<QString, QString>> m_boxes;
};

// Holds the program's OK boxes for its lifetime and puts the real message
// service back when it ends, whatever happened meanwhile.
class MessageHold {
public:
    explicit MessageHold(Services& services) : m_services(services) {
        if (!m_services.messages) return;
        auto held = std::make_unique<HeldMessages>(std::move(m_services.messages));
        m_held = held.get();
        m_services.messages = std::move(held);
    }
    MessageHold(const MessageHold&) = delete;
    MessageHold& operator=(const MessageHold&) = delete;
    ~MessageHold() { release(); }

    // Ends the hold; the boxes held, in the order told.
    QList<std::pair<QString, QString>> release() {
        if (!m_held) return {};
        QList<std::pair<QString, QString>> boxes = m_held->takeBoxes();
        m_services.messages = m_held->takeReal();  // the stand-in goes
        m_held = nullptr;
        return boxes;
    }

private:
    Services& m_services;
    HeldMessages* m_held = nullptr;
};

}  // namespace

Screen::Screen(AppContext& app, QWidget* parent) : QDialog(parent), m_app(app) {
    setModal(true);
    // Fixed dialog frames: no context help button in the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

bool Screen::guardedLoad() {
    // Limits first: a stored value the load shows is never cut by them.
    limit_typing_in(this);
    MessageHold hold(services());
    bool loaded = false;
    guarded(QStringLiteral("load"), [&] { loaded = load(); });
    m_openingBoxes += hold.release();
    // A screen that does not open tells its boxes at once.
    if (!loaded) tellOpeningBoxes();
    return loaded;
}

void Screen::tellOpeningBoxes() {
    for (const auto& [text, title] : std::exchange(m_openingBoxes, {})) {
        services().messages->ok(text, title);
    }
}

void Screen::showHelp() {
    services().help->showTopic(m_helpContext);
}

void Screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && m_helpContext != 0) {
        showHelp();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return or Enter clicks the focused push button. No button of a screen
        // is a default by accident, so Return elsewhere (in a text box, a date)
        // starts nothing unless the screen made a button its default.
        auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        if (button && (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) &&
            button->isEnabled() && button->isVisible()) {
            event->accept();
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void Screen::setVisible(bool visible) {
    // Every date box shows its year in four digits, set before the layout is
    // made so that each box is sized for its longer dates.
    if (visible && !isVisible()) show_four_digit_years_in(this);
    QDialog::setVisible(visible);
}

void Screen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every date box tells a refused text in a message box and counts a
    // two-digit year from the program's today; every list is one Tab stop.
    prepare_date_boxes_in(
        this, [this](const QString& message) { services().messages->ok(message); },
        [this] { return services().clock ? services().clock->today() : QDate::currentDate(); });
    one_tab_stop_in(this);
    // Every limited box takes no more than its limit, however text arrives.
    limit_typing_in(this);
    // Every list's rows fit their font.
    fit_rows_in(this);
    // The boxes of the opening come once the screen stands on the display.
    if (!m_openingBoxes.isEmpty()) {
        QMetaObject::invokeMethod(this, &Screen::tellOpeningBoxes, Qt::QueuedConnection);
    }
    // Over the main window when it shows; before it does (the screens of the
    // start-up), in the middle of the screen.
    const QWidget* owner = parentWidget();
    if (owner && owner->isVisible()) return;
    if (const QScreen* where = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
}
