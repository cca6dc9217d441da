/*
 * Drives widgets as a user would. Keys go through QTest to whichever widget holds the focus,
 * clicks land on computed points of a view's viewport, and drops arrive as a full event sequence.
 * Controls are found by object name through the ui helpers. focused climbs from the focus widget
 * to the nearest form-named control, and expectShowDataEntersList uses it to follow the focus.
 * pressAccessibly throws ControlError when the accessibility layer cannot press the button.
 */
#include "support/ScreenDriving.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

#include "screenkit/KitChart.h"
#include "screenkit/Widgets.h"
#include "support/Ui.h"

namespace ui {

void typeIn(QWidget* root, const QString& name, const QString& text) {
    auto* box = find<QLineEdit>(root, name);
    box->setFocus(Qt::TabFocusReason);
    // Selecting all and then pressing Backspace empties the box with a key, so edit handlers see
    // the change as typed.
    box->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void tab() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void keyIn(QWidget* root, const QString& name, Qt::Key key) {
    find<QWidget>(root, name)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), key);
}

void dropText(QWidget* target, const QString& text) {
    QMimeData data;
    data.setText(text);
    // Four pixels in from the bottom-right corner, e.g. (96, 36) in a 100 by 40 box, so the drop
    // falls after any text.
    const QPointF at(target->width() - 4, target->height() - 4);
    // Enter, then move, then drop: the order a real drag delivers.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QApplication::processEvents();
}

void mouseClick(QWidget* root, const QString& name) {
    QTest::mouseClick(find<QAbstractButton>(root, name), Qt::LeftButton);
}

void pressAccessibly(QWidget* root, const QString& name) {
    auto* button = find<QAbstractButton>(root, name);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    // No interface, no action interface or no Press action all end in a throw.
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        throw ControlError(name.toStdString() + " has no Press action");
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press shows the button down a moment, then clicks it.
    if (!QTest::qWaitFor([button] { return !button->isDown(); }, 2000)) {
        throw ControlError(name.toStdString() + " stays pressed");
    }
    QApplication::processEvents();
}

void clickRow(QAbstractItemView* view, int row) {
    clickCell(view, row, 1);
    QApplication::processEvents();
}

void openRow(QAbstractItemView* view, int row) {
    const QModelIndex index = view->model()->index(row, 0);
    // The click makes the row current and focuses the view, so Return goes to it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void doubleClickRow(QAbstractItemView* view, int row) {
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QApplication::processEvents();
}

QStringList joinedRows(QAbstractItemView* view, const QString& separator) {
    const QAbstractItemModel* model = view->model();
    QStringList rows;
    // Reads the model's display text, not the painted cells; cells "a" and "b" with separator ", "
    // give "a, b".
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells << model->index(row, column).data().toString();
        }
        rows << cells.join(separator);
    }
    return rows;
}

QString focused() {
    // The inner box of a date box or an editable list is named by Qt, not by
    // the form: the control is the nearest named widget around it.
    QWidget* widget = QApplication::focusWidget();
    // Qt's own inner widgets are unnamed or named qt_...; the climb stops at the first other name,
    // or gives "(none)" when it passes the top.
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))) {
        widget = widget->parentWidget();
    }
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

void expectShowDataEntersList(QWidget* screen) {
    const std::string name = screen->objectName().toStdString();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    EXPECT_EQ(focused(), "CmbSwimmer") << name;
    // Return on Show Data must fill the list and move the focus into it with row 0 current.
    keyIn(screen, QStringLiteral("Cmdgetdata"), Qt::Key_Return);
    EXPECT_EQ(focused(), "ListView1") << name;
    EXPECT_EQ(find<QAbstractItemView>(screen, QStringLiteral("ListView1"))->currentIndex().row(), 0)
        << name;
    tab();
    EXPECT_NE(focused(), "ListView1") << name << ": Tab leaves the list";
}

bool isNextStep(QWidget* root, const QString& name) {
    return is_next_step(find<QAbstractButton>(root, name));
}

QStringList graphTableLines(QWidget* screen) {
    // A trailing newline gives an empty last line.
    return find<QPlainTextEdit>(screen, QStringLiteral("txtdata"))->toPlainText().split('\n');
}

KitChart* graphChart(QWidget* screen) {
    return find<KitChart>(screen, QStringLiteral("MSChart1"));
}

}  // namespace ui
