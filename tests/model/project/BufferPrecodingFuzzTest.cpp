// Robustness of loading stored exposure buffers: random, truncated and corrupted input must be
// refused or decoded without touching memory outside the buffers (run under AddressSanitizer with
// BRELVIO_SANITIZE=ON). Every buffer is allocated at its exact size so that an overrun is seen.
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "MP_BufferPrecoding.h"
#include "MP_Status.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Samples = std::vector<unsigned short>;

Bytes randomBytes(std::mt19937& rng, std::size_t n)
{
    Bytes b(n);
    for (auto& v : b) v = static_cast<unsigned char>(rng());
    return b;
}

// Flags as a project file may hold them: the modes in use, any combination of the four bits, and
// arbitrary values with unknown bits.
int randomFlags(std::mt19937& rng)
{
    switch (rng() % 3) {
    case 0: return rng() % 2 ? 8 : 3;
    case 1: return static_cast<int>(rng() % 16);
    default: return static_cast<int>(rng());
    }
}

// Quiets the decompressor's warnings about the corrupted streams this test feeds it.
class QuietQtMessages {
public:
    QuietQtMessages() : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}))
    {}
    ~QuietQtMessages() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

// Decodes data as a w x h buffer and checks the result against the length rule; the picture is
// exactly 6 * w * h bytes (or one sample when the size is impossible).
void decodeAndCheck(const unsigned char* data, std::size_t length, int w, int h, int flags)
{
    const std::int64_t expected = MP_PrecodedBufferBytes(w, h);
    const bool valid = expected > 0;
    Samples picture(valid ? static_cast<std::size_t>(expected) / 2 : 1, 0xA5A5);
    const Samples before = picture;
    const int status = MP_UI_DecodeStoredBuffer(data, length, picture.data(), w, h, flags);
    if (!valid) {
        ASSERT_EQ(status, MP_NORESOLUTION) << w << " x " << h;
        ASSERT_EQ(picture, before);
    } else if (length != static_cast<std::size_t>(expected)) {
        ASSERT_NE(status, MP_SUCCESS) << "length " << length << " for " << w << " x " << h;
        ASSERT_EQ(picture, before) << "a refused buffer must leave the picture alone";
    } else {
        ASSERT_EQ(status, MP_SUCCESS) << w << " x " << h << " flags " << flags;
    }
}

}  // namespace

TEST(BufferPrecodingFuzz, RandomStoredBuffers)
{
    std::mt19937 rng(20240611);
    for (int i = 0; i < 3000; ++i) {
        const int w = static_cast<int>(rng() % 22) - 2;
        const int h = static_cast<int>(rng() % 22) - 2;
        const std::int64_t exact = MP_PrecodedBufferBytes(w, h);
        std::size_t length;
        switch (rng() % 4) {
        case 0:
        case 1: length = exact > 0 ? static_cast<std::size_t>(exact) : 0; break;
        case 2:
            length =
                exact > 0 ? static_cast<std::size_t>(exact + static_cast<std::int64_t>(rng() % 13) - 6) : rng() % 64;
            break;
        default: length = rng() % 3000; break;
        }
        const Bytes data = randomBytes(rng, length);
        decodeAndCheck(length ? data.data() : reinterpret_cast<const unsigned char*>(""), length, w, h,
                       randomFlags(rng));
        if (HasFatalFailure()) return;
    }
}

TEST(BufferPrecodingFuzz, TruncatedAndCorruptedCompressedFiles)
{
    QuietQtMessages quiet;
    std::mt19937 rng(77);
    for (int i = 0; i < 300; ++i) {
        const int w = 1 + static_cast<int>(rng() % 24), h = 1 + static_cast<int>(rng() % 24);
        const int flags = randomFlags(rng);
        const Bytes raw = randomBytes(rng, static_cast<std::size_t>(MP_PrecodedBufferBytes(w, h)));
        Samples picture(raw.size() / 2);
        std::memcpy(picture.data(), raw.data(), raw.size());
        Samples coded(picture.size());
        ASSERT_EQ(MP_UI_ConvertToCompressCopy(picture.data(), coded.data(), w, h, flags), MP_SUCCESS);
        QByteArray file =
            qCompress(reinterpret_cast<const uchar*>(coded.data()), static_cast<qsizetype>(coded.size() * 2));

        switch (rng() % 3) {
        case 0: file.truncate(static_cast<qsizetype>(rng() % static_cast<unsigned>(file.size()))); break;
        case 1:
            for (int k = 0; k < 4; ++k)
                file[static_cast<qsizetype>(rng() % file.size())] ^= static_cast<char>(1 << (rng() % 8));
            break;
        default:  // a file of another picture size
            file = qCompress(QByteArray(static_cast<qsizetype>(rng() % 4000), '\x07'));
            break;
        }
        const QByteArray stored = qUncompress(file);
        // Exact-size copy, so reading past the decompressed bytes is caught.
        const Bytes data(stored.begin(), stored.end());
        decodeAndCheck(data.empty() ? reinterpret_cast<const unsigned char*>("") : data.data(), data.size(), w, h,
                       flags);
        if (HasFatalFailure()) return;
    }
}

TEST(BufferPrecodingFuzz, EveryFlagCombinationCodesAndDecodesAnyPicture)
{
    std::mt19937 rng(5);
    for (int i = 0; i < 400; ++i) {
        const int w = 1 + static_cast<int>(rng() % 26), h = 1 + static_cast<int>(rng() % 26);
        const int flags = randomFlags(rng);
        Samples picture(static_cast<std::size_t>(w) * h * 3);
        for (auto& v : picture) v = static_cast<unsigned short>(rng() % 4 ? rng() : (rng() % 2 ? 0 : 65535));
        Samples coded(picture.size());
        ASSERT_EQ(MP_UI_ConvertToCompressCopy(picture.data(), coded.data(), w, h, flags), MP_SUCCESS);
        ASSERT_EQ(MP_UI_ConvertFromCompress(coded.data(), w, h, flags), MP_SUCCESS);
        if ((flags & 15) <= 1) {
            ASSERT_EQ(coded, picture) << "flags " << flags << " are lossless";
        }
    }
}
