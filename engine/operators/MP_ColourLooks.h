#pragma once
// The colour-reduction looks "Comic-Stil", "Posterize", "Pop-Art" and "Psychedelic": flat areas
// with outlines, brightness steps that keep the hue, a grid of hue-turned copies, and hue turned
// with the luminance.
//
// Sliders are limited to 0..1 and the comic's window to 500 rows before use, so values from presets
// and projects cannot leave the ranges below. Layer blend and selective areas are the operator
// frame's (MP_OperatorTail.h). Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record),
// MP_NORESOLUTION (empty picture, odd bytes per pixel), MP_OUTOFMEMORY (a plane, table or, in place,
// the source copy; destination untouched), MP_CANCELLED.
//
// Brightness steps (Posterize, Pop-Art and the comic): a step size s gives the level ratio
// T(v) = (v - fmod(v, s)) / v * 0.99 + 0.005 of a brightness v (T(0) = 0, so black stays black);
// v T(v) is 0.99 times v rounded down to a multiple of s plus 0.005 v. The ratio never exceeds 0.995:
// at the finest step (s = 0.005) bright pixels are only scaled by 0.99 .. 0.995.
#include "MP_Params.h"

// "Comic-Stil". Controls: p[0][0] "Radius": window half-height K = max(1, trunc(50 p
// previewscalingfactor unit_kernel_multiplier)), at most 500, half-widths lx[500 + d]; p[1][0]
// "Linienstärke": a = 0.18 - 0.08 p; p[2][0] "Solarisierung": d = 1 + 2 p; p[3][0] "Abstufungen":
// step e = (0.3 - 0.3 p) 0.99 + 0.005; row 4 "Farbe" (the line colour, p[4][2..4]); row 5 layer;
// row 6 selective areas.
// Tables over v = k / 65535: difference Td(D) = (|D| / 65535)^(a + 0.001) for D >= 0 and
// Td(|D| - 1) for D < 0; Tl(v) = log2(v + 1); solarisation Ts(v) = g for g = fmod(v d, 2) <= 1, else
// 2 - g; steps Tp(v) = max(0.001, v - fmod(v, e)) / max(0.001, v).
// Per pixel, Lc its 14-bit plane luminance (the full task: trunc(65535 (lumr r + lumg g + lumb b))):
// samples every second row dy from max(-K, -y) to min(K, height - 1 - y) and every second column
// from max(-L, -x) to min(L, width - 1 - x), L = lx[500 + dy] (panorama mode: -L..L wrapped);
// t = sum Td(plane - Lc), mean colour m over the n samples, S = 2 (t / n - 0.5). When Ts(Lc) > 0
// and Lc > 0, m is scaled so that its largest channel is Ts(Lc) (largest channel 0: black).
// S < 0: no line (f = 1, l = 0); else f = (1 - S^0.25)^2, l = 1 - f (S = 0.01 gives l = 0.53).
// Effect = (l line + f Tl(m)) Tp(Lc). A uniform area draws no line; an isolated pixel that differs
// from every sample takes the line colour. Reads neighbouring source colours: in place the frame
// works from a copy.
int MP_calcPixelComicPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// "Posterize". Controls: p[0][0] "Abstufungen": s = (0.3 - 0.3 p) 0.99 + 0.005 (0.302 .. 0.005);
// row 1 layer; row 2 selective areas. Effect = source T(L) per channel with L the pixel's 14-bit
// luminance. Works in place without any buffer but the 65,536-entry table.
int MP_calcPixelPosterize(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);

// "Pop-Art". Controls: p[0][0] "Anzahl": N = trunc(9.01 p + 1) copies per side; p[1][0] "Farbton":
// h0 = p - 0.5 turns; p[2][0] "Sättigung": s0 = 2 p - 1; p[3][0] "Farbabstand": c0 = 1 + 10 p;
// p[4][0] "Abstufungen": s = (0.5 - 0.5 p) 0.99 + 0.005; row 5 layer; row 6 selective areas.
// Pixel (x, y) shows the source pixel (x N, y N) brought into the picture by subtracting the width
// (height) while above it, a position equal to the width (height) wrapping to 0 (the bilinear
// wrapping sampler at integer positions). Copy M = cx + N cy with cx, cy the number of k in 1..9
// with k W <= x N (k H <= y N). In HSV (MP_HSV.h): hue + ((c0 0.8 M / N^2) - 0.4 + h0) 360 degrees;
// saturation + s0, limited to 0.001..1 for coloured samples and 0..1 for greys (a grey stays grey
// unless s0 > 0); value kept; each channel times T(luminance of the sample), at most 1.
// Reads other source pixels: in place the frame works from a copy.
int MP_calcPixelPopart(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params);

// "Psychedelic". Controls: p[0][0] "Farbton": h0 = p - 0.5 turns; p[1][0] "Sättigung":
// s0 = 2 p - 1; p[2][0] "Farbabstand": k = 10 p; row 3 "Maskierung" spline m(Y); row 4 layer; row 5
// selective areas. With Y = lumr r + lumg g + lumb b and the pixel in HSV: hue
// + ((Y - 0.5) k + h0) 360 degrees, saturation + s0 limited as for Pop-Art (greys keep their grey
// while s0 <= 0), value kept; effect = source (1 - m) + colour m, m read at trunc(Y 65535) mod 65536.
// Farbabstand 0 with the other sliders centred returns every pixel unchanged.
int MP_calcPixelPsycho(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params);
