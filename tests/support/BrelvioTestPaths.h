// The folders of this build that tests read: the data folder, the built program, the shared test data, the
// radiance maps kept in the repository and the source tree. Their paths are compiled into one generated
// file (BrelvioTestFolders.cpp in the build folder), not into the suites, so that a suite's object is the
// same for clones in any folder and comes from the compiler cache.
#pragma once

#include <string>

namespace TestFolders {
const char* Shared();
const char* Data();
const char* Program();
const char* Radiance();
const char* Source();
}  // namespace TestFolders

#define BRELVIO_SHARED_DIR (TestFolders::Shared())
#define BRELVIO_DATA_DIR (TestFolders::Data())
#define BRELVIO_PROGRAM_DIR (TestFolders::Program())
#define BRELVIO_RADIANCE_DIR (TestFolders::Radiance())

// The data folder of a suite, set for it as BRELVIO_TEST_DATA_DIR, relative to the source tree.
#ifdef BRELVIO_TEST_DATA_DIR
#define BRELVIO_TEST_DATA (std::string(TestFolders::Source()) + "/" BRELVIO_TEST_DATA_DIR)
#endif
