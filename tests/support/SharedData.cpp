/*
 * Turns a path that does not exist into a one-line skip reason giving both the shared folder and
 * the resolved path.
 */
#include "SharedData.h"

#include <filesystem>

#include "BrelvioTestPaths.h"
#include "TestSupport.h"

namespace TestSupport {

std::string MissingShared(const std::string& relative)
{
    const std::filesystem::path path = SharedPath(relative);
    if (std::filesystem::exists(path)) return {};
    return "skipped: needs the shared test data folder " + std::string(BRELVIO_SHARED_DIR) + " (" + path.string() +
           " is missing)";
}

}  // namespace TestSupport
