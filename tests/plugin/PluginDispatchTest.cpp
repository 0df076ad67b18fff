// The filter's entry point through the test host: which calls have effects, the mode check of prepare, the
// rectangles after each selector and which code the host sees.
#include <gtest/gtest.h>

#include <filesystem>

#include "PluginGlobals.h"
#include "PluginHostFixture.h"
#include "PluginTestFolders.h"

using PluginTest::PluginHostTest;

namespace {

bool isEmpty(const FilterRect32& r) { return r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0; }
// Emptied means all four edges are zero; a rectangle without area, such as {1, 1, 1, 1}, does not
// pass.
bool isEmpty(const FilterRect16& r) { return r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0; }

}  // namespace

// Each call leaves out one pointer: the record, the data slot, then the result. The last one uses
// the start selector, so an export begun in spite of the null would leave its folder behind.
TEST_F(PluginHostTest, NullArgumentsHaveNoEffect)
{
    std::intptr_t data = 0;
    // A value no call here should write: even a success code of 0 stored by mistake would show.
    std::int16_t result = 77;
    m_host.CallEntry(filterSelectorParameters, nullptr, &data, &result);
    m_host.CallEntry(filterSelectorParameters, &m_host.Record(), nullptr, &result);
    m_host.CallEntry(filterSelectorStart, &m_host.Record(), &data, nullptr);
    EXPECT_EQ(result, 77);
    EXPECT_EQ(data, 0);
    EXPECT_EQ(m_host.LiveHandles(), 0u);
    EXPECT_TRUE(m_host.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(ExportFolder()));
}

// The host's log is the evidence here: it shows the order of the handle calls as well as their
// number, so a second allocation or a lock left open would change it.
TEST_F(PluginHostTest, ParametersAndUnknownSelectorsAllocateTheGlobals)
{
    EXPECT_EQ(m_host.RunSelector(filterSelectorParameters), 0);
    ASSERT_EQ(m_host.LiveHandles(), 1u);
    const std::intptr_t handle = m_host.DataSlot();
    EXPECT_NE(handle, 0);
    // A selector the filter does not know still locks and unlocks the globals and reports success.
    EXPECT_EQ(m_host.RunSelector(9), 0);
    EXPECT_EQ(m_host.LiveHandles(), 1u) << "the second call locks the same globals";
    EXPECT_EQ(m_host.DataSlot(), handle);
    // One newHandle for two calls, and each lock is released before the call's result is logged.
    // The size is taken from SGlobals, so the test follows a change of that type.
    const std::vector<std::string> expected = {"newHandle size=" + std::to_string(sizeof(SGlobals)),
                                               "lockHandle",
                                               "unlockHandle",
                                               "selector 1 result=0",
                                               "lockHandle",
                                               "unlockHandle",
                                               "selector 9 result=0"};
    EXPECT_EQ(m_host.Lines(), expected);

    // A host whose data slot holds a handle too small for the globals is refused, not written past.
    CPluginHost other;
    std::string error;
    ASSERT_TRUE(other.Load(BRELVIO_FILTER_LIBRARY, error));
    // Puts an 8-byte handle into the slot before the first call, so the filter finds a handle
    // there and must check its size before it uses it.
    other.DataSlot() = reinterpret_cast<std::intptr_t>(other.Record().handleProcs->newProc(8));
    EXPECT_EQ(other.RunSelector(filterSelectorParameters), filterMemFullErr);
}

