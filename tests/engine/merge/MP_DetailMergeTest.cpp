// Detail merges: the group search, the group and vote weights of the five drivers, their window
// sums, bands and smoothing passes, the compression curve, the weight-map box blur and the sorts.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FailingAllocations.h"
#include "RecordedMessages.h"

#include "MP_DetailMerge.h"
#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// F is the full weight, the largest value of an unsigned short map entry. The Median, RGBMedian,
// MultiMedian and LumBubble maps hold only 0 or F; the Reveal maps hold graded distances.
constexpr int F = 65535;

using Driver = int (*)(MP_HDR_DATA*, int, int, int, int, float, float, float);

// The enumerator values index the name table in nameOf, so the order here and the order there must
// match.
enum Kernel { Median, RGBMedian, MultiMedian, LumBubble, Reveal };

// Reveal has no case of its own and comes out of the default branch, which also gives every path a
// return value. A new enumerator needs its own case here, or it would run the reveal driver.
Driver driverOf(Kernel k)
{
    switch (k) {
    case Median: return MP_calcPixelHDRDetailMedian;
    case RGBMedian: return MP_calcPixelHDRDetailRGBMedian;
    case MultiMedian: return MP_calcPixelHDRDetailMultiMedian;
    case LumBubble: return MP_calcPixelHDRDetailLumBubble;
    default: return MP_calcPixelHDRDetailRevealLum;
    }
}

const char* nameOf(Kernel k)
{
    static const char* names[] = {"Median", "RGBMedian", "MultiMedian", "LumBubble", "Reveal"};
    return names[k];
}

using RGB = std::array<int, 3>;

// A merge record over owned exposures and weight maps.
struct Merge {
    int width, height;
    std::vector<std::vector<unsigned short>> images;
    std::vector<std::vector<unsigned short>> maps;
    // The record holds raw pointers into the vectors above. Moving a Merge, as movingObjectScene
    // may do on return, keeps them valid because a moved vector hands over its buffer. A copy
    // would still point into the buffers of the original.
    MP_HDR_DATA record{};

    Merge(int w, int h, int n) : width(w), height(h), images(n), maps(n)
    {
        // Clearing comes first, so that it cannot undo the size and the slot pointers set below.
        // Slots from n upward stay as the clearing leaves them.
        MP_HDRClearData(&record);
        record.width = w;
        record.height = h;
        const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        for (int e = 0; e < n; ++e) {
            images[e].assign(pixels * 3, 0);
            maps[e].assign(pixels, 12345);  // the drivers must overwrite every entry
            record.image[e] = images[e].data();
            record.weightmap[e] = maps[e].data();
        }
    }
    int n() const { return static_cast<int>(images.size()); }
    // One colour over the whole exposure makes every window mean equal to that colour, whatever L
    // is, also at the edges where border pixels repeat. That lets a test state the expected
    // weights by hand.
    void fill(int e, RGB c)
    {
        for (std::size_t i = 0; i < images[e].size(); i += 3)
            for (int k = 0; k < 3; ++k) images[e][i + k] = static_cast<unsigned short>(c[k]);
    }
    unsigned short& px(int e, int x, int y, int c)
    {
        // Pixels are interleaved RGB, row by row. With width 10, px(e, 2, 1, 1) is entry (1 * 10 +
        // 2) * 3 + 1 = 37. The cast on y makes the whole index std::size_t.
        return images[e][(static_cast<std::size_t>(y) * width + x) * 3 + c];
    }
    // Runs a driver over all exposures with message number -1 and with progress start and share 0.
    // Tests that look at progress, or that pass a count other than n(), call the driver directly.
    int run(Kernel k, int K, int L, float compression = 0.0f)
    {
        return driverOf(k)(&record, K, L, n(), -1, compression, 0.0f, 0.0f);
    }
};

// Thread count, cancel request, panorama mode, the allocation switch and the scratch buffer are
// shared by the whole process. SetUp brings the first four to known values, so a test does not
// depend on the one that ran before it.
class DetailMerge : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetPanoramaMode(0);
        g_failNothrowArrays = false;
    }
    // GoogleTest runs this even when an ASSERT has left the test body early. Without it a failed
    // test could leave allocations failing, a cancel pending or an unusable scratch buffer for the
    // tests after it.
    void TearDown() override
    {
        g_failNothrowArrays = false;
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetPanoramaMode(0);
        MP_ClearBuffer();
    }
};

// ---------------------------------------------------------------------------------------------
// Group search

TEST_F(DetailMerge, LargestGroupCases)
{
    struct Case {
        const char* what;
        std::vector<int> values;  // sorted
        int K;
        int start, length;
    };
    // The joining threshold grows by 208 K per round, for K rounds, and a spread must lie strictly
    // below it. For K = 2 the rounds use 416 and 832, so 500 joins in the second and 900 in
    // neither. For K = 4 the last is 3328, so 3327 joins and 3328 does not. If no pair forms, the
    // lowest value alone is the group.
    const Case cases[] = {
        {"a later run of two beats a lone first value", {100, 320, 350}, 1, 1, 2},
        {"equal length and spread: the first run stays", {100, 200, 400, 500}, 1, 0, 2},
        {"equal length, smaller spread wins", {0, 300, 1000, 1100}, 2, 2, 2},
        {"a longer run wins", {0, 500, 600, 700}, 1, 1, 3},
        {"runs are measured from their first value", {0, 150, 300, 450}, 1, 0, 2},
        {"K = 2: 500 apart joins in the second round (832)", {1000, 1500}, 2, 0, 2},
        {"K = 2: 900 apart never joins, the lower alone", {1000, 1900}, 2, 0, 1},
        {"K = 2: first round threshold 416 suffices", {1000, 1400, 3000}, 2, 0, 2},
        {"the threshold stops at 208 K^2", {0, 3328, 3329 + 3328}, 4, 0, 1},
        {"the threshold reaches 208 K^2 in the last round", {0, 3327}, 4, 0, 2},
        {"one value", {7}, 3, 0, 1},
        {"equal values stay in one run", {300, 300, 300, 900}, 1, 0, 3},
    };
    for (const Case& c : cases) {
        // The search expects its values in ascending order and returns a position and length in
        // that order, not exposure numbers. groupOf below shows the way back to exposures.
        const MP_DetailGroup g = MP_DetailLargestGroup(c.values.data(), static_cast<int>(c.values.size()), c.K);
        EXPECT_EQ(g.start, c.start) << c.what;
        EXPECT_EQ(g.length, c.length) << c.what;
    }
}

