#pragma once
// Preparation kernels: re-exposure, synthetic exposures, colour-space conversion and the RAW
// pre-pass that run on exposures before they are merged or developed, the RGB <-> XYZ matrices of
// the working spaces and the merge's manual-weight curve.
//
// Drivers take width, height, source, destination (16-bit RGB, the same buffer allowed), the
// source and destination bytes per pixel (6 and 6) and the kernel's parameter record, and
// return an engine status (MP_Status.h): MP_ZEROPOINTER for a missing buffer or record,
// MP_NORESOLUTION for a width or height below 1.
#include "MP_Params.h"

// ---------------------------------------------------------------------------------------------
// Working spaces. ColorSpacesRGBXYZ[k] turns linear RGB of space k into XYZ (row-major, one row
// per output component); ColorSpacesXYZRGB[k] is its inverse. Entries 0..15 are adapted to D50
// (Bradford), 16..23 keep their own white:
//   0 sRGB, 1 Adobe RGB (1998), 2 ProPhoto RGB, 3 Apple RGB, 4 Best RGB, 5 Beta RGB, 6 Bruce RGB,
//   7 CIE RGB, 8 ColorMatch RGB, 9 Don RGB 4, 10 ECI RGB v2, 11 Ekta Space PS5, 12 NTSC RGB,
//   13 PAL/SECAM RGB, 14 SMPTE-C RGB, 15 Wide Gamut RGB (all D50);
//   16 sRGB, 17 Adobe RGB (1998), 18 Apple RGB, 19 Bruce RGB, 20 PAL/SECAM RGB, 21 SMPTE-C RGB
//   (D65), 22 NTSC RGB (C), 23 CIE RGB (E).
inline constexpr int MP_COLORSPACES = 24;
extern const float ColorSpacesRGBXYZ[MP_COLORSPACES][9];
extern const float ColorSpacesXYZRGB[MP_COLORSPACES][9];

// ---------------------------------------------------------------------------------------------
// Manual-weight curve: entry v + 32768 is the weight offset (half of what the merge adds) of a
// signed manual-weight or de-ghost value v. Kept until the next fill; 128 spare entries stay 0.
inline constexpr int MP_MWTEMP_TABLE_SIZE = 65536;
extern short MP_mwtemp_table[MP_MWTEMP_TABLE_SIZE + 128];

// Fills MP_mwtemp_table for the manual-weight strength slider (0..1): k = 2 * strength,
// e = (i - 32768) / 32768; k < 1: trunc(k * sign(e) * |e|^(0.5 + 0.5k) * 32767),
// k >= 1: trunc(clamp(k * e, -1, 1) * 32767).
void MP_Pre_calcPixelMWtable(float strength);

// ---------------------------------------------------------------------------------------------
// Kernel drivers

// Power curve: exponent x = (1.5 - p[1][0])^1.3 / (1.5 - p[0][0])^1.3 (old and new exposure
// slider); every channel v becomes trunc((v / 65535)^x * 65535) through a 65,536-entry table.
// MP_OUTOFMEMORY when the table cannot be allocated.
int MP_calcPixelReExposePicture(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params);

// Brighter (p[0][0] > 0.5) or darker synthetic exposure; 0.5 leaves the picture unchanged.
// Luminance weights come from params->lumr/lumg/lumb. Uses the shared MP_temp_table.
int MP_calcPixelSyntheticExposePicture(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                       int dstBpp, MP_Params* params);

// out = M2 * (M1 * rgb) in integers (coefficients scaled by 1024), M1 = p[3][0..8] (RGB to XYZ),
// M2 = p[4][0..8] (XYZ to RGB).
int MP_calcPixelColorSpaceConversion(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                     int dstBpp, MP_Params* params);

// Local luminance equalisation (p[0][0]), shadow correction (p[1][0]), white balance
// (p[2][0..2]) and colour-space conversion (p[3], p[4]) in one pass through the scratch buffer;
// columns wrap around when params->panoramamode is set. MP_OUTOFMEMORY when the scratch buffer
// cannot be grown.
int MP_calcPixelCombinedPrePass(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params);
