// Heat map, dynamic range and depth map of a merge record.
#include "MP_HDRMaps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "MP_Status.h"

namespace {

// Rows of a band limited to the picture.
void clampRows(const MP_HDR_DATA* record, int& first, int& end)
{
    // A negative height counts as 0, and a band outside the picture ends with first >= end, so the
    // callers' row loops do not run.
    first = std::max(first, 0);
    end = std::min(end, std::max(record->height, 0));
}

}  // namespace

void MP_HDRLuminanceRamp(unsigned short* ramp)
{
    // The factor 5 / 256 spreads the entries over five colour segments: entry 128 gives t = 2.5,
    // halfway from cyan to green, or (0, 65535, 32767). Entry 255 stops at t = 4.98, so k is at
    // most 4 and knots[k + 1] stays inside the table.
    static const float knots[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (int i = 0; i < 256; ++i) {
        const float t = static_cast<float>(i) * 0.00390625f * 5.0f;
        const int k = static_cast<int>(std::floor(t));
        const float f = t - static_cast<float>(k);
        for (int c = 0; c < 3; ++c)
            ramp[i * 3 + c] = static_cast<unsigned short>(((1.0f - f) * knots[k][c] + f * knots[k + 1][c]) * 65535.0f);
    }
}

int MP_UI_calcHDRLuminanceMap(MP_HDR_DATA* record, int firstRow, int endRow)
{
    if (record == nullptr || record->result == nullptr) return MP_ZEROPOINTER;
    // Packs the present images to the front, since empty slots may lie between used ones; n is
    // then both the count and the divisor of the mean.
    const unsigned short* images[MP_MAX_HDR_IMAGES];
    int n = 0;
    for (int i = 0; i < MP_MAX_HDR_IMAGES; ++i)
        if (record->image[i] != nullptr) images[n++] = record->image[i];
    if (n == 0) return MP_ZEROPOINTER;  // no mean to show
    if (record->width <= 0) return MP_SUCCESS;
    clampRows(record, firstRow, endRow);

    unsigned short ramp[256 * 3];
    MP_HDRLuminanceRamp(ramp);
    // Fixed-point 1 / n saves a division per pixel. Three white exposures: d = 21845, S / 3 =
    // 196605, >> 8 gives 767, and 767 * 21845 >> 16 is 255.
    const int d = 65536 / n;
    const std::size_t width = static_cast<std::size_t>(record->width);
    for (int y = firstRow; y < endRow; ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * width * 3;
        unsigned short* out = record->result + rowStart;
        for (std::size_t x = 0; x < width; ++x) {
            int S = 0;  // at most 19 * 3 * 65535
            for (int k = 0; k < n; ++k) {
                const unsigned short* p = images[k] + rowStart + x * 3;
                S += p[0] + p[1] + p[2];
            }
            const int index = std::clamp((((S / 3) >> 8) * d) >> 16, 0, 255);
            out[x * 3 + 0] = ramp[index * 3 + 0];
            out[x * 3 + 1] = ramp[index * 3 + 1];
            out[x * 3 + 2] = ramp[index * 3 + 2];
        }
    }
    return MP_SUCCESS;
}

double MP_UI_calcHDRDynamik(MP_HDR_DATA*, float* lowOut, float* highOut)
{
    const double evMax = EVmax, evMin = EVmin, evMin2 = EVmin2;
    const double d = evMax - evMin;
    double low = 1.0, high = 1.0, ratio = 1.0;
    // EVmin 0, EVmin2 0.1 and EVmax 1 give low = 0.1^1.39 = 0.041 and a ratio of about 24.5. An
    // empty or infinite span skips the division.
    if (d > 0.0 && std::isfinite(d)) {
        const double q = 1.0 / d;
        low = std::pow((evMin2 - evMin) * q, 1.39);
        high = std::pow(d * q, 1.39);
        ratio = low > 0.0 ? high / low : 1.0;
    }
    if (lowOut != nullptr) *lowOut = static_cast<float>(low);
    if (highOut != nullptr) *highOut = static_cast<float>(high);
    return ratio;
}

int MP_UI_calcDepthMapFusion(MP_HDR_DATA* record, int firstRow, int endRow, int invert)
{
    if (record == nullptr || record->result == nullptr || record->depthmap == nullptr) return MP_ZEROPOINTER;
    int slots[MP_MAX_HDR_IMAGES];
    const int n = MP_HDRCollectParticipants(record, slots);
    if (n == 0) return MP_ZEROPOINTER;
    if (record->width <= 0) return MP_SUCCESS;
    clampRows(record, firstRow, endRow);

    // A single participant would divide by zero here. With four, scale is 21845 and index 1 yields
    // 2 * 21845 = 43690.
    const float scale = n == 1 ? 65535.0f : (1.0f / static_cast<float>(n - 1)) * 65535.0f;
    const std::size_t width = static_cast<std::size_t>(record->width);
    for (int y = firstRow; y < endRow; ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * width;
        unsigned short* out = record->depthmap + rowStart;
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t i = rowStart + x;
            // Walking down from the last participant with >= lets an equal weight move the choice
            // to the earlier one.
            int index = n - 1;
            int best = record->weightmap[slots[index]][i] + 2 * record->manualweightmap[slots[index]][i];
            for (int j = n - 2; j >= 0; --j) {
                const int w = record->weightmap[slots[j]][i] + 2 * record->manualweightmap[slots[j]][i];
                if (w >= best) {
                    best = w;
                    index = j;
                }
            }
            const auto value = static_cast<unsigned short>(static_cast<float>(n - 1 - index) * scale);
            // The complement is taken in int after promotion; the cast keeps the low 16 bits, so
            // 43690 becomes 21845.
            out[x] = invert != 0 ? static_cast<unsigned short>(~value) : value;
        }
    }
    return MP_SUCCESS;
}