TEST_F(DetailMerge, RGBGroupNeedsEveryChannelToAgree)
{
    // The keys decide the order, and the channel arrays run parallel to them. The first and third
    // entries differ by at most 45 in every channel, yet at K = 1 they do not pair up, because a
    // run is contiguous in key order and the second entry stands between them.
    const int keys[] = {1000, 1010, 1020};
    const int r[] = {1000, 1500, 1010};
    const int g[] = {1000, 700, 1005};
    const int b[] = {1000, 830, 1045};
    const int* channels[] = {r, g, b};
    struct Case {
        int K, start, length;
    };
    // K = 1 (208): red spreads 500 between the first two and 490 between the last two, so no
    // pair forms and the lowest value is the group. K = 2: the second round (832) joins all three;
    // K = 3: the first round (624) already does.
    for (const Case c : {Case{1, 0, 1}, Case{2, 0, 3}, Case{3, 0, 3}}) {
        const MP_DetailGroup group = MP_DetailLargestGroup(keys, 3, c.K, channels);
        EXPECT_EQ(group.start, c.start) << "K " << c.K;
        EXPECT_EQ(group.length, c.length) << "K " << c.K;
    }
    // Without the channels the brightness alone groups all three.
    EXPECT_EQ(MP_DetailLargestGroup(keys, 3, 1).length, 3);
}

// ---------------------------------------------------------------------------------------------
// Drivers on uniform exposures: the local value of every pixel is the exposure's grey value.

TEST_F(DetailMerge, GroupAndVoteWeightsOnUniformExposures)
{
    struct Case {
        const char* what;
        Kernel kernel;
        int K;
        std::vector<RGB> exposures;
        std::vector<int> weights;
    };
    auto grey = [](int v) { return RGB{v, v, v}; };
    // The expected weights stand in slot order, not in order of brightness. For the first Reveal
    // case the group is 1000 and 1200, so 3000 is measured from 1200: 1800 >> 4 = 112, 112 * 112 =
    // 12544, and 12544 >> 8 = 49. In "Median ignores colour" the mean of 1700, 800, 800 is 1100,
    // only 100 from its neighbours, while the red channel alone is 700 off.
    const Case cases[] = {
        {"Median: pair above a lone low value", Median, 1, {grey(100), grey(320), grey(350)}, {0, F, F}},
        {"Median: tie keeps the first pair", Median, 1, {grey(100), grey(200), grey(400), grey(500)}, {F, F, 0, 0}},
        {"Median: tie in unsorted slots", Median, 1, {grey(500), grey(100), grey(400), grey(200)}, {0, F, 0, F}},
        {"Median K=2: 500 apart agree", Median, 2, {grey(1000), grey(1500)}, {F, F}},
        {"Median K=2: 900 apart, lower alone", Median, 2, {grey(1900), grey(1000)}, {0, F}},
        {"Median: one exposure", Median, 2, {grey(3000)}, {F}},
        {"RGBMedian: one exposure", RGBMedian, 2, {grey(3000)}, {F}},
        {"MultiMedian: one exposure", MultiMedian, 2, {grey(3000)}, {F}},
        {"LumBubble: one exposure", LumBubble, 2, {grey(3000)}, {F}},
        {"Reveal: one exposure", Reveal, 2, {grey(3000)}, {0}},
        {"Median ignores colour", Median, 1, {grey(1000), RGB{1700, 800, 800}, grey(1000)}, {F, F, F}},
        {"RGBMedian: colour outlier drops out", RGBMedian, 1, {grey(1000), RGB{1700, 800, 800}, grey(1000)}, {F, 0, F}},
        {"MultiMedian: two of three channel votes give nothing",
         MultiMedian,
         1,
         {grey(1000), grey(1000), RGB{1000, 1000, 3000}},
         {F, F, 0}},
        {"MultiMedian: three votes each", MultiMedian, 1, {grey(1000), RGB{1100, 1050, 1000}}, {F, F}},
        {"LumBubble K=2: votes 1, 1, 0", LumBubble, 2, {grey(1000), grey(1100), grey(5000)}, {F, F, 0}},
        {"LumBubble K=2: 208 apart is no neighbour", LumBubble, 2, {grey(1000), grey(1208), grey(1290)}, {0, F, F}},
        {"LumBubble: nobody near, everybody ties at 0", LumBubble, 1, {grey(1000), grey(5000)}, {F, F}},
        {"Reveal K=2: distance above the group", Reveal, 2, {grey(1000), grey(1200), grey(3000)}, {0, 0, 49}},
        // (1001 - 3000) >> 4 = -125 (not -124): 15625 >> 8 = 61.
        {"Reveal K=2: distance below the group, shift toward minus infinity",
         Reveal,
         2,
         {grey(1001), grey(3000), grey(3100)},
         {61, 0, 0}},
    };
    // The same weights must come out for both values of L: on uniform exposures neither the window
    // mean nor the 3 x 3 vote changes anything. L = 1 thus takes the runs through the window sums
    // and smoothing without needing a second table of results.
    for (int L : {0, 1}) {
        for (const Case& c : cases) {
            Merge m(9, 7, static_cast<int>(c.exposures.size()));
            for (int e = 0; e < m.n(); ++e) m.fill(e, c.exposures[e]);
            ASSERT_EQ(m.run(c.kernel, c.K, L), MP_SUCCESS) << c.what;
            for (int e = 0; e < m.n(); ++e) {
                const int expected = c.weights[e];
                // Counting the wrong pixels first gives one message per map instead of one for
                // each of its 63 entries.
                const auto wrong =
                    std::count_if(m.maps[e].begin(), m.maps[e].end(), [&](unsigned short v) { return v != expected; });
                EXPECT_EQ(wrong, 0) << c.what << ", L " << L << ", exposure " << e << ": expected " << expected
                                    << ", first value " << m.maps[e][0];
            }
        }
    }
    // The cases rely on compression 0 leaving these values as they are.
    for (int v : {100, 200, 320, 350, 400, 500, 1000, 1001, 1050, 1100, 1200, 1208, 1290, 1500, 1900, 3000, 3100, 5000})
        EXPECT_EQ(MP_itemp_table[v], v) << v;
}

