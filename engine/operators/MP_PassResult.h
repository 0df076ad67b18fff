#pragma once
// The last step of the multi-pass operators (gap fill, erosion and dilation), which compute their
// passes into private pictures: the final result against the source. Internal to
// MP_DenoiseGapFill.cpp and MP_Morphology.cpp.
#include "MP_KernelTable.h"
#include "MP_Params.h"

// result: width x height pixels of three 16-bit values. When the row's layer mode is 0 at 100 %
// and no selective area is in use, result is copied into the first three values of every
// destination pixel; otherwise each pixel becomes the layer blend of source and result, blended
// with the source by the selective opacity (a pixel outside every area keeps its source), as
// MP_RunOperator's full task writes it. The geometry row must be prepared already. Source and
// destination may be one picture. MP_SUCCESS, MP_OUTOFMEMORY or MP_CANCELLED (the band runner).
int MP_storePassResult(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                       unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, const unsigned short* result);
