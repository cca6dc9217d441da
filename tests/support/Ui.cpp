/*
 * Drives Qt widgets for tests as a user would, with real mouse clicks, focus moves and key
 * presses, and throws ControlError when a control is hidden, disabled, unfocusable or missing what
 * the test asks for. Each step ends by processing events, so the slots it sets off have run before
 * the test looks. Reading helpers return texts, list items and table cells. The second half checks
 * a screen for assistive technology: each check walks the screen's shown children and returns one
 * line per problem, an empty list when there is none. Names are compared through heard(); the
 * change checks rely on AccessibleNews to collect the notices sent while they edit a label or step
 * a list.
 */
#include "support/Ui.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QGraphicsView>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "screenkit/DateBox.h"
#include "screenkit/LabelAccessibility.h"
#include "support/AccessibleNews.h"
#include "support/ScreenDriving.h"

namespace ui {

namespace {

void requireUsable(QWidget* widget, const QString& name) {
    // Visibility is judged against the control's own window, so a control hidden by a hidden
    // parent counts as hidden even before the window is shown.
    if (!widget->isVisibleTo(widget->window())) {
        throw ControlError(name.toStdString() + " is hidden");
    }
    if (!widget->isEnabled()) throw ControlError(name.toStdString() + " is disabled");
}

// Brings the control's window to the front, as the user's click into it does.
void activate(QWidget* control, const QString& name) {
    QWidget* window = control->window();
    // A window never shown takes no mouse or key input, so driving a control on it fails here
    // instead of silently doing nothing.
    if (!window->isVisible()) {
        throw ControlError(name.toStdString() + " is on a window that is not shown");
    }
    if (QApplication::activeWindow() != window) {
        // The window is made active and awaited only when it is not already active, so key events
        // reach its focus widget.
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window)) {
            throw ControlError(name.toStdString() + ": its window does not become active");
        }
    }
}

// Puts the focus in the box as a click into it does, its window brought to
// the front first. The focus leaving another box runs that box's checks.
void enter(QLineEdit* box, const QString& name) {
    activate(box, name);
    // The box is clicked only when the focus is elsewhere; processing events lets the box being
    // left run its focus-out checks before the focus is tested.
    if (QApplication::focusWidget() != box) {
        QTest::mouseClick(box, Qt::LeftButton);
        QApplication::processEvents();
    }
    if (QApplication::focusWidget() != box) {
        throw ControlError(name.toStdString() + " does not take the focus");
    }
}

// Leaves the box with Tab, as the user does: its checks run as the focus goes.
void leave(QLineEdit* box) {
    // Tab is pressed only if the box still holds the focus, because one of its own handlers may
    // already have moved it.
    if (QApplication::focusWidget() == box) QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
}

}  // namespace

void click(QObject* root, const QString& name) {
    auto* button = find<QAbstractButton>(root, name);
    requireUsable(button, name);
    // A button on a window that is not shown cannot take a mouse event, so its click() is called
    // instead, with no focus change.
    if (button->window()->isVisible()) {
        // A real press and release where the button takes a click (a check
        // box or option takes it on its mark and caption only): the focus
        // moves as the user's mouse moves it, and a box left by it runs its
        // checks first.
        activate(button, name);
        QPoint at = button->rect().center();
        QStyleOptionButton option;
        option.initFrom(button);
        // A check box or option toggles only on its mark and caption, and the centre of a wide
        // widget can fall in empty space past the caption, so the style's click area is aimed at
        // instead.
        if (qobject_cast<QCheckBox*>(button)) {
            at = button->style()
                     ->subElementRect(QStyle::SE_CheckBoxClickRect, &option, button)
                     .center();
        } else if (qobject_cast<QRadioButton*>(button)) {
            at = button->style()
                     ->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button)
                     .center();
        }
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    } else {
        button->click();
    }
    QApplication::processEvents();
}

void type(QObject* root, const QString& name, const QString& typed) {
    auto* box = find<QLineEdit>(root, name);
    requireUsable(box, name);
    if (box->isReadOnly()) throw ControlError(name.toStdString() + " is read-only");
    enter(box, name);
    // Select-all then Backspace empties the box through the key path, so its handlers see the
    // deletion before the new text arrives.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // Typed into whatever holds the focus now, which is the box unless a handler moved the focus.
    QTest::keyClicks(QApplication::focusWidget(), typed);
    leave(box);
}

