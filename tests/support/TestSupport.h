#pragma once
// Helpers shared by the test suites: the shared data folder and temporary folders.
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// Absolute path of a file below the shared data folder (read-only).
std::filesystem::path SharedPath(const std::string& relative);

// Pearson correlation of two series of the same length.
double Correlation(const std::vector<double>& a, const std::vector<double>& b);

// A fresh temporary folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path file(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

}  // namespace TestSupport
