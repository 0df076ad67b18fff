#pragma once
// Single-channel views, frame calibration (flat and dark frames) and colour transfer between two
// pictures. Every function works in place on 16-bit RGB buffers (index (y * width + x) * 3 +
// channel) as one batch of row bands on the task pool (one pool pass at a time) and prints its
// timing line when kernel output is on.
//
// Results: MP_SUCCESS; MP_ZEROPOINTER for a null buffer (nothing changed); MP_NORESOLUTION for a
// side of 0 or less or an impossible size (nothing changed); MP_OUTOFMEMORY where noted. Values
// become floats as v * 1.5259022e-5 and return as trunc(65535 * f), clamped to 0..65535.

// r = g = b = trunc(lumr r + lumg g + lumb b) with the weights of MP_UI_GetLuminanzConvRGB.
int MP_UI_ChannelConvertLuminance(unsigned short* buffer, int width, int height);
// g = b = r.
int MP_UI_ChannelConvertRedLuminance(unsigned short* buffer, int width, int height);
// r = b = g.
int MP_UI_ChannelConvertGreenLuminance(unsigned short* buffer, int width, int height);
// r = g = b.
int MP_UI_ChannelConvertBlueLuminance(unsigned short* buffer, int width, int height);
// Direction of the colour: each channel trunc(channel * 65535 / sqrt(r^2 + g^2 + b^2)); black
// becomes 37836 in each channel (65535 / sqrt(3)).
int MP_UI_ChannelConvertColorMap(unsigned short* buffer, int width, int height);

// Signed difference picture centred on mid-grey. Fills MP_itemp_table[i] =
// trunc((i / 65535)^p * 65535), p = 1 - 0.75 * strength, for i = 0..65535 (entries clamped to
// 0..65535), then per channel with d = other - buffer: c = table[d] for d >= 0, else
// -table[-d]; buffer = (c >> 1) + 32767, at least 0. Equal pictures give 32767.
int MP_UI_ChannelConvertDifference(unsigned short* buffer, const unsigned short* other, int width, int height,
                                   float strength);

// Flat-frame calibration: a = average luminance of the flat; per pixel, with o the mean of the
// flat pixel's channels (0..1) and o' = 1.001 for o < 0.001, else o + 1: v = (a + 1 - strength) /
// (o' - strength), each channel min(65535, trunc(channel / 65535 * v * 65535)). With strength 0 a
// uniform flat leaves the picture as it is; strength 1 divides by the flat and multiplies by its
// average. A factor that is
// not a number or negative (strength above 1) gives 0.
int MP_UI_CalibrateFlatFrame(unsigned short* picture, const unsigned short* flat, int width, int height,
                             float strength);
// Per channel: channel * (flat's channel average) / max(0.001, flat channel), values 0..1,
// clamped to 65535 at the top. strength is not used by this form.
int MP_UI_CalibrateFlatFrameColored(unsigned short* picture, const unsigned short* flat, int width, int height,
                                    float strength);

// Dark-frame calibration. Marks per pixel the channels where the dark frame exceeds sigma
// (bits 0..2) and the channels where it exceeds sigma at the pixel or one of its four direct
// neighbours (bits 4..6). Then max(1, iterations) passes: every channel with a neighbourhood bit
// is mixed from its own value and the mean of the window pixels whose channel is not marked
// (mean of all window pixels when every one is marked), weighted by the pixel's own luminance F
// (14-bit): out = (mean * (16384 - F) + own * F) >> 14; other channels are copied. The window is
// 3 x 3 for size 1, else of radius size. The passes work on their own copies (two for more than
// one pass) and the picture receives the last one only when every band of every pass ran.
// MP_OUTOFMEMORY when a work picture or the mark plane cannot be allocated, MP_CANCELLED when
// the cancel request dropped bands; the picture is unchanged in both cases.
int MP_UI_CalibrateDarkFrame(int iterations, unsigned short* picture, const unsigned short* dark, int width, int height,
                             int size, int sigma);

// Colour transfer from source into target: per pixel (colours 0..1) the target becomes
// c * amount + t * (1 - amount) with, by type,
//   0  hue and saturation of s (HSV, saturation at least 0.001) with the value t.g,
//   1  s * max(0.001, t.g) / max(0.001, (s.r + s.g + s.b) / 3),
//   2  s * max(0.001, t.g) / max(0.001, 0.2126 s.r + 0.7152 s.g + 0.0722 s.b),
//   3  s * |t|^2 / max(0.001, |s|^2),
//   4  s * |t| / max(0.001, |s|);
// any other type leaves the target unchanged (MP_SUCCESS).
int MP_UI_HslBlend(int width, int height, const unsigned short* source, unsigned short* target, int type, float amount);
