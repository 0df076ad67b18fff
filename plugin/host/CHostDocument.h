// The test host's document: a grey or RGB picture of 8-bit, 16-bit (the host range 0 to 32768) or float
// samples, planes interleaved, read from and written to PGM/PPM ("P5"/"P6") and PFM ("Pf"/"PF") files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CHostDocument {
public:
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t planes = 1;  // 1 grey, 3 RGB
    std::int32_t depth = 8;   // bits per sample: 8, 16 or 32
    std::vector<std::uint8_t> samples;

    static CHostDocument Make(std::int32_t width, std::int32_t height, std::int32_t planes, std::int32_t depth);
    std::size_t SampleSize() const { return depth == 8 ? 1 : (depth == 16 ? 2 : 4); }
    std::size_t PixelSize() const { return SampleSize() * static_cast<std::size_t>(planes); }
    std::size_t RowBytes() const { return PixelSize() * static_cast<std::size_t>(width); }
    std::uint8_t* Pixel(std::int32_t row, std::int32_t column);
    const std::uint8_t* Pixel(std::int32_t row, std::int32_t column) const;
    // The sample of a plane as a number (8-bit and 16-bit as stored, floats as they are).
    double Sample(std::int32_t row, std::int32_t column, std::int32_t plane) const;
    void SetSample(std::int32_t row, std::int32_t column, std::int32_t plane, double value);
    // The host's imageMode: grey 1, 10, 17; RGB 3, 11, 16 for 8, 16, 32 bits.
    std::int16_t HostImageMode() const;

    // Reads a PGM, PPM or PFM file. planesWanted and depthWanted (0: as the file has them) convert the samples:
    // PGM/PPM samples are scaled from the file's maximum to 255, to 32768 or to 0..1 (rounded to the nearest);
    // PFM files give 32-bit documents only, and the channel count must match. PFM rows run bottom to top.
    static bool Read(const std::string& path, std::int32_t planesWanted, std::int32_t depthWanted,
                     CHostDocument& document, std::string& error);
    // Writes the document: 8 bits as maximum 255, 16 bits as maximum 32768 (the samples unchanged, big-endian),
    // floats as PFM with scale -1 (little-endian, bottom row first).
    bool Write(const std::string& path, std::string& error) const;
};
