/*
 * Exercises the writers that save pictures without metadata: float bitmaps as HDR, EXR, TIFF or
 * PFM, and 16-bit RGB buffers as 8-bit JPEG. Synthetic pictures are written into a temporary
 * folder, loaded back with FreeImage and queried with the command line tools identify and
 * exiftool. Where messages matter, a RecordingProgress is created before the writer is called, and
 * its texts are compared afterwards. The refusal tests expect false, one message and no new file.
 * The last test reaches the JPEG writer through a CAlignmentThread job instead of a direct call.
 */
#include <FreeImage.h>

#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "CAlignmentThread.h"
#include "CResultWriter.h"
#include "CSimpleImageWriters.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "ModelTestSupport.h"

namespace {

using ModelTest::RecordingProgress;

using ModelTest::SamePixels;
using ModelTest::ToolOutput;

// findExecutable gives an empty string for a program that is not on the search path, so a test can
// skip instead of failing on a machine without the tools.
bool haveTools()
{
    return !QStandardPaths::findExecutable("identify").isEmpty() &&
           !QStandardPaths::findExecutable("exiftool").isEmpty();
}

// Lets a unique_ptr own a FreeImage bitmap, so it is also released when an ASSERT leaves the test
// early.
struct SUnload {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, SUnload>;

// A float picture whose pixels tell rows, columns and channels apart (values 0.01 .. about 4, so the
// HDR formats keep more than 8 bits), carrying a camera tag, a program tag and a thumbnail.
BitmapPtr floatPicture(int width, int height)
{
    BitmapPtr b(FreeImage_AllocateT(FIT_RGBF, width, height));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b.get(), y));
        for (int x = 0; x < width; ++x) {
            // No channel is 0, and blue is at least 0.25, so dividing by a pixel's largest channel
            // is defined later on. At 11 by 7 the top values are red 3.71, green 3.08 and blue
            // 1.05.
            row[x].red = 0.01f + float(x) * 0.37f;
            row[x].green = 0.02f + float(y) * 0.51f;
            row[x].blue = 0.25f + float(x + y) * 0.05f;
        }
    }
    CResultWriter::add_tag(FIMD_EXIF_MAIN, b.get(), "Make", "TestCamMaker");
    CResultWriter::add_tags(b.get());
    BitmapPtr thumb(FreeImage_Allocate(4, 4, 24));
    // FreeImage attaches a copy of the thumbnail, so the local one may be freed when this function
    // returns.
    FreeImage_SetThumbnail(b.get(), thumb.get());
    return b;
}

// Adds up the tags of the separate metadata models, because FreeImage counts them one model at a
// time.
int metadataCount(FIBITMAP* b)
{
    int n = 0;
    // The model constants are consecutive integers, which is what lets a plain int loop step
    // through them.
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model)
        n += int(FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), b));
    return n;
}

// Interleaved 16-bit RGB with smooth ramps (JPEG keeps them within a few steps).
std::vector<unsigned short> rampPicture(int width, int height)
{
    // The cast comes first so that the whole product is computed in size_t and not in int.
    std::vector<unsigned short> p(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned short* px = &p[(std::size_t(y) * width + x) * 3];
            // Width and height must be at least 2, or this divides by zero. The ramp reaches both
            // ends of the range: at width 64, x = 0 gives 0, x = 1 gives 1040 and x = 63 gives
            // 65535.
            px[0] = static_cast<unsigned short>(x * 65535 / (width - 1));
            px[1] = static_cast<unsigned short>(y * 65535 / (height - 1));
            px[2] = 0x8000;
        }
    return p;
}

