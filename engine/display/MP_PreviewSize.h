#pragma once
// Preview size of a picture and the area shrink of a signed weight map to that size.

// Preview size for megapixels x 1,000,000 pixels: the full size when it fits; otherwise width and
// height times a factor that starts at 0.9999 and falls in single-precision steps of 0.0001 until
// the area fits or the factor would fall below 0.0002 (the last size computed is kept). Outputs
// the size truncated to whole pixels and the scale (untruncated width / width, 1 when it fits;
// factor may be null) and sets the engine's preview scaling factor to that scale.
void MP_UI_calcPreviewResolution(float* previewWidth, float* previewHeight, float* factor, int width, int height,
                                 float megapixels);

// Area shrink of a one-channel signed 16-bit map on the calling thread. Arguments as the picture
// rescalers of MP_Display.h. With hx = trunc(sx / 2), hy = trunc(sy / 2), destination pixel (i, j)
// is the truncated mean (sum times the single-precision reciprocal of the count) of the inclusive
// window [trunc(x0) - hx + trunc(i sx), trunc(x0) + hx + trunc(i sx)] x (rows likewise), clamped
// to the picture, so a shrink by less than 2 takes the nearest value. 64-bit sums.
void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* src, short* dst, float W, float H, float Pd,
                                                      float Ps, float Hs, float x0, float y0, float x1, float y1);