// The reveal pair of the last case: values 1000 and 1001 agree, 3000 and 3100 agree; the runs are
// of equal length, so the first ({1000, 1001}) is the group and 3000, 3100 get their distances.
TEST_F(DetailMerge, RevealWeightsGrowWithTheDistanceFromTheGroup)
{
    // The slots are deliberately out of brightness order, so the weights must find their way back
    // to the right exposure. Both outliers lie above the group and are measured from its upper
    // end, 1001, not from 1000.
    Merge m(4, 3, 4);
    const int values[] = {1000, 3000, 3100, 1001};
    for (int e = 0; e < 4; ++e) m.fill(e, {values[e], values[e], values[e]});
    ASSERT_EQ(m.run(Reveal, 1, 0), MP_SUCCESS);
    // Multiplication binds tighter than the shift, so the square is formed before >> 8. For 3000:
    // 1999 >> 4 = 124, 124 * 124 = 15376, and >> 8 gives 60. For 3100: 2099 >> 4 = 131, 17161,
    // then 67. The two checks at the end hold the formula itself to these numbers.
    const int expected[] = {0, ((3000 - 1001) >> 4) * ((3000 - 1001) >> 4) >> 8,
                            ((3100 - 1001) >> 4) * ((3100 - 1001) >> 4) >> 8, 0};
    for (int e = 0; e < 4; ++e) EXPECT_EQ(m.maps[e][5], expected[e]) << e;
    EXPECT_EQ(expected[1], 60);
    EXPECT_EQ(expected[2], 67);
}

// ---------------------------------------------------------------------------------------------
// Local values, bands and smoothing against a direct computation.

