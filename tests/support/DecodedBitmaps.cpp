/*
 * Compares two FreeImage bitmaps property by property and returns the name of the first
 * difference, or an empty string. The order matters: type, size, depth, pitch and the various
 * counts are compared first, because the later memory comparisons take their lengths from bitmap a
 * alone and read both sides. Pixel rows come last. Metadata goes through tagDifference, which
 * follows the same pattern for a single tag.
 */
#include "DecodedBitmaps.h"

#include <cstring>

#include <FreeImage.h>

namespace TestSupport {

namespace {

std::string tagDifference(FITAG* a, FITAG* b)
{
    // A missing description comes back as null, which std::string cannot be built from; here it
    // counts as equal to an empty one.
    const auto text = [](const char* s) { return std::string(s ? s : ""); };
    if (text(FreeImage_GetTagDescription(a)) != text(FreeImage_GetTagDescription(b))) return "description";
    if (FreeImage_GetTagID(a) != FreeImage_GetTagID(b)) return "id";
    if (FreeImage_GetTagType(a) != FreeImage_GetTagType(b)) return "type";
    if (FreeImage_GetTagCount(a) != FreeImage_GetTagCount(b)) return "count";
    if (FreeImage_GetTagLength(a) != FreeImage_GetTagLength(b)) return "length";
    const void* va = FreeImage_GetTagValue(a);
    const void* vb = FreeImage_GetTagValue(b);
    if (FreeImage_GetTagLength(a) && (!va || !vb || std::memcmp(va, vb, FreeImage_GetTagLength(a)) != 0))
        return "value";
    return std::string();
}

}  // namespace

std::string BitmapDifference(FIBITMAP* a, FIBITMAP* b)
{
    if (!a || !b) return a == b ? std::string() : "one bitmap is missing";
    if (FreeImage_GetImageType(a) != FreeImage_GetImageType(b)) return "image type";
    if (FreeImage_GetWidth(a) != FreeImage_GetWidth(b) || FreeImage_GetHeight(a) != FreeImage_GetHeight(b))
        return "size";
    if (FreeImage_GetBPP(a) != FreeImage_GetBPP(b) || FreeImage_GetPitch(a) != FreeImage_GetPitch(b))
        return "bits per pixel or pitch";
    if (FreeImage_HasPixels(a) != FreeImage_HasPixels(b)) return "pixels present";
    if (FreeImage_GetRedMask(a) != FreeImage_GetRedMask(b) || FreeImage_GetGreenMask(a) != FreeImage_GetGreenMask(b) ||
        FreeImage_GetBlueMask(a) != FreeImage_GetBlueMask(b))
        return "colour masks";
    if (FreeImage_GetDotsPerMeterX(a) != FreeImage_GetDotsPerMeterX(b) ||
        FreeImage_GetDotsPerMeterY(a) != FreeImage_GetDotsPerMeterY(b))
        return "resolution";
    if (FreeImage_GetColorsUsed(a) != FreeImage_GetColorsUsed(b)) return "palette size";
    // The palette sizes are equal by now, so a's count bounds the read of both: 256 colours are
    // 1024 bytes of four-byte entries.
    if (FreeImage_GetPalette(a) && std::memcmp(FreeImage_GetPalette(a), FreeImage_GetPalette(b),
                                               FreeImage_GetColorsUsed(a) * sizeof(RGBQUAD)) != 0)
        return "palette";
    if (FreeImage_IsTransparent(a) != FreeImage_IsTransparent(b) ||
        FreeImage_GetTransparencyCount(a) != FreeImage_GetTransparencyCount(b) ||
        (FreeImage_GetTransparencyCount(a) &&
         std::memcmp(FreeImage_GetTransparencyTable(a), FreeImage_GetTransparencyTable(b),
                     FreeImage_GetTransparencyCount(a)) != 0))
        return "transparency";
    RGBQUAD ca = {}, cb = {};
    if (FreeImage_HasBackgroundColor(a) != FreeImage_HasBackgroundColor(b) ||
        (FreeImage_HasBackgroundColor(a) &&
         (!FreeImage_GetBackgroundColor(a, &ca) || !FreeImage_GetBackgroundColor(b, &cb) ||
          std::memcmp(&ca, &cb, sizeof(ca)) != 0)))
        return "background colour";
    const FIICCPROFILE* ia = FreeImage_GetICCProfile(a);
    const FIICCPROFILE* ib = FreeImage_GetICCProfile(b);
    if (ia->size != ib->size || ia->flags != ib->flags || (ia->size && std::memcmp(ia->data, ib->data, ia->size) != 0))
        return "ICC profile";
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
        const FREE_IMAGE_MDMODEL m = FREE_IMAGE_MDMODEL(model);
        const std::string where = "metadata model " + std::to_string(model);
        // With equal counts, and keys that are unique within a model, it is enough to walk a's
        // tags and look each up in b: a tag that only b has would leave one of a's without a
        // partner.
        if (FreeImage_GetMetadataCount(m, a) != FreeImage_GetMetadataCount(m, b)) return where + ": tag count";
        FITAG* ta = nullptr;
        FIMETADATA* walk = FreeImage_FindFirstMetadata(m, a, &ta);
        if (!walk) continue;
        std::string found;
        // A difference ends the loop instead of returning from inside it, so that the search
        // handle is closed on every way out.
        do {
            FITAG* tb = nullptr;
            if (!FreeImage_GetMetadata(m, b, FreeImage_GetTagKey(ta), &tb) || !tb)
                found = where + ": no tag " + FreeImage_GetTagKey(ta);
            else if (const std::string d = tagDifference(ta, tb); !d.empty())
                found = where + ": tag " + FreeImage_GetTagKey(ta) + ", " + d;
        } while (found.empty() && FreeImage_FindNextMetadata(walk, &ta));
        FreeImage_FindCloseMetadata(walk);
        if (!found.empty()) return found;
    }
    // A thumbnail on either side is reported even if both have the same one, so an empty result
    // also means that neither has any.
    if (FreeImage_GetThumbnail(a) || FreeImage_GetThumbnail(b)) return "a thumbnail (not compared)";
    if (!FreeImage_HasPixels(a)) return std::string();
    // The bytes of a row that hold pixels, without the padding up to the pitch, whose content
    // means nothing: a 24-bit row of 5 pixels has 15 such bytes in a pitch of 16. FreeImage counts
    // rows from the bottom, so "row 0" is the lowest.
    const unsigned bytes = FreeImage_GetLine(a);
    for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y)
        if (std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)), bytes) != 0)
            return "row " + std::to_string(y);
    return std::string();
}

}  // namespace TestSupport
