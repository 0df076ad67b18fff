#include "TestSupport.h"

#include <cstdlib>
#include <stdexcept>

namespace TestSupport {

std::filesystem::path SharedPath(const std::string& relative)
{
    return std::filesystem::path(BRELVIO_SHARED_DIR) / relative;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brelvio-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

}  // namespace TestSupport
