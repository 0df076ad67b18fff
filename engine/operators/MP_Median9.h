#pragma once
// The median of nine 16-bit values of a 3 x 3 window, in its two forms. Internal to MP_Denoise.cpp
// and MP_DenoiseGapFill.cpp; the device twin of the network is MP_median9 in kernels/MP_Denoise.cl.
//
// Both give the exact median (the fifth of the nine sorted values; equal values need no tie rule):
// - MP_median9Rows, for windows without column wrap: each window row of three sorted by three
//   compare-exchanges (centre with right, left with centre, centre with right), then the median of
//   the largest row minimum, the median of the row medians and the smallest row maximum;
// - MP_median9Network, for the wrapped (panorama) windows: the nine values in window order (top row
//   first, left to right) through the 19-exchange network (1,2) (4,5) (7,8) (0,1) (3,4) (6,7)
//   (1,2) (4,5) (7,8) (0,3) (5,8) (4,7) (3,6) (1,4) (2,5) (4,7) (4,2) (6,4) (4,2), each exchange
//   leaving the smaller value first; the median ends in place 4.

namespace MP_Median9 {

inline void exchange(int& a, int& b)
{
    const int lo = a < b ? a : b;
    b = a < b ? b : a;
    a = lo;
}

}  // namespace MP_Median9

// v: the nine values in window order; reordered.
inline int MP_median9Rows(int v[9])
{
    using MP_Median9::exchange;
    for (int r = 0; r < 9; r += 3) {
        exchange(v[r + 1], v[r + 2]);
        exchange(v[r], v[r + 1]);
        exchange(v[r + 1], v[r + 2]);
    }
    int lo = v[0] > v[3] ? v[0] : v[3];
    lo = v[6] > lo ? v[6] : lo;
    int hi = v[2] < v[5] ? v[2] : v[5];
    hi = v[8] < hi ? v[8] : hi;
    int a = v[1], m = v[4], b = v[7];
    exchange(m, b);
    exchange(a, m);
    exchange(m, b);
    exchange(lo, m);
    exchange(m, hi);
    exchange(lo, m);
    return m;
}

// v: the nine values in window order; reordered.
inline int MP_median9Network(int v[9])
{
    static constexpr unsigned char kPairs[19][2] = {{1, 2}, {4, 5}, {7, 8}, {0, 1}, {3, 4}, {6, 7}, {1, 2},
                                                    {4, 5}, {7, 8}, {0, 3}, {5, 8}, {4, 7}, {3, 6}, {1, 4},
                                                    {2, 5}, {4, 7}, {4, 2}, {6, 4}, {4, 2}};
    for (const auto& p : kPairs) MP_Median9::exchange(v[p[0]], v[p[1]]);
    return v[4];
}
