// The series in a project: keys and buffer files written and read back in every save mode, a save
// that fails without touching the old project, one killed at any moment that leaves the old or the
// new project, damaged projects refused, and the buffer reader fed random and cut-off files.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include "CExposureSeries.h"
#include "CHandOverState.h"
#include "CIniFloatVariants.h"
#include "CProjectFile.h"
#include "CProjectQuestions.h"
#include "CResultNames.h"
#include "KillAtRename.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 64, kH = 48;

// A real exposure of the test size: gradient, texture and noise in all 16 bits; a manual map
// with positive and negative offsets.
CExposure* makeExposure(unsigned seed, const QString& name)
{
    auto* e = new CExposure;
    e->m_uiWidth = kW;
    e->m_uiHeight = kH;
    e->m_uiPreviewWidth = kW / 2;
    e->m_uiPreviewHeight = kH / 2;
    e->m_sFileName = name;
    e->m_sFilePath = "/photos/" + name;
    if (!e->CreateBuffer()) return e;
    std::mt19937 rng(seed);
    for (int i = 0; i < kW * kH * 3; ++i) {
        const int x = (i / 3) % kW, y = (i / 3) / kW;
        e->m_pusBuffer[i] = static_cast<unsigned short>((x * 700 + y * 300 + seed * 5000 + rng() % 4096) & 0xFFFF);
    }
    for (int i = 0; i < kW * kH; ++i) e->m_psManualWeight[i] = static_cast<short>(int(rng() % 20001) - 10000);
    e->m_fAvgLuminance = 0.1f * float(seed);
    e->m_fGlobalWeight = 0.25f + 0.125f * float(seed);
    e->m_fExposureValue = 0.5f;
    return e;
}

// Three decoded exposures, the second the master, and a synthetic one derived from it.
void fill(CExposureSeries& series, int decoded = 3)
{
    series.m_uiWidth = kW;
    series.m_uiHeight = kH;
    series.m_uiPreviewWidth = kW / 2;
    series.m_uiPreviewHeight = kH / 2;
    for (int i = 0; i < decoded; ++i)
        series.m_vExposures.append(makeExposure(unsigned(i + 1), QString("img%1.tif").arg(i)));
    series.m_vExposures[std::min(1, decoded - 1)]->m_bDark = true;
    series.SetMaster(series.m_vExposures[std::min(1, decoded - 1)]);
    series.AddSynthetic(nullptr, 0.75f, true, false);
}

std::vector<unsigned short> pixels(const CExposure* e)
{
    return std::vector<unsigned short>(e->m_pusBuffer, e->m_pusBuffer + kW * kH * 3);
}

std::vector<short> manualMap(const CExposure* e)
{
    return std::vector<short>(e->m_psManualWeight, e->m_psManualWeight + kW * kH);
}

bool posted(const ModelTest::RecordingProgress& p, const QString& text, int level)
{
    for (const auto& m : p.messages)
        if (m.level == level && m.text.contains(text)) return true;
    return false;
}

// Engine compression setting and the save mode, restored afterwards.
struct ScopedStorage {
    ScopedStorage(int compression, int mode)
        : m_compression(MP_UI_GetBufferCompressionMode()), m_mode(CExposureSeries::s_iProjectSaveMode)
    {
        MP_UI_SetBufferCompressionMode(compression);
        CExposureSeries::s_iProjectSaveMode = mode;
    }
    ~ScopedStorage()
    {
        MP_UI_SetBufferCompressionMode(m_compression);
        CExposureSeries::s_iProjectSaveMode = m_mode;
    }
    int m_compression, m_mode;
};

class Project {
public:
    Project() : settings(QString::fromStdString(dir.file("p.brelvio").string()), QSettings::IniFormat) {}
    QString folder() const { return QString::fromStdString(dir.file("p.data").string()); }
    fs::path data(const std::string& name) const { return dir.file("p.data") / name; }
    TestSupport::TempDir dir;
    QSettings settings;
};

std::vector<char> readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& p, const std::vector<char>& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

class SeriesProject : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ModelTest::InitEngine(); }
    ModelTest::RecordingProgress progress;
    ModelTest::ScopedWindowSettings window{ModelTest::PlainLoadOptions()};
};

