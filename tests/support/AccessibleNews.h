#pragma once

#include <QObject>
#include <QString>
#include <iosfwd>
#include <utility>
#include <vector>

class QAccessibleEvent;

// What the program tells assistive technology, caught where a platform's
// accessibility bridge gets it. Qt hands every notice of a change
// (QAccessible::updateAccessibility) to the platform's accessibility, which
// on the test platform passes it to the accessibility bridge plugins; the test
// support brings one that hands the notices to the AccessibleNews listening
// while the notice is sent. A text-change notice from an object without a
// text interface is dropped, as the desktop's bridge drops it.
class AccessibleNews {
public:
    AccessibleNews();
    ~AccessibleNews();
    AccessibleNews(const AccessibleNews&) = delete;
    AccessibleNews& operator=(const AccessibleNews&) = delete;

    // A change of an object's text as its notice tells it: `removed` taken out
    // and `inserted` put in at `position`, and the whole text the object's
    // text interface read as the notice came.
    struct TextChange {
        QObject* object = nullptr;
        int position = 0;
        QString removed;
        QString inserted;
        QString text;

        bool operator==(const TextChange&) const = default;
    };

    // The text changes told since listening began or the last clear(), of
    // every object or of `object` alone.
    const std::vector<TextChange>& textChanges() const { return m_textChanges; }
    std::vector<TextChange> textChangesOf(const QObject* object) const;

    // The objects the focus notices named, in the order they came, since
    // listening began or the last clear(): the last is where a screen reader
    // takes the focus to be.
    const std::vector<QObject*>& focusNotices() const { return m_focused; }

    // The names `object` read as each of its name-change notices came.
    std::vector<QString> namesToldOf(const QObject* object) const;

    // A move of an object's selection as its notice tells it: from `start` to
    // `end` (-1 for none), and the text the object's text interface gives
    // there as the notice came: what a screen reader says is selected.
    struct SelectionChange {
        QObject* object = nullptr;
        int start = -1;
        int end = -1;
        QString selected;

        bool operator==(const SelectionChange&) const = default;
    };
    std::vector<SelectionChange> selectionChangesOf(const QObject* object) const;

    void clear() {
        m_textChanges.clear();
        m_focused.clear();
        m_names.clear();
        m_selectionChanges.clear();
    }

    // Used by the bridge: the notice of one change.
    void hear(QAccessibleEvent* event);

private:
    AccessibleNews* m_outer;  // the one listening before, which hears again after
    std::vector<TextChange> m_textChanges;
    std::vector<QObject*> m_focused;
    std::vector<std::pair<QObject*, QString>> m_names;
    std::vector<SelectionChange> m_selectionChanges;
};

// Printed as the test's failure message shows a text change.
void PrintTo(const AccessibleNews::TextChange& change, std::ostream* out);
void PrintTo(const AccessibleNews::SelectionChange& change, std::ostream* out);
