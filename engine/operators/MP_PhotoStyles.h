#pragma once
// The photo styles ("Fotostil: ..."): each a fixed chain of other operators run on a private work
// picture with preset rows derived from a few sliders (MP_PhotoStyleFrame.h), laid over the source
// through the style's own layer row L and geometry row G = L + 1. Every chained operator runs at a
// normal layer, 100 % (unless said otherwise) and an empty geometry row. "W n": the half-widths are
// refilled for window n just before the step. Results of every style: MP_SUCCESS; MP_ZEROPOINTER,
// MP_NORESOLUTION (arguments); MP_OUTOFMEMORY (work picture); the status of the first step that
// fails (MP_CANCELLED among them), with the destination unwritten. In place allowed.
#include "MP_Params.h"

// "Fotostil: Lomo". p[0] I "Intensität", p[1] B "Helligkeit", p[2] K "Körnung", p[3][0..1] "Zentrum";
// L = 4. Chain: CenterLight (0.5 + 0.15 I, 0.5 - 0.5 I, 1, centre); BasicTools (0.5 - 0.05 I,
// 0.5 + 0.25 I, 0.5, hump); Focus (0.2, 0.7, centre; blend 6 at 100 I %); GammaColor (0.5 + 0.15 I,
// 0.5 + 0.1 I, 0.5 - 0.075 I); GradationLagrange (0.2 + 0.04 I, 0.4 + 0.03 I at 0.2, 0.4);
// DynamicLuminance (B, 0); AddGrain (K, 0.1, hump).
int MP_calcPixelStyleLomo(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);

// "Fotostil: Low-Key" / "Fotostil: High-Key". p[0] I "Intensität", p[1] D "Details", p[2] F "Farbe",
// p[3] S "Glättung", High-Key p[4] P "Bleichen"; L = 4 (High-Key 5). Chain: ColorIntensity (0.5 F,
// flat); LocalContrast W 25 (0.05, 0.25 - 0.2 S, flat); three times LocalContrast (W 50, 100, 150:
// 0.1, 0.2, 0.3; 0.25 + 0.5 D; shadow curve 0, 1, 0.35, 0.1, 0.05, 0 or light curve 0, 0.1, 0.25,
// 0.65, 1, 0) each followed by the tone curve (Low-Key 0.2 - 0.13 I, 0.4 - 0.22 I, 0.6 - 0.24 I,
// 0.8 - 0.08 I; High-Key 0.2 + 0.08 I, 0.4 + 0.24 I, 0.6 + 0.22 I, 0.8 + 0.13 I); LocalContrast W 50
// (0.1, 0.25 - 0.2 S, flat); WeighedBW (0); High-Key then ColorTint (0.5 P, flat).
int MP_calcPixelStyleLowKey(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);
int MP_calcPixelStyleHighKey(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);

// "Fotostil: Dragan". p[0] I "Intensität", p[1] B "Helligkeit", p[2] T "Detail", p[3] F "Farbe"; L = 4.
// Chain: BleachBypass (0.3 I, 1 - F, hump); LocalContrast W 50 (0.1, 0.25 - 0.125 I, flat); Enhance
// W 50 (0.1, 0.1 I + 0.5 T, I, flat); LocalContrast W 150 (0.3, 0.25 + 0.5 I, hump) and W 500 (1,
// 0.25 + 0.5 I, hump); Sharpen (I, flat), DeNoiseAverage (I, flat), Sharpen (I, flat);
// DynamicLuminance (B, 0).
int MP_calcPixelStyleDragan(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);

