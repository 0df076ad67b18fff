// The import of the main program's result image into the host document: which files are taken and which leave
// the document untouched, the conversion of each mode and depth against numpy, files cut inside the header, and
// the whole start call handing a result back, or leaving a FIFO, a device or a socket in its place.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "OddFiles.h"
#include "PluginGlobals.h"
#include "PluginHostFixture.h"
#include "PluginImport.h"
#include "PluginTestFolders.h"

namespace fs = std::filesystem;
using PluginTest::PluginHostTest;
using PluginTest::Quoted;
using PluginTest::ReadAll;
using PluginTest::RunCommand;
using PluginTest::WriteAll;

namespace {

std::string bigEndian(const std::vector<std::uint16_t>& values)
{
    std::string out;
    for (std::uint16_t v : values) {
        out += static_cast<char>(v >> 8);
        out += static_cast<char>(v & 0xff);
    }
    return out;
}

std::string littleFloats(const std::vector<float>& values)
{
    std::string out(values.size() * 4, '\0');
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

class ResultImportTest : public PluginHostTest {
protected:
    // The document as the host has it after parameters and prepare, then the file imported through the filter's
    // parts as the start call does: open, import, close.
    std::int16_t Import(const CHostDocument& document, const std::string& bytes)
    {
        m_host.SetDocument(document);
        EXPECT_EQ(Run({1, 2}), (std::vector<std::int16_t>{0, 0}));
        const fs::path file = m_root / "result";
        WriteAll(file, bytes);
        SGlobals globals;
        SGlobals::tCB_Init(&globals);
        globals.filterRecord = &m_host.Record();
        std::strcpy(globals.importImagePath, file.c_str());
        std::int16_t result = filterNoErr;
        m_host.RunInside([&] {
            result = _imp::tOpenImportFile(&globals);
            if (result == filterNoErr) result = _imp::tImportImage(&globals);
            const std::int16_t closed = _imp::tCloseImportFile(&globals);
            if (result == filterNoErr) result = closed;
        });
        EXPECT_EQ(globals.converter, nullptr) << "the converter is freed in every case";
        EXPECT_EQ(globals.importFile, -1);
        return result;
    }
};

}  // namespace

TEST_F(ResultImportTest, OnlyASoundResultOfTheDocumentsSizeIsTaken)
{
    // An RGB 8-bit document of 3 x 2 takes the high byte of each 16-bit sample; an RGB float one of 2 x 1 takes
    // the floats unchanged.
    std::vector<std::uint16_t> samples;
    for (std::uint32_t i = 0; i < 18; ++i) samples.push_back(static_cast<std::uint16_t>((i * 5003 + 17) & 0xffff));
    const std::string rows = bigEndian(samples);
    CHostDocument rgb8 = CHostDocument::Make(3, 2, 3, 8);
    std::fill(rgb8.samples.begin(), rgb8.samples.end(), 0x5a);
    CHostDocument rgb8Converted = rgb8;
    for (std::size_t i = 0; i < samples.size(); ++i)
        rgb8Converted.samples[i] = static_cast<std::uint8_t>(samples[i] >> 8);
    CHostDocument rgb8FirstRow = rgb8;
    std::copy_n(rgb8Converted.samples.begin(), 9, rgb8FirstRow.samples.begin());
    const std::vector<float> floats = {0.25f, -3.5f, 1e30f, 1.0f, 0.0f, -0.0f};
    CHostDocument rgb32 = CHostDocument::Make(2, 1, 3, 32);
    CHostDocument rgb32Converted = rgb32;
    std::memcpy(rgb32Converted.samples.data(), floats.data(), 24);
    const std::string p6 = "P6\n3\n2\n65535\n";

    struct Case {
        const char* name;
        const CHostDocument* document;
        std::string file;
        std::int16_t expected;
        const CHostDocument* after;  // the document afterwards
        int abortAfter = 0;
        std::int32_t outRowShortBy = 0;
    };
    const std::string longToken(33, '0');
    const Case cases[] = {
        {"four header lines", &rgb8, p6 + rows, filterNoErr, &rgb8Converted},
        {"width and height on one line", &rgb8, "P6 3 2\n65535\n" + rows, filterNoErr, &rgb8Converted},
        {"a token of 32 characters", &rgb8, "P6\n" + std::string(31, '0') + "3\n2\n65535\n" + rows, filterNoErr,
         &rgb8Converted},
        {"bytes after the last row", &rgb8, p6 + rows + "trailing", filterNoErr, &rgb8Converted},
        {"maximum 255", &rgb8, "P6\n3\n2\n255\n" + rows, filterReadErr, &rgb8},
        {"lines ended by CR LF", &rgb8, "P6\r\n3\r\n2\r\n65535\r\n" + rows, filterReadErr, &rgb8},
        {"another magic", &rgb8, "P3\n3\n2\n65535\n" + rows, filterReadErr, &rgb8},
        {"another width", &rgb8, "P6\n2\n2\n65535\n" + rows, filterReadErr, &rgb8},
        {"another height", &rgb8, "P6\n3\n3\n65535\n" + rows + rows, filterReadErr, &rgb8},
        {"one row short", &rgb8, p6 + rows.substr(0, 18), filterReadErr, &rgb8},
        {"one byte short", &rgb8, p6 + rows.substr(0, rows.size() - 1), filterReadErr, &rgb8},
        {"a token of 33 characters", &rgb8, "P6\n" + longToken + "\n2\n65535\n" + rows, filterParamErr, &rgb8},
        {"a cancel after the first row", &rgb8, p6 + rows, filterUserCanceledErr, &rgb8FirstRow, 1},
        {"host rows one byte too small", &rgb8, p6 + rows, filterParamErr, &rgb8, 0, 1},
        {"float, scale -1.000000", &rgb32, "PF\n2\n1\n-1.000000\n" + littleFloats(floats), filterNoErr,
         &rgb32Converted},
        {"float, scale -1", &rgb32, "PF\n2\n1\n-1\n" + littleFloats(floats), filterNoErr, &rgb32Converted},
        {"float, positive scale", &rgb32, "PF\n2\n1\n1.000000\n" + littleFloats(floats), filterReadErr, &rgb32},
        {"float, a 16-bit file", &rgb32, "P6\n2\n1\n65535\n" + rows.substr(0, 12), filterReadErr, &rgb32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_host.SetAbortAfter(c.abortAfter);
        m_host.SetOutRowBytesShortBy(c.outRowShortBy);
        EXPECT_EQ(Import(*c.document, c.file), c.expected);
        EXPECT_EQ(m_host.Document().samples, c.after->samples);
        m_host.SetAbortAfter(0);
        m_host.SetOutRowBytesShortBy(0);
    }
}

TEST_F(ResultImportTest, AFileCutAnywhereIsRefusedWithoutAReadPastIt)
{
    // Every length from the empty file to one byte short of the last row: cut in the header -50, cut in the rows
    // -19, and the document untouched either way (the sanitized run checks the reads).
    CHostDocument document = CHostDocument::Make(2, 1, 1, 16);
    document.samples = {0x34, 0x12, 0x78, 0x56};
    const std::string header = "P6\n2\n1\n65535\n";
    const std::string file = header + bigEndian({1, 2, 3, 4, 5, 6});
    for (std::size_t length = 0; length < file.size(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        EXPECT_EQ(Import(document, file.substr(0, length)), length < header.size() ? filterParamErr : filterReadErr);
        EXPECT_EQ(m_host.Document().samples, document.samples);
    }
    EXPECT_EQ(Import(document, file), filterNoErr);
    EXPECT_NE(m_host.Document().samples, document.samples);
}

TEST_F(ResultImportTest, EachModeAndDepthIsConvertedAsNumpyConvertsIt)
{
    // numpy writes a result of 1,003 x 2 pixels (two chunks a row) and the document it must give, in single
    // precision as the filter computes: 8 bits the high byte, 16 bits x 32768/65535 truncated and held to
    // 0..32768, floats unchanged; grey the mean of the three, + 0.5 and truncated for 8 and 16 bits, held to
    // 0..1 for floats.
    const std::string script = R"(import sys, numpy as np
result, expected, planes, depth, w, h = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:7])
rng = np.random.default_rng(planes * 100 + depth)
third = np.float32(1) / np.float32(3)
if depth == 32:
    v = rng.uniform(-0.5, 1.5, size=(h, w, 3)).astype(np.float32)
    v.flat[:12] = [0, 1, -0.0, np.inf, 0.5, 0.25, -np.inf, 3.4e38, 3.4e38, 1e-45, 0.9999999, 1.0000001]
    head = b'PF\n%d\n%d\n-1.000000\n' % (w, h)
    body = v.astype('<f4').tobytes()
    out = v if planes == 3 else np.clip(((v[..., 0] + v[..., 1]) + v[..., 2]) * third, np.float32(0), np.float32(1))
    data = out.astype('<f4').tobytes()
else:
    v = rng.integers(0, 65536, size=(h, w, 3), dtype=np.uint32)
    v.flat[:9] = [0, 65535, 0x8000, 1, 65534, 0x7fff, 65535, 0, 0x8000]
    head = b'P6\n%d\n%d\n65535\n' % (w, h)
    body = v.astype('>u2').tobytes()
    if depth == 8:
        c, top, kind = (v >> 8).astype(np.float32), np.float32(255), np.uint8
    else:
        scale = np.float32(32768) / np.float32(65535)
        c = np.clip(v.astype(np.float32) * scale, np.float32(0), np.float32(32768)).astype(np.uint16)
        c, top, kind = c.astype(np.float32), np.float32(65535), '<u2'
    if planes == 1:
        c = np.clip(((c[..., 0] + c[..., 1]) + c[..., 2]) * third + np.float32(0.5), np.float32(0), top)
    data = c.astype(kind).tobytes()
open(result, 'wb').write(head + body)
open(expected, 'wb').write(data)
)";
    WriteAll(m_root / "make.py", script);
    for (const PluginTest::SModeCase& c : PluginTest::kEveryModeAndDepth) {
        SCOPED_TRACE(c.name);
        int status = -1;
        std::ostringstream command;
        command << BRELVIO_PLUGIN_PYTHON << ' ' << Quoted(m_root / "make.py") << ' ' << Quoted(m_root / "made") << ' '
                << Quoted(m_root / "expected") << ' ' << c.planes << ' ' << c.depth << " 1003 2 2>&1";
        const std::string output = RunCommand(command.str(), &status);
        ASSERT_EQ(status, 0) << output;
        CHostDocument document = CHostDocument::Make(1003, 2, c.planes, c.depth);
        std::fill(document.samples.begin(), document.samples.end(), 0x5a);
        EXPECT_EQ(Import(document, ReadAll(m_root / "made")), filterNoErr);
        const std::string expected = ReadAll(m_root / "expected");
        ASSERT_EQ(expected.size(), m_host.Document().samples.size());
        EXPECT_EQ(std::memcmp(expected.data(), m_host.Document().samples.data(), expected.size()), 0);
    }
    // The rule's own example: the file samples (65535, 0, 0x8000) give a grey 16-bit document 16384.
    CHostDocument grey16 = CHostDocument::Make(1, 1, 1, 16);
    EXPECT_EQ(Import(grey16, "P6\n1\n1\n65535\n" + bigEndian({65535, 0, 0x8000})), filterNoErr);
    EXPECT_EQ(m_host.Document().Sample(0, 0, 0), 16384);
}

