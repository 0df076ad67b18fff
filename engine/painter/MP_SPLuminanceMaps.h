#pragma once
// Signed luminance maps of the selective painter and their edge-preserving smoothing. No effect
// reads them yet; they serve effects that push a pixel by its difference from a local mean.
#include "MP_SPEffectFrame.h"

// (R + G + B) / 6 of the result picture as signed 16-bit values (0..32767) over the update square
// widened by margin and clamped to the picture, row-major with the window's width. window receives
// that rectangle (its data stays null). MP_SUCCESS, or MP_CANCELLED when bands were dropped.
int MP_CalcSPSignedLuminanceMap(const MP_SPCall& c, int margin, short* map, MP_SPMap* window);

// Smooths a w x h luminance map in place, iterations times: each pixel becomes the weighted mean of
// its 3 x 3 neighbourhood inside the map, the centre weighted 1 and each neighbour
// 1 - |neighbour - centre| / 65535, so edges blur far less than flat areas. Every iteration reads a
// copy of the previous one. MP_ZEROPOINTER, MP_NORESOLUTION for w or h <= 0, MP_OUTOFMEMORY when
// the copy cannot be allocated (map untouched), MP_CANCELLED.
int MP_CalcSPBlurLuminanceMap(short* map, int w, int h, int iterations);
