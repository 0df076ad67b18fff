/*
 * Holds a picture as one flat buffer of interleaved red, green and blue samples, top row first,
 * while FreeImage numbers its scan lines from the bottom, so reader and writer both flip the rows.
 * Both functions unload their bitmap before returning and report failure with false.
 */
#pragma once
// The pictures of the render programs: a 16-bit RGB picture read from a TIFF file and written as an
// 8-bit PNG file for a look. Internal to the programs of tests/render.
#include <FreeImage.h>

#include <string>
#include <vector>

namespace RenderPictures {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned short> rgb;
};

inline bool readTiff16(const std::string& path, Picture& out)
{
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, path.c_str(), 0);
    if (!b) return false;
    // Other pixel types, such as 8-bit RGB or 16-bit with alpha, return false and leave out as it
    // was.
    const bool ok = FreeImage_GetImageType(b) == FIT_RGB16;
    if (ok) {
        out.width = static_cast<int>(FreeImage_GetWidth(b));
        out.height = static_cast<int>(FreeImage_GetHeight(b));
        out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
        for (int y = 0; y < out.height; ++y) {
            const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b, out.height - 1 - y));
            for (int x = 0; x < out.width; ++x) {
                unsigned short* p = &out.rgb[(static_cast<std::size_t>(y) * out.width + x) * 3];
                p[0] = row[x].red;
                p[1] = row[x].green;
                p[2] = row[x].blue;
            }
        }
    }
    FreeImage_Unload(b);
    return ok;
}

inline bool writePng8(const std::string& path, const Picture& pic)
{
    FIBITMAP* b = FreeImage_Allocate(pic.width, pic.height, 24);
    if (!b) return false;
    for (int y = 0; y < pic.height; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, pic.height - 1 - y);
        for (int x = 0; x < pic.width; ++x) {
            const unsigned short* p = &pic.rgb[(static_cast<std::size_t>(y) * pic.width + x) * 3];
            // The shift keeps the high byte, so 65535 becomes 255 and 32768 becomes 128; the
            // FI_RGBA constants hold the byte order of the library's build.
            row[3 * x + FI_RGBA_RED] = static_cast<BYTE>(p[0] >> 8);
            row[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(p[1] >> 8);
            row[3 * x + FI_RGBA_BLUE] = static_cast<BYTE>(p[2] >> 8);
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, b, path.c_str(), PNG_DEFAULT) != 0;
    FreeImage_Unload(b);
    return ok;
}

}  // namespace RenderPictures
