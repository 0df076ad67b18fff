#pragma once
// The geometry of the super-resolution compare view, without painting: the picture and view
// rectangles of the two layouts, the translation limits and placement around a relative centre,
// the visible region as fractions, the overview (radar) rectangle and its box, and whether the
// radar is needed. Rectangles are Qt's inclusive integer ones; "null" is (0, 0)-(-1, -1).
#include <utility>

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace SRCompareGeometry {

// Layout types: split at the middle line (display modes 0 and 1), side by side (modes 2 and 3).
enum ELayout { eSPLIT = 0, eSIDE_BY_SIDE = 1 };
inline ELayout LayoutOf(int displayMode) { return unsigned(displayMode - 2) < 2u ? eSIDE_BY_SIDE : eSPLIT; }

// Whether a record can be compared: both pictures present, the original at least 2 x 2 and the
// zoomed one at least as large in both directions. Anything else shows an empty view.
bool IsComparable(bool original, int widthA, int heightA, bool zoomed, int widthB, int heightB);

// (6, 6)-(width - 7, height - 7): the frame inset by its 6-pixel border.
QRect MainFrame(int widgetWidth, int widgetHeight);
// The picture in picture coordinates: W x H when split, the two copies (2W x H) side by side; null
// for a size below 1.
QRect PicRect(int W, int H, ELayout layout);
// (0, 0)-(min(2W, main-frame width) - 1, min(H, main-frame height) - 1); null for an invalid frame.
QRect ViewRect(int W, int H, const QRect& mainFrame);
// One picture's width P: the picture rectangle's width, halved side by side.
int PictureWidth(const QRect& pic, ELayout layout);
// The view point that shows the centre: (vw / 2, vh / 2) split, (vw / 4, vh / 2) side by side.
QPoint Anchor(const QRect& view, ELayout layout);
// Translation range (minimum, maximum): split x vw/2 - W .. vw/2 (either picture edge may reach the
// middle line, never pass it), side by side x vw/2 - W .. 0 (never past an edge); y vh - H .. 0.
// Both (0, 0) when a rectangle is invalid.
std::pair<QPoint, QPoint> TranslationLimit(const QRect& pic, const QRect& view, ELayout layout);
QPoint ClampTranslation(const QPoint& t, const QRect& pic, const QRect& view, ELayout layout);

// A placement: the clamped translation and the relative centre that it really shows.
struct SPlacement {
    bool bValid = false;
    QPoint translation;
    QPointF centre;
};
// The picture placed so that the relative point c lies at the anchor, as far as the limits allow;
// invalid (nothing to place) without valid rectangles, P or H below 1, or an anchor at (0, 0).
SPlacement Place(const QPointF& c, const QRect& pic, const QRect& view, ELayout layout);

// The visible part of the picture drawn at r (view coordinates) as fractions of the picture
// rectangle: x, y, width, height, each 0..1. With exclusiveEnd false the last visible column and
// row are counted inclusively (19 of 20 pixels give 0.95). Empty for an invalid rectangle.
QRectF ViewRange(const QRect& r, const QRect& pic, const QRect& visible, bool exclusiveEnd);
// Whether the picture does not fit: at the minimum or the maximum translation less than 95 % of
// it is visible in either direction.
bool RadarNeeded(const QRect& pic, const QRect& view, ELayout layout);
// Where the view sits in the widget, centred in the main frame; (0, 0) for an invalid rectangle.
QPoint DrawTranslation(const QRect& mainFrame, const QRect& view);
// The split column of the bitmap: the middle of the view in bitmap columns.
int SplitColumn(const QRect& view, const QRect& visible, const QRect& pic);

// The radar picture's wanted size, a quarter of the main frame (halves rounded away from zero),
// which the view shrinks to the picture's aspect; 0 x 0 for an invalid frame.
QSize RadarWantedSize(const QRect& mainFrame);
// The radar picture of that size 42 pixels from the top and from the outer edge on the side of the
// original picture (the right in modes 0 and 2, the left in 1 and 3; at (0, 0) in other modes).
// Null for a size below 1 x 1.
QRect RadarImageRect(const QSize& size, int widgetWidth, int displayMode);
// The box of the visible region r (ViewRange with exclusiveEnd true) inside the radar picture,
// f = 2 side by side, 1 split; kept inside the radar picture.
QRect RadarViewBox(const QRect& radar, const QRectF& r, ELayout layout);

}  // namespace SRCompareGeometry
