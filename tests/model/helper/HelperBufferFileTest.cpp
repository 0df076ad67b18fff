// The buffer-file list: the exact raw layout, the compressed form that Qt's compressor also reads,
// either form opening whatever the setting, and refusal of missing, short and damaged files.
#include <algorithm>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "BufferFileFormat.h"
#include "CImageBufferIOBase.h"
#include "HelperExceptions.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"

using namespace Helper;

namespace {

// Sets the engine's compression for one test and restores it afterwards.
class CompressionSetting {
public:
    // The initialisers read the current mode and level before the body changes them; read later,
    // they would save the test's own values.
    CompressionSetting(bool on, int level)
        : m_Mode(MP_UI_GetBufferCompressionMode()), m_Level(MP_UI_GetCompressionLevel())
    {
        MP_UI_SetBufferCompressionMode(on ? 1 : 0);
        MP_UI_SetCompressionLevel(level);
    }
    // Runs when the scope ends, also after a failed ASSERT, so the setting cannot leak into the
    // next test.
    ~CompressionSetting()
    {
        MP_UI_SetBufferCompressionMode(m_Mode);
        MP_UI_SetCompressionLevel(m_Level);
    }

private:
    int m_Mode, m_Level;
};

// A buffer list that tests can also fill unevenly.
class BufferList : public CImageBufferIOBase {
public:
    // Adds a path without the width, height and buffer that AddIOBuffer takes along with it, which
    // leaves the parallel lists with different lengths.
    void AddPathOnly(const QString& path) { m_vFilePaths.append(path); }
};

// The pointer refers to the vector's own storage, so the vector must stay alive and keep its size
// while a list uses it.
unsigned char* bytesOf(std::vector<unsigned short>& v) { return reinterpret_cast<unsigned char*>(v.data()); }

TEST(BufferFile, RawFileHoldsTheBytesAsInMemory)
{
    QTemporaryDir dir;
    CompressionSetting off(false, 3);
    std::vector<unsigned short> px = {0x0102, 0x0304, 0x0506, 0xA0B0, 0xC0D0, 0xE0F0};
    BufferList list;
    // Two pixels of 6 bytes, three 16-bit samples each, make the 12 bytes expected below, with no
    // header.
    list.AddIOBuffer(dir.filePath("rgb"), bytesOf(px), 2, 1, 6);
    list.tSaveIOBuffer();
    const QByteArray file = ModelTest::ReadFileBytes(dir.filePath("rgb"));
    ASSERT_EQ(file.size(), 12);
    EXPECT_EQ(file, QByteArray::fromHex("020104030605b0a0d0c0f0e0"));  // 16-bit little-endian samples
}

TEST(BufferFile, CompressedFormIsReadableByQtAndOpensWhateverTheSetting)
{
    QTemporaryDir dir;
    std::vector<unsigned short> rgb = ModelTest::GradientSamples(31, 17);
    std::vector<unsigned short> grey(31 * 17, 0x1234);
    // Loading writes into rgb and grey themselves, so the comparison needs separate copies.
    const std::vector<unsigned short> rgbSaved = rgb, greySaved = grey;
    struct Case {
        const char* name;
        bool saveCompressed, loadCompressed;
    } cases[] = {{"raw-raw", false, false},
                 {"packed-packed", true, true},
                 {"packed, loaded with compression off", true, false},
                 {"raw, loaded with compression on", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BufferList list;
        list.AddIOBuffer(dir.filePath("rgb"), bytesOf(rgb), 31, 17, 6);
        // One list may mix pixel sizes: 6 bytes for colour and 2 for grey.
        list.AddIOBuffer(dir.filePath("grey"), bytesOf(grey), 31, 17, 2);
        {
            // The inner scope ends the save setting before the load setting begins, so the two can
            // differ within a case.
            CompressionSetting s(c.saveCompressed, 5);
            list.tSaveIOBuffer();
        }
        const QByteArray file = ModelTest::ReadFileBytes(dir.filePath("rgb"));
        if (c.saveCompressed) {
            EXPECT_LT(file.size(), 31 * 17 * 6);
            // qUncompress expects a four byte big-endian length followed by a zlib stream, so
            // equality here checks both the prefix and the data.
            EXPECT_EQ(qUncompress(file), QByteArray(reinterpret_cast<const char*>(rgbSaved.data()), 31 * 17 * 6));
        } else {
            EXPECT_EQ(file.size(), 31 * 17 * 6);
        }
        // Wiping the buffers first makes sure that a load that did nothing cannot pass on the old
        // samples.
        std::fill(rgb.begin(), rgb.end(), 0);
        std::fill(grey.begin(), grey.end(), 0);
        {
            CompressionSetting s(c.loadCompressed, 5);
            list.tLoadIOBuffer();
        }
        EXPECT_EQ(rgb, rgbSaved);
        EXPECT_EQ(grey, greySaved);
    }
}

TEST(BufferFile, ListErrorsThrowWithoutWriting)
{
    QTemporaryDir dir;
    std::vector<unsigned short> px(6);
    BufferList empty;
    // An empty list counts as an error, not as a save with nothing to do.
    EXPECT_THROW(empty.tSaveIOBuffer(), CExceptionIOFailure);
    EXPECT_THROW(empty.tLoadIOBuffer(), CExceptionIOFailure);

    BufferList uneven;
    for (int i = 0; i < 3; ++i) uneven.AddIOBuffer(dir.filePath(QString::number(i)), bytesOf(px), 1, 1, 6);
    uneven.AddPathOnly(dir.filePath("3"));  // four paths, three widths
    EXPECT_THROW(uneven.tSaveIOBuffer(), CExceptionIOFailure);
    // The first three entries could have been written, so an empty folder shows that the list
    // lengths are checked before the first file is created.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    BufferList unwritable;
    // The parent folder does not exist and saving does not create it, so opening the file fails.
    unwritable.AddIOBuffer(dir.filePath("missing-folder/file"), bytesOf(px), 1, 1, 6);
    EXPECT_THROW(unwritable.tSaveIOBuffer(), CExceptionIOFailure);

    BufferList skipped;  // a null buffer is no job: nothing written, nothing failed
    skipped.AddIOBuffer(dir.filePath("none"), nullptr, 4, 4, 6);
    EXPECT_NO_THROW(skipped.tSaveIOBuffer());
    EXPECT_FALSE(QFile::exists(dir.filePath("none")));
}

TEST(BufferFile, MissingShortAndDamagedFilesAreRefused)
{
    QTemporaryDir dir;
    std::vector<unsigned short> saved = ModelTest::GradientSamples(16, 16);
    // 16 * 16 pixels with three samples of two bytes: 1536 bytes.
    const std::size_t bytes = saved.size() * 2;
    ASSERT_TRUE(BufferFileFormat::WriteAndSync(dir.filePath("packed"), saved.data(), bytes, true, 5));
    const QByteArray packed = ModelTest::ReadFileBytes(dir.filePath("packed"));
    const QByteArray raw(reinterpret_cast<const char*>(saved.data()), qsizetype(bytes));

    QByteArray flipped = packed;
    // XOR with a nonzero value always changes the byte. The damage sits inside the stream, where
    // it either breaks the expansion or is caught by the checksum at the end.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5A);
    QByteArray wrongLength = packed;
    // Byte 3 is the lowest byte of the big-endian length, so 1536 becomes 1537 while the stream
    // itself stays intact.
    wrongLength[3] = char(wrongLength[3] + 1);
    struct Case {
        const char* name;
        QByteArray content;
        // Tells a file that does not exist from one that exists with no bytes.
        bool present;
    } cases[] = {{"missing", {}, false},
                 {"empty", QByteArray(), true},
                 {"raw, one byte short", raw.left(raw.size() - 1), true},
                 {"raw, one byte long", raw + 'x', true},
                 {"stream cut in the middle", packed.left(packed.size() / 2), true},
                 {"stream without its last byte", packed.left(packed.size() - 1), true},
                 {"stream with a trailing byte", packed + 'x', true},
                 {"stream with a flipped byte", flipped, true},
                 {"length field disagrees", wrongLength, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("case");
        // The cases share one path, so nothing from an earlier case may remain.
        QFile::remove(path);
        if (c.present) ModelTest::WriteFileBytes(path, c.content);
        // The marker is nonzero, so an untouched buffer can be told from a cleared one.
        std::vector<unsigned short> target(saved.size(), 0x7777);
        BufferList list;
        list.AddIOBuffer(path, bytesOf(target), 16, 16, 6);
        EXPECT_THROW(list.tLoadIOBuffer(), CExceptionIOFailure);
        EXPECT_EQ(list.FailedPaths(), QStringList{path});
        // Refused files leave the buffer as it was, or cleared when a damaged stream was partly expanded.
        const bool untouched = std::all_of(target.begin(), target.end(), [](unsigned short v) { return v == 0x7777; });
        const bool cleared = std::all_of(target.begin(), target.end(), [](unsigned short v) { return v == 0; });
        EXPECT_TRUE(untouched || cleared);
    }

    // Of several files, the list names those that failed, in list order; a run that succeeds names none.
    ASSERT_TRUE(BufferFileFormat::WriteAndSync(dir.filePath("good"), saved.data(), bytes, false, 0));
    ModelTest::WriteFileBytes(dir.filePath("short"), raw.left(9));
    std::vector<unsigned short> a(saved.size()), b(saved.size()), c(saved.size());
    BufferList list;
    list.AddIOBuffer(dir.filePath("short"), bytesOf(a), 16, 16, 6);
    // The good file stands between two bad ones, so the run must go on after the first failure to
    // name the third.
    list.AddIOBuffer(dir.filePath("good"), bytesOf(b), 16, 16, 6);
    list.AddIOBuffer(dir.filePath("gone"), bytesOf(c), 16, 16, 6);
    EXPECT_THROW(list.tLoadIOBuffer(), CExceptionIOFailure);
    EXPECT_EQ(list.FailedPaths(), QStringList({dir.filePath("short"), dir.filePath("gone")}));
    BufferList fine;
    fine.AddIOBuffer(dir.filePath("good"), bytesOf(b), 16, 16, 6);
    EXPECT_NO_THROW(fine.tLoadIOBuffer());
    EXPECT_TRUE(fine.FailedPaths().isEmpty());
}

}  // namespace
