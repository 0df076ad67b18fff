#pragma once
// One slot of the list of clone stencils: valid or free, its record and its two handles.
#include <QPoint>
#include <QPointF>
#include <QRgb>

#include "CStencilElement.h"
#include "SStencilData.h"

class CStencilList;

class CStencil {
public:
    // Handle and line colours of the edit view: idle, under the mouse, selected, and the cursor of a
    // stencil about to be placed.
    static constexpr QRgb RGB_IDLE = qRgb(160, 160, 160);
    static constexpr QRgb RGB_MOUSE_OVER = qRgb(224, 224, 100);
    static constexpr QRgb RGB_SELECTED = qRgb(255, 255, 255);
    static constexpr QRgb RGB_NEW = qRgb(255, 255, 255);

    explicit CStencil(CStencilList* list);

    void Reset();
    void SetData(const SStencilData& data);
    const SStencilData& GetData() const { return m_Data; }
    void CopyData(const CStencil& other);
    bool IsValid() const { return m_bValid; }
    CStencilList& List() const { return *m_pList; }

    void SetDstPosRel(const QPointF& pos);
    // A source placed by hand stays where it is put: the automatic search is switched off.
    void SetSrcPosRel(const QPointF& pos);
    // The destination by whole picture pixels.
    void Move(const QPoint& by);
    QPointF SrcPos() const { return m_Source.Pos(); }
    QPointF DstPos() const { return m_Destination.Pos(); }
    double Radius() const;

    // 0 none, 2 the source, else 1 the destination under the mouse.
    int MouseOverElement() const;
    bool IsMouseOver() const { return MouseOverElement() != 0; }
    void ClrMouseOver();
    bool Select(bool on);
    bool IsSelected() const;
    void OnMousePress(const CImagePosRel& mouse, bool pressed);
    void OnMouseMove(const QPoint& viewPos, const CImagePosRel& mouse, bool pressed);
    // Radius into its range, the destination onto a picture pixel, the source disc inside the picture.
    void Update();
    // This stencil's source disc touches the other's destination disc (view pixels).
    bool DetectCollision(const CStencil& other) const;

    const CStencilElement& Destination() const { return m_Destination; }
    const CStencilElement& Source() const { return m_Source; }

private:
    CStencilList* m_pList;
    bool m_bValid = false;
    SStencilData m_Data;
    CStencilElement m_Destination;
    CStencilElement m_Source;
};
