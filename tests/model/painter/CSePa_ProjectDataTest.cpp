// The selective painter's project folder: the settings file against stored files, the buffer files
// raw and compressed, the groups and keys a reader meets, version handling, a second save, failing
// saves that keep the previous folder, and files whose sizes cannot be trusted.
#include "CSePa_ProjectData.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CBackgroundRemoval.h"
#include "CProjectFile.h"
#include "CSePa_Exceptions.h"
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskContainer.h"
#include "FakeContainerOwner.h"
#include "HelperExceptions.h"
#include "MP_AvailableMemory.h"
#include "MP_Settings.h"
#include "SSePa_BufferParam.h"
#include "SSePa_MaskParam.h"

namespace {

using Desc = CSePa_MaskDescription;
using Values = std::vector<unsigned short>;
const Desc kStandard3(Desc::eSTANDARD, 3u);
const Desc kComposite0(Desc::eCOMPOSITE, 0u);
constexpr int kW = 5, kH = 3;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Values ramp(std::size_t n, unsigned short step)
{
    Values v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned short>(1000 + i * step);
    return v;
}

// The samples a little-endian buffer file of raw samples holds.
QByteArray bytesOf(const Values& v)
{
    QByteArray b;
    for (unsigned short s : v) {
        b.append(char(s & 0xFF));
        b.append(char(s >> 8));
    }
    return b;
}

// A painter's data: 5 x 3 masks and layer images; standard mask 3 painted and switched on at a
// quarter intensity, composite mask 0 with a layer picture, tiled, zoomed to relative 0.75.
struct Painter {
    FakeContainerOwner owner;
    CSePa_MaskContainer masks{&owner};
    CSePa_ImageContainer images{&owner};

