/*
 * Runs the image loader over generated, damaged and camera files and checks what it hands back.
 * Most tests put paths in the queue, call Load, and read m_vBitmaps and m_vLuminances at the
 * position the file had in the queue, where a null bitmap means the file was refused. The decoded
 * bitmaps are then the test's to unload. Window settings, the decoder's time limit, the wave
 * runners and the allocation countdown are shared by the whole process, so a test that changes one
 * has to put it back.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <FreeImage.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "CAlignmentScheduler.h"
#include "CDecoderProcess.h"
#include "CExposure.h"
#include "CImageLoader.h"
#include "CLoadThread.h"
#include "FailingAllocations.h"
#include "MP_AvailableMemory.h"
#include "ModelTestSupport.h"
#include "PictureFiles.h"
#include "PlainThreadJobWaves.h"
#include "Platform.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace {

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// A file that cannot be opened gives an empty vector and no error, which is why the tests that
// change a byte of the Kodak file assert its size first.
std::vector<char> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening truncates what was there, so one path can be written again for the next case.
void writeFile(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// An uncompressed 8-bit RGB TIFF with its directory before the pixels, so that a copy cut in
// half still opens and only its pixels are missing.
std::vector<char> directoryFirstTiff(int width, int height)
{
    std::vector<char> out = {'I', 'I', 42, 0};
    auto u16 = [&](unsigned v) {
        out.push_back(char(v & 255));
        out.push_back(char(v >> 8));
    };
    auto u32 = [&](unsigned v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    // Must equal the number of entry() calls below: the offsets of the bit depths and of the
    // pixels are computed from it before any entry is written.
    const unsigned entries = 10;
    // Header 8, entry count 2, ten entries of 12 bytes and the 4-byte link to a next directory put
    // the bit depths at 134; their three shorts take 6 bytes, so the pixels start at 140.
    const unsigned bpsOffset = 8 + 2 + entries * 12 + 4;
    const unsigned dataOffset = bpsOffset + 6;
    const unsigned dataBytes = unsigned(width * height * 3);
    u32(8);
    u16(entries);
    auto entry = [&](unsigned tag, unsigned type, unsigned count, unsigned value) {
        u16(tag);
        u16(type);
        u32(count);
        // A single short sits in the first two bytes of the four-byte value field and the rest is
        // padding. Anything else here is a long or an offset and fills the field.
        if (type == 3 && count == 1) {
            u16(value);
            u16(0);
        } else {
            u32(value);
        }
    };
    entry(256, 3, 1, unsigned(width));
    entry(257, 3, 1, unsigned(height));
    // Three shorts do not fit in four bytes, so this entry holds the place of the values and not
    // the values themselves.
    entry(258, 3, 3, bpsOffset);
    entry(259, 3, 1, 1);
    entry(262, 3, 1, 2);
    entry(273, 4, 1, dataOffset);
    entry(277, 3, 1, 3);
    // All rows form one strip, so the strip offset and the strip size need a single value each and
    // can stay inside their entries.
    entry(278, 3, 1, unsigned(height));
    entry(279, 4, 1, dataBytes);
    entry(284, 3, 1, 1);
    // No further directory follows.
    u32(0);
    u16(8);
    u16(8);
    u16(8);
    for (unsigned i = 0; i < dataBytes; ++i) out.push_back(char((i * 13) & 255));
    return out;
}

// A loader that fails to start the thread at one position of its list and starts the others as
// usual, to reach the path for a thread the system will not give.
class RefusingLoader : public CImageLoader {
public:
    using CImageLoader::CImageLoader;
    // Position in m_vThreads of the thread to refuse; at -1 no thread in the list matches.
    int refuse = -1;
    // Counts the refused starts, not every start, so a second attempt at the same file would show
    // as 2.
    int calls = 0;

protected:
    bool StartThread(CLoadThread* thread) override
    {
        if (m_vThreads.indexOf(thread) == refuse) {
            ++calls;
            return false;
        }
        return CImageLoader::StartThread(thread);
    }
};

}  // namespace

TEST(ImageLoader, NineteenFilesComeBackInQueueOrderAndATextFileIsRefused)
{
    ModelTest::InitEngine();
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    ModelTest::RecordingProgress progress;
    TestSupport::TempDir dir;
    // Widths tell the files apart; names with spaces and characters beyond ASCII.
    const char* formats[] = {"jpg", "tif", "png"};
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 19; ++i) {
        // A text file in the middle of the queue: its refusal must leave a gap at position 6 and
        // not shift the files after it.
        if (i == 6) {
            files.push_back(dir.file("Notizen zur Reihe.txt"));
            std::ofstream(files.back()) << "keine Bilddaten\n";
            continue;
        }
        // Number 5, for example, becomes "Belichtung Ü 5.png": 5 % 4 is 1 for the name and 5 % 3
        // is 2 for the format.
        const std::string name = (i % 4 == 1   ? "Belichtung Ü "
                                  : i % 4 == 2 ? "曝光_"
                                               : "img ") +
                                 std::to_string(i) + "." + formats[i % 3];
        files.push_back(dir.file(name));
        // Earlier files are larger, so that later ones tend to finish first.
        ASSERT_TRUE(ModelTest::WriteRGB8(files.back().string(), 20 + i, 10 + (18 - i) * 40, unsigned(i)));
    }
    // The limits of both builds: two files at once, and as many as the machine has threads; on QThreads and
    // on the race-detector tests' plain-thread waves (PlainThreadJobWaves).
    const CImageLoader::WaveRunner savedLoader = CImageLoader::s_pfnRunWave;
    // Both runners are kept and put back after the loops, so the tests that follow in this process
    // get the ones that were set before.
    const CAlignmentScheduler::WaveRunner savedScheduler = CAlignmentScheduler::s_pfnRunWave;
    for (const bool waves : {false, true}) {
        for (const Platform::SBuildConstants& build : {Platform::kWindowsBuild, Platform::kMacBuild}) {
            SCOPED_TRACE(testing::Message() << build.loaderThreads << (waves ? " plain-thread waves" : " QThreads"));
            // Put back before each run, so that the loader's runner is the plain-thread one only
            // when waves is set.
            CImageLoader::s_pfnRunWave = savedLoader;
            if (waves) InstallPlainThreadJobWaves();
            // The recorder outlives all four runs; without clearing, the counts of 1 refusal and
            // 19 starts below would add up over them.
            progress.messages.clear();
            progress.progress_.clear();
            // A build constant of 0 stands for no fixed limit, and the machine's thread count
            // takes its place.
            CImageLoader loader(build.loaderThreads > 0 ? build.loaderThreads : QThread::idealThreadCount());
            for (const auto& f : files) loader.Enqueue(q(f), true);
            loader.Load();
            EXPECT_TRUE(loader.m_vThreads.isEmpty());
            ASSERT_EQ(loader.m_vBitmaps.size(), 19);
            ASSERT_EQ(loader.m_vLuminances.size(), 19);
            for (int i = 0; i < 19; ++i) {
                SCOPED_TRACE(files[std::size_t(i)].filename().string());
                // -1 marks a file without a preview luminance, here the pictures and the refused
                // text file alike.
                EXPECT_FLOAT_EQ(loader.m_vLuminances[i], -1.0f);
                if (i == 6) {
                    EXPECT_EQ(loader.m_vBitmaps[i], nullptr);
                    continue;
                }
                ASSERT_NE(loader.m_vBitmaps[i], nullptr);
                // The width 20 + i is what ties a bitmap to its place in the queue; results stored
                // in order of finishing would fail here.
                EXPECT_EQ(FreeImage_GetWidth(loader.m_vBitmaps[i]), unsigned(20 + i));
                FreeImage_Unload(loader.m_vBitmaps[i]);
            }
            ASSERT_EQ(progress.Texts(2).size(), 1u);
            EXPECT_EQ(progress.Texts(2)[0], "Notizen zur Reihe.txt: Datei ist kein Bild");
            const auto started = progress.Texts(0);
            // The text file is announced like the others, so there are 19 start lines although 18
            // files load.
            EXPECT_EQ(std::count_if(started.begin(), started.end(),
                                    [](const QString& t) { return t.startsWith("Lade Bild: "); }),
                      19);
            EXPECT_EQ(progress.titles.back(), "Bilder laden");
            ASSERT_FALSE(progress.progress_.empty());
            EXPECT_FLOAT_EQ(progress.progress_.back(), 1.0f);
        }
    }
    CImageLoader::s_pfnRunWave = savedLoader;
    CAlignmentScheduler::s_pfnRunWave = savedScheduler;
}

// With false as the second argument of Enqueue the loader tells whether a file is readable and
// hands back no picture.
TEST(ImageLoader, CheckModeOnlyTellsWhichFilesAreImages)
{
    ModelTest::RecordingProgress progress;
    TestSupport::TempDir dir;
    ASSERT_TRUE(ModelTest::WriteRGB8(dir.file("a.png").string(), 8, 8, 0));
    std::ofstream(dir.file("b.xyz")) << "text";
    CImageLoader loader(0);
    loader.Enqueue(q(dir.file("a.png")), false);
    loader.Enqueue(q(dir.file("b.xyz")), false);
    loader.Load();
    ASSERT_EQ(loader.m_vBitmaps.size(), 2);
    // kReadable is a marker in the place of a bitmap, not a picture, and must not be unloaded.
    EXPECT_EQ(loader.m_vBitmaps[0], CLoadThread::kReadable);
    EXPECT_EQ(loader.m_vBitmaps[1], nullptr);
    EXPECT_TRUE(progress.Texts(0).back().startsWith("Prüfe Datei: "));

    // An empty queue has to return at once with no results instead of waiting for a thread.
    CImageLoader empty;
    empty.Load();
    EXPECT_TRUE(empty.m_vBitmaps.isEmpty());
}

TEST(ImageLoader, DamagedFilesAreRefusedInsteadOfShownWithStreaks)
{
    ModelTest::InitEngine();
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    TestSupport::TempDir dir;
    const std::string tif = dir.file("whole.tif").string(), jpg = dir.file("whole.jpg").string();
    writeFile(tif, directoryFirstTiff(64, 48));
    ASSERT_TRUE(ModelTest::WriteRGB8(jpg, 64, 48, 3));

    std::vector<char> bytes = readFile(tif);
    // The 9356 bytes become 4678: the directory, which ends before byte 140, is whole, and 4538 of
    // the 9216 pixel bytes remain. The file opens, and its damage appears when the rows are read.
    bytes.resize(bytes.size() / 2);
    writeFile(dir.file("half.tif").string(), bytes);
    bytes = readFile(jpg);
    // Overwrites 200 bytes in the middle of the file. Its beginning, its end and its length stay
    // as they were, so neither the header nor the size gives the damage away.
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 200; ++i) bytes[i] = char(i * 7919);
    writeFile(dir.file("garbage.jpg").string(), bytes);
    // Read afresh, so that this copy is merely short and does not carry the overwritten bytes of
    // the one before.
    bytes = readFile(jpg);
    bytes.resize(bytes.size() / 2);
    writeFile(dir.file("half.jpg").string(), bytes);

    struct Case {
        const char* name;
        bool loads;
    };
    // The two whole files guard against a loader that refuses everything: the damaged copies are
    // made from these same bytes.
    const Case cases[] = {
        {"whole.tif", true}, {"half.tif", false}, {"whole.jpg", true}, {"garbage.jpg", false}, {"half.jpg", false}};
    CImageLoader loader;
    for (const Case& c : cases) loader.Enqueue(q(dir.file(c.name)), true);
    loader.Load();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(loader.m_vBitmaps[i] != nullptr, cases[i].loads);
        if (loader.m_vBitmaps[i]) FreeImage_Unload(loader.m_vBitmaps[i]);
    }
}

TEST(ImageLoader, RawFilesLoadWithTheirPreviewLuminanceAndMetadata)
{
    BRELVIO_REQUIRE_SHARED("data/raw");
    ModelTest::InitEngine();
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    ModelTest::RecordingProgress progress;
    const QString crw = q(TestSupport::SharedPath("data/raw/Canon_EOS_D30.CRW"));
    const QString kdc = q(TestSupport::SharedPath("data/raw/RAW_KODAK_DC50.KDC"));
    const QString gpr = q(TestSupport::SharedPath("data/raw/GoPro_HERO8.GPR"));
    CImageLoader loader;
    loader.Enqueue(crw, true);
    // The file that cannot be decoded stands between the two that can, so a result stored at the
    // wrong position would be noticed.
    loader.Enqueue(gpr, true);
    loader.Enqueue(kdc, true);
    loader.Load();
    ASSERT_EQ(loader.m_vBitmaps.size(), 3);
    EXPECT_EQ(loader.m_vBitmaps[1], nullptr);
    EXPECT_FLOAT_EQ(loader.m_vLuminances[1], -1.0f);
    for (int i : {0, 2}) {
        ASSERT_NE(loader.m_vBitmaps[i], nullptr);
        EXPECT_EQ(FreeImage_GetImageType(loader.m_vBitmaps[i]), FIT_RGB16);
        // A luminance above 0 shows that the preview was decoded and measured; without one the
        // value would be -1.
        EXPECT_GT(loader.m_vLuminances[i], 0.0f);
        EXPECT_LE(loader.m_vLuminances[i], 1.0f);
    }
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vBitmaps[0]), 2176u);

    // The file that cannot be decoded is refused with the load message; the others become exposures.
    CExposure refused;
    // The null bitmap from the loader goes straight into Load, which has to answer false and
    // report the file by name.
    EXPECT_FALSE(refused.Load(gpr, loader.m_vBitmaps[1]));
    ASSERT_FALSE(progress.Texts(2).empty());
    EXPECT_EQ(progress.Texts(2).back(), "GoPro_HERO8.GPR: Datei konnte nicht geladen werden.");

    CExposure canon;
    ASSERT_TRUE(canon.Load(crw, loader.m_vBitmaps[0]));
    // The loader's luminance has to be passed along with the bitmap of the same position. This
    // bitmap is not unloaded below, unlike the Kodak one, which was never given to an exposure.
    ASSERT_TRUE(canon.Prepare(loader.m_vBitmaps[0], loader.m_vLuminances[0]));
    EXPECT_FLOAT_EQ(canon.m_fExposureValue, 0.5f);
    EXPECT_GT(canon.m_fAvgLuminance, 0.0f);
    const CExposure::SExif* exif = canon.GetExif();
    EXPECT_EQ(canon.m_sCameraMaker, "Canon");
    EXPECT_TRUE(canon.m_sCameraModel.contains("D30"));
    EXPECT_EQ(exif->m_mapExifTitle.value(1), "Exif - main info");
    EXPECT_TRUE(exif->m_mapExifTable.value(1).contains("<TD width=\"125\">Make</TD>"));
    FreeImage_Unload(loader.m_vBitmaps[2]);
}

TEST(ImageLoader, AFileWhoseThreadCannotStartIsGivenUp)
{
    ModelTest::RecordingProgress progress;
    TestSupport::TempDir dir;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ModelTest::WriteRGB8(dir.file(std::to_string(i) + ".png").string(), 10 + i, 4, 0));
    // Two files at once, so the refused start happens while another file may be loading.
    RefusingLoader loader(2);
    loader.refuse = 1;
    for (int i = 0; i < 3; ++i) loader.Enqueue(q(dir.file(std::to_string(i) + ".png")), true);
    loader.Load();
    // The start is tried once and not repeated.
    EXPECT_EQ(loader.calls, 1);
    ASSERT_EQ(loader.m_vBitmaps.size(), 3);
    EXPECT_EQ(loader.m_vBitmaps[1], nullptr);
    // The file queued after the refused one must still get its turn; a loader that kept the
    // refused file's place occupied would have one slot fewer or wait without end.
    for (int i : {0, 2}) {
        ASSERT_NE(loader.m_vBitmaps[i], nullptr);
        EXPECT_EQ(FreeImage_GetWidth(loader.m_vBitmaps[i]), unsigned(10 + i));
        FreeImage_Unload(loader.m_vBitmaps[i]);
    }
    ASSERT_EQ(progress.Texts(2).size(), 1u);
    EXPECT_EQ(progress.Texts(2)[0], "1.png: Der Ladevorgang konnte nicht gestartet werden");
}

TEST(ImageLoader, PicturesAreTurnedUprightOnceByTheirOrientation)
{
    ModelTest::InitEngine();
    TestSupport::TempDir dir;
    // The sides differ, so the width alone tells a turned picture from one left as it was, and a
    // second quarter turn would bring it back to 48.
    for (const char* name : {"side.jpg", "side.tif"}) {
        const std::string path = dir.file(name).string();
        ASSERT_TRUE(ModelTest::WriteRGB8(path, 48, 32, 2));
        // With -n exiftool takes the 6 as the stored number and not as a description to look up.
        ASSERT_EQ(ModelTest::Run("exiftool -q -overwrite_original -n -Orientation=6 '" + path + "'"), 0);
    }
    for (bool rotate : {false, true}) {
        SLoadOptions o = ModelTest::PlainLoadOptions();
        o.rotateByOrientation = rotate;
        ModelTest::ScopedWindowSettings settings(o);
        CImageLoader loader;
        loader.Enqueue(q(dir.file("side.jpg")), true);
        loader.Enqueue(q(dir.file("side.tif")), true);
        loader.Load();
        struct Expect {
            const char* name;
            unsigned width;
        };
        // The JPEG decoder always turns its picture; other files only with the switch.
        const Expect expect[] = {{"side.jpg", 32u}, {"side.tif", rotate ? 32u : 48u}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(std::string(expect[i].name) + (rotate ? " with rotation" : " without"));
            ASSERT_NE(loader.m_vBitmaps[i], nullptr);
            EXPECT_EQ(FreeImage_GetWidth(loader.m_vBitmaps[i]), expect[i].width);
            if (expect[i].width == 32u) {
                // Turned clockwise, the top-left pixel is the stored bottom-left one (x 0, y 31),
                // green 5 * 31 + 34 = 189 (the JPEG within its loss).
                RGBQUAD px;
                // FreeImage counts rows from the bottom, so the top row of the picture is height -
                // 1.
                FreeImage_GetPixelColor(loader.m_vBitmaps[i], 0, FreeImage_GetHeight(loader.m_vBitmaps[i]) - 1, &px);
                EXPECT_NEAR(px.rgbGreen, 189, 6);
            }
            FreeImage_Unload(loader.m_vBitmaps[i]);
        }
    }
}

namespace {

// PNG stores its numbers with the highest byte first: 640 becomes 00 00 02 80.
void putBigEndian(std::vector<char>& b, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(char((v >> shift) & 0xFF));
}

// A PNG of its signature, header chunk, one data chunk of a few zero rows and the end chunk: w x h
// pixels of the given bit depth and colour type, a hundred bytes that promise any size.
std::vector<char> pngHeaderOnly(std::uint32_t w, std::uint32_t h, int depth, int colourType)
{
    std::vector<char> b = {char(0x89), 'P', 'N', 'G', '\r', '\n', char(0x1A), '\n'};
    // The length counts the data alone, while the checksum covers the type and the data; that is
    // why the two are joined in body first. A chunk without data, such as IEND, has length 0 and a
    // checksum of its four letters.
    const auto chunk = [&b](const char* type, const std::vector<char>& data) {
        putBigEndian(b, std::uint32_t(data.size()));
        std::vector<char> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        b.insert(b.end(), body.begin(), body.end());
        putBigEndian(b, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::vector<char> ihdr;
    putBigEndian(ihdr, w);
    putBigEndian(ihdr, h);
    // After the sides come depth and colour type, then compression, filter and interlace, all 0:
    // 13 bytes in all.
    ihdr.insert(ihdr.end(), {char(depth), char(colourType), 0, 0, 0});
    chunk("IHDR", ihdr);
    // Enough for the small picture that has to load: 3 x 2 grey pixels need two rows of a filter
    // byte and three pixels, 8 bytes. For the huge one the data ends long before its first row
    // does.
    std::vector<char> rows(64, 0);
    std::vector<char> packed(compressBound(uLong(rows.size())));
    uLongf packedBytes = uLongf(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedBytes, reinterpret_cast<const Bytef*>(rows.data()),
             uLong(rows.size()));
    // compressBound gave the largest possible size; the chunk may hold just what compress wrote.
    packed.resize(packedBytes);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return b;
}

// A text header followed by pixelBytes bytes of 0x40 as pixels; with the default of 0 the file
// ends after its header.
std::vector<char> text(const std::string& s, size_t pixelBytes = 0)
{
    std::vector<char> b(s.begin(), s.end());
    b.resize(b.size() + pixelBytes, char(0x40));
    return b;
}

}  // namespace

TEST(ImageLoader, HeadersPromisingMoreThanMemoryAreRefusedBeforeDecoding)
{
    TestSupport::TempDir dir;
    // 64 bits wide, so the products in the table do not overflow: 65535 * 65535 * 8 is
    // 34,358,689,800 bytes, far beyond 32 bits.
    const qint64 huge = 65535;
    struct Case {
        const char* name;
        std::vector<char> bytes;
        int format;
        // Counts the decoded rows, padded to four bytes, plus a copy at 6 bytes a pixel. The grey
        // PNG has rows of 3 bytes padded to 4, so 4 * 2 + 3 * 2 * 6 = 44.
        qint64 expectedBytes;  // from the header alone; -1 refused as impossible
        bool loads;
    };
    const Case cases[] = {
        // 65535 x 65535 at 64 bits a pixel: 34 GB decoded, 26 GB more converted.
        {"PNG 65535 x 65535 RGBA16", pngHeaderOnly(65535, 65535, 16, 6), FIF_PNG, huge * 8 * huge + huge * huge * 6,
         false},
        // 4294967297 is 2^32 + 1: a reader with 32-bit sides would see 1.
        {"PPM side of 2^32 + 1", text("P6\n4294967297 2\n255\n", 6), FIF_PPMRAW, -1, false},
        {"PPM side of 0", text("P6\n0 2\n255\n"), FIF_PPMRAW, -1, false},
        {"PGM with a comment, damaged after the sides", text("P5\n# c\n3 2 x\n"), FIF_PGMRAW, -1, false},
        // Rows of 18 bytes padded to 20, and the 16-bit copy.
        {"PPM 3 x 2 of 16 bits", text("P6\n# c\n3 2\n65535\n", 36), FIF_PPMRAW, 20 * 2 + 3 * 2 * 6, true},
        {"PNG 3 x 2 grey", pngHeaderOnly(3, 2, 8, 0), FIF_PNG, 4 * 2 + 3 * 2 * 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One name without an extension serves all cases: the format is passed in, not read from
        // the name.
        const std::string path = dir.file("picture").string();
        writeFile(path, c.bytes);
        // The estimate is checked apart from the load, so a case cannot pass merely because the
        // decoder failed later for another reason.
        EXPECT_EQ(CLoadThread::DecodedBytesFromHeader(c.format, q(path), 0), c.expectedBytes);
        FIBITMAP* bitmap = CLoadThread::LoadChecked(c.format, q(path), 0);
        EXPECT_EQ(bitmap != nullptr, c.loads);
        if (bitmap) {
            EXPECT_EQ(FreeImage_GetWidth(bitmap), 3u);
            EXPECT_EQ(FreeImage_GetHeight(bitmap), 2u);
            FreeImage_Unload(bitmap);
        }
    }
}

namespace {

// Restores the decoding program's time limit at the end of a test.
class ScopedDecodeLimit {
public:
    // The old limit is read in the initialiser, before the body sets the new one; the other way
    // round the destructor would restore the temporary value.
    explicit ScopedDecodeLimit(int ms) : m_saved(CDecoderProcess::TimeLimitMs())
    {
        CDecoderProcess::SetTimeLimitMs(ms);
    }
    ~ScopedDecodeLimit() { CDecoderProcess::SetTimeLimitMs(m_saved); }

private:
    int m_saved;
};

// A decoded picture the loader may hand on: pixels, and sides memory can hold.
void expectSane(FIBITMAP* bitmap)
{
    // A fatal assertion leaves only this helper, not the calling test, which then goes on to
    // unload the bitmap.
    ASSERT_TRUE(FreeImage_HasPixels(bitmap));
    // Computed in double, since the product of two sides and the bit count can pass 32 bits: 65535
    // x 65535 at 64 bits a pixel would wrap.
    const double bytes =
        double(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) * FreeImage_GetBPP(bitmap) / 8;
    EXPECT_GE(FreeImage_GetWidth(bitmap), 1u);
    EXPECT_GE(FreeImage_GetHeight(bitmap), 1u);
    EXPECT_LE(bytes, double(MP_UI_GetAvailableMemoryBytes()));
}

}  // namespace

TEST(ImageLoader, ARadianceWidthOf2To32Minus1IsRefusedAndTheOtherFilesLoad)
{
    ModelTest::InitEngine();
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    ModelTest::RecordingProgress progress;
    TestSupport::TempDir dir;
    // The file that ended the program inside the library's header reader.
    const std::string pixels(4 * 16, '\x40');
    // 4294967295 is the largest 32-bit number; adding 1 to it in 32 bits gives 0, so a size
    // computed that way would be far too small.
    writeFile(dir.file("wide.hdr").string(),
              text("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 4294967295\n" + pixels));
    // Same header lines and same pixel bytes as the wide file, and its 4 x 4 pixels of 4 bytes
    // match the 64 bytes given. The sides alone make the difference between the two.
    writeFile(dir.file("fine.hdr").string(), text("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 4 +X 4\n" + pixels));
    ASSERT_TRUE(ModelTest::WriteRGB8(dir.file("fine.png").string(), 8, 6, 1));
    CImageLoader loader;
    for (const char* name : {"fine.png", "wide.hdr", "fine.hdr"}) loader.Enqueue(q(dir.file(name)), true);
    loader.Load();
    ASSERT_EQ(loader.m_vBitmaps.size(), 3);
    EXPECT_EQ(loader.m_vBitmaps[1], nullptr);
    for (int i : {0, 2}) {
        ASSERT_NE(loader.m_vBitmaps[i], nullptr);
        FreeImage_Unload(loader.m_vBitmaps[i]);
    }
    EXPECT_TRUE(progress.Texts(2).empty());  // a readable type: the caller says the file could not be loaded
}

TEST(ImageLoader, ACameraFileThatCrashesItsDecoderIsRefusedAndTheOtherFilesLoad)
{
    BRELVIO_REQUIRE_SHARED("data/raw");
    ModelTest::InitEngine();
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    TestSupport::TempDir dir;
    // One changed byte of the Kodak file breaks the decoder's heap in its thumbnail unpack.
    std::vector<char> kodak = readFile(TestSupport::SharedPath("data/raw/RAW_KODAK_DC50.KDC").string());
    ASSERT_GT(kodak.size(), 58u);
    // The test depends on this very byte; with another sample file the change below could hit
    // something harmless and prove nothing.
    ASSERT_EQ(kodak[58], 0x01);
    kodak[58] = 0x24;
    writeFile(dir.file("damaged.KDC").string(), kodak);
    const QString canon = q(TestSupport::SharedPath("data/raw/Canon_EOS_D30.CRW"));
    CImageLoader loader;
    loader.Enqueue(q(dir.file("damaged.KDC")), true);
    // Queued after the damaged file, so it shows that a crash of the decoder does not keep later
    // files from being decoded.
    loader.Enqueue(canon, true);
    loader.Load();
    ASSERT_EQ(loader.m_vBitmaps.size(), 2);
    EXPECT_EQ(loader.m_vBitmaps[0], nullptr);
    EXPECT_FLOAT_EQ(loader.m_vLuminances[0], -1.0f);
    ASSERT_NE(loader.m_vBitmaps[1], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vBitmaps[1]), 2176u);
    EXPECT_GT(loader.m_vLuminances[1], 0.0f);
    FreeImage_Unload(loader.m_vBitmaps[1]);
}

TEST(ImageLoader, ImpossibleSidesInTheHeadersOfEveryFormatNeverEndTheLoader)
{
    ModelTest::InitEngine();
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    // Readers that hang on a damaged side (they spin at the file's end) are stopped sooner than a camera file
    // would need; the small whole pictures decode in a few milliseconds.
    ScopedDecodeLimit limit(1000);
    TestSupport::TempDir dir;
    for (const TestSupport::SPictureFile& picture : TestSupport::PicturesOfEveryFormat()) {
        SCOPED_TRACE(picture.name);
        ASSERT_FALSE(picture.bytes.empty());
        const std::vector<TestSupport::SDamagedFile> damaged = TestSupport::SizeMutations(picture);
        EXPECT_GE(damaged.size(), 4u);  // both sides found, in some form
        CImageLoader loader;
        const std::string whole = dir.file("whole" + picture.extension).string();
        writeFile(whole, picture.bytes);
        // The undamaged picture goes first, so the result of damaged[i] is found at position i + 1
        // below.
        loader.Enqueue(q(whole), true);
        for (std::size_t i = 0; i < damaged.size(); ++i) {
            const std::string path = dir.file(std::to_string(i) + picture.extension).string();
            writeFile(path, damaged[i].bytes);
            loader.Enqueue(q(path), true);
        }
        loader.Load();
        ASSERT_EQ(loader.m_vBitmaps.size(), qsizetype(damaged.size() + 1));
        // The whole file is a picture of the format's sides.
        ASSERT_NE(loader.m_vBitmaps[0], nullptr);
        EXPECT_EQ(FreeImage_GetWidth(loader.m_vBitmaps[0]), unsigned(TestSupport::kPictureWidth));
        EXPECT_EQ(FreeImage_GetHeight(loader.m_vBitmaps[0]), unsigned(TestSupport::kPictureHeight));
        // Both outcomes are accepted for a damaged file, since some changed sides still describe a
        // picture; what counts is that a bitmap handed back is a sound one.
        for (qsizetype i = 0; i < loader.m_vBitmaps.size(); ++i) {
            FIBITMAP* b = loader.m_vBitmaps[i];
            if (!b) continue;
            // Steps back over the whole file at position 0 to name the damage that belongs to this
            // result.
            SCOPED_TRACE(i == 0 ? std::string("whole") : damaged[std::size_t(i - 1)].name);
            expectSane(b);
            FreeImage_Unload(b);
        }
    }
}

TEST(ImageLoader, ImpossibleSidesInTheDirectoriesOfTheCameraFilesNeverEndTheLoader)
{
    BRELVIO_REQUIRE_SHARED("data/raw");
    ModelTest::InitEngine();
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    ScopedDecodeLimit limit(10000);
    TestSupport::TempDir dir;
    std::vector<TestSupport::SDamagedFile> damaged;
    // The Kodak file: the width and height entries of its directories (tags 256 and 257, a short or
    // long value in the entry itself), found by their tag, type and count in its byte order.
    const std::vector<char> kodak = readFile(TestSupport::SharedPath("data/raw/RAW_KODAK_DC50.KDC").string());
    ASSERT_GT(kodak.size(), 8u);
    // The first byte tells the byte order: M for big-endian, otherwise little-endian.
    const bool big = kodak[0] == 'M';
    // The bytes pass through uint8_t because a plain char of 0x80 or more may be negative and
    // would spoil the upper bits.
    const auto u16 = [&](std::size_t at) {
        const unsigned a = std::uint8_t(kodak[at]), b = std::uint8_t(kodak[at + 1]);
        return big ? a << 8 | b : b << 8 | a;
    };
    // Tries every even position instead of following the directories, so entries in nested
    // directories are found as well. An entry is 12 bytes: tag, type, a 4-byte count and a 4-byte
    // value, hence the bound.
    for (std::size_t at = 8; at + 12 <= kodak.size(); at += 2) {
        const unsigned tag = u16(at), type = u16(at + 2);
        // The count has to be the 32-bit number 1. Its low half is the second one in big-endian
        // order, at + 6, and the first one in little-endian order, at + 4; the other half must be
        // 0.
        if ((tag != 256 && tag != 257) || (type != 3 && type != 4) || u16(at + (big ? 6 : 4)) != 1 ||
            u16(at + (big ? 4 : 6)) != 0)
            continue;
        // A short fills the first two bytes of the value field in either byte order, so the change
        // starts at at + 8 for both types.
        const std::size_t bytes = type == 3 ? 2 : 4;
        for (TestSupport::SDamagedFile& d : TestSupport::FieldMutations(
                 kodak, at + 8, bytes, big, "KDC tag " + std::to_string(tag) + " at " + std::to_string(at)))
            damaged.push_back(std::move(d));
    }
    EXPECT_GE(damaged.size(), 2 * 3u);  // a width and a height entry at least
    // The Canon file keeps its sensor's sides in its image record near its end, as 32-bit numbers.
    const std::vector<char> canon = readFile(TestSupport::SharedPath("data/raw/Canon_EOS_D30.CRW").string());
    // Divides the list: files before this index come from the Kodak picture and those from it on
    // from the Canon one, which later decides their extension.
    const std::size_t canonBefore = damaged.size();
    for (const std::uint32_t side : {2160u, 1440u}) {
        // Little-endian, so 2160, which is 0x0870, is looked for as 70 08 00 00.
        const char field[4] = {char(side & 255), char(side >> 8), 0, 0};
        // Just the last 8192 bytes are searched, so an equal pattern among the pixels before them
        // is not taken for the record.
        const auto found = std::search(canon.end() - 8192, canon.end(), field, field + 4);
        if (found == canon.end()) continue;
        for (TestSupport::SDamagedFile& d : TestSupport::FieldMutations(canon, std::size_t(found - canon.begin()), 4,
                                                                        false, "CRW side " + std::to_string(side)))
            damaged.push_back(std::move(d));
    }
    // Seven changes for each of the two sides. If one side were not found, 7 and not 14 files
    // would be added, and the check would tell.
    EXPECT_EQ(damaged.size() - canonBefore, 2 * 7u);
    CImageLoader loader;
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string path = dir.file(std::to_string(i) + (i < canonBefore ? ".KDC" : ".CRW")).string();
        writeFile(path, damaged[i].bytes);
        loader.Enqueue(q(path), true);
    }
    loader.Load();
    ASSERT_EQ(loader.m_vBitmaps.size(), qsizetype(damaged.size()));
    for (qsizetype i = 0; i < loader.m_vBitmaps.size(); ++i) {
        if (!loader.m_vBitmaps[i]) continue;
        SCOPED_TRACE(damaged[std::size_t(i)].name);
        expectSane(loader.m_vBitmaps[i]);
        FreeImage_Unload(loader.m_vBitmaps[i]);
    }
}

// Every allocation of a load failing in turn: each file comes back decoded as with memory, or refused with
// a line that says why; nothing is thrown out of a loader thread (which would end the program) or out of
// Load. Failures inside Qt's thread machinery and the image library's own code cannot be caught by any
// caller: those are passed on to the next allocation.
TEST(ImageLoader, EveryAllocationFailingInTurnGivesUpAFileNeverTheProgram)
{
    // Engine, settings and files are set up before the countdown is armed, so the failures fall on
    // the load alone.
    ModelTest::InitEngine();
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    ModelTest::RecordingProgress progress;
    TestSupport::TempDir dir;
    std::vector<std::filesystem::path> files;
    const char* formats[] = {"jpg", "tif", "png"};
    for (int i = 0; i < 3; ++i) {
        files.push_back(dir.file("e" + std::to_string(i) + "." + formats[i]));
        ASSERT_TRUE(ModelTest::WriteRGB8(files.back().string(), 20 + i, 12, unsigned(i)));
    }
    // Lets a failure that would hit inside a library move on to a later allocation; it is switched
    // off again after the loop.
    g_passOnLibraryFailures = true;
    g_failuresPassedOn = 0;
    long n = 1, given = 0;
    for (; n <= 5000; ++n) {
        SCOPED_TRACE(testing::Message() << "allocation " << n << " failed");
        // Cleared for each run, or a refusal line from an earlier run would satisfy the check
        // below.
        progress.messages.clear();
        CImageLoader loader(2);
        for (const auto& f : files) loader.Enqueue(q(f), true);
        // Armed after the queue is filled: the n-th allocation from here on fails, whichever
        // thread makes it.
        g_failAllocationCountdown = n;
        try {
            loader.Load();
        } catch (const std::bad_alloc&) {
            ADD_FAILURE() << "std::bad_alloc out of the loader";
        }
        // A countdown at 0 means the n-th allocation was reached. The exchange also disarms it, so
        // the allocations of the checks below cannot fail.
        const bool reached = g_failAllocationCountdown.exchange(0) == 0;
        for (int i = 0; i < loader.m_vBitmaps.size(); ++i) {
            FIBITMAP* b = loader.m_vBitmaps[i];
            if (b) {
                // A bitmap that comes back in spite of the failure still has to be the right
                // file's.
                EXPECT_EQ(FreeImage_GetWidth(b), unsigned(20 + i));
                FreeImage_Unload(b);
            } else {
                ++given;
                EXPECT_FALSE(progress.Texts(2).empty()) << "a file given up says why";
            }
        }
        // The load ended with fewer than n allocations, so this run had all its memory and each
        // earlier position has had its turn.
        if (!reached) break;
    }
    g_passOnLibraryFailures = false;
    std::printf("%ld runs, %ld files given up, %ld failures passed on inside a library\n", n - 1, given,
                g_failuresPassedOn.load());
    // After the last permitted run n is 5001, which means the loop ran out without a load that
    // finished undisturbed.
    EXPECT_LE(n, 5000) << "the load never ends its allocations";
    // Shows that the failures reached the loader at all; without a single file given up the loop
    // would have tested nothing.
    EXPECT_GT(given, 0);
}
