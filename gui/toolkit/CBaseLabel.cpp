/*
 * Supplies image labels with contents, pixmap and safe rectangles, relative mouse positions and
 * theme colours, once in floating point and once in integers. Both classes read Qt's contents
 * rectangle afresh on each call, so the border width is the only state they add. Colours and the
 * frame come from shared helpers that ask the style sheet codes each time, so a theme change shows
 * at the next call.
 */
#include "CBaseLabel.h"

#include <QPainter>

#include "CStyleSheetCodes.h"
#include "GuiDrawing.h"
#include "HelperMath.h"
#include "HelperSize.h"

namespace GUI {

namespace {

QColor themeBackground()
{
    // Black is set first because ReadColor's result is ignored here, so it remains the fallback.
    QColor color(Qt::black);
    CStyleSheetCodes::ReadColor("STYLE_BACKGROUND", color);
    return color;
}

// The frame on r's edge pixels, drawn only when the theme gives a border colour.
void drawThemeFrame(QPainter& painter, const QRect& r)
{
    // The save and restore pair gives the caller its own pen back.
    painter.save();
    QColor color;
    if (CStyleSheetCodes::ReadColor("STYLE_BORDERCOLOR", color)) {
        painter.setPen(QPen(color, 1, Qt::SolidLine));
        // QRect's right and bottom are the last pixels inside it, so the lines stay within r.
        painter.drawLine(r.bottomRight(), r.bottomLeft());
        painter.drawLine(r.bottomRight(), r.topRight());
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    }
    painter.restore();
}

// Needs a width and height above zero, which both callers check first. With a width of 200, x = 50
// gives 0.25, the last pixel 199 gives 0.995, and 250 or -3 is clamped to 1 or 0.
QPointF relative(const QPoint& pos, float width, float height)
{
    return QPointF(Helper::MathClamp(static_cast<float>(pos.x()) / width, 0.0f, 1.0f),
                   Helper::MathClamp(static_cast<float>(pos.y()) / height, 0.0f, 1.0f));
}

}  // namespace

CBaseLabel::CBaseLabel(QWidget* parent) : QLabel(parent) {}

// A negative border becomes 0, so the safe rectangle cannot grow beyond the contents.
void CBaseLabel::SetBorderSize(float border) { m_fBorderSize = Helper::MathMax(border, 0.0f); }

QRectF CBaseLabel::fContentsRect() const { return QRectF(contentsRect()); }

QRectF CBaseLabel::fPixmapRect() const
{
    const QPixmap pm = pixmap();
    return IsPixmapValid(&pm) ? QRectF(QPointF(0, 0), QSizeF(pm.size())) : QRectF(0, 0, 0, 0);
}

QRectF CBaseLabel::fSafeContentsRect() const
{
    const QRectF r = fContentsRect();
    const float b = m_fBorderSize;
    // The test is strict: a contents width of 100 with a border of 10 leaves 80, but a border of
    // 50 gives the zero rectangle, not one of no width.
    if (r.width() > 2 * b && r.height() > 2 * b)
        return QRectF(r.x() + b, r.y() + b, r.width() - 2 * b, r.height() - 2 * b);
    return QRectF(0, 0, 0, 0);
}

QPointF CBaseLabel::MousePosToRel(const QPoint& pos) const
{
    const QRectF r = fContentsRect();
    if (!(r.width() > 0 && r.height() > 0)) return QPointF(0, 0);
    return relative(pos, static_cast<float>(r.width()), static_cast<float>(r.height()));
}

QColor CBaseLabel::BackgroundColor() const { return themeBackground(); }

void CBaseLabel::DrawBorder(QPainter& painter) const
{
    const QRectF r = fContentsRect();
    if (r.left() <= r.right() && r.top() <= r.bottom() && !contentsRect().isEmpty())
        drawThemeFrame(painter, contentsRect());
}

iCBaseLabel::iCBaseLabel(QWidget* parent) : QLabel(parent) {}

void iCBaseLabel::iSetBorderSize(int border) { m_iBorderSize = Helper::MathMax(border, 0); }

QRect iCBaseLabel::iContentsRect() const { return contentsRect(); }

QRect iCBaseLabel::iPixmapRect() const
{
    const QPixmap pm = pixmap();
    return IsPixmapValid(&pm) ? QRect(QPoint(0, 0), pm.size()) : QRect();
}

QRect iCBaseLabel::iSafeContentsRect() const
{
    const Helper::CRect r(iContentsRect());
    const int b = m_iBorderSize;
    if (!r.IsGreater(QSize(2 * b, 2 * b))) return QRect();
    return r.adjusted(b, b, -b, -b);
}

QPointF iCBaseLabel::iMousePosToRel(const QPoint& pos) const
{
    const Helper::CRect r(iContentsRect());
    if (!r.IsGreater(QSize(0, 0))) return QPointF(0, 0);
    // QRect's right is left + width - 1, hence the + 1: pixels 0 to 199 divide by 200, which
    // matches the floating-point class.
    return relative(pos, static_cast<float>(r.right() - r.left() + 1), static_cast<float>(r.bottom() - r.top() + 1));
}

QColor iCBaseLabel::iBackgroundColor() const { return themeBackground(); }

void iCBaseLabel::iDrawBorder(QPainter& painter) const
{
    const Helper::CRect r(iContentsRect());
    if (r.IsGreater(QSize(0, 0))) drawThemeFrame(painter, r);
}

}  // namespace GUI
