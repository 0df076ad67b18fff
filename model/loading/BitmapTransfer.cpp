/*
 * Carries decode requests and decoded pictures between two processes as raw bytes. A request is a
 * fixed struct followed by the path. A record is a fixed part, then a description built in memory
 * by Bytes, then the pixel rows straight from the bitmap. The writer and the reader share no field
 * table, so the order and width of each Put in Write and putTag must match the Get and Take calls
 * in Read and takeTag. Read takes its bytes through a Source, so one parser serves any origin; the
 * overload for a file wraps pread in such a Source.
 */
#include "BitmapTransfer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <FreeImage.h>

#include "PlatformChild.h"

namespace BitmapTransfer {

namespace {

// Marker and layout number: "BTR" and 1.
constexpr char kMarker[4] = {'B', 'T', 'R', '1'};
// The part before the rows (ICC profile and metadata included) is never larger than this.
constexpr std::uint64_t kMostDescriptionBytes = std::uint64_t(64) << 20;
// Metadata models of the library: FIMD_COMMENTS (0) to FIMD_EXIF_RAW (11).
constexpr int kModels = 12;

// Sent as it lies in memory: 4 + 4 + 8 + 8 = 24 bytes without gaps. A new field changes the
// layout, and with it the number in kMarker.
struct SFixed {
    char marker[4];
    std::uint32_t picture;  // 0 for a refused decode
    double milliseconds;
    std::uint64_t descriptionBytes;  // the bytes between this and the rows
};

// The description of a picture, built by the writer and taken apart by the reader.
class Bytes {
public:
    // An object made from a vector serves Put, one made from data serves Get and Take. Neither
    // owns its buffer, which must outlive it.
    explicit Bytes(std::vector<char>& out) : m_out(&out) {}
    Bytes(const char* data, std::size_t size) : m_in(data), m_size(size) {}