    void Paint()
    {
        masks.tCreateMasks({kW, kH});
        images.tCreateImages({kW, kH});
        CSePa_MaskContainer::Buffer& m = masks.AccessMask(kStandard3);
        const Values v = ramp(m.Count(), 7);
        std::copy(v.begin(), v.end(), m.Data());
        m.SetOccupied(true);
        SSePa_MaskParam& p = masks.GetParam(kStandard3);
        p.bActive = true;
        p.fIntensityRel = 0.25f;
        SSePa_MaskParam& c = masks.GetParam(kComposite0);
        c.bActive = true;
        c.strCOM_ImagePath = "layer.png";
        c.bCOM_Tiling = true;
        c.iCOM_OriginalWidth = 640;
        c.iCOM_OriginalHeight = 480;
        c.fCOM_ZoomRel = 0.75f;
        CSePa_ImageContainer::Buffer& image = images.AccessCompositeImage(0);
        const Values layer = ramp(image.Count(), 3);
        std::copy(layer.begin(), layer.end(), image.Data());
        image.SetOccupied(true);
    }
};

struct Folder {
    QTemporaryDir dir;
    QString data() const { return dir.path() + "/p.data"; }
    QString painter() const { return data() + "/SelectivePainter"; }
    QString ini() const { return painter() + "/SelectivePainter.ini"; }
};

// The engine's buffer compression for one scope.
struct Compression {
    explicit Compression(int mode) : m_old(MP_UI_GetBufferCompressionMode()) { MP_UI_SetBufferCompressionMode(mode); }
    ~Compression() { MP_UI_SetBufferCompressionMode(m_old); }
    int m_old;
};

TEST(CSePa_ProjectData, SettingsFileAndBufferFilesAsStored)
{
    Folder f;
    Painter never;
    ASSERT_EQ(CSePa_ProjectData::tSave(never.masks, never.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
    EXPECT_EQ(readAll(f.ini()), readAll(QString::fromStdString(BRELVIO_TEST_DATA + "/SelectivePainterNeverOpened.ini")));
    EXPECT_EQ(QDir(f.painter()).entryList(QDir::Files), QStringList{"SelectivePainter.ini"});

    Painter p;
    p.Paint();
    const Compression raw(0);
    ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
    // Relative values as serialised float variants, every enabled slot's two groups, the layer image's flag.
    EXPECT_EQ(readAll(f.ini()), readAll(QString::fromStdString(BRELVIO_TEST_DATA + "/SelectivePainterPainted.ini")));
    EXPECT_EQ(QDir(f.painter()).entryList(QDir::Files),
              (QStringList{"CompositeImage00.dat", "SelectivePainter.ini", "StandardMask03.dat"}));
    EXPECT_EQ(readAll(f.painter() + "/StandardMask03.dat"), bytesOf(ramp(kW * kH, 7)));
    EXPECT_EQ(readAll(f.painter() + "/CompositeImage00.dat"), bytesOf(ramp(kW * kH * 3, 3)));
    EXPECT_FALSE(QFileInfo::exists(f.painter() + ".saving"));
}

TEST(CSePa_ProjectData, RoundTripRawAndCompressed)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode ? "compressed" : "raw");
        const Compression c(mode);
        Folder f;
        Painter p;
        p.Paint();
        ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
        EXPECT_EQ(QFileInfo(f.painter() + "/StandardMask03.dat").size() == kW * kH * 2, mode == 0);

        Painter q;
        ASSERT_EQ(CSePa_ProjectData::tLoad(q.masks, q.images, f.data()), CSePa_ProjectData::ELoaded::eLoaded);
        ASSERT_TRUE(q.masks.IsCreated());
        EXPECT_EQ(QSize(q.masks.GetResolution()), QSize(kW, kH));
        const CSePa_MaskContainer::Buffer& m = q.masks.AccessMask(kStandard3);
        EXPECT_TRUE(m.IsOccupied());
        EXPECT_EQ(Values(m.Data(), m.Data() + m.Count()), ramp(kW * kH, 7));
        // Allocated but never painted: zero.
        const CSePa_MaskContainer::Buffer& other = q.masks.AccessMask(Desc(Desc::eSTANDARD, 1u));
        EXPECT_FALSE(other.IsOccupied());
        EXPECT_EQ(Values(other.Data(), other.Data() + other.Count()), Values(kW * kH, 0));
        const SSePa_MaskParam& sp = q.masks.GetParam(kStandard3);
        EXPECT_TRUE(sp.bActive);
        EXPECT_FLOAT_EQ(sp.fIntensityRel, 0.25f);
        const SSePa_MaskParam& cp = q.masks.GetParam(kComposite0);
        EXPECT_EQ(cp.strCOM_ImagePath, "layer.png");
        EXPECT_TRUE(cp.bCOM_Tiling);
        EXPECT_EQ(cp.iCOM_OriginalWidth, 640);
        EXPECT_FLOAT_EQ(cp.fCOM_ZoomRel, 0.75f);
        CSePa_ImageContainer::Buffer& image = q.images.AccessCompositeImage(0);
        EXPECT_EQ(Values(image.Data(), image.Data() + image.Count()), ramp(kW * kH * 3, 3));
        // A layer image without a picture shows the checkerboard, not zeros.
        CSePa_ImageContainer::Buffer& empty = q.images.AccessCompositeImage(1);
        EXPECT_NE(Values(empty.Data(), empty.Data() + empty.Count()), Values(kW * kH * 3, 0));
    }
}

TEST(CSePa_ProjectData, GroupsHoldTheirKindsKeys)
{
    Folder f;
    ASSERT_TRUE(QDir().mkpath(f.painter()));
    {
        QSettings s(f.ini(), QSettings::IniFormat);
        SSePa_MaskParam(SSePa_ParamBase::eTYPE_STANDARD, 0).Save(s);
        SSePa_MaskParam(SSePa_ParamBase::eTYPE_COMPOSITE, 0).Save(s);
        SSePa_MaskParam(SSePa_ParamBase::eTYPE_TEXTURE, 15).Save(s);
        SSePa_MaskParam(SSePa_ParamBase::eNONE, 2).Save(s);
        SSePa_BufferParam(SSePa_ParamBase::eMASK_STANDARD, 0).Save(s);
        SSePa_BufferParam(SSePa_ParamBase::eNONE, SSePa_ParamBase::kNoIndex).Save(s);
    }
    QSettings s(f.ini(), QSettings::IniFormat);
    EXPECT_EQ(s.childGroups(),
              (QStringList{"Mask_Standard_00", "Type_Composite_00", "Type_Standard_00", "Type_Texture_15"}));
    const struct {
        const char* group;
        int keys;
    } groups[] = {{"Type_Standard_00", 2}, {"Type_Composite_00", 12}, {"Type_Texture_15", 10}, {"Mask_Standard_00", 1}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.group);
        s.beginGroup(g.group);
        EXPECT_EQ(s.childKeys().size(), g.keys);
        s.endGroup();
    }
}

