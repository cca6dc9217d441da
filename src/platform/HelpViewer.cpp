/*
 * A help window that lists each topic's title, with its context number stored on the item, beside
 * a browser that shows the chosen topic. A change of row and showTopic both draw the text through
 * showCurrent, which looks up the context in the loaded HelpFile; showTopic and showContents then
 * bring the window to the front with present.
 */
#include "platform/HelpViewer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBrowser>

HelpViewer::HelpViewer(const QString& path, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Kestrova Help"));
    // Closing, Escape included, destroys the viewer, so whoever keeps it must hold a guarded
    // pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("helpTopics"));
    m_list->setAccessibleName(QStringLiteral("Help topics"));
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("helpText"));
    m_text->setAccessibleName(QStringLiteral("Help text"));
    // Links in a topic's body are not followed.
    m_text->setOpenLinks(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 0);
    layout->addWidget(m_text, 1);
    resize(820, 560);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { showCurrent(); });
    reload(path);
}

void HelpViewer::reload(const QString& path) {
    m_path = path;
    m_help = HelpFile::load(path);
    m_list->clear();
    for (const HelpTopic& topic : m_help.topics()) {
        auto* item = new QListWidgetItem(topic.title, m_list);
        item->setData(Qt::UserRole, topic.context);
    }
    // The topics' titles are shown whole.
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() +
                            m_list->verticalScrollBar()->sizeHint().width() + 8);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::present() {
    if (!isVisible()) {
        // The viewer is centred only when it first shows, so a viewer already open keeps the place
        // it was moved to.
        if (const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr) {
            QRect frame = frameGeometry();
            frame.moveCenter(owner->frameGeometry().center());
            move(frame.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
}

void HelpViewer::showTopic(int context) {
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toInt() == context) {
            m_list->setCurrentRow(row);
            // Also called directly, because setCurrentRow emits no signal when the row is already
            // current.
            showCurrent();
            present();
            return;
        }
    }
    // An unknown context falls back to the first topic.
    showContents();
}

void HelpViewer::showContents() {
    m_list->setCurrentRow(m_list->count() > 0 ? 0 : -1);
    showCurrent();
    // With no topics there is no current item and showCurrent leaves the text alone, so the
    // message is set here.
    if (m_help.isEmpty()) {
        m_text->setPlainText(QStringLiteral("The help file %1 could not be read.")
                                 .arg(QFileInfo(m_path).fileName()));
    }
    present();
}

void HelpViewer::showCurrent() {
    QListWidgetItem* item = m_list->currentItem();
    if (!item) return;
    if (const HelpTopic* topic = m_help.topic(item->data(Qt::UserRole).toInt())) {
        m_text->setHtml(QStringLiteral("<h2>%1</h2>").arg(topic->title.toHtmlEscaped()) +
                        topic->body);
    }
}