// Refusal has to come before any effect: the request for 32-bit coordinates is still unset after
// each case, and no export folder exists at the end.
TEST_F(PluginHostTest, PrepareRefusesUnsupportedModesAndWritesNothing)
{
    struct Case {
        const char* name;
        std::int16_t imageMode;
        std::int16_t depth;
        std::int16_t planes;
    };
    // The first six cases fail by their mode. The last three name grey or RGB, but with a depth or
    // a number of planes that does not go with it, so a check of the mode alone would let them
    // through.
    const Case cases[] = {
        {"CMYK", hostModeCMYKColor, 8, 4},
        {"Lab", hostModeLabColor, 8, 3},
        {"indexed", hostModeIndexedColor, 8, 1},
        {"bitmap", hostModeBitmap, 1, 1},
        {"multichannel", hostModeMultichannel, 8, 2},
        {"duotone", hostModeDuotone, 8, 1},
        {"grey of depth 1", hostModeGrayScale, 1, 1},
        {"RGB of depth 12", hostModeRGB48, 12, 3},
        {"RGB with two planes", hostModeRGBColor, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_host.SetDocument(CHostDocument::Make(4, 2, 3, 8));
        // Only the record's description is changed; the document behind it stays 4 x 2 RGB of 8
        // bits.
        m_host.Record().imageMode = c.imageMode;
        m_host.Record().depth = c.depth;
        m_host.Record().planes = c.planes;
        EXPECT_EQ(m_host.RunSelector(filterSelectorPrepare), filterBadModeErr);
        EXPECT_EQ(m_host.BigDocument().PluginUsing32BitCoordinates, 0);
    }
    EXPECT_FALSE(std::filesystem::exists(ExportFolder()));

    // A picture that passes the mode check, so the code below can only come from the missing
    // big-document record.
    m_host.SetDocument(CHostDocument::Make(4, 2, 3, 8));
    m_host.SetBigDocument(false);
    EXPECT_EQ(m_host.RunSelector(filterSelectorPrepare), filterParamErr) << "a host without the big-document record";
}

// Selectors 1 and 2 run first, as in a host's normal sequence, since it is prepare that asks for
// the 32-bit coordinates.
TEST_F(PluginHostTest, PrepareAsksForThirtyTwoBitCoordinatesAndTheOtherCallsEmptyTheRectangles)
{
    m_host.SetDocument(CHostDocument::Make(40, 30, 1, 16));
    EXPECT_EQ(Run({1, 2}), (std::vector<std::int16_t>{0, 0}));
    EXPECT_EQ(m_host.Record().bufferSpace, 0);
    EXPECT_EQ(m_host.BigDocument().PluginUsing32BitCoordinates, 1);

    for (std::int16_t selector : {filterSelectorContinue, filterSelectorFinish}) {
        SCOPED_TRACE(selector);
        // Filled anew before each selector; otherwise the zeros left by the first call would let
        // the second pass without doing anything.
        m_host.BigDocument().inRect32 = {1, 2, 3, 4};
        m_host.BigDocument().outRect32 = {1, 2, 3, 4};
        m_host.BigDocument().maskRect32 = {1, 2, 3, 4};
        EXPECT_EQ(m_host.RunSelector(selector), 0);
        EXPECT_TRUE(isEmpty(m_host.BigDocument().inRect32));
        EXPECT_TRUE(isEmpty(m_host.BigDocument().outRect32));
        EXPECT_TRUE(isEmpty(m_host.BigDocument().maskRect32));
    }

    // Without 32-bit coordinates the 16-bit rectangles are the ones emptied.
    m_host.SetDocument(CHostDocument::Make(40, 30, 1, 16));
    // No prepare runs after this, so continue has to choose the 16-bit rectangles without having
    // been granted 32-bit coordinates.
    m_host.SetBigDocument(false);
    m_host.Record().inRect = {1, 2, 3, 4};
    m_host.Record().outRect = {1, 2, 3, 4};
    m_host.Record().maskRect = {1, 2, 3, 4};
    EXPECT_EQ(m_host.RunSelector(filterSelectorContinue), 0);
    EXPECT_TRUE(isEmpty(m_host.Record().inRect));
    EXPECT_TRUE(isEmpty(m_host.Record().outRect));
    EXPECT_TRUE(isEmpty(m_host.Record().maskRect));
}

// Covers the rule from both sides: through whole start calls with one fault each, then directly on
// the function that stores the codes.
TEST_F(PluginHostTest, TheHostSeesTheFirstFailureOfACall)
{
    struct Case {
        const char* name;
        std::function<void(CPluginHost&)> setUp;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"an advanceState failure is passed on", [](CPluginHost& h) { h.SetAdvanceStateResult(-4711); }, -4711},
        {"a cancel after the first chunk", [](CPluginHost& h) { h.SetAbortAfter(1); }, filterUserCanceledErr},
        {"no advanceState callback", [](CPluginHost& h) { h.SetWithoutAdvanceState(true); }, filterParamErr},
        {"an input buffer missing is a failed precondition", [](CPluginHost& h) { h.SetHandOutNoData(true); },
         filterBadParameterErr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A host of its own for each case, so that one case's fault settings cannot reach the
        // next.
        CPluginHost host;
        std::string error;
        ASSERT_TRUE(host.Load(BRELVIO_FILTER_LIBRARY, error));
        // A row of 2,500 pixels is more than the 1,000 a converter takes at once, so the export
        // needs several chunks and a cancel after the first still has work to cut off.
        host.SetDocument(CHostDocument::Make(2500, 2, 3, 8));
        c.setUp(host);
        // Both calls must succeed, so that the failure below belongs to start alone.
        EXPECT_EQ(host.RunSelector(filterSelectorParameters), 0);
        EXPECT_EQ(host.RunSelector(filterSelectorPrepare), 0);
        // The emptied rectangles that follow the failure succeed and leave its code standing.
        host.BigDocument().maskRect32 = {1, 1, 2, 2};
        EXPECT_EQ(host.RunSelector(filterSelectorStart), c.expected);
        EXPECT_TRUE(isEmpty(host.BigDocument().inRect32));
        EXPECT_TRUE(isEmpty(host.BigDocument().maskRect32));
        // The export ends at its first failure: a second request to the host would raise this to
        // 2. Without the callback the count stays 0.
        EXPECT_LE(host.AdvanceStateCalls(), 1);
        // A failure belongs to its own call and is not carried into the next one.
        EXPECT_EQ(host.RunSelector(filterSelectorFinish), 0) << "the next call starts afresh";
    }

    // Two failures of one call: the stored word keeps the first.
    std::int16_t word = 0;
    // tStoreResult writes through this global pointer. It is aimed at a local here and has to be
    // set back to null before that local goes out of scope.
    gpResult = &word;
    tStoreResult(filterParamErr);
    tStoreResult(filterOpenErr);
    // A later success must not clear the code: after -param, open and no error- the word still
    // holds the first of them.
    tStoreResult(filterNoErr);
    gpResult = nullptr;
    EXPECT_EQ(word, filterParamErr);
}

TEST_F(PluginHostTest, TheAboutCallHandsItsTextOverAndNeedsNoGlobals)
{
    EXPECT_EQ(m_host.RunSelector(filterSelectorAbout), filterNoErr);
    // No newHandle or lockHandle line appears: the about call is answered before any globals are
    // set up. The empty entries are the blank lines of the text, which the host logs one by one.
    const std::vector<std::string> expected = {"about: Brelvio 5 Plugin (64-Bit) v1.11",
                                               "about: ",
                                               "about: ",
                                               "about: A Filter plug-in module for Adobe Photoshop\xc2\xae.",
                                               "about: ",
                                               "about: \xc2\xa9 2026 Vardalen. All rights reserved.",
                                               "selector 0 result=0"};
    EXPECT_EQ(m_host.Lines(), expected);
    EXPECT_EQ(m_host.DataSlot(), 0) << "the data slot stays untouched";
    EXPECT_EQ(m_host.LiveHandles(), 0u);

    // The log grows from call to call, so the first text has to go before the second call can be
    // compared.
    m_host.ClearLines();
    // A host that offers no way to show the text is no error: the call still succeeds and just
    // logs its result.
    m_host.SetWithoutAboutText(true);
    EXPECT_EQ(m_host.RunSelector(filterSelectorAbout), filterNoErr);
    EXPECT_EQ(m_host.Lines(), std::vector<std::string>{"selector 0 result=0"});
}
