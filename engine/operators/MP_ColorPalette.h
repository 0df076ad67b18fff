#pragma once
// Palette colour operators: "C64 Farben" (blocks of double-wide pixels reduced to a fixed
// 16-colour palette), "Farbpalette" and its twin ColorSpectrum (the saturation, and for the
// spectrum also the value, of eight reference hues) and "Farbkanal Sigmoid" (each channel through
// its own power and normalised sigmoid curve).
//
// Common: working colour = sample * 1.5259022e-5; effects are written as trunc(65535 v), clamped to
// 0..65535. Source and destination may be the same buffer (C64 reads a
// cell completely before it writes it; the others are per pixel). Bytes per pixel 6 and 6 or more.
// Statuses: MP_SUCCESS; MP_ZEROPOINTER for a missing buffer or record, MP_NORESOLUTION for an
// impossible size (nothing written); MP_OUTOFMEMORY when a table or the geometry cannot be had
// (nothing written); MP_CANCELLED when a cancel request dropped bands (the caller discards the
// result). Slider values from files outside 0..1 never write outside 0..65535.
#include "MP_Params.h"

// "C64 Farben". Controls: p[0][0] "Raster": cell height m = trunc(9 p + 1.05), limited to 1..10
// (the default 0.2222 gives 3), cell width 2m; row 1 layer blend (mode, opacity %), row 2
// selective geometry. Cells tile the picture from the top left; the last cell of a row and the
// cells of the last band may be smaller. Per cell: the truncated mean of each 16-bit channel,
// shifted right by 8, picks the palette entry at the smallest squared distance (the lower index
// on a tie); every pixel of the cell becomes that entry, component * 256 (255 -> 65280). Rows of
// cells run as bands on the pool. With an active layer effect or geometry the entry colour is
// blended over the source.
int MP_calcPixelC64(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                    MP_Params* params);
// The 16 palette entries, 8-bit red, green, blue.
extern const unsigned char MP_C64_PALETTE[16][3];

// "Farbpalette" and ColorSpectrum (the same rows, no definition entry). Controls: p[0..7][0]
// "Rot", "Orange", "Gelb", "Grün", "Himmelblau", "Königsblau", "Lila", "Magenta", each a_k = 2 p - 1;
// row 8 layer blend, row 9 selective geometry. With n the unit direction of (r + 0.001, g + 0.001,
// b + 0.001) and ref_k the unit reference colours (MP_PALETTE_REFERENCES), the affinity is
// w_k = 1 - 0.3333 * |n - ref_k|_1 and M = sum a_k w_k^exponent_k (rows in order). In HSV,
// S' = S + sqrt(S) M limited to 0.001..1; ColorPalette keeps V, ColorSpectrum takes V' = V - 0.5 M
// limited to 0.001..1 (black turns grey for M < 0 and value 0.001 for M > 0). A grey of value v has
// hue 0 and saturation 0.001 / v (MP_HSV.h): at centred rows it comes back as (v, v - 0.001, v - 0.001).
int MP_calcPixelColorPalette(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);
int MP_calcPixelColorSpectrum(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
// Reference colours before normalising (red, green, blue) and the exponent of their affinity.
struct MP_PaletteReference {
    float r, g, b;
    int exponent;
};
inline constexpr MP_PaletteReference MP_PALETTE_REFERENCES[8] = {
    {1.0f, 0.01f, 0.01f, 4}, {1.0f, 0.5f, 0.01f, 12}, {1.0f, 1.0f, 0.01f, 12}, {0.01f, 1.0f, 0.01f, 3},
    {0.01f, 1.0f, 1.0f, 7},  {0.01f, 0.01f, 1.0f, 2}, {1.0f, 0.01f, 1.0f, 12}, {1.0f, 0.05f, 0.5f, 12},
};

// "Farbkanal Sigmoid". Controls per channel c (red rows 0 and 1, green 2 and 3, blue 4 and 5):
// value v_c (exponent e_c = 1.5 - v_c) and spread s_c (steepness k_c = 1 + 3 s_c), both limited to
// 0..1; row 6 layer blend, row 7 selective geometry. With y = x^e_c and sigma(z) = 1 / (1 +
// exp(-z)) the channel becomes (sigma(k (2y - 1)) - sigma(-k)) / (sigma(k) - sigma(-k)): 0 and 1
// stay, 0.5 stays at e = 1, and the curve is an S around y = 0.5 even at spread 0 (k = 1). Each
// channel's 65,536 levels are tabled once per call.
int MP_calcPixelSigmoidColor(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);