int clampi(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

// Local values of exposure e: brightness and the three channels through MP_itemp_table.
struct Local {
    int lum;
    int ch[3];
};
// Averages a window of (2L + 1) x (2L + 1) pixels directly, repeating the border pixels outside
// the picture. With L = 1 at a corner, the corner pixel counts four times out of nine. The caller
// must have filled MP_itemp_table first, normally by running the driver under test.
Local localValue(const Merge& m, int e, int x, int y, int L)
{
    long long S[3] = {0, 0, 0};
    for (int dy = -L; dy <= L; ++dy)
        for (int dx = -L; dx <= L; ++dx) {
            const int xx = clampi(x + dx, 0, m.width - 1), yy = clampi(y + dy, 0, m.height - 1);
            for (int c = 0; c < 3; ++c) S[c] += m.images[e][(static_cast<std::size_t>(yy) * m.width + xx) * 3 + c];
        }
    const long long area = (2LL * L + 1) * (2LL * L + 1);
    Local v{};
    // The curve is applied to the truncated mean, not to the single pixels. Brightness is one
    // division of the sum over all three channels, not a mean of the channel values below:
    // channels 1000, 1001, 1001 at L = 0 give 3002 / 3 = 1000.
    v.lum = MP_itemp_table[(S[0] + S[1] + S[2]) / (3 * area)];
    for (int c = 0; c < 3; ++c) v.ch[c] = MP_itemp_table[S[c] / area];
    return v;
}

// Group members (exposure indices) of n values, sorted stably; channels optional.
std::vector<int> groupOf(const std::vector<int>& values, const std::vector<RGB>* channels, int K, int* A = nullptr,
                         int* B = nullptr)
{
    const int n = static_cast<int>(values.size());
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal values in exposure order, so the positions map back to exposures
    // in a defined way.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
    std::vector<int> sorted(n), r(n), g(n), b(n);
    for (int i = 0; i < n; ++i) {
        sorted[i] = values[order[i]];
        if (channels) {
            r[i] = (*channels)[order[i]][0];
            g[i] = (*channels)[order[i]][1];
            b[i] = (*channels)[order[i]][2];
        }
    }
    // The channels were permuted together with the keys, as the search compares entry i of each
    // channel with key i. The group search itself is the engine's own, so this reference does not
    // check it independently; LargestGroupCases does that.
    const int* ch[] = {r.data(), g.data(), b.data()};
    const MP_DetailGroup grp = MP_DetailLargestGroup(sorted.data(), n, K, channels ? ch : nullptr);
    // A and B receive the lowest and highest value of the group, which the reveal weights need as
    // reference points.
    if (A) *A = sorted[grp.start];
    if (B) *B = sorted[grp.start + grp.length - 1];
    // Turns sorted positions back into exposure indices. Values {500, 100, 400, 200} at K = 1 sort
    // to the order {1, 3, 2, 0}; the group is the first two positions, so the result is {1, 3}.
    return std::vector<int>(order.begin() + grp.start, order.begin() + grp.start + grp.length);
}

// Computes each pixel on its own, without bands or running sums, for comparison with the drivers.
// It reads MP_itemp_table through localValue, so it must be called after the run it checks and
// before a run with another compression.
std::vector<std::vector<unsigned short>> expectedMaps(const Merge& m, Kernel k, int K, int L)
{
    const int n = m.n(), w = m.width, h = m.height;
    // The maps start at 0 because the median and reveal branches write only some entries: the
    // members of the group in one case, the exposures outside it in the other.
    std::vector<std::vector<unsigned short>> maps(n, std::vector<unsigned short>(static_cast<std::size_t>(w) * h, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            std::vector<Local> v(n);
            std::vector<int> lum(n);
            std::vector<RGB> rgb(n);
            for (int e = 0; e < n; ++e) {
                v[e] = localValue(m, e, x, y, L);
                lum[e] = v[e].lum;
                rgb[e] = {v[e].ch[0], v[e].ch[1], v[e].ch[2]};
            }
            if (k == Median || k == RGBMedian) {
                for (int e : groupOf(lum, k == RGBMedian ? &rgb : nullptr, K)) maps[e][i] = F;
            } else if (k == MultiMedian) {
                std::vector<int> votes(n, 0);
                for (int c = 0; c < 3; ++c) {
                    std::vector<int> channel(n);
                    for (int e = 0; e < n; ++e) channel[e] = v[e].ch[c];
                    for (int e : groupOf(channel, nullptr, K)) ++votes[e];
                }
                // Each channel forms its own group, and an exposure needs the vote of all three.
                // Two votes count for nothing, as with {1000, 1000, 3000} beside two exposures of
                // grey 1000.
                for (int e = 0; e < n; ++e) maps[e][i] = votes[e] == 3 ? F : 0;
            } else if (k == LumBubble) {
                std::vector<int> votes(n, 0);
                // Each pair is visited once and votes for both partners. The limit is 104 K and
                // strict: at K = 2, a distance of 208 gives no vote and 207 does.
                for (int a = 0; a < n; ++a)
                    for (int b = a + 1; b < n; ++b)
                        if (std::abs(lum[a] - lum[b]) < 104 * K) ++votes[a], ++votes[b];
                // The most votes may be 0 when no two exposures are near each other. Then everyone
                // ties and every exposure gets full weight, so the pixel is not left without any.
                const int most = *std::max_element(votes.begin(), votes.end());
                for (int e = 0; e < n; ++e) maps[e][i] = votes[e] == most ? F : 0;
            } else {
                int A = 0, B = 0;
                const std::vector<int> members = groupOf(lum, nullptr, K, &A, &B);
                for (int e = 0; e < n; ++e) {
                    if (std::find(members.begin(), members.end(), e) != members.end()) continue;
                    // Dividing as a double and taking the floor reproduces an arithmetic shift by
                    // 4 for negative distances too. From 1001 to 3000 it gives -124.9, hence -125,
                    // where integer division would stop at -124. Values below the group are
                    // measured from A, the others from B.
                    const int d = lum[e] < A ? static_cast<int>(std::floor((lum[e] - A) / 16.0))
                                             : static_cast<int>(std::floor((lum[e] - B) / 16.0));
                    maps[e][i] = static_cast<unsigned short>((d * d) / 256);
                }
            }
        }
    if (k == Reveal) return maps;
    // L majority votes of the 3 x 3 neighbourhood.
    for (auto& map : maps)
        for (int pass = 0; pass < L; ++pass) {
            // Each pass writes to a fresh map, so that every vote sees the result of the pass
            // before and not neighbours already changed in this one.
            std::vector<unsigned short> next(map.size());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    int sum = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            sum +=
                                map[static_cast<std::size_t>(clampi(y + dy, 0, h - 1)) * w + clampi(x + dx, 0, w - 1)];
                    // Entries are 0 or F, so a sum of 5 F means at least five of the nine votes.
                    // Repeated border pixels vote more than once: at a corner the pixel itself has
                    // four votes, its two edge neighbours two each and the diagonal one a single
                    // vote.
                    next[static_cast<std::size_t>(y) * w + x] = sum >= 5 * F ? F : 0;
                }
            map = std::move(next);
        }
    return maps;
}

// Exposures of one scene (smooth gradients plus noise, similar brightness) with an object that
// moves: a bright square at a different place in each exposure.
Merge movingObjectScene(int w, int h, int n, unsigned seed)
{
    // The squares are six pixels wide and seven apart, so those of different exposures do not
    // overlap: columns 3 to 8, 10 to 15, 17 to 22 and so on, in rows 4 to 9. In a picture narrower
    // than four columns no square appears.
    Merge m(w, h, n);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-150, 150);
    for (int e = 0; e < n; ++e)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Tall scenes run past the 16-bit range: green in row 299 is 12000 + 59800 =
                // 71800. The clamp below keeps such a value at 65535 instead of letting the cast
                // wrap it round to a dark one.
                const int base[3] = {8000 + 300 * x, 12000 + 200 * y, 20000 + 100 * (x + y)};
                const bool object = x >= 3 + 7 * e && x < 9 + 7 * e && y >= 4 && y < 10;
                for (int c = 0; c < 3; ++c)
                    m.px(e, x, y, c) =
                        static_cast<unsigned short>(clampi(object ? 50000 - 9000 * c : base[c] + noise(rng), 0, 65535));
            }
    return m;
}

