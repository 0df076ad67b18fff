#pragma once
// The sequence player's pictures: the cross-fade of two neighbouring exposures, optionally scaled
// by how much each pixel weighs in the merge, and the film strip of exposure thumbnails. Plain
// buffers, no Qt; output pixels 0xFFRRGGBB, rows back to back.

// Blend of exposures A and B (16-bit RGB, imageWidth x imageHeight) into outputWidth x
// outputHeight (nearest source pixel): the factor towards B is trunc(t * 256) with imageBlend, else
// 0 below t = 0.5 and 256 from it on. The merge weight of a pixel is its automatic weight plus
// 2 * MP_mwtemp_table[manual + 32768], a negative weight counting 0; weightAmount (0..1) mixes the
// plain cross-fade (0) with the cross-fade scaled by the blended weight / 256 * 1.5 (1; a full
// weight shows 1.5 times the colour, clamped, no weight black). displayMode is the player's 1.
// Rows run on the band runners. 0, or -2 with nothing drawn when any buffer is missing;
// MP_NORESOLUTION for a size not above 0.
int MP_UI_previewSequenceBlend(int imageWidth, int imageHeight, const unsigned short* imageA,
                               const unsigned short* autoWeightsA, const short* manualWeightsA,
                               const unsigned short* imageB, float t, float weightAmount,
                               const unsigned short* autoWeightsB, const short* manualWeightsB, int outputWidth,
                               int outputHeight, unsigned int* output, int displayMode, int imageBlend);

// The film strip W x H of n exposures: thumbnails trunc(imageWidth * H / imageHeight) wide, as many
// as fit (at least one), spread from the left to the right edge over the film colour (0x2E00),
// each the exposure at its place along the strip (with imageBlend the blend of the two around it);
// then the film's edges with their holes. 0; -1 when a work buffer cannot be had (output
// untouched); MP_NORESOLUTION for a size not above 0, no exposure, or a thumbnail narrower than one
// pixel; MP_ZEROPOINTER for a missing output or exposure.
int MP_UI_previewSequenceTimeline(int imageWidth, int imageHeight, int W, int H, int n,
                                  const unsigned short* const* exposures, unsigned int* output, bool imageBlend);
