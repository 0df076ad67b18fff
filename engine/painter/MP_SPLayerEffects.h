#pragma once
// The composite and texture selective-painting effects: a composite mask shows a layer picture
// (zoomed, scrolled, stretched to an aspect, optionally repeated, toned in brightness) with a
// checkerboard outside it; a texture mask shows a texture slot as a relief lit by the picture.
//
// Composite, per pixel where m != 0: u = (m k) >> 16 with k = (int)(16384 intensity);
// c = ((16384 - u) c + u s) >> 14 with s the layer sample through the tone table
// T[i] = (int)((i / 65535)^e 65535), p = 2 - luminance, e = p^2 for p > 1 else (p - 1) 0.75 + 1
// (luminance 1: identity). Geometry: z = 1 / zoom^5; aspect factor a = sqrt((Wm / Hm) /
// (original width / original height)) with every size at least 1 when automatic, else the aspect
// squared above 1 and its root below; zx = z a, zy = z / a; the layer position of picture pixel
// (x, y) is tx = ((x / W - 0.5) zx + 0.5 - 0.5 zx scrollH) Wm, ty likewise with y, H, zy, scrollV,
// Hm. With tiling the layer wraps around; without it, positions outside [0, Wm - 1] x [0, Hm - 1]
// show 16 x 16 checkerboard squares of MP_UI_GetCheckerBoardColor(50) (where the square's row and
// column parity agree) and (60), without the tone table.
//
// Texture, per pixel where m != 0, from the texture T (8-bit RGB, W_T x H_T), its UV map and the
// blurred luminance map lambda and gradient map (gx, gy) of the result: the texture is repeated at
// sx = W_T / max(W, H) 2 scale, sy likewise, displaced by lambda times the distortions, brightened
// by (lambda / 65535 1.5 + specularity / 2048 + max(R, G, B)) luminance, tinted towards the
// picture's colours by 1 - colour source, and shaded by P = S[(int)(65535 / (nx^2 + ny^2 + 1))] w
// with nx = (gx - 32768) structure 1000 / 65535 - (2 U - 1) (ny with gy and V) and the specular
// table S[i] = (i / 65535)^e + 0.5, e = 1 + 0.2 ((W H) / (Wm Hm + 1)) (255 ((specularity - 1) /
// 255)^1.5 + 1); c = c (1 - w) + t P, stored at most 65535.
//
// The tables live in the engine's shared work tables (tone table: the first 65,536 entries of
// MP_itemp_table; specular table: of MP_temp_table) and the UV map in the engine's scratch buffer
// (MP_UpdateBuffer): one selective-painting call at a time.
#include "MP_SPEffectFrame.h"

// Fills the tone table of composite mask `mask`. MP_SUCCESS or MP_CANCELLED.
int MP_Pre_CalcSPEffects_Composite(const SSePa_Data& rec, int mask);
// Shows the layer through composite mask `mask` (tone table filled).
int MP_CalcSPEffects_Composite(const MP_SPCall& c, int mask);

// Fills the specular table of texture mask `mask`. MP_SUCCESS or MP_CANCELLED.
int MP_Pre_CalcSPEffects_Texture(const SSePa_Data& rec, int mask);
// The UV map of the mask's texture slot, W_T x H_T x 3 bytes in the engine's scratch buffer: byte
// 0 = 128 + the horizontal relief gradient, byte 1 = the texel's (R + G + B) / 3, byte 2 = 128 +
// the vertical gradient. The gradients sum the luminance differences of a 9 x 9 window (textures
// at least 500 wide, shifted right by 5) or a 7 x 7 window (shifted by 4), wrapping around the
// texture, clamped to -127..127. Null when the slot holds no 8-bit RGB texture, when the scratch
// buffer cannot grow (status MP_OUTOFMEMORY) or when a cancel request dropped bands (status
// MP_CANCELLED); status (optional) is MP_SUCCESS otherwise.
unsigned char* MPPreUV_CalcSPEffects_Texture(const SSePa_Data& rec, int mask, int* status = nullptr);
// Shows the texture through texture mask `mask` (specular table filled). lum: the blurred
// luminance map over the update square; grad: the gradient pairs over it; uv: the UV map (null:
// the result stays as it is, as it does for an empty slot).
int MP_CalcSPEffects_Texture(const MP_SPCall& c, int mask, const MP_SPMap& lum, const MP_SPMap& grad,
                             const unsigned char* uv);
