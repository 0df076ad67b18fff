#include "CDecoderProcess.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <FreeImage.h>

#include "BitmapTransfer.h"
#include "Platform.h"
#include "PlatformChild.h"
#include "PlatformMemory.h"

namespace {

// A started decoding program and the loader's end of its sockets.
struct SChild {
    pid_t pid = -1;
    int socket = -1;
    std::string program;
};

// Set before loads start (from static initialisers too: made on first use), read by the loader's
// threads. The spare is a decoding program started ahead for the next decode, so that its start (the
// program and its libraries, several milliseconds) lies outside it; whoever holds the mutex may take
// it or put one there.
struct SSettings {
    std::mutex mutex;
    std::string program;
    std::atomic<int> timeLimitMs{0};
    SChild spare;
};

SSettings& settings()
{
    static SSettings s;
    return s;
}

void unloadAll(std::vector<FIBITMAP*>& bitmaps)
{
    for (FIBITMAP*& b : bitmaps) {
        if (b) FreeImage_Unload(b);
        b = nullptr;
    }
}

// Starts program, waiting on its request; pid -1 (and the error) when it cannot be started.
SChild start(const std::string& program, int* error)
{
    SChild child;
    child.program = program;
    int childEnd = -1;
    if (!Platform::TransferSockets(child.socket, childEnd)) {
        *error = errno;
        return child;
    }
    // The child allocates its pictures with huge pages as the program does (PlatformMemory.h).
    std::vector<std::string> environment;
    const std::string tunables = Platform::HugePageMallocTunables();
    if (!tunables.empty()) environment.push_back("GLIBC_TUNABLES=" + tunables);
    child.pid = Platform::StartChild(program, {}, childEnd, environment, error);
    ::close(childEnd);  // the child's copy is the only one: its end closes the sockets
    if (child.pid < 0) {
        ::close(child.socket);
        child.socket = -1;
    }
    return child;
}

void discard(SChild& child)
{
    if (child.socket >= 0) ::close(child.socket);  // a waiting program ends on it
    if (child.pid > 0) {
        ::kill(child.pid, SIGKILL);
        Platform::WaitForChild(child.pid, std::chrono::steady_clock::now() + std::chrono::seconds(5));
    }
    child = SChild();
}

// A child that handed over every record ends on its own: its end is taken on a thread of its own, so the
// loader does not wait for the program's exit (a few milliseconds); one still running at the deadline is ended.
void reapLater(pid_t pid, Platform::Deadline deadline)
{
    std::thread([pid, deadline] { Platform::WaitForChild(pid, deadline); }).detach();
}

// The spare when it runs program and still waits, else a new one.
SChild take(const std::string& program, int* error)
{
    SChild spare;
    {
        std::lock_guard<std::mutex> lock(settings().mutex);
        std::swap(spare, settings().spare);
    }
    if (spare.pid > 0 && Platform::ChildEnded(spare.pid)) spare.pid = -1;  // reaped: nothing left to end
    if (spare.pid > 0 && spare.program == program) return spare;
    discard(spare);
    return start(program, error);
}

// Starts the spare for the next decode unless one is there.
void prepareSpare(const std::string& program)
{
    {
        std::lock_guard<std::mutex> lock(settings().mutex);
        if (settings().spare.pid > 0) return;
    }
    int error = 0;
    SChild made = start(program, &error);
    if (made.pid < 0) return;
    std::lock_guard<std::mutex> lock(settings().mutex);
    if (settings().spare.pid < 0)
        std::swap(made, settings().spare);
    else
        discard(made);  // another thread made one meanwhile
}

}  // namespace

bool CDecoderProcess::DecodesInChild(int format)
{
    switch (format) {
    case FIF_JPEG:
    case FIF_PNG:
    case FIF_TIFF:
    case FIF_BMP:
    case FIF_TARGA:
    case FIF_GIF:
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW:
    case FIF_HDR:
    case FIF_EXR:
    case FIF_PFM:
    case FIF_J2K:
    case FIF_JP2:
    case FIF_WEBP: return false;
    default: return true;
    }
}

void CDecoderProcess::SetProgram(const std::string& path)
{
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().program = path;
}

