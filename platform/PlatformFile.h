#pragma once
// Positioned reads of one file from several threads at once: each read names its own offset, so
// the threads share the open file without a common position and without mapping it (a mapping
// would count the whole file in the process's resident memory). Early writeback of files being
// written. Opening only regular files: a FIFO, device or socket named where a file is expected
// would make a reader wait for ever or read without end.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace Platform {

// Starts writing [offset, offset + bytes) of the open file fd to the disk without waiting for it,
// so that a later fsync finds most of the file written. Only advice: failures are ignored.
inline void StartWriteback(int fd, std::int64_t offset, std::int64_t bytes)
{
    if (fd >= 0 && offset >= 0 && bytes > 0) ::sync_file_range(fd, off_t(offset), off_t(bytes), SYNC_FILE_RANGE_WRITE);
}

// Whether path names a regular file, links followed; false for folders, FIFOs, devices, sockets
// and paths that do not exist.
inline bool IsRegularFile(const char* path)
{
    struct stat s;
    return path != nullptr && ::stat(path, &s) == 0 && S_ISREG(s.st_mode);
}

// Opens path with flags (O_RDONLY, O_WRONLY or O_RDWR and others; close-on-exec is added) only when
// it is a regular file, links followed. The type is checked before the open and again on the open
// descriptor, and the open itself does not wait (a FIFO put there in between is refused at once);
// the descriptor then blocks as usual. -1 with errno set when the open fails, EINVAL for another
// type of file.
inline int OpenRegularFile(const char* path, int flags = O_RDONLY)
{
    struct stat s;
    if (path == nullptr) {
        errno = EINVAL;
        return -1;
    }
    if (::stat(path, &s) == 0 && !S_ISREG(s.st_mode)) {
        errno = EINVAL;  // never opened: opening a device can itself have effects
        return -1;
    }
    int fd;
    do {
        fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

class ReadOnlyFile {
public:
    // Only a regular file opens (OpenRegularFile).
    explicit ReadOnlyFile(const char* path) : m_fd(OpenRegularFile(path, O_RDONLY)) {}
    ~ReadOnlyFile()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // The file's size in bytes, -1 when it cannot be had.
    std::int64_t Size() const
    {
        if (m_fd < 0) return -1;
        const off_t end = ::lseek(m_fd, 0, SEEK_END);
        return end < 0 ? -1 : std::int64_t(end);
    }
    // Reads exactly `bytes` bytes at `offset`; false on an error or when the file ends first.
    // Safe to call from several threads at once.
    bool ReadAt(std::int64_t offset, std::size_t bytes, void* into) const
    {
        if (m_fd < 0 || offset < 0) return false;
        auto* at = static_cast<unsigned char*>(into);
        while (bytes > 0) {
            const ssize_t got = ::pread(m_fd, at, bytes, off_t(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            at += got;
            offset += got;
            bytes -= std::size_t(got);
        }
        return true;
    }

private:
    int m_fd;
};

}  // namespace Platform
