/*
 * Turns the relative crop rectangle into whole pixels, shrinks one side to the wanted ratio and
 * pushes the result back into the picture. Width and height must be at least 1, or the clamp
 * bounds in Fit() would cross.
 */
#include "CResultCrop.h"

#include <algorithm>
#include <cmath>

namespace {

// Slides [lo, hi) back into [0, size) keeping its length where it fits, then clamps it.
void slideInto(int& lo, int& hi, int size)
{
    // With size 100, [-10, 50) becomes [0, 60) and [70, 120) becomes [50, 100). A range longer
    // than the picture ends as [0, size).
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > size) {
        lo -= hi - size;
        hi = size;
    }
    lo = std::clamp(lo, 0, size);
    hi = std::clamp(hi, 0, size);
}

}  // namespace

void CResultCrop::FitToRatio(float ratio, int width, int height, int& left, int& top, int& right, int& bottom)
{
    // Written as a negation so that a NaN ratio also returns here.
    if (!(ratio > 0.0f)) return;
    const float w = static_cast<float>(right - left), h = static_cast<float>(bottom - top);
    const float cx = static_cast<float>(left + right) / 2.0f, cy = static_cast<float>(top + bottom) / 2.0f;
    if (std::fabs(ratio - 1.0f) < 0.001f) {
        if (w > h) {
            left = static_cast<int>(cx - h / 2.0f);
            right = static_cast<int>(cx + h / 2.0f);
        } else if (h > w) {
            top = static_cast<int>(cy - w / 2.0f);
            bottom = static_cast<int>(cy + w / 2.0f);
        }
    } else if (w / h > ratio) {
        // A 400 x 200 rectangle at the origin with ratio 1.5 keeps its height and gets width 300,
        // from 50 to 350.
        left = static_cast<int>(cx - h * ratio / 2.0f);
        right = static_cast<int>(cx + h * ratio / 2.0f);
    } else if (ratio > w / h) {
        top = static_cast<int>(cy - (w / ratio) / 2.0f);
        bottom = static_cast<int>(cy + (w / ratio) / 2.0f);
    }
    slideInto(left, right, width);
    slideInto(top, bottom, height);
}

CResultCrop::SRect CResultCrop::Fit(const SCropData& data, int width, int height, float* initialRatio,
                                    float* finalRatio)
{
    SRect r;
    const SCropData::SRect& rel = data.rectRel;
    r.x0 = std::clamp(static_cast<int>(rel.left * static_cast<float>(width)), 0, width - 1);
    r.x1 = std::clamp(static_cast<int>(rel.right * static_cast<float>(width)), 1, width);
    r.y0 = std::clamp(static_cast<int>(rel.top * static_cast<float>(height)), 0, height - 1);
    r.y1 = std::clamp(static_cast<int>(rel.bottom * static_cast<float>(height)), 1, height);
    // With a free ratio neither output is written, so callers must preset them.
    if (data.fAspectRatio > 0.0f) {
        if (initialRatio) *initialRatio = static_cast<float>(r.Width()) / static_cast<float>(r.Height());
        FitToRatio(data.fAspectRatio, width, height, r.x0, r.y0, r.x1, r.y1);
        if (finalRatio) *finalRatio = static_cast<float>(r.Width()) / static_cast<float>(r.Height());
    }
    return r;
}
