#pragma once
// The colour step of the photo style "Fotostil: Indian Summer": yellow-green foliage hues turned
// towards orange and red, more so in darker pixels, with their saturation and value moved.

// Maps every pixel of a 16-bit RGB source (three values a pixel) into output of the same size;
// source and output may be the same buffer. Working values r, g, b = sample * 1.52590219e-5 and
// V = max(r, g, b). Copied bit for bit: blue-dominant pixels (b >= V), pixels darker than 0.001
// (V < 0.001) and near greys (every channel difference below 0.05). Others are converted to HSV
// (MP_HSV.h); when S > 0.1 and 50 <= H < 130, with ramp = (H - 50) / 25 below 75 degrees and 1
// above: H' = H - A * H * ramp * sqrt(1 - V), V' = V + C and S' = S + B, both limited to 0..1.
// The result is written rounded to the nearest 16-bit level, limited to 0..65535 whatever A, B
// and C are. The style passes A = "Intensität" (0..1), B = 0.2 (2 p - 1) from "Sättigung" and
// C = 0.2 (2 p - 1) from "Helligkeit". Runs as bands on the pool. MP_SUCCESS; MP_ZEROPOINTER for a
// missing buffer and MP_NORESOLUTION for an impossible size (nothing written); MP_CANCELLED when a
// cancel request dropped bands (the output is then incomplete).
int MP_TaskMap_calcPixelStyleIndianSummer(int width, int height, const unsigned short* source, unsigned short* output,
                                          float A, float B, float C);