void typeDate(QObject* root, const QString& name, const QDate& date) {
    auto* picker = find<QDateEdit>(root, name);
    requireUsable(picker, name);
    activate(picker, name);
    // Reached as Tab reaches it, the box selects its first part. The digits
    // are typed alone: a part once full moves on to the next by itself.
    picker->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (QApplication::focusWidget() != picker) {
        throw ControlError(name.toStdString() + " does not take the focus");
    }
    // With the format dd/MM/yyyy, 14 December 2026 shows as "14/12/2026" and becomes the keys
    // "14122026"; the separators are never typed.
    QString digits = date.toString(picker->displayFormat());
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    QTest::keyClicks(picker, digits);
    // Tab leaves the picker, so its value is committed and its checks run.
    QTest::keyClick(picker, Qt::Key_Tab);
    QApplication::processEvents();
}

void clickDatePart(QDateTimeEdit* box, QDateTimeEdit::Section part) {
    const QString name = box->objectName();
    requireUsable(box, name);
    activate(box, name);
    auto* area = box->findChild<QLineEdit*>();
    if (!area) throw ControlError(name.toStdString() + " has no text area");
    // The parts stand in the shown text in their order, each as the box shows
    // it now, between the marks of the form.
    const QString shown = area->text();
    qsizetype from = 0;
    qsizetype start = -1;
    qsizetype length = 0;
    // Each part's text is searched for after the previous match: with "01/01/2026" the day "01" is
    // found at 0, then the search starts at 2 and the month "01" is found at 3. The loop stops
    // once the wanted part is found.
    for (int i = 0; i < box->sectionCount() && start < 0; ++i) {
        const QString partText = box->sectionText(box->sectionAt(i));
        const qsizetype at = shown.indexOf(partText, from);
        if (at < 0) throw ControlError(name.toStdString() + ": a part is not in its text");
        if (box->sectionAt(i) == part) {
            start = at;
            length = partText.size();
        }
        from = at + partText.size();
    }
    if (start < 0) throw ControlError(name.toStdString() + " has no such part");
    // Where the text area draws its text: measured from where it reports its
    // cursor to input methods.
    const QFontMetrics metrics(area->font());
    const auto advance = [&](qsizetype characters) {
        return metrics.horizontalAdvance(shown.left(characters));
    };
    // The x at which the text starts is the cursor's x minus the width of the text before the
    // cursor; this allows for the frame's padding and any scrolling. With the cursor at character
    // 3, at x 40, and 24 pixels for those three characters, the origin is 16.
    const int origin = area->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() -
                       advance(area->cursorPosition());
    // The click lands midway between the part's two edges: with start 3, length 2, advance(3) 24
    // and advance(5) 40, x is 16 + 32 = 48.
    const QPoint middle(origin + (advance(start) + advance(start + length)) / 2,
                        area->height() / 2);
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, middle);
    QApplication::processEvents();
    if (QApplication::focusWidget() != box) {
        throw ControlError(name.toStdString() + " does not take the focus");
    }
}

void typeIntoDate(QDateTimeEdit* box, QDateTimeEdit::Section part, const QString& keys) {
    const QString name = box->objectName();
    if (part == QDateTimeEdit::NoSection) {
        requireUsable(box, name);
        activate(box, name);
        if (QApplication::focusWidget() == box) box->clearFocus();
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (QApplication::focusWidget() != box) {
            throw ControlError(name.toStdString() + " does not take the focus");
        }
    } else {
        clickDatePart(box, part);
    }
    // The keys go to whatever holds the focus, parsed as keys() below parses them.
    ui::keys(keys);
}

