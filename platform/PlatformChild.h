#pragma once
// Child programs that may crash or hang: a socket pair whose one end a child reads its request from
// and writes its results to as its descriptor 3, reads from it and a wait for the child that end at
// a deadline, and a limit on what the child maps. Header-only, POSIX with Linux's process
// descriptors.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Platform {

// The descriptor a child finds its end of the transfer sockets at.
inline constexpr int kChildTransferDescriptor = 3;

using Deadline = std::chrono::steady_clock::time_point;

// The socket buffers asked for a picture's stream: the default (about 200 KiB) halves the rate a
// 24-megapixel picture crosses at (the system caps the request at its own maximum).
inline constexpr int kTransferBufferBytes = 4 << 20;

// A connected pair of local stream sockets, both closed on exec (a child gets its end only as its
// transfer descriptor), with large buffers; false when the system gives none.
inline bool TransferSockets(int& parentEnd, int& childEnd)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    for (int end : ends)
        for (int option : {SO_SNDBUF, SO_RCVBUF})
            ::setsockopt(end, SOL_SOCKET, option, &kTransferBufferBytes, sizeof(kTransferBufferBytes));
    parentEnd = ends[0];
    childEnd = ends[1];
    return true;
}

// Writes all of data to the socket fd; false when the peer is gone (no signal is raised for it).
inline bool SendAll(int fd, const void* data, std::size_t size)
{
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t sent = ::send(fd, at, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        at += sent;
        size -= std::size_t(sent);
    }
    return true;
}

// True when the child pid has ended (and is reaped now); false while it runs.
inline bool ChildEnded(pid_t pid)
{
    int status = 0;
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    return got == pid || (got < 0 && errno == ECHILD);
}

struct SChildEnd {
    enum class EHow { eNotStarted, eExited, eSignalled, eTimedOut };
    EHow how = EHow::eNotStarted;
    // The exit code, the signal that ended the child (0 when its end was taken by someone else), or
    // the error of a start that failed.
    int value = 0;
};

// Starts program (a path) with arguments, transferFd as its descriptor kChildTransferDescriptor (-1
// for none) and the environment with the given "NAME=value" entries put in; standard input, output
// and error are shared. The child's process id, or -1 with the error in *error. Safe to call from
// several threads at once: every descriptor the program opens is closed on exec.
inline pid_t StartChild(const std::string& program, const std::vector<std::string>& arguments, int transferFd,
                        const std::vector<std::string>& environment, int* error)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; e && *e; ++e) {
        bool replaced = false;
        for (const std::string& entry : environment) {
            const std::size_t name = entry.find('=') + 1;
            replaced = replaced || std::strncmp(*e, entry.c_str(), name) == 0;
        }
        if (!replaced) envp.push_back(*e);
    }
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    // A descriptor that already has the child's number would keep its close-on-exec flag through the
    // copy: it is copied to another number first.
    int source = transferFd, spare = -1;
    if (source == kChildTransferDescriptor) source = spare = ::fcntl(transferFd, F_DUPFD_CLOEXEC, 10);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attributes);
    if (source >= 0) ::posix_spawn_file_actions_adddup2(&actions, source, kChildTransferDescriptor);
    // The child starts with no signal blocked and every signal at its default, whatever the calling
    // thread has set.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int started = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    if (spare >= 0) ::close(spare);
    if (started == 0) return pid;
    if (error) *error = started;
    return -1;
}

// Waits for the child pid to end until deadline; a child still running then is killed.
inline SChildEnd WaitForChild(pid_t pid, Deadline deadline)
{
    SChildEnd end;
    // Wait on the child's process descriptor; without one (an older kernel), look every millisecond.
    const int pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
    int status = 0;
    bool ended = false, unseen = false;
    while (!ended && !unseen) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        if (pidFd >= 0) {
            pollfd wait = {pidFd, POLLIN, 0};
            if (::poll(&wait, 1, int(left)) <= 0) continue;  // the deadline, or a signal: looked at again above
        }
        const pid_t got = ::waitpid(pid, &status, pidFd >= 0 ? 0 : WNOHANG);
        ended = got == pid;
        // Someone else took the child's end (a handler that reaps every child): how it ended is unknown.
        unseen = got < 0 && errno == ECHILD;
        if (got == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (pidFd >= 0) ::close(pidFd);
    if (unseen) {
        end.how = SChildEnd::EHow::eSignalled;
        return end;
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        end.how = SChildEnd::EHow::eTimedOut;
        return end;
    }
    if (WIFEXITED(status)) {
        end.how = SChildEnd::EHow::eExited;
        end.value = WEXITSTATUS(status);
    } else {
        end.how = SChildEnd::EHow::eSignalled;
        end.value = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    return end;
}

enum class EReadEnd { eRead, eEnded, eTimedOut };

// Reads exactly size bytes from fd (a pipe or socket) into into, waiting until deadline at most. eEnded: the
// writer closed its end (or the read failed) first.
inline EReadEnd ReadFully(int fd, void* into, std::size_t size, Deadline deadline)
{
    char* at = static_cast<char*>(into);
    while (size > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return EReadEnd::eTimedOut;
        pollfd wait = {fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(left));
        if (ready < 0 && errno != EINTR) return EReadEnd::eEnded;
        if (ready <= 0) continue;
        const ssize_t got = ::read(fd, at, size);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return EReadEnd::eEnded;
        at += got;
        size -= std::size_t(got);
    }
    return EReadEnd::eRead;
}

// The folder of the running program's executable, without a trailing "/"; empty when unknown.
inline std::string ExecutableFolder()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) return std::string();
    const std::string exe(path, std::size_t(length));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

// Whether this program is built with the address sanitizer (gcc says so by a macro, clang by a feature).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// Lets the running program map at most bytes of address space from now on (its soft limit; never
// above the hard one): an allocation beyond fails instead of taking the machine's memory. Not under
// the address sanitizer, whose shadow memory alone is larger.
inline void LimitAddressSpace(std::uint64_t bytes)
{
    if (kAddressSanitizer) return;
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? rlim_t(bytes) : std::min(rlim_t(bytes), limit.rlim_max);
    ::setrlimit(RLIMIT_AS, &limit);
}

}  // namespace Platform
