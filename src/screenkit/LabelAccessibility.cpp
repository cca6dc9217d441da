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

// Notices, as a label is drawn, that its value label shows another text than
// it showed last, and passes the news on. A label has no signal for a changed
// text; it repaints whenever its text changes and it is shown.
class ShownValueWatcher : public QObject {
public:
    using QObject::QObject;

    static ShownValueWatcher* instance() {
        static QPointer<ShownValueWatcher> watcher;
        if (!watcher) watcher = new ShownValueWatcher(QCoreApplication::instance());
        return watcher;
    }

    void watch(QLabel* label) {
        m_lastShown.insert(label, currentValue(*label));
        label->installEventFilter(this);
        connect(label, &QObject::destroyed, this,
                [this](QObject* gone) { m_lastShown.remove(gone); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* label = static_cast<QLabel*>(watched);
            const QString value = currentValue(*label);
            auto last = m_lastShown.find(watched);
            if (last != m_lastShown.end() && *last != value) {
                *last = value;
                QAccessibleEvent described(label, QAccessible::DescriptionChanged);
                g_sink(&described);
                QAccessibleValueChangeEvent changed(label, value);
                g_sink(&changed);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static QString currentValue(const QLabel& label) {
        return is_value_label(label) ? shown_label_text(label) : QString();
    }

    QHash<QObject*, QString> m_lastShown;
};

// A label as Qt presents it (static text, a picture or an animation, read
// only, the caption of its buddy), and for a value label its shown text as
// description and value besides.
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
        QString text;
        switch (t) {
            case QAccessible::Name:
                text = label().accessibleName();
                if (text.isEmpty()) text = plainLabelText(label());
                break;
            case QAccessible::Description:
                if (is_value_label(label())) {
                    text = shown_label_text(label());
                    const QString own = QAccessibleWidget::text(t).trimmed();
                    if (!own.isEmpty() && comparable_caption(own) != comparable_caption(text)) {
                        text += QStringLiteral(", ") + own;
                    }
                    return text;
                }
                break;
            case QAccessible::Value:
                if (is_value_label(label())) return shown_label_text(label());
                break;
            default:
                break;
        }
        if (text.isEmpty()) text = QAccessibleWidget::text(t);
        return text;
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface* buddy =
                    QAccessible::queryAccessibleInterface(label().buddy())) {
                related.emplace_back(buddy, QAccessible::Labelled);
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
    const QString shown = shown_label_text(label);
    const QString caption = label.accessibleName();
    return !shown.isEmpty() && !caption.trimmed().isEmpty() &&
           comparable_caption(shown) != comparable_caption(caption);
}

AccessibleUpdateSink set_label_update_sink(AccessibleUpdateSink sink) {
    const AccessibleUpdateSink replaced = g_sink;
    g_sink = sink ? sink : &QAccessible::updateAccessibility;
    return replaced;
}
