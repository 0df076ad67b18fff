#pragma once
// Tests on the shared data folder in a clone without it: the line a skipped test gives, and the
// macro that skips. The radiance maps of "data/hdr/" never miss: SharedPath reads the copies kept in
// the repository.
#include <string>

#include <gtest/gtest.h>

namespace TestSupport {

// Why a test that needs relative below the shared data folder cannot run, in one line naming the
// missing folder; empty when the file is there.
std::string MissingShared(const std::string& relative);

}  // namespace TestSupport

// Skips the running test with MissingShared's line when relative is missing.
#define BRELVIO_REQUIRE_SHARED(relative)                                          \
    do {                                                                          \
        const std::string brelvioMissing_ = TestSupport::MissingShared(relative); \
        if (!brelvioMissing_.empty()) GTEST_SKIP() << brelvioMissing_;            \
    } while (0)