namespace {

// Alt and a letter as the keyboard gives them: the screen's shortcuts are
// looked up as the letter is pressed. (QTest looks them up again as it is
// released, which no platform does; the releases go to the control directly.)
void altKey(QWidget* control, char letter) {
    // The focus is read again after the press, because the shortcut may have moved it or closed
    // the window. With no focus, the releases are dropped.
    QTest::keyPress(control, letter, Qt::AltModifier);
    QWidget* now = QApplication::focusWidget();
    if (!now) return;
    // Qt's letter key codes equal the uppercase ASCII codes, so 'a' becomes Qt::Key_A.
    const auto key = Qt::Key(QChar::fromLatin1(letter).toUpper().unicode());
    QKeyEvent letterUp(QEvent::KeyRelease, key, Qt::AltModifier,
                       QString(QChar::fromLatin1(letter)));
    QApplication::sendEvent(now, &letterUp);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(now, &altUp);
}

// Opens the control's menu as the keyboard's menu key does and chooses Paste
// with its key.
void pasteFromMenu(QWidget* control) {
    bool chosen = false;
    // A context menu may run its own event loop inside sendEvent; this zero timer fires inside
    // that loop and presses P on the open menu. `chosen` records whether a menu was there at all.
    QTimer::singleShot(0, control, [&chosen] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            chosen = true;
            QTest::keyClick(menu, Qt::Key_P);
        }
    });
    const QPoint middle(control->width() / 2, control->height() / 2);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, middle, control->mapToGlobal(middle));
    QApplication::sendEvent(control, &menu);
    QApplication::processEvents();
    if (!chosen) throw ControlError(control->objectName().toStdString() + " opens no menu");
    // The window the menu closed over is active again, as the desktop makes
    // it (the offscreen platform leaves no window active).
    if (QApplication::activeWindow() != control->window()) {
        QApplication::setActiveWindow(control->window());
        if (!QTest::qWaitForWindowActive(control->window())) {
            throw ControlError(control->objectName().toStdString() + "'s window stays inactive");
        }
    }
}

// A middle-click into a date box's text where its cursor stands, the system's
// selection holding `text`.
void middleClickPaste(QWidget* control, const QString& text) {
    if (!qobject_cast<DateBox*>(control)) {
        throw ControlError(control->objectName().toStdString() + " is no date box");
    }
    auto* area = control->findChild<QLineEdit*>();
    // The selection source is set for this one click only and emptied afterwards, so later pastes
    // are unaffected.
    set_mouse_selection_source([text] { return text; });
    // Aimed at the cursor's own x, so the paste lands where the cursor already stands.
    const QPoint at(area->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(),
                    area->height() / 2);
    QTest::mouseClick(area, Qt::MiddleButton, Qt::NoModifier, at);
    set_mouse_selection_source({});
}

}  // namespace

