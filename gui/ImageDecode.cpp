// ImageDecode: the decoding program beside brelvio. The image loader runs it for every file whose
// reader a damaged file can crash or hang (camera files and the rarer formats, CDecoderProcess), so
// that only this small program goes down with it. The loader starts it ahead of need: it waits on its
// descriptor 3, one end of the loader's sockets, for one request (BitmapTransfer::SRequest), and ends
// quietly with 0 when the loader closes the sockets first.
//
// It decodes the requested file once per flags value, checked as the loader checks its own decodes
// (CheckedDecode): all decodes are refused when the header (read once, with the first flags)
// promises no picture or more than the budget, and each when the library reports damage. It writes
// one record per decode to its descriptor 3 and exits with 0 when every record is written, 1 when
// one cannot be, and 2 for a request that does not add up. The library's messages go to standard
// output, line by line.
//
// A header can lie (a reader that wraps a side to a small one, then allocates for the true one): the
// program maps at most kBaseBytes plus four times what the header promises, so that such a file
// fails here instead of taking the machine's memory. A reader that gives no header without decoding
// promises nothing here: it is read once, within kBaseBytes.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include <FreeImage.h>

#include "BitmapTransfer.h"
#include "CheckedDecode.h"
#include "PlatformChild.h"

namespace {

// Address space for the program, its libraries, threads and the reader's own buffers.
constexpr std::uint64_t kBaseBytes = std::uint64_t(2) << 30;

}  // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // lines written before a crash are kept
    BitmapTransfer::SRequest request;
    switch (BitmapTransfer::ReadRequest(Platform::kChildTransferDescriptor, request)) {
    case BitmapTransfer::ERequest::eNone: return 0;
    case BitmapTransfer::ERequest::eDamaged:
        std::fprintf(stderr, "ImageDecode: the request does not add up\n");
        return 2;
    case BitmapTransfer::ERequest::eRead: break;
    }
    const char* path = request.path.c_str();
    CheckedDecode::InstallMessageHandler();
    const long long needed = FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(request.format))
                                 ? CheckedDecode::DecodedBytesFromHeader(request.format, path, request.flags.front())
                                 : 0;
    const bool refused = CheckedDecode::RefusedBySize(needed, path, request.budget);
    if (!refused) Platform::LimitAddressSpace(kBaseBytes + 4 * std::uint64_t(needed));
    for (int f : request.flags) {
        const auto start = std::chrono::steady_clock::now();
        FIBITMAP* bitmap = refused ? nullptr : CheckedDecode::Decode(request.format, path, f);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const bool written = BitmapTransfer::Write(Platform::kChildTransferDescriptor, bitmap, ms);
        if (bitmap) FreeImage_Unload(bitmap);
        if (!written) return 1;
    }
    return 0;
}
