// The texture library against the engine's slots: its table beside the files the texture script draws,
// the families the add-ons switch on and their load order, the add-on copies, the needed flags, the
// halving and 8-bit conversions, bad files, and the free and reload around a new document. Data folder,
// settings folder and add-ons are built in a temporary folder.
#include "CTextureLibrary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>

#include "BrelvioTestPaths.h"
#include "CAddonRegistry.h"
#include "CDocumentSession.h"
#include "CEngineSession.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MP_Textures.h"
#include "TextureSlots.h"

namespace {

using L = CTextureLibrary;

// The 16-bit sample i of a file; constant files carry one marker value in every sample.
using Sample = std::function<unsigned short(qint64 i)>;

void writeTexture(const QString& path, qint64 samples, const Sample& sample)
{
    QDir().mkpath(QFileInfo(path).path());
    QByteArray bytes(samples * 2, Qt::Uninitialized);
    for (qint64 i = 0; i < samples; ++i) {
        const unsigned short v = sample(i);
        bytes[2 * i] = char(v & 0xFF);
        bytes[2 * i + 1] = char(v >> 8);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

Sample marker(unsigned short v)
{
    return [v](qint64) { return v; };
}

Sample noise()
{
    return [](qint64 i) { return static_cast<unsigned short>((std::uint64_t(i) * 2654435761u) >> 13); };
}

// The slot's first count values (bytes or 16-bit samples, by T) all equal value.
template <class T>
bool holds(int slot, int count, T value)
{
    const auto* p = static_cast<const T*>(MP_UI_GetTexturePointer(slot));
    if (!p) return false;
    for (int i = 0; i < count; ++i)
        if (p[i] != value) return false;
    return true;
}
bool slotHolds(int slot, int bytes, unsigned char value) { return holds(slot, bytes, value); }
bool slotHolds16(int slot, int samples, unsigned short value) { return holds(slot, samples, value); }

class TextureLibraryTest : public ::testing::Test {
protected:
    TextureLibraryTest()
        : settings(home.path() + "/settings/"), addons(settings + "Addons/"), data(home.path() + "/data/textures/"),
          registry(settings), library(registry, [this] { return data; })
    {
        QDir().mkpath(data);
        MP_UI_Init("", 2);  // the task pool of the conversions; every slot empty
    }
    ~TextureLibraryTest() override { MP_UI_InitTexturesData(); }

    // An installed, valid add-on package (family 0, this program's version) with the given texture keys.
    void installAddon(const QString& name, const QStringList& textureKeys, int family = 0)
    {
        QDir().mkpath(addons);
        const QString path = addons + name + ".qladdon";
        {
            QSettings s(path, QSettings::IniFormat);
            s.beginGroup("Addon");
            s.setValue("name", name);
            s.setValue("family", family);
            s.setValue("majorversion", 5);
            s.setValue("minorversion", 52);
            s.setValue("buildversion", 2653);
            for (const QString& key : textureKeys) s.setValue(key, true);
        }
        QSettings index(addons + name + ".ini", QSettings::IniFormat);
        index.setValue("Amount", 1);
        index.setValue("name0", path);
    }
    void startAddons() { registry.AddonLoadAllInformation(); }

    static void markNeeded(int first, int last)
    {
        for (int s = first; s <= last; ++s) MP_UI_SetTextureNeeded(s, 1);
    }

    QTemporaryDir home;
    const QString settings;
    const QString addons;
    const QString data;
    CAddonRegistry registry;
    CTextureLibrary library;
};

TEST(TextureLibraryTable, HoldsEveryRowInLoadOrderAsTheScriptDrawsIt)
{
    const auto& table = L::Table();
    ASSERT_EQ(table.size(), 473u);
    const int expected[L::eFamilies] = {94, 42, 18, 215, 10, 76, 18};
    int counts[L::eFamilies] = {};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const L::SRow& r = table[i];
        ++counts[r.family];
        EXPECT_TRUE(r.fileName.startsWith(L::FamilyPrefix(r.family))) << r.fileName.toStdString();
        EXPECT_EQ(r.itemSize, 6);
        if (i > 0) {
            EXPECT_GE(r.family, table[i - 1].family) << "families stand in load order";
        }
    }
    for (int f = 0; f < L::eFamilies; ++f) EXPECT_EQ(counts[f], expected[f]) << L::FamilyPrefix(L::EFamily(f)).toStdString();
    EXPECT_EQ(table.front().fileName, "2d_structure.dat");
    EXPECT_EQ(table[93].fileName, "2d_theme04.dat");
    EXPECT_EQ(table[93].slot, 543);
    EXPECT_EQ(table.back().fileName, "gr_grain18.dat");

    // The script draws every file of the table at its size, as the slot holds it (8 or 16 bits).
    std::vector<TextureSlots::SListedFile> listed;
    const std::string why = TextureSlots::ListFiles(listed);
    if (!why.empty()) GTEST_SKIP() << why;
    std::map<std::string, TextureSlots::SListedFile> byName;
    for (const auto& f : listed) byName[f.name] = f;
    EXPECT_EQ(byName.size(), table.size());
    for (const L::SRow& r : table) {
        const auto it = byName.find(r.fileName.toStdString());
        ASSERT_NE(it, byName.end()) << r.fileName.toStdString();
        EXPECT_EQ(it->second.slot, r.slot) << it->first;
        EXPECT_EQ(it->second.width, r.width) << it->first;
        EXPECT_EQ(it->second.height, r.height) << it->first;
        EXPECT_EQ(it->second.bits, r.eightBit ? 8 : 16) << it->first;
    }
}

TEST_F(TextureLibraryTest, WithoutFamiliesOnlyTheGrainLoadsAndFreeingKeepsTheNeededFlags)
{
    const std::string why = TextureSlots::DrawFiles(data.toStdString(), {"gr_grain*"});
    if (!why.empty()) GTEST_SKIP() << why;
    struct Case {
        const char* name;
        QStringList keys;
        int family;
    };
    // No add-on; one that asks only for "textures_3d"; one of another family asking for everything.
    const QStringList all = {"textures_2d", "textures_an", "textures_li", "textures_nat", "textures_cd0", "textures_cd2"};
    for (const Case& c : {Case{"none", {}, 0}, Case{"three_d", {"textures_3d"}, 0}, Case{"foreign", all, 1}}) {
        SCOPED_TRACE(c.name);
        if (!c.keys.isEmpty()) installAddon(c.name, c.keys, c.family);
        startAddons();
        MP_UI_SetShowExecuteKernelOutput(1);
        testing::internal::CaptureStdout();
        library.LoadAllTextures();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(std::regex_search(out, std::regex("(^|\n)[0-9]+ ms - LoadAllTextures - Texture Memory: 0.421875 MB\n")))
            << out;
        EXPECT_TRUE(library.Loaded());
        EXPECT_EQ(MP_UI_GetTextureMemory(), 442368.0);
        for (int s = 0; s < MP_TEXTURE_SLOTS; ++s) {
            const bool grain = s >= 900 && s <= 917;
            EXPECT_EQ(MP_UI_GetTexturePointer(s) != nullptr, grain) << s;
            if (!grain) continue;
            EXPECT_EQ(MP_UI_GetTextureSizeX(s), 64);
            EXPECT_EQ(MP_UI_GetTextureSizeY(s), 64);
            EXPECT_EQ(MP_UI_GetTextureItemsize(s), 6);
        }
        // The slot holds the file's bytes.
        QFile f(data + "gr_grain07.dat");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray file = f.readAll();
        ASSERT_EQ(file.size(), 64 * 64 * 6);
        EXPECT_EQ(std::memcmp(MP_UI_GetTexturePointer(906), file.constData(), std::size_t(file.size())), 0);

        testing::internal::CaptureStdout();
        library.FreeAllTextures();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "FreeAllTextures - Texture Memory: 0 MB\n");
        EXPECT_FALSE(library.Loaded());
        for (int s = 0; s < MP_TEXTURE_SLOTS; ++s) {
            EXPECT_EQ(MP_UI_GetTextureSizeX(s), -1) << s;
            EXPECT_EQ(MP_UI_GetTextureSizeY(s), -1) << s;
        }
        for (int s = 900; s <= 917; ++s) EXPECT_EQ(MP_UI_GetTextureNeeded(s), 1) << s;
        library.LoadOnce();  // freed: loads again into the same slots
        EXPECT_EQ(MP_UI_GetTextureMemory(), 442368.0);
        library.FreeAllTextures();
    }
}

TEST_F(TextureLibraryTest, LaterFamiliesWinTheSlotsTheyShare)
{
    // Slot 18 (paper 1 of 2d and an) and slots 680, 689 (light leaks 1 and 10 of an and li), each file
    // with a marker in its high byte: 0x2n for 2d, 0xAn for an, 0x6n for li.
    for (int k : {1, 7}) {
        writeTexture(data + QString::asprintf("2d_paper%02d.dat", k), 512 * 512 * 3, marker(0x2000 + (k << 8) + 0x11));
        writeTexture(data + QString::asprintf("an_paper%02d.dat", k), 512 * 512 * 3, marker(0xA000 + (k << 8) + 0x11));
    }
    for (int k : {1, 10}) {
        writeTexture(data + QString::asprintf("an_lierr%02d.dat", k), 1024 * 1024 * 3, marker(0xA000 + (k << 8)));
        writeTexture(data + QString::asprintf("li_lierr%02d.dat", k), 1024 * 1024 * 3, marker(0x6000 + (k << 8)));
    }
    markNeeded(18, 24);
    MP_UI_SetTextureNeeded(680, 1);
    MP_UI_SetTextureNeeded(689, 1);
    struct Case {
        QStringList keys;
        int paper;  // high nibble in slots 18 and 24 (0: empty)
        int leak;   // in slots 680 and 689
    };
    for (const Case& c : {Case{{"textures_2d"}, 0x2, 0}, Case{{"textures_2d", "textures_an"}, 0xA, 0xA},
                          Case{{"textures_an", "textures_li"}, 0xA, 0x6}, Case{{"textures_li"}, 0, 0x6}}) {
        SCOPED_TRACE(c.keys.join(",").toStdString());
        QDir(addons).removeRecursively();
        installAddon("pack", c.keys);
        startAddons();
        library.LoadAllTextures();
        // Paper: halved to 256 x 256 and 8-bit; the leaks to 512 x 512 and 8-bit.
        for (auto [slot, k] : {std::pair{18, 1}, std::pair{24, 7}}) {
            if (c.paper == 0) {
                EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr);
                continue;
            }
            EXPECT_EQ(MP_UI_GetTextureSizeX(slot), 256);
            EXPECT_EQ(MP_UI_GetTextureItemsize(slot), 3);
            EXPECT_TRUE(slotHolds(slot, 256 * 256 * 3, static_cast<unsigned char>((c.paper << 4) + k))) << slot;
        }
        for (auto [slot, k] : {std::pair{680, 1}, std::pair{689, 10}}) {
            if (c.leak == 0) {
                EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr);
                continue;
            }
            ASSERT_NE(MP_UI_GetTexturePointer(slot), nullptr);
            EXPECT_EQ(MP_UI_GetTextureSizeX(slot), 512);
            EXPECT_TRUE(slotHolds(slot, 512 * 512 * 3, static_cast<unsigned char>((c.leak << 4) + k))) << slot;
        }
        // Needed slots whose files are missing (19 .. 23 and the other leaks) are cleared.
        if (c.paper) {
            EXPECT_TRUE(slotHolds(20, 256 * 256 * 3, 0));
        }
        MP_UI_FreeTexturesData();
    }
}

