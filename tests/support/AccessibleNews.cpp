/*
 * Catches what the program tells assistive technology so tests can read it back. Qt asks its
 * bridge plugins for a bridge by key; the static plugin here answers "kestrovanews" with a
 * NewsBridge, which passes each notice to the AccessibleNews in g_listening. Constructing an
 * AccessibleNews makes it that listener and keeps the one it replaced in m_outer, and destroying
 * it puts that one back. Listeners therefore nest and must end in reverse order of their start.
 * hear() files each notice by type into focus, name, selection or text-change records, and the
 * ...Of queries filter those records by object.
 */
#include "support/AccessibleNews.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QtPlugin>
#include <ostream>

namespace {

// The innermost live AccessibleNews, or null when no test listens; a notice that comes while it is
// null is lost, not kept for later.
AccessibleNews* g_listening = nullptr;

// The bridge the platform's accessibility hands every notice to.
class NewsBridge : public QAccessibleBridge {
public:
    // Ignored: each notice carries its own object and interface, so the root is never needed.
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        if (g_listening) g_listening->hear(event);
    }
};

}  // namespace

// Built into the tests as a static plugin (this file is compiled with
// QT_STATICPLUGIN) and imported below, so that the platform's accessibility
// finds it as it looks for its bridges, at its first notice.
class KestrovaNewsBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "AccessibleNews.json")
public:
    // Any key other than this one gets no bridge.
    QAccessibleBridge* create(const QString& key) override {
        return key == QLatin1String("kestrovanews") ? new NewsBridge : nullptr;
    }
};

// Registers the plugin with Qt's static plugin list, so it is found without any plugin file on
// disk.
Q_IMPORT_PLUGIN(KestrovaNewsBridgePlugin)

AccessibleNews::AccessibleNews() : m_outer(std::exchange(g_listening, this)) {}

// Restores the listener that was active before this one, which is why listeners must be destroyed
// in reverse order of their construction.
AccessibleNews::~AccessibleNews() {
    g_listening = m_outer;
}

// Keeps arrival order and matches by the object's address alone.
std::vector<AccessibleNews::TextChange> AccessibleNews::textChangesOf(const QObject* object) const {
    std::vector<TextChange> of;
    for (const TextChange& change : m_textChanges) {
        if (change.object == object) of.push_back(change);
    }
    return of;
}

// Gives only the names, in the order their notices came; an object with no name notices gives an
// empty vector.
std::vector<QString> AccessibleNews::namesToldOf(const QObject* object) const {
    std::vector<QString> names;
    for (const auto& [named, name] : m_names) {
        if (named == object) names.push_back(name);
    }
    return names;
}

std::vector<AccessibleNews::SelectionChange> AccessibleNews::selectionChangesOf(
    const QObject* object) const {
    std::vector<SelectionChange> of;
    for (const SelectionChange& change : m_selectionChanges) {
        if (change.object == object) of.push_back(change);
    }
    return of;
}

// Only focus, name, selection and the three text notices are recorded; every other type returns at
// the type check below.
void AccessibleNews::hear(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if (type == QAccessible::Focus) {
        m_focused.push_back(event->object());
        return;
    }
    if (type == QAccessible::NameChanged) {
        QAccessibleInterface* face = event->accessibleInterface();
        // The name is read from the interface as the notice arrives, so later renames do not
        // change it; with no interface an empty name is stored.
        m_names.emplace_back(event->object(), face ? face->text(QAccessible::Name) : QString());
        return;
    }
    if (type == QAccessible::TextSelectionChanged) {
        // Qt sends this type as a QAccessibleTextSelectionEvent, which the cast relies on.
        const auto* moved = static_cast<QAccessibleTextSelectionEvent*>(event);
        QAccessibleInterface* face = event->accessibleInterface();
        QAccessibleTextInterface* text = face ? face->textInterface() : nullptr;
        SelectionChange change{event->object(), moved->selectionStart(), moved->selectionEnd(),
                               QString()};
        // A negative start means no selection, so `selected` stays empty; start 2 and end 5 over
        // "abcdefg" store "cde".
        if (text && change.start >= 0) change.selected = text->text(change.start, change.end);
        m_selectionChanges.push_back(change);
        return;
    }
    if (type != QAccessible::TextUpdated && type != QAccessible::TextInserted &&
        type != QAccessible::TextRemoved) {
        return;
    }
    QAccessibleInterface* face = event->accessibleInterface();
    QAccessibleTextInterface* text = face ? face->textInterface() : nullptr;
    // A text notice from an object with no text interface is dropped here.
    if (!text) return;
    TextChange change;
    change.object = event->object();
    // The whole text is read at arrival, so it shows the text right after this change.
    change.text = text->text(0, text->characterCount());
    // Each notice type carries its own fields: an insertion leaves `removed` empty, a removal
    // leaves `inserted` empty.
    if (type == QAccessible::TextUpdated) {
        auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        change.position = updated->changePosition();
        change.removed = updated->textRemoved();
        change.inserted = updated->textInserted();
    } else if (type == QAccessible::TextInserted) {
        auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        change.position = inserted->changePosition();
        change.inserted = inserted->textInserted();
    } else {
        auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        change.position = removed->changePosition();
        change.removed = removed->textRemoved();
    }
    m_textChanges.push_back(change);
}

// GoogleTest calls this to show a TextChange in a failure message, for example: edit at 3: "ab" ->
// "x", reads "..."; a null object prints as "none".
void PrintTo(const AccessibleNews::TextChange& change, std::ostream* out) {
    const QString object = change.object ? change.object->objectName() : QStringLiteral("none");
    *out << object.toStdString() << " at " << change.position << ": \""
         << change.removed.toStdString() << "\" -> \"" << change.inserted.toStdString()
         << "\", reads \"" << change.text.toStdString() << '"';
}

void PrintTo(const AccessibleNews::SelectionChange& change, std::ostream* out) {
    const QString object = change.object ? change.object->objectName() : QStringLiteral("none");
    *out << object.toStdString() << " selects " << change.start << " to " << change.end << ": \""
         << change.selected.toStdString() << '"';
}

#include "AccessibleNews.moc"
