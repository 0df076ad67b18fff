#pragma once
// The renderers of the super-resolution compare window, reached here by its view without engine
// headers: the compare bitmap of an original picture and its enlargement (MP_SRCompareView.h says
// what it draws; its record MP_SRCOMPARE_DATA is shared with the window), the scaled-down overview,
// and the engine's checkerboard, line and background colours. GUI thread only.
#include "MP_SRCompareView.h"

class CSRCompareViewLink {
public:
    CSRCompareViewLink() = delete;

    // Fills the record's output bitmap; 0, or the renderer's refusal (-2 for a missing picture or
    // output, another non-zero code for a size not above 0) with nothing drawn.
    static int Render(MP_SRCOMPARE_DATA& data);
    // The whole width x height 16-bit RGB picture scaled into target (targetWidth x targetHeight,
    // 3 samples a pixel, rows of targetWidth pixels).
    static void ScaleDown(const unsigned short* source, int width, int height, unsigned short* target,
                          int targetWidth, int targetHeight);
    // 16-bit RGB to 0xFFRRGGBB (the high byte of each channel); nothing for a null buffer or a size
    // not above 0.
    static void ToARGB(int width, int height, const unsigned short* rgb, unsigned int* argb);
    // The engine's colours as 0x00RRGGBB: the checkerboard's at a level (percent), the line colour
    // in a variant (0 halved, 2 x 1.5, 3 x 3, other: as set), and the background.
    static int CheckerBoardColor(int level);
    static int LineColor(int variant);
    static int BackgroundColor();
};
