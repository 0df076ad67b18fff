// libFuzzer target: a Radiance file of any content is read as the loader reads it. The program's
// header parser decides first; only a header it takes, with a picture of at most 65,536 pixels, goes
// on to the image library, which must then decode to the parsed sides or refuse. Input: the file.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <FreeImage.h>

#include "CheckedDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (FreeImage_SetOutputMessage([](FREE_IMAGE_FORMAT, const char*) {}), true);
    (void)quiet;
    CheckedDecode::SHeader header;
    if (!CheckedDecode::ParseRadiance(reinterpret_cast<const char*>(data), size, header)) return 0;
    // The bytes of 96-bit rows and the 16-bit copy, 18 a pixel, or the largest count when they are more.
    const unsigned __int128 pixels = (unsigned __int128)header.width * (unsigned __int128)header.height;
    const unsigned __int128 expected = pixels * 18 > LLONG_MAX ? LLONG_MAX : pixels * 18;
    if (header.width < 1 || header.height < 1 || header.width > INT32_MAX || header.height > INT32_MAX ||
        header.bitsPerPixel != 96 || (unsigned __int128)CheckedDecode::DecodedBytes(header) != expected)
        __builtin_trap();
    if (header.width * header.height > 65536) return 0;
    FIMEMORY* memory = FreeImage_OpenMemory(const_cast<std::uint8_t*>(data), DWORD(size));
    FIBITMAP* decoded = FreeImage_LoadFromMemory(FIF_HDR, memory, 0);
    if (decoded && (FreeImage_GetWidth(decoded) != unsigned(header.width) ||
                    FreeImage_GetHeight(decoded) != unsigned(header.height)))
        __builtin_trap();  // the library read other sides than the parser
    if (decoded) FreeImage_Unload(decoded);
    FreeImage_CloseMemory(memory);
    return 0;
}
