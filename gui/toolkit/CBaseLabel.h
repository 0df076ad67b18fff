#pragma once
// The bases of the labels that show and edit an image: a border width, the contents, pixmap and
// safe rectangles, relative mouse positions and the theme's background and frame colours.
// CBaseLabel works in floating point, iCBaseLabel in integers.
#include <QLabel>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QPainter;

namespace GUI {

class CBaseLabel : public QLabel {
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget* parent = nullptr);

    void SetBorderSize(float border);
    float GetBorderSize() const { return m_fBorderSize; }
    QRectF fContentsRect() const;
    // Origin and size of the pixmap; all zero without one.
    QRectF fPixmapRect() const;
    // The contents moved in by the border; all zero unless wider and higher than twice the border.
    QRectF fSafeContentsRect() const;
    // Position over the contents' width and height, each clamped to 0..1; (0, 0) for empty contents.
    QPointF MousePosToRel(const QPoint& pos) const;
    // The theme's background; black when the theme gives no readable colour.
    QColor BackgroundColor() const;
    // A one-pixel frame in the theme's border colour on the contents' edge pixels.
    void DrawBorder(QPainter& painter) const;

protected:
    float m_fBorderSize = 0.0f;
};

class iCBaseLabel : public QLabel {
    Q_OBJECT
public:
    explicit iCBaseLabel(QWidget* parent = nullptr);

    void iSetBorderSize(int border);
    int iGetBorderSize() const { return m_iBorderSize; }
    QRect iContentsRect() const;
    QRect iPixmapRect() const;
    QRect iSafeContentsRect() const;
    QPointF iMousePosToRel(const QPoint& pos) const;
    QColor iBackgroundColor() const;
    void iDrawBorder(QPainter& painter) const;

protected:
    int m_iBorderSize = 0;
};

}  // namespace GUI
