#pragma once
// CRawModuleImage: the RAW adjust dialog's large preview of the selected exposure. Its pictures
// come from the dialog's calculation runner (CRawModuleLabel); on top it zooms (CRawModuleZoom:
// fitted up to ten screen pixels per picture pixel, wheel and shortcuts by 1.1, the options bar's
// logarithmic slider), pans with the left button, shows the unadjusted source while the right
// button is held, picks a colour with the pipette, draws the control panel's alignment grid, and
// paints through a back buffer so that the last picture stays visible under the spinner.
//
// Modes: idle, panning (left button held on the picture), pipette armed (input blocked with this
// view as the only receiver; a press on the picture picks, a press elsewhere aborts).
#include <QColor>
#include <QImage>

#include "CRawModuleLabel.h"
#include "CRawModuleZoom.h"

class CShortcutHelper;

class CRawModuleImage : public CRawModuleLabel {
    Q_OBJECT
public:
    enum EMouseMode { eIDLE = 0, ePANNING = 1, ePIPETTE = 2 };
    static constexpr float fBORDER_SIZE = 3.0f;

    CRawModuleImage(CRawModule& dialog, QWidget* parent);

    // Every opening starts fitted, centred and idle, with nothing shown.
    void Init();
    void Exit();
    // force: a new calculation of the exposure at index with data; otherwise a pending one is
    // started or the view repainted. While the pipette is armed the cursor follows the mouse.
    void Update(bool force, unsigned int index, const SRawModuleData& data);
    void CreateShortcuts(CShortcutHelper* helper);

    int MouseMode() const { return m_iMouseMode; }
    bool GridDrawn() const { return m_bGridDrawn; }
    // The zoom model with this view's current geometry.
    CRawModuleZoom& Zoom();
    QPointF GetImagePosRel(const QPoint& pos);
    // The colour of the shown picture (not the zoomed screen) at a relative position; false
    // without a picture.
    bool PickColor(QColor& colour, const QPointF& p) const;

signals:
    void SigSetColor(QColor colour);
    void SigPipette(bool bState);

public slots:
    void OnWheel(int iDelta);
    void OnZoomIn() { OnWheel(1); }
    void OnZoomOut() { OnWheel(-1); }
    void OnPipette(bool bState);
    void OnResetZoom() { m_bResetZoom = true; }
    void OnAbort() { emit SigPipette(false); }

protected:
    Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() override;
    void SpecialUpdate(const SRawModuleImageParam& picture) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawGrid(QPainter& painter);
    void UpdateCursor();

    int m_iMouseMode = eIDLE;
    bool m_bOverImage = false;
    bool m_bResetZoom = false;
    bool m_bGridDrawn = false;
    CRawModuleZoom m_Zoom;
    QPointF m_LastMousePos;
    QImage m_BackBuffer;
};
