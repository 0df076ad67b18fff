// Pixel converters between the host's samples (8-bit, 16-bit of 0 to 32768, float; grey or RGB) and the
// exchanged files' samples (RGB, 16-bit big-endian of 0 to 65535, or float), one chunk of at most 1,000 pixels
// at a time, in fixed arrays inside the object. Direction 0: host to file (export); 1: file to host (import).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "PluginSupport.h"

// The header of an exchanged image file: "P6" with maximum 65535 (255 for 8-bit modes, which no run writes),
// "PF" with -1, or an empty magic for no supported mode.
struct SImageHeader {
    std::string magic;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Signed because the "PF" header carries -1.
    std::int32_t maximum = 0;
    // Compares all four fields, so headers that differ in size, magic or maximum are unequal.
    bool operator==(const SImageHeader& other) const = default;
    void Reset() { *this = SImageHeader(); }
};

class IConvertBuffer {
public:
    // Lets the object from NewConvertBuffer be deleted through this interface.
    virtual ~IConvertBuffer() = default;
    // Must succeed before any chunk is converted. Each chunk then goes through tSetData,
    // tConvertData and tGetData in that order, with the same pixel count in all three calls.
    virtual bool tCreate() = 0;
    virtual void tDestroy() = 0;
    virtual std::uint32_t tGetMaxPixel() const = 0;
    virtual std::uint32_t tGetNumSrcPlanes() const = 0;
    virtual std::uint32_t tGetNumDstPlanes() const = 0;
    virtual bool tSetData(const void* source, std::uint32_t sourceBytes, std::uint32_t pixels) = 0;
    virtual bool tConvertData(std::uint32_t pixels) = 0;
    virtual bool tGetData(const void** destination, std::uint32_t* destinationBytes, std::uint32_t pixels) = 0;
    // The two header calls depend only on the modes given at construction and the size, so they
    // also work before tCreate.
    virtual SImageHeader GenSrcImageHeader(const VPoint& size) const = 0;
    virtual SImageHeader GenDstImageHeader(const VPoint& size) const = 0;
    // Gives direct access to the source array, so a caller can also fill it without tSetData;
    // GetSrcSize tells how many bytes of it are in use.
    virtual void* GetSrcBuffer() = 0;
    virtual const void* GetSrcBuffer() const = 0;
    virtual std::uint32_t GetSrcSize() const = 0;
    virtual std::uint32_t GetSrcPixelSize() const = 0;
    virtual void* GetDstBuffer() = 0;
    virtual const void* GetDstBuffer() const = 0;
    virtual std::uint32_t GetDstSize() const = 0;
    virtual std::uint32_t GetDstPixelSize() const = 0;
};

// The per-sample rule of each of the six converters: Value gives the converted sample in the machine's order,
// Store the sample as it goes into the destination array (big-endian for the exported 16-bit samples).
template <typename TDst, typename TSrc, int Direction>
struct SConvertRule;

// Export of 8-bit documents: v * 257 (both bytes equal, so the byte order does not matter).
template <>
struct SConvertRule<std::uint16_t, std::uint8_t, 0> {
    static constexpr float f16BIT_SCHALE = 0.0f;
    static constexpr std::uint8_t xSRC_MAX = 255;
    static constexpr std::uint16_t xDST_MAX = 65535;
    // Spreads the range exactly: 0 stays 0, 128 becomes 32896 (0x8080) and 255 becomes 65535.
    static std::uint16_t Value(std::uint8_t v) { return static_cast<std::uint16_t>(v * 257); }
    static std::uint16_t Store(std::uint16_t v) { return v; }
};

// Export of 16-bit documents: v * 1.999969482421875 in single precision, clamped, truncated, big-endian.
template <>
struct SConvertRule<std::uint16_t, std::uint16_t, 0> {
    static constexpr float f16BIT_SCHALE = 65535.0f / 32768.0f;
    static constexpr std::uint16_t xSRC_MAX = 65535;
    static constexpr std::uint16_t xDST_MAX = 65535;
    static std::uint16_t Value(std::uint16_t v)
    {
        // For example, 16384 gives 32767.5 and is cut to 32767, while 32768 gives 65535. Larger
        // inputs meet the clamp below, which keeps the cast within 16 bits.
        const float x = static_cast<float>(v) * f16BIT_SCHALE;
        if (x < 0.0f) return 0;
        return static_cast<std::uint16_t>(x < 65535.0f ? x : 65535.0f);
    }
    static std::uint16_t Store(std::uint16_t v)
    {
        // Built by shifts, so the high byte comes first in memory on any machine: 0x1234 is stored
        // as 0x12, 0x34. Nothing may calculate with the result afterwards, as its numeric value
        // depends on the machine.
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v & 0xff)};
        std::uint16_t stored;
        std::memcpy(&stored, bytes, 2);
        return stored;
    }
};

