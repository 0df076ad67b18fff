#pragma once
// Image blend-back, solarize and red eyes: "Originalbild einblenden" blends the unprocessed picture
// back into the working picture (or pushes the working picture away from it) by a mask curve over
// luminance, "Solarize" folds the luminance into a triangle wave that sets the brightest channel,
// "Rote Augen" pulls red toward the mean of green and blue where red dominates them.
#include "MP_Params.h"

// The unprocessed picture is the source, the working picture the destination, which is read and
// overwritten (the table row carries the original-blend and destination-input flags).
// Controls: p[0][0] "Intensität" (k = 2 * value - 1: 1 brings the unprocessed picture back, 0 leaves
// the working one, -1 doubles every difference), p[1][0..11] mask curve over the working picture's
// luminance (M, clamped to 0..1), row 2 layer blend, row 3 selective geometry. Per channel, with W
// the working and O the unprocessed sample: W + k M (O - W), limited to the sample range (the same
// as W (1 - M) + (O k + W (1 - k)) M). Source and destination the same buffer: nothing to blend, the
// picture stays exactly. Bytes per pixel 6 and 6. MP_SUCCESS, MP_OUTOFMEMORY (mask table; destination
// untouched), MP_CANCELLED, or the argument statuses.
int MP_calcPixelOriginalBlend(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// Controls: p[0][0] "Stärke" (fold factor a = 5 * value + 0.999), row 1 layer blend, row 2 selective
// geometry. With Y the luminance and C = a Y folded below 2 (2 subtracted at most twice), a pixel with
// C and Y above 0 is scaled to unit length (plus 0.001 under the root) and then so that its brightest
// channel becomes the triangle wave tri = C (C <= 1) or 2 - C: hue stays, black stays black. Bytes
// per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_CANCELLED, or the argument statuses.
int MP_calcPixelColorSolarize(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// Controls: p[0][0] "Korrektur" (threshold q0 = 5 * (1 - value)), row 1 layer blend, row 2 selective
// geometry. With h = (G + B) / 2 (0.001 when not above 0) and q = R / h, a pixel with q above q0 gets
// R' = R (1 - w) + h w, w = min(1, 0.75 (q - q0)); green and blue stay. The row's idle rule
// ("Korrektur" and the layer type at most 0.001) copies the picture, as the pipeline skips the run, so
// direct and pipeline runs agree. Without layer, opacity or geometry in 16-bit values (R' truncated,
// green and blue copied exactly). Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_CANCELLED,
// or the argument statuses.
int MP_calcPixelRedEyes(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);
