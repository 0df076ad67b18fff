/*
 * Tests the container that manages the memory of several grey buffers and turns, mirrors, crops or
 * rescales them together. A small subclass supplies three buffers and forwards the container's
 * hooks for each operation to them; its create pass gives memory to buffers 0 and 1 only. The
 * geometry tests create the container, fill in samples and the occupied flag, run an operation and
 * compare size, content and flag. The flag decides the outcome: occupied content is moved,
 * unoccupied memory is zeroed. Further tests cover refusals, failing allocations, buffer files,
 * the choice between keeping, rescaling and discarding, and the zero fill.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CSePa_BufferContainer.h"
#include "CSePa_Exceptions.h"
#include "FailingAllocations.h"

namespace {

using Values = std::vector<unsigned short>;

// Three grey buffers: 0 and 1 take part in create passes, 2 never gets memory.
class TestContainer : public CSePa_BufferContainer<Helper::CMono16Buffer> {
public:
    TestContainer() : CSePa_BufferContainer(nullptr) {}
    // The buffers are members of this class and are destroyed before the base destructor runs, so
    // their memory has to be given back here.
    ~TestContainer()
    {
        for (auto& b : buffers) ReleaseBuffer(*b);
    }

    void Create(const Helper::CSize& size) { tCreatePass({buffers[0].get(), buffers[1].get()}, size); }
    using CSePa_BufferContainer::tResampleTo;
    Buffer& At(int i) { return *buffers[std::size_t(i)]; }
    // Copies without a size check: the buffer needs memory for at least v.size() samples, so a
    // create pass or tAllocate comes first. The flag is set separately from the content, which
    // allows memory that holds samples but counts as empty.
    void Set(int i, const Values& v, bool occupied)
    {
        std::copy(v.begin(), v.end(), At(i).Data());
        At(i).SetOccupied(occupied);
    }
    Values Get(int i) { return Values(At(i).Data(), At(i).Data() + At(i).Count()); }

    // Held by pointer, so each buffer keeps one address for the lists handed to the create pass
    // and to AllBuffers.
    std::array<std::unique_ptr<Buffer>, 3> buffers{std::make_unique<Buffer>(SSePa_ParamBase::eMASK_STANDARD, 0u),
                                                   std::make_unique<Buffer>(SSePa_ParamBase::eMASK_STANDARD, 1u),
                                                   std::make_unique<Buffer>(SSePa_ParamBase::eMASK_STANDARD, 2u)};

protected:
    // Runs one task over all three buffers with the same work buffer. Buffer 2 is passed on too,
    // although it has no memory, so the tests also see how the task treats such a buffer.
    void all(ETask task, const Helper::CRect& rect, Buffer& work)
    {
        for (auto& b : buffers) tPerformTask(task, rect, work, *b);
    }
    void tPerformCrop(const Helper::CRect& rect, Buffer& work) override { all(eCROP, rect, work); }
    void tPerformMirror(Buffer& work) override { all(eMIRROR, {}, work); }
    void tPerformFlip(Buffer& work) override { all(eFLIP, {}, work); }
    void tPerformRotateLeft(Buffer& work) override { all(eROTATE_LEFT, {}, work); }
    void tPerformRotateRight(Buffer& work) override { all(eROTATE_RIGHT, {}, work); }
    std::vector<Buffer*> AllBuffers() override { return {buffers[0].get(), buffers[1].get(), buffers[2].get()}; }
};

// Bottom and right lie one past the last row and column. For example (1, 1, 2, 3) covers row 1 and
// columns 1 and 2, which in the 3 x 2 test picture are the samples 5 and 6.
Helper::CRect exclusiveRect(int top, int left, int bottom, int right)
{
    Helper::CRect r;
    r.setTop(top);
    r.setLeft(left);
    r.setBottom(bottom);
    r.setRight(right);
    return r;
}

// A 3 x 2 container whose buffer 0 holds rows (1, 2, 3), (4, 5, 6) and buffer 1 memory of 9s without
// content.
void makeSmall(TestContainer& c)
{
    // Create has to come first, as Set writes into the memory it provides. The 9s make it visible
    // whether unoccupied memory was cleared or left alone.
    c.Create({3, 2});
    c.Set(0, {1, 2, 3, 4, 5, 6}, true);
    c.Set(1, Values(6, 9), false);
}

TEST(CSePa_BufferContainer, GeometryMovesOccupiedContentClearsTheRestAndLeavesUnallocatedBuffersAlone)
{
    struct Case {
        const char* name;
        std::function<void(TestContainer&)> run;
        Helper::CSize size;
        Values content;
    };
    // Turning right reads each column from the bottom up: (1, 2, 3), (4, 5, 6) becomes (4, 1), (5,
    // 2), (6, 3). All six values differ, so a turn the wrong way cannot pass.
    const Case cases[] = {
        {"rotate right", [](TestContainer& c) { c.tRotateRight(); }, {2, 3}, {4, 1, 5, 2, 6, 3}},
        {"rotate left", [](TestContainer& c) { c.tRotateLeft(); }, {2, 3}, {3, 6, 2, 5, 1, 4}},
        {"flip", [](TestContainer& c) { c.tFlip(); }, {3, 2}, {4, 5, 6, 1, 2, 3}},
        {"mirror", [](TestContainer& c) { c.tMirror(); }, {3, 2}, {3, 2, 1, 6, 5, 4}},
        {"crop", [](TestContainer& c) { c.tCrop(exclusiveRect(1, 1, 2, 3)); }, {2, 1}, {5, 6}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestContainer c;
        makeSmall(c);
        k.run(c);
        EXPECT_EQ(c.GetResolution(), k.size);
        EXPECT_EQ(c.At(0).Size(), k.size);
        EXPECT_EQ(c.Get(0), k.content);
        EXPECT_TRUE(c.At(0).IsOccupied());
        EXPECT_EQ(c.At(1).Size(), k.size);
        EXPECT_EQ(c.Get(1), Values(k.content.size(), 0));
        EXPECT_FALSE(c.At(2).IsAllocated());
        EXPECT_EQ(c.At(2).Size(), Helper::CSize(0, 0));
        EXPECT_EQ(c.NumAllocatedBuffers(), 2);  // the work buffer is gone again
    }
}

TEST(CSePa_BufferContainer, CropTakesAnExclusiveRectangle)
{
    TestContainer c;
    c.Create({300, 200});
    Values v(300 * 200);
    // The largest index, 59,999, fits 16 bits, so every sample is unique and names its own source
    // position.
    for (int i = 0; i < 300 * 200; ++i) v[std::size_t(i)] = static_cast<unsigned short>(i);
    c.Set(0, v, true);
    testing::internal::CaptureStdout();
    {
        ScopedFailingAllocations fail(1000);  // a crop needs no memory
        c.tCrop(exclusiveRect(10, 20, 110, 220));
    }
    const std::string log = testing::internal::GetCapturedStdout();
    // The log gives the inclusive corner: bottom 110 and right 220 appear as 109/219.
    EXPECT_NE(log.find("CSePa_BufferContainer::Crop() -> TL = 10/20   BR = 109/219\n"), std::string::npos);
    EXPECT_EQ(c.GetResolution(), Helper::CSize(200, 100));
    ASSERT_EQ(c.At(0).Count(), 200u * 100u);
    // Mismatches are counted so that a failure prints one number instead of up to 20,000 lines.
    // The first sample expected is 10 * 300 + 20 = 3020.
    int wrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            wrong += c.At(0).Data()[y * 200 + x] != static_cast<unsigned short>((y + 10) * 300 + x + 20);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(c.Get(1), Values(200 * 100, 0));
}

TEST(CSePa_BufferContainer, RefusedOperationsChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void(TestContainer&)> run;
    };
    // In a 3 x 2 picture bottom may reach 2 and right may reach 3. The first two rectangles are
    // empty, the others leave the picture by one row or column.
    const Case cases[] = {
        {"crop with bottom = top", [](TestContainer& c) { c.tCrop(exclusiveRect(1, 0, 1, 2)); }},
        {"crop with right = left", [](TestContainer& c) { c.tCrop(exclusiveRect(0, 2, 1, 2)); }},
        {"crop past the bottom", [](TestContainer& c) { c.tCrop(exclusiveRect(0, 0, 3, 2)); }},
        {"crop left of the picture", [](TestContainer& c) { c.tCrop(exclusiveRect(0, -1, 1, 2)); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestContainer c;
        makeSmall(c);
        EXPECT_THROW(k.run(c), Helper::CExceptionInvalidParameter);
        EXPECT_EQ(c.GetResolution(), Helper::CSize(3, 2));
        EXPECT_EQ(c.Get(0), (Values{1, 2, 3, 4, 5, 6}));
        // The 9s are still there, so the rectangle is refused before any unoccupied buffer is
        // cleared.
        EXPECT_EQ(c.Get(1), Values(6, 9));
    }
}

TEST(CSePa_BufferContainer, AContainerThatIsNotCreatedIgnoresEveryOperation)
{
    TestContainer c;
    c.tRotateRight();
    c.tRotateLeft();
    c.tFlip();
    c.tMirror();
    // A created container throws for an empty rectangle, so here the test for being created has to
    // come before the check of the rectangle.
    c.tCrop(exclusiveRect(0, 0, 0, 0));  // even an empty rectangle
    EXPECT_FALSE(c.IsCreated());
    EXPECT_EQ(c.GetResolution(), Helper::CSize(0, 0));
    EXPECT_EQ(c.NumAllocatedBuffers(), 0);
}

TEST(CSePa_BufferContainer, ValidityLooksAtTheSizeOnly)
{
    TestContainer c;
    // SetSize records a size without providing memory, which separates the two conditions.
    c.At(2).SetSize({3, 2});
    testing::internal::CaptureStdout();
    EXPECT_TRUE(c.IsBufferValid(c.At(2), {3, 2}));
    // Both sizes hold 6 samples, so equal area is not enough.
    EXPECT_FALSE(c.IsBufferValid(c.At(2), {2, 3}));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("IsBufferValid() -> Buffer size ( 3 / 2 ) - Requested size: ( 3 / 2 ) -> Valid"),
              std::string::npos);
    EXPECT_NE(log.find("Requested size: ( 2 / 3 ) -> Invalid"), std::string::npos);
    EXPECT_FALSE(c.At(2).IsAllocated());
}

TEST(CSePa_BufferContainer, ExceptionTexts)
{
    EXPECT_STREQ(Helper::CExceptionInvalidParameter().what(), "System error: Invalid parameter detected.");
    EXPECT_STREQ(CSePa_ExceptionMasksNotAvailable().what(), "System error: Masks are not available.");
    EXPECT_STREQ(CSePa_ExceptionImagesNotAvailable().what(), "System error: Images are not available.");
}

// A buffer whose content cannot follow (its size is not the container's) keeps content, size and flag;
// the others are done and the operation then reports the failure.
TEST(CSePa_BufferContainer, AnOccupiedBufferThatCannotFollowIsLeftAsItWasAndReported)
{
    TestContainer c;
    makeSmall(c);
    // Memory for 4 samples and a size of 2 x 2 agree with each other but not with the container's
    // 3 x 2.
    c.At(1).tAllocate(4);
    c.At(1).SetSize({2, 2});
    c.Set(1, {7, 8, 9, 10}, true);
    EXPECT_THROW(c.tRotateRight(), Helper::CExceptionInvalidParameter);
    EXPECT_EQ(c.Get(0), (Values{4, 1, 5, 2, 6, 3}));
    EXPECT_EQ(c.Get(1), (Values{7, 8, 9, 10}));
    EXPECT_EQ(c.At(1).Size(), Helper::CSize(2, 2));
    EXPECT_TRUE(c.At(1).IsOccupied());
    // The container has turned despite the exception. Unlike a refused crop, this failure does not
    // mean that nothing changed.
    EXPECT_EQ(c.GetResolution(), Helper::CSize(2, 3));
}

TEST(CSePa_BufferContainer, AFailedAllocationLeavesTheContainerAsItWas)
{
    const Helper::CSize size(40, 30);  // 2,400 bytes a buffer
    Values content(40 * 30);
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<unsigned short>(i * 7);
    struct Case {
        const char* name;
        std::function<void(TestContainer&)> run;
    };
    const Case cases[] = {
        {"rotate right", [](TestContainer& c) { c.tRotateRight(); }},
        {"rotate left", [](TestContainer& c) { c.tRotateLeft(); }},
        {"flip", [](TestContainer& c) { c.tFlip(); }},
        {"mirror", [](TestContainer& c) { c.tMirror(); }},
        {"rescale",
         [](TestContainer& c) {
             // The target needs 80 * 60 * 2 = 9,600 bytes a buffer.
             c.tResampleTo({80, 60});
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestContainer c;
        c.Create(size);
        c.Set(0, content, true);
        {
            // The limit lies below the 2,400 bytes of one buffer, so a buffer of the container's
            // size cannot be allocated while smaller requests still can.
            ScopedFailingAllocations fail(2000);
            EXPECT_THROW(k.run(c), std::bad_alloc);
        }
        EXPECT_EQ(c.GetResolution(), size);
        EXPECT_EQ(c.Get(0), content);
        EXPECT_EQ(c.Get(1), Values(content.size(), 0));
        EXPECT_EQ(c.NumAllocatedBuffers(), 2);
    }
    {
        SCOPED_TRACE("create pass");
        TestContainer c;
        // The countdown is global, so it has to return to 0 before later code allocates.
        // EXPECT_THROW carries on after a failure, which makes sure the reset is reached.
        g_failAllocationCountdown = 2;  // the first buffer gets its memory, the second does not
        EXPECT_THROW(c.Create(size), std::bad_alloc);
        g_failAllocationCountdown = 0;
        EXPECT_FALSE(c.IsCreated());
        // The first buffer's memory has been given back as well, so no half-created container
        // remains.
        EXPECT_EQ(c.NumAllocatedBuffers(), 0);
    }
}

TEST(CSePa_BufferContainer, RescalingKeepsContentAndFlags)
{
    TestContainer c;
    c.Create({3, 2});
    // A flat 500 stays 500 however neighbouring samples are blended, so the check does not depend
    // on the scaling filter.
    c.Set(0, Values(6, 500), true);
    c.Set(1, Values(6, 9), false);
    c.tResampleTo({6, 4});
    EXPECT_EQ(c.GetResolution(), Helper::CSize(6, 4));
    EXPECT_EQ(c.Get(0), Values(24, 500));
    EXPECT_TRUE(c.At(0).IsOccupied());
    EXPECT_EQ(c.Get(1), Values(24, 0));
    EXPECT_FALSE(c.At(2).IsAllocated());
}

TEST(CSePa_BufferContainer, TheBufferFileListWritesAndReadsItsBuffersInOneRun)
{
    QTemporaryDir dir;
    TestContainer c;
    c.Create({3, 2});
    c.Set(0, {1, 2, 3, 60000, 5, 6}, true);
    auto& io = c.BufferIO();
    // With no entry in the list, setting up is an error rather than an empty run.
    EXPECT_THROW(io.tSetUpIOBuffer(), Helper::CExceptionIOFailure);
    const QString file = dir.filePath("StandardMask00.dat");
    io.AddIOParam(file, &c.At(0));
    io.AddIOParam(dir.filePath("none.dat"), &c.At(2));  // no memory: listed with a null pointer, skipped
    testing::internal::CaptureStdout();
    // The count covers the listed entries, including the one without memory.
    EXPECT_EQ(io.tSetUpIOBuffer(), 2);
    const std::string log = testing::internal::GetCapturedStdout();
    // The address is known only at run time, so the expected line is built from the buffer's own
    // pointer.
    const QString first = QString("%1  0x%2   3   2   2\n").arg(file).arg(quintptr(c.At(0).Data()), 0, 16);
    EXPECT_NE(log.find(first.toStdString()), std::string::npos) << log;
    EXPECT_NE(log.find("none.dat  0x0   0   0   2\n"), std::string::npos) << log;

    io.tSaveIOBuffer();
    // Zeroing the buffer first proves that the values come from the file. 60000 lies above the
    // signed 16-bit range and would expose a narrower or signed sample.
    c.Set(0, Values(6, 0), true);
    io.tLoadIOBuffer();
    EXPECT_EQ(c.Get(0), (Values{1, 2, 3, 60000, 5, 6}));
}

TEST(CSePa_BufferContainer, SizeChangesRescaleOnlyAtTheSameAspect)
{
    using B = CSePa_BufferContainerBase;
    // The aspect may differ slightly: 1201 / 800 = 1.501 still counts as 1.5 and rescales, while
    // 1200 / 700 = 1.714 discards. A turned picture and an empty target size discard too.
    const struct {
        Helper::CSize from, to;
        B::ESizeChange expected;
    } cases[] = {
        {{6000, 4000}, {6000, 4000}, B::eSIZE_KEEP},    {{6000, 4000}, {1200, 800}, B::eSIZE_RESAMPLE},
        {{1200, 800}, {6000, 4000}, B::eSIZE_RESAMPLE}, {{6000, 4000}, {1201, 800}, B::eSIZE_RESAMPLE},
        {{6000, 4000}, {1200, 700}, B::eSIZE_DISCARD},  {{4000, 3000}, {3000, 4000}, B::eSIZE_DISCARD},
        {{4000, 3000}, {0, 0}, B::eSIZE_DISCARD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.width()) + "x" + std::to_string(c.to.height()));
        EXPECT_EQ(B::sSizeChange(c.from, c.to), c.expected);
    }
}

}  // namespace

// New buffers are zeroed in bands above a few megasamples: every sample, the short last band and
// a count just below the band threshold included, whatever the memory held before.
TEST(CSePa_BufferContainer, ZeroFillReachesEverySample)
{
    using Buffer = CSePa_Buffer<Helper::CMono16Buffer>;
    for (const std::size_t count : {std::size_t(4) << 20, (std::size_t(4) << 20) - 1, (std::size_t(9) << 20) + 123}) {
        SCOPED_TRACE(count);
        // One extra sample at each end stays 0xFFFF unless the fill runs over, and the same value
        // inside reveals any sample that was missed.
        std::vector<unsigned short> samples(count + 2, 0xFFFF);
        // Starting one sample in also moves the start 2 bytes off the vector's own alignment.
        Buffer::sZeroFill(samples.data() + 1, count);
        EXPECT_EQ(samples.front(), 0xFFFF);
        EXPECT_EQ(samples.back(), 0xFFFF);
        EXPECT_EQ(std::count(samples.begin() + 1, samples.end() - 1, 0), std::ptrdiff_t(count));
    }
}
