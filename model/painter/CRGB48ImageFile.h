#pragma once
// Layer pictures of composite masks from image files through the image library: any readable picture
// is turned upright (CSideImageFile) and stretched to the buffer's size (Catmull-Rom), whatever its
// aspect, into interleaved 16-bit RGB.
#include <QString>

class CRGB48ImageFile {
public:
    // The upright file scaled to exactly width x height into buffer (3 samples a pixel, rows top to
    // bottom, 8-bit samples widened by 257); fileWidth and fileHeight receive the file's own size.
    // The codes of CSideImageFile::LoadScaled (MP_OUTOFMEMORY, -1, for a file that does not load or
    // scale). On any failure neither the buffer nor the two sizes change.
    static int Load(const QString& path, int width, int height, unsigned short* buffer, int* fileWidth,
                    int* fileHeight);
    // The log name of a failed Load ("MP_NOPATH", "MP_NORESOLUTION", "MP_ZEROPOINTER", "MP_OUTOFMEMORY",
    // "___UNKNOWN___" for any other value); null for MP_SUCCESS.
    static const char* FailureName(int status);
};
