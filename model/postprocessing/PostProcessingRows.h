#pragma once
// Writing the parameter rows of the pipeline's fixed kernels. Internal to the CPostProcessing*.cpp
// files.
#include <cstdio>
#include <cstring>

#include "MP_Params.h"

namespace PostProcessingRows {

// Rows 0 .. 10 of the record cleared.
inline void clearRows(MP_Params* p) { std::memset(p->p, 0, sizeof(p->p)); }

// A masking curve of six points at x = 0, 0.2 .. 1.0.
inline void setCurve(MP_Params* p, int row, const float y[6])
{
    for (int k = 0; k < 6; ++k) {
        p->p[row][2 * k] = 0.2f * static_cast<float>(k);
        p->p[row][2 * k + 1] = y[k];
    }
}

inline void setFlatCurve(MP_Params* p, int row, float y)
{
    const float flat[6] = {y, y, y, y, y, y};
    setCurve(p, row, flat);
}

// A layer row: blend mode normal at the given opacity in percent.
inline void setLayer(MP_Params* p, int row, float opacity)
{
    std::memset(p->p[row], 0, sizeof(p->p[row]));
    p->p[row][1] = opacity;
}

// One line of the pipeline's console output.
inline void printLine(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

}  // namespace PostProcessingRows
