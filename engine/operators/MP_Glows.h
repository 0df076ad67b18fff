#pragma once
// Colour glows over the whole picture: "Neon Leuchten" lets the parts whose colour lies near a
// chosen hue glow in that hue over a darkened picture, "Intensives Leuchten" overlays every channel
// with a wide blur of itself. Both spread their glow with box passes (MP_Blur.h) whose cost does not
// grow with the size.
#include "MP_Params.h"

// The neon mask of one pixel (channels r, g, b in the unit range) against the glow colour c (raw
// row values): with unit vectors C of (c + 0.001) and N of (r, g, b) + 0.001, dist = the largest
// channel difference |C - N| and t = 1 - dist - 0.4; 0 when t < 0, else trunc((t / 0.6)^4 * 32767).
// The default colour (1, 0.2, 0.2) gives itself 32767, pure red 6994, any grey 544.
int MP_neonMask(const float colour[3], float r, float g, float b);

// Controls: p[0][0] "Stärke" (f = 5 v), p[1][0] "Weichheit" (blur size u = max(max(width, height) *
// (0.1 v + 0.025) * 0.48 - 1, 2): two box passes of radius trunc(u / 2), wrapping round the picture
// in panorama mode), p[2][0] "Abdunkeln" (g = 1 + 10 v^2), p[3][2..4] "Farbton" (the glow colour c),
// row 4 layer blend, row 5 selective geometry; the sliders are limited to 0..1. Per channel with the
// blurred mask M: effect = min(1, c * M / 32767 * f + (s / 65535)^g), s the 16-bit source value.
// Memory: a 2-byte-per-pixel mask plus the blur's temporary. Bytes per pixel 6 or more, even; in place
// allowed. MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY (mask, table or blur; destination
// untouched) or MP_CANCELLED.
int MP_calcPixelNeonLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);

// The overlay gain of one channel x (unit range) against its blurred value b at strength a: overlay
// o = 2 x b when x < 0.5, else 1 - 2 (1 - x)(1 - b); result min(1, max(0, o / (x + 0.001) * a +
// (1 - a)) * x). a = 0 gives x; a = 1 gives about o.
float MP_softContrastGain(float x, float b, float a);

// Reads its input from the destination (the pipeline runs it in place; the source is only checked).
// Controls: p[0][0] "Glättung" (blur size K = trunc(max(width, height) * (0.025 v + 0.005) * 0.5) * 2:
// two box passes of radius K / 2 over half-value channel planes, wrapping in panorama mode),
// p[1][0] "Leuchten" (a = 2 v), row 2 "Maskierung" spline over the mean channel value, row 3 layer
// blend, row 4 selective geometry; the sliders are limited to 0..1. Per channel x with blurred
// plane value P: effect = x (1 - m) + MP_softContrastGain(x, P / 32767, a) m, m the spline at
// trunc((r + g + b) * 0.3333 * 65535). Memory: three 2-byte-per-pixel planes plus the blur's
// temporary. Bytes per pixel 6 or more, even. MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY
// (planes, table or blur; picture untouched) or MP_CANCELLED (the caller discards the result).
int MP_calcPixelSoftRGBContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params);
