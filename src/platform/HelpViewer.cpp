#include "platform/HelpViewer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>

HelpViewer::HelpViewer(const QString& path, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Kestrova Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("helpTopics"));
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("helpText"));
    m_text->setOpenLinks(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_text, 3);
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
}

void HelpViewer::showTopic(int context) {
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toInt() == context) {
            m_list->setCurrentRow(row);
            showCurrent();
            show();
            raise();
            return;
        }
    }
    showContents();
}

void HelpViewer::showContents() {
    m_list->setCurrentRow(m_list->count() > 0 ? 0 : -1);
    showCurrent();
    if (m_help.isEmpty()) {
        m_text->setPlainText(QStringLiteral("The help file %1 could not be read.")
                                 .arg(QFileInfo(m_path).fileName()));
    }
    show();
    raise();
}

void HelpViewer::showCurrent() {
    QListWidgetItem* item = m_list->currentItem();
    if (!item) return;
    if (const HelpTopic* topic = m_help.topic(item->data(Qt::UserRole).toInt())) {
        m_text->setHtml(QStringLiteral("<h2>%1</h2>").arg(topic->title.toHtmlEscaped()) +
                        topic->body);
    }
}