TEST(CSePa_ProjectData, MissingKeysReadAsDefaultsAndPlainNumbersAsValues)
{
    Folder f;
    ASSERT_TRUE(QDir().mkpath(f.painter()));
    QFile ini(f.ini());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(
        "[Type_Composite_00]\nbActive=true\nfIntensityRel=0.5\nfCOM_AspectRel=0.25\n"
        "[Type_Texture_03]\nfTXT_SpecularityRel=1.5\n");
    ini.close();
    QSettings s(f.ini(), QSettings::IniFormat);
    SSePa_MaskParam c(SSePa_ParamBase::eTYPE_COMPOSITE, 0);
    c.Load(s);
    EXPECT_TRUE(c.bActive);
    EXPECT_FLOAT_EQ(c.fIntensityRel, 0.5f);
    EXPECT_FLOAT_EQ(c.fCOM_AspectRel, 0.25f);
    EXPECT_FLOAT_EQ(c.fCOM_ZoomRel, 0.5f);
    EXPECT_FLOAT_EQ(c.COM_Zoom(), 1.0f);
    SSePa_MaskParam t(SSePa_ParamBase::eTYPE_TEXTURE, 3);
    t.Load(s);
    EXPECT_FLOAT_EQ(t.TXT_Specularity(), 256.0f);
    EXPECT_EQ(t.iTXT_TextureIdx, -1);
    SSePa_BufferParam b(SSePa_ParamBase::eMASK_COMPOSITE, 0);
    b.bOccupied = true;
    b.Load(s);
    EXPECT_FALSE(b.bOccupied);
}

TEST(CSePa_ProjectData, VersionsAndAFolderWithoutSettings)
{
    Folder f;
    Painter p;
    EXPECT_EQ(CSePa_ProjectData::tLoad(p.masks, p.images, f.data()), CSePa_ProjectData::ELoaded::eNothing);
    p.Paint();
    ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
    const struct {
        int major, minor;
        CSePa_ProjectData::ELoaded result;
    } cases[] = {{1, 7, CSePa_ProjectData::ELoaded::eLoaded},
                 {2, 0, CSePa_ProjectData::ELoaded::eOtherVersion},
                 {-1, -1, CSePa_ProjectData::ELoaded::eOtherVersion}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.major);
        {
            QSettings s(f.ini(), QSettings::IniFormat);
            if (c.major < 0) {
                s.remove("VersionMajor");
                s.remove("VersionMinor");
            } else {
                s.setValue("VersionMajor", c.major);
                s.setValue("VersionMinor", c.minor);
            }
        }
        Painter q;
        EXPECT_EQ(CSePa_ProjectData::tLoad(q.masks, q.images, f.data()), c.result);
        EXPECT_EQ(q.masks.IsCreated(), c.result == CSePa_ProjectData::ELoaded::eLoaded);
    }
}

TEST(CSePa_ProjectData, ASecondSaveLeavesNoFileOfAMaskNoLongerPainted)
{
    Folder f;
    Painter p;
    p.Paint();
    ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
    ASSERT_TRUE(QFileInfo::exists(f.painter() + "/StandardMask03.dat"));
    p.masks.AccessMask(kStandard3).SetOccupied(false);
    ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
    EXPECT_EQ(QDir(f.painter()).entryList(QDir::Files), (QStringList{"CompositeImage00.dat", "SelectivePainter.ini"}));
}

