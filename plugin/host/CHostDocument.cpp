/*
 * Keeps a picture as one block of interleaved samples, 8-bit, 16-bit or float, and moves it
 * between memory and PGM, PPM or PFM files. Reading takes the whole file into a string, parses
 * four header words, checks every size and only then allocates and fills the document sample by
 * sample. Writing copies rows out of the same block. Rows in memory run from the top down, so the
 * two PFM paths turn them over. 16-bit samples run from 0 to 32768, not 65535, in memory and in
 * the files written.
 */
#include "CHostDocument.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include <sys/stat.h>

namespace {

// A document of at most 1 GiB: larger test pictures are refused instead of allocated.
constexpr std::uint64_t kMaxBytes = 1ull << 30;

// A cursor over the file's text, which it refers to and doesn't copy, so the string must outlive
// it. After the header, at tells Read where the pixels begin.
struct Reader {
    const std::string& text;
    std::size_t at = 0;
    void skipSpaceAndComments()
    {
        while (at < text.size()) {
            if (text[at] == '#') {
                while (at < text.size() && text[at] != '\n') ++at;
            } else if (std::isspace(static_cast<unsigned char>(text[at]))) {
                ++at;
            } else {
                break;
            }
        }
    }
    // Leaves the cursor on the white space behind the word, which Read relies on to find the first
    // pixel byte. A '#' begins a comment only between words: "12#x" stays one word and parseInt
    // then refuses it. False at the end of the text.
    bool token(std::string& out)
    {
        skipSpaceAndComments();
        out.clear();
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) && out.size() < 64) {
            out += text[at++];
        }
        return !out.empty();
    }
};

bool parseInt(const std::string& s, long long low, long long high, long long& value)
{
    // Twelve characters at most, so strtoll can't overflow. Comparing end with the string's end
    // refuses trailing characters such as "12a".
    if (s.empty() || s.size() > 12) return false;
    char* end = nullptr;
    value = std::strtoll(s.c_str(), &end, 10);
    return end == s.c_str() + s.size() && value >= low && value <= high;
}

}  // namespace

CHostDocument CHostDocument::Make(std::int32_t width, std::int32_t height, std::int32_t planes, std::int32_t depth)
{
    CHostDocument d;
    d.width = width;
    d.height = height;
    d.planes = planes;
    d.depth = depth;
    // Zero bytes read as 0 at every depth, floats included. The dimensions aren't checked here:
    // Read limits them before it calls.
    d.samples.assign(d.RowBytes() * static_cast<std::size_t>(height), 0);
    return d;
}

std::uint8_t* CHostDocument::Pixel(std::int32_t row, std::int32_t column)
{
    // No bounds check: row and column must lie inside the picture. The pointer holds only until
    // samples is reallocated.
    return samples.data() + static_cast<std::size_t>(row) * RowBytes() + static_cast<std::size_t>(column) * PixelSize();
}

const std::uint8_t* CHostDocument::Pixel(std::int32_t row, std::int32_t column) const
{
    return samples.data() + static_cast<std::size_t>(row) * RowBytes() + static_cast<std::size_t>(column) * PixelSize();
}

double CHostDocument::Sample(std::int32_t row, std::int32_t column, std::int32_t plane) const
{
    const std::uint8_t* p = Pixel(row, column) + static_cast<std::size_t>(plane) * SampleSize();
    if (depth == 8) return *p;
    if (depth == 16) {
        std::uint16_t v;
        // Copied rather than cast, because a byte buffer promises no alignment for wider types.
        std::memcpy(&v, p, 2);
        return v;
    }
    float f;
    std::memcpy(&f, p, 4);
    return f;
}

// The integer casts drop the fraction (127.9 becomes 127), so a caller rounds first, as Read does,
// and passes a value that fits the depth.
void CHostDocument::SetSample(std::int32_t row, std::int32_t column, std::int32_t plane, double value)
{
    std::uint8_t* p = Pixel(row, column) + static_cast<std::size_t>(plane) * SampleSize();
    if (depth == 8) {
        *p = static_cast<std::uint8_t>(value);
    } else if (depth == 16) {
        const auto v = static_cast<std::uint16_t>(value);
        std::memcpy(p, &v, 2);
    } else {
        const auto f = static_cast<float>(value);
        std::memcpy(p, &f, 4);
    }
}

std::int16_t CHostDocument::HostImageMode() const
{
    const bool grey = planes == 1;
    if (depth == 8) return grey ? 1 : 3;
    if (depth == 16) return grey ? 10 : 11;
    // At this depth the grey number is the larger of the two, unlike the pairs above.
    return grey ? 17 : 16;
}

