/*
 * Turns a relative crop rectangle into pixel bounds: truncate, fit to the ratio, clamp to the
 * document, then widen to the minimum size. Widening comes last, so the minimum wins over the
 * ratio. The four outputs are set on every path, including the one without data.
 */
#include "CCropBounds.h"

#include <algorithm>
#include <iostream>

#include "CResultCrop.h"
#include "MP_Settings.h"
#include "SCropData.h"

namespace {

// One direction: grow [low, high) by a pixel a side until it spans the minimum or the extent.
bool widen(int& low, int& high, int extent)
{
    bool changed = false;
    // Both sides move in one pass, so the span can end one above the minimum: 100 to 599 becomes
    // 99 to 600, which is 501. With the low side at 0 only the high side moves.
    while (high - low < CCropBounds::kMinimumSize && (low > 0 || high < extent)) {
        if (low > 0) --low;
        if (high < extent) ++high;
        changed = true;
    }
    return changed;
}

}  // namespace

int CCropBounds::Calc(const SCropData* data, int width, int height, int& left, int& right, int& top, int& bottom)
{
    if (!data || width <= 0 || height <= 0) {
        left = 0;
        right = kMinimumSize;
        top = 0;
        bottom = kMinimumSize;
        return kNoData;
    }
    const SCropData::SRect& rel = data->rectRel;
    const float W = float(width), H = float(height);
    int l = int(rel.left * W), t = int(rel.top * H), r = int(W * rel.right), b = int(H * rel.bottom);
    std::cout << "Crop_f: " << rel.left << "," << rel.right << " - " << rel.top << "," << rel.bottom << std::endl;
    std::cout << "Crop_i: " << l << "," << t << " - " << r << "," << b << std::endl;

    const float q = data->fAspectRatio;
    const bool kernelOutput = MP_UI_GetShowExecuteKernelOutput() == 1;
    if (q > 0.0f) {
        if (kernelOutput) std::cout << "Initial Ratio: " << float(r - l) / float(b - t) << std::endl;
        CResultCrop::FitToRatio(q, width, height, l, t, r, b);
        std::cout << "Corrected: " << l << "," << t << " - " << r << "," << b << " - s(" << width << "," << height
                  << ")" << std::endl;
        if (kernelOutput) std::cout << "Final Ratio: " << float(r - l) / float(b - t) << std::endl;
    }
    // Must precede the widening, which counts the span as lying inside the document.
    left = std::max(0, l);
    right = std::min(width, r);
    top = std::max(0, t);
    bottom = std::min(height, b);
    // Kept in two variables so that both directions are widened; calls chained with || would skip
    // the second after a change in the first.
    const bool wider = widen(left, right, width);
    const bool higher = widen(top, bottom, height);
    return wider || higher ? kWidened : kOk;
}
