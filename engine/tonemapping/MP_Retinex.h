#pragma once
// Multiscale retinex with colour restoration: "Tonemapping Retinex" (one surround per channel)
// and "Tonemapping Color Constancy" (one luminance surround for all three channels). A surround
// is a cascade of recursive Gaussian smoothings (third-order causal and anticausal recursions
// along every row, then every column); the retinex image is mixed into the source through the
// "Maskierung" curve of the source brightness, then the layer blend and shape areas apply.
//
// Controls. Retinex: p[0][0] quality (scales n = trunc(1 + 4 p)), p[1][0] mask intensity,
// p[2][0] spread k = 1 + 1.5 p. Colour constancy: p[0][0] radius (scale factor
// f = 1.75 p^1.5 + 0.25, two scales), p[1][0] mask intensity p^0.8, p[2][0] spread
// k = 1.25 + 2.25 p. Both: p[5][0..11] mask spline (times the intensity), row 6 layer
// (mode, opacity %), row 7 shape areas. The output window runs from 20 - 3k to 20 + 3k.
//
// Results: MP_SUCCESS; MP_ZEROPOINTER / MP_NORESOLUTION for bad arguments; MP_OUTOFMEMORY when
// any buffer cannot be had (the destination is untouched, never blended with an unwritten
// retinex image); MP_CANCELLED after a cancel request (destination untouched when the retinex
// image was not complete). Source and destination may be the same buffer. The multiscale Retinex
// step prints its timing lines ("memset", "Smooth&Sum", "Saturate", "Variance", "Finalize",
// "FreeMem") to standard output.
#include "MP_Params.h"

int MP_calcPixelRetinex(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);
int MP_calcPixelLumRetinex(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// Recursive Gaussian coefficients of a scale s: q = 0.98711 s - 0.96330 (s >= 2.5),
// 3.97156 - 4.14554 sqrt(1 - 0.26891 s) (0.5 <= s < 2.5), else the values of q = 0.1147705;
// b0..b3 the third-order polynomials of q; B = 1 - (b1 + b2 + b3) / b0.
struct MP_RXCoefs {
    float B, b0, b1, b2, b3;
};
void MP_RX_compute_coefs3(MP_RXCoefs* c, float s);
// scales[i - 1] = 2 + (S / 2) (i / n)^2 for i = 1..n.
void MP_RX_retinex_scales_distribution(float* scales, int n, int S);
// Smooths n samples read at multiples of stride into out (same places); forward and backward are
// n + 3 floats each. A constant line stays constant.
void MP_RX_gausssmooth(const float* in, float* out, float* forward, float* backward, int n, int stride,
                       const MP_RXCoefs& c);

// The retinex image of a 16-bit RGB source (three values a pixel at the given stride). Returns
// MP_SUCCESS, MP_OUTOFMEMORY (image not written) or MP_CANCELLED (image incomplete).
int MP_MultiscaleRetinex(const unsigned short* source, int stride, unsigned short* retinex, int width, int height,
                         int scales, float spread);
int MP_MultiscaleLumRetinex(const unsigned short* source, int stride, unsigned short* retinex, int width, int height,
                            float scaleFactor, float spread, const MP_Params* params, const unsigned short* colmap);