// Zero for planesWanted or depthWanted takes what the file has. The document is replaced only
// after all checks pass, so a failed read leaves it as it was.
bool CHostDocument::Read(const std::string& path, std::int32_t planesWanted, std::int32_t depthWanted,
                         CHostDocument& document, std::string& error)
{
    // Only a regular file is read: a FIFO would make the open wait for ever, a device read without end.
    struct stat s {};
    if (::stat(path.c_str(), &s) == 0 && !S_ISREG(s.st_mode)) {
        error = "not a regular file: " + path;
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Reader reader{text};
    std::string magic, w, h, m;
    long long width = 0, height = 0;
    if (!reader.token(magic) || !reader.token(w) || !reader.token(h) || !reader.token(m) ||
        !parseInt(w, 1, 1 << 24, width) || !parseInt(h, 1, 1 << 24, height)) {
        error = "not a PGM, PPM or PFM file: " + path;
        return false;
    }
    const bool pfm = magic == "Pf" || magic == "PF";
    const bool pnm = magic == "P5" || magic == "P6";
    if (!pfm && !pnm) {
        error = "unknown magic " + magic;
        return false;
    }
    const std::int32_t filePlanes = (magic == "P5" || magic == "Pf") ? 1 : 3;
    if (planesWanted != 0 && planesWanted != filePlanes) {
        error = "the file has " + std::to_string(filePlanes) + " channel(s), the mode asks for another count";
        return false;
    }
    long long maxval = 0;
    double scale = 0;
    if (pnm) {
        if (!parseInt(m, 1, 65535, maxval)) {
            error = "bad maximum " + m;
            return false;
        }
    } else {
        char* end = nullptr;
        scale = std::strtod(m.c_str(), &end);
        // NaN passes the sign test, since every comparison with it is false; isfinite catches it.
        if (end != m.c_str() + m.size() || scale >= 0 || !std::isfinite(scale)) {
            error = "only little-endian PFM files (negative scale) are read";
            return false;
        }
    }
    ++reader.at;  // the one white-space byte after the header
    std::int32_t depth = depthWanted != 0 ? depthWanted : (pfm ? 32 : (maxval <= 255 ? 8 : 16));
    if (pfm && depth != 32) {
        error = "a PFM file gives a 32-bit document only";
        return false;
    }
    const std::size_t fileSample = pfm ? 4 : (maxval <= 255 ? 1 : 2);
    // Can't overflow: at most 2^24 * 2^24 * 3 samples, and four times that still fits 64 bits. The
    // limit counts four bytes a sample at any depth, so even an 8-bit picture stops at 2^28
    // samples.
    const std::uint64_t count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * filePlanes;
    if (count * 4 > kMaxBytes) {
        error = "the picture is too large for the test host";
        return false;
    }
    // The first test guards the unsigned subtraction: when the header ends the file, the step over
    // the white space puts at one past the size. Extra bytes after the pixels are ignored.
    if (reader.at > text.size() || text.size() - reader.at < count * fileSample) {
        error = "the file is shorter than its pixels";
        return false;
    }
    document = Make(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), filePlanes, depth);
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data() + reader.at);
    const double target = depth == 8 ? 255.0 : (depth == 16 ? 32768.0 : 1.0);
    for (long long y = 0; y < height; ++y) {
        // PFM rows are stored bottom row first.
        const long long fileRow = pfm ? height - 1 - y : y;
        for (long long x = 0; x < width; ++x) {
            for (std::int32_t p = 0; p < filePlanes; ++p) {
                // In a 4-wide colour picture, row 1, column 2, plane 1 is sample (1 * 4 + 2) * 3 +
                // 1 = 19.
                const std::size_t index = static_cast<std::size_t>((fileRow * width + x) * filePlanes + p);
                double v;
                if (pfm) {
                    float f;
                    std::memcpy(&f, data + index * 4, 4);
                    v = f;
                } else {
                    // Two-byte samples are stored high byte first: 1, 2 gives 258.
                    const double raw = fileSample == 1 ? data[index] : (data[index * 2] << 8) | data[index * 2 + 1];
                    // Scales the file's maximum to the depth's full value: 128 of 255 becomes
                    // 16448.25 at 16 bits, rounded to 16448, and 255 becomes 32768.
                    v = raw * target / static_cast<double>(maxval);
                    if (depth != 32) v = std::floor(v + 0.5);
                }
                document.SetSample(static_cast<std::int32_t>(y), static_cast<std::int32_t>(x), p, v);
            }
        }
    }
    return true;
}

bool CHostDocument::Write(const std::string& path, std::string& error) const
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    const bool grey = planes == 1;
    std::string header;
    if (depth == 32) {
        header = std::string(grey ? "Pf" : "PF") + "\n" + std::to_string(width) + " " + std::to_string(height) +
                 "\n-1.000000\n";
    } else {
        // The maximum equals the full value Read scales to, so a file read back at the same depth
        // gives the same samples.
        header = std::string(grey ? "P5" : "P6") + "\n" + std::to_string(width) + " " + std::to_string(height) + "\n" +
                 (depth == 8 ? "255" : "32768") + "\n";
    }
    file.write(header.data(), static_cast<std::streamsize>(header.size()));
    std::vector<std::uint8_t> row(RowBytes());
    for (std::int32_t y = 0; y < height; ++y) {
        const std::int32_t source = depth == 32 ? height - 1 - y : y;
        std::memcpy(row.data(), Pixel(source, 0), row.size());
        if (depth == 16) {
            // Puts the high byte first, as the format wants, from little-endian memory. The swap
            // works on the row's copy, so the document is unchanged.
            for (std::size_t i = 0; i + 1 < row.size(); i += 2) std::swap(row[i], row[i + 1]);
        }
        file.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size()));
    }
    // Closing flushes what is still buffered, so a full disk may show only now; the test after it
    // also catches earlier failed writes.
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
