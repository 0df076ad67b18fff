// The non-local-means search and its tables: quality levels, noise width, similarity table, the
// candidate window at the edges, the fast path against the clipped formulation and the distance
// limit of the similarity table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "MP_NonLocalMeans.h"
#include "MP_Params.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

// A float copy (R, G, B, luminance) of a picture with the given luminance weights.
std::vector<float> floatCopy(const TestImages::Image16& pic, float lr, float lg, float lb)
{
    MP_Params params{};
    params.lumr = lr;
    params.lumg = lg;
    params.lumb = lb;
    std::vector<float> copy(static_cast<std::size_t>(pic.width) * pic.height * 4);
    EXPECT_EQ(MP_nlmFloatCopy(pic.data(), 3, pic.width, pic.height, &params, 4, copy.data()), MP_SUCCESS);
    return copy;
}

struct Candidate {
    const float* at;
    int D;
};

// The candidates of every pixel of row y, by the row pass and pixel by pixel by the clipped form.
void candidatesOfRow(const MP_NlmSearch<1>& s, int y, int width, std::vector<std::vector<Candidate>>& fast,
                     std::vector<std::vector<Candidate>>& clipped)
{
    fast.assign(static_cast<std::size_t>(width), {});
    clipped.assign(static_cast<std::size_t>(width), {});
    s.row(y, 0, width, [&](int i, const float* q, const int* D) { fast[static_cast<std::size_t>(i)].push_back({q, D[0]}); });
    for (int x = 0; x < width; ++x)
        s.pixelClipped(x, y, [&](int, const float* q, const int* D) {
            clipped[static_cast<std::size_t>(x)].push_back({q, D[0]});
        });
}

}  // namespace

TEST(NonLocalMeans, QualityLevelAndNoiseWidth)
{
    struct Level {
        float q;
        int level;
    } levels[] = {{0.223f, 2}, {0.0f, 0}, {1.0f, 9}, {0.5f, 4}, {0.112f, 1}, {0.445f, 4},
                  {-3.0f, 0},  {5.0f, 9}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Level& c : levels) {
        SCOPED_TRACE(c.q);
        EXPECT_EQ(MP_nlmQualityLevel(c.q), c.level);
    }
    // Full size: 0.09 s^2 + 0.000001; a quarter-size preview about 0.0335 of that; "Schärfe" 0 the floor.
    EXPECT_FLOAT_EQ(MP_nlmNoiseWidth(0.3f, 1.0f, 0.09f), 0.09f * 0.09f + 0.000001f);
    const float full = MP_nlmNoiseWidth(0.5f, 1.0f, 0.09f) - 0.000001f;
    const float quarter = MP_nlmNoiseWidth(0.5f, 0.25f, 0.09f) - 0.000001f;
    EXPECT_NEAR(quarter / full, 0.0335f, 0.0001f);
    EXPECT_FLOAT_EQ(MP_nlmNoiseWidth(0.0f, 1.0f, 0.09f), 0.000001f);
    EXPECT_FLOAT_EQ(MP_nlmNoiseWidth(0.5f, 3.0f, 0.09f), MP_nlmNoiseWidth(0.5f, 1.0f, 0.09f));
    EXPECT_FALSE(std::isnan(MP_nlmNoiseWidth(0.5f, std::numeric_limits<float>::quiet_NaN(), 0.09f)));
}

TEST(NonLocalMeans, SimilarityTableFollowsTheGaussianOfTheDistance)
{
    std::vector<float> table(MP_NLM_TABLE_SIZE);
    const float h = MP_nlmNoiseWidth(0.3f, 1.0f, 0.09f);
    ASSERT_EQ(MP_nlmSimilarityTable(h, table.data()), MP_SUCCESS);
    EXPECT_EQ(table[0], 1.0f);
    for (int i : {1, 100, 600, 2000, 65535}) {
        SCOPED_TRACE(i);
        const double d = i / 65535.0;
        EXPECT_NEAR(table[static_cast<std::size_t>(i)], std::exp(-d * d / (double(h) * h)), 1e-5);
    }
    // The narrowest width keeps only distance 0.
    ASSERT_EQ(MP_nlmSimilarityTable(0.000001f, table.data()), MP_SUCCESS);
    EXPECT_EQ(table[0], 1.0f);
    EXPECT_EQ(table[1], 0.0f);
}

