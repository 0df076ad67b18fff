#pragma once
// The frame of the operators that scatter pictures over a copy of the source (soap bubbles, air
// bubbles, snow): the copy is the engine's scratch buffer at the destination's bytes per pixel,
// the drawing runs on the calling thread (one random sequence), the finish lays the drawn copy
// over the untouched source and the result goes to the destination. The caller's source is
// never written before the last step, so in-place runs see the same untouched picture.
// Internal to MP_Bubbles.cpp and MP_Snow.cpp.
#include <cstddef>

#include "MP_Arguments.h"
#include "MP_LightPasses.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

using MP_DrawnFinish = int (*)(int width, int height, const unsigned short* untouched, unsigned short* drawn,
                               int srcBpp, int dstBpp, MP_Params* params);

// draw(picture, stride): MP_SUCCESS or MP_CANCELLED. MP_OUTOFMEMORY when the copy cannot be had;
// the destination is written only when every step succeeded.
template <class Draw>
int MP_drawIntoCopy(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                    MP_Params* params, MP_DrawnFinish finish, Draw&& draw)
{
    const int stride = dstBpp / 2;
    const std::size_t values = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * stride;
    auto* drawn = static_cast<unsigned short*>(MP_UpdateBuffer(values * sizeof(unsigned short)));
    if (!drawn) return MP_OUTOFMEMORY;
    int status = MP_copyPictureBands(src, srcBpp / 2, drawn, stride, width, height);
    if (status == MP_SUCCESS) status = draw(drawn, stride);
    if (status == MP_SUCCESS) status = finish(width, height, src, drawn, srcBpp, dstBpp, params);
    if (status == MP_SUCCESS) status = MP_copyPictureBands(drawn, stride, dst, stride, width, height);
    return status;
}

// Whether the cancel request is set (checked between drawing steps).
inline bool MP_drawingCancelled() { return MP_isCalculatingCancelRequest.load() != 0; }
