/*
 * Reduces a picture's size and its buffers to one status code by testing in a fixed order and
 * returning the first failure; the driver form adds the two pixel strides.
 */
#include "MP_Arguments.h"

#include "MP_Status.h"

int MP_CheckPicture(int width, int height, std::initializer_list<const void*> buffers)
{
    for (const void* buffer : buffers)
        if (buffer == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Both factors are below 2^31, so the product cannot overflow 64 bits.
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > MP_MAX_PIXELS) return MP_OUTOFMEMORY;
    return MP_SUCCESS;
}

int MP_CheckDriverArguments(int width, int height, const void* source, const void* destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, const void* params, int minBytesPerPixel)
{
    const int status = MP_CheckPicture(width, height, {source, destination, params});
    if (status != MP_SUCCESS) return status;
    // Strides are tested last. With the default minimum of 6, 6 and 8 pass, 4 is too small and 7
    // is odd.
    for (const int bpp : {sourceBytesPerPixel, destinationBytesPerPixel})
        if (bpp < minBytesPerPixel || bpp % 2 != 0) return MP_NORESOLUTION;
    return MP_SUCCESS;
}
