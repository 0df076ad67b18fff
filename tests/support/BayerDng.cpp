/*
 * Builds a small DNG in memory and then writes it front to back: header, a main directory
 * describing a JPEG preview, a raw directory describing the mosaic, then the two pixel blocks.
 * Both blocks sample the same scene function, so preview and mosaic show the same picture. The
 * directories store absolute file offsets that depend on the sizes of what precedes them, so they
 * are first laid out with zero offsets to be measured, then built again with the real ones.
 */
#include "BayerDng.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <FreeImage.h>

namespace TestSupport {

namespace {

// One directory of a little-endian TIFF: entries are added in tag order; values of more than four bytes go to
// the data area that follows the directory.
class Directory {
public:
    // The count is the number of values, not of bytes: {8, 8, 8} gives count 3 and six bytes,
    // which is over four and so lands in the data area.
    void Short(std::uint16_t tag, std::vector<std::uint16_t> values)
    {
        std::vector<std::uint8_t> bytes;
        for (std::uint16_t v : values) bytes.insert(bytes.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
        add(tag, 3, std::uint32_t(values.size()), bytes);
    }
    void Long(std::uint16_t tag, std::uint32_t value) { add(tag, 4, 1, le32(value)); }
    void Bytes(std::uint16_t tag, std::vector<std::uint8_t> values)
    {
        add(tag, 1, std::uint32_t(values.size()), values);
    }
    void Ascii(std::uint16_t tag, const char* text)
    {
        std::vector<std::uint8_t> bytes(text, text + std::char_traits<char>::length(text) + 1);
        add(tag, 2, std::uint32_t(bytes.size()), bytes);
    }
    // Signed (type 10) or unsigned (type 5) fractions of a common denominator.
    void Rationals(std::uint16_t tag, bool isSigned, const std::vector<int>& numerators, int denominator)
    {
        std::vector<std::uint8_t> bytes;
        for (int n : numerators) {
            // A negative numerator passes through the unsigned cast as two's complement, so -830
            // is stored as 0xFFFFFCC2, which a reader of the signed type turns back.
            const auto a = le32(std::uint32_t(n)), b = le32(std::uint32_t(denominator));
            bytes.insert(bytes.end(), a.begin(), a.end());
            bytes.insert(bytes.end(), b.begin(), b.end());
        }
        add(tag, isSigned ? 10 : 5, std::uint32_t(numerators.size()), bytes);
    }
    // The directory placed at offset, followed by its data area; no directory follows it.
    std::vector<std::uint8_t> Placed(std::uint32_t offset) const
    {
        // Two bytes of entry count, twelve per entry and four for the next directory's offset
        // precede the data area: 14 entries placed at 0 put it at 174.
        const std::uint32_t dataAt = offset + 2 + std::uint32_t(m_entries.size()) * 12 + 4;
        std::vector<std::uint8_t> out = {std::uint8_t(m_entries.size()), std::uint8_t(m_entries.size() >> 8)};
        std::vector<std::uint8_t> data;
        for (const Entry& e : m_entries) {
            out.insert(out.end(), {std::uint8_t(e.tag), std::uint8_t(e.tag >> 8), std::uint8_t(e.type), 0});
            const auto count = le32(e.count);
            out.insert(out.end(), count.begin(), count.end());
            if (e.value.size() <= 4) {
                std::vector<std::uint8_t> v = e.value;
                v.resize(4, 0);
                out.insert(out.end(), v.begin(), v.end());
            } else {
                const auto at = le32(dataAt + std::uint32_t(data.size()));
                out.insert(out.end(), at.begin(), at.end());
                data.insert(data.end(), e.value.begin(), e.value.end());
                // This holds only for an even offset; the padding also keeps the directory's size
                // even, so what follows it starts even too.
                if (data.size() & 1) data.push_back(0);  // values start on a word boundary
            }
        }
        out.insert(out.end(), {0, 0, 0, 0});
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }
    // The offset alters only stored values, not the length, so a size measured at 0 is valid for
    // any place.
    std::uint32_t Size() const { return std::uint32_t(Placed(0).size()); }

private:
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count;
        std::vector<std::uint8_t> value;
    };
    static std::vector<std::uint8_t> le32(std::uint32_t v)
    {
        return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
    }
    void add(std::uint16_t tag, std::uint16_t type, std::uint32_t count, const std::vector<std::uint8_t>& value)
    {
        m_entries.push_back({tag, type, count, value});
    }
    std::vector<Entry> m_entries;
};

// The scene at (x, y) of a width x height frame, channel c (0 red, 1 green, 2 blue), 0..1.
double scene(int x, int y, int c, int width, int height)
{
    const double u = double(x) / width, v = double(y) / height;
    const double sky = 0.25 + 0.7 * (1.0 - v) * (c == 2 ? 1.0 : c == 1 ? 0.8 : 0.6);
    const double sun = std::exp(-((u - 0.7) * (u - 0.7) + (v - 0.25) * (v - 0.25)) * 60.0);
    const double ground = v > 0.6 ? 0.15 + 0.1 * std::sin(u * 40.0) * (c == 1 ? 1.0 : 0.5) : 0.0;
    // Adding the sun can pass 1: at u 0.7 and v 0.25 blue is 0.775 + 1, which the clamp brings to
    // 1.
    return std::clamp(v > 0.6 ? ground : sky + sun, 0.0, 1.0);
}

struct Bitmap {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
struct Memory {
    void operator()(FIMEMORY* m) const { FreeImage_CloseMemory(m); }
};

}  // namespace

bool WriteBayerDng(const std::string& path, int width, int height, unsigned seed)
{
    // Even sides keep the 2 x 2 filter cells whole, and a side of 8 still gives a preview side of
    // 2.
    if (width < 8 || height < 8 || (width & 1) || (height & 1)) return false;
    // The preview as the camera embeds it: a JPEG of a quarter of the sides.
    const int pw = width / 4, ph = height / 4;
    std::unique_ptr<FIBITMAP, Bitmap> preview(FreeImage_Allocate(pw, ph, 24));
    if (!preview) return false;
    for (int y = 0; y < ph; ++y) {
        BYTE* line = FreeImage_GetScanLine(preview.get(), ph - 1 - y);
        for (int x = 0; x < pw; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(255.0 * scene(x * 4, y * 4, 0, width, height));
            line[x * 3 + FI_RGBA_GREEN] = BYTE(255.0 * scene(x * 4, y * 4, 1, width, height));
            line[x * 3 + FI_RGBA_BLUE] = BYTE(255.0 * scene(x * 4, y * 4, 2, width, height));
        }
    }
    std::unique_ptr<FIMEMORY, Memory> jpeg(FreeImage_OpenMemory());
    if (!jpeg || !FreeImage_SaveToMemory(FIF_JPEG, preview.get(), jpeg.get(), 90)) return false;
    BYTE* jpegBytes = nullptr;
    DWORD jpegSize = 0;
    // jpegBytes points into the stream's own buffer, so jpeg must stay alive until the preview is
    // written to the file.
    FreeImage_AcquireMemory(jpeg.get(), &jpegBytes, &jpegSize);

    // The mosaic: 12-bit samples of the scene through an RGGB filter, with a little noise.
    const std::uint32_t rawBytes = std::uint32_t(width) * std::uint32_t(height) * 2;
    std::vector<std::uint16_t> mosaic(std::size_t(width) * height);
    std::uint32_t state = seed * 2654435761u + 1u;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Even rows run red, green and odd rows green, blue; the {0, 1, 1, 2} entry of the raw
            // directory states the same layout, and the two must agree.
            const int c = (y & 1) == 0 ? ((x & 1) == 0 ? 0 : 1) : ((x & 1) == 0 ? 1 : 2);
            state = state * 1664525u + 1013904223u;
            // The top byte gives -0.5 to 0.5, so noise moves a sample by at most 4 steps; the
            // clamp keeps a dark sample from going negative before the unsigned conversion.
            const double noise = double(state >> 24) / 255.0 - 0.5;
            mosaic[std::size_t(y) * width + x] =
                std::uint16_t(std::clamp(4095.0 * scene(x, y, c, width, height) + 8.0 * noise, 0.0, 4095.0));
        }

