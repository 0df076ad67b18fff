// The compare view's geometry without painting: translation limits of both layouts, placement with
// the centre recomputed from the clamped translation, the inclusive visible range and the fit test
// at 19 of 20 pixels, the radar's side and its box.
#include <gtest/gtest.h>

#include "CSRCompareGeometry.h"

namespace G = SRCompareGeometry;

namespace {

// The rectangles the view builds for a W x H picture in a main frame of mw x mh.
struct SScene {
    QRect pic, view;
    SScene(int W, int H, int mw, int mh, G::ELayout layout)
        : pic(G::PicRect(W, H, layout)), view(G::ViewRect(W, H, QRect(6, 6, mw, mh)))
    {}
};

}  // namespace

TEST(SRCompareGeometry, TranslationLimitsOfBothLayouts)
{
    struct Case {
        const char* name;
        int W, H, mw, mh;
        G::ELayout layout;
        QPoint low, high;
    };
    const Case cases[] = {
        // Split: either picture edge may reach the middle line (vw / 2), never pass it.
        {"split, wide picture", 1000, 800, 600, 400, G::eSPLIT, {300 - 1000, 400 - 800}, {300, 0}},
        {"split, view twice the picture", 100, 50, 400, 300, G::eSPLIT, {100 - 100, 0}, {100, 0}},
        // Side by side: never past a picture edge; the view is at most 2W wide.
        {"side by side, wide picture", 1000, 800, 600, 400, G::eSIDE_BY_SIDE, {300 - 1000, 400 - 800}, {0, 0}},
        {"side by side, fitting", 100, 50, 400, 300, G::eSIDE_BY_SIDE, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SScene s(c.W, c.H, c.mw, c.mh, c.layout);
        const auto [low, high] = G::TranslationLimit(s.pic, s.view, c.layout);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        EXPECT_EQ(G::ClampTranslation(QPoint(-100000, -100000), s.pic, s.view, c.layout), c.low);
        EXPECT_EQ(G::ClampTranslation(QPoint(100000, 100000), s.pic, s.view, c.layout), c.high);
    }
    EXPECT_EQ(G::TranslationLimit(QRect(), QRect(0, 0, 10, 10), G::eSPLIT), std::make_pair(QPoint(), QPoint()));
}

TEST(SRCompareGeometry, PlacementClampsAndRecomputesTheCentre)
{
    // Split, 1000 x 800 picture in a 600 x 400 view: anchor (300, 200).
    const SScene s(1000, 800, 600, 400, G::eSPLIT);
    G::SPlacement p = G::Place(QPointF(0.5, 0.5), s.pic, s.view, G::eSPLIT);
    ASSERT_TRUE(p.bValid);
    EXPECT_EQ(p.translation, QPoint(300 - 500, 200 - 400));
    EXPECT_FLOAT_EQ(p.centre.x(), 0.5f);
    // Far past the right and bottom edges: the last column comes to the middle line, the bottom row
    // stops at the view's bottom (limit vh - H), and the stored centre is the point that really lies
    // at the anchor.
    p = G::Place(QPointF(3.0, 3.0), s.pic, s.view, G::eSPLIT);
    EXPECT_EQ(p.translation, QPoint(300 - 999, -400));
    EXPECT_FLOAT_EQ(p.centre.x(), 999.0f / 1000.0f);
    EXPECT_FLOAT_EQ(p.centre.y(), 600.0f / 800.0f);
    // Side by side the anchor is at a quarter of the view, and the picture never passes its edge.
    const SScene t(1000, 800, 600, 400, G::eSIDE_BY_SIDE);
    p = G::Place(QPointF(0.0, 0.0), t.pic, t.view, G::eSIDE_BY_SIDE);
    EXPECT_EQ(p.translation, QPoint(0, 0));
    EXPECT_FLOAT_EQ(p.centre.x(), 150.0f / 1000.0f);
    EXPECT_FLOAT_EQ(p.centre.y(), 200.0f / 800.0f);
    // Nothing to place without a view.
    EXPECT_FALSE(G::Place(QPointF(0.5, 0.5), s.pic, QRect(), G::eSPLIT).bValid);
}

TEST(SRCompareGeometry, RadarNeededOnlyWhenLessThan95PercentShows)
{
    struct Case {
        const char* name;
        int W, H, mw, mh;
        bool needed;
    };
    const Case cases[] = {
        {"20 x 20, twice the width fits: 19 of 20 pixels count", 20, 20, 40, 20, false},
        {"fits with room", 300, 200, 800, 600, false},
        {"one column short: 299 of 300 still count", 300, 200, 599, 600, false},
        {"a sixth short of twice the width", 300, 200, 500, 600, true},
        {"taller than the frame", 300, 200, 800, 150, true},
        {"large picture", 4000, 3000, 1600, 800, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (G::ELayout layout : {G::eSPLIT, G::eSIDE_BY_SIDE}) {
            const SScene s(c.W, c.H, c.mw, c.mh, layout);
            EXPECT_EQ(G::RadarNeeded(s.pic, s.view, layout), c.needed) << "layout " << layout;
        }
    }
}

TEST(SRCompareGeometry, ViewRangeCountsTheLastPixelInclusively)
{
    const QRect pic = G::PicRect(20, 20, G::eSPLIT);
    QRectF r = G::ViewRange(pic, pic, pic, false);
    EXPECT_FLOAT_EQ(float(r.width()), 0.95f);
    r = G::ViewRange(pic, pic, pic, true);
    EXPECT_FLOAT_EQ(float(r.width()), 1.0f);
    // Moved left by 5 with 10 columns visible: starts at 5 / 20.
    r = G::ViewRange(pic.translated(-5, 0), pic, QRect(0, 0, 10, 20), true);
    EXPECT_FLOAT_EQ(float(r.x()), 0.25f);
    EXPECT_FLOAT_EQ(float(r.width()), 0.5f);
}

TEST(SRCompareGeometry, RadarSitsOnTheOriginalsSideAndItsBoxInsideIt)
{
    const QRect frame = G::MainFrame(1600, 800);
    EXPECT_EQ(frame, QRect(QPoint(6, 6), QPoint(1593, 793)));
    EXPECT_EQ(G::RadarWantedSize(frame), QSize(397, 197));
    const QSize size(300, 197);
    for (int mode : {0, 2}) EXPECT_EQ(G::RadarImageRect(size, 1600, mode), QRect(1600 - 42 - 300, 42, 300, 197));
    for (int mode : {1, 3}) EXPECT_EQ(G::RadarImageRect(size, 1600, mode), QRect(42, 42, 300, 197));
    EXPECT_EQ(G::RadarImageRect(size, 1600, 7).topLeft(), QPoint(0, 0));
    EXPECT_FALSE(G::RadarImageRect(QSize(0, 10), 1600, 0).isValid());

    const QRect radar(100, 42, 200, 100);
    // A quarter of the picture from its middle: box 50 x 25 at (100, 25) inside the radar.
    EXPECT_EQ(G::RadarViewBox(radar, QRectF(0.5, 0.25, 0.25, 0.25), G::eSPLIT), QRect(200, 67, 50, 25));
    // Side by side the relative x of the double-width picture counts twice; the box stays inside.
    EXPECT_EQ(G::RadarViewBox(radar, QRectF(0.45, 0.9, 0.25, 0.25), G::eSIDE_BY_SIDE), QRect(250, 117, 50, 25));
}
