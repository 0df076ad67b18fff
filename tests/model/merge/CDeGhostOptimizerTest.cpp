// The automatic de-ghosting search against fake merges whose luminance follows the blend fraction.
#include <cmath>
#include <functional>
#include <vector>

#include <QStringList>
#include <gtest/gtest.h>

#include "CDeGhostOptimizer.h"

namespace {

struct FakeMerges {
    std::function<float(int method, float blend)> picture;
    int method = 2;
    std::vector<int> selected;
    std::vector<float> blends;
    QStringList log;

    CDeGhostOptimizer::STrials trials()
    {
        return {4, [this](int i) { selected.push_back(method = i); },
                [this](float b) {
                    blends.push_back(b);
                    return picture(method, b);
                },
                [this](const QString& line) { log << line; }};
    }
};

}  // namespace

TEST(CDeGhostOptimizer, MethodSearchAndBisection)
{
    struct Case {
        const char* name;
        std::function<float(int, float)> picture;
        int method;
        int bisections;
    };
    const Case cases[] = {
        // Method 0 spans 0.4 of L0 = 0.6: kept at once. Linear in b: the target 0.8 of the way to L1 lies at 0.8.
        {"first method spans enough", [](int, float b) { return 0.6f - 0.4f * b; }, 0, 3},
        // Methods 0 and 1 change nothing; method 2 spans; a curve that meets the target at 0.5 stops there.
        {"third method, target at 0.5",
         [](int m, float b) { return m < 2 ? 0.5f : 0.5f - 0.5f * (b <= 0.5f ? 1.6f * b : 0.8f + 0.4f * (b - 0.5f)); },
         2, 0},
        // A step the target never lies within tolerance of: seven further trials, then it stops.
        {"step picture", [](int, float b) { return b < 0.3f ? 0.6f : 0.2f; }, 0, 7},
        // No picture: luminance 0 everywhere; the span 0 is not below 0.1 x 0, so entry 0 is kept.
        {"empty picture", [](int, float) { return 0.0f; }, 0, 0},
        // No method spans enough: the last stays selected.
        {"flat pictures", [](int, float) { return 0.5f; }, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMerges fake{c.picture};
        const CDeGhostOptimizer::SResult r = CDeGhostOptimizer::Run(fake.trials());
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(int(fake.selected.size()), c.method + 1);
        EXPECT_EQ(r.bisections, c.bisections);
        EXPECT_LE(r.bisections, CDeGhostOptimizer::kMaxBisections);
        EXPECT_EQ(r.merges, int(fake.blends.size())) << "every trial merges and measures anew";
        EXPECT_EQ(fake.blends.size(), std::size_t(2 * (c.method + 1) + 1 + c.bisections));
        EXPECT_EQ(fake.blends.back(), r.blend);
        EXPECT_EQ(std::fmod(r.blend * 256.0f, 1.0f), 0.0f) << "a multiple of 1/256";
        ASSERT_FALSE(fake.log.isEmpty());
        EXPECT_TRUE(fake.log[0].startsWith("Auto DeGhost: ")) << fake.log[0].toStdString();
        EXPECT_TRUE(fake.log[0].contains(" -> span: "));
        EXPECT_TRUE(fake.log.back().startsWith(" Iteration: ")) << fake.log.back().toStdString();
    }
    FakeMerges linear{[](int, float b) { return 0.6f - 0.4f * b; }};
    const CDeGhostOptimizer::SResult r = CDeGhostOptimizer::Run(linear.trials());
    EXPECT_NEAR(r.blend, 0.8f, 1.0f / 32) << "bisection homes in on the target fraction";
    EXPECT_EQ(linear.log[0], "Auto DeGhost: 0.6/0.2 -> span: 0.4");
}
