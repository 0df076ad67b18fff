#pragma once
// The texture picture overlays: "Struktur (Vignette)", "Struktur (Projektion)", "Struktur
// (Filmrahmen)", "Motive (Halloween)", "Motive (Fußball)" and "Flaggen" blend a picture texture of
// the engine's slots with the image.
//
// Common to all six: p[0][0] "Typ" chooses the slot of the operator's range as the relief overlays do
// (MP_TextureRelief.h); every slot holds 8-bit RGB of any size; sliders are limited to 0..1; o is the
// pixel's own colour, W, H the picture's size, tw, th the texture's. In-place runs are allowed:
// "Projektion", which samples the picture elsewhere, computes into the engine's scratch buffer and
// copies the result when complete; the others read only each pixel's own colour and write the
// destination directly. Results: MP_SUCCESS; -1 (MP_OUTOFMEMORY) for an empty slot or memory;
// MP_NORESOLUTION for a slot of another texel size; the argument statuses; MP_CANCELLED. The
// destination is untouched on every failure but a cancel of a directly written run (rows of
// dropped bands unwritten, the caller discards the picture).
#include "MP_Params.h"

// "Struktur (Vignette)" slots 240..260. Controls: p[1][0] "Vignette" (V = 4 v - 2), p[2][0] "Rundung"
// (P = 1 + v), p[3][0..1] "Position" (px, py), row 4 layer, row 5 geometry. Row v = 2 (y / H - 0.5),
// vy = sign(v) |v|^P, ty = ((0.5 vy + 0.5) 0.75 + (1 - py) 0.25) th; columns likewise through a table
// of P-th powers (65,536 floats); g = green texel (clamped) / 65535. V >= 0: effect (g V + 1 - V) o,
// below 0 made 0; V < 0: (1 + |V| (1 - g)) o limited to 0..1. V = 0 keeps the picture.
int MP_calcPixelStructureVignette(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);

// "Struktur (Projektion)" slots 340..345. Controls: p[1][0] "Belichtung" (I = 0.8 v + 0.1), p[2][0]
// "Perspektive" (Q = 1 - sqrt(0.1 + 0.9 v)), p[3][0] "Spiegelung" (mirror above 0.5), row 4 layer,
// row 5 geometry. t = x / W, s = y / H; (r, g) = red and green texel at (tw t, th s), clamped;
// A = 1 / (g + 1 + Q); u = (t - 0.5) A + 0.5, w = (s - 0.5) A + 0.5, both replaced by 1 - u, 1 - w when
// mirrored; c = the picture at (W u, H w) inside 0 <= u, w < 1, else black; effect
// (c I + (1 - I) r)((1 - g) 0.5 + 0.5).
int MP_calcPixelStructureProjection(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                    int dstBpp, MP_Params* params);

// "Struktur (Filmrahmen)" slots 300..329: texture stretched over the picture (clamped), effect
// o (1 - I) + o tex I. "Motive (Halloween)" slots 480..497 and "Motive (Fußball)" 420..429: the
// texture fills the picture centred with its aspect kept and the excess cut off (a = W / H,
// b = tw / th; kx = 1, ky = b / a when a >= b, else kx = a / b, ky = 1; texel (((x / W - 0.5) kx + 0.5) tw,
// ((y / H - 0.5) ky + 0.5) th), wrap-around), effect o tex I + o (1 - I). "Flaggen" slots 360..391:
// texture stretched over the picture (wrap-around), effect I tex + (1 - I) o. Controls of all four:
// p[1][0] "Intensität" I, row 2 layer, row 3 geometry. I = 0 gives back the picture.
int MP_calcPixelStructureFilmframe(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                   int dstBpp, MP_Params* params);
int MP_calcPixelHWMotiv(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);
int MP_calcPixelMotiv(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params);
int MP_calcPixelFlags(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params);
