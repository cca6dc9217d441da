#pragma once

#include <QWidget>

#include "platform/HelpFile.h"

class QListWidget;
class QTextBrowser;

// Shows the help file: its topics on the left, the chosen topic on the right.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(const QString& path, QWidget* parent = nullptr);

    void reload(const QString& path);
    void showTopic(int context);
    void showContents();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showCurrent();
    // Shows the viewer in front, centred over the window that asked for help
    // when it opens.
    void present();

    QString m_path;
    HelpFile m_help;
    QListWidget* m_list = nullptr;
    QTextBrowser* m_text = nullptr;
};
