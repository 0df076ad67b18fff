// The magnifier's state and picture: how the pointer moves the centre (image size mode, clamping, plain redraws,
// the lock), the reset, and drawing into the one kept buffer only when both pictures have the same size.
#include "CRadarMagnifier.h"

#include <gtest/gtest.h>

#include <vector>

#include "MP_Settings.h"

namespace {

// A flat picture of one 16-bit grey; shown as its high byte.
std::vector<unsigned short> flat(int width, int height, unsigned short value)
{
    return std::vector<unsigned short>(static_cast<size_t>(width) * height * 3, value);
}

}  // namespace

TEST(CRadarMagnifier, ThePointerMovesTheCentreUnlessLockedOrARedraw)
{
    MP_UI_SetImageSizeMode(2);  // restored by the suite's settings guard
    CRadarMagnifier m;
    EXPECT_EQ(m.CentreX(), 0.5f);
    EXPECT_EQ(m.Mode(), 0);
    struct Case {
        const char* name;
        float x, y;
        bool lockFirst;
        float cx, cy;
    };
    const Case cases[] = {
        {"scaled by the size mode", 0.3f, 0.4f, false, 0.6f, 0.8f},
        {"clamped to 1", 0.6f, 0.7f, false, 1.0f, 1.0f},
        {"a redraw keeps the centre", -1.0f, -1.0f, false, 0.5f, 0.5f},
        {"one negative coordinate keeps it too", 0.1f, -1.0f, false, 0.5f, 0.5f},
        {"locked", 0.1f, 0.1f, true, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.Reset();
        if (c.lockFirst) m.ToggleLock();
        m.MoveTo(c.x, c.y);
        EXPECT_FLOAT_EQ(m.CentreX(), c.cx);
        EXPECT_FLOAT_EQ(m.CentreY(), c.cy);
        EXPECT_EQ(m.LastX(), c.x);  // stored in every case
        EXPECT_EQ(m.LastY(), c.y);
    }
    m.FlipMode();
    m.Reset();
    EXPECT_FALSE(m.Locked());
    EXPECT_EQ(m.Mode(), 0);
    EXPECT_EQ(m.LastX(), 0.5f);
}

TEST(CRadarMagnifier, DrawsIntoItsKeptBufferOnlyWhenBothPicturesMatch)
{
    CRadarMagnifier m;
    const std::vector<unsigned> cleared = m.Picture();
    ASSERT_EQ(cleared.size(), 262u * 196u);
    const unsigned* bits = m.Picture().data();
    const auto pixel = [&m](int x, int y) { return m.Picture()[static_cast<size_t>(y) * 262 + x]; };

    const auto merged = flat(400, 300, 0x4000), processed = flat(400, 300, 0xC000);
    ASSERT_TRUE(m.Draw(merged.data(), 400, 300, processed.data(), 400, 300));
    EXPECT_EQ(m.Picture().data(), bits);
    EXPECT_EQ(pixel(40, 40), 0xFF404040u);
    EXPECT_EQ(pixel(200, 40), 0xFFC0C0C0u);
    const std::vector<unsigned> drawn = m.Picture();

    // A post-processed picture of another size than the merged one, or a missing one, leaves the picture.
    const auto larger = flat(800, 600, 0xFFFF);
    EXPECT_FALSE(m.Draw(merged.data(), 400, 300, larger.data(), 800, 600));
    EXPECT_FALSE(m.Draw(merged.data(), 400, 300, nullptr, 400, 300));
    EXPECT_FALSE(m.Draw(nullptr, 400, 300, processed.data(), 400, 300));
    EXPECT_EQ(m.Picture(), drawn);

    m.Clear();
    EXPECT_EQ(m.Picture(), cleared);
    EXPECT_EQ(m.Picture().data(), bits);
}
