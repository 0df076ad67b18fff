#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CSePa_Exceptions.h"
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskContainer.h"
#include "FakeContainerOwner.h"
#include "FailingAllocations.h"

namespace {

using Image = CSePa_ImageContainer::Buffer;

// The checkerboard's two greys as 16-bit samples.
constexpr unsigned short kDark = 0x58 * 257;
constexpr unsigned short kLight = 0xA8 * 257;

unsigned short red(const Image& image, int x, int y) { return image.Data()[(std::size_t(y) * image.Width() + x) * 3]; }

// Every pixel of a picture gets (x, y, 7).
void paint(Image& image)
{
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            unsigned short* p = image.Data() + (std::size_t(y) * image.Width() + x) * 3;
            p[0] = static_cast<unsigned short>(x);
            p[1] = static_cast<unsigned short>(y);
            p[2] = 7;
        }
    image.SetOccupied(true);
}

TEST(CSePa_ImageContainer, TheFirstOpeningShowsTheCheckerboardInEveryLayerImage)
{
    FakeContainerOwner owner;
    CSePa_ImageContainer images(&owner);
    EXPECT_THROW(images.tInit(), CSePa_ExceptionImagesNotAvailable);
    EXPECT_TRUE(images.tCreateImages({4000, 3000}));
    EXPECT_NO_THROW(images.tInit());
    EXPECT_EQ(images.NumAllocatedBuffers(), 4);
    EXPECT_EQ(images.AllocatedBytes(), 4ull * 4000 * 3000 * 6);
    for (int i = 0; i < CSePa_ImageContainer::kImages; ++i) {
        SCOPED_TRACE(i);
        const Image& image = images.AccessCompositeImage(i);
        EXPECT_EQ(image.Size(), Helper::CSize(4000, 3000));
        EXPECT_FALSE(image.IsOccupied());
        // Cells of 4000 / 24 = 166 pixels, dark at the top left.
        EXPECT_EQ(red(image, 0, 0), kDark);
        EXPECT_EQ(red(image, 170, 0), kLight);
        EXPECT_EQ(red(image, 170, 170), kDark);
    }
}

