// Failed memory inside the filter's start call: the host gets -108, never an exception, and the export file
// is closed. Not in the sanitized run, whose allocator the failing-allocation hook would replace.
#include <gtest/gtest.h>

#include <filesystem>

#include "FailingAllocations.h"
#include "PluginHostFixture.h"

using PluginTest::PluginHostTest;

namespace {

std::size_t openFiles()
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

}  // namespace

TEST_F(PluginHostTest, FailedMemoryEndsTheCallWithMemFull)
{
    m_host.SetDocument(CHostDocument::Make(3, 2, 3, 32));
    ASSERT_EQ(Run({1, 2}), (std::vector<std::int16_t>{0, 0}));
    const std::size_t filesBefore = openFiles();
    std::int16_t result = 0;
    {
        // The float converter holds two arrays of 3,000 floats; the host's own buffers here are far smaller.
        ScopedFailingAllocations failing(16 * 1024);
        result = m_host.RunSelector(filterSelectorStart);
    }
    EXPECT_EQ(result, filterMemFullErr);
    EXPECT_EQ(openFiles(), filesBefore) << "the export file is closed";
    EXPECT_EQ(m_host.BigDocument().inRect32.bottom, 0);
    EXPECT_EQ(m_host.RunSelector(filterSelectorStart), 0) << "the next run succeeds";
    EXPECT_TRUE(std::filesystem::exists(ExportFolder() / "Unknown.pfm"));
}
