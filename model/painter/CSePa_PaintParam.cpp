/*
 * Holds the brush settings as fractions from 0 to 1 and turns them into working values only when
 * GetBrushSize or GetParam is called. Init changes just the largest size, so an unchanged fraction
 * gives another pixel size afterwards. The setters clamp on entry, which keeps the stored
 * fractions in range.
 */
#include "CSePa_PaintParam.h"

#include <QString>
#include <algorithm>

#include "HelperLog.h"
#include "HelperMath.h"
#include "MP_SPBrush.h"

namespace {

float clamp01(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }  // NaN -> 0

}  // namespace

float CSePa_PaintParam::Range::at(float rel) const
{
    // std::clamp needs the lower bound first, so the ends are sorted. A range may therefore run
    // downwards: from 1 to 0, a rel of 0.25 gives 0.75.
    const float lo = std::min(min, max), hi = std::max(min, max);
    return std::clamp(min + (max - min) * rel, lo, hi);
}

void CSePa_PaintParam::Reset()
{
    m_iMinBrushSize = 2;
    m_iMaxBrushSize = 2;
    m_Opacity = m_EdgeDetect = m_Softness = m_Tolerance = Range();
    m_bRayCast = false;
    m_bPickLuminance = false;
    m_fBrushSizeRel = 0.495f;
    m_fOpacityRel = m_fEdgeDetectRel = m_fSoftnessRel = m_fToleranceRel = 0.5f;
}

void CSePa_PaintParam::Init(float value)
{
    // 0.5 gives 512; 0.001 rounds to 1 and is raised to 2, so the largest size cannot fall below
    // the smallest.
    m_iMaxBrushSize = std::clamp(Helper::MathRound(value * 1024.0f), 2, 1024);
    Helper::WriteLine(QString("CSePa_BrushParam::Init() -> Brush size: %1 - %2").arg(m_iMinBrushSize).arg(m_iMaxBrushSize));
}

void CSePa_PaintParam::InitForPicture(int width, int height)
{
    if (width < 1 || height < 1) {
        Init(0.5f);
        return;
    }
    Init(MP_UI_MatchSPBrushSizeToReferenceSize(width, height, 1.0f));
}

void CSePa_PaintParam::SetBrushSizeRel(float v)
{
    Helper::WriteLine(QString("CSePa_PaintParam::SetBrushSizeRel() -> %1").arg(v));
    m_fBrushSizeRel = clamp01(v);
}

void CSePa_PaintParam::SetOpacityRel(float v) { m_fOpacityRel = clamp01(v); }
void CSePa_PaintParam::SetEdgeDetectRel(float v) { m_fEdgeDetectRel = clamp01(v); }
void CSePa_PaintParam::SetSoftnessRel(float v) { m_fSoftnessRel = clamp01(v); }
void CSePa_PaintParam::SetToleranceRel(float v) { m_fToleranceRel = clamp01(v); }

int CSePa_PaintParam::GetBrushSize() const
{
    // With sizes 2 to 1024 and the default 0.495 this is 507.89, returned as 508.
    const float size = static_cast<float>(m_iMinBrushSize) +
                       static_cast<float>(m_iMaxBrushSize - m_iMinBrushSize) * m_fBrushSizeRel;
    return std::clamp(Helper::MathRound(size), m_iMinBrushSize, std::max(m_iMinBrushSize, m_iMaxBrushSize));
}

CSePa_PaintParam::SParam CSePa_PaintParam::GetParam() const
{
    SParam p;
    p.iPickMode = m_bPickLuminance ? 2 : 1;
    p.iBrushType = m_bRayCast ? 1 : 2;
    p.iBrushSize = GetBrushSize();
    // Derived from the rounded pixel size, not from the stored fraction: 508 pixels give about
    // 0.496 where the fraction is 0.495.
    p.fBrushSizeRel = clamp01(static_cast<float>(p.iBrushSize) / 1024.0f);
    p.fOpacity = m_Opacity.at(m_fOpacityRel);
    p.fEdgeDetect = m_EdgeDetect.at(m_fEdgeDetectRel);
    p.fSoftness = m_Softness.at(m_fSoftnessRel);
    p.fTolerance = m_Tolerance.at(m_fToleranceRel);
    return p;
}