    // Copies the value's own bytes, so T must be a plain type without pointers. The casts at the
    // calls fix the width: std::uint16_t(x) adds 2 bytes, and the reader must Get the same type at
    // that place.
    template <typename T>
    void Put(T value)
    {
        const char* p = reinterpret_cast<const char*>(&value);
        m_out->insert(m_out->end(), p, p + sizeof(T));
    }
    void Put(const void* data, std::size_t size)
    {
        const char* p = static_cast<const char*>(data);
        // With size 0 the pointer is not touched, so callers may pass null for a missing palette,
        // table or text.
        if (size) m_out->insert(m_out->end(), p, p + size);
    }
    template <typename T>
    bool Get(T& value)
    {
        // m_at never passes m_size, so this subtraction cannot wrap, while adding a huge size to
        // m_at could. With 10 bytes and m_at 8, a 4-byte Get finds 2 left, returns false and
        // leaves m_at at 8.
        if (m_size - m_at < sizeof(T)) return false;
        std::memcpy(&value, m_in + m_at, sizeof(T));
        m_at += sizeof(T);
        return true;
    }
    // size bytes from the description, or null when fewer are left.
    const char* Take(std::size_t size)
    {
        // The result points into the description and is not ended by a zero. Size 0 gives a
        // non-null pointer when there is a description, so null means that bytes are lacking.
        if (m_size - m_at < size) return nullptr;
        const char* p = m_in + m_at;
        m_at += size;
        return p;
    }
    bool AtEnd() const { return m_at == m_size; }

private:
    std::vector<char>* m_out = nullptr;
    const char* m_in = nullptr;
    std::size_t m_size = 0, m_at = 0;
};

// Bits per pixel of a picture of the image type: bpp itself for FIT_BITMAP when the library has such
// bitmaps, else the type's own; 0 when they do not match.
unsigned bitsOfType(std::uint32_t type, std::uint32_t bpp)
{
    unsigned bits = 0;
    switch (type) {
    case FIT_BITMAP: return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32 ? bpp : 0;
    case FIT_UINT16:
    case FIT_INT16: bits = 16; break;
    case FIT_UINT32:
    case FIT_INT32:
    case FIT_FLOAT: bits = 32; break;
    case FIT_DOUBLE: bits = 64; break;
    case FIT_COMPLEX: bits = 128; break;
    case FIT_RGB16: bits = 48; break;
    case FIT_RGBA16: bits = 64; break;
    case FIT_RGBF: bits = 96; break;
    case FIT_RGBAF: bits = 128; break;
    default: return 0;
    }
    // The type alone settles the depth here: FIT_RGBF with 96 gives 96, FIT_RGBF with 32 gives 0,
    // which Read takes as damage.
    return bits == bpp ? bits : 0;
}

// A write to a pipe may take just part of the bytes, so it goes on from where the last one
// stopped. A result of 0 counts as failure, or the loop might never end; size 0 succeeds without a
// call.
bool writeAll(int fd, const void* data, std::size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t done = ::write(fd, p, size);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        p += done;
        size -= std::size_t(done);
    }
    return true;
}

// pread leaves the descriptor's own position alone, so the place is kept by the caller's offset.
// The end of the file before size bytes is a failure.
bool readAll(int fd, std::uint64_t offset, void* into, std::size_t size)
{
    char* p = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, p, size, off_t(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        offset += std::uint64_t(got);
        size -= std::size_t(got);
    }
    return true;
}

// Writes 24 bytes of numbers, then key, description and value without ending zeros. A key of 4
// bytes, no description and a value of 6 bytes take 24 + 4 + 0 + 6 = 34 bytes.
void putTag(Bytes& out, int model, FITAG* tag)
{
    const char* key = FreeImage_GetTagKey(tag);
    const char* description = FreeImage_GetTagDescription(tag);
    const std::uint32_t keyBytes = key ? std::uint32_t(std::strlen(key)) : 0;
    const std::uint32_t descriptionBytes = description ? std::uint32_t(std::strlen(description)) : 0;
    const void* value = FreeImage_GetTagValue(tag);
    // A tag without a value gets length 0, whatever length the library states, so the length
    // agrees with the bytes that follow.
    const std::uint32_t length = value ? FreeImage_GetTagLength(tag) : 0;
    out.Put(std::uint32_t(model));
    out.Put(std::uint16_t(FreeImage_GetTagID(tag)));
    out.Put(std::uint16_t(FreeImage_GetTagType(tag)));
    out.Put(std::uint32_t(FreeImage_GetTagCount(tag)));
    out.Put(length);
    out.Put(keyBytes);
    out.Put(descriptionBytes);
    out.Put(key, keyBytes);
    out.Put(description, descriptionBytes);
    out.Put(value, length);
}

// One tag of the description onto bitmap; false when it does not add up.
bool takeTag(Bytes& in, FIBITMAP* bitmap)
{
    std::uint32_t model = 0, count = 0, length = 0, keyBytes = 0, descriptionBytes = 0;
    std::uint16_t id = 0, type = 0;
    if (!in.Get(model) || !in.Get(id) || !in.Get(type) || !in.Get(count) || !in.Get(length) || !in.Get(keyBytes) ||
        !in.Get(descriptionBytes))
        return false;
    const char* key = in.Take(keyBytes);
    const char* description = in.Take(descriptionBytes);
    const char* value = in.Take(length);
    // The three Takes come before this check because a failed one returns null and moves nothing.
    // The model is checked before it is cast to the library's enumeration.
    if (model >= std::uint32_t(kModels) || !key || keyBytes == 0 || !description || !value) return false;
    const std::string keyText(key, keyBytes), descriptionText(description, descriptionBytes);
    // The library gets these texts as C strings, so a zero inside would silently cut them short.
    if (keyText.find('\0') != std::string::npos || descriptionText.find('\0') != std::string::npos) return false;
    FITAG* tag = FreeImage_CreateTag();
    if (!tag) return false;
    // Stands in as the address of an empty value, so the library is not handed a place that may be
    // the very end of the description.
    static const char kNoValue = 0;
    // The library checks the type, and that the length is the count of values of that type.
    bool ok = FreeImage_SetTagKey(tag, keyText.c_str()) &&
              (descriptionBytes == 0 || FreeImage_SetTagDescription(tag, descriptionText.c_str())) &&
              FreeImage_SetTagID(tag, id) && FreeImage_SetTagType(tag, FREE_IMAGE_MDTYPE(type)) &&
              FreeImage_SetTagCount(tag, count) && FreeImage_SetTagLength(tag, length) &&
              FreeImage_SetTagValue(tag, length ? static_cast<const void*>(value) : &kNoValue);
    ok = ok && FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, keyText.c_str(), tag);
    // The library stores its own copy of the tag, so this one is deleted whether or not it was
    // accepted.
    FreeImage_DeleteTag(tag);
    return ok;
}

