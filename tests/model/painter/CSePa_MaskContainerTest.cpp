/*
 * Checks the mask container through its public calls, with a fake owner that records
 * recalculations, saves and load paths and plays back scripted answers and load results. Most
 * tests start from Open, which creates the masks, opens the container and selects a mask, then
 * edit samples directly and read back buffers, parameters, signals or log text. The container's
 * state decides what a call does: masks must exist before tInit, and a selection takes effect only
 * while the container is open. Later tests close it with Exit and create masks again, to see what
 * survives a rotation or a change of size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CSePa_Exceptions.h"
#include "CSePa_MaskContainer.h"
#include "FakeContainerOwner.h"
#include "FailingAllocations.h"
#include "MP_Status.h"

namespace {

using Desc = CSePa_MaskDescription;
using Values = std::vector<unsigned short>;

const Desc kStandard0(Desc::eSTANDARD, 0u);
const Desc kStandard1(Desc::eSTANDARD, 1u);
const Desc kComposite0(Desc::eCOMPOSITE, 0u);

Values values(const CSePa_MaskContainer::Buffer& b) { return Values(b.Data(), b.Data() + b.Count()); }
// Copies all of v without looking at b.Count(), so v must not hold more samples than the mask has
// pixels. Tests that depend on the occupied flag beforehand set it themselves.
void fill(CSePa_MaskContainer::Buffer& b, const Values& v) { std::copy(v.begin(), v.end(), b.Data()); }

// The flags of every SigUpdate the container emits.
struct UpdateSpy {
    // The lambda keeps this pointer, and the connection lasts as long as masks does. The spy must
    // therefore stay at its address and live until the last emission.
    explicit UpdateSpy(CSePa_MaskContainer& masks)
    {
        QObject::connect(&masks, &CSePa_MaskContainer::SigUpdate, [this](quint32 f) { flags.push_back(f); });
    }
    std::vector<quint32> flags;
};

// A container with 3 x 2 masks, open (initialised) with standard mask 0 selected.
struct Open {
    // Declared before masks, which is given its address: members are built in this order and
    // destroyed in reverse, so the owner outlives the container.
    FakeContainerOwner owner;
    CSePa_MaskContainer masks{&owner};
    explicit Open(Helper::CSize size = {3, 2})
    {
        // The order matters: tInit throws when no masks exist, and OnSelectMask does nothing
        // before tInit has opened the container.
        masks.tCreateMasks(size);
        masks.tInit();
        masks.OnSelectMask(kStandard0);
    }
    CSePa_MaskContainer::Buffer& Selected() { return masks.AccessSelectedMask(); }
};

TEST(CSePa_MaskContainer, OnlyEnabledSlotsAndTheSpecialMasksGetMemory)
{
    FakeContainerOwner owner;
    CSePa_MaskContainer masks(&owner);
    EXPECT_TRUE(masks.tCreateMasks({600, 400}));
    // 10 standard, 4 composite, no texture, clipboard, undo and overlay: 17 masks of 2 bytes a pixel.
    EXPECT_EQ(masks.NumAllocatedBuffers(), 17);
    // 17 masks * 240000 pixels * 2 bytes = 8160000 bytes.
    EXPECT_EQ(masks.AllocatedBytes(), 17ull * 600 * 400 * 2);
    EXPECT_TRUE(masks.AccessMask(kStandard1).IsUsable());
    EXPECT_FALSE(masks.AccessMask(Desc(Desc::eSTANDARD, Desc::eHUESHIFT)).IsAllocated());  // not offered
    masks.DestroyMasks();
    EXPECT_EQ(masks.NumAllocatedBuffers(), 0);
}

TEST(CSePa_MaskContainer, EditingTheSelectedMask)
{
    struct Case {
        const char* name;
        std::function<void(Open&)> run;
    };
    const Case cases[] = {
        {"selecting while closed does nothing",
         [](Open& o) {
             o.masks.Exit();
             // Attached after Exit, so the spy sees nothing but what the refused selection would
             // emit.
             UpdateSpy spy(o.masks);
             const int before = o.owner.recalculations;
             o.masks.OnSelectMask(kStandard1);
             EXPECT_TRUE(spy.flags.empty());
             EXPECT_EQ(o.owner.recalculations, before);
             // The selection made by Open is gone too, so a brush has no mask to work on and is
             // refused.
             EXPECT_FALSE(o.masks.IsMaskSelected());
             EXPECT_FALSE(o.masks.UtilizeSelectedMask(SSePa_Brush()));
         }},
        {"selecting while open recalculates and signals 1",
         [](Open& o) {
             UpdateSpy spy(o.masks);
             // Open has already selected a mask, so the test compares against the count so far
             // instead of a fixed number.
             const int before = o.owner.recalculations;
             o.masks.OnSelectMask(kStandard1);
             EXPECT_EQ(spy.flags, std::vector<quint32>{1u});
             EXPECT_EQ(o.owner.recalculations, before + 1);
             EXPECT_EQ(o.masks.SelectedMask(), kStandard1);
         }},
        {"undo belongs to the mask it was taken from and is used once",
         [](Open& o) {
             fill(o.Selected(), {1, 2, 3, 4, 5, 6});
             o.masks.CopySelectedMaskToUndo();
             // Overwrites the mask after the undo copy, so that 1 to 6 can come back only from the
             // undo buffer.
             fill(o.Selected(), Values(6, 9));
             o.masks.OnSelectMask(kStandard1);
             // Undo is withheld, not dropped, while another mask is selected: going back to mask 0
             // makes it available again.
             EXPECT_FALSE(o.masks.IsUndoAvailable());
             EXPECT_FALSE(o.masks.CopyUndoToSelectedMask());
             o.masks.OnSelectMask(kStandard0);
             EXPECT_TRUE(o.masks.IsUndoAvailable());
             EXPECT_TRUE(o.masks.CopyUndoToSelectedMask());
             EXPECT_EQ(values(o.Selected()), (Values{1, 2, 3, 4, 5, 6}));
             EXPECT_TRUE(o.Selected().IsOccupied());
             EXPECT_FALSE(o.masks.IsUndoAvailable());
         }},
        {"pasting a standard mask into a composite one switches it on",
         [](Open& o) {
             fill(o.Selected(), {6, 5, 4, 3, 2, 1});
             o.masks.CopySelectedMaskToClipboard();
             o.masks.OnSelectMask(kComposite0);
             // Establishes that the switch is off, so that the check after the paste shows the
             // paste turned it on.
             EXPECT_FALSE(o.masks.GetParam(kComposite0).bActive);
             EXPECT_TRUE(o.masks.CopyClipboardToSelectedMask());
             EXPECT_EQ(values(o.masks.AccessMask(kComposite0)), (Values{6, 5, 4, 3, 2, 1}));
             EXPECT_TRUE(o.masks.GetParam(kComposite0).bActive);
             EXPECT_TRUE(o.masks.AccessMask(kComposite0).IsOccupied());
         }},
        {"an unknown mask operation is logged and refused",
         [](Open& o) {
             fill(o.Selected(), {1, 2, 3, 4, 5, 6});
             testing::internal::CaptureStdout();
             EXPECT_FALSE(o.masks.PerformOnSelectedMask(3, true));
             EXPECT_NE(testing::internal::GetCapturedStdout().find(
                           "CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: 3   Strong: 1\n"),
                       std::string::npos);
             EXPECT_EQ(values(o.Selected()), (Values{1, 2, 3, 4, 5, 6}));
         }},
        {"erode lowers a lone peak",
         [](Open& o) {
             // Index 4 in a mask 3 wide is column 1, row 1 (1 * 3 + 1), with zeros all around it.
             // Only a drop is required, not an exact result.
             fill(o.Selected(), {0, 0, 0, 0, 65535, 0});
             EXPECT_TRUE(o.masks.PerformOnSelectedMask(CSePa_MaskContainer::eERODE, false));
             EXPECT_LT(o.Selected().Data()[4], 65535);
         }},
        {"clearing keeps the switch, inverting sets occupied",
         [](Open& o) {
             // Occupied and bActive are separate: clearing resets the first and leaves the second.
             // Both start as true here so that the difference shows.
             o.Selected().SetOccupied(true);
             o.masks.GetSelectedMaskParam().bActive = true;
             fill(o.Selected(), {1, 2, 3, 4, 5, 6});
             EXPECT_TRUE(o.masks.ClearSelectedMask());
             EXPECT_EQ(values(o.Selected()), Values(6, 0));
             EXPECT_FALSE(o.Selected().IsOccupied());
             EXPECT_TRUE(o.masks.GetSelectedMaskParam().bActive);
             EXPECT_TRUE(o.masks.InvertSelectedMask());
             // Inverting follows the clearing, so each sample goes from 0 to 65535.
             EXPECT_EQ(values(o.Selected()), Values(6, 65535));
             EXPECT_TRUE(o.Selected().IsOccupied());
         }},
        {"saving hands the mask to the owner with its line",
         [](Open& o) {
             testing::internal::CaptureStdout();
             o.masks.SaveSelectedMask();
             EXPECT_NE(testing::internal::GetCapturedStdout().find(
                           "CSePa_MaskContainer::SaveSelectedMask() -> Resolution: 3/2\n"),
                       std::string::npos);
             ASSERT_EQ(o.owner.saves.size(), 1u);
             // Compares addresses: the owner receives the mask's own memory, not a copy.
             EXPECT_EQ(o.owner.saves[0].buffer, o.Selected().Data());
             // Checks both sides in one number: 3 * 10 + 2 = 32, while swapped sides would give
             // 23.
             EXPECT_EQ(o.owner.saves[0].width * 10 + o.owner.saves[0].height, 32);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new container for each case, so no selection, undo or clipboard carries over.
        Open o;
        c.run(o);
    }
}

TEST(CSePa_MaskContainer, LoadingLogsTheStatusAndChangesTheMaskOnlyOnSuccess)
{
    // The last status has no name of its own in the log and stands for the fallback text.
    const struct {
        int status;
        const char* name;
    } cases[] = {{MP_SUCCESS, "MP_SUCCESS"},           {MP_NOPATH, "MP_NOPATH"},
                 {MP_NORESOLUTION, "MP_NORESOLUTION"}, {MP_ZEROPOINTER, "MP_ZEROPOINTER"},
                 {MP_OUTOFMEMORY, "MP_OUTOFMEMORY"},   {MP_CANCELLED, "___UNKNOWN___"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open o;
        o.owner.imageFile = "/pictures/mask.png";
        o.owner.loadStatus = c.status;
        testing::internal::CaptureStdout();
        EXPECT_EQ(o.masks.LoadToSelectedMask(), c.status == MP_SUCCESS);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(std::string("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: 3/2    Result: ") +
                           c.name + "\n"),
                  std::string::npos);
        const bool loaded = c.status == MP_SUCCESS;
        // After a failed load the samples are still the zeros of a new mask, and neither occupied
        // nor bActive has been switched on.
        EXPECT_EQ(values(o.Selected()), Values(6, loaded ? 1234 : 0));
        EXPECT_EQ(o.Selected().IsOccupied(), loaded);
        EXPECT_EQ(o.masks.GetSelectedMaskParam().bActive, loaded);
    }
    // No imageFile is set here, so the load ends before the owner is asked to read a path.
    Open cancelled;
    EXPECT_FALSE(cancelled.masks.LoadToSelectedMask());
    EXPECT_TRUE(cancelled.owner.loadedPaths.empty());
}

TEST(CSePa_MaskContainer, ABrushStrokeRefreshesOnlyTheRegionUnderTheBrush)
{
    Open o({20, 12});
    // Draws the image while the mask is still all zero, hence fully transparent. The fill below
    // changes samples without redrawing, so any opaque pixel later must come from the stroke's own
    // refresh.
    o.masks.RefreshSelectedMaskImage();
    ASSERT_FALSE(o.masks.GetSelectedMaskImage().isNull());
    EXPECT_EQ(o.masks.GetSelectedMaskImage().pixel(5, 5), 0u);
    fill(o.Selected(), Values(20 * 12, 65535));
    SSePa_Brush brush;
    // Centred on (0, 5), the refreshed region runs from 7 pixels before the centre to 6 after it,
    // before clamping to the picture: columns -7 to 6, rows -2 to 11.
    brush.Set({0, 5}, {0, 5}, 10, 0.1f, QImage(4, 4, QImage::Format_ARGB32));
    EXPECT_TRUE(o.masks.UtilizeSelectedMask(brush));
    const QImage& image = o.masks.GetSelectedMaskImage();
    // Columns from 0 (clamped from -7) to 6 and rows from 0 (from -2) to 11 (from 11) are shown anew.
    for (int x = 0; x < 20; ++x) EXPECT_EQ(qAlpha(image.pixel(x, 5)), x <= 6 ? 255 : 0) << "column " << x;
    EXPECT_EQ(qAlpha(image.pixel(3, 0)), 255);
    EXPECT_EQ(qRed(image.pixel(3, 0)), 254);  // the owner's red, 255 * 255 >> 8
    EXPECT_EQ(qGreen(image.pixel(3, 0)), 0);
}

TEST(CSePa_MaskContainer, RotatingWhileClosedKeepsTheMasksAndEmptiesUndoAndClipboard)
{
    Open o;
    fill(o.Selected(), {1, 2, 3, 4, 5, 6});
    o.Selected().SetOccupied(true);
    o.masks.GetParam(kComposite0).iCOM_OriginalWidth = 640;
    o.masks.GetParam(kComposite0).iCOM_OriginalHeight = 480;
    o.masks.CopySelectedMaskToUndo();
    o.masks.CopySelectedMaskToClipboard();
    o.masks.Exit();

    o.masks.tRotateRight();
    EXPECT_EQ(o.masks.GetResolution(), Helper::CSize(2, 3));
    // The rows 1 2 3 / 4 5 6 become 4 1 / 5 2 / 6 3: the left column, read upwards, is the new top
    // row.
    EXPECT_EQ(values(o.masks.AccessMask(kStandard0)), (Values{4, 1, 5, 2, 6, 3}));
    // The layer picture's original sides swap along with the masks.
    EXPECT_EQ(o.masks.GetParam(kComposite0).iCOM_OriginalWidth, 480);
    EXPECT_EQ(o.masks.GetParam(kComposite0).iCOM_OriginalHeight, 640);
    // The undo buffer takes the turned size as well, although its content is no longer offered.
    EXPECT_EQ(o.masks.AccessSpecialMask(CSePa_MaskContainer::eUNDO).Size(), Helper::CSize(2, 3));

    // The next opening on the rotated picture keeps them, without undo or clipboard.
    EXPECT_TRUE(o.masks.tCreateMasks({2, 3}));
    o.masks.tInit();
    o.masks.OnSelectMask(kStandard0);
    EXPECT_EQ(values(o.Selected()), (Values{4, 1, 5, 2, 6, 3}));
    // Mask 0, from which the undo was taken, is selected again, so ownership is not what makes it
    // unavailable.
    EXPECT_FALSE(o.masks.IsUndoAvailable());
    EXPECT_FALSE(o.masks.IsClipboardAvailable());
}

TEST(CSePa_MaskContainer, OpeningOnAnotherSizeRescalesOrAsksBeforeDiscarding)
{
    struct Case {
        const char* name;
        Helper::CSize size;
        std::deque<int> answers;
        // ready is the expected result of tCreateMasks, kept tells whether the old content
        // survives. In the answers, 1 keeps the masks and 0 discards them.
        bool ready, kept;
        int questions;
    };
    // The old masks are 60 x 40, a ratio of 1.5. 30 x 20 and 120 x 80 share it and are rescaled
    // unasked; 40 x 60 does not, so the user is asked.
    const Case cases[] = {
        {"half the size: rescaled", {30, 20}, {}, true, true, 0},
        {"twice the size: rescaled", {120, 80}, {}, true, true, 0},
        {"turned: the user keeps them", {40, 60}, {1}, false, true, 1},
        {"turned: the user discards them", {40, 60}, {0}, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open o({60, 40});
        // A uniform value stays the same under rescaling, so each sample can be compared exactly.
        fill(o.Selected(), Values(60 * 40, 30000));
        o.Selected().SetOccupied(true);
        o.masks.GetSelectedMaskParam().bActive = true;
        o.masks.GetSelectedMaskParam().fIntensityRel = 0.25f;
        o.masks.Exit();
        // The answers must be in place before tCreateMasks, which asks its question during the
        // call.
        o.owner.prompt.Script(c.answers);

        EXPECT_EQ(o.masks.tCreateMasks(c.size), c.ready);
        EXPECT_EQ(int(o.owner.prompt.asked.size()), c.questions);
        // The old size remains only when the user keeps the masks and the opening is refused;
        // rescaling and discarding both end at the new size.
        const Helper::CSize now = c.kept && !c.ready ? Helper::CSize(60, 40) : c.size;
        EXPECT_EQ(o.masks.GetResolution(), now);
        const auto& mask = o.masks.AccessMask(kStandard0);
        EXPECT_EQ(mask.Size(), now);
        EXPECT_EQ(values(mask), Values(std::size_t(now.width()) * now.height(), c.kept ? 30000 : 0));
        EXPECT_EQ(mask.IsOccupied(), c.kept);
        EXPECT_EQ(o.masks.GetParam(kStandard0).bActive, c.kept);
        // Discarding also resets the parameters: the intensity returns from 0.25 to 1.
        EXPECT_FLOAT_EQ(o.masks.GetParam(kStandard0).fIntensityRel, c.kept ? 0.25f : 1.0f);
        EXPECT_EQ(o.masks.NumAllocatedBuffers(), 17);
    }
}

TEST(CSePa_MaskContainer, OpeningWithoutMasksThrowsAndAccessFallsBack)
{
    FakeContainerOwner owner;
    CSePa_MaskContainer masks(&owner);
    EXPECT_THROW(masks.tInit(), CSePa_ExceptionMasksNotAvailable);
    // A side of 0 is rejected with an exception, and the access below still finds no allocated
    // mask.
    EXPECT_THROW(masks.tCreateMasks({0, 5}), Helper::CExceptionInvalidParameter);
    EXPECT_FALSE(masks.AccessMask(kStandard0).IsAllocated());
    masks.tCreateMasks({4, 4});
    // Makes slot 0 differ from the fallback: if an empty description led to slot 0, its bActive
    // would read true below.
    masks.GetParam(kStandard0).bActive = true;
    EXPECT_FALSE(masks.AccessMask(Desc()).IsAllocated());
    EXPECT_FALSE(masks.GetParam(Desc()).bActive);
    EXPECT_EQ(masks.GetParam(Desc()).Index(), SSePa_ParamBase::kNoIndex);
    EXPECT_TRUE(masks.GetParam(kStandard0).bActive);
}

}  // namespace
