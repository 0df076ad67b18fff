#pragma once
// Statistics of 16-bit RGB pictures (three unsigned 16-bit values a pixel, rows without gaps):
// average luminance and colour, darkest and brightest luminance, white reference, percentiles,
// spread around a mean, border colour, luminance weights derived from a picture, and the
// histogram picture.
//
// Luminance uses the engine's current weights (MP_UI_GetLuminanzConvRGB), read when a call
// begins, as 8-bit ((int)(w * 256)) or 14-bit ((int)(w * 16384)) fixed-point weights where noted.
// Results are 0..1 unless stated. Sizes given as floats are truncated to ints.
//
// Everything runs in the calling thread and only reads, except MP_MT_GetAverageLuminanceFull and
// the pool form of MP_UI_SetLuminanceRGBFromBuffer (one pool pass at a time), and
// MP_UI_SetLuminanceRGBFromBuffer changes the engine-wide luminance weights.

// Sampled average: every 4th pixel of every 4th row, l = (wg8 g + wr8 r + wb8 b) >> 8; the sum
// (scaled by 2^-16) is divided by the number of samples, ceil(width / 4) * ceil(height / 4), so a
// flat picture gives its own luminance at any size; clamped to 0..1. 0 for a null or empty picture.
float MP_UI_GetAverageLuminance(const unsigned short* picture, float width, float height);
// Average luminance over every pixel, clamped to 0..1; 0 for a null or empty picture.
float MP_UI_GetAverageLuminanceFull(const unsigned short* picture, float width, float height);
// The same on the task pool, one partial-sum slot per band added in band order; MP_CANCELLED (-10)
// when a cancel request dropped bands.
float MP_MT_GetAverageLuminanceFull(const unsigned short* picture, float width, float height);
// Average of each channel over every pixel, clamped to 0..1; 0 each for a null or empty picture.
// Null outputs are skipped.
void MP_UI_GetAverageRGBFull(const unsigned short* picture, float* r, float* g, float* b, float width, float height);

// Darkest / brightest luminance of every pixel, L = wg14 g + wr14 r + wb14 b reported as
// L / (65535 * 16384). Without pixels the minimum reports 2147483647 / 1073725440 (about 2) and
// the maximum 0. Null outputs are skipped.
void MP_UI_GetMinMaxLuminance(const unsigned short* picture, float* min, float* max, float width, float height);
// As above; the minimum ignores pixels of luminance 0.
void MP_UI_GetMinMaxLuminanceNoBlack(const unsigned short* picture, float* min, float* max, float width, float height);
// Darkest luminance not below fraction and brightest not above 1 - fraction.
void MP_UI_GetMinMaxLuminancePercent(const unsigned short* picture, float* min, float* max, float fraction, float width,
                                     float height);
// Unweighted (r + g + b) / 196605 minimum and maximum.
void MP_UI_EstimateMinMaxLuminance(const unsigned short* picture, float* min, float* max, float width, float height);
// Float RGB pictures (three floats a pixel): smallest / largest weighted luminance; 100000000 / 0
// for a null or empty picture.
float MP_GetMinLuminance(const float* picture, float width, float height);
float MP_GetMaxLuminance(const float* picture, float width, float height);

// Mean of each channel (0..1) over every 4th pixel of every 4th row; NaN for a null or empty
// picture (no samples). Null outputs are skipped.
void MP_GetWhiteValueFromPicture(const unsigned short* picture, float* r, float* g, float* b, float width,
                                 float height);
// White reference: the colour of the temperature (kelvin) when temperature >= 0 or NaN; for a
// negative temperature the squared channel means of the picture.
void MP_UI_GetWhiteValue(const unsigned short* picture, float* r, float* g, float* b, float temperature, float width,
                         float height);

// Root mean square of (mean - luminance) over every 4th pixel of every 4th row, divided like
// MP_UI_GetAverageLuminance. 0 for a null or empty picture.
float MP_UI_GetAverageLuminanceDistance(const unsigned short* picture, float width, float height, float mean);

// Three luminance percentiles from a 16384-bin histogram of every pixel: output k is bin / 16384 of
// the first bin where the running count reaches (int)(fk * width * height); a percentile reached in
// bin 0 is reported at bin 1. Outputs not reached (and all of a null picture) are 0; null outputs
// are skipped.
void MP_UI_CalcHistogramPercentil(const unsigned short* picture, int width, int height, float* p1, float* p2, float* p3,
                                  float f1, float f2, float f3);

// Mean colour of the border band of an ARGB picture (0xAARRGGBB): min(width / 25, 10) columns at
// each side (every 4th row) and min(height / 25, 10) rows at top and bottom (every 4th pixel).
// A picture without such a band (both sides below 25 pixels) gives its mean over every pixel;
// a null or empty picture gives black. Null outputs are skipped.
void MP_UI_GetBorderColorFromBuffer(int width, int height, const unsigned int* picture, unsigned char* r,
                                    unsigned char* g, unsigned char* b);

// Derives luminance weights from the mid-tone weighted mean colour of the picture and sets them
// (MP_UI_SetLuminanzConvRGB); 0.33333334 each when that fails or the picture is null or empty.
// onPool = 0 samples every 4th pixel of every 4th row here; otherwise every 2nd pixel of every even
// row on the task pool, summed row by row in row order, so the weights are the same for every
// thread count. MP_SUCCESS, or MP_CANCELLED when a cancel request dropped bands of the pool form
// (the weights then stay as they were).
int MP_UI_SetLuminanceRGBFromBuffer(const unsigned short* picture, int width, int height, int onPool);

// Draws the histogram picture (ARGB, histW x histH values, rows pitch values apart): background,
// dotted grid (all lines with grid = 1, else only the frame lines), the luminance histogram as a
// grey ramp tinted by the colour histograms above it, and their outlines.
// Results: MP_SUCCESS; MP_ZEROPOINTER when the histogram picture is null, or when the picture is
// null (the empty framed histogram is drawn); MP_OUTOFMEMORY when a working array cannot be
// allocated; MP_NORESOLUTION when histW or histH is not positive or pitch < histW (nothing drawn).
int MP_UI_calcHistogram(const unsigned short* picture, unsigned int* histogram, int pitch, int width, int height,
                        int histW, int histH, int showLuminance, int showRed, int showGreen, int showBlue,
                        int cumulative, int grid);