void keys(const QString& script) {
    static const QHash<QString, Qt::Key> named{
        {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Delete"), Qt::Key_Delete},
        {QStringLiteral("Home"), Qt::Key_Home},
        {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("Left"), Qt::Key_Left},
        {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Return"), Qt::Key_Return},
    };
    // Characters outside braces are typed one at a time, and "{Name}" names a key or action, so
    // "12{Tab}3" types 1, 2, Tab, 3. A '{' with no closing '}' is typed as itself.
    for (qsizetype at = 0; at < script.size();) {
        // Read again for each key, since the key before may have moved the focus.
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            throw ControlError("no control has the focus to type " + script.toStdString());
        const qsizetype end =
            script[at] == QLatin1Char('{') ? script.indexOf(QLatin1Char('}'), at) : -1;
        if (end < 0) {
            // A character outside the Basic Multilingual Plane is one key.
            if (script[at].isHighSurrogate() && at + 1 < script.size()) {
                // Both halves of a surrogate pair are sent in one event, so the control receives a
                // single character.
                QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, script.mid(at, 2),
                                    Qt::NoModifier);
                at += 2;
            } else {
                QTest::keyClicks(focused, script.mid(at, 1));
                ++at;
            }
            continue;
        }
        const QString token = script.mid(at + 1, end - at - 1);
        // Parsing resumes after the '}'. The offsets 6, 10, 12, 5 and 12 below are the lengths of
        // the prefixes, so "{Paste=12:30}" pastes "12:30".
        at = end + 1;
        if (named.contains(token)) {
            QTest::keyClick(focused, named.value(token));
        } else if (token == QLatin1String("Backtab")) {
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (token.startsWith(QLatin1String("Paste="))) {
            QApplication::clipboard()->setText(token.mid(6));
            QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        } else if (token.startsWith(QLatin1String("MenuPaste="))) {
            QApplication::clipboard()->setText(token.mid(10));
            pasteFromMenu(focused);
        } else if (token.startsWith(QLatin1String("MiddlePaste="))) {
            middleClickPaste(focused, token.mid(12));
        } else if (token.startsWith(QLatin1String("Drop="))) {
            dropText(focused, token.mid(5));
        } else if (token.startsWith(QLatin1String("InputMethod="))) {
            QInputMethodEvent commit;
            commit.setCommitString(token.mid(12));
            QApplication::sendEvent(focused, &commit);
        } else if (token.size() == 6 && token.startsWith(QLatin1String("Ctrl+"))) {
            QTest::keyClick(focused, token.back().toLower().toLatin1(), Qt::ControlModifier);
        } else if (token.size() == 5 && token.startsWith(QLatin1String("Alt+"))) {
            altKey(focused, token.back().toLower().toLatin1());
        } else {
            throw ControlError("no such key " + token.toStdString());
        }
        // Only named tokens get an event pass here; plain characters go straight on to the next
        // one.
        QApplication::processEvents();
    }
}

void setText(QObject* root, const QString& name, const QString& value) {
    auto* box = find<QLineEdit>(root, name);
    requireUsable(box, name);
    enter(box, name);
    // A paste with Ctrl+V: the text arrives whole, past the box's key filter.
    QApplication::clipboard()->setText(value);
    // Selecting all first makes the paste replace the box's whole text.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    leave(box);
}

void pick(QObject* root, const QString& name, const QString& itemText) {
    auto* list = find<QComboBox>(root, name);
    requireUsable(list, name);
    // MatchFixedString matches the whole item text, ignoring case.
    const int index = list->findText(itemText, Qt::MatchFixedString);
    if (index < 0) {
        throw ControlError(name.toStdString() + " has no item " + itemText.toStdString());
    }
    activate(list, name);
    // A click opens the list (on an editable one Alt+Down does); the item is
    // highlighted as the mouse over it does and taken with Return.
    QTest::mouseClick(list, Qt::LeftButton);
    QApplication::processEvents();
    QAbstractItemView* popup = list->view();
    // On an editable list the click may land in its text area without opening the list; Alt+Down
    // is tried only when the list holds the focus.
    if (!popup->isVisible() && QApplication::focusWidget() == list) {
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
    }
    if (!popup->isVisible()) throw ControlError(name.toStdString() + " does not open its list");
    // The index uses the list's own model column and root, so a list showing another column of its
    // model highlights the right row before Return takes it.
    popup->setCurrentIndex(
        list->model()->index(index, list->modelColumn(), list->rootModelIndex()));
    QTest::keyClick(popup, Qt::Key_Return);
    QApplication::processEvents();
}

QString text(QObject* root, const QString& name) {
    QObject* control = find<QObject>(root, name);
    // Order matters: specific kinds are tried before the QWidget fallback, which returns the
    // window title (a screen's, for instance). A QObject that is not a widget throws.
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
    // The same rule as requireUsable: shown within its window, whatever the window's own state.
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
    // Reads the model's display text at the root level, whatever the view scrolls to or hides.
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
        // A row's cells are joined with " | ", so cells "Ann" and "50" give "Ann | 50"; rows
        // before firstRow are skipped.
        rows << rowTexts(view, row).join(QStringLiteral(" | "));
    }
    return rows;
}

void clickCell(QAbstractItemView* view, int row, int column) {
    const QModelIndex index = view->model()->index(row, column);
    // Scrolled into view first, so the cell's rectangle lies inside the viewport the click is sent
    // to.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

}  // namespace ui

namespace ui {

namespace {

// Part of another control (a spin box's edit, a combo box's list, a table's
// header or cell editor): the user reaches the control, not its parts.
bool isInnerPart(QWidget* widget, QWidget* screen) {
    // The walk stops at the screen, so the screen's own kind never counts.
    for (QWidget* up = widget->parentWidget(); up && up != screen; up = up->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QComboBox*>(up) ||
            qobject_cast<QAbstractItemView*>(up)) {
            return true;
        }
    }
    return false;
}

bool isValueLabel(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    // A value label is framed and shows text, not a picture: it is read like a control though it
    // takes no focus.
    return label && label->frameShape() != QFrame::NoFrame && label->pixmap().isNull();
}

bool isReached(QWidget* widget, QWidget* screen) {
    // A widget with a focus proxy is reached through its proxy, so it is not counted itself.
    if (!widget->isVisibleTo(screen) || widget->focusProxy() || isInnerPart(widget, screen)) {
        return false;
    }
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractItemView*>(widget) ||
           qobject_cast<QGraphicsView*>(widget) || isValueLabel(widget);
}

// A caption as it is heard: spacing, case and a closing colon or full stop aside.
QString heard(const QString& text) {
    static const QRegularExpression closing(QStringLiteral("[\\s:.]+$"));
    // "  Swimmer : " becomes "swimmer".
    return text.simplified().remove(closing).toCaseFolded();
}

// The name assistive technology hears for a control, as Qt's accessibility
// layer reports it; a value label's own caption.
QString heardName(QWidget* widget) {
    // A value label's accessible Name is the value it shows (unreadValues checks this), so its
    // caption comes from accessibleName instead.
    if (isValueLabel(widget)) return widget->accessibleName();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : widget->accessibleName();
}

// A text with its mnemonic marks taken out, "&&" read as one '&'.
QString withoutMnemonics(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&Save" becomes "Save" and "A && B" becomes "A & B"; a lone '&' at the end stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// The caption a sighted user reads for a control: a button's own text, else
// the text of a shown label whose buddy it is; empty for a control without
// one. (An option's label names the choice its options share.)
QString visibleCaption(QWidget* widget, QWidget* screen) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return withoutMnemonics(button->text()).simplified();
    }
    // The first shown label whose buddy is this control gives its caption.
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (label->buddy() == widget && label->isVisibleTo(screen)) {
            return shown_label_text(*label);
        }
    }
    return {};
}

