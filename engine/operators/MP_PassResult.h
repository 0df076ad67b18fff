#pragma once
// The pictures of the multi-pass operators (gap fill, erosion and dilation): pass 0 reads the source,
// every later pass the previous pass's result, and the last result ends in the destination, directly
// or through the layer blend and the selective areas. Internal to MP_DenoiseGapFill.cpp,
// MP_Morphology.cpp and the work-picture operators of MP_Mirrors.cpp and MP_Dissolve.cpp.
#include <cstddef>
#include <memory>

#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Task.h"

// result: width x height pixels of three 16-bit values. When the row's layer mode is 0 at 100 %
// and no selective area is in use, result is copied into the first three values of every
// destination pixel; otherwise each pixel becomes the layer blend of source and result, blended
// with the source by the selective opacity (a pixel outside every area keeps its source), as
// MP_RunOperator's full task writes it. The geometry row must be prepared already. Source and
// destination may be one picture. MP_SUCCESS, MP_OUTOFMEMORY or MP_CANCELLED (the band runner).
int MP_storePassResult(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                       unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, const unsigned short* result);

// What every pass of these operators reads: the pictures of the pass and the shared tables.
struct MP_PassPictures {
    int width = 0, height = 0;
    const unsigned short* in = nullptr;  // the pass's input, inStride 16-bit values a pixel
    int inStride = 3;
    unsigned short* out = nullptr;  // its output, outStride values a pixel
    int outStride = 3;
    const float* mask = nullptr;  // the "Maskierung" table of the row's spline
    float lum[3] = {};            // lumr, lumg, lumb
    int fixedLum[3] = {};         // trunc(16384 lum): the 14-bit luminance weights
    bool panorama = false;        // MP_UI_GetPanoramaMode
};

// Where each pass reads and writes. Without the layer pass (mode 0 at 100 %, no selective area) the
// last pass writes the destination itself, unless it is the only pass of an in-place run (it must
// not overwrite the picture it reads); every other pass writes a private picture, alternating between
// at most two. So the default two passes of erosion need one private picture.
class MP_PassBuffers {
public:
    // After the argument check: prepares the geometry row, takes the private pictures and fills the
    // mask table and the shared fields of pass. MP_SUCCESS, or the status to return (MP_OUTOFMEMORY,
    // MP_CANCELLED) with nothing written.
    int begin(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
              int srcBpp, int dstBpp, MP_Params* params, int passes, MP_PassPictures& pass);
    // Runs the passes: for pass i sets the pictures of pass, calls prepare(i), runs band(y0, y1) on the
    // band runners and reports the progress (i + 1) / passes; then the destination's final step
    // (MP_storePassResult, or nothing when the last pass wrote it). The first status other than
    // MP_SUCCESS (MP_CANCELLED, MP_OUTOFMEMORY) ends the run.
    template <class Prepare, class Band>
    int run(MP_PassPictures& pass, Prepare&& prepare, Band&& band)
    {
        for (int i = 0; i < m_passes; ++i) {
            picturesOf(i, pass);
            prepare(i);
            if (const int status = MP_ForEachBandBatched(m_height, false, [&](int y0, int y1, int) { band(y0, y1); });
                status != MP_SUCCESS)
                return status;
            MP_ReportProgress(static_cast<float>(i + 1) / static_cast<float>(m_passes));
        }
        return finish();
    }

private:
    void picturesOf(int i, MP_PassPictures& pass) const;
    int finish();

    const MP_KernelEntry* m_row = nullptr;
    int m_width = 0, m_height = 0, m_srcBpp = 6, m_dstBpp = 6, m_passes = 1;
    const unsigned short* m_src = nullptr;
    unsigned short* m_dst = nullptr;
    MP_Params* m_params = nullptr;
    bool m_direct = false;  // the last pass writes the destination
    std::unique_ptr<unsigned short[]> m_pictures[2];
    std::unique_ptr<float[]> m_mask;
};