TEST_F(SeriesProject, RoundTripInEverySaveModeKeepsTheDocumentsPixels)
{
    struct Case {
        const char* name;
        int compressionSaving, compressionLoading, mode;
        int tolerance;  // largest difference of a sample after loading; 0 = bit for bit
        double meanTolerance;
    };
    const Case cases[] = {
        {"raw bytes", 0, 0, 8, 0, 0},
        {"compressed, no pre-coding", 1, 1, 0, 0, 0},
        {"byte planes", 1, 1, 1, 0, 0},
        {"row deltas", 1, 1, 2, 1, 1},
        {"row deltas and byte planes", 1, 1, 3, 1, 1},
        {"block transform", 1, 1, 4, 160, 16},
        {"ordered coefficients", 1, 1, 8, 160, 16},
        {"compressed file opened with compression off", 1, 0, 1, 0, 0},
        {"ordered coefficients opened with compression off", 1, 0, 8, 160, 16},
        // What the program writes: a reopened project gives back the exposures it saved.
        {"the program's save mode", 1, 1, CProjectFile::kSaveMode, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project project;
        std::vector<std::vector<unsigned short>> before;
        std::vector<std::vector<short>> maps;
        {
            ScopedStorage storage(c.compressionSaving, c.mode);
            CExposureSeries series;
            fill(series);
            ASSERT_EQ(series.Count(), 4);
            for (const CExposure* e : series.m_vExposures) {
                before.push_back(pixels(e));
                maps.push_back(manualMap(e));
            }
            progress.messages.clear();
            EXPECT_TRUE(IProject::Save(project.settings, project.folder()));
            EXPECT_TRUE(posted(progress, "Projekt gespeichert", 0));
            // Saving, lossy or not, leaves the document's pixels alone.
            for (int i = 0; i < series.Count(); ++i) EXPECT_EQ(pixels(series.At(i)), before[size_t(i)]) << i;
        }
        EXPECT_FALSE(fs::exists(project.data("CMap0003.dat")));  // the synthetic one has only its map
        EXPECT_TRUE(fs::exists(project.data("MWMap0003.dat")));
        const auto raw = fs::file_size(project.data("CMap0000.dat"));
        if (c.compressionSaving)
            EXPECT_NE(raw, uintmax_t(kW * kH * 6));
        else
            EXPECT_EQ(raw, uintmax_t(kW * kH * 6));

        ScopedStorage storage(c.compressionLoading, c.mode);
        CExposureSeries loaded;
        progress.messages.clear();
        ASSERT_TRUE(IProject::Load(project.settings, project.folder()));
        ASSERT_EQ(loaded.Count(), 4);
        EXPECT_TRUE(posted(progress, "Projekt geladen", 0));
        EXPECT_EQ(loaded.Master(), loaded.At(1));
        EXPECT_TRUE(loaded.At(1)->m_bDark);
        EXPECT_FALSE(loaded.At(0)->m_bDark);
        EXPECT_TRUE(loaded.At(3)->m_bSynthetic);
        EXPECT_EQ(loaded.At(2)->m_sFilePath, "/photos/img2.tif");
        EXPECT_FLOAT_EQ(loaded.At(2)->m_fGlobalWeight, 0.25f + 0.125f * 3);
        EXPECT_FLOAT_EQ(loaded.At(3)->m_fExposureValue, 0.75f);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(manualMap(loaded.At(i)), maps[size_t(i)]);
            const std::vector<unsigned short> after = pixels(loaded.At(i));
            int worst = 0;
            double sum = 0;
            for (size_t k = 0; k < after.size(); ++k) {
                const int d = std::abs(int(after[k]) - before[size_t(i)][k]);
                worst = std::max(worst, d);
                sum += d;
            }
            if (i == 3) continue;  // recomputed from the master: checked below
            // Noise of 4,096 units makes the block transform's rounding show; flat areas lose less.
            EXPECT_LE(worst, c.tolerance);
            EXPECT_LE(sum / double(after.size()), c.meanTolerance);
            if (c.mode & 2 && c.compressionSaving) {
                // Row deltas lose the lowest bit of every sample after a row's first: it becomes
                // the lowest bit of that first sample.
                const auto& b = before[size_t(i)];
                bool exact = true;
                for (int y = 0; y < kH; ++y)
                    for (int x = 1; x < kW; ++x)
                        for (int ch = 0; ch < 3; ++ch) {
                            const size_t k = size_t((y * kW + x) * 3 + ch), first = size_t(y * kW * 3 + ch);
                            exact &= after[k] == ((b[k] & ~1) | (b[first] & 1));
                        }
                EXPECT_TRUE(exact);
            }
        }
        // The synthetic exposure is derived from the loaded master again.
        CExposure reference;
        reference.m_uiWidth = kW;
        reference.m_uiHeight = kH;
        reference.m_uiPreviewWidth = kW / 2;
        reference.m_uiPreviewHeight = kH / 2;
        ASSERT_TRUE(reference.CreateBuffer());
        ASSERT_TRUE(reference.Synthetic(loaded.At(1), 0.75f));
        EXPECT_EQ(pixels(loaded.At(3)), pixels(&reference));
        if (c.tolerance == 0) {
            EXPECT_EQ(pixels(loaded.At(3)), before[3]);
        }
        // Previews are rebuilt from the loaded pictures: each channel's mean is the full picture's.
        for (int i = 0; i < 3; ++i) {
            const CExposure* e = loaded.At(i);
            for (int ch = 0; ch < 3; ++ch) {
                double full = 0, small = 0;
                for (int k = ch; k < kW * kH * 3; k += 3) full += e->m_pusBuffer[k];
                for (int k = ch; k < kW * kH * 3 / 4; k += 3) small += e->m_pusPreviewBuffer[k];
                EXPECT_NEAR(small * 4 / full, 1.0, 0.03) << i << " " << ch;
            }
        }
    }
}

