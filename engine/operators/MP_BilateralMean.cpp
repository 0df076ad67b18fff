/*
 * Keeps one row segment of bilateral sums per thread, so that a band asking pixel after pixel
 * along a row pays for the window sums once a segment. The call number of the prepared window is
 * part of the key, which stops sums of an earlier call from being reused.
 */
#include "MP_BilateralMean.h"

#include <atomic>

namespace {

// Relaxed order is enough: the counter only hands out distinct numbers and publishes no other
// data.
std::atomic<unsigned> g_calls{0};

// The lane sums of one row segment for one thread, with what they were summed for.
struct LaneRow {
    unsigned call = 0;  // 0: nothing summed yet
    const unsigned short* plane = nullptr;
    const unsigned short* rgb = nullptr;
    int stride = 0;
    bool colour = false;
    int y = -1, x0 = -1;
    MP_LaneSums sums;
};
thread_local LaneRow t_row;

}  // namespace

unsigned MP_nextBilateralCall()
{
    unsigned id;
    do id = g_calls.fetch_add(1, std::memory_order_relaxed) + 1;
    while (id == 0);  // 0 marks an empty row
    return id;
}

const MP_LaneSums& MP_bilateralLaneSums(const MP_BilateralWindow& b, const unsigned short* plane,
                                        const unsigned short* rgb, int stride, bool colour, int x, int y, int& index)
{
    LaneRow& row = t_row;
    const int x0 = x / MP_OPERATOR_SPAN * MP_OPERATOR_SPAN;
    index = x - x0;
    // A luminance row is matched without rgb and stride, since its sums do not depend on them.
    if (row.call == b.call && row.y == y && row.x0 == x0 && row.plane == plane && row.colour == colour &&
        (!colour || (row.rgb == rgb && row.stride == stride)))
        return row.sums;
    MP_LaneQuery query;
    query.window = &b.window;
    query.plane = plane;
    query.source = colour ? rgb : plane;  // the luminance terms read no colour
    query.stride = colour ? stride : 1;
    query.terms = colour ? MP_LaneTerms::Colour : MP_LaneTerms::Luminance;
    query.floor = MP_BILATERAL_FLOOR;
    const int width = b.window.width;
    MP_windowLaneSums(query, x0, width - x0 < MP_OPERATOR_SPAN ? width - x0 : MP_OPERATOR_SPAN, y, row.sums);
    row.call = b.call;
    row.plane = plane;
    row.rgb = rgb;
    row.stride = stride;
    row.colour = colour;
    row.y = y;
    row.x0 = x0;
    // The reference points into thread storage and is overwritten by this thread's next miss.
    return row.sums;
}