TEST_F(TextureLibraryTest, AnAddonCopyIsReadInsteadOfTheDataFoldersFile)
{
    writeTexture(data + "gr_grain01.dat", 64 * 64 * 3, marker(0x1111));
    writeTexture(data + "gr_grain02.dat", 64 * 64 * 3, marker(0x2222));
    writeTexture(addons + "textures/gr_grain01.dat", 64 * 64 * 3, marker(0x9999));
    startAddons();
    library.LoadAllTextures();
    EXPECT_TRUE(slotHolds16(900, 64 * 64 * 3, 0x9999));
    EXPECT_TRUE(slotHolds16(901, 64 * 64 * 3, 0x2222));
}

TEST_F(TextureLibraryTest, OnlyNeededSlotsWithARowLoadAndTheConversionsFollowTheFlags)
{
    installAddon("all", {"textures_2d", "textures_li"});
    startAddons();
    for (int k = 1; k <= 4; ++k)
        writeTexture(data + QString::asprintf("2d_theme%02d.dat", k), 384 * 384 * 3, marker(0x1000 * k));
    writeTexture(data + "2d_structure.dat", 993 * 993 * 3, marker(0x4321));
    writeTexture(data + "li_spot01.dat", 600 * 600 * 3, noise());
    markNeeded(540, 542);  // as the built-in operator definitions mark them
    markNeeded(180, 194);  // needed, but no row of the table
    markNeeded(550, 581);
    MP_UI_SetTextureNeeded(760, 1);
    library.LoadAllTextures();

    EXPECT_EQ(MP_UI_GetTextureNeeded(2), 1);  // the library's own 2d slots
    EXPECT_EQ(MP_UI_GetTextureNeeded(45), 1);
    for (int s = 540; s <= 542; ++s) {
        EXPECT_EQ(MP_UI_GetTextureSizeX(s), 192) << s;  // halved, 16 bits kept
        EXPECT_EQ(MP_UI_GetTextureItemsize(s), 6) << s;
        EXPECT_EQ(MP_UI_GetTextureTyp(s), 1) << s;
    }
    EXPECT_TRUE(slotHolds16(542, 192 * 192 * 3, 0x3000));
    EXPECT_EQ(MP_UI_GetTexturePointer(543), nullptr);
    for (int s : {180, 194, 550, 581}) EXPECT_EQ(MP_UI_GetTexturePointer(s), nullptr) << s;

    // "2d_structure.dat": 993 x 993 halves to 496 x 496 and keeps 16 bits.
    EXPECT_EQ(MP_UI_GetTextureSizeX(2), 496);
    EXPECT_EQ(MP_UI_GetTextureSizeY(2), 496);
    EXPECT_EQ(MP_UI_GetTextureItemsize(2), 6);
    EXPECT_TRUE(slotHolds16(2, 496 * 496 * 3, 0x4321));

    // An 8-bit row that is not halved: every byte is the high byte of the file's sample.
    ASSERT_EQ(MP_UI_GetTextureItemsize(760), 3);
    EXPECT_EQ(MP_UI_GetTextureSizeX(760), 600);
    const auto* bytes = static_cast<const unsigned char*>(MP_UI_GetTexturePointer(760));
    const Sample file = noise();
    int wrong = 0;
    for (qint64 i = 0; i < 600 * 600 * 3; ++i) wrong += bytes[i] != (file(i) >> 8);
    EXPECT_EQ(wrong, 0);

    // Something marks 543: the next load fills it.
    MP_UI_SetTextureNeeded(543, 1);
    library.LoadAllTextures();
    EXPECT_TRUE(slotHolds16(543, 192 * 192 * 3, 0x4000));
}

