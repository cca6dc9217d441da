#include "targetsplits/SplitScreens.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include "common/SwimTime.h"
#include "screenkit/AppContext.h"
#include "store/ControlRow.h"
#include "targetsplits/TargetLists.h"

void fill_stroke_list(Database& db, QComboBox* list) {
    list->clear();
    list->addItems(stroke_names(db));
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void fill_split_distance_list(Database& db, QComboBox* list) {
    list->clear();
    for (const QString& distance : distance_texts(db, 50)) {
        list->addItem(distance, int(leading_number(distance)));
    }
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

QPushButton* screen_button(QWidget* screen, const char* name) {
    return screen->findChild<QPushButton*>(QString::fromLatin1(name));
}

namespace {

class ReturnClicks : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->isEnabled()) return false;
        button->click();
        return true;
    }
};

}  // namespace

void click_focused_button_on_return(QWidget* screen) {
    auto* filter = new ReturnClicks(screen);
    for (QPushButton* button : screen->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(filter);
    }
}

void refresh_sounds_off(AppContext& app) {
    app.state.sounds_off = 0;
    if (const auto control = read_control(app.swim_db)) {
        app.state.sounds_off = control->soundsoff ? -1 : 0;
    }
}
