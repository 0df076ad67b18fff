#pragma once
// The light overlays: "Belichtungsfehler" (light leaks), "Lichtrahmen" (a glowing frame), "Struktur
// (Glow)" and "Struktur (Feuerwerk)" draw a turned 8-bit light texture of the engine's slots into a
// light layer and brighten the picture with it, first sharp, then through blurred copies (the aura).
//
// Common to all four: p[0][0] "Typ" chooses the slot (8-bit RGB, any size; texels t read as t 256);
// p[2][0] "Winkel" turns the texture about its centre (MP_UI_RotateBuffer; corners from outside
// black). Light blend per pass, values in the unit range, light L of the pass, strength k: a light
// with no channel above 0 leaves the pixel; else the light is recoloured (MP_recolourLight: hue turn
// "Farbton" - 0.5, saturation shift 2 "Sättigung" - 1, with the pull-back), kc = k C_c, mask weight
// w = "Maskierung" at the pixel's luminance (lumr r + lumg g + lumb b, limited to 0..1; fireworks
// w = 1), P(c) = c^(1 + 1.2 k0) from a 65,536-entry table, out = c (1 - w) + w ((1 - kc) c + kc P(c) + kc),
// limited to 1. Pass 1 reads the source and runs with the user's layer row (row 8) and geometry (row
// 9); later passes work on the result with layer mode 0. Results go into the engine's scratch buffer
// and are copied to the destination when every pass succeeded, so in-place runs are allowed and a
// failure leaves the destination untouched. Exactly four progress messages: after the drawing, each
// pass but the last and each blur, and at the end. Results: MP_SUCCESS; -1 (MP_OUTOFMEMORY) for an
// empty slot or memory; MP_NORESOLUTION for a slot of another texel size; MP_ZEROPOINTER,
// MP_NORESOLUTION for bad arguments; MP_CANCELLED.
#include "MP_Params.h"

// "Belichtungsfehler" slots 680..689 and "Lichtrahmen" 630..639. Controls: p[1][0] "Größe"
// (z = 1 + 0.5 v: the texture stretched over z W x z H, centred), p[2][0] "Winkel" (turn argument
// 1 - (0.5 + v)), p[3][0] "Intensität" k0, p[4][0] "Aura", p[5][0] "Farbton", p[6][0] "Sättigung",
// p[7] "Maskierung". Texel of pixel (x, y): ((x - X0) tw / (X1 - X0), (y - Y0) / (Y1 - Y0) th); drawn only
// where 0 < ty < th - 1 ("Lichtrahmen" also 0 < tx < tw - 1). Pass 2: the light layer blurred with
// radius trunc(min(W, H) 0.45 "Aura") as four box passes of a quarter of it each (none below 4), k = 3
// "Aura", opacity 100 %.
int MP_calcPixelFaultExposure(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
int MP_calcPixelLightBorder(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);

// "Struktur (Glow)" slots 600..611. Controls: p[1][0] "Größe" (one scale s = max(W, H)
// (0.01 + 1.99 v) / tw, aspect kept), p[2][0] "Winkel" (turn argument 1 - v), p[3][0] "Intensität" k0,
// p[4][0] "Farbton", p[5][0] "Sättigung", p[6][0..1] "Position" (the texture's centre at (W x, H y)),
// p[7] "Maskierung". Texels drawn only inside 0 < tx < tw - 1, 0 < ty < th - 1: a glow partly outside the
// picture is clipped, one smaller than a pixel draws nothing. Pass 2: radius trunc(min(W, H) 0.48),
// k = k0, the user's opacity.
int MP_calcPixelStructureGlow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// "Struktur (Feuerwerk)" slots 720..737. As "Struktur (Glow)" with s = max(W, H) (0.01 + 0.29 v) / tw,
// k0 = 1.9 "Intensität", w = 1, p[6][0] "Zufall" and p[7][0..1] "Position". Jitter: N = trunc(1000
// "Zufall"); engine seed 305419896, re-set N times to ((b & 0xFFFF) << 15) + (a & 0xFFFF) from two draws;
// per texel and channel 0, 1: d = ((draw & 0x3FFF) N) / 1000, negated when the next draw is odd, stored
// 16384 + d; a drawn pixel samples the texture at (tx + j0 / 32767 10 - 5, ty + j1 / 32767 10 - 5) (j the
// bilinear jitter, "Zufall" 0: a shift of about 0.00015 texels) inside the same guards. Passes 2 and 3:
// radius trunc(min(W, H) 0.02), then trunc(min(W, H) 0.06) on the blurred layer, k = k0, the user's
// opacity. The engine seed is left where the jitter draws leave it.
int MP_calcPixelStructureFirework(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);