// The folder a save replaces is removed once the background removal has finished; one an earlier
// run set aside and left is removed by the next save, while folders of other names and a link of
// the aside pattern (with what it points at) stay.
TEST(CSePa_ProjectData, ReplacedAndLeftoverFoldersAreRemovedOthersStay)
{
    Folder f;
    Painter p;
    p.Paint();
    ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
    p.masks.AccessMask(kStandard3).SetOccupied(false);
    ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
    CBackgroundRemoval::Wait();
    const QDir data(f.data());
    EXPECT_EQ(data.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"SelectivePainter"});
    EXPECT_FALSE(QFileInfo::exists(f.painter() + "/StandardMask03.dat"));

    const auto folderWithFile = [](const QString& path) {
        QDir().mkpath(path);
        QFile file(path + "/kept.dat");
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    ASSERT_TRUE(folderWithFile(f.data() + "/SelectivePainter.old-7"));
    for (const char* name : {"SelectivePainter.old-x", "SelectivePainter.older", "Mine.old-1"})
        ASSERT_TRUE(folderWithFile(f.data() + "/" + name));
    ASSERT_TRUE(folderWithFile(f.dir.path() + "/outside"));
    ASSERT_TRUE(QFile::link(f.dir.path() + "/outside", f.data() + "/SelectivePainter.old-9"));

    ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
    CBackgroundRemoval::Wait();
    QStringList left = data.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, (QStringList{"Mine.old-1", "SelectivePainter", "SelectivePainter.old-9", "SelectivePainter.old-x",
                                 "SelectivePainter.older"}));
    EXPECT_TRUE(QFileInfo::exists(f.dir.path() + "/outside/kept.dat"));
    EXPECT_TRUE(QFileInfo::exists(f.painter() + "/CompositeImage00.dat"));
}

// A tree copied or removed right after a save (a restore point copied into a project, an old one
// deleted) never meets the replaced folder halfway removed: the copy holds the new folder only and
// every copy and removal succeeds. The set-aside folder holds many files, so a removal still running
// would be met.
TEST(CSePa_ProjectData, CopiesAndRemovalsWaitForTheReplacedFolder)
{
    for (int round = 0; round < 3; ++round) {
        Folder f;
        Painter p;
        p.Paint();
        ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
        for (int i = 0; i < 400; ++i) {
            QFile file(f.painter() + QStringLiteral("/extra%1.dat").arg(i));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'x')) == 4096);
        }
        ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
        const QString copy = f.dir.path() + "/copy";
        ASSERT_TRUE(QDir().mkpath(copy));
        EXPECT_TRUE(CProjectFile::CopyDir(f.data(), copy, true));
        EXPECT_EQ(QDir(copy).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"SelectivePainter"});
        EXPECT_FALSE(QFileInfo::exists(copy + "/SelectivePainter/extra0.dat"));

        ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, copy), CSePa_ProjectData::ESaved::eSaved);
        EXPECT_TRUE(CProjectFile::RemoveDir(copy));
        EXPECT_FALSE(QFileInfo::exists(copy));
    }
}

// Files may grow only to limit bytes while it lives; a write beyond fails instead of raising SIGXFSZ.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_old;
        l.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};

TEST(CSePa_ProjectData, AFailedSaveKeepsThePreviousFolder)
{
    const Compression raw(0);
    Folder f;
    Painter p;
    p.Paint();
    ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
    const QByteArray ini = readAll(f.ini()), mask = readAll(f.painter() + "/StandardMask03.dat");

    // Bigger masks whose files cannot be written in full: the write fails midway.
    Painter big;
    big.masks.tCreateMasks({400, 300});
    big.masks.AccessMask(kStandard3).SetOccupied(true);
    {
        const FileSizeLimit limit(64 * 1024);
        EXPECT_THROW(CSePa_ProjectData::tSave(big.masks, big.images, f.data()), Helper::CExceptionIOFailure);
    }
    EXPECT_EQ(readAll(f.ini()), ini);
    EXPECT_EQ(readAll(f.painter() + "/StandardMask03.dat"), mask);
    EXPECT_FALSE(QFileInfo::exists(f.painter() + ".saving"));

    // A painter folder that cannot be created: nothing written.
    Folder blocked;
    QFile file(blocked.data());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));  // a file where the data folder should be
    file.close();
    EXPECT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, blocked.data()), CSePa_ProjectData::ESaved::eNoFolder);
}

