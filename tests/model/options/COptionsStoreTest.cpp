/*
 * Runs the options store against a temporary home folder and checks three things after each
 * action: the store's own fields, the text of options.ini and the values held by the engine behind
 * the MP_UI functions. A test usually goes through Started(), which starts a store on the
 * temporary folder, then edits fields, applies them and starts a second store to see what was
 * kept. WriteFile() prepares a file for the store to read, while Entries() and its callers parse
 * the raw text that the store wrote. The engine's values are global to the process and outlive a
 * store, so tests set them before a start when the outcome depends on them.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <QDir>
#include <QSettings>
#include <QStringList>
#include <gtest/gtest.h>

#include "BrelvioTestPaths.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "MP_Settings.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

namespace {

// Every key of options.ini in file order.
const QStringList kFileKeys = {
    "paths/projects",
    "paths/series",
    "paths/single",
    "paths/results",
    "paths/presets",
    "external/useoriginalpath",
    "external/saveformat",
    "external/editor",
    "external/editor_cs6",
    "external/editor_lr4",
    "external/editor_ele11",
    "external/index",
    "external/exportprefix",
    "external/exportsuffix",
    "gamma/value",
    "gamma/view",
    "OpenCL/activated",
    "compression/undosave",
    "compression/undoamountindex",
    "compression/undosafetymem",
    "previewsize/value",
    "previewsize/mode",
    "ToolTips/enabled",
    "fileformat/m_pFFjpgQualitySlider",
    "fileformat/m_pFFjpgProgressiveCheckBox",
    "fileformat/m_pFFjpgOptimizeCheckBox",
    "fileformat/m_pFFtifCompressionComboBox",
    "fileformat/m_pFFpngCompressionComboBox",
    "fileformat/m_pFFpngInterlaceCheckBox",
    "automatics/m_pAutoFirstImageComboBox",
    "automatics/m_pResetHDRAlgorithmCheckBox",
    "automatics/m_pResetGrainEngineCheckBox",
    "automatics/m_pAutoSafeBoxCheckBox",
    "automatics/m_pAutoUndoRAWCheckBox",
    "automatics/m_pAutoUndoHDRpaintCheckBox",
    "automatics/m_pAutoUndoStencilCheckBox",
    "automatics/m_pAutoUndoSelectivePaintCheckBox",
    "automatics/m_pAutoRawDevOnImportCheckBox",
    "automatics/m_pBatchRecsursiveCheckBox",
    "automatics/m_pBatchAutoLoadCheckBox",
};

// A home folder of its own (language.ini goes there) with the per-user folder in it.
class OptionsStoreTest : public ::testing::Test {
protected:
    // HOME has to point into the temporary folder before anything creates the COptions instance,
    // because language.ini is read and written below it. The per-user folder is made here so that
    // the tests begin with a folder but no options.ini.
    void SetUp() override
    {
        m_home = qgetenv("HOME");
        qputenv("HOME", QByteArray::fromStdString(m_dir.path().string()));
        std::filesystem::create_directories(m_dir.file("Brelvio 5"));
        // No translations: the language list holds its fallback "en_GB" alone.
        COptions::SetTranslationFolder(QString::fromStdString(m_dir.file("translations").string()));
    }
    void TearDown() override
    {
        // The COptions instance is shared by the whole process, so it is dropped here and the next
        // test gets one built on its own home folder. HOME is put back last, after the instance
        // that worked below the temporary one is gone.
        COptions::destroy();
        COptions::SetTranslationFolder(QString());
        qputenv("HOME", m_home);
    }

    // The trailing slash is needed: File() and the tests append a file name directly to this text.
    QString Folder() const { return QString::fromStdString(m_dir.file("Brelvio 5").string()) + "/"; }
    QString File() const { return Folder() + "options.ini"; }

    // A store started as the program starts it, on a volume of volumeGB.
    std::unique_ptr<COptionsStore> Started(double volumeGB = 500)
    {
        // The volume query and the prompt are set before Start(), since Start() already writes
        // options.ini and the default for compression/undosafetymem in it depends on the volume
        // size. The store keeps a pointer to the fixture's prompt, which outlives the stores
        // because they are locals of a test body.
        auto store = std::make_unique<COptionsStore>(Folder());
        store->SetVolumeQuery([volumeGB](const QString&) { return volumeGB; });
        store->SetPrompt(&m_prompt);
        store->Start();
        return store;
    }

    // options.ini written by hand with the given keys only.
    void WriteFile(const std::vector<std::pair<QString, QVariant>>& keys)
    {
        // QSettings merges new keys into an existing file, so the old file is removed first;
        // otherwise keys from an earlier case would survive and a key meant to be missing would be
        // found. The values reach the disk at the latest when the QSettings object is destroyed at
        // the end of this method.
        std::filesystem::remove(m_dir.file("Brelvio 5/options.ini"));
        QSettings s(File(), QSettings::IniFormat);
        for (const auto& [key, value] : keys) s.setValue(key, value);
    }

    std::string Bytes() const
    {
        // A file that does not exist gives an empty string rather than an error, so comparisons
        // with Bytes() also notice a missing file.
        std::ifstream in(m_dir.file("Brelvio 5/options.ini"), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The file's keys as "group/name" with the text of their values, in file order.
    std::vector<std::pair<QString, QString>> Entries() const
    {
        // Works on the plain text, so the order of the keys and the exact spelling of each value
        // stay visible. A header such as "[paths]" loses its first and last character and becomes
        // the group "paths"; the line "projects=" below it then gives the key "paths/projects"
        // with an empty value. Only the first '=' splits a line, so a value may itself contain
        // one.
        std::vector<std::pair<QString, QString>> entries;
        QString group;
        std::istringstream in(Bytes());
        for (std::string line; std::getline(in, line);) {
            const QString l = QString::fromStdString(line);
            if (l.startsWith('['))
                group = l.mid(1, l.size() - 2);
            else if (l.contains('='))
                entries.emplace_back(group + "/" + l.section('=', 0, 0), l.section('=', 1));
        }
        return entries;
    }
    QStringList FileKeys() const
    {
        QStringList keys;
        for (const auto& entry : Entries()) keys << entry.first;
        return keys;
    }
    QString ValueText(const QString& key) const
    {
        // The marker keeps a key that is absent apart from a key that is stored with an empty
        // value, such as paths/projects at its default.
        for (const auto& [name, text] : Entries())
            if (name == key) return text;
        return QStringLiteral("<missing>");
    }

    TestSupport::TempDir m_dir;
    QByteArray m_home;
    ScriptedPrompt m_prompt;
};

// The safety memory is the one default here that follows the volume: 500 GB gives 50, and 95.9 GB
// gives 9, which is a tenth (9.59) with the fraction dropped.
TEST_F(OptionsStoreTest, FirstStartWritesEveryKeyAtItsDefaultInGroupOrder)
{
    struct Case {
        const char* name;
        double volumeGB;
        const char* safetyMem;
    };
    const Case cases[] = {{"500 GB", 500, "50"}, {"95.9 GB", 95.9, "9"}};
    const int forced = MP_UI_GetCalcForceMode();
    MP_UI_SetCalcForceMode(0);  // no forced mode: the OpenCL switch is open and on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the second case would find the file of the first and read back its 50
        // instead of working out the default for 95.9 GB.
        std::filesystem::remove(m_dir.file("Brelvio 5/options.ini"));
        // The returned store is destroyed at once; only the file it leaves behind is examined.
        Started(c.volumeGB);
        EXPECT_EQ(FileKeys(), kFileKeys);
        // Every key but the JPEG quality (below), as its text in the file.
        const std::pair<const char*, const char*> defaults[] = {
            {"paths/projects", ""},
            {"paths/series", ""},
            {"paths/single", ""},
            {"paths/results", ""},
            {"paths/presets", ""},
            {"external/useoriginalpath", "true"},
            {"external/saveformat", "2"},
            {"external/editor", ""},
            {"external/editor_cs6", ""},
            {"external/editor_lr4", ""},
            {"external/editor_ele11", ""},
            {"external/index", "0"},
            {"external/exportprefix", ""},
            {"external/exportsuffix", "Brelvio"},
            {"gamma/value", "2.2"},
            {"gamma/view", "false"},
            {"OpenCL/activated", "2"},
            {"compression/undosave", "true"},
            {"compression/undoamountindex", "5"},
            {"compression/undosafetymem", c.safetyMem},
            {"previewsize/value", "1"},
            {"previewsize/mode", "0"},
            {"ToolTips/enabled", "2"},
            {"fileformat/m_pFFjpgProgressiveCheckBox", "false"},
            {"fileformat/m_pFFjpgOptimizeCheckBox", "false"},
            {"fileformat/m_pFFtifCompressionComboBox", "3"},
            {"fileformat/m_pFFpngCompressionComboBox", "2"},
            {"fileformat/m_pFFpngInterlaceCheckBox", "false"},
            {"automatics/m_pAutoFirstImageComboBox", "1"},
            {"automatics/m_pResetHDRAlgorithmCheckBox", "true"},
            {"automatics/m_pResetGrainEngineCheckBox", "true"},
            {"automatics/m_pAutoSafeBoxCheckBox", "true"},
            {"automatics/m_pAutoUndoRAWCheckBox", "false"},
            {"automatics/m_pAutoUndoHDRpaintCheckBox", "false"},
            {"automatics/m_pAutoUndoStencilCheckBox", "false"},
            {"automatics/m_pAutoUndoSelectivePaintCheckBox", "false"},
            {"automatics/m_pAutoRawDevOnImportCheckBox", "true"},
            {"automatics/m_pBatchRecsursiveCheckBox", "false"},
            {"automatics/m_pBatchAutoLoadCheckBox", "false"},
        };
        // Guards the table itself: it holds 39 entries, and the JPEG quality checked separately
        // makes up the 40 keys of kFileKeys. A key added to the file but not to this table stops
        // the test here.
        ASSERT_EQ(std::size(defaults) + 1, std::size_t(kFileKeys.size()));
        for (const auto& [key, text] : defaults) EXPECT_EQ(ValueText(key), QString(text)) << key;
        // The JPEG quality 95 as the single-precision float 85 / 90 in its variant form.
        EXPECT_TRUE(ValueText("fileformat/m_pFFjpgQualitySlider").startsWith("@Variant("));
        // Reading through QSettings decodes the variant text, so type and value can be checked:
        // (95 - 10) / 90 = 0.944444. The type matters because a double or a string would be
        // written in another form.
        const QSettings s(File(), QSettings::IniFormat);
        const QVariant quality = s.value("fileformat/m_pFFjpgQualitySlider");
        EXPECT_EQ(quality.typeId(), QMetaType::Float);
        EXPECT_NEAR(quality.toFloat(), 0.944444f, 1e-6f);
    }
    MP_UI_SetCalcForceMode(forced);
}

// Every value set here differs from its default, for example quality 61 against 95 and undo index
// 2 against 5. A key that is not written, or not read, would come back as the default and fail its
// comparison. A new option needs a line in both halves of this test, again with a value other than
// its default.
TEST_F(OptionsStoreTest, EveryStoredValueComesBackAfterARestart)
{
    const int forced = MP_UI_GetCalcForceMode();
    MP_UI_SetCalcForceMode(0);
    auto edited = Started();
    COptionsStore& e = *edited;
    for (int i = 0; i < COptionsStore::ePATH_COUNT; ++i) e.m_asPath[std::size_t(i)] = QString("/folder %1").arg(i);
    e.m_bUseOriginalPath = false;
    e.m_iSaveFormat = 0;
    for (int i = 0; i < COptionsStore::eEXTERNAL_COUNT; ++i) e.m_asExternal[std::size_t(i)] = QString("/bin/e%1").arg(i);
    // The chosen editor is set through the method because it keeps the index and the four check
    // flags in step; the flags are compared separately after the restart.
    e.SetExternalCheckboxByIndex(3);
    e.m_sExportPrefix = "pre_";
    e.m_sExportSuffix = "_post";
    e.m_dHDRGamma = 3.7;
    e.m_bHDRGammaView = true;
    e.m_bOpenCL = false;
    e.m_bToolTips = false;
    e.m_bUndoSave = false;
    e.m_iUndoMaxAmount = 2;
    e.m_dUndoSafetyMemGB = 7;
    e.m_dPreviewSize = 1.75;
    e.m_bPreview1to1 = true;
    e.m_iJpgQuality = 61;
    e.m_bJpgProgressive = true;
    e.m_bJpgOptimize = true;
    e.m_iTifCompression = 1;
    e.m_iPngCompression = 0;
    e.m_bPngInterlace = true;
    e.m_iAutoFirstImage = 0;
    for (bool* flag : {&e.m_bResetHDRAlgorithm, &e.m_bResetGrainEngine, &e.m_bAutoSafeBox, &e.m_bAutoRawDevOnImport})
        *flag = false;
    for (bool* flag : {&e.m_bAutoUndoRAW, &e.m_bAutoUndoHDRpaint, &e.m_bAutoUndoStencil, &e.m_bAutoUndoSelectivePaint,
                       &e.m_bBatchRecursive, &e.m_bBatchAutoLoad})
        *flag = true;
    ASSERT_TRUE(e.applyClicked());

    MP_UI_SetCalcForceMode(0);  // a new process: the engine forces no mode
    const auto back = Started();
    const COptionsStore& r = *back;
    EXPECT_EQ(r.m_asPath, e.m_asPath);
    EXPECT_EQ(r.m_bUseOriginalPath, e.m_bUseOriginalPath);
    EXPECT_EQ(r.m_iSaveFormat, e.m_iSaveFormat);
    EXPECT_EQ(r.m_asExternal, e.m_asExternal);
    EXPECT_EQ(r.m_iExternal, 3);
    EXPECT_EQ(r.m_abExternalChecked, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(r.m_sExportPrefix, e.m_sExportPrefix);
    EXPECT_EQ(r.m_sExportSuffix, e.m_sExportSuffix);
    EXPECT_DOUBLE_EQ(r.m_dHDRGamma, e.m_dHDRGamma);
    EXPECT_EQ(r.m_bHDRGammaView, e.m_bHDRGammaView);
    EXPECT_EQ(r.m_bOpenCL, e.m_bOpenCL);
    EXPECT_EQ(r.m_bToolTips, e.m_bToolTips);
    EXPECT_EQ(r.m_bUndoSave, e.m_bUndoSave);
    EXPECT_EQ(r.m_iUndoMaxAmount, e.m_iUndoMaxAmount);
    EXPECT_DOUBLE_EQ(r.m_dUndoSafetyMemGB, e.m_dUndoSafetyMemGB);
    EXPECT_DOUBLE_EQ(r.m_dPreviewSize, e.m_dPreviewSize);
    // The 1:1 flag is stored as preview mode 1, and in that mode the preview size cannot be
    // edited, although its value 1.75 is still kept and handed to the engine.
    EXPECT_EQ(r.PreviewMode(), 1);
    EXPECT_FALSE(r.m_bPreviewSizeEnabled);
    EXPECT_EQ(r.m_iJpgQuality, e.m_iJpgQuality);
    EXPECT_EQ(r.m_bJpgProgressive, e.m_bJpgProgressive);
    EXPECT_EQ(r.m_bJpgOptimize, e.m_bJpgOptimize);
    EXPECT_EQ(r.m_iTifCompression, e.m_iTifCompression);
    EXPECT_EQ(r.m_iPngCompression, e.m_iPngCompression);
    EXPECT_EQ(r.m_bPngInterlace, e.m_bPngInterlace);
    EXPECT_EQ(r.m_iAutoFirstImage, e.m_iAutoFirstImage);
    const std::pair<bool COptionsStore::*, const char*> flags[] = {
        {&COptionsStore::m_bResetHDRAlgorithm, "reset HDR algorithm"},
        {&COptionsStore::m_bResetGrainEngine, "reset grain"},
        {&COptionsStore::m_bAutoSafeBox, "safety questions"},
        {&COptionsStore::m_bAutoUndoRAW, "undo before RAW"},
        {&COptionsStore::m_bAutoUndoHDRpaint, "undo before weight painting"},
        {&COptionsStore::m_bAutoUndoStencil, "undo before the stencils"},
        {&COptionsStore::m_bAutoUndoSelectivePaint, "undo before selective painting"},
        {&COptionsStore::m_bAutoRawDevOnImport, "image preparation at import"},
        {&COptionsStore::m_bBatchRecursive, "batch sub-folders"},
        {&COptionsStore::m_bBatchAutoLoad, "batch last folder"},
    };
    for (const auto& [flag, name] : flags) EXPECT_EQ(r.*flag, e.*flag) << name;
    // What the start handed to the engine comes from the file, too.
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 3.7f);
    // The force mode was set to 0 before the restart, so the 1 found here can only come from the
    // stored choice to switch OpenCL off.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), 1.75f);
    EXPECT_EQ(MP_UI_GetPreviewScaleMode(), 1);
    MP_UI_SetCalcForceMode(forced);
}

TEST_F(OptionsStoreTest, TheDefaultFileMatchesTheStoredFileByteForByte)
{
    // The stored file: the defaults of a 500 GB volume with OpenCL available, the JPEG quality 95 as
    // the float 85 / 90 (3f71c71c) in the serialised variant form.
    std::ifstream in(BRELVIO_TEST_DATA + "/options.ini", std::ios::binary);
    // The extra parentheses around the first argument keep this line from being parsed as the
    // declaration of a function.
    const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Stops with a clear failure when the stored file cannot be read, instead of reporting a
    // mismatch of its whole content.
    ASSERT_FALSE(golden.empty());
    const int forced = MP_UI_GetCalcForceMode();
    MP_UI_SetCalcForceMode(0);
    auto store = Started(500);
    EXPECT_EQ(Bytes(), golden);

    // The stored file reads back as the defaults, and a plain number is read as well as the variant.
    std::filesystem::copy_file(BRELVIO_TEST_DATA + "/options.ini", m_dir.file("Brelvio 5/options.ini"),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Started(500)->m_iJpgQuality, 95);
    // A share of 0.5 lies halfway along the range of 10 to 100: 10 + 0.5 * 90 = 55.
    WriteFile({{"fileformat/m_pFFjpgQualitySlider", QStringLiteral("0.5")}});
    EXPECT_EQ(Started(500)->m_iJpgQuality, 55);
    MP_UI_SetCalcForceMode(forced);
}

// The quality is stored as a single-precision share of the range 10 to 100, so most values are
// rounded on the way out. A conversion back that merely cut off the fraction could land one step
// too low, which is why all 91 values are tried, including the ends, stored as 0 and 1.
TEST_F(OptionsStoreTest, EveryJpegQualityComesBackAfterARestart)
{
    for (int quality = 10; quality <= 100; ++quality) {
        SCOPED_TRACE(quality);
        auto store = Started();
        store->m_iJpgQuality = quality;
        ASSERT_TRUE(store->applyClicked());
        EXPECT_EQ(Started()->m_iJpgQuality, quality);
    }
}

// Each case gives the store a file with odd or few values, checks what it holds after the start
// and then checks that the corrected values were written back. Out-of-range indices go to the
// nearest end of their list, as undo index -1 to 0 and PNG compression 4 to 3, neither of which is
// the default. The editor index is different: 7 falls back to editor 0, not to the last editor.
TEST_F(OptionsStoreTest, StoredValuesAreReadIntoTheirRangesAndWrittenBackSo)
{
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QVariant>> file;
        std::function<void(const COptionsStore&)> check;
        std::vector<std::pair<QString, QString>> written;
    };
    const Case cases[] = {
        {"external/index 7 chooses editor 0",
         {{"external/index", 7}},
         [](const COptionsStore& s) {
             EXPECT_EQ(s.m_iExternal, 0);
             EXPECT_EQ(s.m_abExternalChecked, (std::array<bool, 4>{true, false, false, false}));
         },
         {{"external/index", "0"}}},
        {"gamma 2.26 is held with one decimal",
         {{"gamma/value", 2.26}},
         [](const COptionsStore& s) { EXPECT_DOUBLE_EQ(s.m_dHDRGamma, 2.3); },
         {{"gamma/value", "2.3"}}},
        {"indices outside their lists",
         {{"external/saveformat", 9},
          {"compression/undoamountindex", -1},
          {"fileformat/m_pFFtifCompressionComboBox", 8},
          {"fileformat/m_pFFpngCompressionComboBox", 4},
          {"automatics/m_pAutoFirstImageComboBox", 2}},
         [](const COptionsStore& s) {
             EXPECT_EQ(s.m_iSaveFormat, 2);
             EXPECT_EQ(s.m_iUndoMaxAmount, 0);
             EXPECT_EQ(s.m_iTifCompression, 3);
             EXPECT_EQ(s.m_iPngCompression, 3);
             EXPECT_EQ(s.m_iAutoFirstImage, 1);
             // The undo index is a position in a list and not the number of steps; position 0
             // stands for a limit of 1.
             EXPECT_EQ(s.UndoLimit(), 1);
         },
         {{"external/saveformat", "2"},
          {"compression/undoamountindex", "0"},
          {"fileformat/m_pFFpngCompressionComboBox", "3"},
          {"automatics/m_pAutoFirstImageComboBox", "1"}}},
        {"a few keys: the rest at their defaults",
         {{"paths/series", "/data/series"}, {"automatics/m_pAutoSafeBoxCheckBox", false}},
         [](const COptionsStore& s) {
             EXPECT_EQ(s.m_asPath[COptionsStore::ePATH_SERIES], "/data/series");
             EXPECT_FALSE(s.m_bAutoSafeBox);
             EXPECT_EQ(s.m_sExportSuffix, "Brelvio");
         },
         {{"paths/series", "/data/series"},
          {"automatics/m_pAutoSafeBoxCheckBox", "false"},
          {"external/exportsuffix", "Brelvio"},
          {"compression/undoamountindex", "5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.file);
        // The temporary store lives until the end of this statement, so the check may use the
        // reference, but must not keep it.
        c.check(*Started());
        // However few keys the file held, the start completes it to the full set in the usual
        // order.
        EXPECT_EQ(FileKeys(), kFileKeys);
        for (const auto& [key, text] : c.written) EXPECT_EQ(ValueText(key), text) << key.toStdString();
    }
}

// Mode 3 belongs to neither button: both stay off and the size can be edited, as with mode 0, yet
// the engine still receives 3. The buttons alone therefore cannot tell which mode was stored.
TEST_F(OptionsStoreTest, PreviewModeSetsTheButtonsAndReachesTheEngineAsStored)
{
    struct Case {
        int mode;
        bool oneToOne, fast, sizeEnabled;
    };
    const Case cases[] = {
        {0, false, false, true}, {1, true, false, false}, {2, false, true, false}, {3, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        WriteFile({{"previewsize/mode", c.mode}});
        // A value that no case uses, so a mode left over in the engine cannot pass for one that
        // FromSettings() handed over.
        MP_UI_SetPreviewScaleMode(-1);
        COptionsStore store(Folder());
        // Reading alone is enough to reach the engine; neither Start() nor applyClicked() is
        // called here.
        store.FromSettings();
        EXPECT_EQ(store.m_bPreview1to1, c.oneToOne);
        EXPECT_EQ(store.m_bPreviewFast, c.fast);
        EXPECT_EQ(store.m_bPreviewSizeEnabled, c.sizeEnabled);
        EXPECT_EQ(MP_UI_GetPreviewScaleMode(), c.mode);
    }
}

// The engine's force mode is both input and output of a start. With 0 beforehand OpenCL is
// available, and the stored choice decides: 0 switches it off and leaves force mode 1, while 2 or
// a missing key leaves it on with mode 0. With 1 beforehand OpenCL is not available, so even a
// stored 2 ends as off, and the file is rewritten with "0".
TEST_F(OptionsStoreTest, StoredOpenCLChoiceWinsAndOnlyAMissingKeyTakesTheDefault)
{
    const int forced = MP_UI_GetCalcForceMode();
    struct Case {
        const char* name;
        int forceMode;
        std::vector<std::pair<QString, QVariant>> file;
        bool openCL;
        int forceAfterStart;
    };
    const Case cases[] = {
        {"stored off", 0, {{"OpenCL/activated", 0}}, false, 1},
        {"stored on", 0, {{"OpenCL/activated", 2}}, true, 0},
        {"missing", 0, {{"gamma/view", true}}, true, 0},
        {"not available", 1, {{"OpenCL/activated", 2}}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.file);
        // The mode has to be set anew for every case, since the start before may have left it at
        // 1, which would make OpenCL look unavailable.
        MP_UI_SetCalcForceMode(c.forceMode);
        auto store = Started();
        EXPECT_EQ(store->m_bOpenCL, c.openCL);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), c.forceAfterStart);
        EXPECT_EQ(ValueText("OpenCL/activated"), c.openCL ? "2" : "0");
    }
    MP_UI_SetCalcForceMode(forced);
}

TEST_F(OptionsStoreTest, ApplyHandsTheEngineWideValuesOverAndMarksTheOpening)
{
    MP_UI_SetCalcForceMode(0);
    auto store = Started();
    // Shown() clears the applied mark and applyClicked() sets it, so the mark tells whether
    // anything was applied since the options were last opened.
    store->Shown();
    EXPECT_FALSE(store->m_bApplied);
    store->m_dHDRGamma = 1.8;
    store->m_bOpenCL = false;
    store->m_bUndoSave = false;
    store->m_dPreviewSize = 2.0;
    store->m_bPreviewFast = true;
    ASSERT_TRUE(store->applyClicked());
    EXPECT_TRUE(store->m_bApplied);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 1.8f);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), 2.0f);
    EXPECT_EQ(MP_UI_GetPreviewScaleMode(), 2);
    // Applying also stores the language, in language.ini beside options.ini. This is the same file
    // COptions uses, because HOME points into the temporary folder.
    EXPECT_EQ(QSettings(Folder() + "language.ini", QSettings::IniFormat).value("locale").toString(),
              store->m_sLanguage);

    store->m_bOpenCL = true;
    store->m_bUndoSave = true;
    // The two flags are plain fields with nothing to make them exclude each other, so the fast one
    // is cleared before 1:1 is set. The engine then goes from mode 2 to mode 1.
    store->m_bPreviewFast = false;
    store->m_bPreview1to1 = true;
    store->applyClicked();
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 1);
    EXPECT_EQ(MP_UI_GetPreviewScaleMode(), 1);
    store->Shown();
    EXPECT_FALSE(store->m_bApplied);
}

TEST_F(OptionsStoreTest, PageDefaultsTouchOnlyTheirPageAndCancelBringsBackTheFile)
{
    auto store = Started();
    store->m_sExportPrefix = "pre";
    store->m_dHDRGamma = 3.0;
    store->m_iJpgQuality = 50;
    ASSERT_TRUE(store->applyClicked());
    const std::string applied = Bytes();

    // The second flag selects the page with the export prefix. The call changes only the fields in
    // memory, as the unchanged file shows, so FromSettings() can still undo it by reading the
    // applied values again.
    store->defaultClickedSelective(false, true, false, false, false);
    EXPECT_EQ(store->m_sExportPrefix, "");
    EXPECT_DOUBLE_EQ(store->m_dHDRGamma, 3.0);
    EXPECT_EQ(store->m_iJpgQuality, 50);
    EXPECT_EQ(Bytes(), applied);
    store->FromSettings();
    EXPECT_EQ(store->m_sExportPrefix, "pre");

    // Unlike the page defaults above, this writes the file as well: the stores started next read
    // the default values from it.
    store->ResetToDefaults(true, true, true, true, true);
    EXPECT_EQ(Started()->m_iJpgQuality, 95);
    EXPECT_DOUBLE_EQ(Started()->m_dHDRGamma, 2.2);
}

TEST_F(OptionsStoreTest, AFailedWriteKeepsTheOldFileAndTellsTheUser)
{
    auto store = Started();
    const std::string before = Bytes();
    store->m_dHDRGamma = 4.0;
    // Forgets whatever was asked during the start, so the count below covers the failed write
    // alone.
    m_prompt.asked.clear();

    // A disk that takes no more than a few bytes per file.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error instead, and the store gets the chance to
    // handle it.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered; a process may raise that again up to its hard limit without
    // special rights.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept and checked later, because the limit holds for the whole process and
    // would also hit test output that goes to a file. The limit is lifted before the signal
    // handler returns, so no write can meet the small limit with the default handler in place.
    const bool written = store->applyClicked();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Bytes(), before);
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].icon, IPrompt::EIcon::eWarning);
    EXPECT_TRUE(m_prompt.asked[0].informativeText.contains("options.ini"));
    // The values stay in effect.
    EXPECT_DOUBLE_EQ(store->m_dHDRGamma, 4.0);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 4.0f);

    // A per-user folder that cannot be made.
    COptionsStore blocked(QString::fromStdString(m_dir.file("Brelvio 5/options.ini").string()) + "/");
    blocked.SetPrompt(&m_prompt);
    EXPECT_FALSE(blocked.applyClicked());
    EXPECT_EQ(m_prompt.asked.size(), 2u);
}

TEST_F(OptionsStoreTest, DefaultFoldersAndEditors)
{
    auto store = Started();
    std::filesystem::create_directories(m_dir.file("results"));
    const QString existing = QString::fromStdString(m_dir.file("results").string());
    struct PathCase {
        QString text, expected;
    };
    // An empty path stays empty and an existing folder is returned as it is, but a folder that is
    // gone is replaced by the current directory.
    const PathCase paths[] = {{"", ""}, {existing, existing}, {existing + "/missing", QDir::currentPath()}};
    for (const PathCase& c : paths) {
        SCOPED_TRACE(c.text.toStdString());
        store->m_asPath[COptionsStore::ePATH_RESULTS] = c.text;
        EXPECT_EQ(store->GetPath(COptionsStore::ePATH_RESULTS), c.expected);
    }

    const std::filesystem::path script = m_dir.file("editor.sh"), text = m_dir.file("notes.txt");
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // permissions are changed and the store looks at it.
    std::ofstream(script) << "#!/bin/sh\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    std::ofstream(text) << "text\n";
    struct EditorCase {
        QString path;
        bool returned;
    };
    // Only an existing file with execute permission is returned. The folder is the subtle case: it
    // normally carries execute permission too, but it is not a file. For the rest an empty string
    // comes back, and QString treats null and empty as equal in this comparison.
    const EditorCase editors[] = {{QString::fromStdString(script.string()), true},
                                  {QString::fromStdString(text.string()), false},
                                  {QString::fromStdString(m_dir.file("missing").string()), false},
                                  {existing, false},
                                  {"", false}};
    for (const EditorCase& c : editors) {
        SCOPED_TRACE(c.path.toStdString());
        store->m_asExternal[COptionsStore::eEXTERNAL_EDITOR_LR4] = c.path;
        EXPECT_EQ(store->GetExternal(COptionsStore::eEXTERNAL_EDITOR_LR4), c.returned ? c.path : QString());
    }

    // Valid indices run from 0 to 3, so 4 selects editor 0. In both calls exactly one check flag
    // ends up set, at the position of the index.
    store->SetExternalCheckboxByIndex(4);
    EXPECT_EQ(store->m_iExternal, 0);
    EXPECT_EQ(store->m_abExternalChecked, (std::array<bool, 4>{true, false, false, false}));
    store->SetExternalCheckboxByIndex(2);
    EXPECT_EQ(store->m_iExternal, 2);
    EXPECT_EQ(store->m_abExternalChecked, (std::array<bool, 4>{false, false, true, false}));
}

TEST_F(OptionsStoreTest, TheLanguageFollowsTheRunningLocaleOnlyWhenListed)
{
    COptionsStore store(Folder());
    store.m_slLanguages = {"de_DE", "fr_FR"};
    store.m_sLanguage = "de_DE";
    struct Case {
        const char* locale;
        const char* chosen;
    };
    // The order matters: es_ES is not in the store's list, so the language must stay at fr_FR from
    // the case before it.
    const Case cases[] = {{"fr_FR", "fr_FR"}, {"es_ES", "fr_FR"}, {"de_DE", "de_DE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        COptions::getInstance()->SetLocale(c.locale);
        // Makes sure that the locale was really accepted; if it had been refused, FromLocale()
        // would be tested with the previous one.
        ASSERT_EQ(COptions::getInstance()->GetLocale(), c.locale);
        store.FromLocale();
        EXPECT_EQ(store.m_sLanguage, c.chosen);
    }
}

TEST_F(OptionsStoreTest, LuminanceWeightsReachTheEngineInWholeSliderSteps)
{
    COptionsStore store(Folder());
    struct Case {
        const char* name;
        float r, g, b;
        std::array<int, 3> steps;
    };
    // A step is a hundredth, rounded and held within 0 to 100: 0.7154 becomes 72, 1.5 becomes 100
    // and -0.2 becomes 0. The engine receives each step divided by the sum of all three, so 33,
    // 33, 33 gives a third each, and 100, 0, 50 gives 0.667, 0 and 0.333.
    const Case cases[] = {{"linear", 0.3333f, 0.3333f, 0.3333f, {33, 33, 33}},
                          {"measured", 0.2125f, 0.7154f, 0.0721f, {21, 72, 7}},
                          {"out of range", 1.5f, -0.2f, 0.5f, {100, 0, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.SetLuminanceRGBSliderValues(c.r, c.g, c.b);
        EXPECT_EQ(store.m_aiLuminance, c.steps);
        const float sum = float(c.steps[0] + c.steps[1] + c.steps[2]);
        float w[3];
        MP_UI_GetLuminanzConvRGB(&w[0], &w[1], &w[2]);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(w[i], float(c.steps[std::size_t(i)]) / sum, 1e-6f);
    }

    // SCA on takes the Linear preset and locks the sliders; off again keeps the weights.
    store.SetLuminanceAutoMode(true, false);
    EXPECT_EQ(store.m_iLuminancePreset, 1);
    EXPECT_EQ(store.m_aiLuminance, (std::array<int, 3>{33, 33, 33}));
    EXPECT_FALSE(store.m_bLuminanceControlsEnabled);
    store.SetLuminanceAutoMode(false, false);
    // luminancePresetSelected() works from the preset index held in the store, so the index has to
    // be set before the call.
    store.m_iLuminancePreset = 3;
    store.luminancePresetSelected();
    EXPECT_EQ(store.m_aiLuminance, (std::array<int, 3>{21, 72, 7}));
    EXPECT_TRUE(store.m_bLuminanceControlsEnabled);
}

}  // namespace
