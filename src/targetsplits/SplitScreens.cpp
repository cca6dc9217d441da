#include "targetsplits/SplitScreens.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/AppContext.h"
#include "platform/Services.h"
#include "store/ControlRow.h"
#include "swimtimes/TimeList.h"

void style_heading(QLabel* heading) {
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    heading->setFont(font);
}

QButtonGroup* course_group(QWidget* owner, QRadioButton* shortCourse, QRadioButton* longCourse,
                           QRadioButton* yards) {
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* option : {shortCourse, longCourse, yards}) group->addButton(option);
    return group;
}

void fill_stroke_list(Database& db, QComboBox* list) {
    list->clear();
    list->addItems(stored_strokes(db));
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void fill_split_distance_list(Database& db, QComboBox* list) {
    list->clear();
    for (int distance : stored_distances(db)) {
        if (distance > 50) list->addItem(QString::number(distance), distance);
    }
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

bool guarded(AppContext& app, const QString& proc, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const DbError& error) {
        show_dao_error(app, error, proc);
    }
    return false;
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
