#pragma once
// The layer compositing pass: the last step of every operator that renders its effect into a layer
// of its own (dynamic luminance, the weighed black and white point, the photo styles, tone
// calibration and the other composite operators). One function serves all of them; a caller names
// the rows of its own record that hold the layer combo and the selective geometry.
//
//   int MP_calcPixelMyComposite(int width, int height, unsigned short* src, unsigned short* dst,
//                               int srcBpp, int dstBpp, MP_Params* params)
//   {
//       MP_EffectLayer layer(width, height, dstBpp);           // null: MP_OUTOFMEMORY
//       ... render the effect from src into layer.pixels() with other drivers, each on a private
//           copy of the record (layer type 0, opacity 100, empty geometry row) ...
//       return MP_CompositeLayer(width, height, src, layer.pixels(), dst, srcBpp, dstBpp, params,
//                                kLayerRow, kGeometryRow);
//   }
//
// What the pass does, in this order:
// 1. The frame's argument check (MP_ZEROPOINTER for a null input, effect, output or record,
//    MP_NORESOLUTION for an empty picture or bad bytes per pixel).
// 2. Prepares the geometry row (MP_calcPrepareGeometry, which rewrites that row in place) unless
//    the caller already did (geometryPrepared); MP_OUTOFMEMORY when its tables cannot be had.
// 3. The layering test of the frame: layer type (integer part of p[layerRow][0]) above 0, opacity
//    p[layerRow][1] / 100 below 1 (NaN does not count), or an active geometry set.
//    - Test false: the effect layer is copied into the output exactly (its first three values per
//      pixel), with no round trip through the unit range.
//    - Test true: for every pixel, with o the input and e the effect in the unit range (value *
//      1.5259022e-5): a pixel whose geometry opacity g is not above 0 keeps its exact input value;
//      otherwise l = MP_calcLayerMethodOpacity(type, o, e, opacity) (layer method, opacity mix,
//      clamp to 0..1), blended with o by MP_calcGeometryMethodBlend(o, l, g), written as
//      trunc(65535 * value).
// 4. Returns MP_SUCCESS, or MP_CANCELLED when a cancel request dropped bands (the output is then
//    incomplete). Band rounds without progress messages: the caller reports its own stages.
//
// The effect layer holds three 16-bit values per pixel at the output's bytes per pixel. Input and
// output may be the same buffer (in-place pipeline runs), and the effect may be the input (an
// operator that rendered nothing) or the output; every pixel is read before it is written.
#include <cstddef>
#include <memory>

#include "MP_Params.h"

int MP_CompositeLayer(int width, int height, const unsigned short* input, const unsigned short* effect,
                      unsigned short* output, int inputBpp, int outputBpp, MP_Params* params, int layerRow,
                      int geometryRow, bool geometryPrepared = false);

// Whether the layering test holds for the record (the geometry row must be prepared already):
// the full pass runs, rather than a plain copy of the effect.
bool MP_IsLayeringNeeded(const MP_Params* params, int layerRow, int geometryRow);

// An effect layer of width x height pixels at bytesPerPixel (three 16-bit values used per pixel),
// owned by the driver's call; pixels() is null when the memory cannot be had (or the size is not
// representable).
class MP_EffectLayer {
public:
    MP_EffectLayer(int width, int height, int bytesPerPixel);
    unsigned short* pixels() const { return m_pixels.get(); }

private:
    std::unique_ptr<unsigned short[]> m_pixels;
};
