/*
 * Draws the kit's shapes with a dark offset copy beneath them and offers sizing and
 * text-shortening helpers. The shadowed forms all pass a small drawing function to drawShadowed,
 * which calls it once for the shadow and once for the shape, so both come from the same geometry.
 * The functions keep no state between calls. Pen and brush come from the caller's painter, and the
 * shadowed forms and DrawPolygon restore them before returning.
 */
#include "GuiDrawing.h"

#include <algorithm>
#include <functional>

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPolygon>
#include <QVBoxLayout>
#include <QWidget>

#include "HelperMath.h"
#include "Platform.h"

namespace GUI {

namespace {

constexpr QRgb kShadowColor = 0x2E2E2E;

// The odd side gives the centre a pixel of its own: radius 3 around (10, 10) starts at (7, 7) with
// side 7 and covers the pixels 7 to 13.
QRect circleSquare(const QPoint& centre, int radius)
{
    return QRect(centre.x() - radius, centre.y() - radius, 2 * radius + 1, 2 * radius + 1);
}

// Draws shape(offset) with the shadow pen at (+1, +1), then with the current pen in place.
void drawShadowed(QPainter& painter, float shadowWidth, const std::function<void(const QPoint&)>& shape)
{
    painter.save();
    const QPen pen = painter.pen();
    // The shadow copies the caller's pen, so its line style and caps match the shape. Only the pen
    // changes between the two passes: a brush set by the caller fills both, the second over the
    // first.
    QPen shadow = pen;
    shadow.setColor(QColor(kShadowColor));
    if (shadowWidth > 0) shadow.setWidthF(shadowWidth);
    painter.setPen(shadow);
    shape(QPoint(1, 1));
    painter.setPen(pen);
    shape(QPoint(0, 0));
    painter.restore();
}

// QPainter takes arc angles in sixteenths of a degree, so 90 degrees become 1440.
int sixteenths(float degrees) { return Helper::MathRound(degrees * 16.0f); }

}  // namespace

int AdjustWidth(int width) { return Helper::MathRound(static_cast<float>(width) * 1.3f) + 6; }

int AdjustHeight(int height) { return Helper::MathRound(static_cast<float>(height) * 1.3f); }

void FixWidthForTexts(QWidget* widget, int width)
{
    if (!widget) return;
    // Polishing applies the style sheet's font. Without it the size hint of a widget not yet shown
    // could be measured in another font and come out too narrow.
    widget->ensurePolished();
    widget->setFixedWidth(std::max(width, widget->sizeHint().width()));
}

void AdjustLayout(QGridLayout* layout)
{
    if (layout) layout->setSpacing(20);
}

void AdjustLayout(QHBoxLayout* layout)
{
    if (layout) layout->setSpacing(20);
}

void AdjustLayout(QVBoxLayout* layout)
{
    if (layout) layout->setSpacing(4);
}

void DrawArc(QPainter& painter, const QPoint& centre, int radius, float startAngle, float spanAngle)
{
    if (radius < 1) return;
    painter.drawArc(circleSquare(centre, radius), sixteenths(startAngle), sixteenths(spanAngle));
}

void DrawEllipse(QPainter& painter, const QPoint& centre, int radius)
{
    if (radius < 1) return;
    painter.drawEllipse(circleSquare(centre, radius));
}

void DrawShadowedEllipse(QPainter& painter, const QPoint& centre, int radius, float shadowWidth)
{
    drawShadowed(painter, shadowWidth, [&](const QPoint& d) { DrawEllipse(painter, centre + d, radius); });
}

void DrawShadowedArc(QPainter& painter, const QPoint& centre, int radius, float startAngle, float spanAngle,
                     float shadowWidth)
{
    drawShadowed(painter, shadowWidth,
                 [&](const QPoint& d) { DrawArc(painter, centre + d, radius, startAngle, spanAngle); });
}

void DrawShadowedArc(QPainter& painter, const QRect& rect, float startAngle, float spanAngle, float shadowWidth)
{
    drawShadowed(painter, shadowWidth, [&](const QPoint& d) {
        painter.drawArc(rect.translated(d), sixteenths(startAngle), sixteenths(spanAngle));
    });
}

void DrawShadowedText(QPainter& painter, int x, int y, const QString& text)
{
    drawShadowed(painter, 0, [&](const QPoint& d) { painter.drawText(x + d.x(), y + d.y(), text); });
}

void DrawShadowedLine(QPainter& painter, const QLine& line, float shadowWidth)
{
    drawShadowed(painter, shadowWidth, [&](const QPoint& d) { painter.drawLine(line.translated(d)); });
}

void DrawCross(QPainter& painter, const QPointF& centre, float size)
{
    // Rounding the centre keeps both diagonals on the same pixel pattern wherever the cross lies.
    // The shadow's whole-pixel offset survives the rounding.
    const float cx = static_cast<float>(Helper::MathRound(static_cast<float>(centre.x())));
    const float cy = static_cast<float>(Helper::MathRound(static_cast<float>(centre.y())));
    const float h = size / 2.0f;
    painter.drawLine(QPointF(cx - h, cy - h), QPointF(cx + h, cy + h));
    painter.drawLine(QPointF(cx - h, cy + h), QPointF(cx + h, cy - h));
}

void DrawShadowedCross(QPainter& painter, const QPointF& centre, float size, float shadowWidth)
{
    drawShadowed(painter, shadowWidth, [&](const QPoint& d) { DrawCross(painter, centre + QPointF(d), size); });
}

void DrawRectange(QPainter& painter, const QRect& rect)
{
    if (rect.width() <= 0 || rect.height() <= 0) return;
    // A one-pixel pen makes drawRect cover one pixel more than the size in each direction, so a 10
    // x 10 rectangle is passed as 9 x 9.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void DrawPolygon(QPainter& painter, const QPoint* points, int count)
{
    painter.save();
    if (count > 0 && points) {
        const QPolygon polygon(QList<QPoint>(points, points + count));
        QPolygon inner = polygon.translated(1, 1);
        // Each corner is tested alone. In the square (0,0) to (10,10) only the top left corner
        // stays moved, at (1,1); the other three would land outside and return to their places.
        for (int i = 0; i < count; ++i)
            if (!polygon.containsPoint(inner[i], Qt::OddEvenFill)) inner[i] = polygon[i];
        const QPen pen = painter.pen();
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(inner, Qt::OddEvenFill);
        painter.setPen(pen);
        // Without this the outline pass would fill the whole polygon again and cover the strip
        // that the moved fill leaves free.
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    painter.restore();
}

QString SplitString(const QString& text, const QString& middle, int n)
{
    // n counts the characters kept from text, without middle. "abcdefgh" with ".." and n = 5 gives
    // "ab..fgh": two from the front, three from the back. This test comes first, so a
    // one-character text with n = 1 is returned whole.
    if (n >= text.length()) return text;
    if (n <= 1) return QString();
    return text.left(n / 2) + middle + text.right(n - n / 2);
}

QString ToolTipHeading(const QString& text)
{
    return Platform::kWindowsToolTips ? "<H4><p>" + text + "</p></H4><p></p>" : "<H3><p>" + text + "</p></H3><p></p>";
}

QString TruncateString(const QString& text, const QString& middle, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0) return QString();
    // Starts with the whole text, so middle appears only when something is cut. Every candidate is
    // measured, as characters differ in width. At n = 1 the candidate is empty and fits, so a
    // width too small for two characters and middle yields an empty string.
    for (int n = static_cast<int>(text.length()); n >= 0; --n) {
        const QString candidate = SplitString(text, middle, n);
        if (metrics.horizontalAdvance(candidate) <= available) return candidate;
    }
    return QString();
}

}  // namespace GUI