TEST_F(DetailMerge, DriversMatchADirectComputationAcrossBandsAndEdges)
{
    struct Case {
        int w, h, n, K, L, threads;
        float compression;
    };
    const Case cases[] = {
        {31, 150, 4, 2, 2, 3, 0.3f},                            // several rounds of three bands, L even (no copy back)
        {31, 150, 4, 3, 1, 2, 0.0f},                            // L odd: the last pass lands in the scratch buffer
        {29, 70, 5, 1, 3, 4, 0.8f},  {3, 2, 3, 2, 3, 4, 0.1f},  // narrower and lower than the window
        {1, 9, 3, 2, 1, 2, 0.0f},                               // one column
    };
    for (const Case& c : cases) {
        MP_UI_SetIdealThreadCount(c.threads);
        for (Kernel k : {Median, RGBMedian, MultiMedian, LumBubble, Reveal}) {
            // A fresh scene from the same seed gives each kernel the same pictures and maps still
            // filled with 12345, so no driver can pass on the results of the one before.
            Merge m = movingObjectScene(c.w, c.h, c.n, 7u + static_cast<unsigned>(c.w));
            ASSERT_EQ(m.run(k, c.K, c.L, c.compression), MP_SUCCESS) << nameOf(k);
            // Computed only after the run, because the run fills MP_itemp_table for this case's
            // compression and the reference looks its values up there.
            const auto expected = expectedMaps(m, k, c.K, c.L);
            for (int e = 0; e < c.n; ++e) {
                int wrong = 0;
                for (std::size_t i = 0; i < expected[e].size(); ++i) wrong += m.maps[e][i] != expected[e][i];
                EXPECT_EQ(wrong, 0) << nameOf(k) << " " << c.w << "x" << c.h << " L " << c.L << " exposure " << e;
            }
        }
    }
}

TEST_F(DetailMerge, MovingObjectDropsOutOfTheMedianMerge)
{
    // Three exposures of one static scene; the object sits at a different place in each.
    Merge m = movingObjectScene(40, 16, 3, 11u);
    // With K = 2 the widest threshold is 832. Near the first square the object has a mean
    // brightness of 41000 and the scene about 14700, so the two cannot share a group.
    ASSERT_EQ(m.run(Median, 2, 1), MP_SUCCESS);
    for (int e = 0; e < 3; ++e) {
        // Inside its own object the exposure has no weight; the other two carry the pixel.
        const std::size_t inside = static_cast<std::size_t>(7) * m.width + (5 + 7 * e);
        EXPECT_EQ(m.maps[e][inside], 0) << e;
        for (int o = 0; o < 3; ++o)
            if (o != e) {
                EXPECT_EQ(m.maps[o][inside], F) << e << " " << o;
            }
    }
    // Far from every object all three agree.
    EXPECT_EQ(m.maps[0][static_cast<std::size_t>(14) * m.width + 36], F);
    // The noise is at most 150 either way, so two exposures differ by 300 at most here, below the
    // first threshold of 416.
    EXPECT_EQ(m.maps[1][static_cast<std::size_t>(14) * m.width + 36], F);
    EXPECT_EQ(m.maps[2][static_cast<std::size_t>(14) * m.width + 36], F);
}

// ---------------------------------------------------------------------------------------------
// Compression curve

TEST_F(DetailMerge, CompressionCurve)
{
    ASSERT_EQ(MP_calcDetailCompressionTable(0.0f), MP_SUCCESS);
    int far = 0;
    // One step of tolerance either way allows for rounding in the table.
    for (int i = 0; i < 65536; ++i) far += std::abs(MP_itemp_table[i] - i) > 1;
    EXPECT_EQ(far, 0) << "compression 0 is the identity up to rounding";

    for (float compression : {0.4f, 1.0f}) {
        ASSERT_EQ(MP_calcDetailCompressionTable(compression), MP_SUCCESS);
        // The curve mixes the straight line with a sine S-curve of negative weight d; the weights
        // d and 1 - d add up to 1, so both ends stay fixed. At compression 1 and t = 0.25, s is
        // about 0.146 and v = 0.675 - 0.249 = 0.426, which lifts 16384 to about 27900.
        const double d = -1.7 * compression;
        for (int i : {0, 1000, 16384, 30000, 32768, 49152, 60000, 65535}) {
            const double t = i / 65535.0;
            const double s = 0.5 * std::sin((2 * t - 1) * 3.14159265358979 * 0.5) + 0.5;
            const double v = std::clamp(d * s + t * (1 - d), 0.0, 1.0);
            EXPECT_NEAR(MP_itemp_table[i], v * 65535.0, 2.0) << compression << " at " << i;
        }
        // At compression 1 the slope in the middle is 2.7 - 1.7 * pi / 2, only about 0.03. The
        // curve is nearly flat there but must not fall, or brighter values would sort below darker
        // ones in the group search.
        int falls = 0;
        for (int i = 1; i < 65536; ++i) falls += MP_itemp_table[i] < MP_itemp_table[i - 1];
        EXPECT_EQ(falls, 0);
        EXPECT_GT(MP_itemp_table[16384], 16384 + 2000);  // mid-tones pulled together
        EXPECT_LT(MP_itemp_table[49152], 49152 - 2000);
    }
}

// ---------------------------------------------------------------------------------------------
// Progress, failures, cancel