TEST_F(TextureLibraryTest, BadFilesLeaveClearedSlotsAndALogLine)
{
    const int bytes = 64 * 64 * 6;
    const QString path = data + "gr_grain01.dat";
    struct Case {
        const char* name;
        std::function<void()> make;
        unsigned char first, last;  // the slot's first and last byte
        const char* log;
    };
    const Case cases[] = {
        {"missing", [] {}, 0, 0, "LoadTexture-> missing: gr_grain01.dat"},
        {"one byte short", [&] { writeTexture(path, 64 * 64 * 3, marker(0x5A5A)); QFile::resize(path, bytes - 1); },
         0x5A, 0, "holds 24575 bytes, 24576 expected"},
        {"twice the size", [&] { writeTexture(path, 2 * 64 * 64 * 3, [](qint64 i) { return i < 64 * 64 * 3 ? 0x3C3C : 0xFFFF; }); },
         0x3C, 0x3C, "holds 49152 bytes, 24576 expected"},
        {"link to a folder", [&] { QDir().mkpath(home.path() + "/folder"); QFile::link(home.path() + "/folder", path); },
         0, 0, "LoadTexture-> not readable: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        c.make();
        // A freed block of the slot's size full of garbage, as the allocation is likely to get it back.
        void* garbage = std::malloc(bytes);
        std::memset(garbage, 0xAB, bytes);
        std::free(garbage);
        testing::internal::CaptureStdout();
        library.LoadAllTextures();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.log), std::string::npos) << out;
        const auto* p = static_cast<const unsigned char*>(MP_UI_GetTexturePointer(900));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p[0], c.first);
        EXPECT_EQ(p[bytes - 1], c.last);
        int other = 0;  // every byte is the file's or zero
        for (int i = 0; i < bytes - 1; ++i) other += p[i] != c.first;
        EXPECT_EQ(other, 0);
        MP_UI_FreeTexturesData();
    }
}

