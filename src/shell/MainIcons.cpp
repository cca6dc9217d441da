/*
 * Paints the toolbar icons in code instead of loading picture files. Each key maps to a drawing
 * function that works in a 32-unit square, and toolbar_icon paints that function at four sizes,
 * both normal and faded for the disabled state, into one QIcon. The drawings share a small palette
 * and the pen helper. axes is shared by the trend picture and by both bar pictures, which differ
 * only in the colours they pass to bars.
 */
#include "shell/MainIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// Every picture is drawn on a 32 by 32 grid and scaled to the size asked for.
using Drawing = std::function<void(QPainter&)>;

// These colours are shared by all the drawings.
const QColor kInk(40, 60, 90);
const QColor kWater(30, 120, 200);
const QColor kPaper(250, 250, 245);
const QColor kGreen(0, 160, 0);
const QColor kRed(210, 40, 40);

// Every line in the icons uses round caps and round joins, which softens the line ends at small
// sizes.
QPen pen(const QColor& colour, double width = 2.0) {
    QPen p(colour, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// The badge covers the lower right corner, from 19 to 31. It is drawn after the figure so that it
// sits on top.
void plusBadge(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(19, 19, 12, 12));
    p.setPen(pen(Qt::white, 2.2));
    p.drawLine(QPointF(25, 21.5), QPointF(25, 28.5));
    p.drawLine(QPointF(21.5, 25), QPointF(28.5, 25));
}

void swimmer(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kWater);
    // A head circle above a dome-shaped body that is closed along its flat bottom edge.
    p.drawEllipse(QRectF(8, 3, 11, 11));
    QPainterPath body;
    body.moveTo(2, 29);
    body.cubicTo(2, 17, 25, 17, 25, 29);
    body.closeSubpath();
    p.drawPath(body);
    plusBadge(p);
}

void stopwatch(QPainter& p) {
    p.setPen(pen(kInk, 2.5));
    p.setBrush(kPaper);
    // The face is outlined in ink. The red hand is drawn before the ink hand, so the ink hand
    // overlaps it at the shared centre.
    p.drawEllipse(QRectF(4, 7, 23, 23));
    p.setBrush(kInk);
    p.drawRect(QRectF(13.5, 2, 4, 3));
    p.drawLine(QPointF(15.5, 5), QPointF(15.5, 7));
    p.setPen(pen(kRed, 2.5));
    p.drawLine(QPointF(15.5, 18.5), QPointF(15.5, 11));
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(15.5, 18.5), QPointF(21, 21));
}

void target(QPainter& p) {
    const QColor rings[] = {kRed, Qt::white, kRed, Qt::white, kRed};
    p.setPen(Qt::NoPen);
    double r = 14;
    // Five discs are painted from largest to smallest, each on top of the last. Their radii shrink
    // by 2.9: 14, 11.1, 8.2, 5.3 and 2.4, giving alternating red and white rings.
    for (const QColor& ring : rings) {
        p.setBrush(ring);
        p.drawEllipse(QPointF(16, 16), r, r);
        r -= 2.9;
    }
    p.setPen(pen(kRed.darker(140), 1));
    p.setBrush(Qt::NoBrush);
    // A darker outline at the outer radius gives the white-edged rings a clear border.
    p.drawEllipse(QPointF(16, 16), 14, 14);
}

void notebook(QPainter& p) {
    p.setPen(pen(kInk, 1.8));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(6, 3, 21, 27), 2, 2);
    p.setPen(pen(kWater, 1.8));
    // The ruled lines fall at y = 10, 14.5, 19 and 23.5; the next step, 28, is past the limit of
    // 24.
    for (double y = 10; y <= 24; y += 4.5) p.drawLine(QPointF(11, y), QPointF(23, y));
    p.setPen(pen(kInk, 2.2));
    // The binding marks stick out past the left edge at y = 7, 13, 19 and 25.
    for (double y = 7; y <= 27; y += 6) p.drawLine(QPointF(4, y), QPointF(8, y));
}

