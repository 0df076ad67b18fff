#pragma once
// Two composite exposure operators built from other drivers: brightness flattening, which evens out
// flat areas near a base brightness, and fog reduction, which chains the weighed black and white
// point, light and shadow and local contrast. Both render into an effect layer and finish through
// the layer compositing pass (MP_LayerComposite.h); every inner status is returned at once, with
// the destination untouched.
#include "MP_Params.h"

// "Helligkeit ebnen". Rows: 0 "Stärke" s1, 1 "Glättung" s2, 2 "Helligkeit" s3, 3 "Basisfarbe"
// (red, green, blue in values 2..4), 4 layer, 5 geometry. Steps: colour intensity (strength
// 0.25 - 0.25 s1, flat curve) of the source into the effect layer; soft detail (smoothing s2, details
// 0: strength -1) of the layer in place; per source pixel the flatness F = 65535 (1 - h) of its
// 7 x 7 window, h = clamp(2 sqrt(clamp(g, 0, 1)), 0, 1), g = ((sum |R'+G'+B' - (R+G+B)| / 3) / n /
// 65535 - 0.025) / 0.975, blurred (radius 2, two passes), and its grey G = (R + G + B) / 3; the
// tonal weight v(G) = trunc(16383 s1 sqrt(1 - min(|B - G / 65535|, w) / w)) with B the base
// colour's luminance and w = 0.1 + 0.15 s2; per channel t = trunc(65535 (e / 65535)^gamma),
// gamma = (1 - s3) 1.9 + 0.05, m = ((16384 - v) o + v t) >> 14, layer (m A + o (16384 - A)) >> 14
// with A = F >> 2. So textured areas and grey values farther than w from the base keep the source.
// Memory: the effect layer (dstBpp a pixel), flatness and grey planes (2 bytes each), and the colour
// map of the adaptive luminance mode. Source and destination may be the same buffer.
// Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION; MP_OUTOFMEMORY; MP_CANCELLED; or the status
// of an inner operator or the blur.
int MP_calcPixelFlattenLuminance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);

// "Nebel reduzieren". Rows: 0 "Stärke" s, 1 layer, 2 geometry. Steps on the effect layer: the
// weighed black and white point (spread 0.25 s, opacity sqrt(s) 100 %) of the source; light and
// shadow in place (clips 1 and 0, highlights 0.5 - 0.5 s, shadows 0.5); when s >= 0.001 local
// contrast in place (radius 0.5 over an outline of 250 previewscalingfactor unit_kernel_multiplier,
// strength 0.25 + 0.5 s, a curve 0 at both ends and 0.8 in the middle tones). Source and destination
// may be the same buffer. Results as "Helligkeit ebnen".
int MP_calcPixelReduceFog(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
