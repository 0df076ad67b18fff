#pragma once
// Free helpers of the GUI kit: mouse-button tests, layout spacing and size scaling, shadowed
// drawing (a dark copy one pixel down and right under the shape), crosses, exact rectangles,
// inward-shadowed polygons and shortening of texts.
#include <QFont>
#include <QLine>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include "HelperUtils.h"

class QGridLayout;
class QHBoxLayout;
class QPainter;
class QVBoxLayout;
class QWidget;

namespace GUI {

inline bool IsActionButton(Qt::MouseButton button) { return button == Qt::LeftButton; }
inline bool IsContextButton(Qt::MouseButton button) { return button == Qt::RightButton; }
inline bool IsActionButtonPressed(Qt::MouseButtons buttons) { return buttons.testFlag(Qt::LeftButton); }
inline bool IsContextButtonPressed(Qt::MouseButtons buttons) { return buttons.testFlag(Qt::RightButton); }
inline bool IsPixmapValid(const QPixmap* pixmap) { return pixmap && !pixmap->isNull(); }

// Scaled sizes for texts that need more room: round(w x 1.3) + 6 and round(h x 1.3).
int AdjustWidth(int width);
int AdjustHeight(int height);
// Spacing 20 for grid and horizontal layouts, 4 for vertical ones.
void AdjustLayout(QGridLayout* layout);
void AdjustLayout(QHBoxLayout* layout);
void AdjustLayout(QVBoxLayout* layout);
// Fixes the width of widget at width, or at the width its contents ask for (its size hint, in its
// polished font) when that is more, so that a longer translation is not cut. Call it once the
// widget holds its texts (a combo box its entries).
void FixWidthForTexts(QWidget* widget, int width);

// Circles and arcs in the square of side 2 x radius + 1 around centre; nothing for radius < 1.
// Angles in degrees, counter-clockwise from three o'clock.
void DrawArc(QPainter& painter, const QPoint& centre, int radius, float startAngle, float spanAngle);
void DrawEllipse(QPainter& painter, const QPoint& centre, int radius);
// Shadowed forms: the shadow in 0x2E2E2E, shadowWidth wide when > 0 (else the pen's width).
void DrawShadowedEllipse(QPainter& painter, const QPoint& centre, int radius, float shadowWidth);
void DrawShadowedArc(QPainter& painter, const QPoint& centre, int radius, float startAngle, float spanAngle,
                     float shadowWidth);
void DrawShadowedArc(QPainter& painter, const QRect& rect, float startAngle, float spanAngle, float shadowWidth);
// (x, y) is the baseline point; the shadow keeps the pen's width.
void DrawShadowedText(QPainter& painter, int x, int y, const QString& text);
void DrawShadowedLine(QPainter& painter, const QLine& line, float shadowWidth);
// An X: the diagonals of the square of edge size around centre rounded to whole pixels.
void DrawCross(QPainter& painter, const QPointF& centre, float size);
void DrawShadowedCross(QPainter& painter, const QPointF& centre, float size, float shadowWidth);
// The outline covering exactly the rectangle's pixels with a one-pixel pen; nothing when empty.
void DrawRectange(QPainter& painter, const QRect& rect);
// Fills a copy moved one pixel down and right, pulled back wherever it leaves the polygon, with
// the brush, then outlines the polygon with the pen.
void DrawPolygon(QPainter& painter, const QPoint* points, int count);

// The first n / 2 and last n - n / 2 characters with middle between them; text when n reaches its
// length; empty for n <= 1.
QString SplitString(const QString& text, const QString& middle, int n);
// The longest SplitString form that fits width in font, keeping two average characters free.
QString TruncateString(const QString& text, const QString& middle, const QFont& font, int width);
// "1.5 GB", "999.9 MB": the memory-size text of HelperUtils.h, also offered to the windows here.
using Helper::CreateMemorySizeString;
// A tool tip's text in the heading of the build: "<H4><p>" text "</p></H4><p></p>" on Windows and
// Linux, "<H3><p>" ... "</p></H3><p></p>" on macOS.
QString ToolTipHeading(const QString& text);

}  // namespace GUI