// Export of 32-bit documents: unchanged.
template <>
struct SConvertRule<float, float, 0> {
    static constexpr float f16BIT_SCHALE = 0.0f;
    static constexpr float xSRC_MAX = 1.0f;
    static constexpr float xDST_MAX = 1.0f;
    // No clamp here: samples below 0 or above 1 reach the file as they are.
    static float Value(float v) { return v; }
    static float Store(float v) { return v; }
};

// Import into 8-bit documents: the high-order byte of the big-endian sample (its first byte in the file).
template <>
struct SConvertRule<std::uint8_t, std::uint16_t, 1> {
    static constexpr float f16BIT_SCHALE = 0.0f;
    static constexpr std::uint16_t xSRC_MAX = 65535;
    static constexpr std::uint8_t xDST_MAX = 255;
    static std::uint8_t Value(std::uint16_t v)
    {
        std::uint8_t bytes[2];
        std::memcpy(bytes, &v, 2);
        // The low byte is dropped without rounding, so file bytes 0x80 0xFF give 128. An exported
        // 8-bit sample has two equal bytes and comes back unchanged.
        return bytes[0];
    }
    static std::uint8_t Store(std::uint8_t v) { return v; }
};

// Import into 16-bit documents: to the machine's order, v * 0.5000076293945312 in single precision, clamped to
// 0 to 32768, truncated.
template <>
struct SConvertRule<std::uint16_t, std::uint16_t, 1> {
    static constexpr float f16BIT_SCHALE = 32768.0f / 65535.0f;
    static constexpr std::uint16_t xSRC_MAX = 65535;
    // The limit of the type, not of the host's range; Value itself keeps results at or below
    // 32768.
    static constexpr std::uint16_t xDST_MAX = 65535;
    static std::uint16_t Value(std::uint16_t v)
    {
        std::uint8_t bytes[2];
        std::memcpy(bytes, &v, 2);
        // The bytes are put together before scaling. File bytes 0x80 0x00 make 32768, which scales
        // to 16384.25 and is cut to 16384; 65535 rounds to 32768 in single precision.
        const float x = static_cast<float>((bytes[0] << 8) | bytes[1]) * f16BIT_SCHALE;
        if (x < 0.0f) return 0;
        return static_cast<std::uint16_t>(x < 32768.0f ? x : 32768.0f);
    }
    static std::uint16_t Store(std::uint16_t v) { return v; }
};

// Import into 32-bit documents: unchanged.
template <>
struct SConvertRule<float, float, 1> {
    static constexpr float f16BIT_SCHALE = 0.0f;
    static constexpr float xSRC_MAX = 1.0f;
    static constexpr float xDST_MAX = 1.0f;
    static float Value(float v) { return v; }
    static float Store(float v) { return v; }
};

// Converts one chunk from m_axSrc to m_axDst. The loop over pixels and planes is the same for all
// six converters, and the rule supplies the sample arithmetic. All sizes are zero until tCreate
// derives them from the two modes, and requireValid rejects work before that.
template <typename TDst, typename TSrc, int Direction>
class CConvertBuffer final : public IConvertBuffer {
public:
    using Rule = SConvertRule<TDst, TSrc, Direction>;
    static constexpr float f16BIT_SCHALE = Rule::f16BIT_SCHALE;
    static constexpr TSrc xSRC_MAX = Rule::xSRC_MAX;
    static constexpr TDst xDST_MAX = Rule::xDST_MAX;
    static constexpr std::uint16_t ui16BIT_PS_MAX = 32768;
    // Room for 1,000 pixels of three planes in each array.
    static constexpr std::uint32_t uiSAMPLES = 3000;

    // The destination mode comes first, in the same order as the template's types.
    CConvertBuffer(EImageMode destinationMode, EImageMode sourceMode)
        : m_eSrcMode(sourceMode), m_eDstMode(destinationMode)
    {
        tReset();
    }
    ~CConvertBuffer() override { tDestroy(); }

