// The print module (libkestrova_print.so, platform/Modules.h): the printer
// dialog on Qt Print Support; its documents are QtPrintDocument's.
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/QtPrintDocument.h"
#include "platform/QtServices.h"

namespace {

class QtPrinterService : public PrinterService {
public:
    std::unique_ptr<PrintDocument> begin(QPageLayout::Orientation orientation,
                                         const QString& jobName) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The dialog proposes the document's name and ".pdf" as the file: a
        // caption's closing dot would make it "..pdf".
        QString docName = jobName;
        while (docName.endsWith(QLatin1Char('.'))) docName.chop(1);
        printer->setDocName(docName);
        printer->setPageOrientation(orientation);
        QPrintDialog dialog(printer.get(), dialog_parent());
        if (dialog.exec() != QDialog::Accepted) return nullptr;
        return make_print_document(std::move(printer));
    }
};

}  // namespace

extern "C" PrinterService* kestrova_make_printer_service() {
    return new QtPrinterService;
}
