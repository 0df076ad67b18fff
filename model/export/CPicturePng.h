#pragma once
// CPicturePng: writes an interleaved 16-bit RGB picture as an 8-bit PNG (each channel's high byte)
// through a pending file, so an earlier file of the name stays whole when writing fails.
#include <QString>

class CPicturePng {
public:
    CPicturePng() = delete;
    // False for a null picture, a size below 1 x 1 or a file that could not be written.
    static bool Write(const QString& path, const unsigned short* rgb, int width, int height);
};
