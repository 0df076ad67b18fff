/*
 * Turns a relative crop rectangle into whole pixels of an image and, when a positive aspect ratio
 * is set, shortens one side around the centre to reach it. The rectangle is then pushed back
 * inside the image.
 */
#include "CResultCrop.h"

#include <algorithm>
#include <cmath>

namespace {

// Slides [lo, hi) back into [0, size) keeping its length where it fits, then clamps it.
void slideInto(int& lo, int& hi, int size)
{
    // Example: [-10, 90) in size 200 becomes [0, 100), so the length survives.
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

CResultCrop::SRect CResultCrop::Fit(const SCropData& data, int width, int height, float* initialRatio,
                                    float* finalRatio)
{
    SRect r;
    const SCropData::SRect& rel = data.rectRel;
    // Width and height must be at least 1, since std::clamp needs a lower bound no greater than
    // its upper one.
    r.x0 = std::clamp(static_cast<int>(rel.left * static_cast<float>(width)), 0, width - 1);
    r.x1 = std::clamp(static_cast<int>(rel.right * static_cast<float>(width)), 1, width);
    r.y0 = std::clamp(static_cast<int>(rel.top * static_cast<float>(height)), 0, height - 1);
    r.y1 = std::clamp(static_cast<int>(rel.bottom * static_cast<float>(height)), 1, height);

    const float ratio = data.fAspectRatio;
    if (ratio > 0.0f) {
        const float w = static_cast<float>(r.Width()), h = static_cast<float>(r.Height());
        const float cx = static_cast<float>(r.x0 + r.x1) / 2.0f, cy = static_cast<float>(r.y0 + r.y1) / 2.0f;
        // Both ratio outputs are written only on this path; without a positive ratio the caller's
        // values stay as they were.
        if (initialRatio) *initialRatio = w / h;
        if (std::fabs(ratio - 1.0f) < 0.001f) {
            if (w > h) {
                r.x0 = static_cast<int>(cx - h / 2.0f);
                r.x1 = static_cast<int>(cx + h / 2.0f);
            } else if (h > w) {
                r.y0 = static_cast<int>(cy - w / 2.0f);
                r.y1 = static_cast<int>(cy + w / 2.0f);
            }
        } else if (w / h > ratio) {
            r.x0 = static_cast<int>(cx - h * ratio / 2.0f);
            r.x1 = static_cast<int>(cx + h * ratio / 2.0f);
        } else if (ratio > w / h) {
            // Example: 400 x 300 with ratio 2 keeps the width and takes 400 / 2 = 200 rows around
            // 150, giving y 50 to 250.
            r.y0 = static_cast<int>(cy - (w / ratio) / 2.0f);
            r.y1 = static_cast<int>(cy + (w / ratio) / 2.0f);
        }
        slideInto(r.x0, r.x1, width);
        slideInto(r.y0, r.y1, height);
        if (finalRatio) *finalRatio = static_cast<float>(r.Width()) / static_cast<float>(r.Height());
    }
    return r;
}