TEST(NonLocalMeans, CandidateWindowsAtTheEdgesAndInside)
{
    const TestImages::Image16 pic = TestImages::Noise(40, 36, 11);
    const std::vector<float> copy = floatCopy(pic, 0.299f, 0.587f, 0.114f);
    struct Case {
        const char* name;
        int patch, search, x, y;
        std::size_t candidates;
    } cases[] = {
        {"level 0 inside: 5 candidates", 1, 1, 20, 18, 5},
        {"level 9 inside: 221 candidates", 2, 10, 20, 18, 221},
        {"UHD level 4 inside: 2 L^2 + 2 L + 1 = 481", 2, 15, 20, 18, 481},
        // Pixel (0, 0), patch 1, search 2: candidate rows 0 to 2, columns from 0 on (no patch
        // leaves the picture): 3 + 2 + 1.
        {"corner", 1, 2, 0, 0, 6},
    };
    const int stride = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MP_NlmSearch<1> s(copy.data(), pic.width, pic.height, stride, {3}, c.patch, c.search);
        std::vector<const float*> seen;
        bool self = false;
        s.pixelClipped(c.x, c.y, [&](int, const float* q, const int* D) {
            seen.push_back(q);
            if (q == copy.data() + (static_cast<std::size_t>(c.y) * pic.width + c.x) * stride) {
                self = true;
                EXPECT_EQ(D[0], 0);
            }
        });
        EXPECT_EQ(seen.size(), c.candidates);
        EXPECT_TRUE(self) << "the pixel itself is a candidate";
    }
    // A 1 x 1 picture: the pixel alone.
    const TestImages::Image16 one = TestImages::Filled(1, 1, {1000, 2000, 3000});
    const std::vector<float> oneCopy = floatCopy(one, 0.299f, 0.587f, 0.114f);
    const MP_NlmSearch<1> s(oneCopy.data(), 1, 1, stride, {3}, 2, 10);
    int count = 0;
    s.row(0, 0, 1, [&](int i, const float* q, const int* D) {
        ++count;
        EXPECT_EQ(i, 0);
        EXPECT_EQ(q, oneCopy.data());
        EXPECT_EQ(D[0], 0);
    });
    EXPECT_EQ(count, 1);
}

// The row pass (fast path inside, clipped form near the edges) visits the same candidates in the
// same order as the clipped form, with distances at most one step apart.
TEST(NonLocalMeans, FastPathMatchesTheClippedFormulation)
{
    const TestImages::Image16 pic = TestImages::Noise(64, 40, 5);
    const std::vector<float> copy = floatCopy(pic, 0.299f, 0.587f, 0.114f);
    for (int patch : {1, 2, 3}) {
        for (int search : {1, 3, 10}) {
            SCOPED_TRACE(testing::Message() << "patch " << patch << " search " << search);
            const MP_NlmSearch<1> s(copy.data(), pic.width, pic.height, 4, {3}, patch, search);
            std::vector<std::vector<Candidate>> fast, clipped;
            int largest = 0;
            for (int y : {0, 1, patch + search, 20, pic.height - 1}) {
                candidatesOfRow(s, y, pic.width, fast, clipped);
                for (int x = 0; x < pic.width; ++x) {
                    const auto& f = fast[static_cast<std::size_t>(x)];
                    const auto& c = clipped[static_cast<std::size_t>(x)];
                    ASSERT_EQ(f.size(), c.size()) << x << ", " << y;
                    for (std::size_t k = 0; k < f.size(); ++k) {
                        ASSERT_EQ(f[k].at, c[k].at);
                        largest = std::max(largest, std::abs(f[k].D - c[k].D));
                    }
                }
            }
            EXPECT_LE(largest, 1);
        }
    }
}

// Luminance weights that sum far above 1 give differences beyond the table: the index stops at its
// last entry (and a distance of NaN cannot occur from 16-bit input).
TEST(NonLocalMeans, DistancesStayInsideTheTable)
{
    const TestImages::Image16 pic = TestImages::Noise(48, 30, 9);
    const std::vector<float> copy = floatCopy(pic, 3.0f, 3.0f, 3.0f);
    const MP_NlmSearch<1> s(copy.data(), pic.width, pic.height, 4, {3}, 2, 5);
    int largest = 0;
    bool reachesTheEnd = false;
    for (int y = 0; y < pic.height; ++y)
        s.row(y, 0, pic.width, [&](int, const float*, const int* D) {
            largest = std::max(largest, D[0]);
            ASSERT_GE(D[0], 0);
            if (D[0] == 65535) reachesTheEnd = true;
        });
    EXPECT_LE(largest, 65535);
    EXPECT_TRUE(reachesTheEnd) << "the picture should push some distances past the table";
}

