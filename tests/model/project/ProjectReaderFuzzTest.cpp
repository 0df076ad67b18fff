// Robustness of opening a project: a good project, damaged in its keys, its restore-point level and
// its buffer files in many seeded ways, must be opened or refused without touching memory outside
// the buffers (run under AddressSanitizer with BRELVIO_SANITIZE=ON) and without allocating what the
// files cannot hold. An opened document holds exactly what its keys say.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <QSettings>
#include <gtest/gtest.h>

#include "CExposureSeries.h"
#include "CProjectFile.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 16, kH = 8;
using Bytes = std::vector<char>;

Bytes readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& p, const Bytes& b)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(b.data(), std::streamsize(b.size()));
}

// A project of two exposures (and a restore point folder) saved in the given mode.
void makeProject(const fs::path& folder, int compression)
{
    const int oldCompression = MP_UI_GetBufferCompressionMode();
    MP_UI_SetBufferCompressionMode(compression);
    CExposureSeries series;
    series.m_uiWidth = kW;
    series.m_uiHeight = kH;
    series.m_uiPreviewWidth = kW / 2;
    series.m_uiPreviewHeight = kH / 2;
    for (int k = 0; k < 2; ++k) {
        auto* e = new CExposure;
        e->m_uiWidth = kW;
        e->m_uiHeight = kH;
        e->m_uiPreviewWidth = kW / 2;
        e->m_uiPreviewHeight = kH / 2;
        ASSERT_TRUE(e->CreateBuffer());
        for (int i = 0; i < kW * kH * 3; ++i) e->m_pusBuffer[i] = static_cast<unsigned short>(i * 997 + k * 5000);
        for (int i = 0; i < kW * kH; ++i) e->m_psManualWeight[i] = static_cast<short>(i * 31 - 900);
        series.m_vExposures.append(e);
    }
    series.SetMaster(series.m_vExposures[0]);
    const fs::path settings = folder / "settings";
    fs::create_directories(settings / "temp0");
    std::ofstream(settings / "temp0" / "undo.dat") << "thumb";
    CProjectFile::STimeline timeline;
    timeline.carry = true;
    timeline.undoLevel = 0;
    timeline.settingsPath = QString::fromStdString(settings.string()) + "/";
    ASSERT_TRUE(CProjectFile::Write(QString::fromStdString((folder / "good.brelvio").string()), {}, timeline));
    MP_UI_SetBufferCompressionMode(oldCompression);
}

// One damage of a text file: a key's value replaced, bytes flipped, or the text cut.
void damageText(Bytes& text, std::mt19937& rng)
{
    static const char* const kValues[] = {"-1",         "0",           "19",          "20",    "2147483647",
                                          "4294967296", "-2147483648", "99999999999", "eight", "",
                                          "1e9",        "0x10",        "@Invalid()"};
    switch (rng() % 3) {
    case 0: {
        // The value after a random "=".
        std::vector<std::size_t> equals;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '=') equals.push_back(i);
        if (equals.empty()) return;
        const std::size_t at = equals[rng() % equals.size()] + 1;
        std::size_t end = at;
        while (end < text.size() && text[end] != '\n') ++end;
        const std::string value = kValues[rng() % std::size(kValues)];
        text.erase(text.begin() + long(at), text.begin() + long(end));
        text.insert(text.begin() + long(at), value.begin(), value.end());
        break;
    }
    case 1:
        for (int n = int(rng() % 4) + 1; n > 0 && !text.empty(); --n) text[rng() % text.size()] = char(rng());
        break;
    default: text.resize(text.empty() ? 0 : rng() % text.size());
    }
}

// One damage of a binary file: cut, flipped, grown or replaced.
void damageBytes(Bytes& bytes, std::mt19937& rng)
{
    switch (rng() % 4) {
    case 0: bytes.resize(bytes.empty() ? 0 : rng() % bytes.size()); break;
    case 1:
        for (int n = int(rng() % 8) + 1; n > 0 && !bytes.empty(); --n)
            bytes[rng() % bytes.size()] ^= char(1 << (rng() % 8));
        break;
    case 2: bytes.resize(bytes.size() + rng() % 64, char(rng())); break;
    default:
        for (char& b : bytes) b = char(rng());
    }
}

}  // namespace

TEST(ProjectReaderFuzz, DamagedProjectsAreOpenedOrRefusedSafely)
{
    ModelTest::InitEngine();
    ModelTest::RecordingProgress progress;
    TestSupport::TempDir dir;
    int opened = 0, refused = 0;
    for (int compression : {0, 1}) {
        const fs::path source = dir.file(QString("source%1").arg(compression).toStdString());
        fs::create_directories(source);
        makeProject(source, compression);
        const std::vector<std::string> files = {"good.data/CMap0000.dat", "good.data/MWMap0001.dat",
                                                "good.data/timeline.ini"};
        std::mt19937 rng(1234u + unsigned(compression));
        for (int round = 0; round < 250; ++round) {
            SCOPED_TRACE(round);
            // A copy under a name of its own: settings files are cached by path within a process.
            const std::string base = QString("p%1_%2").arg(compression).arg(round).toStdString();
            fs::copy(source / "good.data", dir.file(base + ".data"), fs::copy_options::recursive);
            Bytes project = readAll(source / "good.brelvio");
            const unsigned what = rng() % 4;
            if (what == 0 || what == 3) damageText(project, rng);
            writeAll(dir.file(base + ".brelvio"), project);
            if (what >= 1) {
                const std::string file = files[rng() % files.size()];
                const fs::path target = dir.file(base + file.substr(4));
                Bytes bytes = readAll(target);
                if (file.find(".ini") != std::string::npos)
                    damageText(bytes, rng);
                else
                    damageBytes(bytes, rng);
                writeAll(target, bytes);
            }

            const QString path = QString::fromStdString(dir.file(base + ".brelvio").string());
            const CProjectFile::SOpened frame = CProjectFile::ReadFrame(path);
            if (frame.status != CProjectFile::EStatus::eOk) {
                ++refused;
                continue;
            }
            ASSERT_GE(frame.frame.saveMode, 0);
            ASSERT_LE(frame.frame.saveMode, CProjectFile::kMaxSaveMode);
            ASSERT_GE(frame.undoLevel, -1);
            ASSERT_LE(frame.undoLevel, 0);  // only temp0 was saved
            CExposureSeries::s_iProjectSaveMode = frame.frame.saveMode;
            CExposureSeries series;
            const bool loaded = CProjectFile::LoadParticipants(path);
            const QSettings keys(path, QSettings::IniFormat);
            if (!loaded) {
                EXPECT_TRUE(series.m_vExposures.isEmpty());
                ++refused;
                continue;
            }
            ++opened;
            const int size = keys.value("ExposureSeries/Size").toInt();
            ASSERT_EQ(series.m_vExposures.size(), std::min(std::max(size, 0), 19));
            for (const CExposure* e : series.m_vExposures) {
                EXPECT_EQ(e->m_uiWidth, keys.value("ExposureSeries/Width").toUInt());
                EXPECT_EQ(e->m_uiHeight, keys.value("ExposureSeries/Height").toUInt());
            }
            fs::remove_all(dir.file(base + ".data"));
        }
    }
    // Both outcomes occur, so the damages reach the reader's checks and the good paths.
    EXPECT_GT(opened, 20);
    EXPECT_GT(refused, 100);
}
