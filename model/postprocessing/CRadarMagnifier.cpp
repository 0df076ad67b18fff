/*
 * Turns pointer positions into a view centre and has the MP_UI functions paint the comparison
 * around it into one buffer, so MoveTo has to come before Draw for a new position to show.
 */
#include "CRadarMagnifier.h"

#include <algorithm>

#include "CEngineState.h"
#include "MP_RadarCompare.h"

// The buffer gets its full size first because Clear paints straight into it.
CRadarMagnifier::CRadarMagnifier() : m_picture(static_cast<size_t>(kWidth) * kHeight, 0u) { Clear(); }

void CRadarMagnifier::Reset()
{
    m_fCentreX = m_fCentreY = 0.5f;
    m_bLocked = false;
    m_iMode = 0;
    m_fLastX = m_fLastY = 0.5f;
}

void CRadarMagnifier::MoveTo(float x, float y)
{
    if (!m_bLocked && x >= 0.0f && y >= 0.0f) {
        const float s = static_cast<float>(CEngineState::ImageSizeMode());
        // With an image size mode of 2, x = 0.3 gives 0.6, while x = 0.7 gives 1.4 and is held at
        // 1.
        m_fCentreX = std::clamp(s * x, 0.0f, 1.0f);
        m_fCentreY = std::clamp(s * y, 0.0f, 1.0f);
    }
    m_fLastX = x;
    m_fLastY = y;
}

bool CRadarMagnifier::Draw(const unsigned short* merged, int mergedWidth, int mergedHeight,
                           const unsigned short* postProcessed, int postProcessedWidth, int postProcessedHeight)
{
    if (!merged || !postProcessed || mergedWidth != postProcessedWidth || mergedHeight != postProcessedHeight)
        return false;
    return MP_UI_argb_paintRadarCompare(m_picture.data(), kWidth, kHeight, kWidth, mergedWidth, mergedHeight,
                                        m_fCentreX, m_fCentreY, merged, postProcessed, m_iMode, m_bLocked) == 0;
}

void CRadarMagnifier::Clear() { MP_UI_argb_clearRadarCompare(m_picture.data(), kWidth, kHeight, kWidth); }
