#pragma once
// Colour looks driven by the time: "Tageszeit" renders the light of an hour of the day, "Jahreszeit"
// a season, by chaining the palette, colour temperature and light/shadow operators.
#include "MP_Params.h"

// "Tageszeit". Controls: p[0][0] hour (t = 24 p 0.9999, limited to 0..1 first: 0 to just under 24),
// p[1][0..11] mask curve, row 2 layer blend, row 3 selective geometry. Hour tables of daylight d and
// temperature q (kelvin q 15500 + 1000) are read at g = trunc(t) and g + 1 and mixed linearly.
// Daylight exponent e = 1.99 (1 - 0.5 d) + 0.005, squared when at least 1 (about 1 at noon, 3.98 at
// night); the light colour (R_T, G_T, B_T) of the temperature (MP_UI_GetRGBFromTemperatur); gamma
// g = 1.7 (a - 0.5) + 1 from the picture's average luminance a. Per pixel on 16-bit samples S:
// V = trunc(65535 (S / 65535)^g); tint factors f_c = 16384 + trunc(16384 mean(R_T, G_T, B_T)) -
// trunc(16384 c_T) (14-bit fixed point); A = min(65535, max(0, (f V) >> 14)); W = trunc(65535 (A /
// 65535)^e); J = trunc(32767 mask) at the 14-bit luminance of V; O = (J W + (32767 - J) V) / 32767,
// so a full mask gives W, a mask of 0 the gamma-curved V, and full scale stays 65535. Without layer
// effect or geometry O is written; else O / 65535 goes through the layer blend with the unadapted
// source as input. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (tables,
// geometry; nothing written), MP_CANCELLED, or the argument statuses.
int MP_calcPixelDaytime(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);

// "Jahreszeit". Controls: p[0][0] day of the year (January 0, April 0.25, July 0.5, October 0.75,
// January again 1), row 1 layer blend, row 2 selective geometry. A season table of five knots gives
// the eight "Farbpalette" sliders, the "Farbtemperatur" slider and "Lichter anpassen" of
// "Licht/Schatten anpassen" (s = 4 p 0.9999, linear between knots trunc(s) and trunc(s) + 1). The
// chain runs on the whole picture into one intermediate picture (width x height at the destination's
// bytes per pixel): palette from the source, then temperature (full mask) and light/shadow
// (highlight clip 1, shadow clip 0, shadows 0.5) in place, each link at a normal layer, 100 % and no
// geometry; the intermediate is then blended over the source once, by the layer row and the
// selective opacity (a plain copy for a normal layer at 100 % without geometry). A link that fails
// ends the call with its status and the destination untouched. Bytes per pixel 6 and 6; in place
// allowed. MP_SUCCESS, MP_OUTOFMEMORY (intermediate, tables), MP_CANCELLED, or the argument statuses.
int MP_calcPixelYeartime(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// The record the chain hands its link (0 palette, 1 colour temperature, 2 light/shadow) for the
// caller's record: the caller's luminance weights and settings, every row cleared, then the link's
// rows filled.
void MP_yeartimeLinkRecord(const MP_Params& caller, int link, MP_Params* out);
