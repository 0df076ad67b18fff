#pragma once
// Film grain: "Körnung hinzufügen", "Fraktales_Korn" and "Analoges_Korn" add one signed noise value
// per pixel and channel, weighted by a "Maskierung" curve over the pixel's luminance.
//
// Common to all three: the mask index of a pixel is L = (wr R + wg G + wb B) >> 14 with
// w = trunc(16383 lumr / lumg / lumb) (weights limited to 0..1), limited to 0..65535. Reduced task
// (layer mode 0, 100 %, no geometry), integer: m = trunc(16384 K(L)); per channel v = c + n,
// term 0 for v < 0, 65535 m for v > 65535, else m v; written (term + (16384 - m) c) >> 14, so a mask
// of 0 keeps the source exactly and a mask of 1 writes clamp(c + n). Full task: effect
// o (1 - K) + clamp(c + n, 0, 65535) K / 65535, finished by the operator frame. Sliders are limited to
// 0..1. In-place runs are allowed (each pixel reads only its own value and its noise). The grain is
// reproducible: the same controls, picture size and (for "Körnung hinzufügen") engine seed give the
// same grain. Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY (noise planes,
// maps, mask tables; the destination is untouched), MP_CANCELLED (the reduced task writes the
// destination directly: rows of dropped bands unwritten, the caller discards the picture).
#include "MP_Params.h"

// "Körnung hinzufügen". Controls: p[0][0] "Körnung", A = min(32767, trunc(1 + v 32766 max(W, H) / 4000));
// p[1][0] "Glättung", g = max(max(W, H) 0.05 v 0.48 - 1, 1), passes 3 for g >= 3, 2 for g >= 2, else 1;
// p[2] "Maskierung"; row 3 layer; row 4 geometry. Noise of pixel (x, y): r = MP_randXY(x, y) (the
// position hash with the engine seed), n = ((r 2A) >> 15) - A (-A .. A - 1), then box-blurred
// `passes` times with radius trunc(g) / passes (at most width - 1; exact sums, mean truncated towards
// zero, so "Körnung" 0 moves no value by more than one unit; columns wrap in panorama mode,
// MP_UI_GetPanoramaMode). The engine seed is read, never advanced. An idle record (p[0][0] and the
// layer mode at most 0.001) copies the source. MP_OUTOFMEMORY before anything is allocated when the noise
// plane (2 bytes a pixel) and the frame's copy of a source that overlaps the destination cannot be had.
int MP_calcPixelAddGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// "Fraktales_Korn". Controls: p[0][0] "ISO", p[1][0] "Zufall", p[2][0] "Iterationen", p[3] "Maskierung",
// row 4 layer, row 5 geometry. Levels N = trunc(50 Iterationen); amplitude
// t = trunc(min(32767, trunc(ISO^0.75 32766 + 1)) / (sqrt(N) + 1)); draw count n = trunc(1000 Zufall).
// Seeding: engine seed 0x12345678, 17,351 draws discarded; generator i (0..7) of MP_ArrayRand set to
// ((r1 & 0x7FFF) << 16) + (r2 & 0x7FFF) from two engine draws, then n times re-set the same way from
// two of its own draws (the engine seed stays where these draws leave it). A map of W x H values
// starts at 32639; level k = 0..N, q = N - k, has the size (W / max(1, q + 1), H / max(1, q + 1)) and
// is scaled to (W / max(1, q), H / max(1, q)) for the next level (MP_MT_zoomWeightBufferInterpolate);
// a level with any of those sides at 15 or less is skipped (a picture side of 15 or less gets no
// noise). Each level adds, clamped to 0..65535, a plane whose rows are split into eight slices: slice
// l (rows trunc(l w / 8) .. trunc((l + 1) w / 8)) steps a private copy of generator l once per value
// and adds ((t r) >> 14) - t. Noise n = map - 32639.
int MP_calcPixelFractalGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);

// "Analoges_Korn", grain texture slots 900..917 (16-bit RGB of any size; the green channel is the
// grain). Controls: p[0][0] "Typ", p[1][0] "ISO" (d = sqrt(v), per-map amplitude a = d / 7), p[2][0]
// "Größe" (s0 = v^1.5 10 previewscalingfactor + 1, at most max(W, H)), p[3][0] "Zufall" (draw count
// n = trunc(253 d) + trunc(1000 v)), p[4] "Maskierung", p[5][2..4] "Farbton" (limited to 0..1 and
// divided by the largest; all 0 gives white), row 6 layer, row 7 geometry. Seven maps of W x H
// values start at 32639; map k (generator k seeded as "Fraktales_Korn" does, without discarded
// draws) has the grain size l = s0 made 0.9 l + 0.1 k + 1 times and a cell of side 2l per centre
// (-l + 2il, -l + 2jl) while below (W + l, H + l): three draws jitter the centre by
// (r - 16383) l / 16384 in x and y and give the strength alpha = trunc((r3 - 16383) a / 65535 32639);
// the texture is stamped mirrored into the square of side 2l about the centre (texel
// trunc(tw / 2 + (px - x) tw / 2l), clamped; likewise rows), adding (texel alpha) >> 14 modulo 65536;
// stamp positions wrap once around the picture, so panoramas get seamless grain. Noise per channel
// n_c = (trunc(16384 tint_c) (S - 228473)) >> 14, S the sum of the seven maps. The seven maps live in
// the engine's scratch buffer (W H 14 bytes). An empty slot gives MP_OUTOFMEMORY (-1), a slot of
// another texel size MP_NORESOLUTION, both with the destination untouched.
int MP_calcPixelAnalogGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);
