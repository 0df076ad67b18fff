#pragma once
// "Rahmen": a frame of one colour around the picture, equally wide on all four sides, with square
// or rounded corners (a superellipse fading into the frame colour along its inner edge).
#include "MP_Params.h"

// Controls: p[0][0] "Rundung" (corner exponent P = 0.25 v + 0.1), p[1][0] "Breite" (Bw = 0.32 v + 0.001
// of the longer side), p[2][2..4] "Randfarbe", row 3 layer, row 4 geometry; sliders and colour limited
// to 0..1. With m = min(W, H): dy = 0.5 - |(H - 1 - y) / H - 0.5| - Bw W / m, dx = 0.5 - |(W - 1 - x) / W
// - 0.5| - Bw H / m (distances to the nearer edge beyond the frame, as fractions of H and W; the
// frame is Bw max(W, H) pixels wide on every side). dx or dy outside 0..1: frame colour; else with
// P <= 0.1 ("Rundung" 0, square corners) the picture; else u = dy^P + T[(int)(65535 dx)] with
// T[i] = (i / 65535)^P (65,536 floats): u > 1 the picture, else the picture v + colour (1 - v) with
// v = u^8. Each pixel reads only its own colour: in place allowed. Results: MP_SUCCESS, the argument
// statuses, MP_OUTOFMEMORY (the table), MP_CANCELLED.
int MP_calcPixelBorder(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params);