std::string CDecoderProcess::Program()
{
    {
        std::lock_guard<std::mutex> lock(settings().mutex);
        if (!settings().program.empty()) return settings().program;
    }
    return Platform::ExecutableFolder() + "/" + Platform::kImageDecodeProgram;
}

void CDecoderProcess::SetTimeLimitMs(int milliseconds) { settings().timeLimitMs = milliseconds; }

int CDecoderProcess::TimeLimitMs()
{
    const int set = settings().timeLimitMs;
    if (set > 0) return set;
    const char* configured = std::getenv(Platform::kImageDecodeTimeoutVariable);
    const int given = configured ? std::atoi(configured) : 0;
    return given > 0 ? given : Platform::kImageDecodeTimeoutMs;
}

CDecoderProcess::SResult CDecoderProcess::Decode(int format, const std::string& path, const std::vector<int>& flags,
                                                 std::uint64_t budget)
{
    SResult result;
    result.bitmaps.assign(flags.size(), nullptr);
    result.milliseconds.assign(flags.size(), 0.0);
    const std::string program = Program();
    const int limit = TimeLimitMs();
    const Platform::Deadline deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit);
    int error = 0;
    SChild child = take(program, &error);
    if (child.pid < 0) {
        std::printf("Image decoder: %s: %s could not be started (%s), refused\n", path.c_str(), program.c_str(),
                    std::strerror(error));
        std::fflush(stdout);
        return result;
    }
    BitmapTransfer::SRequest request;
    request.path = path;
    request.format = format;
    request.flags = flags;
    request.budget = budget;
    // A program that has ended already cannot take the request: how it ended is told below.
    BitmapTransfer::WriteRequest(child.socket, request);
    prepareSpare(program);

    // The pictures stream in while the child writes them; a record the reader cannot take stops it.
    Platform::EReadEnd read = Platform::EReadEnd::eRead;
    bool damaged = false;
    const BitmapTransfer::Source source = [&](void* into, std::size_t size) {
        read = Platform::ReadFully(child.socket, into, size, deadline);
        return read == Platform::EReadEnd::eRead;
    };
    for (std::size_t i = 0; i < flags.size() && !damaged && read == Platform::EReadEnd::eRead; ++i)
        damaged = !BitmapTransfer::Read(source, budget, result.bitmaps[i], result.milliseconds[i]) &&
                  read == Platform::EReadEnd::eRead;
    ::close(child.socket);  // a child still writing is ended by it
    if (!damaged && read == Platform::EReadEnd::eRead) {
        // Every record arrived and adds up: how the program ends changes nothing of them.
        reapLater(child.pid, deadline);
        result.end = EEnd::eDecoded;
        return result;
    }
    const Platform::SChildEnd end = Platform::WaitForChild(
        child.pid, read == Platform::EReadEnd::eTimedOut ? std::chrono::steady_clock::now() : deadline);

    using EHow = Platform::SChildEnd::EHow;
    if (damaged) {
        result.end = EEnd::eDamaged;
        std::printf("Image decoder: %s: its pictures do not add up, refused\n", path.c_str());
    } else if (read == Platform::EReadEnd::eTimedOut || end.how == EHow::eTimedOut) {
        result.end = EEnd::eTimedOut;
        std::printf("Image decoder: %s: not done after %d ms and stopped, refused\n", path.c_str(), limit);
    } else if (end.how == EHow::eSignalled) {
        result.end = EEnd::eCrashed;
        std::printf("Image decoder: %s: ended by signal %d (%s), refused\n", path.c_str(), end.value,
                    end.value > 0 ? strsignal(end.value) : "unknown");
    } else if (end.value != 0) {
        result.end = EEnd::eFailed;
        std::printf("Image decoder: %s: ended with code %d, refused\n", path.c_str(), end.value);
    } else if (read != Platform::EReadEnd::eRead) {
        result.end = EEnd::eDamaged;  // ended normally without every picture
        std::printf("Image decoder: %s: ended without all its pictures, refused\n", path.c_str());
    } else {
        result.end = EEnd::eDecoded;
    }
    if (result.end != EEnd::eDecoded) unloadAll(result.bitmaps);
    std::fflush(stdout);
    return result;
}
