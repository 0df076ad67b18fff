#pragma once
// Read-outs of a merge record: the heat map of the exposures' mean brightness, the dynamic
// range of the fused values and the depth map of the winning exposure.
//
// The two row-band functions keep no state, use neither the task pool nor the scratch buffer and
// may run concurrently on disjoint bands of one record (the 32 jobs of the class layer's job
// runner, MP_HDRJobRowEnd). Rows outside the picture are ignored.
#include "MP_HDRData.h"

// Heat-map ramp: 256 16-bit RGB entries (768 values) interpolated between magenta, blue, cyan,
// green, yellow and red.
void MP_HDRLuminanceRamp(unsigned short* ramp);

// Replaces rows firstRow..endRow-1 of the record's result with the ramp entry of the mean channel
// value of all exposures divided by 256. MP_SUCCESS; MP_ZEROPOINTER when the record, its result
// or every image is missing (then nothing is written).
int MP_UI_calcHDRLuminanceMap(MP_HDR_DATA* record, int firstRow, int endRow);

// Dynamic-range ratio from the EV trackers, in double precision: d = EVmax - EVmin,
// low = ((EVmin2 - EVmin) / d)^1.39, high = (d / d)^1.39, ratio = high / low (1 when low is not
// above 0). When the trackers span no range (d not above 0: every fused value equal, or nothing
// tracked since the reset) low, high and the ratio are all 1. lowOut and highOut (as floats) may
// be null. The record is not read.
double MP_UI_calcHDRDynamik(MP_HDR_DATA* record, float* lowOut, float* highOut);

// Depth map over rows firstRow..endRow-1: per pixel the participating exposure (image, weight map
// and manual weight map present) with the largest W + 2 * M, ties to the lower slot, scaled so
// that the first exposure gives 65535 and the last 0; complemented when invert is not 0.
// MP_SUCCESS; MP_ZEROPOINTER when the record, its result, its depth map or every participant is
// missing (then nothing is written).
int MP_UI_calcDepthMapFusion(MP_HDR_DATA* record, int firstRow, int endRow, int invert);
