#pragma once
// Steps every alignment search shares (work areas, structure test, the measurement before and the
// acceptance after the resampling). Internal to MP_Alignment.cpp and MP_AlignMesh.cpp.
#include <cstddef>
#include <memory>

#include "MP_AlignSettings.h"
#include "MP_Alignment.h"
#include "MP_Sampling.h"

namespace MP_AlignFrame {

// The three work areas: exposure bitmap, smoothing scratch, resampled image (3 values a pixel).
struct Work {
    unsigned char* bitmap = nullptr;
    unsigned char* scratch = nullptr;
    unsigned short* image = nullptr;
    std::unique_ptr<unsigned char[]> owned;  // set when the search allocated them itself
};

// Alternating search order s(k): 0, -1, +1, -2, +2, ...
inline int alternating(int k) { return (k & 1) ? -((k + 1) / 2) : k / 2; }

inline std::size_t pixels(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// Steps 2 to 4 of a search: work areas (from `buffer` or allocated), conversion of the exposure
// (or the bitmap `kept` says the buffer holds; see MP_Alignment.h), structure test (the shift
// search also refuses an exposure whose three fractions coincide), smoothing and the congruence
// before. Returns MP_SUCCESS when the search goes on, else the status to return.
int begin(Work& work, unsigned char* buffer, const unsigned short* exposure, int width, int height,
          const unsigned char* reference, bool flatTest, float& before, float* beforeOut,
          MP_AlignKeptBitmap* kept = nullptr);

// Step 6: measures the resampled image (work.image) and copies it over the exposure when it is
// better enough. Returns MP_SUCCESS or MP_NOTBETTER.
int finish(Work& work, unsigned short* exposure, int width, int height, const unsigned char* reference, float before,
           float& after, float* afterOut);
// The acceptance of step 6 with a congruence measured otherwise: after = measured; the resampled
// image replaces the exposure when it is better enough. MP_SUCCESS or MP_NOTBETTER.
int accept(Work& work, unsigned short* exposure, int width, int height, float before, float measured, float& after,
           float* afterOut);

// Bilinear sample with the MP_izoomtable weights: the same values as MP_tex2D16intAlignToUShort,
// with a short path for positions between the picture's first and last pixels.
inline void alignSample(const unsigned short* texture, int width, int height, float x, float y, unsigned short* rgb)
{
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (x > 0.0f && y > 0.0f && ix < width - 1 && iy < height - 1) {
        const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
        const int wx = MP_izoomtable[static_cast<int>(fx * 65535.0) & 0xFFFF];
        const int wy = MP_izoomtable[static_cast<int>(fy * 65535.0) & 0xFFFF];
        const unsigned short* p0 =
            texture +
            (static_cast<std::size_t>(iy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(ix)) * 3;
        const unsigned short* p1 = p0 + static_cast<std::size_t>(width) * 3;
        // w * b + (16384 - w) * a written as 16384 * a + w * (b - a): the same integer.
        for (int c = 0; c < 3; ++c) {
            const int a = (16384 * p0[c] + wy * (p1[c] - p0[c])) >> 14;
            const int b = (16384 * p0[c + 3] + wy * (p1[c + 3] - p0[c + 3])) >> 14;
            rgb[c] = static_cast<unsigned short>((16384 * a + wx * (b - a)) >> 14);
        }
        return;
    }
    MP_tex2D16intAlignToUShort(width, height, texture, rgb, x, y);
}

// n samples at (xs[i], ys[i]) (ys null: every y is yConst) into rgb (3 values a pixel): the values
// of alignSample, eight at a time where the processor allows.
void alignSampleRow(const unsigned short* texture, int width, int height, const float* xs, const float* ys,
                    float yConst, int n, unsigned short* rgb);

// Rows of the zoom: the column taps of source positions xs[0 .. n - 1] once (clamped edges), then
// per row the samples of columns first .. end - 1 at source row y into out (pixel i at out + 3 i);
// blended: scratch of 3 * width values. The values of MP_line2D16intAlignToUShort.
void zoomColumns(const float* xs, int n, int width, int* i0, int* i1, int* wx);
void zoomRow(const unsigned short* texture, int width, int height, float y, const int* i0, const int* i1, const int* wx,
             int first, int end, unsigned short* blended, unsigned short* out);

}  // namespace MP_AlignFrame