TEST_F(SeriesProject, TheProjectFileHoldsItsFloatsInTheSerialisedVariantForm)
{
    // The values' IEEE bits, with the escapes they call for: 0.1f holds "=" and is quoted, 0.625f
    // holds a space, and the last value has a hex digit ("1") right after a "\0".
    const float odd = -2.00299072265625f;  // c0 00 31 00
    const float scaling = MP_UI_GetPreviewScalingFactor();
    MP_UI_SetPreviewScalingFactor(0.5f);
    Project project;
    const QString path = QString::fromStdString(project.dir.file("p.brelvio").string());
    {
        CExposureSeries series;
        series.m_uiWidth = kW;
        series.m_uiHeight = kH;
        series.m_uiPreviewWidth = kW / 2;
        series.m_uiPreviewHeight = kH / 2;
        series.m_vExposures.append(makeExposure(1, "a.tif"));  // luminance 0.1, weight 0.375, EV 0.5
        series.m_vExposures.append(makeExposure(3, "b.tif"));  // luminance 0.3, weight 0.625
        series.m_vExposures[1]->m_fExposureValue = odd;
        series.m_vExposures[1]->m_fAvgLuminance = 0.2f;
        series.SetMaster(series.m_vExposures[0]);
        ASSERT_TRUE(CProjectFile::Write(path, {}, {}));
    }
    MP_UI_SetPreviewScalingFactor(scaling);

    const std::vector<char> bytes = readAll(project.dir.file("p.brelvio"));
    const std::string expected = R"ini([General]
IsActualProjectUndo=false
PostProcessing=false
SaveMode=1
Version=200

[Exposure0000]
Active=true
AvgLuminance="@Variant(\0\0\0\x87=\xcc\xcc\xcd)"
Dark=false
ExposureValue=@Variant(\0\0\0\x87?\0\0\0)
FileName=a.tif
FilePath=/photos/a.tif
Flat=false
GlobalWeight=@Variant(\0\0\0\x87>\xc0\0\0)
Master=true
Synthetic=false

[Exposure0001]
Active=true
AvgLuminance=@Variant(\0\0\0\x87>L\xcc\xcd)
Dark=false
ExposureValue=@Variant(\0\0\0\x87\xc0\0\x31\0)
FileName=b.tif
FilePath=/photos/b.tif
Flat=false
GlobalWeight=@Variant(\0\0\0\x87? \0\0)
Master=false
Synthetic=false

[ExposureSeries]
Height=48
HeightPrev=24
ScalingFactor=@Variant(\0\0\0\x87?\0\0\0)
Size=2
Width=64
WidthPrev=32
)ini";
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);

    // QSettings reads the variant form back as the same floats.
    {
        CExposureSeries loaded;
        ASSERT_TRUE(CProjectFile::LoadParticipants(path));
        EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 0.5f);
        MP_UI_SetPreviewScalingFactor(scaling);
        ASSERT_EQ(loaded.Count(), 2);
        EXPECT_EQ(loaded.At(0)->m_fAvgLuminance, 0.1f);
        EXPECT_EQ(loaded.At(0)->m_fGlobalWeight, 0.375f);
        EXPECT_EQ(loaded.At(1)->m_fExposureValue, odd);
        EXPECT_EQ(loaded.At(1)->m_fGlobalWeight, 0.625f);
        const std::vector<char> after = readAll(project.dir.file("p.brelvio"));
        EXPECT_EQ(std::string(after.begin(), after.end()), expected) << "loading must not write the project again";
    }

    // Projects of earlier builds hold the same keys as decimal text: they read as the same floats.
    std::string plain = expected;
    const std::pair<const char*, const char*> decimals[] = {
        {R"v("@Variant(\0\0\0\x87=\xcc\xcc\xcd)")v", "0.1"},
        {R"v(@Variant(\0\0\0\x87>L\xcc\xcd))v", "0.2"},
        {R"v(@Variant(\0\0\0\x87>\xc0\0\0))v", "0.375"},
        {R"v(@Variant(\0\0\0\x87? \0\0))v", "0.625"},
        {R"v(@Variant(\0\0\0\x87\xc0\0\x31\0))v", "-2.00299072265625"},
        {R"v(@Variant(\0\0\0\x87?\0\0\0))v", "0.5"},
    };
    for (const auto& [variant, decimal] : decimals)
        for (std::size_t at = plain.find(variant); at != std::string::npos; at = plain.find(variant, at))
            plain.replace(at, std::string(variant).size(), decimal);
    ASSERT_EQ(plain.find("@Variant"), std::string::npos);
    std::ofstream(project.dir.file("p.brelvio"), std::ios::binary | std::ios::trunc) << plain;
    CExposureSeries old;
    MP_UI_SetPreviewScalingFactor(1.0f);
    ASSERT_TRUE(CProjectFile::LoadParticipants(path));
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 0.5f);
    MP_UI_SetPreviewScalingFactor(scaling);
    ASSERT_EQ(old.Count(), 2);
    EXPECT_EQ(old.At(0)->m_fAvgLuminance, 0.1f);
    EXPECT_EQ(old.At(0)->m_fExposureValue, 0.5f);
    EXPECT_EQ(old.At(1)->m_fAvgLuminance, 0.2f);
    EXPECT_EQ(old.At(1)->m_fExposureValue, odd);
    EXPECT_EQ(old.At(1)->m_fGlobalWeight, 0.625f);
}

