// The retouch window's buffers: sizes refused before anything is allocated (zero, and pictures
// whose RGB values overflow the buffers' 32-bit counts), what a render needs, and the render's
// order: stencils copied from the untouched picture, not from what earlier stencils wrote.
#include <gtest/gtest.h>

#include <vector>

#include "CStencilPictures.h"

namespace {

struct Case {
    const char* name;
    unsigned w, h;
    bool ok;
};

}  // namespace

TEST(CStencilPictures, SizesAndWhatARenderNeeds)
{
    const Case cases[] = {{"zero width", 0, 10, false},
                          {"zero height", 10, 0, false},
                          {"values beyond 32 bits", 40000, 40000, false},
                          {"values beyond 32 bits after wrapping", 65536, 65536, false},
                          {"small", 7, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CStencilPictures p;
        EXPECT_EQ(p.Create(c.w, c.h), c.ok);
        EXPECT_EQ(p.IsValid(), c.ok);
        EXPECT_EQ(p.WorkBytes(), c.ok ? std::size_t(c.w) * c.h * 6 : 0u);
        EXPECT_EQ(p.DisplayBytes(), c.ok ? std::size_t(c.w) * c.h * 4 : 0u);
    }
    CStencilPictures p;
    const std::vector<unsigned short> picture(7 * 5 * 3, 1000);
    EXPECT_TRUE(p.Render(picture.data(), nullptr, false, 0.0f).isNull()) << "no buffers";
    ASSERT_TRUE(p.Create(7, 5));
    EXPECT_TRUE(p.Render(nullptr, nullptr, false, 0.0f).isNull()) << "no picture";
    const QImage image = p.Render(picture.data(), nullptr, false, 0.0f);
    EXPECT_EQ(image.size(), QSize(7, 5));
    p.Free();
    EXPECT_FALSE(p.IsValid());
    EXPECT_EQ(p.WorkBytes() + p.DisplayBytes(), 0u);
}

TEST(CStencilPictures, RenderCopiesFromTheUntouchedPictureTheEngineInPlaceFromWhatItWrote)
{
    // Three columns of 20 x 20 pixels: 10000, 20000, 30000. Stencil 0 copies the middle over the
    // left, stencil 1 the left over the right (centres only: radius 0 copies one pixel).
    const int w = 60, h = 20;
    std::vector<unsigned short> picture(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) picture[(std::size_t(y) * w + x) * 3 + c] = (x / 20 + 1) * 10000;
    SStencilRawData raw;
    raw.uiCount = 2;
    const float left = 10.5f / w, middle = 30.5f / w, right = 50.5f / w, row = 10.5f / h;
    raw.afDstX[0] = left, raw.afSrcX[0] = middle;
    raw.afDstX[1] = right, raw.afSrcX[1] = left;
    raw.afDstY[0] = raw.afDstY[1] = raw.afSrcY[0] = raw.afSrcY[1] = row;
    raw.afRadius[0] = raw.afRadius[1] = 0.0f;

    CStencilPictures p;
    ASSERT_TRUE(p.Create(w, h));
    ASSERT_FALSE(p.Render(picture.data(), &raw, false, 0.0f).isNull());
    const auto at = [w](const unsigned short* rgb, int x, int y) { return rgb[(std::size_t(y) * w + x) * 3]; };
    EXPECT_EQ(at(p.Work(), 10, 10), 20000);
    EXPECT_EQ(at(p.Work(), 50, 10), 10000) << "the window shows each source as it is in the picture";

    std::vector<unsigned short> inPlace = picture;
    ASSERT_TRUE(CStencilPictures::ApplyAll(raw, inPlace.data(), w, h));
    EXPECT_EQ(at(inPlace.data(), 10, 10), 20000);
    EXPECT_EQ(at(inPlace.data(), 50, 10), 20000) << "in place a later stencil reads what an earlier wrote";
    EXPECT_FALSE(CStencilPictures::ApplyAll(SStencilRawData(), inPlace.data(), w, h));
    EXPECT_FALSE(CStencilPictures::ApplyAll(raw, nullptr, w, h));
}
