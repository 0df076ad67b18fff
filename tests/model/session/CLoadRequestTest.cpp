// What one load command takes: at most the series' maximum of files, the rest left out after a
// notice, and the progress categories the load options open.
#include <gtest/gtest.h>

#include "CExposureSeries.h"
#include "CLoadRequest.h"
#include "IWindowSettings.h"
#include "ScriptedPrompt.h"

namespace {

// With room for the whole list nothing is asked. With more, the list is cut to its first kMax
// entries after a single notice, however many are left out.
TEST(LoadRequest, AtMostTheSeriesMaximumIsLoadedAfterANotice)
{
    constexpr int kMax = CExposureSeries::kMaxExposures;
    // The counts lie on both sides of the limit: kMax itself passes without a notice, kMax + 1
    // drops one path and 3 * kMax drops two thirds of them.
    for (int n : {0, 1, kMax, kMax + 1, 3 * kMax}) {
        SCOPED_TRACE(n);
        QStringList paths;
        for (int i = 0; i < n; ++i) paths << QString("/photos/%1.tif").arg(i);
        // A new prompt for each count, so that asked holds the notices of this one call.
        ScriptedPrompt prompt({0});
        const QStringList taken = CLoadRequest::Capped(paths, prompt);
        EXPECT_EQ(taken, paths.mid(0, kMax));  // the first ones, in order
        // An assertion rather than an expectation, because asked[0] is read below and must exist.
        ASSERT_EQ(prompt.asked.size(), n > kMax ? 1u : 0u);
        if (n > kMax) {
            EXPECT_EQ(prompt.asked[0].title, "Hinweis");
            EXPECT_EQ(prompt.asked[0].text, QString("Es können maximal %1 Bilder geladen werden.").arg(kMax));
        }
    }
}

// Three categories are always expected; alignment, optimisation and de-ghosting add at most one
// each. Alignment adds its one only when it is on and at least one of its kinds is too, and
// several kinds together still count once: "everything" gives 3 + 1 + 1 + 1 = 6, not 8.
TEST(LoadRequest, EachLoadStepThatIsOnOpensACategory)
{
    struct Case {
        const char* name;
        bool alignment, shift, rotate, micro, optimize, deGhost;
        int expected;
    };
    const Case cases[] = {
        {"plain load", false, false, false, false, false, false, 3},
        {"alignment without a kind", true, false, false, false, false, false, 3},
        {"shift only when the alignment is on", false, true, true, true, false, false, 3},
        {"alignment by shift", true, true, false, false, false, false, 4},
        {"alignment by rotation", true, false, true, false, false, false, 4},
        {"alignment by micro details", true, false, false, true, false, false, 4},
        {"optimisation", false, false, false, false, true, false, 4},
        {"de-ghosting", false, false, false, false, false, true, 4},
        {"everything", true, true, true, true, true, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SLoadOptions o;
        o.alignment = c.alignment;
        o.alignShift = c.shift;
        o.alignRotate = c.rotate;
        // Zoom stays off in all rows, so the alignment rows depend on shift, rotation and micro
        // details alone.
        o.alignZoom = false;
        o.alignMicroDetails = c.micro;
        o.optimize = c.optimize;
        o.deGhost = c.deGhost;
        EXPECT_EQ(CLoadRequest::ProgressCategories(o), c.expected);
    }
}

}  // namespace
