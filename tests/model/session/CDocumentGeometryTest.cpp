// The geometry commands of a session without a window: the series crop (widened to the minimum
// size after a warning), turns and mirrors checked pixel by pixel against the exposure before, and
// the alignment buttons, which merge at once.
#include <gtest/gtest.h>

#include <vector>

#include "CDocumentGeometry.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "LoadedSession.h"
#include "SCropData.h"
#include "ScriptedPrompt.h"

namespace {

// The samples of a w x h 16-bit RGB picture.
std::vector<unsigned short> samples(const unsigned short* p, int w, int h)
{
    return std::vector<unsigned short>(p, p + std::size_t(w) * h * 3);
}

TEST(DocumentGeometry, TheCropTakesEveryExposureToItsRectangleWidenedToTheMinimum)
{
    ModelTest::LoadedSession loaded(3, 640, 520);
    ASSERT_TRUE(loaded.Loaded());
    CDocumentGeometry geometry(loaded.Session());
    ScriptedPrompt prompt;
    EXPECT_FALSE(geometry.Crop(nullptr, prompt));
    EXPECT_EQ(loaded.Series().m_uiWidth, 640u);

    struct Case {
        const char* name;
        SCropData::SRect rect;
        unsigned width, height;
        bool warned;
    };
    // Each case crops the result of the one before.
    const Case cases[] = {
        {"large enough: as asked", {0.0f, 0.0f, 0.9f, 1.0f}, 576, 520, false},
        {"too low: the height grows to 500", {0.0f, 0.2f, 1.0f, 0.8f}, 576, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.asked.clear();
        SCropData data;
        data.rectRel = c.rect;
        ASSERT_TRUE(geometry.Crop(&data, prompt));
        EXPECT_EQ(loaded.Series().m_uiWidth, c.width);
        EXPECT_EQ(loaded.Series().m_uiHeight, c.height);
        for (const CExposure* e : loaded.Series().m_vExposures) {
            EXPECT_EQ(e->m_uiWidth, c.width);
            EXPECT_EQ(e->m_uiHeight, c.height);
        }
        ASSERT_EQ(prompt.asked.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(prompt.asked[0].title, "Warnung");
            EXPECT_EQ(prompt.asked[0].icon, IPrompt::EIcon::eWarning);
        }
    }
}

TEST(DocumentGeometry, TurnsAndMirrorsMoveEveryPixelWhereItBelongs)
{
    ModelTest::LoadedSession loaded(3, 48, 32);
    ASSERT_TRUE(loaded.Loaded());
    CDocumentGeometry geometry(loaded.Session());
    const CExposure& e = *loaded.Series().At(0);
    const int w = int(e.m_uiWidth), h = int(e.m_uiHeight);
    const std::vector<unsigned short> before = samples(e.m_pusBuffer, w, h);
    const auto at = [&](const std::vector<unsigned short>& p, int width, int x, int y, int c) {
        return p[(std::size_t(y) * width + x) * 3 + c];
    };
    struct Case {
        const char* name;
        void (CExposureSeries::*op)();
        bool turned;
        // Where the pixel (x, y) of the picture before lands in the picture after (W x H).
        std::pair<int, int> (*target)(int x, int y, int w, int h);
    };
    const Case cases[] = {
        {"mirror", &CExposureSeries::Mirror, false, [](int x, int y, int w, int) { return std::pair(w - 1 - x, y); }},
        {"flip", &CExposureSeries::Flip, false, [](int x, int y, int, int h) { return std::pair(x, h - 1 - y); }},
        {"rotate left", &CExposureSeries::RotateLeft, true,
         [](int x, int y, int w, int) { return std::pair(y, w - 1 - x); }},
        {"rotate right", &CExposureSeries::RotateRight, true,
         [](int x, int y, int, int h) { return std::pair(h - 1 - y, x); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned short> start = samples(e.m_pusBuffer, int(e.m_uiWidth), int(e.m_uiHeight));
        const int sw = int(e.m_uiWidth), sh = int(e.m_uiHeight);
        ASSERT_TRUE(geometry.Transform(c.op));
        const int W = int(e.m_uiWidth), H = int(e.m_uiHeight);
        ASSERT_EQ(W, c.turned ? sh : sw);
        ASSERT_EQ(H, c.turned ? sw : sh);
        const std::vector<unsigned short> after = samples(e.m_pusBuffer, W, H);
        int wrong = 0;
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x) {
                const auto [tx, ty] = c.target(x, y, sw, sh);
                for (int k = 0; k < 3; ++k) wrong += at(start, sw, x, y, k) != at(after, W, tx, ty, k);
            }
        EXPECT_EQ(wrong, 0);
    }
    // Mirror and flip make half a turn; left and right undo each other.
    ASSERT_EQ(int(e.m_uiWidth), w);
    const std::vector<unsigned short> now = samples(e.m_pusBuffer, w, h);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) wrong += at(before, w, x, y, k) != at(now, w, w - 1 - x, h - 1 - y, k);
    EXPECT_EQ(wrong, 0);

    loaded.Session().Close();
    EXPECT_FALSE(geometry.Transform(&CExposureSeries::Mirror));
    EXPECT_FALSE(geometry.Align(true, false, false));
}

TEST(DocumentGeometry, AlignmentSlidersAndTheMergeAfterAligning)
{
    struct Case {
        float slider, expected;
    };
    for (const Case& c : {Case{0.0f, 0.2f}, Case{0.25f, 0.35f}, Case{0.5f, 0.5f}, Case{0.8f, 0.8f}})
        EXPECT_FLOAT_EQ(CDocumentGeometry::AlignmentSliderValue(c.slider), c.expected) << c.slider;

    ModelTest::LoadedSession loaded(3, 128, 96);
    ASSERT_TRUE(loaded.Loaded());
    int merges = 0;
    QObject::connect(&loaded.Session(), &CDocumentSession::busyChanged, [&merges](bool busy) { merges += busy; });
    const std::vector<unsigned short> before = loaded.Merged();
    // The exposures are already in place: the alignment keeps them, and the merge runs again.
    ASSERT_TRUE(CDocumentGeometry(loaded.Session()).Align(true, false, false));
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(loaded.Merged().size(), before.size());
}

}  // namespace
