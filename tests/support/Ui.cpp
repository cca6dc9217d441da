#include "support/Ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace ui {

namespace {

void requireUsable(QWidget* widget, const QString& name) {
    if (!widget->isVisibleTo(widget->window())) {
        throw ControlError(name.toStdString() + " is hidden");
    }
    if (!widget->isEnabled()) throw ControlError(name.toStdString() + " is disabled");
}

}  // namespace

void click(QObject* root, const QString& name) {
    auto* button = find<QAbstractButton>(root, name);
    requireUsable(button, name);
    button->click();
    QApplication::processEvents();
}

void type(QObject* root, const QString& name, const QString& typed) {
    auto* box = find<QLineEdit>(root, name);
    requireUsable(box, name);
    if (box->isReadOnly()) throw ControlError(name.toStdString() + " is read-only");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    box->clear();
    QTest::keyClicks(box, typed);
    Q_EMIT box->editingFinished();
    QApplication::processEvents();
}

void setText(QObject* root, const QString& name, const QString& value) {
    auto* box = find<QLineEdit>(root, name);
    requireUsable(box, name);
    box->setText(value);
    Q_EMIT box->textEdited(box->text());
    Q_EMIT box->editingFinished();
    QApplication::processEvents();
}

void pick(QObject* root, const QString& name, const QString& itemText) {
    auto* list = find<QComboBox>(root, name);
    requireUsable(list, name);
    const int index = list->findText(itemText, Qt::MatchFixedString);
    if (index < 0) {
        throw ControlError(name.toStdString() + " has no item " + itemText.toStdString());
    }
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
    QApplication::processEvents();
}

QString text(QObject* root, const QString& name) {
    QObject* control = find<QObject>(root, name);
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* line = qobject_cast<QLineEdit*>(control)) return line->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(control)) return rich->toPlainText();
    if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
    if (auto* widget = qobject_cast<QWidget*>(control)) return widget->windowTitle();
    throw ControlError(name.toStdString() + " shows no text");
}

bool isEnabled(QObject* root, const QString& name) {
    return find<QWidget>(root, name)->isEnabled();
}

bool isVisible(QObject* root, const QString& name) {
    QWidget* widget = find<QWidget>(root, name);
    return widget->isVisibleTo(widget->window());
}

QStringList items(QObject* root, const QString& name) {
    auto* list = find<QComboBox>(root, name);
    QStringList all;
    for (int i = 0; i < list->count(); ++i) all << list->itemText(i);
    return all;
}

}  // namespace ui

namespace ui {

QString cell(QAbstractItemView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
}

QStringList rowTexts(QAbstractItemView* view, int row) {
    QStringList texts;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        texts << cell(view, row, column);
    }
    return texts;
}

QStringList tableTexts(QAbstractItemView* view, int firstRow) {
    QStringList rows;
    for (int row = firstRow; row < view->model()->rowCount(); ++row) {
        rows << rowTexts(view, row).join(QStringLiteral(" | "));
    }
    return rows;
}

void clickCell(QAbstractItemView* view, int row, int column) {
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

}  // namespace ui
