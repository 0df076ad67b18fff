#pragma once
// IImageWriter: how windows save a 16-bit RGB picture to a file. The writer reports a failed save to
// the user itself; callers only learn whether the file was written.
#include <QString>

class IImageWriter {
public:
    virtual ~IImageWriter() = default;
    // Writes width x height interleaved 16-bit RGB samples to path in the format of its extension.
    // quality 1..99 is the JPEG quality; any other value takes the options' JPEG quality.
    virtual bool SaveImageFile(const QString& path, const unsigned short* buffer, int quality, int width,
                               int height) = 0;
};