TEST_F(DetailMerge, ProgressRunsThroughGroupAndSmoothingPhases)
{
    RecordedMessages recorder;
    std::vector<std::pair<int, float>>& messages = recorder.messages();
    MP_UI_SetIdealThreadCount(2);
    Merge m = movingObjectScene(12, 300, 10, 3u);
    // Called directly to pass message number 3, progress start 0.01 and share 0.5. The group phase
    // takes 0.7 of the share and smoothing the other 0.3, so the last message is 0.35 + 0.15 +
    // 0.01 = 0.51, exactly start plus share.
    ASSERT_EQ(driverOf(Median)(&m.record, 2, 1, 10, 3, 0.0f, 0.01f, 0.5f), MP_SUCCESS);
    // Group phase: R = max(2, trunc(300 / 128)) = 2 rounds; smoothing after exposures 0, 8, 9.
    const float expected[] = {0.5f * 0.5f * 0.7f + 0.01f, 1.0f * 0.5f * 0.7f + 0.01f,
                              0.1f * 0.5f * 0.3f + 0.35f + 0.01f, 0.9f * 0.5f * 0.3f + 0.35f + 0.01f,
                              1.0f * 0.5f * 0.3f + 0.35f + 0.01f};
    ASSERT_EQ(messages.size(), std::size(expected));
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].first, 3);
        EXPECT_NEAR(messages[i].second, expected[i], 1e-6f) << i;
    }

    // MultiMedian and LumBubble take twice the rounds; the reveal merge does not smooth.
    messages.clear();
    Merge r = movingObjectScene(12, 300, 10, 3u);
    ASSERT_EQ(driverOf(LumBubble)(&r.record, 2, 0, 10, 3, 0.0f, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(messages.size(), 4u);  // trunc(2 * 300 / 128) rounds, L = 0: no smoothing
    messages.clear();
    // L = 3 would mean three smoothing passes for the other drivers. Here only the two group
    // rounds report, and the last message stops at 0.7, because the group phase keeps its share of
    // the progress even with no second phase.
    ASSERT_EQ(driverOf(Reveal)(&r.record, 2, 3, 10, 3, 0.0f, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_NEAR(messages.back().second, 0.7f, 1e-6f);
}

TEST_F(DetailMerge, FailuresAreReportedAndLeaveMapsAlone)
{
    Merge m = movingObjectScene(10, 8, 3, 5u);
    EXPECT_EQ(MP_calcPixelHDRDetailMedian(nullptr, 2, 1, 3, -1, 0.0f, 0.0f, 0.0f), MP_ZEROPOINTER);
    // The same kind of scene goes through with valid arguments, so the refusals around it come
    // from the one thing changed in each.
    EXPECT_EQ(m.run(Median, 2, 1), MP_SUCCESS);

    // A slot below n without an image: refused before anything is written.
    Merge gap = movingObjectScene(10, 8, 3, 5u);
    gap.record.image[1] = nullptr;
    EXPECT_EQ(gap.run(RGBMedian, 2, 1), MP_ZEROPOINTER);
    for (const auto& map : gap.maps)
        EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](unsigned short v) { return v == 12345; }));
    // The empty slot 1 also stops a count of 20. With a count of 0 no slot is looked at, so the
    // same record succeeds.
    EXPECT_EQ(driverOf(Median)(&gap.record, 2, 1, 20, -1, 0.0f, 0.0f, 0.0f), MP_ZEROPOINTER);
    EXPECT_EQ(driverOf(Median)(&gap.record, 2, 1, 0, -1, 0.0f, 0.0f, 0.0f), MP_SUCCESS);

    // With no pixels the vectors are empty and their data() may be null. The expected code is
    // still the one for a missing resolution, so the size has to be judged before the slot
    // pointers.
    Merge empty(0, 5, 2);
    EXPECT_EQ(empty.run(Median, 2, 1), MP_NORESOLUTION);

    // Working rows that cannot be had: the driver says so instead of reporting success.
    for (Kernel k : {Median, RGBMedian, MultiMedian, LumBubble, Reveal}) {
        Merge f = movingObjectScene(10, 8, 3, 5u);
        // Switched on only after the scene is built and off again straight after the run, so that
        // just the driver meets the failure. The maps then read 0, not 12345: they are cleared
        // before the working rows are requested.
        g_failNothrowArrays = true;
        EXPECT_EQ(f.run(k, 2, 1), MP_OUTOFMEMORY) << nameOf(k);
        g_failNothrowArrays = false;
        for (const auto& map : f.maps)
            EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](unsigned short v) { return v == 0; })) << nameOf(k);
    }

    // No scratch buffer for the smoothing passes: refused before the maps are touched, rather
    // than returning unsmoothed maps as a success. Without smoothing (L = 0) or for the reveal
    // merge, which never smooths, the scratch buffer is not needed.
    for (Kernel k : {Median, RGBMedian, MultiMedian, LumBubble, Reveal}) {
        Merge f = movingObjectScene(10, 8, 3, 5u);
        ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);  // every later request fails
        EXPECT_EQ(f.run(k, 2, 1), k == Reveal ? MP_SUCCESS : MP_OUTOFMEMORY) << nameOf(k);
        if (k != Reveal) {
            for (const auto& map : f.maps)
                EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](unsigned short v) { return v == 12345; }))
                    << nameOf(k);
        }
        // Runs while the scratch buffer still cannot be had, which is what shows that L = 0 does
        // without it. MP_ClearBuffer must therefore come after this line, and it has to come
        // before the next kernel builds on a usable buffer.
        EXPECT_EQ(f.run(k, 2, 0), MP_SUCCESS) << nameOf(k);
        MP_ClearBuffer();
    }

    // Cancel: the tasks are dropped and the driver does not claim success.
    Merge c = movingObjectScene(10, 8, 3, 5u);
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(c.run(Median, 2, 1), MP_CANCELLED);
    EXPECT_EQ(MP_calcDetailCompressionTable(0.5f), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
}

// ---------------------------------------------------------------------------------------------
// Box blur of weight maps

std::vector<unsigned short> referenceBlur(const std::vector<unsigned short>& src, int w, int h, int r, bool wrap)
{
    // The window x - r + 1 to x + r holds 2 r samples, one more on the right than on the left, and
    // r must be at least 1. The mean is formed in fixed point with truncation: for r = 2 and a
    // full map, 4 * 65535 >> 8 = 1023, then 1023 * 16384 >> 8 = 65472. A further pass gives 65472
    // again.
    const long long norm = 65536 / (2 * r);
    std::vector<unsigned short> temp(src.size()), out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            long long sum = 0;
            for (int k = x - r + 1; k <= x + r; ++k) {
                // The remainder of a negative k is negative in C++, so w is added before the
                // second remainder. Wrapping applies to rows only; the vertical pass below clamps
                // in both modes.
                const int xx = wrap ? ((k % w) + w) % w : clampi(k, 0, w - 1);
                sum += src[static_cast<std::size_t>(y) * w + xx];
            }
            temp[static_cast<std::size_t>(y) * w + x] = static_cast<unsigned short>(((sum >> 8) * norm) >> 8);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            long long sum = 0;
            for (int k = y - r + 1; k <= y + r; ++k) sum += temp[static_cast<std::size_t>(clampi(k, 0, h - 1)) * w + x];
            out[static_cast<std::size_t>(y) * w + x] = static_cast<unsigned short>(((sum >> 8) * norm) >> 8);
        }
    return out;
}

