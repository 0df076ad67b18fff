#pragma once
// Texture thumbnails: one texture slot of the engine drawn into a 32-bit display buffer (width x
// height, rows back to back, 0xAARRGGBB with alpha 0xFF), fitted with its aspect kept (MP_ViewFit.h)
// and the rest filled with the background colour (0xFF000000 | the low 24 bits of
// MP_UI_GetBackgroundColor()). Output pixel (x, y) inside the fitted rectangle (dw x dh) samples the
// texture at ((x - left) * (1 / (dw + 1) * tw), (y - top) * (1 / (dh + 1) * th)), single precision.
// By the slot's type code (channels on the 16-bit scale, 8-bit textures read scaled to it):
//   0  bilinear, green only: grey = green >> 8
//   1  nearest: pure magenta (red and blue above 0xFEFF, green 0) shows an 8 x 8 checkerboard fixed
//      to the buffer (grey 0x2F where bit 3 of x equals bit 3 of y, else 0x4F); other colours R>>8,
//      G>>8, B>>8
//   2  nearest: each channel (c + 0x7FFF) >> 9 (63..191 around mid-grey)
//   3  nearest: grey = (R + G) >> 9
// Returns 1 when drawn; 0, with nothing drawn, for a null buffer, a size not above 0 or a slot
// without pixels. Rows run on the band runners; one call at a time.
int MP_UI_previewTextureView(int width, int height, int* argb, int texture);