TEST_F(ResultImportTest, TheStartCallTakesTheResultTheMainProgramLeaves)
{
    CHostDocument document = CHostDocument::Make(3, 1, 3, 8);
    document.samples = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    m_host.SetDocument(document);
    // Nothing handed back: the document stays as it was and every call succeeds.
    EXPECT_EQ(Run({1, 2, 3, 4, 5}), (std::vector<std::int16_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(m_host.Document().samples, document.samples);
    EXPECT_TRUE(fs::is_regular_file(ExportFolder() / "Data.lif"));

    // The result appears while the filter runs, as the main program's would; it is read into the document and
    // the rectangles are empty afterwards.
    m_host.SetDocument(document);
    const std::string result =
        "P6\n3\n1\n65535\n" + bigEndian({0x1000, 0x2000, 0x3000, 0x4000, 0x5000, 0x6000, 0x7000, 0x8000, 0xff00});
    bool written = false;
    m_host.SetAbortHook([&](int) {
        if (!written) WriteAll(ExportFolder() / "Unknown_Processed.ppm", result);
        written = true;
    });
    EXPECT_EQ(Run({1, 2, 3, 4, 5}), (std::vector<std::int16_t>{0, 0, 0, 0, 0}));
    m_host.SetAbortHook(nullptr);
    EXPECT_EQ(m_host.Document().samples,
              (std::vector<std::uint8_t>{0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0xff}));
    const FilterRect32& out = m_host.BigDocument().outRect32;
    EXPECT_TRUE(out.top == 0 && out.left == 0 && out.bottom == 0 && out.right == 0);

    // A result of another size leaves the document as it was and reports -19.
    m_host.SetDocument(document);
    written = false;
    m_host.SetAbortHook([&](int) {
        if (!written) WriteAll(ExportFolder() / "Unknown_Processed.ppm", "P6\n2\n1\n65535\n" + std::string(12, 'x'));
        written = true;
    });
    EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, filterReadErr}));
    m_host.SetAbortHook(nullptr);
    EXPECT_EQ(m_host.Document().samples, document.samples);
}

