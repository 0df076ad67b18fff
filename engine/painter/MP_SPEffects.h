#pragma once
// Selective painting: applies every active mask of an effect record to a 16-bit RGB picture, over
// the whole picture or only the square around the brush. The painter's preview calls it after
// every stroke; the post-processing pipeline calls it in place (source = result) on the full-size
// picture with the brush at (-1, -1).
#include "MP_SPEffectData.h"

// Picture pixel (x, y) reads every mask at mask column (int)((float)x Wm / W) and row
// (int)((float)y Hm / H), clamped to the mask (nearest neighbour). With the brush at bx, by >= 0
// the update square is [bx - r, bx + r) x [by - r, by + r) in mask pixels, r = (int)(512 size),
// clamped to the mask and carried to picture pixels; otherwise it is the whole picture. Nothing
// outside the square is read from the masks or written. When result and source differ, the
// square is first copied from source to result; then the effects run, each on what the previous
// left: composite masks 0..3, texture masks 0..15, standard sub-types 7, 0, 1, 2, 8, 9, 5, 3, 4,
// 10, 11, 6 (MP_SPLayerEffects.h, MP_SPStandardEffects.h). Maps they need are made only around
// the square: the blurred source (blur, kernel max(W, H) / 10 in 2 passes), the blurred luminance
// (R + G + B) / 3 (details, kernel max(3, (int)(0.02 max(W, H))) in 3 passes; made again for each
// of details + and -), the unblurred luminance (sharpen), the blurred luminance and its gradients
// (textures, kernel (int)(0.02 max(W, H)) in 2 passes, made once from the result the composite
// masks left).
//
// The record's parameters are clamped to their ranges (MP_SPEffectData.h) before use; the record
// itself is not changed. With kernel output on (MP_UI_GetShowExecuteKernelOutput) every step
// prints "%6.2f ms - <step> \r\n" (the driver's name for a standard mask, "Composite create
// table", "Compositemask: ...", "Luminance Gradient Table", "Phongtable", "Create UV-Map",
// "Texturemask: ...") and the call ends with "MP_UI_CalcSPEffects Full \r\n".
//
// Results: MP_SUCCESS; MP_ZEROPOINTER for a null record or picture and MP_NORESOLUTION for a
// record with a mask to run but a picture or mask size not positive (nothing written either way);
// MP_OUTOFMEMORY when the look-up maps or the scratch maps cannot be allocated (nothing written)
// or a blur or a texture's UV map cannot get memory later (the result is then unfinished);
// MP_CANCELLED when a cancel request stopped a step (unfinished). One call at a time: the effects
// share the engine's work tables and scratch buffer.
int MP_UI_CalcSPEffects(const SSePa_Data* data);
