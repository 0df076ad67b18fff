// ImageDecode: the decoding program beside brelvio. The image loader runs it for every file whose
// reader a damaged file can crash or hang (camera files and a few rare formats, CDecoderProcess), so
// that only this small program goes down with it.
//
//   ImageDecode FORMAT BUDGET PATH FLAGS...
//
// decodes the file at PATH as image library format FORMAT once per FLAGS value, checked as the
// loader checks its own decodes (CheckedDecode): all are refused when the header (read once, with
// the first FLAGS) promises no picture or more than BUDGET bytes, and each when the library reports
// damage. It writes one record per decode to its descriptor 3, the loader's pipe (BitmapTransfer),
// and exits with 0 when every record is written, 1 when one cannot be, and 2 for wrong arguments. The library's
// messages go to standard output, line by line.
//
// A header can lie (a reader that wraps a side to a small one, then allocates for the true one): the
// program maps at most kBaseBytes plus four times what the header promises, so that such a file
// fails here instead of taking the machine's memory. A reader that gives no header without decoding
// promises nothing here: it is read once, within kBaseBytes.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <FreeImage.h>

#include "BitmapTransfer.h"
#include "CheckedDecode.h"
#include "PlatformChild.h"

namespace {

// Address space for the program, its libraries, threads and the reader's own buffers.
constexpr std::uint64_t kBaseBytes = std::uint64_t(2) << 30;

// A whole decimal number from text; false for anything else.
bool number(const char* text, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::EndWithParent();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // lines written before a crash are kept
    long long format = 0, budget = 0;
    if (argc < 5 || !number(argv[1], format) || !number(argv[2], budget) || budget < 0) {
        std::fprintf(stderr, "usage: %s FORMAT BUDGET PATH FLAGS...\n", argv[0]);
        return 2;
    }
    std::vector<int> flags;
    for (int i = 4; i < argc; ++i) {
        long long f = 0;
        if (!number(argv[i], f)) {
            std::fprintf(stderr, "%s: flags %s are no number\n", argv[0], argv[i]);
            return 2;
        }
        flags.push_back(int(f));
    }
    const char* path = argv[3];
    CheckedDecode::InstallMessageHandler();
    const long long needed = FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format))
                                 ? CheckedDecode::DecodedBytesFromHeader(int(format), path, flags.front())
                                 : 0;
    const bool refused = CheckedDecode::RefusedBySize(needed, path, std::uint64_t(budget));
    if (!refused) Platform::LimitAddressSpace(kBaseBytes + 4 * std::uint64_t(needed));
    for (int f : flags) {
        const auto start = std::chrono::steady_clock::now();
        FIBITMAP* bitmap = refused ? nullptr : CheckedDecode::Decode(int(format), path, f);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const bool written = BitmapTransfer::Write(Platform::kChildTransferDescriptor, bitmap, ms);
        if (bitmap) FreeImage_Unload(bitmap);
        if (!written) return 1;
    }
    return 0;
}