TEST_F(SeriesProject, SavingFewerExposuresRemovesTheFilesOfTheOthers)
{
    Project project;
    {
        CExposureSeries five;
        fill(five, 4);
        ASSERT_EQ(five.Count(), 5);
        ASSERT_TRUE(IProject::Save(project.settings, project.folder()));
    }
    ASSERT_TRUE(fs::exists(project.data("MWMap0004.dat")));
    {
        CExposureSeries three;
        fill(three, 2);
        ASSERT_EQ(three.Count(), 3);
        ASSERT_TRUE(IProject::Save(project.settings, project.folder()));
    }
    for (const char* gone : {"CMap0002.dat", "CMap0003.dat", "CMap0004.dat", "MWMap0003.dat", "MWMap0004.dat"})
        EXPECT_FALSE(fs::exists(project.data(gone))) << gone;
    for (const auto& entry : fs::directory_iterator(project.dir.file("p.data")))
        EXPECT_EQ(entry.path().string().find(".saving"), std::string::npos) << entry.path();
    {
        CExposureSeries loaded;
        ASSERT_TRUE(IProject::Load(project.settings, project.folder()));
        EXPECT_EQ(loaded.Count(), 3);
        EXPECT_TRUE(loaded.At(2)->m_bSynthetic);
    }
    // An empty series leaves an empty folder and loads as an empty series without complaint.
    {
        CExposureSeries empty;
        progress.messages.clear();
        ASSERT_TRUE(IProject::Save(project.settings, project.folder()));
        EXPECT_TRUE(posted(progress, "Projekt gespeichert", 0));
    }
    EXPECT_TRUE(fs::is_empty(project.dir.file("p.data")));
    CExposureSeries loaded;
    EXPECT_TRUE(IProject::Load(project.settings, project.folder()));
    EXPECT_EQ(loaded.Count(), 0);
}

