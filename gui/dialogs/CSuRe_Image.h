#pragma once
// The compare view of the super-resolution compare window: the zoomed picture and its original in
// one pannable view, split at the middle line or side by side, over a checkerboard, with an
// overview (the radar) whose box outlines the visible region. Panned by dragging, by pressing into
// the radar, and recentred by a double click. The geometry is CSRCompareGeometry's; the pixels are
// the engine's (CSRCompareViewLink).
#include <utility>

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include "CBaseLabel.h"
#include "CGrowingBuffer.h"
#include "CSRCompareViewLink.h"

class CSRCompareWindow;

class CSuRe_Image : public GUI::CBaseLabel {
    Q_OBJECT
public:
    // The update flags, combinable.
    enum EUpdate : unsigned int {
        ePLACE = 1,            // place the picture anew around the current centre
        eINITIAL_CENTRE = 2,   // with ePLACE: around the record's initial centre
        eCHECKERBOARD = 4,     // rebuild the checkerboard
        eIMAGE = 8,            // render the view bitmap again
        eRADAR = 16,           // rebuild the radar picture
    };
    static const QPointF fINITIAL_PIC_CENTER_POS;

    explicit CSuRe_Image(CSRCompareWindow* window);
    ~CSuRe_Image() override;

    // Copies the record (the caller keeps its pictures alive until Exit) and resets the geometry.
    void Init(const MP_SRCOMPARE_DATA& data);
    void Reset();
    void ResetPicTranslation();
    // Releases the pictures and the stores.
    void Exit();
    void Update(unsigned int uiUpdateFlags);

    void InitPicTranslation(const QPointF& centre);
    void SetPicCenterPos(const QPointF& centre);
    void CommitPicTranslation(const QPoint& translation);
    std::pair<QPoint, QPoint> PicTranslationLimit() const;
    void SetDragPicTranslation(const QPoint& pos);
    void SetRadarPicTranslation(const QPoint& pos);
    QRectF ViewRange(const QRect& rect, bool exclusiveEnd) const;
    QPoint ImageDrawTranslation() const;

    bool IsHittingMainFrame(const QPoint& pos) const;
    bool IsHittingRadar(const QPoint& pos) const;
    bool IsHittingRadarImage(const QPoint& pos) const;
    bool IsHittingImage(const QPoint& pos) const;
    // The radar is drawn: needed, and switched on in the control bar.
    bool ShowRadar() const;
    bool IsRadarNeeded() const { return m_bRadarNeeded; }

    // State for the window's tests and its demo.
    QPoint PicTranslation() const { return m_PicTranslation; }
    QPointF PicCenterPos() const { return m_PicCenterPos; }
    QRect VisibleRect() const { return m_VisibleRect; }
    QRect RadarImageRect() const { return m_RadarImageRect; }
    QRect RadarViewRect() const { return m_RadarViewRect; }
    QRectF ViewRangeNow() const { return m_ViewRange; }
    const QImage& ViewImage() const { return m_ViewImage; }
    const QImage& CheckerboardImage() const { return m_CheckerboardImage; }
    const QImage& RadarImage() const { return m_RadarImage; }
    const MP_SRCOMPARE_DATA& Data() const { return m_Data; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Each builds its picture and returns true; false when a rectangle it needs is invalid or the
    // renderer refused; throws Helper::CExceptionInvalidParameter for a size below 1 x 1.
    bool UpdateCheckerboard();
    bool UpdateImage();
    bool UpdateRadarImage();
    // Runs one builder; an exception is logged and the previous picture stays.
    bool Build(bool (CSuRe_Image::*builder)(), const char* name);
    int Layout() const;
    int DisplayMode() const;

    CSRCompareWindow* m_pWindow;
    QRect m_FrameRect, m_MainFrameRect, m_PicRect, m_PicDrawRect, m_ViewRect, m_VisibleRect;
    QRect m_RadarFrameRect, m_RadarImageRect, m_RadarViewRect;
    QRectF m_ViewRange;
    QPoint m_LastMousePos;
    QPoint m_PicTranslation;
    QPointF m_PicCenterPos;
    int m_iDragMode = 0;
    bool m_bRadarNeeded = false;
    bool m_bUsable = false;  // the record holds a picture and an enlargement of it (IsComparable)
    Helper::CARGB32Buffer m_CheckerboardBuffer, m_ViewBuffer, m_RadarBuffer;
    QImage m_CheckerboardImage, m_ViewImage, m_RadarImage;
    MP_SRCOMPARE_DATA m_Data;
};