TEST_F(TextureLibraryTest, TheSessionFreesAtANewDocumentAndTheNextLoadReloadsFromTheEngineFolder)
{
    // The engine's folder holds the grain; the working folder holds other files of the same names.
    const QString work = home.path() + "/work/";
    for (int k = 1; k <= 18; ++k) {
        writeTexture(data + QString::asprintf("gr_grain%02d.dat", k), 64 * 64 * 3, marker(0x0101));
        writeTexture(work + QString::asprintf("gr_grain%02d.dat", k), 64 * 64 * 3, marker(0x0202));
    }
    const QString current = QDir::currentPath();
    QDir::setCurrent(work);
    CDocumentSession session(settings);
    CTextureLibrary& textures = session.Textures();
    // Before the engine was started with a folder nothing is read, least of all the working folder's files.
    testing::internal::CaptureStdout();
    textures.LoadOnce();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("LoadTexture-> missing: gr_grain18.dat"), std::string::npos);
    EXPECT_TRUE(slotHolds16(917, 64 * 64 * 3, 0));
    textures.FreeAllTextures();

    CEngineSession::Start(data, 2);
    MP_UI_SetShowExecuteKernelOutput(0);
    textures.LoadOnce();
    EXPECT_TRUE(slotHolds16(917, 64 * 64 * 3, 0x0101));
    writeTexture(data + "gr_grain18.dat", 64 * 64 * 3, marker(0x0303));
    textures.LoadOnce();  // a second image load: nothing is read again
    EXPECT_TRUE(slotHolds16(917, 64 * 64 * 3, 0x0101));

    session.PrepareSeries();
    testing::internal::CaptureStdout();
    session.Close();  // a new document
    EXPECT_NE(testing::internal::GetCapturedStdout().find("FreeAllTextures - Texture Memory: 0 MB"), std::string::npos);
    EXPECT_FALSE(textures.Loaded());
    EXPECT_EQ(MP_UI_GetTexturePointer(917), nullptr);
    textures.LoadOnce();
    EXPECT_TRUE(slotHolds16(917, 64 * 64 * 3, 0x0303));
    QDir::setCurrent(current);
    MP_UI_Release();
}

