#pragma once
// "Polfilter": the look of a polarising filter (deeper mid-tone contrast, darker and richer
// colours, a fresh black and white point) as a chain of contrast and colour operators.
#include "MP_Params.h"

// Controls: p[0][0] D "Details", p[1][0] L "Lichter", p[2][0] F "Farbe", row 3 layer, row 4
// geometry. Chain on a work picture (MP_PhotoStyleFrame.h), each link at a normal layer, 100 % and
// an empty geometry row, a sixth of the progress range each: LocalContrast from the source with the
// window refilled for radius 500 ("Radius" 1, "Stärke" 0.25 + 0.75 D, bell mask 0, 0.8, 1, 1, 0.8,
// 0); SoftContrast in place ("Glättung" 1, "Stärke" 0.5 - 0.15 D, bell mask); LightShadow (1, 0, L,
// 0.5); ColorLightShadow (F, 0.5); GradationLagrange through (x, o x) at x = 0.2 .. 0.8, o = 1 -
// 0.4 L; automaticbwpoint with lummin and lummax measured on the work picture. The work picture is
// then laid over the source through rows 3 and 4 (an exact copy for a normal layer at 100 % without
// geometry). In place allowed. MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION (arguments);
// MP_OUTOFMEMORY (work picture); the status of the first link that fails (MP_CANCELLED among
// them), with the destination unwritten.
int MP_calcPixelPolfilter(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