TEST(CSimpleImageWriters, FloatBitmapsAreWrittenByTheirEndingWithoutMetadata)
{
    if (!haveTools()) GTEST_SKIP() << "skipped: needs identify and exiftool";
    QTemporaryDir dir;
    const int w = 11, h = 7;
    BitmapPtr bitmap = floatPicture(w, h);
    // A deep copy taken before any writing, the reference for the check that the writer left the
    // caller's pixels alone.
    BitmapPtr before(FreeImage_Clone(bitmap.get()));
    const int tags = metadataCount(bitmap.get());
    // With no tags at the start, the final comparison of the tag count would prove nothing.
    ASSERT_GT(tags, 0);
    // The options ask for no TIFF compression: the float TIFF is LZW-compressed all the same.
    SFileFormatSettings none;
    none.tifCompression = 0;
    SOptionsWindowState state;
    state.fileFormats = none;
    // Named so that it lives to the end of the test and spans the writes below; a temporary would
    // be destroyed at the end of this statement.
    const ModelTest::ScopedWindowSettings settings({}, state);

    const struct Case {
        const char* name;
        // The name the file really gets: asking for r.tif32 produces r.tif.
        const char* written;
        FREE_IMAGE_FORMAT fif;
        // In the shared 8-bit mantissa the largest channel lies in 128..255, so one step is at
        // most 1/128, about 0.0078, within 0.01. For half floats one step is at most 1/1024, about
        // 0.00098, within 0.001. TIFF and PFM keep the full floats and must match exactly.
        float tolerance;  // of the pixel's largest channel: Radiance keeps 8 bits of a shared mantissa, half floats 11
        const char* compressionTag;
        const char* compression;
        const char* announcement;
    } cases[] = {
        {"r.hdr", "r.hdr", FIF_HDR, 0.01f, nullptr, nullptr, "wird als HDR .hdr gespeichert."},
        {"r.exr", "r.exr", FIF_EXR, 0.001f, "Compression", "None", "wird als OpenEXR .exr gespeichert."},
        {"r.tif32", "r.tif", FIF_TIFF, 0.0f, "Compression", "LZW", "wird als 32-Bit .tif32 gespeichert."},
        {"r.pfm", "r.pfm", FIF_PFM, 0.0f, nullptr, nullptr, "wird als 32-Bit .pfm gespeichert."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingProgress progress;
        const QString file = dir.filePath(c.name), written = dir.filePath(c.written);
        ASSERT_TRUE(CSimpleImageWriters::SaveImageFileFromFiBitmap(file, w, h, bitmap.get()));
        EXPECT_TRUE(QFileInfo::exists(written));
        // Applies to the .tif32 case alone, where nothing may be left under the requested name.
        if (file != written) EXPECT_FALSE(QFileInfo::exists(file));
        // The announcement carries the requested name, so it says r.tif32 even though r.tif is
        // written. The order counts as well: announcement first, success second.
        EXPECT_EQ(progress.Texts(0), (std::vector<QString>{file + " " + c.announcement, "Speichern erfolgreich"}));
        EXPECT_TRUE(progress.Texts(2).empty());

        BitmapPtr back(FreeImage_Load(c.fif, QFile::encodeName(written).constData(), 0));
        ASSERT_TRUE(back);
        ASSERT_EQ(FreeImage_GetImageType(back.get()), FIT_RGBF);
        ASSERT_EQ(int(FreeImage_GetWidth(back.get())), w);
        ASSERT_EQ(int(FreeImage_GetHeight(back.get())), h);
        float worst = 0.0f;
        for (int y = 0; y < h; ++y) {
            const auto* a = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap.get(), y));
            const auto* b = reinterpret_cast<const float*>(FreeImage_GetScanLine(back.get(), y));
            for (int i = 0; i < w * 3; ++i) {
                // i - i % 3 is the first float of the pixel that i belongs to: i = 7 gives 6, so
                // the channels are 6, 7 and 8. The error is measured against the largest of them
                // because a shared exponent follows that channel, and a small one beside it may be
                // far off relative to itself.
                const float largest = std::max({a[i - i % 3], a[i - i % 3 + 1], a[i - i % 3 + 2]});
                worst = std::max(worst, std::fabs(a[i] - b[i]) / largest);
            }
        }
        EXPECT_LE(worst, c.tolerance);
        if (c.compressionTag)
            EXPECT_EQ(ToolOutput("exiftool", {"-s3", QString("-") + c.compressionTag, written}), c.compression);
        // Nothing of the caller's tags, program tags or thumbnail reaches the file.
        const QString all = ToolOutput("exiftool", {"-a", "-G1", "-s", written});
        // Empty output would let all the absence checks below pass. The -G1 option prints the
        // group of a tag, so searching for IPTC or XMP finds a whole block and not only a tag of
        // that name.
        ASSERT_FALSE(all.isEmpty());
        for (const char* absent : {"TestCamMaker", "IPTC", "XMP", "ICC", "Thumbnail", "OriginatingProgram"})
            EXPECT_FALSE(all.contains(absent)) << absent << "\n" << all.toStdString();
    }
    // The caller's bitmap is unchanged and still the caller's to free.
    EXPECT_TRUE(SamePixels(bitmap.get(), before.get()));
    EXPECT_EQ(metadataCount(bitmap.get()), tags);
    EXPECT_NE(FreeImage_GetThumbnail(bitmap.get()), nullptr);
}