// The placeholder a box or list shows while it holds nothing, if any.
QString shownPlaceholder(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        // A placeholder counts only while it is actually shown: a box with no text, or a list with
        // no current item.
        if (line->text().isEmpty()) return line->placeholderText();
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        if (list->currentIndex() < 0) return list->placeholderText();
    }
    return {};
}

QString describe(QWidget* widget) {
    QString name = widget->objectName();
    // A control with no name is described by its nearest named ancestor, as in "unnamed in Panel
    // (QLineEdit)".
    if (name.isEmpty()) {
        name = QStringLiteral("unnamed");
        for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
            if (!up->objectName().isEmpty()) {
                name += QStringLiteral(" in ") + up->objectName();
                break;
            }
        }
    }
    return name + QStringLiteral(" (") + QString::fromLatin1(widget->metaObject()->className()) +
           QLatin1Char(')');
}

}  // namespace

QStringList unnamedControls(QWidget* screen) {
    QStringList unnamed;
    // Every reached control is checked, and one control can yield several lines.
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        if (!isReached(widget, screen)) continue;
        const QString name = heardName(widget);
        // A blank name makes the other checks pointless, so the control is listed once and
        // skipped.
        if (name.trimmed().isEmpty()) {
            unnamed << describe(widget);
            continue;
        }
        const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
        if (name != name.simplified()) {
            unnamed << describe(widget) + QStringLiteral(" heard as ") + quoted +
                           QStringLiteral(", with stray blanks");
        }
        const QString caption = visibleCaption(widget, screen);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        // Value labels get no value here, since their Name is their value by design.
        const QString value =
            face && !isValueLabel(widget) ? face->text(QAccessible::Value) : QString();
        // The heard name must contain the heard caption, so a control named "Swimmer name" with
        // the caption "Swimmer:" passes.
        if (!caption.isEmpty() && !heard(name).contains(heard(caption))) {
            unnamed << describe(widget) + QStringLiteral(" heard as ") + quoted +
                           QStringLiteral(", its caption reads ") + caption;
        } else if (!value.trimmed().isEmpty() && heard(name) == heard(value) &&
                   heard(caption) != heard(value) &&
                   heard(widget->accessibleName()) != heard(value)) {
            unnamed << describe(widget) + QStringLiteral(" heard by its value ") + value;
        }
        const QString placeholder = shownPlaceholder(widget).trimmed();
        // A placeholder that is the only visible hint must also appear in the name or the
        // description.
        if (!placeholder.isEmpty() && !name.contains(placeholder, Qt::CaseInsensitive) &&
            !widget->accessibleDescription().contains(placeholder, Qt::CaseInsensitive)) {
            unnamed << describe(widget) + QStringLiteral(" shows only the placeholder ") +
                           placeholder;
        }
    }
    return unnamed;
}

}  // namespace ui

