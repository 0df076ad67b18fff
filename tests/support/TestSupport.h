#pragma once
// Helpers shared by the test suites: the shared data folder and temporary folders.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// Absolute path of a file below the shared data folder (read-only).
std::filesystem::path SharedPath(const std::string& relative);

// Pearson correlation of two series of the same length.
double Correlation(const std::vector<double>& a, const std::vector<double>& b);

// Whether path is a folder (not a link to one) of this user's that no one else may read or write: only such a
// folder, kept in the shared temporary folder under a name anyone can know, is taken as made by an earlier run.
bool IsOwnPrivateFolder(const std::filesystem::path& path);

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

// A folder whose entries can be neither added, removed nor renamed, nor the folder itself renamed, while the
// object lives: read-only for a plain user, and for the superuser, whom permissions do not stop, also marked
// immutable where the file system allows it. Locked() tells whether the lock holds (a test that needs it
// skips otherwise); the folder is unlocked when the object goes.
class LockedFolder {
public:
    explicit LockedFolder(const std::filesystem::path& folder);
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    bool Locked() const { return m_bLocked; }

private:
    void setImmutable(bool on) const;
    std::filesystem::path m_path;
    std::filesystem::perms m_perms{};
    bool m_bLocked = false;
};

// Captures what the code under test prints on standard output, from construction until finish().
class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;
    // Restores standard output and returns what was printed.
    std::string finish();

private:
    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

}  // namespace TestSupport
