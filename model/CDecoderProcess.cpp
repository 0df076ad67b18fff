/*
 * Decodes images in a separate program and takes the pictures back through a pipe, so a decoder
 * that crashes or hangs takes down the child and not this process. Decode starts the child, reads
 * one record per flag, waits for the child's end and turns all of this into result.end.
 * DecodesInChild tells which formats are meant for this route. The program path and the time limit
 * are shared settings, which each Decode reads at its start.
 */
#include "CDecoderProcess.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <FreeImage.h>

#include "BitmapTransfer.h"
#include "Platform.h"
#include "PlatformChild.h"
#include "PlatformMemory.h"

namespace {

// Set before loads start (from static initialisers too: made on first use), read by the loader's
// threads.
struct SSettings {
    // Guards program only; the time limit is atomic and needs no lock.
    std::mutex mutex;
    std::string program;
    std::atomic<int> timeLimitMs{0};
};

SSettings& settings()
{
    static SSettings s;
    return s;
}

// Clears each slot after the unload, so no caller can reach a freed bitmap. Null slots are
// skipped.
void unloadAll(std::vector<FIBITMAP*>& bitmaps)
{
    for (FIBITMAP*& b : bitmaps) {
        if (b) FreeImage_Unload(b);
        b = nullptr;
    }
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
    // Any format not listed above goes to the child, including values unknown to this switch.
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
        // The copy is made while the lock is held, so a SetProgram on another thread cannot change
        // the string halfway.
        if (!settings().program.empty()) return settings().program;
    }
    return Platform::ExecutableFolder() + "/" + Platform::kImageDecodeProgram;
}

void CDecoderProcess::SetTimeLimitMs(int milliseconds) { settings().timeLimitMs = milliseconds; }

int CDecoderProcess::TimeLimitMs()
{
    // Read once, so the value tested is the value returned. Zero or less selects the platform's
    // default.
    const int set = settings().timeLimitMs;
    return set > 0 ? set : Platform::kImageDecodeTimeoutMs;
}

CDecoderProcess::SResult CDecoderProcess::Decode(int format, const std::string& path, const std::vector<int>& flags,
                                                 std::uint64_t budget)
{
    SResult result;
    // One slot per flag from the start, so indexes match flags on every return path.
    result.bitmaps.assign(flags.size(), nullptr);
    result.milliseconds.assign(flags.size(), 0.0);
    const std::string program = Program();
    int readEnd = -1, writeEnd = -1;
    if (!Platform::TransferPipe(readEnd, writeEnd)) {
        std::printf("Image decoder: %s: no pipe for the pictures (%s), refused\n", path.c_str(), std::strerror(errno));
        return result;
    }
    // The fixed arguments come first and the flags last, as their number varies. Example: two
    // flags make five arguments, and two records are expected back.
    std::vector<std::string> arguments = {std::to_string(format), std::to_string(budget), path};
    for (int f : flags) arguments.push_back(std::to_string(f));
    // The child allocates its pictures with huge pages as the program does (PlatformMemory.h).
    std::vector<std::string> environment;
    const std::string tunables = Platform::HugePageMallocTunables();
    if (!tunables.empty()) environment.push_back("GLIBC_TUNABLES=" + tunables);
    const int limit = TimeLimitMs();
    // One deadline covers the start, all the reads and the wait; it is not renewed for each
    // picture.
    const Platform::Deadline deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit);
    int error = 0;
    const pid_t child = Platform::StartChild(program, arguments, writeEnd, environment, &error);
    ::close(writeEnd);  // the child's copy is the only one: its end closes the pipe
    if (child < 0) {
        ::close(readEnd);
        std::printf("Image decoder: %s: %s could not be started (%s), refused\n", path.c_str(), program.c_str(),
                    std::strerror(error));
        std::fflush(stdout);
        return result;
    }

    // The pictures stream in while the child writes them; a record the reader cannot take stops it.
    Platform::EReadEnd read = Platform::EReadEnd::eRead;
    bool damaged = false;
    // Keeps how the last pipe read ended in read, because BitmapTransfer::Read returns the same
    // false for a bad record and for a source that stops.
    const BitmapTransfer::Source source = [&](void* into, std::size_t size) {
        read = Platform::ReadFully(readEnd, into, size, deadline);
        return read == Platform::EReadEnd::eRead;
    };
    // A record counts as damaged only if Read fails although its last pipe read succeeded: the
    // bytes arrived but made no valid record. Otherwise the end or timeout of the pipe ends the
    // loop.
    for (std::size_t i = 0; i < flags.size() && !damaged && read == Platform::EReadEnd::eRead; ++i)
        damaged = !BitmapTransfer::Read(source, budget, result.bitmaps[i], result.milliseconds[i]) &&
                  read == Platform::EReadEnd::eRead;
    ::close(readEnd);  // a child still writing is ended by it
    // After a read timeout the wait gets the current time as its deadline, so no further time is
    // granted.
    const Platform::SChildEnd end = Platform::WaitForChild(
        child, read == Platform::EReadEnd::eTimedOut ? std::chrono::steady_clock::now() : deadline);

    using EHow = Platform::SChildEnd::EHow;
    // The order of these tests matters. Closing the pipe on a damaged record can itself end the
    // child by a signal, and so can stopping it at the deadline; tested later, both would be
    // reported as crashes.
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
        // Example: with two flags and an exit code of 0 after one record, the second read meets
        // the end of the pipe and the decode ends here.
        result.end = EEnd::eDamaged;  // ended normally without every picture
        std::printf("Image decoder: %s: ended without all its pictures, refused\n", path.c_str());
    } else {
        result.end = EEnd::eDecoded;
    }
    // All or nothing: pictures already read are dropped when a later step fails. Even after
    // eDecoded a slot can be null, for a decode that the child refused.
    if (result.end != EEnd::eDecoded) unloadAll(result.bitmaps);
    std::fflush(stdout);
    return result;
}