namespace ui {

QStringList unreadValues(QWidget* screen) {
    QStringList unread;
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(screen) || isInnerPart(label, screen)) continue;
        const QString shown = shown_label_text(*label);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        const QString name = face ? face->text(QAccessible::Name).simplified() : QString();
        // A label showing no text is listed only if it still has a name and holds no picture,
        // whose name is its caption.
        if (shown.isEmpty()) {
            // An empty box says nothing; a picture is named by its caption.
            const bool picture =
                !label->pixmap().isNull() || !label->picture().isNull() || label->movie();
            if (!picture && !name.isEmpty()) {
                unread << describe(label) + QStringLiteral(" shows nothing, read as ") + name;
            }
            continue;
        }
        // A label's accessible Name must be what it shows; a label with no accessibility interface
        // is listed as well.
        if (!face || heard(name) != heard(shown)) {
            unread << describe(label) + QStringLiteral(" shows ") + shown +
                          QStringLiteral(", read as ") + name;
            continue;
        }
        // A caption that differs from the shown text must reach the user as the description or as
        // the Name of a label relation.
        const QString caption = label->accessibleName().simplified();
        if (caption.isEmpty() || heard(caption) == heard(shown)) continue;
        bool captioned = heard(face->text(QAccessible::Description)).contains(heard(caption));
        for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
            captioned = captioned || heard(other->text(QAccessible::Name)) == heard(caption);
        }
        if (!captioned) {
            unread << describe(label) + QStringLiteral(" shows ") + shown +
                          QStringLiteral(", its caption ") + caption +
                          QStringLiteral(" is neither its description nor its label");
        }
    }
    return unread;
}

QStringList untoldValueChanges(QWidget* screen) {
    QStringList untold;
    AccessibleNews news;
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(screen) || isInnerPart(label, screen) ||
            !label->pixmap().isNull()) {
            continue;
        }
        const QString caption = label->accessibleName().simplified();
        // Only value labels are tried: those whose caption differs from what they show.
        if (caption.isEmpty() || heard(caption) == heard(shown_label_text(*label))) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        if (!face) continue;  // listed by unreadValues
        const QString before = label->text();
        // The new text always differs from the shown one: a label already showing "12:34.56" is
        // set to "12:34.57".
        const QString after = shown_label_text(*label) == QLatin1String("12:34.56")
                                  ? QStringLiteral("12:34.57")
                                  : QStringLiteral("12:34.56");
        // Cleared just before the change, so only notices caused by this setText are counted.
        news.clear();
        label->setText(after);
        QApplication::processEvents();
        const std::vector<QString> told = news.namesToldOf(label);
        const QString name = face->text(QAccessible::Name);
        // The Name must follow the new text, and the last name notice must carry that new text.
        if (name != after) {
            untold << describe(label) + QStringLiteral(" shows ") + after +
                          QStringLiteral(", named \"") + name + QLatin1Char('"');
        } else if (told.empty() || told.back() != after) {
            untold << describe(label) + QStringLiteral(" came to show ") + after +
                          QStringLiteral(", untold");
        }
        // The old text is put back, so the screen is left as it was; the notices from restoring
        // are not checked.
        label->setText(before);
        QApplication::processEvents();
    }
    return untold;
}

}  // namespace ui

namespace ui {

QStringList misheardFrames(QWidget* screen) {
    QStringList misheard;
    for (QGroupBox* frame : screen->findChildren<QGroupBox*>()) {
        if (!frame->isVisibleTo(screen) || isInnerPart(frame, screen)) continue;
        QString title = frame->title();
        // "&(.)" keeps the character after each '&', so "&Times" becomes "Times" and "&&" becomes
        // "&".
        title.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        // The expected name is the frame's accessible name if set, otherwise its title.
        const QString own = frame->accessibleName().trimmed().isEmpty() ? title.simplified()
                                                                        : frame->accessibleName();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(frame);
        const QString name = face ? face->text(QAccessible::Name).simplified() : QString();
        if (!face || heard(name) != heard(own)) {
            misheard << describe(frame) + QStringLiteral(" titled ") + title.simplified() +
                            QStringLiteral(", heard as ") + name;
        }
    }
    return misheard;
}

}  // namespace ui