// The request's fixed part, followed by the path's bytes.
struct SRequestFixed {
    char marker[4];
    std::int32_t format;
    std::uint64_t budget;
    std::uint32_t decodes;
    // The full array is sent whatever the number of decodes; the first decodes entries count and
    // WriteRequest leaves the others 0.
    std::int32_t flags[SRequest::kMostDecodes];
    std::uint32_t pathBytes;
};
constexpr char kRequestMarker[4] = {'B', 'R', 'Q', '1'};
// Checked by both sides; the reader does so before it sizes the path, so a damaged length cannot
// ask for a huge string.
constexpr std::uint32_t kMostPathBytes = 65536;

// Reads exactly size bytes from fd as they come; the bytes read before it ended in *got.
bool readStream(int fd, void* into, std::size_t size, std::size_t* got)
{
    char* at = static_cast<char*>(into);
    std::size_t done = 0;
    while (done < size) {
        // A socket may hand over a request in pieces, so a short read is no error; the loop stops
        // at the end of the stream or at a failure.
        const ssize_t n = ::read(fd, at + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    if (got) *got = done;
    return done == size;
}

}  // namespace

bool WriteRequest(int fd, const SRequest& request)
{
    if (request.flags.empty() || request.flags.size() > SRequest::kMostDecodes || request.path.size() > kMostPathBytes)
        return false;
    SRequestFixed fixed{};
    std::memcpy(fixed.marker, kRequestMarker, sizeof(kRequestMarker));
    fixed.format = request.format;
    fixed.budget = request.budget;
    fixed.decodes = std::uint32_t(request.flags.size());
    for (std::size_t i = 0; i < request.flags.size(); ++i) fixed.flags[i] = request.flags[i];
    fixed.pathBytes = std::uint32_t(request.path.size());
    // The fixed part and the path go into one buffer and out in a single SendAll.
    std::vector<char> bytes(sizeof(fixed) + request.path.size());
    std::memcpy(bytes.data(), &fixed, sizeof(fixed));
    std::memcpy(bytes.data() + sizeof(fixed), request.path.data(), request.path.size());
    return Platform::SendAll(fd, bytes.data(), bytes.size());
}

// Format, budget and flags are set just for eRead, but the path may already be overwritten when
// eDamaged is returned. Use the request after eRead alone.
ERequest ReadRequest(int fd, SRequest& request)
{
    SRequestFixed fixed{};
    std::size_t got = 0;
    // Not one byte means that no request came; 20 of the 56 bytes mean that one was cut off.
    if (!readStream(fd, &fixed, sizeof(fixed), &got)) return got == 0 ? ERequest::eNone : ERequest::eDamaged;
    if (std::memcmp(fixed.marker, kRequestMarker, sizeof(kRequestMarker)) != 0 || fixed.decodes == 0 ||
        fixed.decodes > SRequest::kMostDecodes || fixed.pathBytes == 0 || fixed.pathBytes > kMostPathBytes)
        return ERequest::eDamaged;
    request.path.assign(fixed.pathBytes, '\0');
    if (!readStream(fd, request.path.data(), fixed.pathBytes, nullptr)) return ERequest::eDamaged;
    if (request.path.find('\0') != std::string::npos) return ERequest::eDamaged;
    request.format = fixed.format;
    request.budget = fixed.budget;
    request.flags.assign(fixed.flags, fixed.flags + fixed.decodes);
    return ERequest::eRead;
}

bool Write(int fd, FIBITMAP* bitmap, double milliseconds)
{
    // A bitmap holding a header without pixels is written as a refused decode too.
    const bool picture = bitmap && FreeImage_HasPixels(bitmap);
    std::vector<char> description;
    std::uint64_t pixelBytes = 0;
    if (picture) {
        Bytes out(description);
        const unsigned height = FreeImage_GetHeight(bitmap), pitch = FreeImage_GetPitch(bitmap);
        out.Put(std::uint32_t(FreeImage_GetImageType(bitmap)));
        out.Put(std::uint32_t(FreeImage_GetWidth(bitmap)));
        out.Put(std::uint32_t(height));
        out.Put(std::uint32_t(FreeImage_GetBPP(bitmap)));
        out.Put(std::uint32_t(pitch));
        out.Put(std::uint32_t(FreeImage_GetRedMask(bitmap)));
        out.Put(std::uint32_t(FreeImage_GetGreenMask(bitmap)));
        out.Put(std::uint32_t(FreeImage_GetBlueMask(bitmap)));
        out.Put(std::uint32_t(FreeImage_GetDotsPerMeterX(bitmap)));
        out.Put(std::uint32_t(FreeImage_GetDotsPerMeterY(bitmap)));
        const RGBQUAD* palette = FreeImage_GetPalette(bitmap);
        // Without a palette the count is 0, and the reader compares it with the palette of the
        // bitmap it allocates.
        const std::uint32_t colours = palette ? FreeImage_GetColorsUsed(bitmap) : 0;
        out.Put(colours);
        out.Put(palette, colours * sizeof(RGBQUAD));
        const std::uint32_t transparencies = FreeImage_GetTransparencyCount(bitmap);
        out.Put(std::uint8_t(FreeImage_IsTransparent(bitmap) ? 1 : 0));
        out.Put(transparencies);
        out.Put(FreeImage_GetTransparencyTable(bitmap), transparencies);
        RGBQUAD background = {};
        const bool hasBackground =
            FreeImage_HasBackgroundColor(bitmap) && FreeImage_GetBackgroundColor(bitmap, &background);
        out.Put(std::uint8_t(hasBackground ? 1 : 0));
        // Written even when there is no background colour, so that the fields after it keep their
        // place; the byte before tells whether it counts.
        out.Put(background);
        const FIICCPROFILE* icc = FreeImage_GetICCProfile(bitmap);
        const std::uint32_t iccBytes = icc && icc->data ? icc->size : 0;
        out.Put(std::uint32_t(icc ? icc->flags : 0));
        out.Put(iccBytes);
        out.Put(iccBytes ? icc->data : nullptr, iccBytes);
        // The number must stand before the tags, so they are counted in a pass of their own. The
        // walk below has to yield just as many, or the reader loses its place.
        std::uint32_t tags = 0;
        for (int model = 0; model < kModels; ++model)
            tags += FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap);
        out.Put(tags);
        for (int model = 0; model < kModels; ++model) {
            FITAG* tag = nullptr;
            FIMETADATA* walk = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
            if (!walk) continue;
            // FindFirst already delivers a tag, hence the test at the end of the loop.
            do putTag(out, model, tag);
            while (FreeImage_FindNextMetadata(walk, &tag));
            FreeImage_FindCloseMetadata(walk);
        }
        // The reader can work this out from pitch and height; as the last field it shows that the
        // description was read in step.
        pixelBytes = std::uint64_t(pitch) * height;
        out.Put(pixelBytes);
    }
    // Built last, since the description's size is known only now, yet sent first.
    SFixed fixed = {{kMarker[0], kMarker[1], kMarker[2], kMarker[3]},
                    picture ? 1u : 0u,
                    milliseconds,
                    std::uint64_t(description.size())};
    return writeAll(fd, &fixed, sizeof(fixed)) && writeAll(fd, description.data(), description.size()) &&
           (!picture || writeAll(fd, FreeImage_GetBits(bitmap), std::size_t(pixelBytes)));
}