// What lies where the result is expected may be no file at all: a FIFO used to hold the host for ever. The start
// call finishes at once, leaves the document as it was and reports success, as when nothing was handed back.
TEST_F(ResultImportTest, AResultThatIsNoRegularFileIsLeftAlone)
{
    CHostDocument document = CHostDocument::Make(3, 1, 3, 8);
    document.samples = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const fs::path result = ExportFolder() / "Unknown_Processed.ppm";
    struct Case {
        const char* name;
        std::function<bool()> make;
    };
    std::unique_ptr<OddFiles::BoundSocket> socket;
    const Case cases[] = {
        {"FIFO", [&] { return OddFiles::MakeFifo(result); }},
        {"link to /dev/zero", [&] { return OddFiles::LinkToDevZero(result); }},
        {"socket",
         [&] {
             socket = std::make_unique<OddFiles::BoundSocket>(result);
             return socket->Bound();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_host.SetDocument(document);
        bool made = false;
        m_host.SetAbortHook([&](int) {
            if (made) return;
            std::error_code ignored;
            fs::remove(result, ignored);
            made = c.make();
        });
        OddFiles::OpenWatch watch(ExportFolder(), {result});
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Run({1, 2, 3, 4, 5}), (std::vector<std::int16_t>{0, 0, 0, 0, 0}));
        const auto elapsed = std::chrono::steady_clock::now() - start;
        m_host.SetAbortHook(nullptr);
        EXPECT_TRUE(made);
        EXPECT_LT(elapsed, std::chrono::seconds(5));
        EXPECT_FALSE(watch.ReleasedAReader()) << "the FIFO was opened";
        EXPECT_EQ(m_host.Document().samples, document.samples);
        EXPECT_TRUE(fs::is_regular_file(ExportFolder() / "Data.lif"));
    }
}