    bool tCreate() override
    {
        tReset();
        m_uiSrcPlanes = tGetNumPlanes(m_eSrcMode);
        m_uiDstPlanes = tGetNumPlanes(m_eDstMode);
        if (m_uiSrcPlanes == 0 || m_uiDstPlanes == 0) {
            tReset();
            return false;
        }
        m_fGreyWeight = 1.0f / static_cast<float>(m_uiSrcPlanes);
        // The side with more planes sets the limit, since both arrays must hold the same pixels.
        // Grey to RGB gives 3000 / 3 = 1000, although the grey side alone could hold 3,000.
        std::uint32_t maxPixel = uiSAMPLES / (m_uiSrcPlanes > m_uiDstPlanes ? m_uiSrcPlanes : m_uiDstPlanes);
        // Keeps a chunk at 1,000 pixels even when both sides have one plane and 3,000 would fit.
        if (maxPixel > 999) maxPixel = 1000;
        if (maxPixel == 0) {
            tReset();
            return false;
        }
        m_uiMaxPixel = maxPixel;
        m_uiSrcPixelSize = m_uiSrcPlanes * static_cast<std::uint32_t>(sizeof(TSrc));
        m_uiDstPixelSize = m_uiDstPlanes * static_cast<std::uint32_t>(sizeof(TDst));
        // Sizes count bytes and samples count array elements. For 8-bit RGB export, a pixel takes
        // 3 bytes in and 6 out, so a full chunk is 3,000 and 6,000 bytes.
        m_uiSrcSize = m_uiSrcPixelSize * m_uiMaxPixel;
        m_uiDstSize = m_uiDstPixelSize * m_uiMaxPixel;
        m_uiSrcSamples = m_uiSrcPlanes * m_uiMaxPixel;
        m_uiDstSamples = m_uiDstPlanes * m_uiMaxPixel;
        return true;
    }
    void tDestroy() override { tReset(); }

    // The comma operator runs the check first, so these three getters throw before tCreate,
    // whereas the plain size getters further down return 0.
    std::uint32_t tGetMaxPixel() const override { return requireValid(), m_uiMaxPixel; }
    std::uint32_t tGetNumSrcPlanes() const override { return requireValid(), m_uiSrcPlanes; }
    std::uint32_t tGetNumDstPlanes() const override { return requireValid(), m_uiDstPlanes; }

    bool tSetData(const void* source, std::uint32_t sourceBytes, std::uint32_t pixels) override
    {
        // Bad arguments throw, while a source too short for the pixels only returns false and
        // copies nothing. Before tCreate the maximum is 0, so any pixel count throws here.
        if (source == nullptr || sourceBytes == 0 || pixels == 0 || pixels > m_uiMaxPixel) throw eBadParameter;
        requireValid();
        // Multiplied in 64 bits so that the comparison cannot be misled by a wrapped product.
        const std::uint64_t bytes = static_cast<std::uint64_t>(pixels) * m_uiSrcPixelSize;
        if (bytes > m_uiSrcSize || bytes > sourceBytes) return false;
        std::memcpy(m_axSrc, source, static_cast<std::size_t>(bytes));
        return true;
    }

    bool tConvertData(std::uint32_t pixels) override
    {
        if (pixels == 0 || pixels > m_uiMaxPixel) throw eBadParameter;
        requireValid();
        const bool srcRGB = isRGB(m_eSrcMode), srcGrey = isGrey(m_eSrcMode);
        const bool dstRGB = isRGB(m_eDstMode), dstGrey = isGrey(m_eDstMode);
        // Samples of a pixel lie side by side, so pixel i starts at i times the plane count of its
        // side: pixel 2 of RGB starts at sample 6.
        for (std::uint32_t i = 0; i < pixels; ++i) {
            if (srcRGB && dstRGB) {
                tConvertRGBToRGB(i * m_uiDstPlanes, i * m_uiSrcPlanes);
            } else if (srcRGB && dstGrey) {
                tConvertRGBToGray(i * m_uiDstPlanes, i * m_uiSrcPlanes);
            } else if (srcGrey && (dstRGB || dstGrey)) {
                // Serves grey to grey as well, because it writes as many copies as the destination
                // has planes.
                tConvertGrayToRGB(i * m_uiDstPlanes, i * m_uiSrcPlanes);
            } else {
                // Reached when either mode is neither RGB nor grey.
                return false;
            }
        }
        return true;
    }

    bool tGetData(const void** destination, std::uint32_t* destinationBytes, std::uint32_t pixels) override
    {
        if (destination == nullptr || destinationBytes == nullptr || pixels == 0 || pixels > m_uiMaxPixel) {
            throw eBadParameter;
        }
        requireValid();
        // Only the bytes of the requested pixels are reported; the array beyond them may still
        // hold samples of an earlier, longer chunk.
        const std::uint64_t bytes = static_cast<std::uint64_t>(pixels) * m_uiDstPixelSize;
        if (bytes > m_uiDstSize) return false;
        *destination = m_axDst;
        *destinationBytes = static_cast<std::uint32_t>(bytes);
        // The caller gets a pointer into this object, not a copy: it must use the samples before
        // the next conversion or reset and must not free them.
        return true;
    }

