// The animation's frames: the web and video sizes and the place on the canvas, the wipe through the exposures
// with its strip borders, the result frames, and the border the video always leaves out.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "CAnimationFrames.h"
#include "ModelTestSupport.h"

namespace {

using Picture = std::vector<unsigned short>;

// A picture whose every sample tells the picture, column and row it came from.
Picture tagged(int tag, int width, int height)
{
    Picture p(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned short* s = &p[(std::size_t(y) * width + x) * 3];
            s[0] = static_cast<unsigned short>(tag * 10000);
            s[1] = static_cast<unsigned short>(x);
            s[2] = static_cast<unsigned short>(y);
        }
    return p;
}

class AnimationFrames : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ModelTest::InitEngine(); }
};

TEST_F(AnimationFrames, WebAndVideoSizesAndThePlaceOnTheCanvas)
{
    struct Case {
        const char* name;
        int width, height, frameWidth;
        int webW, webH;
        int videoW, videoH, left, top;
    };
    const Case cases[] = {
        {"landscape 6000 x 4000", 6000, 4000, 0, 1280, 853, 800, 533, 0, 33},
        {"portrait 4000 x 6000", 4000, 6000, 0, 682, 1024, 400, 600, 200, 0},
        {"small 1000 x 800", 1000, 800, 0, 1000, 800, 750, 600, 25, 0},
        {"square 2000 x 2000", 2000, 2000, 0, 1280, 1280, 600, 600, 100, 0},
        {"landscape exactly 1280 wide", 1280, 720, 0, 1280, 720, 800, 450, 0, 75},
        {"width 640 asked", 6000, 4000, 640, 640, 426, 640, 426, 80, 87},
        {"width 1600 asked", 6000, 4000, 1600, 1600, 1066, 800, 533, 0, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CAnimationFrames::SSize web = CAnimationFrames::WebFrameSize(c.width, c.height, c.frameWidth);
        EXPECT_EQ(web.width, c.webW);
        EXPECT_EQ(web.height, c.webH);
        const CAnimationFrames::SPlacement video = CAnimationFrames::VideoFrame(c.width, c.height, c.frameWidth);
        EXPECT_EQ(video.width, c.videoW);
        EXPECT_EQ(video.height, c.videoH);
        EXPECT_EQ(video.left, c.left);
        EXPECT_EQ(video.top, c.top);
    }
    EXPECT_EQ(CAnimationFrames::WebFrameSize(0, 10, 0).width, 0);
    EXPECT_EQ(CAnimationFrames::VideoFrame(10, 0, 0).height, 0);
}

TEST_F(AnimationFrames, ThreeExposuresWipeThroughTheirStripsThenFiveResultFrames)
{
    const int W = 100, H = 20;  // strip borders at 33 and 66
    const Picture e0 = tagged(1, W, H), e1 = tagged(2, W, H), e2 = tagged(3, W, H), result = tagged(6, W, H);
    CAnimationFrames frames(CAnimationFrames::EKind::eWeb, 0, {e0.data(), e1.data(), e2.data()}, result.data(), W, H);
    ASSERT_TRUE(frames.Allocate());
    ASSERT_EQ(frames.Count(), 8);
    ASSERT_EQ(frames.OutputSize().width, W);  // a small source keeps its size: the frame is the work picture
    // The picture each column of frame k shows.
    const auto expected = [&](int k, int x) {
        if (k >= 3) return 6;
        for (int j = 0; j < k; ++j)
            if (x >= W * j / 3 && x < W * (j + 1) / 3) return j + 1;
        return k + 1;
    };
    for (int k = 0; k < frames.Count(); ++k) {
        SCOPED_TRACE(k);
        const unsigned short* f = frames.Frame(k);
        ASSERT_NE(f, nullptr);
        for (int y : {0, H - 1})
            for (int x = 0; x < W; ++x) {
                const unsigned short* s = f + (std::size_t(y) * W + x) * 3;
                ASSERT_EQ(s[0], expected(k, x) * 10000) << "column " << x;
                ASSERT_EQ(s[1], x);
                ASSERT_EQ(s[2], y);
            }
    }
    // The borders as the columns show them: frame 2 changes picture exactly at 33 and 66.
    CAnimationFrames again(CAnimationFrames::EKind::eWeb, 0, {e0.data(), e1.data(), e2.data()}, result.data(), W, H);
    ASSERT_TRUE(again.Allocate());
    again.Frame(0);
    again.Frame(1);
    const unsigned short* f2 = again.Frame(2);
    EXPECT_EQ(f2[32 * 3], 10000);
    EXPECT_EQ(f2[33 * 3], 20000);
    EXPECT_EQ(f2[65 * 3], 20000);
    EXPECT_EQ(f2[66 * 3], 30000);
}

TEST_F(AnimationFrames, TheVideoLeavesOutThreePercentAtEveryBorderAndLetterboxesInBlack)
{
    // A 1000 x 800 result with a red border of 3 % (30 columns, 24 rows) around a green middle.
    const int W = 1000, H = 800;
    Picture framed(std::size_t(W) * H * 3, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool border = x < 30 || x >= 970 || y < 24 || y >= 776;
            framed[(std::size_t(y) * W + x) * 3 + (border ? 0 : 1)] = 50000;
        }
    CAnimationFrames video(CAnimationFrames::EKind::eVideo, 0, {framed.data()}, framed.data(), W, H);
    ASSERT_TRUE(video.Allocate());
    ASSERT_EQ(video.OutputSize().width, 800);
    ASSERT_EQ(video.OutputSize().height, 600);
    const unsigned short* canvas = video.Frame(1);  // a result frame
    ASSERT_NE(canvas, nullptr);
    int red = 0, green = 0, blackOutside = 0, outside = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const unsigned short* s = canvas + (std::size_t(y) * 800 + x) * 3;
            if (x < 25 || x >= 775) {
                ++outside;
                blackOutside += s[0] == 0 && s[1] == 0 && s[2] == 0;
                continue;
            }
            red += s[0] > 0;
            green += s[1] == 50000;
        }
    EXPECT_EQ(red, 0);
    EXPECT_EQ(green, 750 * 600);
    EXPECT_EQ(blackOutside, outside);

    // The web frame of the automatic size keeps the whole picture, border included.
    CAnimationFrames web(CAnimationFrames::EKind::eWeb, 0, {framed.data()}, framed.data(), W, H);
    ASSERT_TRUE(web.Allocate());
    const unsigned short* f = web.Frame(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f[0], 50000);
    // An asked width takes the central rectangle there too.
    CAnimationFrames narrow(CAnimationFrames::EKind::eWeb, 500, {framed.data()}, framed.data(), W, H);
    ASSERT_TRUE(narrow.Allocate());
    const unsigned short* n = narrow.Frame(1);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n[0], 0);
    EXPECT_EQ(n[1], 50000);
}

TEST_F(AnimationFrames, MissingPicturesAllocateNothing)
{
    const Picture p = tagged(1, 8, 8);
    EXPECT_FALSE(CAnimationFrames(CAnimationFrames::EKind::eWeb, 0, {}, p.data(), 8, 8).Allocate());
    EXPECT_FALSE(CAnimationFrames(CAnimationFrames::EKind::eWeb, 0, {nullptr}, p.data(), 8, 8).Allocate());
    EXPECT_FALSE(CAnimationFrames(CAnimationFrames::EKind::eVideo, 0, {p.data()}, nullptr, 8, 8).Allocate());
    CAnimationFrames unallocated(CAnimationFrames::EKind::eWeb, 0, {p.data()}, p.data(), 8, 8);
    EXPECT_EQ(unallocated.Frame(0), nullptr);
}

}  // namespace