TEST_F(SeriesProject, AFailedSaveLeavesTheOldProjectAsItWas)
{
    enum Fault { kFullDisk, kUnwritableFile, kReadOnlyFolder };
    struct Case {
        const char* name;
        Fault fault;
    };
    const Case cases[] = {
        {"full disk", kFullDisk}, {"file that cannot be made", kUnwritableFile}, {"read-only folder", kReadOnlyFolder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Permissions do not stop the superuser; the other two faults do.
        if (c.fault == kReadOnlyFolder && geteuid() == 0) continue;
        ScopedStorage lossless(1, 1);
        Project project;
        std::vector<std::vector<unsigned short>> old;
        {
            CExposureSeries series;
            fill(series, 2);
            for (const CExposure* e : series.m_vExposures) old.push_back(pixels(e));
            ASSERT_TRUE(IProject::Save(project.settings, project.folder()));
        }
        const std::vector<char> oldFile = readAll(project.data("CMap0000.dat"));
        {
            CExposureSeries bigger;
            fill(bigger, 4);
            progress.messages.clear();
            const fs::path folder = project.dir.file("p.data");
            rlimit saved{};
            if (c.fault == kFullDisk) {
                std::signal(SIGXFSZ, SIG_IGN);
                getrlimit(RLIMIT_FSIZE, &saved);
                rlimit small = saved;
                small.rlim_cur = 4096;
                setrlimit(RLIMIT_FSIZE, &small);
            } else if (c.fault == kUnwritableFile) {
                fs::create_directory(folder / "MWMap0003.dat.saving");
                fs::create_directory(folder / "MWMap0003.dat.saving" / "keep");
            } else {
                fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            }
            const bool saved_ok = IProject::Save(project.settings, project.folder());
            if (c.fault == kFullDisk) setrlimit(RLIMIT_FSIZE, &saved);
            if (c.fault == kReadOnlyFolder) fs::permissions(folder, fs::perms::owner_all);
            if (c.fault == kUnwritableFile) fs::remove_all(folder / "MWMap0003.dat.saving");
            EXPECT_FALSE(saved_ok);
            EXPECT_TRUE(posted(progress, "Dateifehler: Eine Datei konnte nicht geschrieben werden", 2));
            EXPECT_FALSE(posted(progress, "Projekt gespeichert", 0));
        }
        EXPECT_EQ(readAll(project.data("CMap0000.dat")), oldFile);
        EXPECT_FALSE(fs::exists(project.data("MWMap0004.dat")));
        CExposureSeries loaded;
        ASSERT_TRUE(IProject::Load(project.settings, project.folder()));
        ASSERT_EQ(loaded.Count(), 3);
        EXPECT_EQ(pixels(loaded.At(0)), old[0]);
        EXPECT_EQ(pixels(loaded.At(1)), old[1]);
    }
}

TEST_F(SeriesProject, ADamagedProjectIsRefusedWithAMessage)
{
    struct Case {
        const char* name;
        std::function<void(Project&)> damage;
    };
    const auto cut = [](const char* file, long keep) {
        return [=](Project& p) {
            std::vector<char> b = readAll(p.data(file));
            b.resize(size_t(keep < 0 ? long(b.size()) + keep : keep));
            writeAll(p.data(file), b);
        };
    };
    const auto key = [](const char* name, QVariant value) {
        return [=](Project& p) { p.settings.setValue(name, value); };
    };
    const Case cases[] = {
        {"missing picture", [](Project& p) { fs::remove(p.data("CMap0001.dat")); }},
        {"missing map", [](Project& p) { fs::remove(p.data("MWMap0003.dat")); }},
        {"picture cut short", cut("CMap0001.dat", -100)},
        {"only the length", cut("CMap0000.dat", 4)},
        {"empty map", cut("MWMap0000.dat", 0)},
        {"damaged stream",
         [](Project& p) {
             std::vector<char> b = readAll(p.data("CMap0002.dat"));
             for (size_t i = b.size() / 2; i < b.size() / 2 + 16; ++i) b[i] = char(b[i] ^ 0x5A);
             writeAll(p.data("CMap0002.dat"), b);
         }},
        {"length of another size",
         [](Project& p) {
             std::vector<char> b = readAll(p.data("CMap0000.dat"));
             b[3] = char(b[3] + 2);
             writeAll(p.data("CMap0000.dat"), b);
         }},
        {"width beyond any memory", key("ExposureSeries/Width", 4000000000u)},
        {"no height", key("ExposureSeries/Height", 0u)},
        {"preview larger than the picture", key("ExposureSeries/WidthPrev", unsigned(kW + 1))},
        {"picture larger than its files", key("ExposureSeries/Height", unsigned(kH + 8))},
        {"no series keys", [](Project& p) { p.settings.remove("ExposureSeries"); }},
        {"picture is a pipe",
         [](Project& p) {
             fs::remove(p.data("CMap0001.dat"));
             ASSERT_EQ(mkfifo(p.data("CMap0001.dat").c_str(), 0600), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project project;
        {
            CExposureSeries series;
            fill(series);
            ASSERT_TRUE(IProject::Save(project.settings, project.folder()));
        }
        c.damage(project);
        CExposureSeries loaded;
        progress.messages.clear();
        EXPECT_FALSE(IProject::Load(project.settings, project.folder()));
        EXPECT_EQ(loaded.Count(), 0);
        EXPECT_EQ(loaded.Master(), nullptr);
        EXPECT_TRUE(posted(progress, "Projekt could not be loaded", 2));
        EXPECT_FALSE(posted(progress, "Projekt geladen", 0));
    }
}

// Exposure names of a project with "../", absolute paths, backslashes, links and empty names: each is read
// as one file name, and every name proposed or file written from the series lies inside its folder.
TEST_F(SeriesProject, ExposureNamesAreFileNamesAndEveryResultStaysInItsFolder)
{
    Project project;
    const QString root = QString::fromStdString(project.dir.path().string());
    const QString deep = root + "/a/b/c/d", temp = deep + "/export/", shoot = deep + "/shoot";
    ASSERT_TRUE(QDir().mkpath(shoot));
    ASSERT_TRUE(QDir().mkpath(root + "/outside"));
    ASSERT_TRUE(QFile::link(root + "/outside", shoot + "/out"));
    {
        CExposureSeries series;
        fill(series);
        ASSERT_TRUE(IProject::Save(project.settings, project.folder()));
    }
    struct Case {
        const char* name;
        QString fileName;  // of all three decoded exposures
        QString merged;    // the base name of the results
    };
    const Case cases[] = {
        {"parent steps", "../../../../x.tif", "x__"},
        {"backslashes", "..\\..\\..\\..\\x.tif", "x__"},
        {"absolute", root + "/outside/x.tif", "x__"},
        {"through a link", "out/x.tif", "x__"},
        {"empty", "", ""},
        {"dots", "...", "..__"},
    };
    const QDateTime now(QDate(2026, 12, 19), QTime(9, 1, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) {
            project.settings.setValue(QString::asprintf("Exposure%04d/FileName", i), c.fileName);
            project.settings.setValue(QString::asprintf("Exposure%04d/FilePath", i), shoot + "/img.tif");
        }
        CExposureSeries loaded;
        ASSERT_TRUE(IProject::Load(project.settings, project.folder()));
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(loaded.At(i)->m_sFileName.contains('/'));
            EXPECT_FALSE(loaded.At(i)->m_sFileName.contains('\\'));
        }
        CHandOverState state;
        state.Clear();
        EXPECT_EQ(state.MergedName(&loaded, false), c.merged);
        EXPECT_EQ(CResultNames::GetMergedFilename(&loaded, 30, false, "none"), c.merged);
        EXPECT_FALSE(CProjectQuestions::ProposedName(loaded, "none").contains('/'));
        for (const bool beside : {false, true}) {
            const CSendTo::STarget t = state.ExportTarget(loaded, {beside, "", ""}, ".tiff", now, temp);
            ASSERT_TRUE(t.write);
            EXPECT_EQ(QFileInfo(t.path).absolutePath() + "/", beside ? shoot + "/" : temp);
            QFile written(t.path);
            EXPECT_TRUE(written.open(QIODevice::WriteOnly));
        }
    }
    // Nothing was written beside the project, above the folders or through the link.
    EXPECT_TRUE(QDir(root + "/outside").entryList(QDir::Files).isEmpty());
    for (const QString& folder : {root, root + "/a", root + "/a/b", root + "/a/b/c", deep})
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).filter(".tif").isEmpty()) << folder.toStdString();
}

TEST_F(SeriesProject, BufferReaderTakesOnlyExactlyTheBytesAskedFor)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("b.dat").string());
    std::mt19937 rng(7);
    std::vector<char> original(5000);
    for (size_t i = 0; i < original.size(); ++i) original[i] = char(i % 97 < 60 ? i / 50 : rng());
    ScopedStorage storage(1, 8);
    ASSERT_FALSE(CExposureSeries::SaveDataBuffer(original.data(), qint64(original.size()), path));
    const std::vector<char> good = readAll(dir.file("b.dat"));
    ASSERT_GT(good.size(), 6u);

    // The buffer sits between guard bytes that no read may touch.
    constexpr size_t kGuard = 64;
    std::vector<char> out(original.size() + 2 * kGuard);
    const auto load = [&](qint64 bytes) {
        std::fill(out.begin(), out.end(), char(0x3C));
        const bool ok = CExposureSeries::LoadDataBuffer(out.data() + kGuard, bytes, path);
        for (size_t i = 0; i < kGuard; ++i) {
            EXPECT_EQ(out[i], char(0x3C));
            EXPECT_EQ(out[out.size() - 1 - i], char(0x3C));
        }
        return ok;
    };
    ASSERT_TRUE(load(qint64(original.size())));
    EXPECT_TRUE(std::equal(original.begin(), original.end(), out.begin() + kGuard));
    EXPECT_FALSE(load(qint64(original.size()) - 1));  // the stream holds more than asked for
    EXPECT_FALSE(CExposureSeries::LoadDataBuffer(out.data(), 10, path + "missing"));

    for (int round = 0; round < 400; ++round) {
        std::vector<char> b = good;
        const int kind = round % 4;
        if (kind == 0) {
            b.resize(rng() % b.size());  // cut anywhere
        } else if (kind == 1) {
            b[rng() % b.size()] ^= char(1 + rng() % 255);  // one damaged byte
        } else if (kind == 2) {
            for (size_t i = 6; i < b.size(); ++i) b[i] = char(rng());  // a valid head, then noise
        } else {
            b.resize(rng() % 64 + 6);
            for (char& v : b) v = char(rng());
            b[0] = b[1] = 0;
            b[2] = char(original.size() >> 8);
            b[3] = char(original.size() & 0xFF);
            b[4] = char(0x78);
            b[5] = char(0x01);
        }
        writeAll(dir.file("b.dat"), b);
        SCOPED_TRACE(round);
        if (load(qint64(original.size()))) {
            // Only an intact stream may be taken, and then it gives back the original bytes.
            EXPECT_TRUE(std::equal(original.begin(), original.end(), out.begin() + kGuard));
        }
        // A buffer as long as the file is read raw whatever it holds.
        if (!b.empty() && b.size() <= original.size()) {
            std::fill(out.begin(), out.end(), char(0x3C));
            ASSERT_TRUE(CExposureSeries::LoadDataBuffer(out.data() + kGuard, qint64(b.size()), path));
            EXPECT_TRUE(std::equal(b.begin(), b.end(), out.begin() + kGuard));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// A save killed at any moment. The child process (the disabled case below, started by the probe
// through this program) saves the new version of a project over the old one and is killed with
// SIGKILL at its n-th rename or at a random moment; the project must then open as exactly one of
// the two versions, with nothing of the interrupted save left.

namespace {

constexpr const char* kProbeProject = "BRELVIO_PROBE_PROJECT";
constexpr const char* kProbeSettings = "BRELVIO_PROBE_SETTINGS";
constexpr const char* kProbeKillAt = "BRELVIO_PROBE_KILL_AT";

// Version v of the probe's project: version 0 has three decoded exposures and one restore
// point, version 1 four others and two, so files and folders are added, replaced and removed.
void fillVersion(CExposureSeries& series, int v)
{
    series.m_uiWidth = kW;
    series.m_uiHeight = kH;
    series.m_uiPreviewWidth = kW / 2;
    series.m_uiPreviewHeight = kH / 2;
    for (int i = 0; i < 3 + v; ++i)
        series.m_vExposures.append(makeExposure(unsigned(1 + i + 10 * v), QString("v%1_%2.tif").arg(v).arg(i)));
    series.SetMaster(series.m_vExposures[1]);
    series.AddSynthetic(nullptr, 0.75f, true, false);
}

CProjectFile::STimeline versionTimeline(const fs::path& settings, int v)
{
    for (int i = 0; i <= v; ++i) {
        fs::create_directories(settings / ("temp" + std::to_string(i)));
        std::ofstream(settings / ("temp" + std::to_string(i)) / "undo.dat") << "version " << v << " point " << i;
    }
    CProjectFile::STimeline timeline;
    timeline.carry = true;
    timeline.undoLevel = v;
    timeline.settingsPath = QString::fromStdString(settings.string() + "/");
    return timeline;
}

std::string fileText(const fs::path& p)
{
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(SeriesProject, DISABLED_ProbeChildSavesTheNewVersion)
{
    const char* project = std::getenv(kProbeProject);
    const char* settings = std::getenv(kProbeSettings);
    const char* killAt = std::getenv(kProbeKillAt);
    ASSERT_TRUE(project && settings && killAt);
    ScopedStorage storage(1, 1);  // lossless: the pictures are compared exactly
    CExposureSeries series;
    fillVersion(series, 1);
    const CProjectFile::STimeline timeline = versionTimeline(settings, 1);
    // The child dies at the rename the countdown reaches zero on, before that rename happens.
    TestSupport::KillAtRename(std::atoi(killAt));
    EXPECT_TRUE(CProjectFile::Write(project, {}, timeline));
    TestSupport::KillAtRename(0);
}

TEST_F(SeriesProject, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewProject)
{
    ScopedStorage storage(1, 1);  // lossless: the pictures are compared exactly
    TestSupport::TempDir dir;
    // The pictures of both versions, and the old project as the probe finds it before each run.
    std::vector<std::vector<unsigned short>> version[2];
    for (int v = 0; v < 2; ++v) {
        CExposureSeries series;
        fillVersion(series, v);
        for (const CExposure* e : series.m_vExposures) version[v].push_back(pixels(e));
        if (v == 0) {
            ASSERT_TRUE(CProjectFile::Write(QString::fromStdString(dir.file("old/p.brelvio").string()), {},
                                            versionTimeline(dir.file("settings0"), 0)));
        }
    }
    // The synthetic exposure is recomputed on loading: compare what the files hold.
    const auto matches = [](const CExposureSeries& s, const std::vector<std::vector<unsigned short>>& v) {
        if (s.Count() != int(v.size())) return false;
        for (int i = 0; i + 1 < s.Count(); ++i)
            if (pixels(s.At(i)) != v[size_t(i)]) return false;
        return true;
    };

    // One run: the child starts on a copy of the old project and dies at the given rename, or is
    // killed after the given microseconds; returns how it ended (the wait status).
    const auto run = [&](int killAtRename, int killAfterMicroseconds) {
        fs::remove_all(dir.file("p"));
        fs::copy(dir.file("old"), dir.file("p"), fs::copy_options::recursive);
        const std::string project = dir.file("p/p.brelvio").string();
        const std::string settings = dir.file("settings1").string();
        return TestSupport::RunProbeChild(
            {{kProbeProject, project}, {kProbeSettings, settings}, {kProbeKillAt, std::to_string(killAtRename)}},
            "SeriesProject.DISABLED_ProbeChildSavesTheNewVersion", killAfterMicroseconds);
    };
    // Opens the project as the program does and tells which version it is: 0, 1, or -1 for neither.
    const auto openedVersion = [&]() {
        const QString path = QString::fromStdString(dir.file("p/p.brelvio").string());
        const CProjectFile::SOpened opened = CProjectFile::ReadFrame(path);
        EXPECT_EQ(opened.status, CProjectFile::EStatus::eOk);
        CExposureSeries loaded;
        EXPECT_TRUE(CProjectFile::LoadParticipants(path));
        int found = matches(loaded, version[0]) ? 0 : matches(loaded, version[1]) ? 1 : -1;
        // The restore points and the timeline belong to the same version as the pictures.
        if (opened.undoLevel != found) found = -1;
        for (int i = 0; i <= opened.undoLevel && found >= 0; ++i) {
            const std::string expected = "version " + std::to_string(found) + " point " + std::to_string(i);
            if (fileText(dir.file("p/p.data/temp" + std::to_string(i)) / "undo.dat") != expected) found = -1;
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir.file("p"))) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".saving"), std::string::npos) << entry.path();
            EXPECT_NE(name, "save.journal") << entry.path();
        }
        return found;
    };

    int seen[2] = {0, 0};
    int renames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 1;; ++n) {
        SCOPED_TRACE("killed at rename " + std::to_string(n));
        ASSERT_LT(n, 200) << "the save never finished";
        const int status = run(n, -1);
        const int v = openedVersion();
        ASSERT_GE(v, 0);
        ++seen[v];
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(v, 1);  // the save ran to its end before the countdown did
            renames = n - 1;
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    const auto fullRun = std::chrono::steady_clock::now() - start;
    // Kills at random moments of a whole save, child start included.
    const int perRun = int(std::chrono::duration_cast<std::chrono::microseconds>(fullRun).count() / (renames + 1));
    std::mt19937 rng(20261217);
    for (int k = 0; k < 10; ++k) {  // with the kills at every rename, 20 runs or more
        const int after = int(rng() % unsigned(std::max(perRun, 1)));
        SCOPED_TRACE("killed after " + std::to_string(after) + " us");
        run(0, after);
        const int v = openedVersion();
        ASSERT_GE(v, 0);
        ++seen[v];
    }
    // The probe reached both sides of the commit point.
    EXPECT_GT(renames, 8);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}