TEST_F(TextureLibraryTest, MissingFilesAreDrawnBeforeTheLoadIntoTheDataFolderOrTheCache)
{
    // The files as the texture script draws them, the reference of what the slots must hold.
    const QString reference = home.path() + "/reference/";
    const std::string why = TextureSlots::DrawFiles(reference.toStdString(), {"gr_grain*", "nat_snow.dat"});
    if (!why.empty()) GTEST_SKIP() << why;
    const QString script = QString(BRELVIO_DATA_DIR) + "/tools/make_textures.py";
    ASSERT_TRUE(QFileInfo::exists(script)) << "the build installs the texture script beside the data";
    // The nat family on: its own slots (snow 32, moon 1) are read and drawn, its fog (not needed) is not.
    installAddon("nature", {"textures_nat"});
    startAddons();
    QFile blocker(home.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case {
        const char* name;
        QString dataFolder;
        QString drawnInto;
    };
    const QString cache = home.path() + "/cache/";
    const Case cases[] = {
        {"the data folder", home.path() + "/data2/textures/", home.path() + "/data2/textures/"},
        {"a data folder that cannot be made", home.path() + "/file/textures/", cache},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTextureLibrary drawing(registry, [&c] { return c.dataFolder; });
        drawing.SetDrawer(CTextureLibrary::ScriptDrawer([&script] { return script; }), cache);
        std::vector<std::pair<int, int>> progress;
        drawing.SetDrawingProgress([&](int done, int total) { progress.push_back({done, total}); });
        const QStringList missing = drawing.MissingFiles();
        EXPECT_EQ(missing.size(), 20);
        EXPECT_TRUE(missing.contains("nat_moon.dat"));
        EXPECT_FALSE(missing.contains("nat_fog01.dat"));

        testing::internal::CaptureStdout();
        drawing.LoadAllTextures();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("LoadTexture-> missing"), std::string::npos) << out;
        EXPECT_NE(out.find("drew 20 of 20 texture files"), std::string::npos) << out;
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.front(), std::make_pair(0, 20));
        EXPECT_EQ(progress.back(), std::make_pair(20, 20));
        for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i].first, progress[i - 1].first);
        EXPECT_TRUE(QFileInfo::exists(c.drawnInto + "nat_moon.dat"));
        EXPECT_FALSE(QFileInfo::exists(c.drawnInto + "nat_fog01.dat"));
        // The slots hold what the script draws, byte for byte.
        for (const auto& [slot, name] :
             {std::pair{900, "gr_grain01.dat"}, {917, "gr_grain18.dat"}, {32, "nat_snow.dat"}}) {
            QFile f(reference + name);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
            const QByteArray bytes = f.readAll();
            ASSERT_EQ(bytes.size(), qint64(MP_UI_GetTextureSizeX(slot)) * MP_UI_GetTextureSizeY(slot) * 6) << name;
            EXPECT_EQ(std::memcmp(MP_UI_GetTexturePointer(slot), bytes.constData(), std::size_t(bytes.size())), 0)
                << name;
        }
        // Drawn once: the next load finds every file.
        progress.clear();
        EXPECT_TRUE(drawing.MissingFiles().isEmpty());
        drawing.LoadAllTextures();
        EXPECT_TRUE(progress.empty());
        MP_UI_FreeTexturesData();
    }
}

}  // namespace
