#pragma once
// The entries that are no regular files, for the readers that must skip them: a FIFO, a link to /dev/zero and a
// bound local socket, made in a folder; and a watch that tells which files of a folder were opened, FIFOs
// included, without a reader that opens a FIFO waiting for ever (a watchdog writer lets it go after a while).
// Plain C++ (the plug-in's suites use it too); HostileRichTexts.h adds rich texts that name such entries.
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace OddFiles {

inline bool MakeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

inline bool LinkToDevZero(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_symlink("/dev/zero", path, error);
    return !error;
}

// A local socket bound at path; closed with the object (the entry stays).
class BoundSocket {
public:
    explicit BoundSocket(const std::filesystem::path& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string p = path.string();
        if (m_fd < 0 || p.size() >= sizeof(address.sun_path)) return;
        std::memcpy(address.sun_path, p.c_str(), p.size() + 1);
        m_bound = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~BoundSocket()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    bool Bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};

// The names of folder's entries opened while it lives (inotify: regular files and FIFOs alike). A reader that
// opens one of the FIFOs it is given is let go after graceMs: a writer opens the FIFO, so the reader sees it
// end, and the FIFO counts as opened.
class OpenWatch {
public:
    OpenWatch(const std::filesystem::path& folder, std::vector<std::filesystem::path> fifos = {}, int graceMs = 3000)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_fifos(std::move(fifos))
    {
        if (m_fd >= 0) ::inotify_add_watch(m_fd, folder.c_str(), IN_OPEN);
        m_watchdog = std::thread([this, graceMs] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
            while (!m_stop && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // From here on every waiting reader of a FIFO is let go, until the watch ends.
            while (!m_stop) {
                for (const auto& fifo : m_fifos) {
                    const int w = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (w >= 0) {
                        m_released = true;
                        ::close(w);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~OpenWatch()
    {
        m_stop = true;
        m_watchdog.join();
        if (m_fd >= 0) ::close(m_fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // The entries opened so far, by name.
    std::set<std::string> Opened()
    {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t got = m_fd >= 0 ? ::read(m_fd, buffer, sizeof(buffer)) : -1;
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) m_opened.insert(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_opened;
    }
    // Whether a reader had a FIFO open and had to be let go.
    bool ReleasedAReader() const { return m_released; }

private:
    int m_fd;
    std::vector<std::filesystem::path> m_fifos;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_released{false};
    std::set<std::string> m_opened;
    std::thread m_watchdog;
};

}  // namespace OddFiles