TEST_F(DetailMerge, BoxBlurOfWeightMaps)
{
    MP_Params params{};
    // The first row holds the total radius and the second the number of passes; each pass works
    // with radius / passes, truncated.
    auto set = [&](float radius, float passes) {
        params.p[0][0] = radius;
        params.p[1][0] = passes;
    };

    // A constant full map: two passes of radius 2 give 65472 and stay there.
    std::vector<unsigned short> full(12 * 9, 65535);
    set(4.0f, 2.0f);
    // Source and destination are the same map, so the second pass blurs the result of the first.
    // The 2 is the bytes per pixel of a single-channel map; the RGB case further down passes 6.
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(12, 9, full.data(), full.data(), 0, 2, &params), MP_SUCCESS);
    EXPECT_TRUE(std::all_of(full.begin(), full.end(), [](unsigned short v) { return v == 65472; }));

    // Random maps against the direct window sums, clamped and wrapped, passes compounding in place.
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> dist(0, 65535);
    struct Case {
        int w, h;
        float radius, passes;
        bool wrap;
    };
    for (const Case c :
         {Case{23, 17, 6.0f, 2.0f, false}, Case{23, 17, 6.0f, 2.0f, true}, Case{5, 30, 9.0f, 1.0f, false},
          Case{5, 30, 9.0f, 1.0f, true}, Case{40, 3, 3.0f, 3.0f, false}}) {
        std::vector<unsigned short> map(static_cast<std::size_t>(c.w) * c.h);
        for (auto& v : map) v = static_cast<unsigned short>(dist(rng));
        std::vector<unsigned short> expected = map;
        // The radius per pass is cut to the width less one, also for the vertical direction. For
        // width 5 and radius 9 it becomes 4, so the window of 8 samples is wider than the row and
        // the wrapped case counts some pixels twice.
        const int r = std::min(static_cast<int>(c.radius / c.passes), c.w - 1);
        for (int p = 0; p < static_cast<int>(c.passes); ++p) expected = referenceBlur(expected, c.w, c.h, r, c.wrap);
        MP_UI_SetPanoramaMode(c.wrap ? 1 : 0);
        set(c.radius, c.passes);
        ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(c.w, c.h, map.data(), map.data(), 0, 2, &params), MP_SUCCESS);
        EXPECT_EQ(map, expected) << c.w << "x" << c.h << " wrap " << c.wrap;
    }
    MP_UI_SetPanoramaMode(0);

    // Separate source and destination: every pass reads the source again.
    std::vector<unsigned short> src(16 * 8), dst(16 * 8, 0);
    for (auto& v : src) v = static_cast<unsigned short>(dist(rng));
    set(6.0f, 3.0f);
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(16, 8, src.data(), dst.data(), 0, 2, &params), MP_SUCCESS);
    // As each pass starts from the untouched source, three passes of radius 6 / 3 = 2 end in the
    // same picture as a single one.
    EXPECT_EQ(dst, referenceBlur(src, 16, 8, 2, false));

    // Interleaved RGB: each channel on its own.
    std::vector<unsigned short> rgb(10 * 6 * 3), red(10 * 6);
    // Green and blue are flat but at other levels than red, so any mixing between channels would
    // show in the red result.
    for (std::size_t i = 0; i < red.size(); ++i) {
        red[i] = static_cast<unsigned short>(dist(rng));
        rgb[i * 3] = red[i];
        rgb[i * 3 + 1] = 1000;
        rgb[i * 3 + 2] = 2000;
    }
    set(2.0f, 1.0f);
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(10, 6, rgb.data(), rgb.data(), 0, 6, &params), MP_SUCCESS);
    const auto blurredRed = referenceBlur(red, 10, 6, 2, false);
    for (std::size_t i = 0; i < red.size(); ++i) ASSERT_EQ(rgb[i * 3], blurredRed[i]) << i;

    // Nothing to blur: one pixel wide, radius 0, no passes (no division by zero).
    struct Idle {
        int w;
        float radius, passes;
    };
    // Each of these leaves a radius of 0 or no pass at all: width 1 cuts the radius to 0, and 1 /
    // 2 truncates to 0. The call reports success and the map must stay as it was.
    for (const Idle c : {Idle{1, 4.0f, 2.0f}, Idle{8, 1.0f, 2.0f}, Idle{8, 4.0f, 0.0f}, Idle{8, 4.0f, -1.0f}}) {
        std::vector<unsigned short> map(static_cast<std::size_t>(c.w) * 5);
        for (auto& v : map) v = static_cast<unsigned short>(dist(rng));
        const auto before = map;
        set(c.radius, c.passes);
        EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(c.w, 5, map.data(), map.data(), 0, 2, &params), MP_SUCCESS);
        EXPECT_EQ(map, before) << c.w << " " << c.radius << " " << c.passes;
    }
    set(4.0f, 2.0f);
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(8, 5, nullptr, full.data(), 0, 2, &params), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(8, 5, full.data(), full.data(), 0, 2, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(8, 0, full.data(), full.data(), 0, 2, &params), MP_NORESOLUTION);
    // Three bytes per pixel fit neither one nor three 16-bit channels and are refused with the
    // same code as a height of 0.
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(8, 5, full.data(), full.data(), 0, 3, &params), MP_NORESOLUTION);

    // Working memory that cannot be had: -1 and the map unchanged.
    std::vector<unsigned short> keep(64, 777);
    // One high value in a flat map makes even a partly finished blur visible in the comparison.
    keep[9] = 60000;
    const auto before = keep;
    g_failNothrowArrays = true;
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(8, 8, keep.data(), keep.data(), 0, 2, &params), MP_OUTOFMEMORY);
    g_failNothrowArrays = false;
    EXPECT_EQ(keep, before);
}

