#include "platform/QtPrintDocument.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <optional>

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
        ensureRoom(m_lineHeight);
        const qreal pageWidth = m_painter.viewport().width();
        // The text stands on the line's baseline, its descent reaching into the
        // line below no further than single spacing allows.
        const int baseline = m_y + m_lineHeight - qRound(m_lineHeight * 0.22);
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (cells[i].isEmpty()) continue;
            // The cell's column: from its tab to one character before the next
            // cell's tab, the last to the page's edge. A line's only cell has
            // the whole line, so it may move left to end at the edge.
            const qreal column = m_charWidth * tabs.value(i);
            const qreal left = cells.size() == 1 ? 0 : column;
            const qreal right =
                i + 1 < cells.size() ? m_charWidth * (tabs.value(i + 1) - 1) : pageWidth;
            if (right <= left) continue;
            // The text is shaped once: measured, then drawn as shaped (the
            // layout keeps its glyphs past endLayout() only when asked to).
            QTextLayout layout(cells[i], m_printerFont, m_printer.get());
            layout.setCacheEnabled(true);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            const qreal width = line.naturalTextWidth();
            const qreal x = std::max(left, std::min(column, right - width));
            if (x + width <= right) {
                layout.draw(&m_painter, QPointF(x, baseline - line.ascent()));
            } else {
                m_painter.drawText(QPointF(x, baseline),
                                   m_metrics->elidedText(cells[i], Qt::ElideRight, right - x));
            }
        }
        m_y += m_lineHeight;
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
        m_metrics.emplace(m_font, m_printer.get());
        m_charWidth = m_metrics->horizontalAdvance(QLatin1Char('0'));
        m_lineHeight = qRound(m_font.pointSizeF() * kLineSpacing * m_printer->resolution() / 72.0);
        // The font at the printer's resolution, which every cell's layout
        // shares: with it each layout finds the font already loaded.
        m_printerFont = QFont(m_font, m_printer.get());
    }
    void ensureRoom(int height) {
        if (m_y + height > m_painter.viewport().height() && m_y > 0) newPage();
    }

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QFont m_font;
    QFont m_printerFont;                     // m_font at the printer's resolution
    std::optional<QFontMetricsF> m_metrics;  // of the font, on the printer
    qreal m_charWidth = 0;                   // of a digit: a column's width
    int m_lineHeight = 0;                    // single spacing, in printer dots
    int m_y = 0;
    bool m_ok = false;
};

}  // namespace

std::unique_ptr<PrintDocument> make_print_document(std::unique_ptr<QPrinter> printer) {
    return std::make_unique<QtPrintDocument>(std::move(printer));
}
