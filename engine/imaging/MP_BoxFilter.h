#pragma once
// The running-sum box filters behind the blurs: one horizontal pass over a row and one vertical
// pass over a range of columns, for grey, RGB and red-and-blue layouts. Internal to MP_Blur.cpp
// (and its tests). Offsets are 64-bit throughout: a row may hold more values than an int counts.
#include <algorithm>
#include <cstddef>

namespace MP_BoxFilter {

// ---------------------------------------------------------------------------------------------
// Pixel layouts: values per pixel (stride) and the channels a member blurs.

struct LayoutGrey {
    static constexpr int stride = 1;
    static constexpr int count = 1;
    static constexpr int ch[1] = {0};
};
struct LayoutRGB {
    static constexpr int stride = 3;
    static constexpr int count = 3;
    static constexpr int ch[3] = {0, 1, 2};
};
struct LayoutRB {
    static constexpr int stride = 3;
    static constexpr int count = 2;
    static constexpr int ch[2] = {0, 2};
};

// Calls f(lane, value offset) for every blurred value of npix consecutive pixels. Lanes are
// numbered densely (count per pixel), offsets are relative to the first pixel.
template <class L, class F>
inline void forLanes(std::ptrdiff_t npix, F&& f)
{
    if constexpr (L::count == L::stride) {
        const std::ptrdiff_t n = npix * L::stride;
        for (std::ptrdiff_t i = 0; i < n; ++i) f(i, i);
    } else {
        for (std::ptrdiff_t p = 0; p < npix; ++p)
            for (int c = 0; c < L::count; ++c) f(p * L::count + c, p * L::stride + L::ch[c]);
    }
}

inline int wrapIndex(long long i, int n)
{
    long long m = i % n;
    if (m < 0) m += n;
    return static_cast<int>(m);
}

// ---------------------------------------------------------------------------------------------
// One horizontal box filter of radius r (0 <= r <= W - 1) over a row of W pixels, running sums.

template <class L, class Acc, class T, class Out, class Fin>
void blurRow(const T* in, Out* out, int W, int r, bool wrap, Fin fin)
{
    constexpr std::ptrdiff_t S = L::stride;
    constexpr int C = L::count;
    Acc s[C];
    // Window of x = 0 without its last sample.
    if (wrap) {
        for (int c = 0; c < C; ++c) s[c] = 0;
        for (int i = -r; i < r; ++i) {
            const T* p = in + static_cast<std::ptrdiff_t>(i < 0 ? i + W : i) * S;
            for (int c = 0; c < C; ++c) s[c] += static_cast<Acc>(p[L::ch[c]]);
        }
    } else {
        for (int c = 0; c < C; ++c) s[c] = static_cast<Acc>(r) * static_cast<Acc>(in[L::ch[c]]);
        for (int i = 0; i < r; ++i)
            for (int c = 0; c < C; ++c) s[c] += static_cast<Acc>(in[i * S + L::ch[c]]);
    }
    auto edge = [W, wrap](std::ptrdiff_t i) -> std::ptrdiff_t {
        if (wrap) return i < 0 ? i + W : (i >= W ? i - W : i);
        return i < 0 ? 0 : (i >= W ? W - 1 : i);
    };
    // The window sum of x is s + add; the running sum moves on by add - sub, which keeps the
    // loop-carried dependency at one addition per sample.
    auto step = [&](std::ptrdiff_t x, const T* add, const T* sub) {
        for (int c = 0; c < C; ++c) {
            const Acc a = static_cast<Acc>(add[L::ch[c]]);
            out[x * S + L::ch[c]] = fin(s[c] + a);
            s[c] += a - static_cast<Acc>(sub[L::ch[c]]);
        }
    };
    const std::ptrdiff_t leftEnd = std::min(r, W);                               // below: x - r < 0
    const std::ptrdiff_t rightStart = std::max(leftEnd, std::ptrdiff_t{W} - r);  // from here: x + r >= W
    std::ptrdiff_t x = 0;
    for (; x < leftEnd; ++x) step(x, in + edge(x + r) * S, in + edge(x - r) * S);
    for (; x < rightStart; ++x) step(x, in + (x + r) * S, in + (x - r) * S);
    for (; x < W; ++x) step(x, in + edge(x + r) * S, in + edge(x - r) * S);
}

// One vertical box filter of radius r over the columns x0..x1-1, with a column accumulator per
// blurred value (acc holds (x1 - x0) * count entries). The radius may exceed the height.
template <class L, class Acc, class T, class Out, class Fin>
void blurColumns(const T* in, Out* out, int W, int H, int r, bool wrap, int x0, int x1, Acc* acc, Fin fin)
{
    const std::ptrdiff_t npix = std::ptrdiff_t{x1} - x0;
    if (npix <= 0) return;
    const std::size_t rowStride = static_cast<std::size_t>(W) * L::stride;
    const std::size_t colOffset = static_cast<std::size_t>(x0) * L::stride;
    auto row = [&](int y) { return in + static_cast<std::size_t>(y) * rowStride + colOffset; };
    auto edge = [H, wrap](long long y) {
        if (wrap) return wrapIndex(y, H);
        return static_cast<int>(y < 0 ? 0 : (y >= H ? H - 1 : y));
    };

    // Full window of row 0. The loops are bounded by the height, not by the radius.
    if (wrap) {
        const long long n = 2LL * r + 1;
        const long long cycles = n / H;
        const int rest = static_cast<int>(n % H);
        forLanes<L>(npix, [&](std::ptrdiff_t i, std::ptrdiff_t) { acc[i] = 0; });
        if (cycles > 0) {
            for (int y = 0; y < H; ++y) {
                const T* p = row(y);
                forLanes<L>(npix, [&](std::ptrdiff_t i, std::ptrdiff_t o) { acc[i] += static_cast<Acc>(p[o]); });
            }
            forLanes<L>(npix, [&](std::ptrdiff_t i, std::ptrdiff_t) { acc[i] *= static_cast<Acc>(cycles); });
        }
        for (int k = 0; k < rest; ++k) {
            const T* p = row(wrapIndex(static_cast<long long>(k) - r, H));
            forLanes<L>(npix, [&](std::ptrdiff_t i, std::ptrdiff_t o) { acc[i] += static_cast<Acc>(p[o]); });
        }
    } else {
        const T* first = row(0);
        forLanes<L>(npix, [&](std::ptrdiff_t i, std::ptrdiff_t o) {
            acc[i] = static_cast<Acc>(r + 1) * static_cast<Acc>(first[o]);
        });
        const int inside = std::min(r, H - 1);
        for (int y = 1; y <= inside; ++y) {
            const T* p = row(y);
            forLanes<L>(npix, [&](std::ptrdiff_t i, std::ptrdiff_t o) { acc[i] += static_cast<Acc>(p[o]); });
        }
        if (r > H - 1) {
            const T* last = row(H - 1);
            const Acc m = static_cast<Acc>(r - (H - 1));
            forLanes<L>(npix, [&](std::ptrdiff_t i, std::ptrdiff_t o) { acc[i] += m * static_cast<Acc>(last[o]); });
        }
    }

    for (int y = 0; y < H; ++y) {
        Out* o = out + static_cast<std::size_t>(y) * rowStride + colOffset;
        if (y == H - 1) {
            forLanes<L>(npix, [&](std::ptrdiff_t i, std::ptrdiff_t off) { o[off] = fin(acc[i]); });
            break;
        }
        const T* a = row(edge(static_cast<long long>(y) + r + 1));
        const T* b = row(edge(static_cast<long long>(y) - r));
        forLanes<L>(npix, [&](std::ptrdiff_t i, std::ptrdiff_t off) {
            o[off] = fin(acc[i]);
            acc[i] += static_cast<Acc>(a[off]) - static_cast<Acc>(b[off]);
        });
    }
}

}  // namespace MP_BoxFilter
