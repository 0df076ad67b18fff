/*
 * Checks the photo and theme mosaics from their parts up to the whole operators. Tile transforms
 * and the tile builder are tested on a small numbered tile, the block search against a plain full
 * search in double precision, and the operators on pictures built so that the right tiles are
 * known beforehand. The search is driven directly through an MP_MosaicMatch, whose row sums have
 * to be computed before the tile rows are processed. Theme tests fill texture slots 540 to 542
 * first, since the theme operator takes its tiles from there. The remaining tests cover tile
 * sizes, unusable slots, failed allocations and the drawn theme pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "AllocationSweep.h"
#include "KernelRecords.h"
#include "MP_Mosaics.h"
#include "MP_Params.h"
#include "MP_Status.h"
#include "MP_Textures.h"
#include "OperatorRuns.h"
#include "TestImages.h"
#include "TestSupport.h"
#include "TextureSlots.h"

namespace {

using TestImages::Image16;

// A power below 1 brightens and one above 1 darkens: 16384 at power 0.5 becomes 32767. The cast
// truncates, so the tests allow a difference of 1.
unsigned short tonedReference(unsigned short v, double p)
{
    return static_cast<unsigned short>(std::pow(v / 65535.0, p) * 65535.0);
}

// A tile of w x h pixels whose pixel (x, y) is (1000 + 100 x + y, 2000 + x, 3000 + y) scaled up.
std::vector<unsigned short> numberedTile(int w, int h)
{
    // Red changes with both coordinates (x = 1, y = 2 gives 1114), green with the column alone and
    // blue with the row alone, so a misplaced pixel shows which axis was reversed.
    std::vector<unsigned short> t(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &t[(static_cast<std::size_t>(y) * w + x) * 3];
            p[0] = static_cast<unsigned short>(1000 + 100 * x + 7 * y);
            p[1] = static_cast<unsigned short>(20000 + 300 * x);
            p[2] = static_cast<unsigned short>(40000 + 500 * y);
        }
    return t;
}

// The block costs of the search, restated: per row the sum of absolute differences, shifted by 8.
std::int64_t fullCost(const Image16& picture, const std::vector<unsigned short>& tiles, int k, int tw, int th, int x0,
                      int y0)
{
    const std::size_t S = static_cast<std::size_t>(tw) * th * 3;
    std::int64_t cost = 0;
    // A block cut by the picture's edge is compared only with the matching top left part of the
    // tile.
    for (int y = y0; y < std::min(picture.height, y0 + th); ++y) {
        std::int64_t row = 0;
        for (int x = x0; x < std::min(picture.width, x0 + tw); ++x)
            for (int c = 0; c < 3; ++c)
                row += std::abs(static_cast<int>(picture.at(x, y, c)) -
                                static_cast<int>(tiles[k * S + ((y - y0) * tw + (x - x0)) * 3 + c]));
        // The shift is applied to each row, not to the total: three rows of 255 each cost 0,
        // whereas their sum of 765 would give 2. Which tiles tie depends on this.
        cost += row >> 8;
    }
    return cost;
}

// The mosaic of a full search and the toning rule, in double precision.
Image16 referenceMosaic(const Image16& picture, const std::vector<unsigned short>& tiles, int N, int tw, int th,
                        double T)
{
    Image16 out = TestImages::Filled(picture.width, picture.height, {0, 0, 0});
    const std::size_t S = static_cast<std::size_t>(tw) * th * 3;
    for (int y0 = 0; y0 < picture.height; y0 += th)
        for (int x0 = 0; x0 < picture.width; x0 += tw) {
            int best = 0;
            std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
            for (int k = 0; k < N; ++k) {
                const std::int64_t c = fullCost(picture, tiles, k, tw, th, x0, y0);
                // The strict comparison keeps the lowest index on a tie, a rule the operator's
                // search has to share.
                if (c < bestCost) bestCost = c, best = k;
            }
            const int x1 = std::min(picture.width, x0 + tw), y1 = std::min(picture.height, y0 + th);
            double sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c) sum[c] += picture.at(x, y, c);
            double mean[3];
            // The mean is cut to a whole level before toning, and an edge block divides by its own
            // smaller pixel count.
            for (int c = 0; c < 3; ++c) mean[c] = std::floor(sum[c] / ((x1 - x0) * (y1 - y0)));
            // The block's brightness from 0 to 1, taken from the means that were already cut to
            // whole levels.
            const double M = (mean[0] + mean[1] + mean[2]) / 3.0 / 65535.0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const unsigned short* t = &tiles[best * S + ((y - y0) * tw + (x - x0)) * 3];
                    const double b = (t[0] + t[1] + t[2]) / 3.0 / 65535.0;
                    for (int c = 0; c < 3; ++c) {
                        // Scales the block's mean colour by the tile pixel's brightness relative
                        // to the block's. For a grey block mean / M is 65535, so the result is
                        // simply the tile pixel's brightness. The floor of 0.001 keeps a black
                        // block from dividing by zero.
                        const double toned = std::min(65535.0, mean[c] * b / std::max(0.001, M));
                        out.at(x, y, c) = static_cast<unsigned short>(toned * T + t[c] * (1.0 - T));
                    }
                }
        }
    return out;
}

// The search over every tile row, with or without the row sums' lower bound.
Image16 searchMosaic(const Image16& picture, const std::vector<unsigned short>& tiles, int N, int tw, int th, float T,
                     bool bound = true)
{
    // The odd fill makes a pixel that no tile row writes stand out.
    Image16 out = TestImages::Filled(picture.width, picture.height, {1, 2, 3});
    // The struct holds plain pointers into the picture, the tiles, the output and the sums, so
    // these have to outlive the loop at the end.
    MP_MosaicMatch m;
    m.width = picture.width;
    m.height = picture.height;
    m.tw = tw;
    m.th = th;
    m.S = static_cast<std::size_t>(tw) * th * 3;
    m.N = N;
    m.tone = T;
    m.src = picture.data();
    m.tiles = tiles.data();
    m.mosaic = out.data();
    // Both the count and the sums are worked out from m, so its sizes, source and tiles have to be
    // set before this point.
    std::vector<std::int64_t> sums(MP_mosaicRowSumCount(m));
    MP_mosaicRowSums(m, sums.data());
    // The bound may only save work: callers compare both settings with the same reference, so a
    // tile wrongly ruled out would show up.
    if (bound) m.rowSums = sums.data();
    // Each call handles the tile row that begins at y0; the last one may be lower than th.
    for (int y0 = 0; y0 < picture.height; y0 += th) MP_Task_calcPixelFotoMosaik(m, y0);
    return out;
}

// Rows 0 and 1 mean different things to the two operators. The photo mosaic reads fineness and
// then pieces, the theme mosaic reads the choice of theme and then fineness.
std::unique_ptr<MP_Params> mosaicRecord(float fine, float second, float tone)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = fine;
    p->p[1][0] = second;
    p->p[2][0] = tone;
    p->p[3][1] = 100.0f;
    return p;
}

}  // namespace

TEST(Mosaics, TileTransformsPlacePixelsAndTone)
{
    const int w = 4, h = 3;
    const std::vector<unsigned short> in = numberedTile(w, h);
    struct Case {
        const char* name;
        void (*transform)(int, int, const unsigned short*, unsigned short*, float);
        bool mirror, flip;  // rows reversed, columns reversed
    } cases[] = {
        {"gamma", mosaic_gamma, false, false},
        {"mirror", mosaic_mirror, true, false},
        {"flip", mosaic_flip, false, true},
        {"mirrorflip", mosaic_mirrorflip, true, true},
    };
    for (const Case& c : cases)
        for (const float p : {0.25f, 1.0f, 4.0f}) {
            SCOPED_TRACE(std::string(c.name) + " power " + std::to_string(p));
            std::vector<unsigned short> out(in.size(), 0);
            c.transform(w, h, in.data(), out.data(), p);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // In this code "mirror" reverses the rows and "flip" the columns. For the 4 x
                    // 3 tile, mirrorflip sends (0, 0) to (3, 2).
                    const int tx = c.flip ? w - 1 - x : x, ty = c.mirror ? h - 1 - y : y;
                    for (int k = 0; k < 3; ++k)
                        EXPECT_NEAR(out[(ty * w + tx) * 3 + k], tonedReference(in[(y * w + x) * 3 + k], p), 1)
                            << x << "," << y;
                }
        }
    // Pixel (0, 0) in the four corners.
    std::vector<unsigned short> out(in.size(), 0);
    // Power 1 has to return these values exactly, without the tolerance of the loop above. The
    // corners are at indices 24, 9 and 33 of the output.
    mosaic_mirror(w, h, in.data(), out.data(), 1.0f);
    EXPECT_EQ(out[((h - 1) * w) * 3], in[0]);
    mosaic_flip(w, h, in.data(), out.data(), 1.0f);
    EXPECT_EQ(out[(w - 1) * 3], in[0]);
    mosaic_mirrorflip(w, h, in.data(), out.data(), 1.0f);
    EXPECT_EQ(out[((h - 1) * w + w - 1) * 3], in[0]);
}

TEST(Mosaics, TileBuilderStoresTonesInOrderAndVariantsAfterEach)
{
    // The picture is the tile's own size, so the rescale is a copy.
    const int tw = 5, th = 6;
    const std::size_t S = static_cast<std::size_t>(tw) * th * 3;
    std::vector<unsigned short> picture = numberedTile(tw, th), tile(S, 0);
    const double powers[5] = {0.25, 0.5, 1, 2, 4};
    for (const bool variants : {false, true}) {
        SCOPED_TRACE(variants ? "with variants" : "tones only");
        // With variants each tone takes four places in a row: as it is, rows reversed, columns
        // reversed, and both.
        const int per = variants ? 4 : 1;
        std::vector<unsigned short> store(S * (3 + 5 * per), 7);
        // The first argument is the number of tiles already stored, and the return value is the
        // new total: 3 + 5 * 4 = 23 with variants, 8 without.
        EXPECT_EQ(mosaic_createblock(3, tw, th, tw, th, S, 0.0f, 0.0f, 1.0f, 1.0f, picture.data(), tile.data(),
                                     store.data(), variants),
                  3 + 5 * per);
        for (std::size_t i = 0; i < 3 * S; ++i) ASSERT_EQ(store[i], 7) << "tiles before first are kept";
        for (int k = 0; k < 5; ++k)
            for (int v = 0; v < per; ++v) {
                const unsigned short* t = &store[(3 + k * per + v) * S];
                // Finds where the tile's pixel (0, 0) lands in variant v. Tone 2 with variant 3,
                // for example, is stored as tile 3 + 8 + 3 = 14, with that pixel in the bottom
                // right corner.
                const int tx = (v == 2 || v == 3) ? tw - 1 : 0, ty = (v == 1 || v == 3) ? th - 1 : 0;
                EXPECT_NEAR(t[(ty * tw + tx) * 3], tonedReference(picture[0], powers[k]), 1)
                    << "tone " << k << " variant " << v;
                EXPECT_NEAR(t[(ty * tw + tx) * 3 + 2], tonedReference(picture[2], powers[k]), 1)
                    << "tone " << k << " variant " << v;
            }
    }
}

TEST(Mosaics, SearchMatchesAFullSearchWithPartialEdgeBlocksAndTies)
{
    // 23 x 13 with tiles of 5 x 5: the last block column is 3 wide, the last tile row 3 high.
    const int tw = 5, th = 5, N = 12;
    const std::size_t S = static_cast<std::size_t>(tw) * th * 3;
    std::vector<unsigned short> tiles = TestImages::NoiseValues(S * N, 17);
    for (std::size_t i = 0; i < S; ++i) tiles[3 * S + i] = tiles[9 * S + i];  // tiles 3 and 9 alike
    Image16 picture = TestImages::Noise(23, 13, 5);
    // Block (0, 0) is tile 9 exactly (tied with 3); block (1, 0) near tile 9 as well, so the block
    // after it starts its search from 9; block (2, 0) is tile 9 again.
    for (int bx : {0, 2})
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x)
                for (int c = 0; c < 3; ++c) picture.at(bx * tw + x, y, c) = tiles[9 * S + (y * tw + x) * 3 + c];
    // T covers the tile alone, a mixture, and full toning; the choice of tile does not depend on
    // it.
    for (const bool bound : {false, true})
        for (const float T : {0.0f, 0.37f, 1.0f}) {
            SCOPED_TRACE(std::string(bound ? "with" : "without") + " the bound, T " + std::to_string(T));
            const Image16 got = searchMosaic(picture, tiles, N, tw, th, T, bound);
            const Image16 want = referenceMosaic(picture, tiles, N, tw, th, T);
            EXPECT_LE(TestSupport::LargestDifference(got.pixels, want.pixels), 1);
        }
    // Tiles and blocks of distinct brightness, where the bounds of the sums rule most tiles out.
    std::vector<unsigned short> levels = TestImages::NoiseValues(S * N, 23);
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = static_cast<unsigned short>(2000 + 5000 * (i / S) + levels[i] % 1500);
    Image16 steps = TestImages::Noise(23, 13, 29);
    for (int y = 0; y < steps.height; ++y)
        for (int x = 0; x < steps.width; ++x)
            for (int c = 0; c < 3; ++c)
                steps.at(x, y, c) = static_cast<unsigned short>(1000 + 4300 * ((x / tw + 3 * (y / th)) % 13) +
                                                                steps.at(x, y, c) % 2500);
    for (const bool bound : {false, true}) {
        SCOPED_TRACE(std::string(bound ? "with" : "without") + " the bound, levels");
        EXPECT_LE(TestSupport::LargestDifference(searchMosaic(steps, levels, N, tw, th, 0.5f, bound).pixels,
                                                 referenceMosaic(steps, levels, N, tw, th, 0.5).pixels),
                  1);
    }

    // At T = 0 the tied blocks show tile 3's pixels, which are tile 9's.
    const Image16 plain = searchMosaic(picture, tiles, N, tw, th, 0.0f);
    // Tiles 3 and 9 hold the same values, so this shows that the right content was chosen but not
    // which of the two indices; the flat tiles below settle that.
    for (int x = 0; x < tw; ++x) EXPECT_EQ(plain.at(x, 0, 0), tiles[3 * S + x * 3]);

    // A tie with the tile the block to the left chose: flat tiles, 2 at 1000 and 7 at 3000, the rest
    // at 60000; the block at 3000 takes 7, the next one at 2000 is as far from both and takes 2.
    std::vector<unsigned short> flat(S * N, 60000);
    std::fill(flat.begin() + 2 * S, flat.begin() + 3 * S, 1000);
    std::fill(flat.begin() + 7 * S, flat.begin() + 8 * S, 3000);
    const Image16 pair = TestImages::Generated(2 * tw, th, [&](int x, int) -> TestImages::Pixel {
        return x < tw ? TestImages::Pixel{3000, 3000, 3000} : TestImages::Pixel{2000, 2000, 2000};
    });
    const Image16 chosen = searchMosaic(pair, flat, N, tw, th, 0.0f);
    EXPECT_EQ(chosen.at(0, 0, 0), 3000);
    // Both tiles cost this block the same: 15 samples of 1000 in a row give 15000 >> 8 = 58, or
    // 290 over five rows. The lower index has to win even though 7 was the choice to the left.
    EXPECT_EQ(chosen.at(tw, 0, 0), 1000);
}

TEST(Mosaics, ToningByTheBlockMean)
{
    // One tile, one block: a black block fades the tile to black as T rises; T = 0 leaves the tile.
    const int tw = 5, th = 5;
    // With a single tile there is nothing to choose, so any difference comes from the toning.
    const std::vector<unsigned short> tile = numberedTile(tw, th);
    struct Case {
        const char* name;
        unsigned short block;
        float T;
    } cases[] = {{"black, T 0", 0, 0.0f},
                 {"black, T 0.5", 0, 0.5f},
                 {"black, T 1", 0, 1.0f},
                 {"grey, T 0", 30000, 0.0f},
                 {"grey, T 1", 30000, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image16 block = TestImages::Filled(tw, th, {c.block, c.block, c.block});
        const Image16 got = searchMosaic(block, tile, 1, tw, th, c.T);
        for (int i = 0; i < tw * th; ++i) {
            const unsigned short* t = &tile[3 * i];
            const double b = (t[0] + t[1] + t[2]) / 3.0 / 65535.0;
            // For black, toned is 0 and the tile fades by 1 - T. For grey at T = 1 all three
            // channels take the tile pixel's brightness: the first pixel, (1000, 20000, 40000),
            // becomes 20333.
            const double M = std::max(0.001, c.block / 65535.0);
            for (int k = 0; k < 3; ++k) {
                const double toned = std::min(65535.0, c.block * b / M);
                EXPECT_NEAR(got.pixels[3 * i + k], std::floor(toned * c.T + t[k] * (1.0 - c.T)), 1) << i;
            }
        }
    }
}

TEST(Mosaics, TileSizesAndPieces)
{
    // Tile sizes are a share of the width and the height. Photo fineness runs from 3 % down to 0.8
    // %, so 0.75 gives 1.35 %: 6000 x 4000 has tiles of 81 x 54. At 600 x 400 the theme's 0.4 %
    // would be 2.4 x 1.6, and the lower limit of 5 applies.
    struct Case {
        const char* name;
        bool theme;
        float fine, pieces;
        int width, height;
        MP_MosaicTiles want;
    } cases[] = {
        {"photo at 100 %: 0.8 %", false, 1.0f, 0.56f, 6000, 4000, {48, 32, 6}},
        {"theme at 100 %: 0.4 %", true, 1.0f, 0.0f, 6000, 4000, {24, 16, 6}},
        {"photo defaults", false, 0.75f, 0.56f, 6000, 4000, {81, 54, 6}},
        {"photo at 0 %: 3 %", false, 0.0f, 1.0f, 1000, 700, {30, 21, 10}},
        {"small picture: never below 5", true, 1.0f, 0.0f, 600, 400, {5, 5, 6}},
        {"lowest Ausschnitte: one piece", false, 1.0f, 0.0f, 600, 400, {5, 5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two controls change places for the theme mosaic, whose first row picks the theme.
        // Its piece count is 6 in both theme cases.
        auto p = mosaicRecord(c.theme ? c.pieces : c.fine, c.theme ? c.fine : c.pieces, 0.5f);
        const MP_MosaicTiles t =
            c.theme ? MP_themeMosaikTiles(p.get(), c.width, c.height) : MP_fotoMosaikTiles(p.get(), c.width, c.height);
        EXPECT_EQ(t.tw, c.want.tw);
        EXPECT_EQ(t.th, c.want.th);
        EXPECT_EQ(t.pieces, c.want.pieces);
    }
}

TEST(Mosaics, PhotoMosaicOfPiecesTheSizeOfATileRebuildsThePicture)
{
    // Pieces of 5 x 5 pixels, the smallest tile: the cut-outs are copies, and each block finds its
    // own piece at power 1, so at "Tonung" 0 the picture comes back (the tone's truncating store
    // takes some levels one step down). The lowest "Ausschnitte" cuts one piece, the whole picture.
    struct Case {
        const char* name;
        float pieces;
        int n;
    } cases[] = {{"lowest: the whole picture", 0.0f, 1}, {"2 x 2", 0.12f, 2}, {"3 x 3", 0.23f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = mosaicRecord(1.0f, c.pieces, 0.0f);
        // With n pieces to a side of 5 n pixels, each cut-out is exactly one tile in size and is
        // not rescaled.
        const int side = 5 * c.n;
        // Confirms first that this setting cuts n pieces; otherwise the comparison below would
        // rest on a false premise.
        ASSERT_EQ(MP_fotoMosaikTiles(p.get(), side, side).pieces, c.n);
        const Image16 picture = TestImages::Noise(side, side, static_cast<unsigned>(c.n));
        const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelFotoMosaik, picture, *p);
        EXPECT_LE(TestSupport::LargestDifference(got.pixels, picture.pixels), 1);
    }
}

TEST(Mosaics, ThemeMosaicPaintsTheChosenThemeCells)
{
    // Slot 541: 36 flat cells of 8 x 8 texels; slot 540 all black. The picture is made of blocks
    // of some cell colours, so at Typ 0.5 every block finds its own cell.
    auto cellColour = [](int c) -> TestImages::Pixel {
        // Red rises and green falls with the cell number while blue follows its column, so all 36
        // colours differ. The largest red is 54500 and the smallest green 11000, both within 16
        // bits.
        return {static_cast<unsigned short>(1500 * c + 2000), static_cast<unsigned short>(60000 - 1400 * c),
                static_cast<unsigned short>((c % 6) * 9000 + 5000)};
    };
    TextureSlots::ScopedTextureSlots slots;
    slots.Fill(540, 48, 48, 6, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = 0; });
    slots.Fill(541, 48, 48, 6, [&](int x, int y, unsigned rgb[3]) {
        // Turns a texel into its cell number: (10, 17) lies in column 1 of row 2, which is cell
        // 13.
        const TestImages::Pixel p = cellColour((y / 8) * 6 + x / 8);
        for (int k = 0; k < 3; ++k) rgb[k] = p[k];
    });
    const Image16 picture = TestImages::Generated(
        30, 20, [&](int x, int y) { return cellColour(((x / 5) * 7 + (y / 5) * 5) % 36); });  // tiles of 5 x 5
    // The second value asks for the finest tiles, which on 30 x 20 pixels means the lower limit of
    // 5 x 5. That matches the blocks of the picture, and a tone of 0 leaves the tiles' colours
    // alone.
    auto p = mosaicRecord(0.5f, 1.0f, 0.0f);
    const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelThemeMosaik, picture, *p);
    EXPECT_LE(TestSupport::LargestDifference(got.pixels, picture.pixels), 1);
    p->p[0][0] = 0.0f;  // the black theme: black tiles, toned by nothing at T = 0
    const Image16 black = TestSupport::RunOutOfPlace(MP_calcPixelThemeMosaik, picture, *p);
    EXPECT_EQ(TestSupport::LargestDifference(black.pixels, TestImages::Filled(30, 20, {0, 0, 0}).pixels), 0);
}

TEST(Mosaics, ThemeSlotsThatCannotServeGiveAStatusAndLeaveTheDestination)
{
    // The two size cases stay one texel short of 6 in one direction, so 6 x 6 cells would leave
    // some without a texel. The last case has a usable size and fails on its texel format alone,
    // with a different status.
    struct Case {
        const char* name;
        int width, height, bytesPerTexel;  // width 0: the slot stays empty
        int status;
    } cases[] = {
        {"empty slot", 0, 0, 6, MP_OUTOFMEMORY},
        {"narrower than 6 texels", 5, 36, 6, MP_OUTOFMEMORY},
        {"lower than 6 texels", 36, 5, 6, MP_OUTOFMEMORY},
        {"8-bit texels", 36, 36, 3, MP_NORESOLUTION},
    };
    const Image16 picture = TestImages::Noise(17, 11, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureSlots::ScopedTextureSlots slots;
        // Only slot 540 is filled, the one that the theme value 0 below selects.
        if (c.width > 0) slots.FillGenerated(540, 540, c.width, c.height, c.bytesPerTexel, 9);
        Image16 source = picture, dst = TestImages::Filled(17, 11, {1, 2, 3});
        // The copy is taken before the call, so a write to the destination ahead of the failure
        // shows up.
        const Image16 before = dst;
        auto p = mosaicRecord(0.0f, 0.5f, 0.5f);
        EXPECT_EQ(MP_calcPixelThemeMosaik(17, 11, source.data(), dst.data(), 6, 6, p.get()), c.status);
        EXPECT_EQ(dst.pixels, before.pixels);
    }
}

TEST(Mosaics, EveryFailedAllocationLeavesTheDestination)
{
    const Image16 picture = TestImages::Noise(40, 30, 8);
    // The sweep makes allocations fail and checks that the destination keeps its pixels. The photo
    // mosaic needs no texture slot, so it can run before the slots are filled.
    TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(MP_calcPixelFotoMosaik, picture,
                                                                 *mosaicRecord(0.5f, 0.2f, 0.5f), 3);
    TextureSlots::ScopedTextureSlots slots;
    // The theme slots hold valid 16-bit pictures, so a failure comes from an allocation and not
    // from the texture checks.
    slots.FillGenerated(540, 542, 36, 36, 6, 4);
    TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(MP_calcPixelThemeMosaik, picture,
                                                                 *mosaicRecord(0.5f, 0.5f, 0.5f), 4);
}

// The theme pictures scripts/make_textures.py draws: 384 x 384 16-bit texels in slots 540 to 542,
// 36 cells of 64 x 64 that differ from each other in their mean colour and range from dark to light.
TEST(Mosaics, DrawnThemePicturesHoldThirtySixDistinctCells)
{
    TestSupport::TempDir folder;
    TextureSlots::ScopedTextureSlots slots;
    for (int slot = 540; slot <= 542; ++slot) {
        SCOPED_TRACE(slot);
        // The returned text gives the reason when loading fails. If it names numpy the whole test
        // is skipped, including the slots not yet reached; any other reason is a failure.
        const std::string why = slots.LoadFromFile(slot, folder.path().string());
        if (why.find("numpy") != std::string::npos) GTEST_SKIP() << "the texture script needs python3-numpy: " << why;
        ASSERT_EQ(why, "");
        ASSERT_EQ(MP_UI_GetTextureSizeX(slot), 384);
        ASSERT_EQ(MP_UI_GetTextureSizeY(slot), 384);
        // Six bytes are three 16-bit channels. This and the sizes have to hold before the pointer
        // below is read as unsigned short with a row length of 384.
        ASSERT_EQ(MP_UI_GetTextureItemsize(slot), 6);
        const auto* texels = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(slot));
        std::set<std::array<int, 3>> means;
        double darkest = 1e9, lightest = 0;
        for (int cell = 0; cell < 36; ++cell) {
            double sum[3] = {0, 0, 0};
            // The cell's row is cell / 6 and its column cell % 6: cell 8 covers rows 64 to 127 and
            // columns 128 to 191.
            for (int y = 64 * (cell / 6); y < 64 * (cell / 6 + 1); ++y)
                for (int x = 64 * (cell % 6); x < 64 * (cell % 6 + 1); ++x)
                    for (int c = 0; c < 3; ++c) sum[c] += texels[(static_cast<std::size_t>(y) * 384 + x) * 3 + c];
            // Each sum is divided by the 4096 texels of a cell and then by 1024, so colours are
            // compared in 64 coarse steps per channel. Cells less than a step apart can fall
            // together in the set, which is why 30 different entries out of 36 are enough.
            means.insert({static_cast<int>(sum[0] / 4096 / 1024), static_cast<int>(sum[1] / 4096 / 1024),
                          static_cast<int>(sum[2] / 4096 / 1024)});
            // The mean over all three channels, on the 16-bit scale of the two limits checked
            // after the loop.
            const double brightness = (sum[0] + sum[1] + sum[2]) / (3.0 * 4096);
            darkest = std::min(darkest, brightness);
            lightest = std::max(lightest, brightness);
        }
        EXPECT_GE(means.size(), 30u);
        EXPECT_LT(darkest, 20000);
        EXPECT_GT(lightest, 30000);
    }
}
