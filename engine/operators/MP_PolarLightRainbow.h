#pragma once
// "Polarlicht" and "Regenbogen": coloured light added in a band shaped by a few sine waves. The
// polar light hangs a curtain from a drawn line, its top, height and brightness waving with
// frequencies from the engine's seeded generator; the rainbow lays a spectral arc about a centre.
#include "MP_Params.h"

// Polar light. Controls: p[0][0] brightness W = 25 v; p[1][0] curtain height Hf (of the picture
// height); p[2][0] wave phase scale 0.7 v; p[3][0] variant: seed 305419896, then ceil(v * 100)
// re-seeding steps (v limited to 0..1); p[4][0..3] the line x1, y1, x2, y2 (fractions); p[5][2..4]
// colour; row 6 layer blend; row 7 selective geometry. Ten samples per pixel of line length
// (at least one); a sample's envelope 1 - I^2 (I = |C/2 - k| / (C/2)) is 0 at both ends, so a
// zero-length line draws nothing. The curtain only advances along the line's direction; samples
// in column 0 or the last column are skipped. Each sample adds its 13-entry vertical profile to
// two neighbouring columns in integers, each add capped at 65535. The light is added onto a copy
// of the source in the destination, so in-place and separate runs agree. Bytes per pixel 6 and
// 6. MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY (nothing written) or MP_CANCELLED.
int MP_calcPixelPolarLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// Rainbow. Controls: p[0][0] strength A; p[1][0] radius Rb = max(width, height) * v; p[2][0] band
// width: inner fraction ri = 1 - (0.01 + 0.24 v), outer ro = 2 - ri; p[3][0] arc start
// aL = 0.4 v; p[4][0] arc end aR = 0.6 + 0.4 v (angles in half turns: 0 left, 0.5 up, 1 right;
// nothing below the centre); p[5][0..1] the point 0.3 picture heights above the arc centre; row 6
// layer blend; row 7 selective geometry. Across the band a wobbled position indexes the 23-entry
// spectrum (interpolated, the last entry taken alone), weighted by a brightness peaked in the
// middle (MP_temp2_table = (i / 65535)^0.85), soft over the last 0.1 of each end, and mixed with
// white by a slow whiteness wave; added to the source and limited to 1. In place allowed.
// MP_SUCCESS, the frame's statuses.
int MP_calcPixelRegenbogen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// The curtain profile (top to bottom, 1/256) and the spectrum (red, green, blue; inner edge first,
// 1/256).
extern const int MP_polarLightProfile[13];
extern const int MP_rainbowSpectrum[3][23];
// The spectrum of a channel at table position P (0..22): entries trunc(P) and trunc(P) + 1 mixed
// by the fraction, in the unit range; position 22 takes entry 22 alone.
float MP_rainbowColour(int channel, float P);