    SImageHeader GenSrcImageHeader(const VPoint& size) const override { return GetFileHeader(m_eSrcMode, size); }
    SImageHeader GenDstImageHeader(const VPoint& size) const override { return GetFileHeader(m_eDstMode, size); }

    void* GetSrcBuffer() override { return m_axSrc; }
    const void* GetSrcBuffer() const override { return m_axSrc; }
    std::uint32_t GetSrcSize() const override { return m_uiSrcSize; }
    std::uint32_t GetSrcPixelSize() const override { return m_uiSrcPixelSize; }
    void* GetDstBuffer() override { return m_axDst; }
    const void* GetDstBuffer() const override { return m_axDst; }
    std::uint32_t GetDstSize() const override { return m_uiDstSize; }
    std::uint32_t GetDstPixelSize() const override { return m_uiDstPixelSize; }

    void tReset()
    {
        // The two modes are left alone, so tCreate can set the object up again after tDestroy.
        m_uiSrcPlanes = m_uiDstPlanes = m_uiMaxPixel = 0;
        m_uiSrcPixelSize = m_uiDstPixelSize = m_uiSrcSize = m_uiDstSize = 0;
        m_uiSrcSamples = m_uiDstSamples = 0;
        m_fGreyWeight = 0.0f;
        _hlp::tMiscFill(m_axSrc, uiSAMPLES, TSrc(0));
        _hlp::tMiscFill(m_axDst, uiSAMPLES, TDst(0));
    }

    bool IsValid() const
    {
        return m_uiSrcPlanes != 0 && m_uiDstPlanes != 0 && m_uiMaxPixel != 0 && m_uiSrcPixelSize != 0 &&
               m_uiDstPixelSize != 0 && m_uiSrcSize != 0 && m_uiDstSize != 0 && m_uiSrcSamples != 0 &&
               m_uiDstSamples != 0 && m_fGreyWeight > 0.0f;
    }

    TSrc tReadFromSrc(std::uint32_t index) const
    {
        // The bound is the part tCreate put in use, not the whole array: a one-plane source with
        // 1,000 pixels ends at index 999 of 2999.
        if (index >= m_uiSrcSamples) throw eBadParameter;
        return m_axSrc[index];
    }
    void tWriteToDst(std::uint32_t index, TDst value)
    {
        if (index >= m_uiDstSamples) throw eBadParameter;
        m_axDst[index] = value;
    }

    static SImageHeader GetFileHeader(EImageMode mode, const VPoint& size)
    {
        SImageHeader header;
        // The point's h is the width and v the height; negative values become 0 instead of
        // wrapping to huge unsigned numbers.
        header.width = static_cast<std::uint32_t>(size.h < 0 ? 0 : size.h);
        header.height = static_cast<std::uint32_t>(size.v < 0 ? 0 : size.v);
        switch (mode) {
        case filterImageModeRGB32:
        // In the PF format a negative number marks little-endian floats. Grey modes get the same
        // header as RGB modes of their depth.
        case filterImageModeGray32: header.magic = "PF", header.maximum = -1; break;
        case filterImageModeRGB16:
        case filterImageModeGray16: header.magic = "P6", header.maximum = 65535; break;
        case filterImageModeRGB8:
        case filterImageModeGray8: header.magic = "P6", header.maximum = 255; break;
        default: header.magic.clear(), header.maximum = 0; break;
        }
        return header;
    }

private:
    // Both tests rely on the mode numbers being consecutive, RGB from 1 to 3 and grey from 4 to 6;
    // a new mode must not break these runs.
    static bool isRGB(EImageMode m) { return m >= filterImageModeRGB8 && m <= filterImageModeRGB32; }
    static bool isGrey(EImageMode m) { return m >= filterImageModeGray8 && m <= filterImageModeGray32; }

    void requireValid() const
    {
        if (!IsValid()) throw eBadParameter;
    }

    void tConvertRGBToRGB(std::uint32_t dst, std::uint32_t src)
    {
        // The loop uses one plane index for both sides, so the counts must agree.
        if (m_uiSrcPlanes != m_uiDstPlanes) throw eBadParameter;
        for (std::uint32_t p = 0; p < m_uiSrcPlanes; ++p) {
            tWriteToDst(dst + p, Rule::Store(Rule::Value(tReadFromSrc(src + p))));
        }
    }

