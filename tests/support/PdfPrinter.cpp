/*
 * Prints each job to a high-resolution PDF at the given path, named after the job, and records
 * every job's orientation before handing the printer to the document.
 */
#include "support/PdfPrinter.h"

#include <QPrinter>

#include "platform/QtPrintDocument.h"

std::unique_ptr<PrintDocument> PdfPrinter::begin(QPageLayout::Orientation orientation,
                                                 const QString& jobName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_path);
    printer->setDocName(jobName);
    printer->setPageOrientation(orientation);
    orientations << orientation;
    return make_print_document(std::move(printer));
}
