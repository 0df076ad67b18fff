#pragma once
// The compare dock's renderers: the split picture of two 16-bit RGB pictures of one size, divided
// by a line and optionally marked by luminance, and the threshold bar under it. Plain buffers, no
// Qt; output pixels are 0xFFRRGGBB, rows W pixels apart; a channel shows its high byte.
//
// Luminance modes: 0 no marks; 1 narrow bands (1/22 either side) around both thresholds; 2 between
// the thresholds; 3 outside them. Thresholds are relative, 0..1. The luminance of a pixel for
// marking is (R + 2 G + B) >> 2 of its raw values; a marked pixel at (x, y) with x mod 4 = y mod 4
// or (x + y + 2) mod 4 = 0 is shown inverted, a diagonal cross-hatch of period 4.

// The rectangle the picture takes inside W x H, its aspect kept and centred (the odd pixel of the
// bands goes to the bottom or right band), as fractions of W and H; null pointers are skipped.
// A size not above 0 gives the empty rectangle (all 0). Returns 1.
int MP_UI_previewCompareViewCalcValues(int W, int H, int imageWidth, int imageHeight, float* left, float* top,
                                       float* right, float* bottom);

// The split picture: background outside the picture's rectangle; inside, each row shows the left
// picture up to the divider's column and the right picture from it on (the right one always takes
// at least the last column). (x1, y1)-(x2, y2) are the divider's end points relative to the
// picture; |y2 - y1| <= 0.01 is a horizontal divider at y1 (rows above it the left picture, rows from
// it on the right), |x2 - x1| <= 0.01 a vertical one at x1, any other line is extended beyond its
// ends. A side whose gamma flag is set is shown through the HDR display gamma (MP_hdrgammavalue);
// flip exchanges the pictures, each keeping its own flag. Rows run on the band runners.
// Returns 1, or 0 with nothing drawn for a missing output or picture, or a size not above 0.
int MP_UI_previewCompareViewLumMode(int W, int H, unsigned int* output, int imageWidth, int imageHeight,
                                    const unsigned short* leftImage, float x1, float y1, float x2, float y2,
                                    float lower, float upper, const unsigned short* rightImage, int leftGamma,
                                    int rightGamma, int flip, int lumMode);

// The threshold bar, width x height: a grey ramp (grey A = 255 i / width in column i; in mode 0
// dimmed to 63..126), ten dashed tick columns, and the columns whose grey is marked hatched towards
// the inverse grey with period 6 starting at phase. Returns 1, or 0 for a null output or a size not
// above 0. Runs on the calling thread.
int MP_UI_previewCompareViewBarLumMode(int width, int height, unsigned int* output, int lumMode, int phase,
                                       float lower, float upper);
