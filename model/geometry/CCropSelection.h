#pragma once
// CCropSelection: the crop window's selection over the fitted picture, in label pixels: the picture
// frame, the default selection for the current aspect, the selection itself with its nine handles
// (four corners, four edges, the centre), mouse drags with the minimum size and a fixed aspect, and
// keyboard moves. The window draws it; this class owns no widget.
//
// Sizes follow the handle size h: HandleSize h, HandleSizeLarge 3h, SizeMin 12h + 4 (the smallest
// side; a picture needs 2 x SizeMin both ways for cropping), HitDistance 3h, BorderSize 2h.
// Every edge assigned to the selection is clamped into the frame; widths and heights are
// right - left and bottom - top.
#include <QPoint>
#include <array>

#include "SCropData.h"

class CCropSelection {
public:
    struct SRect {
        int left = 0, top = 0, right = 0, bottom = 0;
        int Width() const { return right - left > 0 ? right - left : 0; }
        int Height() const { return bottom - top > 0 ? bottom - top : 0; }
        bool IsEmpty() const { return Width() == 0 || Height() == 0; }
        bool operator==(const SRect& o) const = default;
    };

    enum EAlignment : unsigned {
        eALIGN_LEFT = 1,
        eALIGN_TOP = 2,
        eALIGN_RIGHT = 4,
        eALIGN_BOTTOM = 8,
        eALIGN_CENTER = 16
    };
    // Handle order: top-left, top-right, bottom-right, bottom-left, top, bottom, left, right, centre.
    enum { eHANDLE_COUNT = 9, eCENTER_HANDLE = 8 };
    struct SHandle {
        unsigned alignment = 0;
        bool enabled = false;
        bool hover = false;
        bool active = false;  // grabbed
        QPoint pos;
        QPoint offset;  // pointer minus handle position at the grab
    };

    explicit CCropSelection(int handleSize = 3);
    // The handle size for a screen of that width: max(3, round(width / 1440 x 3)).
    static int HandleSizeForScreen(int screenWidth);

    void SetHandleSize(int h) { m_iHandleSize = h < 1 ? 1 : h; }
    int HandleSize() const { return m_iHandleSize; }
    int HandleSizeLarge() const { return 3 * m_iHandleSize; }
    int SizeMin() const { return 12 * m_iHandleSize + 4; }
    int HitDistance() const { return 3 * m_iHandleSize; }
    int BorderSize() const { return 2 * m_iHandleSize; }

    // The aspect the selection keeps (not above 0: free) and the preset kind it came from (preset 1,
    // the picture's own proportions, counts its default as no selection).
    void SetAspect(float aspect, int presetKind)
    {
        m_fAspect = aspect;
        m_iPresetKind = presetKind;
    }
    bool KeepAspect() const { return m_fAspect > 0.0f; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }

    // Ratio bounds 1 and 1, spiral orientation unset, frame, default and selection cleared, handles reset.
    void Reset();
    // Takes the picture frame once after each reset: right and bottom are reduced by 1; the default
    // selection becomes the selection; the ratio bounds become SizeMin / height and width / SizeMin.
    void SetFrame(const SRect& given);
    SRect GetDefaultSelection(const SRect& frame) const;
    bool HasDefaultSelection() const { return !m_rectFrame.IsEmpty() && m_rectSelection == m_rectDefault; }
    bool HasSelection() const;
    // The selection relative to the frame, each edge 0..1; 0, 0 to 1, 1 without a selection.
    SCropData::SRect GetRel() const;
    bool IsHitting(const QPoint& p) const;

    const SRect& Frame() const { return m_rectFrame; }
    const SRect& Default() const { return m_rectDefault; }
    const SRect& Selection() const { return m_rectSelection; }
    // Sets the selection, each edge clamped into the frame.
    void SetSelection(int left, int top, int right, int bottom);
    float RatioMin() const { return m_fRatioMin; }
    float RatioMax() const { return m_fRatioMax; }
    // A typed ratio width a : height b made to fit the frame with both sides at least SizeMin: when
    // the width changed (changed 0) b = clamp(b, a / RatioMax, a / RatioMin), when the height changed
    // (1) a = clamp(a, b RatioMin, b RatioMax), each rounded to 2 decimals. False (nothing changed)
    // while a bound is not above 0 or for another index.
    bool FitTypedRatio(int changed, float& a, float& b) const;
    int& SpiralOrientation() { return m_iSpiralOrientation; }

    // Places the handles on the selection and enables them (nothing while the frame is empty).
    void Update();
    const SHandle& Handle(int i) const { return m_aHandles[static_cast<std::size_t>(i)]; }
    int GetActiveHandle() const;
    bool IsHandleActive() const { return GetActiveHandle() >= 0; }

    // Mouse handling in label pixels. buttonsHeld: any button is held during a move.
    void OnMouseMove(const QPoint& pos, bool buttonsHeld);
    void OnMousePress(const QPoint& pos, bool leftButton);
    void OnMouseRelease(const QPoint& pos, bool leftButton);
    void OnLeave();
    // True when the double click lay inside the selection (the selection is then reset).
    bool OnDoubleClick(const QPoint& pos);
    // Moves the selection by delta keeping its size, stopping at the frame.
    void OnMoveSelection(const QPoint& delta);
    // The aspect rule of an edge drag: completes r about the selection's centre line; false (r
    // unchanged) without an aspect or for anything but a single edge.
    bool AdjustAspectOnEdge(unsigned edge, SRect& r) const;

private:
    void updateHover(const QPoint& pos, bool buttonsHeld);
    void dragHandle(int index, const QPoint& pointer);

    int m_iHandleSize;
    float m_fAspect = -1.0f;
    int m_iPresetKind = 0;
    bool m_bEnabled = false;
    SRect m_rectFrame, m_rectDefault, m_rectSelection;
    std::array<SHandle, eHANDLE_COUNT> m_aHandles;
    float m_fRatioMin = 1.0f, m_fRatioMax = 1.0f;
    int m_iSpiralOrientation = -1;
};