    void tConvertRGBToGray(std::uint32_t dst, std::uint32_t src)
    {
        float sum = 0.0f;
        // Averages samples already converted to the destination's scale and the machine's byte
        // order. Store follows only after the average, because a byte-swapped value cannot be
        // summed.
        for (std::uint32_t p = 0; p < m_uiSrcPlanes; ++p) sum += static_cast<float>(Rule::Value(tReadFromSrc(src + p)));
        float grey = sum * m_fGreyWeight;
        if constexpr (std::is_integral_v<TDst>) {
            // The cast below truncates, so adding a half rounds to nearest: 10, 20 and 32 average
            // 20.67 and give 21, while 10, 20 and 31 average 20.33 and give 20.
            grey += 0.5f;
            const float top = static_cast<float>(xDST_MAX);
            // Catches the added half at the top of the range: white in 8 bits reaches 255.5 and is
            // brought back to 255.
            grey = grey < 0.0f ? 0.0f : (grey > top ? top : grey);
        } else {
            // Float averages are limited to 0 to 1 and not rounded, unlike the plane-by-plane
            // float copy, which passes any value.
            grey = grey < 0.0f ? 0.0f : (grey > 1.0f ? 1.0f : grey);
        }
        tWriteToDst(dst, Rule::Store(static_cast<TDst>(grey)));
    }

    void tConvertGrayToRGB(std::uint32_t dst, std::uint32_t src)
    {
        // Converted once and repeated, so all planes of the pixel are identical.
        const TDst value = Rule::Store(Rule::Value(tReadFromSrc(src)));
        for (std::uint32_t p = 0; p < m_uiDstPlanes; ++p) tWriteToDst(dst + p, value);
    }

    std::uint32_t m_uiSrcPlanes = 0;
    std::uint32_t m_uiDstPlanes = 0;
    std::uint32_t m_uiMaxPixel = 0;
    std::uint32_t m_uiSrcPixelSize = 0;
    std::uint32_t m_uiDstPixelSize = 0;
    std::uint32_t m_uiSrcSize = 0;
    std::uint32_t m_uiDstSize = 0;
    // Bounds for tReadFromSrc and tWriteToDst, counted in samples.
    std::uint32_t m_uiSrcSamples = 0;
    std::uint32_t m_uiDstSamples = 0;
    // One divided by the source plane count, so each plane weighs the same in the grey average.
    float m_fGreyWeight = 0.0f;
    EImageMode m_eSrcMode;
    EImageMode m_eDstMode;
    // The arrays are part of the object, 24,000 bytes in the float converters, which matters if
    // one is placed on the stack.
    TSrc m_axSrc[uiSAMPLES];
    TDst m_axDst[uiSAMPLES];
};

using CConvertExport8 = CConvertBuffer<std::uint16_t, std::uint8_t, 0>;
using CConvertExport16 = CConvertBuffer<std::uint16_t, std::uint16_t, 0>;
using CConvertExport32 = CConvertBuffer<float, float, 0>;
using CConvertImport8 = CConvertBuffer<std::uint8_t, std::uint16_t, 1>;
using CConvertImport16 = CConvertBuffer<std::uint16_t, std::uint16_t, 1>;
using CConvertImport32 = CConvertBuffer<float, float, 1>;

// The converter between a document of the mode and the exchanged file's RGB samples (16-bit for 8- and 16-bit
// documents, float for 32-bit ones): direction 0 from the document (export), 1 into it (import). Null for a mode
// without one.
inline IConvertBuffer* NewConvertBuffer(EImageMode mode, int direction)
{
    // Any value other than 0 counts as import.
    const bool into = direction != 0;
    switch (mode) {
    case filterImageModeRGB8:
    case filterImageModeGray8:
        // The exchanged file's side is RGB16 even for a grey document, so grey is repeated over
        // the planes on export and averaged on import. The caller owns the new object and must
        // still call tCreate on it.
        if (into) return new CConvertImport8(mode, filterImageModeRGB16);
        return new CConvertExport8(filterImageModeRGB16, mode);
    case filterImageModeRGB16:
    case filterImageModeGray16:
        if (into) return new CConvertImport16(mode, filterImageModeRGB16);
        return new CConvertExport16(filterImageModeRGB16, mode);
    case filterImageModeRGB32:
    case filterImageModeGray32:
        // Float documents use RGB32 on the file's side, so no sample is scaled to 16 bits on the
        // way.
        if (into) return new CConvertImport32(mode, filterImageModeRGB32);
        return new CConvertExport32(filterImageModeRGB32, mode);
    default: return nullptr;
    }
}