// Covers endings the float writer does not take, a null bitmap and a folder that does not exist.
// The table holds just the beginning of the message, so the comparison is by prefix.
TEST(CSimpleImageWriters, FloatWriterRefusesWhatItCannotWriteAndSaysWhy)
{
    QTemporaryDir dir;
    BitmapPtr bitmap = floatPicture(4, 4);
    const struct Case {
        const char* name;
        QString file;
        bool bitmap;
        const char* message;
    } cases[] = {
        {"16-bit ending", dir.filePath("a.tiff"), true, "Unbekanntes Dateiformat: "},
        {"8-bit ending", dir.filePath("a.jpg"), true, "Unbekanntes Dateiformat: "},
        {"no bitmap", dir.filePath("a.hdr"), false, "Nicht genug Arbeitsspeicher zum Speichern verfügbar."},
        {"missing folder", dir.filePath("missing/a.exr"), true, "Dateifehler: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingProgress progress;
        EXPECT_FALSE(CSimpleImageWriters::SaveImageFileFromFiBitmap(c.file, 4, 4, c.bitmap ? bitmap.get() : nullptr));
        ASSERT_EQ(progress.Texts(2).size(), 1u);
        EXPECT_TRUE(progress.Texts(2)[0].startsWith(QString::fromUtf8(c.message)))
            << progress.Texts(2)[0].toStdString();
        // A refusal must not leave an empty or half-written file behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
}

TEST(CSimpleImageWriters, PlainJpegsTakeTheQualityAndLeaveTheScratchBufferAlone)
{
    if (!haveTools()) GTEST_SKIP() << "skipped: needs identify and exiftool";
    QTemporaryDir dir;
    const int w = 64, h = 40;
    const std::vector<unsigned short> picture = rampPicture(w, h);
    // The engine's scratch buffer, in use by another operation.
    const std::uint64_t scratchBytes = 4096;
    auto* scratch = static_cast<unsigned char*>(MP_UpdateBuffer(scratchBytes));
    ASSERT_NE(scratch, nullptr);
    // The pattern wraps at 256, for instance i = 37 gives 259 and is stored as 3. As 7 and 256
    // share no factor, 256 neighbouring bytes all differ, so overwriting or shifting them shows
    // up.
    for (std::uint64_t i = 0; i < scratchBytes; ++i) scratch[i] = static_cast<unsigned char>(i * 7);
    // A copy of the contents, since the block itself could be changed in place.
    const std::vector<unsigned char> scratchBefore(scratch, scratch + scratchBytes);

    RecordingProgress progress;
    const QString file = dir.filePath("q.jpg");
    ASSERT_TRUE(CSimpleImageWriters::SaveJpgImageFileSimple(file, picture.data(), 90, w, h));
    // identify estimates %Q from the quantization tables in the file, so this checks the encoding
    // itself and not a stored number.
    EXPECT_EQ(ToolOutput("identify", {"-format", "%Q", file}).toInt(), 90);
    EXPECT_TRUE(ToolOutput("exiftool", {"-s3", "-Make", "-Software", "-ThumbnailImage", file}).isEmpty());

    // The high bytes, top row first.
    BitmapPtr back(FreeImage_Load(FIF_JPEG, QFile::encodeName(file).constData(), 0));
    ASSERT_TRUE(back);
    int worst = 0;
    for (int y = 0; y < h; ++y) {
        const BYTE* row = FreeImage_GetScanLine(back.get(), h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const unsigned short* px = &picture[(std::size_t(y) * w + x) * 3];
            // The FI_RGBA constants give the byte position of a channel, which depends on the
            // platform's colour order. The shift by 8 reduces the 16-bit source to the high byte
            // that the JPEG should hold.
            worst = std::max({worst, std::abs(row[3 * x + FI_RGBA_RED] - (px[0] >> 8)),
                              std::abs(row[3 * x + FI_RGBA_GREEN] - (px[1] >> 8)),
                              std::abs(row[3 * x + FI_RGBA_BLUE] - (px[2] >> 8))});
        }
    }
    EXPECT_LE(worst, 10);  // quality 90 with halved colour resolution on steep ramps

    // The memory form gives the same bytes.
    FIMEMORY* stream = FreeImage_OpenMemory();
    // The name supplies just the ending here; the result goes into the stream.
    ASSERT_TRUE(CSimpleImageWriters::SaveJpgImageFileToMemorySimple(stream, "q.jpg", picture.data(), 90, w, h));
    BYTE* bytes = nullptr;
    DWORD size = 0;
    // The pointer refers to memory owned by the stream, so the bytes have to be compared before
    // the stream is closed.
    ASSERT_TRUE(FreeImage_AcquireMemory(stream, &bytes, &size));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes), int(size)), ModelTest::ReadFileBytes(file));
    FreeImage_CloseMemory(stream);
    // Unlike the float writer, both JPEG forms stay silent on success.
    EXPECT_TRUE(progress.messages.empty());

    // Nothing touched the scratch buffer: the same block with the same bytes.
    EXPECT_EQ(MP_UpdateBuffer(scratchBytes), static_cast<void*>(scratch));
    EXPECT_EQ(std::vector<unsigned char>(scratch, scratch + scratchBytes), scratchBefore);
}

