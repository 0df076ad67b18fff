#pragma once
// Display core of the engine: the colour wheel and the rescalers of 16-bit RGB images and
// weight maps.
//
// Every rescaler takes the source, the destination and nine floats: destination width W and
// height H, destination row pitch Pd (pixels), source row pitch Ps (pixels, the source width),
// source height Hs and the source rectangle x0, y0, x1, y1 (x1, y1 one past the last column and
// row). Destination pixel (i, j) samples the source at (x0 + i * sx, y0 + j * sy) with
// sx = (x1 - x0) / W and sy = (y1 - y0) / H, without a half-pixel offset. Sizes are truncated to
// integers. Nothing is written when a buffer is null, W, H, Ps or Hs is below 1, Pd is below W or
// a rectangle value is not finite.
//
// MP_MT_ forms split the destination rows into one band per thread on the task pool and wait;
// they return MP_SUCCESS (also when there was nothing to write) or MP_CANCELLED when a cancel
// request dropped bands (those rows are not written). MP_UI_ forms run on the calling thread, use
// no globals and may run in parallel jobs; they return MP_SUCCESS, or MP_OUTOFMEMORY when the
// bilinear column table cannot be had.

// Colour of the wheel position (x, y) in the unit square: hue from the angle around the centre
// (red at the top, clockwise), saturation the distance d from the centre (radius 0.5), value
// 1 - d; white at the centre, black outside the wheel. Null outputs are skipped.
void MP_UI_PostoRGB(float* red, float* green, float* blue, float x, float y);

// Method choice: the rectangle's size equals W x H -> copy; sx < 2 or sy < 2 -> bilinear
// interpolation (also every enlargement); otherwise area average.
int MP_MT_zoomPreviewPicture(const unsigned short* src, unsigned short* dst, float W, float H, float Pd, float Ps,
                             float Hs, float x0, float y0, float x1, float y1);
int MP_UI_zoomPreviewPicture(const unsigned short* src, unsigned short* dst, float W, float H, float Pd, float Ps,
                             float Hs, float x0, float y0, float x1, float y1);

// Row copy of the W x H rectangle starting at (trunc(x0), trunc(y0)); parts of the rectangle
// outside the source are not written.
int MP_UI_zoomPreviewPictureSimple(const unsigned short* src, unsigned short* dst, float W, float H, float Pd, float Ps,
                                   float Hs, float x0, float y0, float x1, float y1);

// Bilinear rescale with 14-bit fractions, neighbours clamped to the source, results truncated.
int MP_MT_zoomPreviewPictureInterpolate(const unsigned short* src, unsigned short* dst, float W, float H, float Pd,
                                        float Ps, float Hs, float x0, float y0, float x1, float y1);
int MP_UI_zoomPreviewPictureInterpolate(const unsigned short* src, unsigned short* dst, float W, float H, float Pd,
                                        float Ps, float Hs, float x0, float y0, float x1, float y1);

// Area average: each destination pixel is the truncated mean of the source box
// [x0 + trunc(i sx) - trunc(sx / 2), x0 + trunc(i sx) + trunc(sx / 2)) x (likewise for rows),
// clipped to the source; an empty box gives 0.
int MP_MT_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* src, unsigned short* dst, float W, float H,
                                                   float Pd, float Ps, float Hs, float x0, float y0, float x1,
                                                   float y1);
int MP_UI_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* src, unsigned short* dst, float W, float H,
                                                   float Pd, float Ps, float Hs, float x0, float y0, float x1,
                                                   float y1);

// Bilinear rescale of a one-channel 16-bit map (enlarging or reducing), on the task pool.
int MP_MT_zoomWeightBufferInterpolate(const unsigned short* src, unsigned short* dst, float W, float H, float Pd,
                                      float Ps, float Hs, float x0, float y0, float x1, float y1);

// Colour of a light of the given temperature (kelvin) as three factors (clamp(v, 0, 255) / 255)^2;
// null outputs are skipped.
void MP_UI_GetRGBFromTemperatur(float* red, float* green, float* blue, float kelvin);

// Opaque line (red, green, blue) into a 32-bit ARGB picture of pitch values a row, one sample per
// pixel of its length at k + 0.5; points outside the picture are skipped. -2 for a null picture.
int MP_lineToArgbPitchBuffer(unsigned int* picture, int pitch, int width, int height, int red, int green, float x0,
                             float y0, float x1, float y1, int blue);
