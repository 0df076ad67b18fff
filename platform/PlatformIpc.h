#pragma once
// The POSIX side of the single-instance mailbox: a private folder for the instance socket and the
// check that a local peer runs as the same user. Header-only: used by the application object.
#include <cerrno>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace Platform {

// Longest path a local socket address holds on this system, terminating zero excluded.
inline constexpr std::size_t kMaxLocalSocketPath = 107;

// Makes path a folder only the current user can enter: creates it with mode 0700 when missing
// (its parent must exist), and accepts an existing one only when it is a real folder (not a
// symbolic link) owned by the current user, tightening its mode to 0700. False otherwise.
inline bool MakePrivateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
    if ((info.st_mode & 0777) != 0700 && ::chmod(path.c_str(), 0700) != 0) return false;
    return true;
}

// True when the process at the other end of the connected local socket fd runs as the current user.
inline bool PeerIsCurrentUser(int fd)
{
#ifdef SO_PEERCRED
    struct ucred credentials {};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
    return credentials.uid == ::getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(fd, &uid, &gid) != 0) return false;
    return uid == ::getuid();
#endif
}

}  // namespace Platform
