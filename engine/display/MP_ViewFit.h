#pragma once
// Fitting a picture into a view with its aspect kept, as the crop view, the compare view and the
// texture thumbnails do (integer divisions truncate): fitWidth = trunc(viewH * picW / picH) in single
// precision; when viewW < fitWidth the picture fills the width (height trunc(picH * viewW / picW),
// centred vertically), otherwise it fills the height (centred horizontally). Edges are clamped into
// the view; right and bottom are exclusive. Internal to the display renderers.
#include <algorithm>

struct MP_ViewFit {
    int left, top, right, bottom;
};

inline MP_ViewFit MP_FitIntoView(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight)
{
    MP_ViewFit f{};
    const int fitWidth = static_cast<int>(static_cast<float>(viewHeight) * static_cast<float>(pictureWidth) /
                                          static_cast<float>(pictureHeight));
    if (viewWidth < fitWidth) {
        const int fitHeight = static_cast<int>(static_cast<float>(pictureHeight) * static_cast<float>(viewWidth) /
                                               static_cast<float>(pictureWidth));
        const int offset = (viewHeight - fitHeight) / 2;
        f = {0, offset, viewWidth, offset + fitHeight};
    } else {
        const int offset = (viewWidth - fitWidth) / 2;
        f = {offset, 0, offset + fitWidth, viewHeight};
    }
    f.left = std::clamp(f.left, 0, viewWidth);
    f.right = std::clamp(f.right, 0, viewWidth);
    f.top = std::clamp(f.top, 0, viewHeight);
    f.bottom = std::clamp(f.bottom, 0, viewHeight);
    return f;
}
