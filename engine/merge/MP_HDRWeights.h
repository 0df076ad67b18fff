#pragma once
// Per-pixel weight operators of the merge: the average operator and the six "Fast" operators,
// which tabulate a weight function of one pixel value (luminance, brightest channel or colour
// difference) for all 65,536 values and then only look each pixel up.
//
// Drivers: source = the exposure's 16-bit RGB picture, destination = its 16-bit weight map
// (width x height); the byte counts are not read. Results: MP_SUCCESS; MP_OUTOFMEMORY when the
// scratch buffer (131,072 bytes for the table operators) cannot be obtained, the weight map then
// untouched; MP_CANCELLED when the cancel request dropped bands (an unfinished table never
// reaches the weight pass, but a dropped weight band leaves its rows with their earlier values);
// MP_ZEROPOINTER for a null buffer or parameter record; MP_NORESOLUTION for a side that is not
// positive. Parameters: p[2][0] exposure weight, p[3][0] day-night target, p[5][0] luminance
// exponent, p[1][0] halo value, lumr/lumg/lumb (see MP_HDRData.h).
#include "MP_HDRData.h"
#include "MP_Params.h"

// "Durchschnitt": every pixel gets trunc(clamp(p[2][0], 0, 1) * 65534 + 1).
int MP_calcPixelHDRaverage(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
// "Entropie": table over L14.
int MP_calcPixelFastHDRentropy(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
// "Dia-Scan Intensiv": table over max(R, G, B).
int MP_calcPixelFastHDRmaxentropy(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);
// Absolute distance, table over L14 (offered by no list entry; run by kernel name).
int MP_calcPixelFastHDRabsdist(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
// "Dia-Scan": the absolute-distance table over max(R, G, B).
int MP_calcPixelFastHDRrgbabsdist(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);
// "Luminanz Distanz": table over L14.
int MP_calcPixelFastHDRdistance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params);
// "Farbmix": colour difference times a day-night factor of L16; uses MP_temp_table and
// MP_temp2_table instead of the scratch buffer.
int MP_calcPixelFastHDRrgrbgb(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// The weight functions of the tables (unencoded weight w; e luminance exponent, p3 day-night
// target, G exposure gain, b bilateral exponent; q = i / 65535 for table entry i).
// "Entropie": l = q^e; (1 - |p3 - l|) * |1 - l| * e * G.
float MP_HDRWeightFastEntropy(float q, float e, float p3, float G);
// "Dia-Scan Intensiv", entry i: l = ((0.999 i + 0.001) / 65535)^e, E = -l log2(l);
// (1 - |p3 - E|) * E * G.
float MP_HDRWeightFastMaxEntropy(int i, float e, float p3, float G);
// Absolute distance: c = 1 + p3 / 2; (1 - |p3 - q|) * G * |c - q| * e / c.
float MP_HDRWeightFastAbsDist(float q, float e, float p3, float G);
// "Luminanz Distanz": l = q^e; v = log2(2 - 2 |0.5 - l|)^b; (1 - |p3 - v|) * v * G.
float MP_HDRWeightFastDistance(float q, float e, float b, float p3, float G);