    // Every offset is a four-byte value in its entry: the directories keep their sizes when the offsets are set.
    const auto rawDirectory = [&](std::uint32_t mosaicAt) {
        // Entries are stored in call order without sorting, so a new tag must go in at its numeric
        // place.
        Directory d;
        d.Long(254, 0);
        d.Long(256, std::uint32_t(width));
        d.Long(257, std::uint32_t(height));
        d.Short(258, {16});
        d.Short(259, {1});
        d.Short(262, {32803});
        d.Long(273, mosaicAt);
        d.Short(277, {1});
        d.Long(278, std::uint32_t(height));
        d.Long(279, rawBytes);
        d.Short(284, {1});
        d.Short(33421, {2, 2});
        d.Bytes(33422, {0, 1, 1, 2});
        // Equals the upper clamp of the mosaic loop; the two must change together.
        d.Short(50717, {4095});
        return d;
    };
    const auto mainDirectory = [&](std::uint32_t rawAt, std::uint32_t jpegAt) {
        Directory d;
        d.Long(254, 1);
        d.Long(256, std::uint32_t(pw));
        d.Long(257, std::uint32_t(ph));
        d.Short(258, {8, 8, 8});
        d.Short(259, {6});
        d.Short(262, {6});
        d.Ascii(271, "Brelvio");
        d.Ascii(272, "Test camera");
        d.Short(274, {1});
        d.Short(277, {3});
        // The raw directory is reached only through this offset, as Placed ends each directory
        // with a zero next offset.
        d.Long(330, rawAt);
        d.Long(513, jpegAt);
        d.Long(514, jpegSize);
        d.Bytes(50706, {1, 4, 0, 0});
        d.Ascii(50708, "Brelvio test camera");
        d.Rationals(50721, true, {4716, 603, -830, -7798, 15474, 2480, -1496, 1937, 6651}, 10000);
        d.Rationals(50728, false, {10000, 10000, 10000}, 10000);
        d.Short(50778, {21});
        return d;
    };
    // Header, main directory, raw directory, preview, mosaic (on a word boundary).
    const std::uint32_t mainAt = 8, rawAt = mainAt + mainDirectory(0, 0).Size();
    const std::uint32_t jpegAt = rawAt + rawDirectory(0).Size();
    const std::uint32_t mosaicAt = (jpegAt + jpegSize + 1) & ~1u;
    const std::vector<std::uint8_t> mainBytes = mainDirectory(rawAt, jpegAt).Placed(mainAt);
    const std::vector<std::uint8_t> rawBytesDir = rawDirectory(mosaicAt).Placed(rawAt);

    // Opened once all content is ready, so a failed preview neither creates nor truncates the
    // file; a failed write leaves a partial one.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const std::uint8_t header[8] = {'I', 'I', 42, 0, std::uint8_t(mainAt), 0, 0, 0};
    bool ok = std::fwrite(header, 1, 8, f) == 8 &&
              std::fwrite(mainBytes.data(), 1, mainBytes.size(), f) == mainBytes.size() &&
              std::fwrite(rawBytesDir.data(), 1, rawBytesDir.size(), f) == rawBytesDir.size() &&
              std::fwrite(jpegBytes, 1, jpegSize, f) == jpegSize;
    // An odd preview end was rounded up for mosaicAt, so the skipped byte must really be written
    // or the mosaic would start one byte early.
    if (ok && mosaicAt > jpegAt + jpegSize) ok = std::fputc(0, f) != EOF;
    // Samples as little-endian words, as the directory's byte order says.
    ok = ok && std::fwrite(mosaic.data(), 2, mosaic.size(), f) == mosaic.size();
    // Closing comes first so that it happens even after a failed write, and its result counts
    // because buffered bytes may only reach the disk then.
    return std::fclose(f) == 0 && ok;
}

}  // namespace TestSupport
