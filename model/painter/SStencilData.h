#pragma once
// One clone stencil as the project stores it and the retouch window hands it on, the packed arrays
// the engine reads, and a position relative to the picture.
#include <QPointF>

struct SStencilData {
    static constexpr float fRADIUS_REL_MIN = 0.009f;
    static constexpr float fRADIUS_REL_MAX = 0.05f;
    static constexpr float fRADIUS_REL_SPAN = 0.041f;

    SStencilData() { Reset(); }
    // Search on, radius 0.025, opacity 1, both positions in the middle.
    void Reset()
    {
        bFindBestMatch = true;
        fRadius = 0.025f;
        fOpacity = 1.0f;
        dDstX = dDstY = dSrcX = dSrcY = 0.5;
    }
    // The size sliders' 0..1 and the radius, each clamped to its range.
    static float RadiusRelToPercent(float radius);
    static float PercentToRadiusRel(float percent);

    bool bFindBestMatch;  // the source is chosen by the automatic search
    float fRadius;        // relative to the shorter picture side, 0.009..0.05
    float fOpacity;       // kept and saved; nothing computes with it
    double dDstX, dDstY;  // the repaired spot, relative
    double dSrcX, dSrcY;  // where its pixels come from, relative
};

// All valid stencils packed for the engine, in slot order.
struct SStencilRawData {
    static constexpr int kMax = 200;
    SStencilRawData() { Reset(); }
    void Reset();

    unsigned uiCount;
    float afDstX[kMax], afDstY[kMax], afSrcX[kMax], afSrcY[kMax], afRadius[kMax];
};

struct CImagePosRel {
    CImagePosRel() = default;
    CImagePosRel(double x_, double y_) : x(x_), y(y_) {}
    CImagePosRel& operator=(const QPointF& p)
    {
        x = p.x();
        y = p.y();
        return *this;
    }
    void Reset() { x = y = 0.0; }
    bool IsHittingImage() const { return x >= 0.0 && x < 1.0 && y >= 0.0 && y < 1.0; }
    QPointF ToPointF() const { return QPointF(x, y); }

    double x = 0.0, y = 0.0;
};
