#pragma once
// The passes the moon and the weather drivers (soap bubbles, air bubbles, snow) are built from: the
// moon's glow into its effect picture, the moon's mix of that picture into the image, and the finish
// of a drawn picture over the untouched copy through each operator's layer and selective-area rows.
#include "MP_Params.h"

// Layer and selective-area rows of the weather operators these passes serve (the moon's come from its
// kernel-table row).
inline constexpr int MP_SOAPBUBBLES_LAYER_ROW = 5, MP_SOAPBUBBLES_GEOMETRY_ROW = 6;
inline constexpr int MP_AIRBUBBLES_LAYER_ROW = 5, MP_AIRBUBBLES_GEOMETRY_ROW = 6;
inline constexpr int MP_SNOW_LAYER_ROW = 3, MP_SNOW_GEOMETRY_ROW = 4;

// The moon's glow: a disc of radius R around the centre (fractions of the picture's size), lit on the
// side turned away from the light. Phase φ: light direction l = (2 sin 2πφ, -0.4 sin 2πφ, 2 cos 2πφ),
// phase weight v = 1.5 (1 - 2 |φ - 0.5|) (0 at φ 0 and 1, 1.5 at 0.5).
struct MP_MoonGlow {
    float centreX = 0.5f, centreY = 0.5f;  // "Position"
    float radius = 1.0f;                   // R in pixels, > 0
    float phase = 0.5f;                    // "Phase" φ
    float strength = 0.0f;                 // "Leuchten" times 3
    float colour[3] = {1.0f, 1.0f, 1.0f};  // moon colour, 0..1
};

// Adds the glow into the effect picture (3 values used per pixel of stride values), row offsets
// i = -r .. r - 1 and column offsets l = -r .. r - 1 around (trunc(W cx), trunc(H cy)), r = trunc(R + 1):
// with q = 1 / R, d = sqrt(l^2 + i^2) q < 1, K = 1 - d, M = sqrt(K), L = l q, F = i q and
// N = L lx + F ly + M lz, where N < 0: g = K v (-(N / sqrt((L^2 + F^2 + M^2) |l|^2)) M 0.99 + 0.01), and
// every channel grows by trunc(colour 65535 strength 0.25 g), saturating at 65535. Rows outside the
// picture are skipped; columns too, except in panorama mode (MP_UI_GetPanoramaMode), where a column
// one width outside is taken from the other side. Each band writes only its own rows.
// MP_SUCCESS, MP_ZEROPOINTER (no picture), MP_NORESOLUTION (empty picture, radius not above 0 or
// beyond 10^6 pixels) or MP_CANCELLED.
int MP_MT_addMoonGlow(int width, int height, unsigned short* effect, int effectStride, const MP_MoonGlow& glow);

// The moon's mix of its effect picture e (at the destination's bytes per pixel) into the source p with
// k = "Intensität" p[2][0] (limited to 0..1): without a layer effect (layer row 6 at normal mode and
// 100 %, no selective area in row 7) out = min(65535, ((16384 - K) p + K (p + e)) >> 14) with
// K = trunc(16384 k), in integers; otherwise mixed = min(1, (e + p) k + p (1 - k)) in the unit range,
// finished by the layer row and the areas of row 7 (a pixel whose area opacity is <= 0 keeps its
// source). k = 0 returns the source exactly. Source and destination may be the same buffer.
// MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY (area tables) or MP_CANCELLED.
int MP_MT_mixMoon(int width, int height, const unsigned short* src, const unsigned short* effect, unsigned short* dst,
                  int srcBpp, int dstBpp, MP_Params* params);

// The finish of the soap bubbles, air bubbles and snow: the drawn picture (the effect, at dstBpp) over
// the untouched copy taken before drawing (at srcBpp), written back into the drawn picture through
// the operator's layer row and selective areas (MP_CompositeLayer with the rows above).
int MP_MT_finishSoapBubbles(int width, int height, const unsigned short* untouched, unsigned short* drawn, int srcBpp,
                            int dstBpp, MP_Params* params);
int MP_MT_finishAirBubbles(int width, int height, const unsigned short* untouched, unsigned short* drawn, int srcBpp,
                           int dstBpp, MP_Params* params);
int MP_MT_finishSnow(int width, int height, const unsigned short* untouched, unsigned short* drawn, int srcBpp,
                     int dstBpp, MP_Params* params);
