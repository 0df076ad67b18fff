#pragma once
// Focus-stacking weight operators of the merge: for a series of shots focused at different
// distances each operator weighs every pixel of one exposure by how sharp the scene is there, so
// that the merge (normalised winner-takes-all, then fused) takes every region from its sharpest
// shot.
//
// Drivers: source = the exposure's 16-bit RGB picture, destination = its 16-bit weight map
// (width x height, every value 1..65535 afterwards); the byte counts are not read; the source is
// never written. Parameters (MP_Params): p[0][0] radius control, p[2][0] exposure weight
// (gain g = (2 p[2][0])^3), p[3][0] contrast limit, p[1][0] (no effect), previewscalingfactor,
// unit_kernel_multiplier, loopstep, cpu_loopstep_mulitplier, lumr/lumg/lumb and the kernel
// outline lx (half width of the window in row offset dy at lx[500 + dy], filled for every dy up to
// the radius).
//
// Radius R = trunc(50 p[0][0] previewscalingfactor unit_kernel_multiplier) rounded down to the
// loop step, at least 1 and at most 500. Window of (x, y): rows y + dy for |dy| <= R and columns
// x + dx for |dx| <= lx[500 + dy], both clipped to the picture (the centre always belongs to it).
// Raw sharpness v, weight v' = g v - d with the threshold d = CalcThresholdByResolution(width,
// height, f p[3][0], e, p[0][0]) of the operator's f and e; stored as 1 for v' < 0, 65535 for
// v' > 1, else trunc(v' 65534 + 1).
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY when the scratch buffer (2 bytes a pixel for lin and lum,
// 8 for the others) or a pyramid working block cannot be had (the map is then untouched);
// MP_CANCELLED when the cancel request dropped bands (the map is then incomplete);
// MP_ZEROPOINTER for a null buffer or record; MP_NORESOLUTION for a side that is not positive.
//
// One driver runs at a time (the file's pass record and the engine's scratch buffer).
#include "MP_Params.h"

// Working scale of a focus-stacking pass: every pass works at the picture's own size (1.0).
float CalcFocusScaling(float quality, float radius, int width, int height);

// Threshold adapted to picture size and radius: mp = width x height / 1,000,000; above one
// megapixel threshold / mp^exponent; then times 1 + 1.8 (0.75 - radius) for radius > 0.75, else
// 1 + 3.5 (0.75 - radius). The pixel count is taken in 64 bits, so very large pictures do not
// wrap around to a negative size.
float CalcThresholdByResolution(int width, int height, float threshold, float exponent, float radius);

// Distance of the pixel's luminance from the window's mean luminance (f 0.13, e 0).
int MP_calcPixelHDRfocusstacklin(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
// Mean absolute luminance difference between the pixel and its window (f 0.29, e 0.01).
int MP_calcPixelHDRfocusstacklum(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
// Mean absolute RGB difference to the four direct neighbours, relative to the pixel's luminance
// (f 0.32, e 0.05).
int MP_calcPixelHDRfocusstackrgb(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
// Mean absolute luminance deviation over the five-point cross, relative to the pixel's luminance
// (f 0.20, e 0.05).
int MP_calcPixelHDRfocusstackvar(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
// Root of the summed squared RGB differences to the four direct neighbours (f 0.05, e 0.45).
int MP_calcPixelHDRfocusstackmse(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
// Root of the mean cubed channel-sum difference to the eight neighbours (f 0.006, e 0.11).
int MP_calcPixelHDRfocusstackmce(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
// The mse / mce measure on three levels (full, half and quarter size, each enlarged back to full
// size); the weight map is the integer mean of the three levels' maps (f 0.08 / 0.007, e 0.45 /
// 0.11). Working blocks: 8 bytes and one 32-bit accumulator a pixel, released before returning.
int MP_calcPixelHDRfocusstackpyramidmse(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                        int dstBpp, MP_Params* params);
int MP_calcPixelHDRfocusstackpyramidmce(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                        int dstBpp, MP_Params* params);