TEST(CSePa_ImageContainer, OpeningsKeepRescaleOrDiscardAPicture)
{
    struct Case {
        const char* name;
        Helper::CSize size;
        std::deque<int> answers;
        bool kept;
    };
    const Case cases[] = {
        {"the same picture", {40, 30}, {}, true},
        {"its preview", {20, 15}, {}, true},
        {"a turned picture, discarded", {30, 40}, {0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeContainerOwner owner;
        CSePa_ImageContainer images(&owner);
        images.tCreateImages({40, 30});
        paint(images.AccessCompositeImage(2));
        owner.prompt.Script(c.answers);
        EXPECT_TRUE(images.tCreateImages(c.size));
        EXPECT_EQ(owner.prompt.asked.size(), c.answers.size());
        const Image& picture = images.AccessCompositeImage(2);
        EXPECT_EQ(picture.Size(), c.size);
        EXPECT_EQ(picture.IsOccupied(), c.kept);
        // A kept picture keeps its blue; a discarded one shows the checkerboard, as the others do.
        EXPECT_EQ(picture.Data()[2], c.kept ? 7 : kDark);
        EXPECT_EQ(red(images.AccessCompositeImage(1), 0, 0), kDark);
    }
}

TEST(CSePa_ImageContainer, TurningMovesPicturesAndRedrawsTheCheckerboardElsewhere)
{
    FakeContainerOwner owner;
    CSePa_ImageContainer images(&owner);
    images.tCreateImages({400, 300});
    paint(images.AccessCompositeImage(0));
    images.tRotateRight();
    EXPECT_EQ(images.GetResolution(), Helper::CSize(300, 400));
    const Image& picture = images.AccessCompositeImage(0);
    // Source (x, y) lands at (H - 1 - y, x): destination (10, 20) shows source (20, 289).
    const unsigned short* p = picture.Data() + (std::size_t(20) * 300 + 10) * 3;
    EXPECT_EQ(p[0], 20);
    EXPECT_EQ(p[1], 289);
    EXPECT_EQ(p[2], 7);
    const Image& empty = images.AccessCompositeImage(3);
    EXPECT_EQ(empty.Size(), Helper::CSize(300, 400));
    EXPECT_FALSE(empty.IsOccupied());
    EXPECT_EQ(red(empty, 0, 0), kDark);  // not black
    EXPECT_EQ(red(empty, 20, 0), kLight);
}

// The window turns the masks, then the layer images: with the memory of both reserved first, a
// shortage changes neither.
TEST(CSePa_ImageContainer, BothContainersCanHaveTheirMemoryBeforeEitherTurns)
{
    FakeContainerOwner owner;
    CSePa_MaskContainer masks(&owner);
    CSePa_ImageContainer images(&owner);
    // Sizes well above the task pool's own blocks (2 KB queue pages), so that only the containers'
    // memory meets the failing allocations below.
    masks.tCreateMasks({100, 80});    // 16,000 bytes a mask
    images.tCreateImages({100, 80});  // 48,000 bytes a layer image
    const CSePa_MaskDescription composite(CSePa_MaskDescription::eCOMPOSITE, 0u);
    auto& mask = masks.AccessMask(composite);
    mask.Data()[0] = 9;
    mask.SetOccupied(true);
    masks.GetParam(composite).iCOM_OriginalWidth = 640;
    paint(images.AccessCompositeImage(0));
    {
        ScopedFailingAllocations fail(40000);
        masks.tReserveWorkBuffer(CSePa_MaskContainer::eROTATE_RIGHT);
        EXPECT_THROW(images.tReserveWorkBuffer(CSePa_ImageContainer::eROTATE_RIGHT), std::bad_alloc);
        EXPECT_THROW(images.tRotateRight(), std::bad_alloc);  // without its reserve the turn fails whole
    }
    EXPECT_EQ(images.GetResolution(), Helper::CSize(100, 80));
    EXPECT_EQ(images.AccessCompositeImage(0).Data()[1], 0);  // (0, 0) still holds y = 0
    EXPECT_EQ(masks.GetResolution(), Helper::CSize(100, 80));
    EXPECT_EQ(masks.GetParam(composite).iCOM_OriginalWidth, 640);

    images.tReserveWorkBuffer(CSePa_ImageContainer::eROTATE_RIGHT);
    {
        ScopedFailingAllocations fail(10000);
        masks.tRotateRight();
        images.tRotateRight();
    }
    EXPECT_EQ(masks.GetResolution(), Helper::CSize(80, 100));
    EXPECT_EQ(masks.AccessMask(composite).Data()[79], 9);  // (0, 0) turned to (H - 1, 0)
    EXPECT_EQ(masks.GetParam(composite).iCOM_OriginalHeight, 640);
    EXPECT_EQ(images.GetResolution(), Helper::CSize(80, 100));
    EXPECT_EQ(images.AccessCompositeImage(0).Data()[79 * 3 + 1], 0);  // source (0, 0) holds y = 0
    EXPECT_EQ(images.AccessCompositeImage(0).Data()[1], 79);          // source (0, 79)
}

TEST(CSePa_ImageContainer, AccessOutsideTheSlotsGivesTheEmptiedFallback)
{
    FakeContainerOwner owner;
    CSePa_ImageContainer images(&owner);
    EXPECT_FALSE(images.AccessCompositeImage(0).IsAllocated());  // not created yet
    images.tCreateImages({8, 6});
    for (const int index : {4, -1}) {
        Image& fallback = images.AccessCompositeImage(index);
        EXPECT_FALSE(fallback.IsAllocated());
        EXPECT_EQ(fallback.Size(), Helper::CSize(0, 0));
        for (int i = 0; i < 4; ++i) EXPECT_NE(&fallback, &images.AccessCompositeImage(i));
    }
    images.DestroyImages();
    EXPECT_EQ(images.NumAllocatedBuffers(), 0);
    EXPECT_FALSE(images.IsCreated());
}

}  // namespace
