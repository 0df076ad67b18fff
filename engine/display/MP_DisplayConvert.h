#pragma once
// Display conversions of the engine: the working (preview) resolution of a document, the area
// shrink of a manual weight map, and 16-bit pictures turned into 8-bit display (0xAARRGGBB) or
// texture (R, G, B bytes) pixels. A 16-bit channel becomes its high byte, without rounding.
//
// Nothing is written when a buffer is null or a size is not above 0. The MP_MT_ and the
// ConvertRGB48 forms run one band of rows per thread on the task pool; the others run on the
// calling thread, use no globals and may run in parallel jobs.

// Preview size of a width x height picture within megapixels: the largest factor
// f = 0.9999, 0.9998, ... (single-precision steps, at least 0.0002) with
// (width f) (height f) <= megapixels * 1e6; the picture's own size (scale 1) when it fits.
// Outputs truncated sizes (as floats) and scale = width f / width (may be null); the scale is also
// stored with MP_UI_SetPreviewScalingFactor.
void MP_UI_calcPreviewResolution(float* outWidth, float* outHeight, float* outScale, float width, float height,
                                 float megapixels);

// Area shrink of a signed manual weight map with the nine rescale floats (see MP_Display.h):
// each destination value is the truncated mean of the inclusive window
// [trunc(x0) - trunc(sx / 2) + trunc(i sx), trunc(x0) + trunc(sx / 2) + trunc(i sx)] (likewise for
// rows), clamped to the last column and row. Signed values are averaged, never wrapped.
void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* src, short* dst, float W, float H, float Pd,
                                                      float Ps, float Hs, float x0, float y0, float x1, float y1);

// width x height 16-bit RGB pixels (pitch = width) into 0xFF000000 | R >> 8 << 16 | G >> 8 << 8 | B >> 8.
void MP_UI_ConvertRGB48toARGB8888(int width, int height, const unsigned short* src, unsigned int* dst);
// The same into three bytes R, G, B per pixel.
void MP_UI_ConvertRGB48toRGB888(int width, int height, const unsigned short* src, unsigned char* dst);

// Tinted grey view of the rectangle [x0, x1) x [y0, y1) (clamped to the source) of a 16-bit grey
// picture: destination pixel (x - x0, y - y0) (rows dstPitch apart) takes entry (value >> 8) of a
// 256-entry table t[k] = trunc((k / 255)^gamma * 255) (gamma clamped to 0.001 .. 1e9); with
// alphaFromValue the pixel is t * 0x01010101, else 0xFF000000 | t * 0x010101; then each colour byte
// c becomes (c * red) >> 8, (c * green) >> 8, (c * blue) >> 8 (0 .. 256), alpha unchanged.
void MP_MT_ConvertGrey16toARGB8888(int srcWidth, int srcHeight, int x0, int y0, int x1, int y1, float gamma,
                                   int dstPitch, int dstHeight, const unsigned short* src, unsigned int* dst,
                                   bool alphaFromValue, int red, int green, int blue);
