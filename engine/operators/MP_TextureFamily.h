#pragma once
// What the texture overlay operators share: the texture chosen by the "Typ" slider, the check of
// the slot's buffer, and the run into the engine's scratch buffer that is copied to the destination
// only when it is complete. Internal to MP_TextureRelief.cpp, MP_TexturePictures.cpp,
// MP_StructureTone.cpp, MP_Border.cpp, MP_Grain.cpp, MP_LightOverlays.cpp, MP_StructureLight.cpp and
// MP_DoubleExposure.cpp; MP_DenoiseBilateral.cpp takes its copy of a finished result and its power table.
#include <cstddef>
#include <cstring>
#include <memory>

#include "MP_Arguments.h"
#include "MP_OperatorTail.h"
#include "MP_Task.h"

// A slot's pixels as the operator reads them.
struct MP_TextureView {
    const void* pixels = nullptr;
    int width = 0, height = 0;
    const unsigned char* texels8() const { return static_cast<const unsigned char*>(pixels); }
    const unsigned short* texels16() const { return static_cast<const unsigned short*>(pixels); }
};

// Largest texture side the operators accept: larger sizes come only from a broken slot, and the
// single-precision texture coordinates stay exact to a texel up to it.
inline constexpr int MP_TEXTURE_MAX_SIDE = 16384;

// The slot of a "Typ" value v in the range first..last: first + (int)(n v + 0.05) with n = last - first,
// in single precision. A value outside 0..1 (a preset from elsewhere) stays within the range.
int MP_TextureSlotOf(int first, int last, float v);

// The slot's texture for an operator that reads bytesPerTexel (3: 8-bit RGB, 6: 16-bit RGB).
// MP_SUCCESS; -1 (MP_OUTOFMEMORY) for an empty slot, as the loader leaves a slot whose file is
// missing; MP_NORESOLUTION for a buffer of another texel size or a side outside
// 1..MP_TEXTURE_MAX_SIDE (slots filled from add-on folders).
int MP_TakeTexture(int slot, int bytesPerTexel, MP_TextureView* view);

// The driver's first steps: the argument check (MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY for a
// size no buffer has), then the texture of the "Typ" value p[0][0] in first..last (MP_TakeTexture).
int MP_BeginTextureOperator(int width, int height, const unsigned short* src, const unsigned short* dst, int srcBpp,
                            int dstBpp, const MP_Params* params, int first, int last, int bytesPerTexel,
                            MP_TextureView* view);

// A 16-bit copy of the slot's texture (8-bit texels v read as v * 256) turned about its centre by
// MP_UI_RotateBuffer (wrap, angle; tilt 0.5, zoom 0): MP_SUCCESS, or MP_OUTOFMEMORY and the
// rotation's own failure, with turned empty, so a texture the rotation did not write is never
// sampled.
int MP_TurnedTexture(const MP_TextureView& texture, int bytesPerTexel, int wrap, float angle,
                     std::unique_ptr<unsigned short[]>& turned);

// table[i] = scale * (i / 65535)^exponent for i = 0..65535 (powf), filled on the band runners:
// MP_SUCCESS, MP_OUTOFMEMORY (table empty) or MP_CANCELLED.
inline constexpr int MP_POWER_TABLE_SIZE = 65536;
int MP_PowerTable(float scale, float exponent, std::unique_ptr<float[]>& table);

// Slider values limited to 0..1 (NaN as 0): records come from presets and projects.
float MP_unitControl(float v);

// The effect value that the operator frame stores back as exactly the 16-bit value v: half a unit
// up, since the truncating store of v / 65535 gives v - 1 for some values.
inline float MP_unchangedEffect(unsigned short v) { return (static_cast<float>(v) + 0.5f) * (1.0f / 65535.0f); }

// The first three values of every pixel of a finished result (scratchStride and dstStride values per
// pixel) into the destination, in one plain copy, not bands: a cancel request must not leave it half
// copied.
inline void MP_copyScratchResult(const unsigned short* scratch, int scratchStride, unsigned short* dst, int dstStride,
                                 int width, int height)
{
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (scratchStride == 3 && dstStride == 3) {
        std::memcpy(dst, scratch, pixels * 3 * sizeof(unsigned short));
        return;
    }
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        MP_copySpanSource(scratch + row * scratchStride, scratchStride, dst + row * dstStride, dstStride, width);
    }
}

// The "Maskierung" table of a spline row (MP_maskTable) in a table of its own: MP_SUCCESS,
// MP_OUTOFMEMORY (table empty) or MP_CANCELLED.
int MP_MaskTableOf(const float* splineRow, std::unique_ptr<float[]>& table);

// The frame (MP_RunOperator) run from the source into the engine's scratch buffer, whose first
// three values per pixel are copied to the destination when the run succeeded: the kernel may read
// any source pixel (s.source), so source and destination may be the same buffer, and a failed or
// cancelled run leaves the destination untouched. The arguments are checked first; the kernel samples
// the source as 16-bit RGB, so other source pixel sizes give MP_NORESOLUTION.
template <class Kernel>
int MP_RunIntoScratch(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                      int srcBpp, int dstBpp, MP_Params* params, Kernel&& kernel, const MP_OperatorOptions& options = {})
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (srcBpp != 6) return MP_NORESOLUTION;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t dstStride = static_cast<std::size_t>(dstBpp / 2);
    auto* scratch = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * dstStride * sizeof(unsigned short)));
    if (!scratch) return MP_OUTOFMEMORY;
    const int status = MP_RunOperator(row, width, height, src, scratch, srcBpp, dstBpp, params, kernel, options);
    if (status != MP_SUCCESS) return status;
    MP_copyScratchResult(scratch, static_cast<int>(dstStride), dst, static_cast<int>(dstStride), width, height);
    return status;
}