TEST(CSePa_ProjectData, SizesAndFilesThatCannotBeTrustedAreRefused)
{
    const Compression raw(0);
    struct Case {
        const char* name;
        std::function<void(const Folder&)> spoil;
    };
    const Case cases[] = {
        {"a resolution beyond any picture",
         [](const Folder& f) {
             QSettings(f.ini(), QSettings::IniFormat).setValue("MaskResolution", QSize(100000, 100000));
         }},
        {"a buffer file cut short", [](const Folder& f) { QFile(f.painter() + "/StandardMask03.dat").resize(10); }},
        {"a buffer file missing", [](const Folder& f) { QFile::remove(f.painter() + "/CompositeImage00.dat"); }},
        {"a buffer file of another mask size",
         [](const Folder& f) {
             QSettings(f.ini(), QSettings::IniFormat).setValue("MaskResolution", QSize(kW, kH + 1));
         }},
        {"layer images at another size than the masks",
         [](const Folder& f) {
             QSettings s(f.ini(), QSettings::IniFormat);
             s.setValue("CompositeImageResolution", QSize(kW, kH - 1));
             s.setValue("Image_Composite_00/bOccupied", false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        Painter p;
        p.Paint();
        ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
        c.spoil(f);
        Painter q;
        EXPECT_THROW(CSePa_ProjectData::tLoad(q.masks, q.images, f.data()), Helper::CExceptionIOFailure);
    }
}

// A mask size within the engine's pixel limit whose masks together need several times the memory
// the system has left, each of them less: the load is refused before any of it is taken, instead
// of zero-filling mask after mask until the system runs out.
TEST(CSePa_ProjectData, AMaskSizeBeyondTheFreeMemoryIsRefusedBeforeAnyIsTaken)
{
    const std::uint64_t available = MP_UI_GetAvailableMemoryBytes();
    ASSERT_GT(available, 0u);
    const std::uint64_t pixels = available / 8;  // a quarter of what is left per mask
    if (pixels > 4'000'000'000u) GTEST_SKIP() << "more free memory than masks within the pixel limit can take";
    const int side = int(std::sqrt(double(pixels)));
    Folder f;
    Painter p;
    p.Paint();
    ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
    {
        QSettings s(f.ini(), QSettings::IniFormat);
        s.setValue("MaskResolution", QSize(side, side));
        s.setValue("CompositeImageResolution", QSize(side, side));
        s.setValue("Mask_Standard_03/bOccupied", false);
        s.setValue("Image_Composite_00/bOccupied", false);
    }
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    Painter q;
    EXPECT_THROW(CSePa_ProjectData::tLoad(q.masks, q.images, f.data()), std::bad_alloc);
    getrusage(RUSAGE_SELF, &after);
    EXPECT_FALSE(q.masks.IsCreated());
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024) << "kB taken before the refusal";
}

TEST(CSePa_ProjectData, LargeMasksComeBackAndFollowATurnBeforeTheNextOpening)
{
    const Compression raw(0);
    Folder f;
    Painter p;
    ASSERT_TRUE(p.masks.tCreateMasks({4000, 3000}));
    CSePa_MaskContainer::Buffer& m = p.masks.AccessMask(kStandard3);
    m.Data()[0] = 111;                             // top-left
    m.Data()[std::size_t(2999) * 4000 + 5] = 222;  // bottom row, column 5
    m.SetOccupied(true);
    ASSERT_EQ(CSePa_ProjectData::tSave(p.masks, p.images, f.data()), CSePa_ProjectData::ESaved::eSaved);
    p.masks.DestroyMasks();

    Painter q;
    ASSERT_EQ(CSePa_ProjectData::tLoad(q.masks, q.images, f.data()), CSePa_ProjectData::ELoaded::eLoaded);
    // The next opening on the same picture keeps them.
    EXPECT_TRUE(q.masks.tCreateMasks({4000, 3000}));
    EXPECT_EQ(q.masks.AccessMask(kStandard3).Data()[std::size_t(2999) * 4000 + 5], 222);
    // Turned right with the picture: (x, y) of a w x h mask goes to (h - 1 - y, x) of the h x w one.
    q.masks.tRotateRight();
    ASSERT_TRUE(q.masks.tCreateMasks({3000, 4000}));
    const CSePa_MaskContainer::Buffer& turned = q.masks.AccessMask(kStandard3);
    EXPECT_EQ(turned.Data()[std::size_t(0) * 3000 + 2999], 111);
    EXPECT_EQ(turned.Data()[std::size_t(5) * 3000 + 0], 222);
}

}  // namespace