// Checks the numbers before allocating the bitmap, fills it in, and reads the rows last. Whatever
// fails, bitmap stays null and milliseconds 0.
bool Read(const Source& source, std::uint64_t mostRowBytes, FIBITMAP*& bitmap, double& milliseconds)
{
    bitmap = nullptr;
    milliseconds = 0.0;
    SFixed fixed{};
    if (!source(&fixed, sizeof(fixed))) return false;
    if (std::memcmp(fixed.marker, kMarker, sizeof(kMarker)) != 0 || fixed.picture > 1) return false;
    if (!fixed.picture) {
        // A refused decode is the fixed part alone. It returns true with a null bitmap, so callers
        // must tell it from damage by the result.
        if (fixed.descriptionBytes != 0) return false;
        milliseconds = fixed.milliseconds;
        return true;
    }
    if (fixed.descriptionBytes > kMostDescriptionBytes) return false;
    std::vector<char> description(std::size_t(fixed.descriptionBytes));
    if (!source(description.data(), description.size())) return false;

    Bytes in(description.data(), description.size());
    std::uint32_t type = 0, width = 0, height = 0, bpp = 0, pitch = 0, red = 0, green = 0, blue = 0;
    std::uint32_t dotsX = 0, dotsY = 0, colours = 0;
    if (!in.Get(type) || !in.Get(width) || !in.Get(height) || !in.Get(bpp) || !in.Get(pitch) || !in.Get(red) ||
        !in.Get(green) || !in.Get(blue) || !in.Get(dotsX) || !in.Get(dotsY) || !in.Get(colours))
        return false;
    const unsigned bits = bitsOfType(type, bpp);
    if (bits == 0 || width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) return false;
    // The library's rows: whole bytes, padded to 4; no more of them than allowed is allocated.
    if (std::uint64_t(pitch) != ((std::uint64_t(width) * bits + 7) / 8 + 3) / 4 * 4) return false;
    // Both factors are below 2^32 and height below 2^31, so the product fits 64 bits. A picture 5
    // pixels wide at 24 bits has 15 bytes a row, padded to a pitch of 16; at height 10 that is 160
    // bytes.
    const std::uint64_t rows = std::uint64_t(pitch) * height;
    if (rows > mostRowBytes) return false;
    const char* palette = in.Take(std::size_t(colours) * sizeof(RGBQUAD));
    std::uint8_t transparent = 0;
    std::uint32_t transparencies = 0;
    if (!palette || colours > 256 || !in.Get(transparent) || !in.Get(transparencies) || transparencies > 256)
        return false;
    const char* table = in.Take(transparencies);
    std::uint8_t hasBackground = 0;
    RGBQUAD background = {};
    std::uint32_t iccFlags = 0, iccBytes = 0;
    if (!table || !in.Get(hasBackground) || !in.Get(background) || !in.Get(iccFlags) || !in.Get(iccBytes)) return false;
    const char* icc = in.Take(iccBytes);
    if (!icc) return false;

    // From here on the function owns made, so failures go through ok to the one Unload below
    // instead of returning.
    FIBITMAP* made = FreeImage_AllocateT(FREE_IMAGE_TYPE(type), int(width), int(height), int(bpp), red, green, blue);
    // The library's layout of the same picture must be the writer's.
    bool ok = made && FreeImage_GetPitch(made) == pitch && FreeImage_GetBPP(made) == bpp &&
              (FreeImage_GetPalette(made) ? FreeImage_GetColorsUsed(made) : 0) == colours;
    if (ok) {
        FreeImage_SetDotsPerMeterX(made, dotsX);
        FreeImage_SetDotsPerMeterY(made, dotsY);
        // The comparison of colour counts above guarantees that made has a palette of this size.
        if (colours) std::memcpy(FreeImage_GetPalette(made), palette, std::size_t(colours) * sizeof(RGBQUAD));
        if (transparencies)
            FreeImage_SetTransparencyTable(made, reinterpret_cast<BYTE*>(const_cast<char*>(table)),
                                           int(transparencies));
        // Must follow the table: setting one switches transparency on in the library, and the
        // recorded flag has the last word.
        FreeImage_SetTransparent(made, transparent ? TRUE : FALSE);
        if (hasBackground) ok = FreeImage_SetBackgroundColor(made, &background);
        if (iccBytes) {
            // The library copies the profile, so the description may be freed when this function
            // returns.
            FIICCPROFILE* profile = FreeImage_CreateICCProfile(made, const_cast<char*>(icc), long(iccBytes));
            ok = ok && profile;
            if (profile) profile->flags = WORD(iccFlags);
        }
    }
    std::uint32_t tags = 0;
    ok = ok && in.Get(tags);
    for (std::uint32_t t = 0; ok && t < tags; ++t) ok = takeTag(in, made);
    std::uint64_t pixelBytes = 0;
    // The rows are read into the bitmap only when the description is used up exactly. They fit,
    // because pitch and height are those of made.
    ok = ok && in.Get(pixelBytes) && in.AtEnd() && pixelBytes == rows &&
         source(FreeImage_GetBits(made), std::size_t(rows));
    if (!ok) {
        if (made) FreeImage_Unload(made);
        return false;
    }
    bitmap = made;
    milliseconds = fixed.milliseconds;
    return true;
}

bool Read(int fd, std::uint64_t& offset, FIBITMAP*& bitmap, double& milliseconds)
{
    struct stat file {};
    if (::fstat(fd, &file) != 0 || file.st_size < 0 || std::uint64_t(file.st_size) < offset) {
        bitmap = nullptr;
        return false;
    }
    // A working copy: offset stays at the start of the record when reading it fails.
    std::uint64_t at = offset;
    const Source source = [fd, &at](void* into, std::size_t size) {
        const bool read = readAll(fd, at, into, size);
        at += size;
        return read;
    };
    // Rows cannot exceed what the file still holds: with 1000 bytes and offset 400, a record
    // claiming more than 600 bytes of rows is refused before its bitmap is allocated.
    if (!Read(source, std::uint64_t(file.st_size) - offset, bitmap, milliseconds)) return false;
    offset = at;
    return true;
}

}  // namespace BitmapTransfer