namespace ui {

namespace {

// The lists a screen reader reads by their text: the visible pick-only lists a
// user reaches.
QList<QComboBox*> pickOnlyLists(QWidget* screen) {
    QList<QComboBox*> lists;
    for (QComboBox* list : screen->findChildren<QComboBox*>()) {
        // Editable lists are left out; they are read through their text area.
        if (!list->isEditable() && isReached(list, screen)) lists << list;
    }
    return lists;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

QStringList unreadListItems(QWidget* screen) {
    QStringList unread;
    for (QComboBox* list : pickOnlyLists(screen)) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        QAccessibleTextInterface* text = face ? face->textInterface() : nullptr;
        if (!text) {
            unread << describe(list) + QStringLiteral(" gives no text: its item ") +
                          quoted(list->currentText()) + QStringLiteral(" is not heard");
            continue;
        }
        // The full text, from 0 to the character count, must be exactly the current item.
        const QString read = text->text(0, text->characterCount());
        if (read != list->currentText()) {
            unread << describe(list) + QStringLiteral(" reads ") + quoted(read) +
                          QStringLiteral(" for its item ") + quoted(list->currentText());
        }
        const QString caption = list->accessibleName().trimmed().isEmpty()
                                    ? visibleCaption(list, screen)
                                    : list->accessibleName();
        if (caption.isEmpty()) continue;  // an unnamed control, listed by unnamedControls
        const QString name = face->text(QAccessible::Name);
        if (heard(name) != heard(caption)) {
            unread << describe(list) + QStringLiteral(" named ") + quoted(name) +
                          QStringLiteral(", its caption reads ") + caption;
        }
        const auto labels = face->relations(QAccessible::Label);
        if (!labels.isEmpty()) {
            // Only the first label relation is compared.
            const QString label = labels.first().first->text(QAccessible::Name);
            if (heard(label) != heard(caption)) {
                unread << describe(list) + QStringLiteral(" labelled ") + quoted(label) +
                              QStringLiteral(", its caption reads ") + caption;
            }
        }
    }
    return unread;
}

QStringList untoldItemChanges(QWidget* screen) {
    QStringList untold;
    AccessibleNews news;
    const QList<QComboBox*> lists = pickOnlyLists(screen);
    // QPointer turns null if an earlier pick deletes this list, and null lists are skipped.
    for (const QPointer<QComboBox> list : lists) {
        // A pick may hide, disable, refill or remove another list.
        if (!list || !isReached(list, screen) || !list->isEnabled() || list->count() < 2) {
            continue;
        }
        QAccessible::queryAccessibleInterface(list);  // as a screen reader has met it
        activate(list, list->objectName());
        list->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (QApplication::focusWidget() != list) {
            untold << describe(list) + QStringLiteral(" does not take the focus");
            continue;
        }
        // A press to another item, then one back to the item it showed
        // (unless it showed none).
        const bool onLast = list->currentIndex() == list->count() - 1;
        QList<Qt::Key> presses = {onLast ? Qt::Key_Up : Qt::Key_Down};
        if (list->currentIndex() >= 0) presses << (onLast ? Qt::Key_Down : Qt::Key_Up);
        for (const Qt::Key key : presses) {
            const QString keyName =
                key == Qt::Key_Up ? QStringLiteral("Up") : QStringLiteral("Down");
            const QString before = list->currentText();
            news.clear();
            // Sent to whatever holds the focus, which is the list after the check above.
            QTest::keyClick(QApplication::focusWidget(), key);
            QApplication::processEvents();
            // The press may have deleted the list, so the loop stops.
            if (!list) break;
            const QString after = list->currentText();
            // If the item did not change there is nothing to hear, and the press back is skipped.
            if (after == before) {
                untold << describe(list) + QStringLiteral(" picks nothing with ") + keyName;
                break;
            }
            const std::vector<AccessibleNews::TextChange> told = news.textChangesOf(list);
            const QString change = quoted(before) + QStringLiteral(" to ") + quoted(after) +
                                   QStringLiteral(" with ") + keyName;
            if (told.empty()) {
                untold << describe(list) + QStringLiteral(" changed from ") + change +
                              QStringLiteral(", untold");
            } else if (told.front().removed != before || told.back().inserted != after ||
                       told.back().text != after) {
                untold << describe(list) + QStringLiteral(" changed from ") + change +
                              QStringLiteral(", told as ") + quoted(told.front().removed) +
                              QStringLiteral(" to ") + quoted(told.back().inserted) +
                              QStringLiteral(" reading ") + quoted(told.back().text);
            }
        }
    }
    return untold;
}

}  // namespace ui
