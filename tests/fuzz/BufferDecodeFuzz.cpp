// libFuzzer target: stored exposure buffers of any content, length and flags go through the
// decoders. Input: width - 1, height - 1 (low six bits each), flags (low four bits), then the
// stored bytes; the length check, the inverse steps and the in-place form must hold for all.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "MP_BufferPrecoding.h"
#include "MP_Status.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) return 0;
    const int width = (data[0] & 63) + 1, height = (data[1] & 63) + 1, flags = data[2] & 15;
    const std::uint8_t* stored = data + 3;
    const std::size_t length = size - 3;
    const std::size_t bytes = static_cast<std::size_t>(MP_PrecodedBufferBytes(width, height));

    std::vector<unsigned short> picture(bytes / 2, 0xA5A5);
    const int status = MP_UI_DecodeStoredBuffer(stored, length, picture.data(), width, height, flags);
    if (length != bytes && status != MP_NORESOLUTION) __builtin_trap();
    if (status != MP_SUCCESS) {
        for (unsigned short v : picture)
            if (v != 0xA5A5) __builtin_trap();  // a refused buffer leaves the picture alone
    }

    // The same bytes, cut or padded to the picture's size, decoded in place.
    std::vector<unsigned short> inPlace(bytes / 2, 0);
    for (std::size_t i = 0; i < bytes && i < length; ++i)
        reinterpret_cast<std::uint8_t*>(inPlace.data())[i] = stored[i];
    MP_UI_ConvertFromCompress(inPlace.data(), width, height, flags);
    return 0;
}