namespace {

// The sums of rowSums formed from row()'s candidates one by one, with the same operations.
template <int G>
void sumsByCandidates(const MP_NlmSearch<G>& s, int y, int x0, int x1, const float* table, float* sums,
                      float* weights, int pitch)
{
    s.row(y, x0, x1, [&](int i, const float* q, const int* D) {
        for (int k = 0; k < 3; ++k) sums[k * pitch + i] += q[k] * table[D[G == 1 ? 0 : k]];
        for (int g = 0; g < G; ++g) weights[g * pitch + i] += table[D[g]];
    });
}

template <int G>
void expectRowSumsEqualTheCandidates(const std::vector<float>& copy, int width, int height, int stride,
                                     const int (&guide)[G], int patch, int search, const float* table)
{
    const MP_NlmSearch<G> s(copy.data(), width, height, stride, guide, patch, search);
    const int R = patch + search;
    // Whole rows (several chunks, a partial last vector) and a run that starts inside the picture.
    const struct {
        int x0, x1;
    } runs[] = {{0, width}, {7, width - 3}};
    // Rows whose window the top clips (the patch too in row 0), the first whole one, the middle, and
    // rows near the bottom.
    for (int y : {0, patch, R - 1, R, height / 2, height - 1 - patch, height - 1}) {
        for (const auto& run : runs) {
            SCOPED_TRACE(testing::Message() << "row " << y << " from " << run.x0);
            const int n = run.x1 - run.x0;
            std::vector<float> sums(3 * n, 0.0f), weights(G * n, 0.0f);
            std::vector<float> wantSums(3 * n, 0.0f), wantWeights(G * n, 0.0f);
            s.rowSums(y, run.x0, run.x1, table, sums.data(), weights.data(), n);
            sumsByCandidates(s, y, run.x0, run.x1, table, wantSums.data(), wantWeights.data(), n);
            for (int i = 0; i < 3 * n; ++i) ASSERT_EQ(sums[i], wantSums[i]) << "colour sum " << i;
            for (int i = 0; i < G * n; ++i) ASSERT_EQ(weights[i], wantWeights[i]) << "weight " << i;
        }
    }
}

}  // namespace

// The summed search (lanes over interior chunks, clipped form at the edges) gives row()'s sums to
// the bit, for one luminance guide and for the three colours as their own guides.
TEST(NonLocalMeans, RowSumsEqualTheCandidatesAddedOneByOne)
{
    const TestImages::Image16 pic = TestImages::Noise(330, 44, 21);
    const std::vector<float> copy = floatCopy(pic, 0.299f, 0.587f, 0.114f);
    // Luminance weights far above 1 push distances past the table: its last entry on every path.
    const std::vector<float> bright = floatCopy(pic, 3.0f, 3.0f, 3.0f);
    std::vector<float> table(MP_NLM_TABLE_SIZE);
    ASSERT_EQ(MP_nlmSimilarityTable(MP_nlmNoiseWidth(0.5f, 1.0f, 0.09f), table.data()), MP_SUCCESS);
    std::vector<float> rgb(static_cast<std::size_t>(pic.width) * pic.height * 3);
    MP_Params params{};
    ASSERT_EQ(MP_nlmFloatCopy(pic.data(), 3, pic.width, pic.height, &params, 3, rgb.data()), MP_SUCCESS);
    const struct {
        int patch, search;
    } shapes[] = {{1, 1}, {2, 5}, {2, 15}, {3, 2}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(testing::Message() << "patch " << shape.patch << " search " << shape.search);
        expectRowSumsEqualTheCandidates<1>(copy, pic.width, pic.height, 4, {3}, shape.patch, shape.search,
                                           table.data());
        expectRowSumsEqualTheCandidates<3>(rgb, pic.width, pic.height, 3, {0, 1, 2}, shape.patch, shape.search,
                                           table.data());
    }
    expectRowSumsEqualTheCandidates<1>(bright, pic.width, pic.height, 4, {3}, 2, 5, table.data());
}
