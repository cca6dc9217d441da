#include "screenkit/LabelAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>

namespace {

AccessibleUpdateSink g_sink = &QAccessible::updateAccessibility;

// The label's text as Qt names an unnamed label: markup read as plain text,
// mnemonic marks taken out where the label is the caption of a buddy.
QString plainLabelText(const QLabel& label) {
    QString text = label.text();
    if (label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    if (label.buddy()) text = without_mnemonics(text);
    return text;
}

bool showsPicture(const QLabel& label) {
    return !label.pixmap().isNull() || !label.picture().isNull() || label.movie();
}

// The name assistive technology hears for a label: a value label's shown text,
// else its accessible name, else its text.
QString heardName(const QLabel& label) {
    if (is_value_label(label)) return shown_label_text(label);
    QString name = label.accessibleName();
    if (name.isEmpty()) name = plainLabelText(label);
    return name;
}

// The label beside a value label that reads its caption: a shown text label of
// the same parent, itself no value label.
QLabel* captionLabelOf(const QLabel& value) {
    const QWidget* parent = value.parentWidget();
    if (!parent) return nullptr;
    const QString caption = comparable_caption(value.accessibleName());
    for (QObject* child : parent->children()) {
        auto* label = qobject_cast<QLabel*>(child);
        if (!label || label == &value || label->isHidden() || is_value_label(*label)) continue;
        if (comparable_caption(shown_label_text(*label)) == caption) return label;
    }
    return nullptr;
}

// The value labels `caption` reads the caption of.
QList<QLabel*> valueLabelsCaptionedBy(const QLabel& caption) {
    QList<QLabel*> captioned;
    const QWidget* parent = caption.parentWidget();
    if (!parent || is_value_label(caption)) return captioned;
    for (QObject* child : parent->children()) {
        auto* label = qobject_cast<QLabel*>(child);
        if (label && label != &caption && is_value_label(*label) &&
            captionLabelOf(*label) == &caption) {
            captioned << label;
        }
    }
    return captioned;
}

// Notices, as a label is drawn, that a label with an accessible name is heard
// by another name than it was last (a value label showing another value), and
// passes the news on. A label has no signal for a changed text; it repaints
// whenever its text changes and it is shown. (Qt tells a changed text itself
// only for a label without an accessible name.)
class ShownValueWatcher : public QObject {
public:
    using QObject::QObject;

    static ShownValueWatcher* instance() {
        static QPointer<ShownValueWatcher> watcher;
        if (!watcher) watcher = new ShownValueWatcher(QCoreApplication::instance());
        return watcher;
    }

    void watch(QLabel* label) {
        m_lastHeard.insert(label, heardName(*label));
        label->installEventFilter(this);
        connect(label, &QObject::destroyed, this,
                [this](QObject* gone) { m_lastHeard.remove(gone); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* label = static_cast<QLabel*>(watched);
            const QString heard = heardName(*label);
            auto last = m_lastHeard.find(watched);
            if (last != m_lastHeard.end() && *last != heard) {
                *last = heard;
                if (!label->accessibleName().isEmpty()) {
                    QAccessibleEvent named(label, QAccessible::NameChanged);
                    g_sink(&named);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QHash<QObject*, QString> m_lastHeard;
};

// A label as Qt presents it (static text, a picture or an animation, read
// only, the caption of its buddy); a value label is named by the value it
// shows (nothing while it shows nothing), as a label without an accessible
// name is, and gives its caption as its description and, where a label beside
// it reads the caption, as that label's relation.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessibleLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {
        ShownValueWatcher::instance()->watch(label);
    }

    QAccessible::Role role() const override {
        if (!label().pixmap().isNull() || !label().picture().isNull()) {
            return QAccessible::Graphic;
        }
        if (label().movie()) return QAccessible::Animation;
        return QAccessibleWidget::role();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return heardName(label());
            case QAccessible::Description:
                if (is_value_label(label())) {
                    QString text = label().accessibleName().simplified();
                    const QString own = QAccessibleWidget::text(t).simplified();
                    if (!own.isEmpty() && comparable_caption(own) != comparable_caption(text)) {
                        text += QStringLiteral(", ") + own;
                    }
                    return text;
                }
                break;
            default:
                break;
        }
        return QAccessibleWidget::text(t);
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> related;
        if ((match & QAccessible::Label) && is_value_label(label())) {
            if (QAccessibleInterface* caption =
                    QAccessible::queryAccessibleInterface(captionLabelOf(label()))) {
                related.emplace_back(caption, QAccessible::Label);
            }
        }
        related += QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface* buddy =
                    QAccessible::queryAccessibleInterface(label().buddy())) {
                related.emplace_back(buddy, QAccessible::Labelled);
            }
            for (QLabel* value : valueLabelsCaptionedBy(label())) {
                if (value == label().buddy()) continue;
                related.emplace_back(QAccessible::queryAccessibleInterface(value),
                                     QAccessible::Labelled);
            }
        }
        // A caption label that is also the value label's buddy is its label once.
        for (qsizetype i = 0; i < related.size(); ++i) {
            for (qsizetype j = related.size() - 1; j > i; --j) {
                if (related[j] == related[i]) related.removeAt(j);
            }
        }
        return related;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return label().toolTip(); }
    QSize imageSize() const override { return label().pixmap().size(); }
    QPoint imagePosition() const override {
        if (label().pixmap().isNull()) return {};
        return label().mapToGlobal(label().pos());
    }

private:
    const QLabel& label() const { return *static_cast<const QLabel*>(object()); }
};

QAccessibleInterface* labelInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel")) return nullptr;
    auto* label = qobject_cast<QLabel*>(object);
    return label ? new AccessibleLabel(label) : nullptr;
}

}  // namespace

QString comparable_caption(QString text) {
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
        text = text.trimmed();
    }
    return text.toCaseFolded();
}

QString without_mnemonics(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

void install_label_accessibility() {
    QAccessible::installFactory(&labelInterface);
}

void remove_label_accessibility() {
    QAccessible::removeFactory(&labelInterface);
}

QString shown_label_text(const QLabel& label) {
    if (showsPicture(label)) return {};
    return plainLabelText(label).simplified();
}

bool is_value_label(const QLabel& label) {
    const QString caption = label.accessibleName();
    return !showsPicture(label) && !caption.trimmed().isEmpty() &&
           comparable_caption(shown_label_text(label)) != comparable_caption(caption);
}

AccessibleUpdateSink set_label_update_sink(AccessibleUpdateSink sink) {
    const AccessibleUpdateSink replaced = g_sink;
    g_sink = sink ? sink : &QAccessible::updateAccessibility;
    return replaced;
}
