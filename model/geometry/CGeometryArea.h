#pragma once
// CGeometryArea: one of the 32 shape areas of the shape-area editor, placed over the image frame
// of the editor's view: its record (SGeometryData), its state (idle, hovered, selected, moving,
// resizing), its placement in label pixels, its eight resize handles and its answers to mouse
// events. The editor's label draws it; the area itself owns no widget.
//
// Placement in the image frame F (W = right - left, H = bottom - top, rounding half away from zero):
// centre (left + round(cx W), top + round(cy H)) clamped into F; radius (round(rx W), round(ry H))
// clamped to 0..W and 0..H; the dimension rectangle is centre +- radius, each edge clamped into F.
// With an empty F every query gives zero points and every setter does nothing.
#include <QPoint>
#include <array>
#include <climits>

#include "SGeometryData.h"

class CGeometryAreas;
class IGeometryPicker;

class CGeometryArea {
public:
    // Edge coordinates; valid when left <= right and top <= bottom.
    struct SEdges {
        int left = 0, top = 0, right = -1, bottom = -1;
        bool IsValid() const { return left <= right && top <= bottom; }
        bool Contains(const QPoint& p) const
        {
            return IsValid() && p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
        }
    };
    enum EState { eIDLE = 0, eHOVERED = 1, eSELECTED = 2, eMOVING = 3, eRESIZING = 4 };
    enum EAlignment : unsigned { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8 };
    static constexpr int kHandleCount = 8;
    static constexpr int kCenterReach = 30;  // pixels within which the centre is hit
    static constexpr int kMinRadius = 11;    // a handle drag leaves at least this half extent
    static constexpr int kSideHandleExtent = 42;
    struct SHandle {
        unsigned alignment = 0;
        bool visible = false;
        bool mouseOver = false;
        bool active = false;
        QPoint pos;
        QPoint grabOffset;
    };
    // A mouse event as the area reads it: position, whether the event's button is the left one, and
    // whether any button is held.
    struct SMouse {
        QPoint pos;
        bool leftButton = false;
        bool buttonsHeld = false;
    };

    CGeometryArea(CGeometryAreas& owner, unsigned index);

    unsigned Index() const { return m_uiIndex; }
    EState State() const { return m_eState; }
    bool IsSelected() const { return m_eState >= eSELECTED; }
    bool IsCenterHitEnabled() const { return m_eState <= eHOVERED; }
    bool IsInUse() const { return m_Data.m_iMode != 0; }

    void Reset();
    // Mode 1 (positive) or 2, half extents 0.25, sharpness 0.5, exponent 0.5, intensity 1, centre 0.5.
    void SetDefaults(bool positive);
    void SetDefaultPosition();
    const SGeometryData& GetData() const { return m_Data; }
    // Writes the eight floats at 8 x index of a 256-float row, in display mode 2 or in states 1 to 4.
    void GetData(float* row) const;
    void GetData(IGeometryPicker* picker) const;
    // Resets, then reads the slot from the picker (mode rounded, values clamped, not finite as 0).
    void SetData(const IGeometryPicker* picker);
    void SetData(const SGeometryData& data) { m_Data = data; }
    void CopyData(const CGeometryArea& other);
    void Invert();

    void Select(bool select);
    void Select();
    void Deselect();
    void Drag(bool start, const QPoint& cursor);
    void Resizing(bool start) { m_eState = start ? eRESIZING : eSELECTED; }

    QPoint GetCenter() const;
    QPoint GetRadius() const;
    SEdges GetDimension() const;
    void SetPos(const QPoint& p);
    void Move(const QPoint& offset);
    void SetRadius(const QPoint& r);

    bool IsHittingCenter(const QPoint& p) const;
    bool IsHittingDimension(const QPoint& p) const { return GetDimension().Contains(p); }
    bool IsHitting(const QPoint& p) const;

    // Events, called for every area in slot order.
    void OnMousePressEvent(const SMouse& e, bool force = false);
    void OnMouseMoveEvent(const SMouse& e);
    void OnMouseReleaseEvent(const SMouse& e);
    void OnLeaveEvent();

    // Places the handles (areas in use only).
    void Update();
    const SHandle& Handle(int i) const { return m_aHandles[static_cast<std::size_t>(i)]; }
    bool IsHandleActive() const;
    // Smallest distance of the visible handle of that alignment to the centre (sides) and to the
    // other visible handles of its row or column; INT_MAX without one, never below 0.
    int GetMinHandleDistance(unsigned alignment) const;
    // The cursor reaches a handle within clamp(d / 2 - 1, 10, 30) of it.
    int HandleHitDistance(int i) const;
    bool IsHittingHandle(int i, const QPoint& p) const;

private:
    void handlesMove(const SMouse& e);
    void handlesPress(const SMouse& e);
    void handlesRelease(const SMouse& e);

    CGeometryAreas& m_owner;
    unsigned m_uiIndex;
    EState m_eState = eIDLE;
    QPoint m_GrabOffset;
    std::array<SHandle, kHandleCount> m_aHandles;
    SGeometryData m_Data;
};
