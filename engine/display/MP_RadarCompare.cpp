/*
 * Computes every pixel of the compare view straight from its row and column, in one pass over the
 * view. Both public calls check their arguments, fill a Pass and give it to run(), which fans the
 * rows out in bands. The bands only read the Pass and write separate rows, so it has to be
 * complete before run() starts.
 */
#include "MP_RadarCompare.h"

#include <algorithm>
#include <cmath>

#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr unsigned int kOpaque = 0xFF000000u;
constexpr int kFrameWidth = 3;
constexpr int kDash = 4;

// The shift pushes the low bit of each channel into the channel below, and the mask removes it:
// red 0x01 would otherwise turn up as green 0x80.
unsigned int halved(unsigned int c) { return kOpaque | ((c >> 1) & 0x7F7F7Fu); }

// Half and half per channel: (c + l) >> 1 without carries between channels.
unsigned int blended(unsigned int c, unsigned int l)
{
    // The alpha of both inputs is dropped and set again at the end, so the line colour can be kept
    // without one.
    const unsigned int r = ((((c >> 16) & 0xFF) + ((l >> 16) & 0xFF)) >> 1) << 16;
    const unsigned int g = ((((c >> 8) & 0xFF) + ((l >> 8) & 0xFF)) >> 1) << 8;
    const unsigned int b = ((c & 0xFF) + (l & 0xFF)) >> 1;
    return kOpaque | r | g | b;
}

unsigned int fromPicture(const unsigned short* p)
{
    return kOpaque | (unsigned(p[0] >> 8) << 16) | (unsigned(p[1] >> 8) << 8) | unsigned(p[2] >> 8);
}

// The region's first picture column or row: start clamped so that extent pixels stay inside size.
int keptInside(float centre, int size, int half, int extent)
{
    // A NaN has no order, so it must be replaced before the clamp and the conversion to int.
    const float c = std::isfinite(centre) ? centre : 0.0f;
    // Double holds even a huge centre times size, and the clamp comes before the cast. With size
    // 1000, half 100 and extent 200, centre 0.5 gives 400, and centre 1 gives 900, clamped to 800.
    const double wanted = std::trunc(static_cast<double>(c) * size) - half;
    // Not below 0, since std::clamp needs its bounds in order when the picture is smaller than the
    // region.
    const int last = std::max(0, size - extent);
    return static_cast<int>(std::clamp(wanted, 0.0, static_cast<double>(last)));
}

bool inDash(int x, int y, int width, int height)
{
    // Tested first, so the corners follow the horizontal dashes, as does the whole of a view up to
    // 6 rows high.
    if (y < kFrameWidth || y >= height - kFrameWidth) return (x / kDash) % 2 == 0;
    if (x < kFrameWidth || x >= width - kFrameWidth) return (y / kDash) % 2 == 0;
    return false;
}

struct Pass {
    unsigned int* view;
    int width, height, pitch;
    int imageWidth, imageHeight;
    int left, top, regionWidth;
    const unsigned short* merged;
    const unsigned short* postProcessed;
    bool split;  // mode 1: the region is shown in both halves
    bool locked;
    bool cleared;  // the empty view
    unsigned int background, line, frame;

    void rows(int yStart, int yEnd) const
    {
        const int h = width / 2;
        for (int y = yStart; y < yEnd; ++y) {
            unsigned int* out = view + static_cast<long long>(y) * pitch;
            const int row = top + y;
            for (int x = 0; x < width; ++x) {
                unsigned int c = background;
                if (!cleared) {
                    const bool right = x >= h;
                    const int column = left + (split && right ? x - h : x);
                    // left and top are never negative, so the upper bounds are enough. In mode 1
                    // an odd width needs them too: with width 5, h is 2 and column 4 reads left +
                    // 2, which can be one past the picture.
                    if (row < imageHeight && column < imageWidth) {
                        const unsigned short* src = right ? postProcessed : merged;
                        c = fromPicture(src + (static_cast<long long>(row) * imageWidth + column) * 3);
                    }
                    if (y == 0 || y == height - 1 || x == 0 || x == width - 1) c = halved(c);
                }
                if (x == h) c = blended(c, line);
                // The frame replaces the colour instead of blending, so it must come last to cover
                // the darkened edge and the centre line.
                if (!cleared && locked && inDash(x, y, width, height)) c = frame;
                out[x] = c;
            }
        }
    }
};

// The view's part of a pass: its buffer and size and the colours both renderers use.
Pass viewPass(unsigned int* view, int width, int height, int pitch)
{
    // Zeroed, so that a cleared pass has null pictures and no lock; rows() must test cleared
    // before it reads either picture.
    Pass pass{};
    pass.view = view;
    pass.width = width;
    pass.height = height;
    pass.pitch = pitch;
    pass.background = kOpaque | (static_cast<unsigned int>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    pass.line = static_cast<unsigned int>(MP_UI_GetLineColor(2)) & 0xFFFFFFu;
    return pass;
}

int run(const Pass& pass)
{
    return MP_ForEachBand(pass.height, [&pass](int yStart, int yEnd, int) { pass.rows(yStart, yEnd); });
}

}  // namespace

int MP_UI_argb_paintRadarCompare(unsigned int* view, int viewWidth, int viewHeight, int pitch, int imageWidth,
                                 int imageHeight, float centreX, float centreY, const unsigned short* merged,
                                 const unsigned short* postProcessed, int mode, bool locked)
{
    if (!view || !merged || !postProcessed) return MP_ZEROPOINTER;
    if (viewWidth < 1 || viewHeight < 1 || pitch < viewWidth || imageWidth < 1 || imageHeight < 1)
        return MP_NORESOLUTION;
    Pass pass = viewPass(view, viewWidth, viewHeight, pitch);
    pass.imageWidth = imageWidth;
    pass.imageHeight = imageHeight;
    pass.split = mode != 0;
    // Needed before left. For a view 200 wide, a picture 1000 wide and centre 0.5, mode 0 starts
    // at column 400 and shows 400 to 599 once, while mode 1 starts at 450 and shows 450 to 549
    // twice.
    pass.regionWidth = pass.split ? viewWidth / 2 : viewWidth;
    pass.left = keptInside(centreX, imageWidth, pass.regionWidth / 2, pass.regionWidth);
    pass.top = keptInside(centreY, imageHeight, viewHeight / 2, viewHeight);
    pass.merged = merged;
    pass.postProcessed = postProcessed;
    pass.locked = locked;
    pass.frame = kOpaque | (static_cast<unsigned int>(MP_UI_GetLineColor(3)) & 0xFFFFFFu);
    return run(pass);
}

int MP_UI_argb_clearRadarCompare(unsigned int* view, int viewWidth, int viewHeight, int pitch)
{
    if (!view) return MP_ZEROPOINTER;
    if (viewWidth < 1 || viewHeight < 1 || pitch < viewWidth) return MP_NORESOLUTION;
    Pass pass = viewPass(view, viewWidth, viewHeight, pitch);
    pass.cleared = true;
    return run(pass);
}
