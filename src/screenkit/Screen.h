#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <utility>

#include "platform/Services.h"
#include "screenkit/AppContext.h"
#include "screenkit/AppServices.h"
#include "screenkit/ErrorBoundary.h"

// The base of every modal screen: it knows the program's AppContext, its help
// topic, and how to reach the services. The constructor builds the controls;
// load() fills them as the screen opens.
class Screen : public QDialog {
    Q_OBJECT
public:
    explicit Screen(AppContext& app, QWidget* parent = nullptr);

    // Runs as the screen is opened, before it shows. Returns false when the
    // screen must not open (it has told the user why).
    virtual bool load() { return true; }

    int helpContext() const { return m_helpContext; }

    // Runs load() through the error boundary: a failure shows the database
    // error box and the screen does not open. The openers call this, then show
    // the screen. A message box that load() tells (nothing to show, a record
    // not found) waits until the screen is shown and comes over it; when the
    // screen does not open, it comes at once. A question cannot wait: the
    // boxes told before it come first, then the question.
    bool guardedLoad();

    // As the screen shows, its date boxes take their form (KeyFilters.h).
    void setVisible(bool visible) override;

protected:
    AppContext& app() const { return m_app; }
    Services& services() const { return *m_app.services; }
    ProgramState& state() const { return m_app.state; }
    Database& db() const { return m_app.swim_db; }

    void setHelpContext(int context) { m_helpContext = context; }
    void showHelp();
    void playSound(const QString& wavName) { play_sound(m_app, wavName); }
    // Opens another screen modally and returns when it has closed.
    void openScreen(Screen& screen) { services().opener->open(screen); }

    // Runs `fn` through the error boundary; `proc` names the step in the box.
    bool guarded(const QString& proc, const std::function<void()>& fn) {
        return run_guarded(m_app, objectName() + QLatin1Char('.') + proc, fn);
    }
    // Connects a control's signal to a handler through the error boundary.
    template <typename Sender, typename Signal, typename Handler>
    QMetaObject::Connection on(Sender* sender, Signal signal, Handler handler) {
        return connect_guarded(m_app, this, sender, signal, std::move(handler));
    }

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Shows the boxes load() told, now that the screen is shown.
    void tellOpeningBoxes();

    AppContext& m_app;
    int m_helpContext = 0;
    QList<std::pair<QString, QString>> m_openingBoxes;  // text and title
};