void printer(QPainter& p) {
    p.setPen(pen(kInk, 1.6));
    p.setBrush(kPaper);
    // The parts are painted from back to front: the sheet going in, the grey body, then the sheet
    // coming out over it, with a green light on the body.
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(120, 130, 145));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 19, 14, 10));
    p.setPen(pen(kInk, 1.2));
    p.drawLine(QPointF(12, 23), QPointF(20, 23));
    p.drawLine(QPointF(12, 26), QPointF(18, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(24, 15, 3, 3));
}

// The two axes meet at (4, 28). Bars and trend lines are placed to stay inside them.
void axes(QPainter& p) {
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(4, 3), QPointF(4, 28));
    p.drawLine(QPointF(4, 28), QPointF(29, 28));
}

void trend(QPainter& p) {
    axes(p);
    p.setPen(pen(kWater, 2.6));
    QPolygonF line;
    line << QPointF(7, 23) << QPointF(12, 17) << QPointF(17, 20) << QPointF(22, 11)
         << QPointF(28, 6);
    // The trend climbs toward the top right, and its last point is marked with a red dot.
    p.drawPolyline(line);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(28, 6), 2.5, 2.5);
}

void bars(QPainter& p, const QList<QColor>& colours) {
    axes(p);
    p.setPen(Qt::NoPen);
    // The heights are fixed, so each bar picture looks the same. The bars start at x = 7, 12.5, 18
    // and 23.5, each 4 wide, and their bottom at 27 sits just above the axis at 28.
    const double heights[] = {10, 17, 13, 21};
    for (int i = 0; i < 4; ++i) {
        // The colours cycle: with one colour all four bars share it, and with three the fourth bar
        // repeats the first.
        p.setBrush(colours[i % colours.size()]);
        p.drawRect(QRectF(7 + i * 5.5, 27 - heights[i], 4, heights[i]));
    }
}

void globe(QPainter& p) {
    p.setPen(pen(kWater, 2));
    p.setBrush(QColor(225, 240, 255));
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kWater, 1.5));
    // The narrow ellipse is a meridian. The straight lines are the axis, the equator and two
    // parallels, with their ends kept inside the circle.
    p.drawEllipse(QPointF(16, 16), 5.5, 13);
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.drawLine(QPointF(5.5, 9.5), QPointF(26.5, 9.5));
    p.drawLine(QPointF(5.5, 22.5), QPointF(26.5, 22.5));
}

void document(QPainter& p) {
    QPainterPath page;
    page.moveTo(6, 2);
    page.lineTo(20, 2);
    page.lineTo(27, 9);
    page.lineTo(27, 30);
    page.lineTo(6, 30);
    page.closeSubpath();
    p.setPen(pen(kInk, 1.6));
    p.setBrush(kPaper);
    p.drawPath(page);
    // These lines outline the folded corner, matching the diagonal cut made in the page path.
    p.drawPolyline(QPolygonF{QPointF(20, 2), QPointF(20, 9), QPointF(27, 9)});
    p.setPen(pen(kInk, 1.6));
    for (double y = 14; y <= 26; y += 4) p.drawLine(QPointF(10, y), QPointF(23, y));
    p.setPen(pen(kWater, 2.2));
    p.drawLine(QPointF(10, 8), QPointF(16, 8));
}

void heart(QPainter& p) {
    QPainterPath shape;
    shape.moveTo(16, 28);
    // Two mirrored cubic curves run from the bottom point (16, 28) up to the dip at (16, 9) and
    // back down.
    shape.cubicTo(-2, 16, 4, 1, 16, 9);
    shape.cubicTo(28, 1, 34, 16, 16, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawPath(shape);
    p.setPen(pen(Qt::white, 1.8));
    QPolygonF pulse;
    pulse << QPointF(5, 16) << QPointF(11, 16) << QPointF(13.5, 11) << QPointF(17, 21)
          << QPointF(19.5, 14) << QPointF(21, 16) << QPointF(27, 16);
    p.drawPolyline(pulse);
}

void bicycle(QPainter& p) {
    p.setPen(pen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 22), 6, 6);
    p.drawEllipse(QPointF(24, 22), 6, 6);
    p.setPen(pen(kRed, 2));
    QPolygonF frame;
    frame << QPointF(8, 22) << QPointF(13, 12) << QPointF(22, 12) << QPointF(24, 22);
    p.drawPolyline(frame);
    p.drawLine(QPointF(8, 22), QPointF(16, 22));
    p.drawLine(QPointF(16, 22), QPointF(13, 12));
    p.drawLine(QPointF(16, 22), QPointF(22, 12));
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(11, 9), QPointF(15, 9));
    p.drawLine(QPointF(22, 12), QPointF(21, 7));
    p.drawLine(QPointF(19, 7), QPointF(24, 7));
}

