#pragma once
// The interface style window's colour field, reached here by its window without engine headers
// (MP_DrawPrimitives.h says how it is painted): hues across, darker and greyer downwards, a lighter
// variant when bright. GUI thread only.

class CStyleColorLink {
public:
    CStyleColorLink() = delete;

    // Paints the field into width x height ARGB pixels (rows stride pixels long) with a 7 x 7 marker
    // at (x, y) (fractions of width and height); the field's colour there as 0xRRGGBB (0x5F5F5F when
    // nothing can be drawn).
    static int Paint(unsigned int* argb, int width, int height, int stride, bool bright, float x, float y);
    // The position (fractions) on a width x height grid of the same field whose colour is nearest to
    // colour (0xRRGGBB) by the sum of the channels' absolute differences.
    static void Position(int width, int height, int colour, bool bright, float* x, float* y);
};
