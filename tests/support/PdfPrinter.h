#pragma once

#include <QList>
#include <QPageLayout>
#include <QString>
#include <memory>

#include "platform/Services.h"

// A printer whose dialog is always accepted and which prints into a PDF file,
// as a real printer would draw the pages. It notes the orientation of every
// job begun.
class PdfPrinter : public PrinterService {
public:
    explicit PdfPrinter(QString path) : m_path(std::move(path)) {}
    std::unique_ptr<PrintDocument> begin(QPageLayout::Orientation orientation,
                                         const QString& jobName) override;

    QList<QPageLayout::Orientation> orientations;

private:
    QString m_path;
};