void waves(QPainter& p) {
    p.setPen(pen(kWater, 2.6));
    p.setBrush(Qt::NoBrush);
    // There are three waves, at y = 9, 17 and 25. Each has four periods of 7 units, starting at x
    // = 2, 9, 16 and 23, so each wave ends at x = 30.
    for (double y = 9; y <= 27; y += 8) {
        QPainterPath wave;
        wave.moveTo(2, y);
        for (double x = 2; x < 30; x += 7) {
            wave.quadTo(x + 1.75, y - 4, x + 3.5, y);
            wave.quadTo(x + 5.25, y + 4, x + 7, y);
        }
        p.drawPath(wave);
    }
}

void grid(QPainter& p) {
    p.setPen(pen(kInk, 1.6));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3, 5, 26, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 215, 235));
    p.drawRect(QRectF(3.8, 5.8, 24.4, 5));
    p.setPen(pen(kInk, 1.2));
    // The rows are at y = 11, 16.3, 21.6 and 26.9, and the columns at x = 11, 17 and 23, all below
    // the shaded header band.
    for (double y = 11; y < 27; y += 5.3) p.drawLine(QPointF(3, y), QPointF(29, y));
    for (double x = 11; x < 29; x += 6) p.drawLine(QPointF(x, 5), QPointF(x, 27));
}

// An unknown key returns an empty function, which toolbar_icon checks before painting anything.
Drawing drawingFor(const QString& key) {
    if (key == QLatin1String("swimmer")) return swimmer;
    if (key == QLatin1String("logtimes")) return stopwatch;
    if (key == QLatin1String("targets")) return target;
    if (key == QLatin1String("sessions")) return notebook;
    if (key == QLatin1String("print")) return printer;
    if (key == QLatin1String("trends")) return trend;
    // The lambdas fit bars, which takes a colour list, to the one-argument Drawing signature.
    if (key == QLatin1String("weekly")) return [](QPainter& p) { bars(p, {kWater}); };
    if (key == QLatin1String("web")) return globe;
    if (key == QLatin1String("cv")) return document;
    if (key == QLatin1String("pdata")) return heart;
    if (key == QLatin1String("tri")) return bicycle;
    if (key == QLatin1String("ldswim")) return waves;
    if (key == QLatin1String("sbrgraf")) {
        return [](QPainter& p) { bars(p, {QColor(0, 192, 0), QColor(0, 0, 255), kRed}); };
    }
    if (key == QLatin1String("timesmatrix")) return grid;
    return {};
}

QPixmap paint(const Drawing& drawing, int size, bool disabled) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling by size / 32 maps the grid onto the pixmap; for example, at 24 pixels one unit
    // becomes 0.75 pixels.
    painter.scale(size / 32.0, size / 32.0);
    // The disabled copy is the same drawing painted at 35% opacity on the transparent background.
    if (disabled) painter.setOpacity(0.35);
    drawing(painter);
    return pixmap;
}

}  // namespace

QIcon toolbar_icon(const QString& key) {
    const Drawing drawing = drawingFor(key);
    QIcon icon;
    if (!drawing) return icon;
    // The four sizes give eight pixmaps in all, one normal and one disabled per size, and QIcon
    // chooses among them by the size asked for.
    for (int size : {16, 24, 32, 48}) {
        icon.addPixmap(paint(drawing, size, false), QIcon::Normal);
        icon.addPixmap(paint(drawing, size, true), QIcon::Disabled);
    }
    return icon;
}
