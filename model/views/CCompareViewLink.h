#pragma once
// The renderers of the compare dock, reached here by its windows without engine headers
// (MP_CompareView.h says what they draw): the split picture of two 16-bit RGB pictures of one size
// with its divider and luminance marks, the threshold bar under it, and the line colour of the
// divider and the frames. GUI thread only: one render at a time.

class CCompareViewLink {
public:
    CCompareViewLink() = delete;

    // The picture's rectangle inside a viewWidth x viewHeight view, its aspect kept and centred, as
    // fractions of the view's sides; all 0 for a size not above 0.
    static void PictureFrame(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight, float* left,
                             float* top, float* right, float* bottom);
    // The split picture into view (0xFFRRGGBB, viewWidth pixels a row): the left picture before the
    // divider (x1, y1)-(x2, y2), relative to the picture, the right one from it on, pixels between the
    // luminance thresholds lower and upper marked as lumMode says. False, nothing drawn, for a missing
    // buffer or a size not above 0.
    static bool SplitPicture(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth, int pictureHeight,
                             const unsigned short* left, float x1, float y1, float x2, float y2, float lower,
                             float upper, const unsigned short* right, bool leftGamma, bool rightGamma, bool flip,
                             int lumMode);
    // The threshold bar, width x height (0xFFRRGGBB), its marks hatched from phase on. False, nothing
    // drawn, for a missing buffer or a size not above 0.
    static bool ThresholdBar(int width, int height, unsigned int* bar, int lumMode, int phase, float lower,
                             float upper);
    // The engine's line colour 0x00RRGGBB in a variant (0 halved, 2 x 1.5, 3 x 3, other: as set).
    static int LineColor(int variant);
};
