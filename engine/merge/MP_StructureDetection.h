#pragma once
// Structure detection: classifies the pixels of a 16-bit RGB picture (interleaved, rows without
// gaps) into up to four soft masks by scene content (sky, vegetation, snow, sand, flowers, roofs,
// neutral areas) or by sharpness, luminance or saturation, shows the masks in colour or blends two
// pictures through them; plus a colour-filtered grey conversion and a plain intensity blend.
//
// Structure buffer: five 16-bit values a pixel: grey Y = (R + 2G + B) >> 2; edge E =
// trunc(sqrt(S / 786,420) * 65535) with S the sum of |Y(neighbour) - Y| over the eight neighbours
// (direct ones counted twice, neighbours wrapping around the picture edges); and the colour
// direction (R, G, B) / |(R, G, B)| * 65535 (37836 each for black).
//
// Masks: 16-bit signed, width x height, 0 or 32767 after classification, then blurred.
// All passes run as row bands on the task pool; one call at a time (the file's pass record).
//
// Results: MP_SUCCESS; MP_ZEROPOINTER for a null picture or mask; MP_NORESOLUTION for a side
// below 1; MP_OUTOFMEMORY when the scratch buffer cannot be had (nothing done).

// Scene types of MP_calcStructureDetection (masks 1, 2, 3; mask 4 takes the rest for 1 to 7).
enum MP_StructureType : int {
    MP_STRUCTURE_LANDSCAPE = 1,    // vegetation, sky, neutral
    MP_STRUCTURE_ALTSTADT = 2,     // sky, roof tones, neutral
    MP_STRUCTURE_BEACH = 3,        // sand, sky, neutral
    MP_STRUCTURE_BLUMEN = 4,       // sky, flowers, vegetation
    MP_STRUCTURE_WALD = 5,         // vegetation, flowers, sky and bright neutral
    MP_STRUCTURE_WUSTE = 6,        // sand, vegetation, sky and bright neutral
    MP_STRUCTURE_SCHNEEBERG = 7,   // snow, sky, vegetation
    MP_STRUCTURE_SHARPNESS = 8,    // edge about 0.2, 0.1, 0.05 (mask 4 stays clear)
    MP_STRUCTURE_LUMINANCE = 9,    // bright, middle, dark
    MP_STRUCTURE_SATURATION = 10,  // strong, medium, weak colour
};

// Builds the structure buffer in the scratch buffer, clears the four masks, classifies by type,
// blurs the masks with radius max(W, H) * 0.24 * smoothing^1.5 (two box passes of half the
// radius; wrapping in panorama mode) and releases the scratch buffer. A type outside 1..10 only
// clears the masks. The second picture is not used.
int MP_calcStructureDetection(int type, const unsigned short* source, const unsigned short* unused, int width,
                              int height, short* mask1, float smoothing, short* mask2, short* mask3, short* mask4);

// Fills the structure buffer (5 x width x height values) of a picture.
int MP_calcStructureBuffer(const unsigned short* image, int width, int height, unsigned short* buffer);

// Destination channel = min(65535, sum over k of channel byte of colour k (0xRRGGBB) x
// trunc(weight k x mask k x 257 / 32767)), at least 0. The source is not read.
int MP_showStructureDetection(const unsigned short* source, unsigned short* destination, int width, int height,
                              const short* mask1, const short* mask2, float weight1, float weight2, float weight3,
                              float weight4, const short* mask3, const short* mask4, int colour1, int colour2,
                              int colour3, int colour4);

// a = (sum over k of trunc(16384 weight k) mask k) >> 15, 32767 when the sum reaches 2^30; every
// channel of the second picture becomes (first (16384 - a) + second a) >> 14, clamped to 0..65535.
int MP_blendStructureDetection(const unsigned short* first, unsigned short* second, int width, int height,
                               const short* mask1, const short* mask2, float weight1, float weight2, float weight3,
                               float weight4, const short* mask3, const short* mask4);

// Copy Y, E or (Cr, Cg, Cb) of a structure buffer into the destination (Y and E into all three
// channels). The first argument is not used.
int MP_showStructureLuminance(const unsigned short* unused, unsigned short* destination, int width, int height,
                              const unsigned short* buffer);
int MP_showStructureDetail(const unsigned short* unused, unsigned short* destination, int width, int height,
                           const unsigned short* buffer);
int MP_showStructureChrominance(const unsigned short* unused, unsigned short* destination, int width, int height,
                                const unsigned short* buffer);

// Every channel of the second picture becomes first + ((trunc(8192 intensity) (second - first)) >> 13),
// clamped to 0..65535.
int MP_blendBufferIntensity(const unsigned short* first, unsigned short* second, int width, int height,
                            float intensity);

// Colour-filtered black and white: the filter colour of hue h (six sectors red, yellow, green,
// cyan, blue, magenta; sector floor(h) mod 6 blended with the next by f = h - floor(h), so hues
// repeat every 6 and negative hues wrap) times strength plus (1 - strength) / 2 weighs R, G and B;
// grey = weighted mean (the plain weighted sum when the weights add up to 0), limited to
// 0..65535, into all three channels of the destination (may be the source).
int MP_UI_calcGreyConversion(const unsigned short* source, unsigned short* destination, int width, int height,
                             float hue, float strength);
