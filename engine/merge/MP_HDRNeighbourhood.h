#pragma once
// Neighbourhood weight operators of the merge: each weighs a pixel of an exposure by comparing it
// with its surroundings (luminance, colour or detail differences to its neighbours, each
// neighbour counted by its distance and by how close its luminance is to the centre's).
//
// Drivers: source = the exposure's 16-bit RGB picture, destination = its 16-bit weight map
// (width x height); the byte counts are not read; the source is never written.
// Parameters (MP_Params): p[0][0] radius fraction, p[1][0] halo value (bilateral exponent b),
// p[2][0] exposure weight (gain G), p[3][0] day-night target, p[5][0] luminance exponent,
// lumr/lumg/lumb, loopstep, cpu_loopstep_mulitplier, unit_kernel_multiplier,
// previewscalingfactor and the kernel outline lx (see MP_HDRData.h and MP_KernelOutline.h).
//
// Neighbourhood: the effective radius R' = max(R, 1). R' = 1 runs the small cross (the centre and
// its four direct neighbours, clamped at the border); otherwise the full walk: rows dy from
// max(-R', -y) to min(R', height - 1 - y) and columns dx from max(-D, -x) to min(D, width - 1 - x),
// both in steps of the loop step s, where D is the outline's half width lx[500 + dy] limited to
// R' (the spatial weights are only defined inside the R' square). The centre is part of the walk.
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY when the scratch buffer or a working block cannot be
// obtained (the map is then untouched); MP_CANCELLED when the cancel request dropped bands (a
// pass that did not finish never feeds the next one; a dropped weight band keeps its rows'
// earlier values, and the driver reports it); MP_ZEROPOINTER for a null buffer or record;
// MP_NORESOLUTION for a side that is not positive.
//
// One driver runs at a time (the file's pass record, the scratch buffer and the shared work
// tables are used by every operator).
#include "MP_HDRData.h"
#include "MP_Params.h"

// "lineare Luminanz": mean shaped gamma-luminance difference to the neighbourhood, times the
// day-night factor and the gain. Scratch: width x height 16-bit L14.
int MP_calcPixelHDRlinear(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
// "Luminanz RGB": range- and distance-weighted mean of the neighbours' colour deviation relative
// to the centre's luminance. Scratch: width x height pairs (int L16, float colour deviation).
int MP_calcPixelHDRlumrgb(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
// Squared log2-luminance differences, fourth root of the weighted mean. Scratch: width x height x 2
// floats; working block: a 524,288-entry float table (2 MiB).
int MP_calcPixelHDRloglinear(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);
// Fourth power of the gamma-luminance differences, eighth root of the weighted mean. Scratch:
// width x height 16-bit gamma luminance.
int MP_calcPixelHDRquadriclinear(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
// Differences of channel ratio and brightest channel, square root of the weighted mean. Scratch:
// width x height x 2 ints; working block: width x height 16-bit L16.
int MP_calcPixelHDRsatlig(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
// "Luminanz Entropie": entropy term of the neighbour plus difference^0.1, shaped by b. Scratch:
// width x height 16-bit gamma luminance.
int MP_calcPixelHDRlumentropy(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
// "Luminanz-Schärfe": square root of the summed local detail energy (squared gamma-luminance
// differences to the four neighbours) over the neighbourhood, walked with step 1. Scratch:
// width x height x 2 floats (energy and its running sums of four).
int MP_calcPixelHDRdetail(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
// "Farb-Schärfe": as "Luminanz-Schärfe" with the largest channel difference as the energy.
int MP_calcPixelHDRrgbdetail(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);

// ---------------------------------------------------------------------------------------------
// Older single-threaded operators, offered by no list and reached by no kernel name; kept for
// comparisons. Each walks the neighbourhood of radius R' with step s, weighs a neighbour by
// e^(-(dx^2 + dy^2) / R'^2) / (|l_c - l_n| + 0.001) (l the float luminance, weighted sum / 65535)
// and stores clamp(D(l_c) * weighted mean * G, 0, 1) * 65534 + 1. They post progress through
// C_AddMessage with the engine's current progress range every trunc(100000 / (height + 1)) rows.
// Same results as the drivers above (MP_OUTOFMEMORY without their scratch or working memory).

// Value T[trunc(l_n * 65535)], T[i] = q (1 - q)^(0.001 + 1.99 p[1][0]); spatial weights of localexp.
int MP_calcPixelHDRdistance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);
// Value (|R - G| lumb + |R - B| lumg + |G - B| lumr)^b on 0-to-1 channels of the neighbour.
int MP_calcPixelHDRrgrbgb(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
// lumr * mean|dR| + lumg * mean|dG| + lumb * mean|dB| (weighted means of the channel differences).
int MP_calcPixelHDRgradient(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);
// Value -l_n log2(0.999 l_n + 0.001).
int MP_calcPixelHDRentropy(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