// Only the lower-case ending .jpg is accepted: .jpeg and .JPG are refused just like .png. A null
// buffer and a missing folder give a file error instead of an unknown format.
TEST(CSimpleImageWriters, PlainJpegWritersRefuseOtherEndingsAndSayWhy)
{
    QTemporaryDir dir;
    const std::vector<unsigned short> picture = rampPicture(8, 8);
    const struct Case {
        const char* name;
        const char* file;
        bool buffer;
        const char* message;
    } cases[] = {
        {"jpeg", "a.jpeg", true, "Unbekanntes Dateiformat: "},
        {"upper case", "a.JPG", true, "Unbekanntes Dateiformat: "},
        {"png", "a.png", true, "Unbekanntes Dateiformat: "},
        {"no picture", "a.jpg", false, "Dateifehler: "},
        {"missing folder", "missing/a.jpg", true, "Dateifehler: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingProgress progress;
        const QString file = dir.filePath(c.file);
        const unsigned short* buffer = c.buffer ? picture.data() : nullptr;
        EXPECT_FALSE(CSimpleImageWriters::SaveJpgImageFileSimple(file, buffer, 90, 8, 8));
        // Counted before the memory form runs, because that call happens under the same progress
        // object and could add messages of its own.
        ASSERT_EQ(progress.Texts(2).size(), 1u);
        EXPECT_TRUE(progress.Texts(2)[0].startsWith(c.message)) << progress.Texts(2)[0].toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
        FIMEMORY* stream = FreeImage_OpenMemory();
        // The missing folder is left out for the memory form, which writes to a stream and took a
        // bare q.jpg in the test above.
        if (std::strcmp(c.name, "missing folder") != 0)
            EXPECT_FALSE(CSimpleImageWriters::SaveJpgImageFileToMemorySimple(stream, file, buffer, 90, 8, 8));
        FreeImage_CloseMemory(stream);
    }
    // A null stream is refused even though name, picture and size are valid.
    EXPECT_FALSE(CSimpleImageWriters::SaveJpgImageFileToMemorySimple(nullptr, "a.jpg", picture.data(), 90, 8, 8));
}

// The job is set up through its fields and run on its own thread. No quality is set here, so the
// 90 found in the file comes from the job. The second name shows that the refusal of .jpeg arrives
// as a result code.
TEST(CSimpleImageWriters, TheJobRunnersJpegJobWritesAQuality90File)
{
    if (!haveTools()) GTEST_SKIP() << "skipped: needs identify and exiftool";
    QTemporaryDir dir;
    const std::vector<unsigned short> picture = rampPicture(32, 16);
    for (const char* name : {"job.jpg", "job.jpeg"}) {
        SCOPED_TRACE(name);
        CAlignmentThread job;
        job.m_eType = eSAVE_JPEG;
        job.m_sFileName = dir.filePath(name);
        // The field takes a non-const pointer. The job borrows the pixels, so the vector has to
        // outlive the run, which the wait below ensures.
        job.m_pusReference = const_cast<unsigned short*>(picture.data());
        job.m_iWidth = 32;
        job.m_iHeight = 16;
        job.start();
        // The result and the file may be looked at only after the thread has ended.
        job.wait();
        const bool jpg = std::strcmp(name, "job.jpg") == 0;
        EXPECT_EQ(job.m_iResult, jpg ? MP_SUCCESS : MP_NOPATH);
        EXPECT_EQ(QFileInfo::exists(job.m_sFileName), jpg);
        if (jpg) EXPECT_EQ(ToolOutput("identify", {"-format", "%Q", job.m_sFileName}).toInt(), 90);
    }
}

}  // namespace