TEST_F(DetailMerge, BoxBlurRunsByKernelName)
{
    std::vector<unsigned short> map(12 * 9, 65535);
    MP_Params params{};
    params.p[0][0] = 4.0f;
    params.p[1][0] = 2.0f;
    // The kernel reached by its name must give the same 65472 as the direct call in the test
    // above, with the same radius and passes.
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelHDRlinBlurHorVer", 12, 9, map.data(), map.data(), 2, 2, &params, -1,
                                  0.0f, 0.0f),
              MP_SUCCESS);
    EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](unsigned short v) { return v == 65472; }));
}

// ---------------------------------------------------------------------------------------------
// Sorts

TEST_F(DetailMerge, SortsOrderKeysAndCarryTheirCompanions)
{
    std::mt19937 rng(99);
    // The counts 16 and 17 lie on either side of the limit up to which the two quickSortInsertion
    // variants are expected to be stable.
    for (int count : {1, 2, 5, 16, 17, 19, 40, 257}) {
        std::uniform_int_distribution<int> dist(0, count / 3 + 1);  // plenty of equal keys
        std::vector<int> base(static_cast<std::size_t>(count));
        for (int& k : base) k = dist(rng);
        // Expected order: stable by key (tags = original positions).
        std::vector<int> order(base.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return base[a] < base[b]; });

        // One signature for all sorts lets a single loop check them. Those without companions
        // ignore a, b and c, which is why these arrays are compared only for names containing
        // "RGB".
        struct Sort {
            const char* name;
            bool stable;
            std::function<void(int*, int*, int*, int*, int*)> run;  // keys, a, b, c, tags
        };
        const int n = count;
        // The ends are passed differently: the insertion sorts take the position after the last
        // entry, quickSortSingle takes a count, and the others take the last position itself.
        const Sort sorts[] = {
            {"insertionSort", true, [n](int* k, int*, int*, int*, int* t) { MP_insertionSort(k, t, 0, n); }},
            {"quickSortInsertion", n <= 16,
             [n](int* k, int*, int*, int*, int* t) { MP_quickSortInsertion(k, t, 0, n - 1); }},
            {"quickSort", false, [n](int* k, int*, int*, int*, int* t) { MP_quickSort(k, t, 0, n - 1); }},
            {"quickSortSingle", false, [n](int* k, int*, int*, int*, int* t) { MP_quickSortSingle(k, t, n); }},
            {"quickSortSingle2", false, [n](int* k, int*, int*, int*, int* t) { MP_quickSortSingle2(k, t, 0, n - 1); }},
            {"insertionSortRGB", true,
             [n](int* k, int* a, int* b, int* c, int* t) { MP_insertionSortRGB(k, a, b, c, t, 0, n); }},
            {"quickSortInsertionRGB", n <= 16,
             [n](int* k, int* a, int* b, int* c, int* t) { MP_quickSortInsertionRGB(k, a, b, c, t, 0, n - 1); }},
            {"quickSortRGB", false,
             [n](int* k, int* a, int* b, int* c, int* t) { MP_quickSortRGB(k, a, b, c, t, 0, n - 1); }},
        };
        for (const Sort& s : sorts) {
            std::vector<int> keys = base, tags(base.size()), a(base.size()), b(base.size()), c(base.size());
            // Each companion is a different function of the original position, so after sorting
            // the tag alone tells what a, b and c must hold. Position 4 carries 13, 22 and 31.
            for (int i = 0; i < count; ++i) {
                tags[i] = i;
                a[i] = i * 3 + 1;
                b[i] = i * 5 + 2;
                c[i] = i * 7 + 3;
            }
            s.run(keys.data(), a.data(), b.data(), c.data(), tags.data());
            EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << s.name << " " << count;
            std::vector<int> seen(base.size(), 0);
            for (int i = 0; i < count; ++i) {
                const int t = tags[i];
                // Has to stop the test at a bad tag, because the tag indexes seen and base right
                // after. Together with the count of one per tag, this shows that the sort only
                // rearranged its entries and neither lost nor doubled one.
                ASSERT_TRUE(t >= 0 && t < count) << s.name;
                ++seen[t];
                EXPECT_EQ(keys[i], base[t]) << s.name << " " << count;
                if (std::string(s.name).find("RGB") != std::string::npos) {
                    EXPECT_EQ(a[i], t * 3 + 1) << s.name;
                    EXPECT_EQ(b[i], t * 5 + 2) << s.name;
                    EXPECT_EQ(c[i], t * 7 + 3) << s.name;
                }
            }
            EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int v) { return v == 1; })) << s.name;
            if (s.stable) {
                EXPECT_EQ(tags, order) << s.name << " " << count;
            }
        }
    }

    // A sub-range: entries outside lo..hi stay where they are.
    int keys[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    int tags[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Both bounds are included: positions 2 to 6 hold 7, 6, 5, 4, 3 and come out as 3 to 7, while
    // 9 and 8 before and 2, 1, 0 after stay put.
    MP_quickSortInsertion(keys, tags, 2, 6);
    const int expected[] = {9, 8, 3, 4, 5, 6, 7, 2, 1, 0};
    EXPECT_TRUE(std::equal(std::begin(keys), std::end(keys), std::begin(expected)));
    // Works on the same arrays and may move entries, so it comes after the comparison with the
    // expected order. The position returned is that of the 3 at the start of the range.
    EXPECT_EQ(MP_partition(keys, tags, 2, 6), 2);  // 3 is the smallest of the sorted range
}

}  // namespace
