#pragma once
// Pixel bounds of a crop: the relative rectangle of the crop settings on a document of
// width x height, brought to the fixed aspect ratio and to the minimum crop size of 500 pixels.
struct SCropData;

class CCropBounds {
public:
    static constexpr int kMinimumSize = 500;
    // Results of Calc.
    static constexpr int kOk = 0;
    static constexpr int kWidened = -9;  // the rectangle was widened to the minimum size
    static constexpr int kNoData = -2;   // no settings or no document: the bounds are 0, 500, 0, 500

    // Bounds [left, right) x [top, bottom) in document pixels. Each side is trunc(fraction * size);
    // with a ratio q > 0 the rectangle is narrowed about its centre to width / height = q (q within
    // 0.001 of 1 makes it square), moved back inside the document without changing its size and
    // clamped. Then each direction shorter than 500 grows by one pixel a side (a side at the border
    // stays there) until it reaches 500 or fills the document, so a document smaller than 500 gives
    // its whole extent. The ratio is not restored after widening. Logs the steps on standard
    // output ("Crop_f:", "Crop_i:", "Corrected:"; the ratios with the kernel-output switch).
    static int Calc(const SCropData* data, int width, int height, int& left, int& right, int& top, int& bottom);
};
