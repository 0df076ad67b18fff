#pragma once
// The pixel rectangle a saved result is cut to: the crop data's relative rectangle in whole pixels,
// fitted around its centre to a fixed aspect ratio and slid back into the picture. Headless.
#include "SCropData.h"

class CResultCrop {
public:
    // [x0, x1) x [y0, y1) of the picture.
    struct SRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int Width() const { return x1 - x0; }
        int Height() const { return y1 - y0; }
    };

    CResultCrop() = delete;

    // x0 = trunc(left * width) in 0..width-1, x1 = trunc(right * width) in 1..width (single
    // precision), y likewise. A ratio r above 0 then fits the rectangle around its centre: within
    // 0.001 of 1 it becomes a square of its shorter side; otherwise the wider side shrinks to the
    // ratio. A rectangle sticking out on one side is slid back in, then clamped to the picture.
    // initialRatio and finalRatio (when given) receive width / height before and after the fit.
    static SRect Fit(const SCropData& data, int width, int height, float* initialRatio = nullptr,
                     float* finalRatio = nullptr);
    // The ratio step alone on [left, right) x [top, bottom): for a ratio above 0 the rectangle is
    // narrowed about its centre to width / height = ratio (within 0.001 of 1: a square of its
    // shorter side), slid back inside width x height without changing its size where it fits and
    // clamped. A ratio of 0 or below changes nothing.
    static void FitToRatio(float ratio, int width, int height, int& left, int& top, int& right, int& bottom);
};
