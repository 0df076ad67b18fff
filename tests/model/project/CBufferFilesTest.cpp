// Buffer files written and read by parallel jobs: the raw and the compressed layout byte for byte,
// the results for missing lists, null entries, unwritable and damaged files.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QString>
#include <gtest/gtest.h>
#include <zlib.h>

#include "CBufferFiles.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Saves lists of buffers to a temporary folder and reads the files back, both directly and through
// Load, to check the bytes on disk and the return codes. Lists supplies the parallel arrays that
// Save and Load take, and ScopedCompression switches the global mode that decides between the raw
// and the compressed layout. The fixture gives each test a folder of its own, so the checks for
// absent files and an empty folder see that test's output alone.
std::vector<unsigned char> readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Sets the mode for one scope. m_old is initialised before the body runs, so it holds the previous
// mode, and the destructor puts that back even when a failed ASSERT leaves the test early.
struct ScopedCompression {
    explicit ScopedCompression(int on) : m_old(MP_UI_GetBufferCompressionMode()) { MP_UI_SetBufferCompressionMode(on); }
    ~ScopedCompression() { MP_UI_SetBufferCompressionMode(m_old); }
    int m_old;
};

// Three buffers of different sizes and contents, the middle one absent.
struct Lists {
    // The sizes have default initialisers, so they are already set when this body uses them.
    // buffers points into data, so a copied Lists would still point at the bytes of the first one.
    explicit Lists(const fs::path& folder)
    {
        for (int i = 0; i < 3; ++i) {
            names[i] = QString::fromStdString(folder.string()) + QString("/b%1.dat").arg(i);
            data[i].resize(std::size_t(widths[i]) * heights[i] * bpp[i]);
            for (std::size_t k = 0; k < data[i].size(); ++k) data[i][k] = static_cast<unsigned char>(k * (i + 3) / 5);
            buffers[i] = data[i].data();
        }
        buffers[1] = nullptr;
    }
    QString names[3];
    std::vector<unsigned char> data[3];
    unsigned char* buffers[3];
    int widths[3] = {100, 7, 33};
    int heights[3] = {50, 3, 17};
    int bpp[3] = {2, 6, 1};
};

}  // namespace

class BufferFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ModelTest::InitEngine(); }
    TestSupport::TempDir dir;
};

TEST_F(BufferFiles, RawAndCompressedLayoutsRoundTrip)
{
    for (int compressed : {0, 1}) {
        SCOPED_TRACE(compressed);
        ScopedCompression mode(compressed);
        Lists l(dir.path());
        ASSERT_EQ(CBufferFiles::Save(3, l.names, l.buffers, l.widths, l.heights, l.bpp), 0);
        EXPECT_FALSE(fs::exists(dir.file("b1.dat")));  // the null entry is skipped
        for (int i : {0, 2}) {
            const std::vector<unsigned char> file = readAll(dir.path() / (i == 0 ? "b0.dat" : "b2.dat"));
            if (!compressed) {
                EXPECT_EQ(file, l.data[i]);  // 100 x 50 x 2: exactly 10,000 bytes
                continue;
            }
            ASSERT_GT(file.size(), 4u);
            // The count is stored big-endian: 10,000 is 0x2710, so b0.dat begins with 00 00 27 10.
            const uLong count = uLong(file[0]) << 24 | uLong(file[1]) << 16 | uLong(file[2]) << 8 | file[3];
            EXPECT_EQ(count, l.data[i].size());
            std::vector<unsigned char> out(count);
            uLongf outBytes = count;
            ASSERT_EQ(uncompress(out.data(), &outBytes, file.data() + 4, uLong(file.size() - 4)), Z_OK);
            EXPECT_EQ(out, l.data[i]);
        }
        Lists back(dir.path());
        // The constructor gave back the same pattern as l, so without this step a Load that did
        // nothing would pass. std::fill does not reallocate, so the pointers in buffers stay
        // valid.
        for (auto& d : back.data) std::fill(d.begin(), d.end(), 0);
        ASSERT_EQ(CBufferFiles::Load(3, back.names, back.buffers, back.widths, back.heights, back.bpp), 0);
        EXPECT_EQ(back.data[0], l.data[0]);
        EXPECT_EQ(back.data[2], l.data[2]);
        fs::remove_all(dir.path() / "b0.dat");
        fs::remove_all(dir.path() / "b2.dat");
    }
}

TEST_F(BufferFiles, FailuresAreReported)
{
    Lists l(dir.path());
    EXPECT_EQ(CBufferFiles::Save(3, nullptr, l.buffers, l.widths, l.heights, l.bpp), -2);
    EXPECT_EQ(CBufferFiles::Load(3, l.names, l.buffers, l.widths, nullptr, l.bpp), -2);
    EXPECT_EQ(CBufferFiles::Save(0, l.names, l.buffers, l.widths, l.heights, l.bpp), 0);
    unsigned char* none[3] = {nullptr, nullptr, nullptr};
    EXPECT_EQ(CBufferFiles::Save(3, l.names, none, l.widths, l.heights, l.bpp), 0);
    EXPECT_TRUE(fs::is_empty(dir.path()));

    // One file cannot be written: the others still are, the run reports it.
    l.names[2] = QString::fromStdString((dir.path() / "missing-folder" / "b2.dat").string());
    EXPECT_EQ(CBufferFiles::Save(3, l.names, l.buffers, l.widths, l.heights, l.bpp), 1);
    EXPECT_TRUE(fs::exists(dir.file("b0.dat")));

    // Missing, short and compressed-but-cut files are reported on loading.
    EXPECT_EQ(CBufferFiles::Load(3, l.names, l.buffers, l.widths, l.heights, l.bpp), 1);
    l.names[2] = QString::fromStdString(dir.file("b2.dat").string());
    ASSERT_EQ(CBufferFiles::Save(3, l.names, l.buffers, l.widths, l.heights, l.bpp), 0);
    fs::resize_file(dir.file("b0.dat"), 9999);
    EXPECT_EQ(CBufferFiles::Load(3, l.names, l.buffers, l.widths, l.heights, l.bpp), 1);
    {
        ScopedCompression on(1);
        // Rewrites both files, so b0.dat is whole again and only the cut made in b2.dat below can
        // cause the next reported failure.
        ASSERT_EQ(CBufferFiles::Save(3, l.names, l.buffers, l.widths, l.heights, l.bpp), 0);
    }
    // A zlib stream ends with a four-byte Adler-32. Losing three bytes leaves the deflate data
    // whole, so the load has to notice the incomplete checksum.
    fs::resize_file(dir.file("b2.dat"), fs::file_size(dir.file("b2.dat")) - 3);
    EXPECT_EQ(CBufferFiles::Load(3, l.names, l.buffers, l.widths, l.heights, l.bpp), 1);
}
