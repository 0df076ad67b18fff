/*
 * Gives tests their input paths, throwaway and locked folders, a correlation figure and captured
 * output. The folder and capture classes change the file system or the process in their
 * constructors and undo it in their destructors, so a test that returns early is cleaned up as
 * well. Folder calls in destructors take an error_code, because an exception leaving a destructor
 * would end the program.
 */
#include "TestSupport.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "BrelvioTestPaths.h"

namespace TestSupport {

// The radiance maps of "data/hdr/" are also kept in the repository (the example projects' sources)
// and are read from there, so tests on them run in a clone without ../shared.
std::filesystem::path SharedPath(const std::string& relative)
{
    const std::string radiance = "data/hdr/";
    // A match at position 0 only, so "data/hdr/a.hdr" is tried as "a.hdr" in the radiance folder
    // and falls through to the shared folder when it does not exist there.
    if (relative.rfind(radiance, 0) == 0) {
        const std::filesystem::path kept =
            std::filesystem::path(BRELVIO_RADIANCE_DIR) / relative.substr(radiance.size());
        if (std::filesystem::exists(kept)) return kept;
    }
    return std::filesystem::path(BRELVIO_SHARED_DIR) / relative;
}

bool IsOwnPrivateFolder(const std::filesystem::path& path)
{
    struct stat info {};
    // lstat does not follow a link, so a link to a folder fails S_ISDIR. Mode 0700 passes, 0750
    // does not.
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brelvio-test-XXXXXX").string();
    // mkdtemp writes the name it picked over the X's in place, so pattern then holds the real
    // path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

LockedFolder::LockedFolder(const std::filesystem::path& folder) : m_path(folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    m_perms = fs::status(m_path, ec).permissions();
    fs::permissions(m_path,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    ec);
    // Comes after the permission change because an immutable folder refuses one; the destructor
    // clears the flag first for the same reason.
    if (::geteuid() == 0) setImmutable(true);
    // The lock holds when not even a new file can be made inside.
    const fs::path probe = m_path / ".lock-probe";
    m_bLocked = !std::ofstream(probe).is_open();
    fs::remove(probe, ec);
}

LockedFolder::~LockedFolder()
{
    if (::geteuid() == 0) setImmutable(false);
    std::error_code ec;
    std::filesystem::permissions(m_path, m_perms, ec);
}

void LockedFolder::setImmutable(bool on) const
{
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= double(a.size());
    mb /= double(b.size());
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    // For 1, 2, 3 against 2, 4, 6 this is 4 / sqrt(2 * 8) = 1. A constant series makes it 0 / 0,
    // which is NaN.
    return sab / std::sqrt(saa * sbb);
}

StdoutCapture::StdoutCapture()
{
    // Sends text buffered before the capture to the old target, so it does not end up in the file.
    std::fflush(stdout);
    m_file = std::tmpfile();
    if (m_file) {
        m_saved = dup(fileno(stdout));
        dup2(fileno(m_file), fileno(stdout));
    }
}

StdoutCapture::~StdoutCapture()
{
    if (m_saved >= 0) finish();
}

std::string StdoutCapture::finish()
{
    std::string text;
    if (!m_file) return text;
    // Must come before the descriptor is switched back, or the text still buffered would go to the
    // real output.
    std::fflush(stdout);
    if (m_saved >= 0) {
        dup2(m_saved, fileno(stdout));
        close(m_saved);
        m_saved = -1;
    }
    std::rewind(m_file);
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, m_file)) > 0) text.append(buf, n);
    std::fclose(m_file);
    m_file = nullptr;
    return text;
}

}  // namespace TestSupport
