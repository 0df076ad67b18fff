// Weight painting of a session without a window: the colours chosen around the master, the exposure
// a checked colour paints, the colours that still have an exposure, a stroke on it, the full erase and de-ghost, and the questions before
// them as the options in the settings folder ask them.
#include <gtest/gtest.h>

#include <QFile>
#include <array>
#include <vector>

#include "CExposure.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "CWeightPainting.h"
#include "LoadedSession.h"
#include "ScriptedPrompt.h"

namespace {

// The series index of each colour's exposure; -1 for none.
std::array<int, 3> colourIndices(ModelTest::LoadedSession& loaded)
{
    std::array<int, 3> indices{};
    // indexOf yields -1 both for a null pointer and for one that is not in the series, so an unset
    // colour and a foreign exposure look alike here.
    for (std::size_t c = 0; c < 3; ++c)
        indices[c] = int(loaded.Series().m_vExposures.indexOf(loaded.Session().WeightColorExposures()[c]));
    return indices;
}

// One loaded session serves all cases, so each case has to set the master and all five active
// flags itself.
TEST(WeightPainting, ColoursAreChosenAroundTheMasterAmongTheActiveExposures)
{
    ModelTest::LoadedSession loaded(5, 48, 32);
    ASSERT_TRUE(loaded.Loaded());
    CExposureSeries& series = loaded.Series();
    struct Case {
        const char* name;
        int master;
        std::array<bool, 5> active;
        std::array<int, 3> expected;  // red, green, blue
    };
    // Green is the first active exposure from the master upwards, red the nearest active one
    // below, blue the next active one above green. With master 1 and only 0, 3 and 4 active, green
    // becomes 3, red 0 and blue 4. Without a green all three stay empty, even though 0 to 2 are
    // active in the last row.
    const Case cases[] = {
        {"all active, master in the middle", 2, {true, true, true, true, true}, {1, 2, 3}},
        {"master first", 0, {true, true, true, true, true}, {-1, 0, 1}},
        {"master last", 4, {true, true, true, true, true}, {3, 4, -1}},
        {"inactive master: green moves up", 1, {true, false, false, true, true}, {0, 3, 4}},
        {"inactive neighbours are skipped", 2, {true, false, true, false, true}, {0, 2, 4}},
        {"nothing active from the master on", 3, {true, true, true, false, false}, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        series.SetMaster(series.At(c.master));
        for (int i = 0; i < 5; ++i) series.At(i)->m_bActive = c.active[std::size_t(i)];
        // The painting object is a temporary: the choice is stored in the session, where
        // colourIndices reads it back.
        CWeightPainting(loaded.Session()).AutoSelectColours();
        EXPECT_EQ(colourIndices(loaded), c.expected);
    }

    // The checked colour's exposure: blue before green before red.
    series.SetMaster(series.At(2));
    // The last case left exposures 3 and 4 inactive; with all active again around master 2 the
    // colours are 1, 2 and 3, which the next expectations rely on.
    for (int i = 0; i < 5; ++i) series.At(i)->m_bActive = true;
    CWeightPainting painting(loaded.Session());
    painting.AutoSelectColours();
    EXPECT_EQ(painting.ExposureIndex({true, false, false}), 1);
    EXPECT_EQ(painting.ExposureIndex({true, true, false}), 2);
    EXPECT_EQ(painting.ExposureIndex({true, true, true}), 3);
    EXPECT_EQ(painting.ExposureIndex({false, false, false}), -1);
    // A checked colour whose slot is empty gives -1, just like no checked colour. The slot is read
    // at the call, so no new selection is needed.
    loaded.Session().WeightColorExposures()[2] = nullptr;
    EXPECT_EQ(painting.ExposureIndex({false, false, true}), -1);

    // A colour counts while its exposure is in the series.
    EXPECT_EQ(painting.ColoursWithExposure(), (std::array<bool, 3>{true, true, false}));
    // This pointer is not null but belongs to no series, so red drops out by membership alone.
    CExposure stranger;
    loaded.Session().WeightColorExposures()[0] = &stranger;
    EXPECT_EQ(painting.ColoursWithExposure(), (std::array<bool, 3>{false, true, false}));
}

TEST(WeightPainting, AStrokePaintsOneMapAndEraseAndDeGhostReplaceAllOfThem)
{
    ModelTest::LoadedSession loaded(3, 96, 64);
    ASSERT_TRUE(loaded.Loaded());
    CExposureSeries& series = loaded.Series();
    const std::size_t pixels = std::size_t(series.m_uiWidth) * series.m_uiHeight;
    // Counts the non-zero weights of one exposure. A missing map counts as 0, so never painted and
    // erased look the same.
    const auto painted = [&](int e) {
        const short* map = series.At(e)->m_psManualWeight;
        int n = 0;
        for (std::size_t i = 0; map && i < pixels; ++i) n += map[i] != 0;
        return n;
    };
    CWeightPainting painting(loaded.Session());
    CWeightStroke::SView view;
    view.zoomSlider = 0.095477f;  // 100 %: label pixels are picture pixels
    CWeightStroke::SStroke stroke;
    stroke.tool = CWeightStroke::eBrush;
    stroke.points = {QPoint(40, 30)};
    stroke.diameter = 20.0f;
    stroke.opacity = 2.0f;
    // Three exposures allow the indices 0 to 2; the first value past either end is refused.
    EXPECT_FALSE(painting.ApplyStroke(3, stroke, view));
    EXPECT_FALSE(painting.ApplyStroke(-1, stroke, view));
    ASSERT_TRUE(painting.ApplyStroke(1, stroke, view));
    EXPECT_GT(painted(1), 0);
    EXPECT_EQ(painted(0), 0);
    EXPECT_EQ(painted(2), 0);
    // The map is stored row by row, so the stroke's only point (40, 30) lies at 30 * width + 40,
    // which is 2920 for a width of 96.
    EXPECT_NE(series.At(1)->m_psManualWeight[30 * series.m_uiWidth + 40], 0);
    // The merge takes the painted map.
    const std::vector<unsigned short> before = loaded.Merged();
    ASSERT_TRUE(loaded.Session().Remerge(false));
    EXPECT_NE(loaded.Merged(), before);

    ASSERT_TRUE(painting.Erase());
    for (int e = 0; e < 3; ++e) EXPECT_EQ(painted(e), 0) << e;
    EXPECT_TRUE(painting.DeGhost());
    // Closing comes last because every call after it must fail. Index 0 was in range before, so
    // the refusal below comes from the closed session.
    loaded.Session().Close();
    EXPECT_FALSE(painting.Erase());
    EXPECT_FALSE(painting.DeGhost());
    EXPECT_FALSE(painting.ApplyStroke(0, stroke, view));
}

TEST(WeightPainting, TheQuestionsFollowTheSafetyOption)
{
    ModelTest::LoadedSession loaded(1, 16, 16);
    COptionsStore& options = loaded.Session().Options();
    CWeightPainting painting(loaded.Session());
    struct Case {
        const char* name;
        bool safeBox;
        int answer;
        bool expected;
        bool asked;
    };
    // The answer is the button's index, -1 for a closed question. The last row scripts a refusal
    // yet expects true, which shows that the answer is not consulted when safety is off.
    const Case cases[] = {
        {"safety on: asked, Ja", true, 0, true, true},
        {"safety on: asked, Nein", true, 1, false, true},
        {"safety on: closed", true, -1, false, true},
        {"safety off: not asked", false, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.m_bAutoSafeBox = c.safeBox;
        for (bool deGhost : {true, false}) {
            // A new prompt for each question keeps the count of asked questions from carrying
            // over.
            ScriptedPrompt prompt({c.answer});
            const bool go = deGhost ? painting.ConfirmDeGhost(prompt) : painting.ConfirmErase(prompt);
            EXPECT_EQ(go, c.expected);
            // This has to be an ASSERT: asked[0] below must not be read from an empty list.
            ASSERT_EQ(prompt.asked.size(), c.asked ? 1u : 0u);
            if (c.asked) {
                EXPECT_EQ(prompt.asked[0].title, deGhost ? "automatische Geisterbildkorrektur" : "Weightmaps löschen");
            }
        }
    }
    // The restore point before painting follows its option as it is at that moment.
    EXPECT_FALSE(painting.RestorePointOnOpen());
    // The same painting object sees the change, so the option is not cached at construction.
    options.m_bAutoUndoHDRpaint = true;
    EXPECT_TRUE(painting.RestorePointOnOpen());
}

}  // namespace
