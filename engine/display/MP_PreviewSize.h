#pragma once
// Preview size of a picture and the area shrink of a signed weight map to that size.

// The full size when width x height is at most megapixels x 1,000,000; otherwise width and height
// times a factor that starts at 0.9999 and falls in steps of 0.0001 (not below 0.0002) until the
// area fits, truncated to whole pixels. Also sets the engine's preview scaling factor to that
// factor (1 when the picture fits). factor may be null.
void MP_UI_calcPreviewResolution(float* previewWidth, float* previewHeight, float* factor, int width, int height,
                                 float megapixels);

// Area average of a one-channel signed 16-bit map: destination pixel (i, j) is the truncated mean
// of the source box [c - trunc(sx / 2), c + max(trunc(sx / 2), 1)) with c = x0 + trunc(i sx) (rows
// likewise), clipped to the source, so a shrink by less than 2 takes the nearest value; a box
// outside the source gives 0. Arguments as the picture rescalers of
// MP_Display.h. Runs on the calling thread.
void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* src, short* dst, float W, float H, float Pd,
                                                      float Ps, float Hs, float x0, float y0, float x1, float y1);
