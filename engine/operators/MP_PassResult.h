#pragma once
// The pictures of the multi-pass operators (gap fill, erosion and dilation): pass 0 reads the source,
// every later pass the previous pass's result, and the last result ends in the destination, directly
// or through the layer blend and the selective areas. Internal to MP_DenoiseGapFill.cpp and
// MP_Morphology.cpp.
#include <cstddef>
#include <memory>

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

// Where each pass reads and writes. Without the layer pass (mode 0 at 100 %, no selective area) the
// last pass writes the destination itself, unless it is the only pass of an in-place run (it must
// not overwrite the picture it reads); every other pass writes a private picture, alternating between
// at most two. So the default two passes of erosion need one private picture.
class MP_PassBuffers {
public:
    // After the geometry row is prepared. False when a private picture cannot be had.
    bool allocate(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
                  int srcBpp, int dstBpp, MP_Params* params, int passes);
    // Input and output of pass i (strides in 16-bit values a pixel).
    void pass(int i, const unsigned short*& in, int& inStride, unsigned short*& out, int& outStride) const;
    // After the last pass: the destination's final step (MP_storePassResult), or nothing when the last
    // pass wrote it. Its status.
    int finish();

private:
    const MP_KernelEntry* m_row = nullptr;
    int m_width = 0, m_height = 0, m_srcBpp = 6, m_dstBpp = 6, m_passes = 1;
    const unsigned short* m_src = nullptr;
    unsigned short* m_dst = nullptr;
    MP_Params* m_params = nullptr;
    bool m_direct = false;  // the last pass writes the destination
    std::unique_ptr<unsigned short[]> m_pictures[2];
};
