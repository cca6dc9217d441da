#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "platform/QtServices.h"

namespace {

// Lines follow one another at single spacing: 1.15 times the font's size, as
// printers space text, whatever extra room a font's own metrics ask for, so a
// page holds the same number of lines in every font.
constexpr double kLineSpacing = 1.15;

// Prints line by line down the page, with a new page when the page is full.
class QtPrintDocument : public PrintDocument {
public:
    explicit QtPrintDocument(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {
        m_ok = m_painter.begin(m_printer.get());
        m_font = QFont(QStringLiteral("DejaVu Sans"), 10);
        applyFont();
    }

    void setFont(const QString& family, double pointSize) override {
        m_font.setFamily(family);
        m_font.setPointSizeF(pointSize);
        applyFont();
    }
    void setBold(bool bold) override {
        m_font.setBold(bold);
        applyFont();
    }
    void setUnderline(bool underline) override {
        m_font.setUnderline(underline);
        applyFont();
    }

    void printLine(const QString& text) override { printColumns({text}, {0}); }

    void printColumns(const QStringList& cells, const QList<int>& tabs) override {
        if (!m_ok) return;
        const QFontMetrics metrics(m_font, m_printer.get());
        const int lineHeight =
            qRound(m_font.pointSizeF() * kLineSpacing * m_printer->resolution() / 72.0);
        ensureRoom(lineHeight);
        const int charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
        const int pageWidth = m_painter.viewport().width();
        // The text stands on the line's baseline, its descent reaching into the
        // line below no further than single spacing allows.
        const int baseline = m_y + lineHeight - qRound(lineHeight * 0.22);
        for (int i = 0; i < cells.size(); ++i) {
            const int column = i < tabs.size() ? tabs[i] : 0;
            // A cell that would run off the right edge moves left to end there.
            const int width = metrics.horizontalAdvance(cells[i]);
            const int x = std::max(0, std::min(column * charWidth, pageWidth - width));
            m_painter.drawText(QPoint(x, baseline), cells[i]);
        }
        m_y += lineHeight;
    }

    void drawLine() override {
        if (!m_ok) return;
        ensureRoom(4);
        const int width = m_painter.viewport().width();
        m_painter.drawLine(0, m_y + 2, width, m_y + 2);
        m_y += 4;
    }

    void newPage() override {
        if (!m_ok) return;
        m_ok = m_printer->newPage();
        m_y = 0;
    }

    void printImage(const QImage& image) override {
        if (!m_ok || image.isNull()) return;
        const QRect page = m_painter.viewport();
        const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
        m_painter.drawImage(QRect(QPoint(0, m_y), size), image);
        m_y += size.height();
    }

    bool endDoc() override {
        if (m_painter.isActive()) m_ok = m_painter.end() && m_ok;
        return m_ok;
    }

private:
    void applyFont() {
        if (m_painter.isActive()) m_painter.setFont(m_font);
    }
    void ensureRoom(int height) {
        if (m_y + height > m_painter.viewport().height() && m_y > 0) newPage();
    }

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QFont m_font;
    int m_y = 0;
    bool m_ok = false;
};

}  // namespace

std::unique_ptr<PrintDocument> make_print_document(std::unique_ptr<QPrinter> printer) {
    return std::make_unique<QtPrintDocument>(std::move(printer));
}