// "Fotostil: Holga". p[0] I "Intensität", p[1] B "Helligkeit", p[2] K "Körnung", p[3][0..1] "Zentrum";
// L = 4. Chain: ChromaticMove (1, 1, 0, 0, centre; blend 1 at 100 I %); Focus (0.16, 0.7, centre;
// blend 6 at 100 I %); LightShadow (1, 0, 0.5 - 0.3 I, 0.5 + 0.25 I); CenterLight (0.5 + 0.25 I,
// 0.5 - 0.4 I, 1, centre); DynamicLuminance (B, 0); AddGrain (K, 0.1, hump).
int MP_calcPixelStyleHolga(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// "Fotostil: Cross-Entwicklung". p[0] R "Rot", p[1] Gr "Grün", p[2] Bl "Blau", p[3] H "Helligkeit",
// p[4] K "Körnung", p[5] V "Vignette"; L = 6. Shifts s_red = r - (g + b) / 4 (and so on) of r = R -
// 0.5, g = Gr - 0.5, b = Bl - 0.5; a channel's curve passes 0.2 + 0.195 s, 0.4 + 0.095 s, 0.6 -
// 0.095 s, 0.8 - 0.195 s. Chain: ColorGradation (the three curves); DynamicLuminance (H, 0);
// AddGrain (K, 0.1, hump); SoftBorderlight (0.75, 0.05, V on all four sides, flat).
int MP_calcPixelStyleCross(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// "Fotostil: Orton". p[0] I "Intensität", p[1] B "Helligkeit", p[2] K "Körnung"; L = 3. Chain:
// BasicTools (0.5, 0.5, 0.5 + 0.1 I, hump); ImageSmooth (0.2, 0.5, hump; 100 I %); LocalContrast
// (0.2, 0.25 + 0.5 I, hump); SoftRGBContrast in place (0.5, I, glow curve 0, 0.8, 1, 0.9, 0.5, 0);
// DynamicLuminance (B, 0); AddGrain (K, 0.1, hump).
int MP_calcPixelStyleOrton(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// "Fotostil: Buttercream". p[0] I "Intensität", p[1] B "Helligkeit", p[2] K "Körnung", p[3][2..4]
// colour "Farbton"; L = 4. Chain: LightShadow (1, 0, 0.5 - 0.25 I, 0.5 + 0.25 I); ColorMix (0.8 I,
// the colour); Sepia (curve 1, 0.8, 0.2, 0.04, 0.02, 0, colour 0.1, 0.1, 0.8; 100 I %); LocalContrast
// (0.1, 0.25 - 0.25 I, hump); BasicTools (0.5, 0.5, 0.5 + 0.25 I, flat); DynamicLuminance (B, 0);
// AddGrain (K, 0.1, hump).
int MP_calcPixelStyleButtercream(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);

// "Fotostil: Indian Summer". p[0] I "Intensität", p[1] B "Helligkeit", p[2] S "Sättigung", p[3] K
// "Körnung", p[4] E "Leuchten"; L = 5. Stages, a third of the progress each: the colour map
// (MP_IndianSummerMap.h) with I, 0.2 (2 S - 1), 0.2 (2 B - 1); for E > 0.001 ImageBloom W 25 (0.05,
// 0.75 E, 0.348148, bloom curve 0, 0.6, 1, 1, 0.6, 0); for K > 0.001 AddGrain (K, 0.1, curve 0.3,
// 0.8, 1, 1, 0.8, 0.3).
int MP_calcPixelStyleIndianSummer(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);

// "Fotostil: Infrarot". p[0] I "Intensität", p[1] B "Helligkeit", p[2] K "Körnung"; L = 3. Chain:
// LocalContrast W 50 (0.1, 0.25 - 0.25 I, flat); DynamicLuminance (B, 0); ColorFilter (0, 0.5 I, 0);
// ColorFilter (0.291, 0.95 I, 1); ImageBloom W 50 (0.1, 0.3 I, 0.348148, bloom curve); AddGrain (K,
// 0.1, hump).
int MP_calcPixelStyleInfrared(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// "Fotostil: Lith-Print". p[0] I "Intensität", p[1] B "Helligkeit", p[2] K "Körnung", p[3][2..4]
// colour "Farbton"; L = 4. Chain: GradationLagrange (0.2 - 0.18 I, 0.4 - 0.12 I, 0.6 + 0.05 I,
// 0.8 + 0.1 I); LocalContrast W 50 (0.1, 0.25 - 0.25 I, hump); LocalContrast W 500 (1, 0.25 + 0.5 I,
// hump); Sepia (flat, the colour); ImageBloom W 75 (0.15, I, 0.35385185, curve 0, 0.04, 0.1, 0.6,
// 0.8, 1); DynamicLuminance (B, 0); AddGrain (K, 0.1, hump).
int MP_calcPixelStyleLithPrint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
