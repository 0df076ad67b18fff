#pragma once
// A driver run as one step of another: its progress reported within that step's share of the
// caller's range. Internal to MP_Polygonize.cpp, MP_PatchPainting.cpp and MP_BrushStrokes.cpp (their
// wax passes), MP_ChalkDrawing.cpp (its smoothing), MP_Kirlian.cpp (the local-contrast step) and
// MP_Bokeh.cpp (its two passes).
#include "MP_Task.h"

// Runs f() with the progress range narrowed to the fractions [from, to] of the current one, and
// puts the range back; f's result.
template <class F>
auto MP_WithinProgress(float from, float to, F&& f)
{
    const float start = _progressstart, delta = _progressdelta;
    _progressstart = start + from * delta;
    _progressdelta = (to - from) * delta;
    auto result = f();
    _progressstart = start;
    _progressdelta = delta;
    return result;
}
