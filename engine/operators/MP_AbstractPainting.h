#pragma once
// "Abstrakte Malerei": the picture's colours smeared uphill in a fixed direction field. Every
// interior pixel takes, pass after pass, the colour of the 3 x 3 neighbour where the intensity map
// (half luminance plus half colourfulness of the source, blurred) is highest, so colour runs in
// flat strokes towards local intensity peaks.
//
// Controls (limited to 0..1, q = previewscalingfactor): p[0][0] "Pinsel", passes
// n = trunc(49 p q^2 + 1); p[1][0] "Glättung", keep weight w = trunc(256 0.98 p^0.9) (0..250 of 256);
// row 2 layer; row 3 geometry.
// Intensity map: ((trunc(16384 lumg) G + trunc(16384 lumr) R + trunc(16384 lumb) B) >> 15) +
// ((max(R, G, B) - min(R, G, B)) >> 1), then two box passes of radius 1
// (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2)); it stays the same for every pass, so each pixel keeps
// its target. Target: the pixel itself, then the neighbours (x-1, y-1), (x, y-1), (x+1, y-1), (x-1, y),
// (x+1, y), (x-1, y+1), (x, y+1), (x+1, y+1), each taken when strictly higher than the best so far.
// A pass: out = (in(target) (256 - w) + in(x, y) w) >> 8 per channel; the one-pixel frame of the
// picture is copied. Layer 0 at 100 % without geometry: the destination is the last pass exactly.
//
// Reads the source, writes the destination; in place is allowed. Progress 0.9 (i + 1) / n after the
// passes i = 0, 8, 16, ..., then 1. Memory: the map and two pictures, 14 bytes per pixel (336 MB at
// 24 MP). MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION (arguments); MP_OUTOFMEMORY (the map, the two
// pictures or the blur's temporary; nothing written); MP_CANCELLED.
#include "MP_Params.h"

int MP_calcPixelPointilize(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
