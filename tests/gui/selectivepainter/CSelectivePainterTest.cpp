// The selective painter window offscreen on a merged and post-processed bracket: its size, what Show
// returns, prints and asks without a picture, the texture selector holding Escape, the record the
// pipeline step applies, the document geometry carried to masks and layer pictures, the shortcuts of its
// panels, and its share of a project through the participants' save and load.
#include "CSelectivePainter.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

#include "CDialogFolders.h"
#include "CDocumentSession.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CPushButton.h"
#include "CSePa_CentralControls.h"
#include "CSePa_Image.h"
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskContainer.h"
#include "CSePa_MaskControls.h"
#include "CSePa_MaskDisplayControls.h"
#include "CSePa_PageControls.h"
#include "CSePa_PaintControls.h"
#include "CSePa_Painter.h"
#include "CSeriesWindowsLink.h"
#include "CShortcutHelper.h"
#include "CSlider.h"
#include "LoadedSession.h"
#include "MP_SPEffects.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "ScriptedPrompt.h"

namespace {

using Desc = CSePa_MaskDescription;
using Values = std::vector<unsigned short>;
const Desc kExposure(Desc::eSTANDARD, Desc::eEXPOSE_POS);
const Desc kComposite0(Desc::eCOMPOSITE, 0u);

// A window on a session; with a bracket the session has a post-processed picture to open on.
struct Window {
    explicit Window(bool bracket, QSize screen = QSize(1920, 1080))
    {
        if (bracket) {
            loaded = std::make_unique<ModelTest::LoadedSession>();
            EXPECT_TRUE(loaded->Loaded());
            EXPECT_TRUE(loaded->Session().RunPostProcessing(&preset, CDocumentSession::ERun::eFullSize));
        } else {
            plain = std::make_unique<CDocumentSession>(dir.path() + "/");
        }
        window = std::make_unique<CSelectivePainter>(session(), prompt, nullptr, screen);
    }
    CDocumentSession& session() { return loaded ? loaded->Session() : *plain; }
    CSePa_MaskContainer& masks() { return window->MaskContainer(); }
    // Masks and layer pictures of size as a project load leaves them, one marked pixel in each of the
    // exposure mask and the first layer picture.
    void Stored(Helper::CSize size, int x, int y)
    {
        ASSERT_TRUE(masks().tCreateMasks(size));
        ASSERT_TRUE(window->ImageContainer().tCreateImages(size));
        CSePa_MaskContainer::Buffer& m = masks().AccessMask(kExposure);
        m.Data()[std::size_t(y) * size.width() + x] = 4321;
        m.SetOccupied(true);
        CSePa_ImageContainer::Buffer& image = window->ImageContainer().AccessCompositeImage(0);
        std::fill_n(image.Data(), image.Count(), 0);
        image.Data()[(std::size_t(y) * size.width() + x) * 3 + 1] = 777;
        image.SetOccupied(true);
    }

    QTemporaryDir dir;
    std::unique_ptr<ModelTest::LoadedSession> loaded;
    std::unique_ptr<CDocumentSession> plain;
    CPostProcessing preset;
    ScriptedPrompt prompt;
    std::unique_ptr<CSelectivePainter> window;
};

// Where the marked value of a w x h buffer lies.
QPoint marked(const unsigned short* data, int w, int h, int channels, unsigned short value)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c)
                if (data[(std::size_t(y) * w + x) * channels + c] == value) return {x, y};
    return {-1, -1};
}

TEST(CSelectivePainter, WithoutAPictureItTellsWhyAndKeepsTheStoredMasks)
{
    Window w(false);
    EXPECT_EQ(w.window->size(), QSize(1728, 972));
    EXPECT_EQ(&ISelectivePainter::Get(), static_cast<ISelectivePainter*>(w.window.get()));
    w.Stored({8, 6}, 2, 1);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(w.window->Show());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CSelectivePainter::Show() -> Return value: 0"), std::string::npos);
    EXPECT_FALSE(w.window->isVisible());
    ASSERT_EQ(w.prompt.asked.size(), 1u);
    EXPECT_EQ(w.prompt.asked[0].icon, IPrompt::EIcon::eCritical);
    EXPECT_EQ(w.prompt.asked[0].title, "Critical Error");
    EXPECT_EQ(w.prompt.asked[0].text, "A system error has occurred: System error: Invalid parameter detected..");
    EXPECT_EQ(w.prompt.asked[0].buttons, QStringList{"OK"});
    // Nothing was wrong with the masks: they are there for the next opening.
    ASSERT_TRUE(w.masks().IsCreated());
    EXPECT_TRUE(w.masks().AccessMask(kExposure).IsOccupied());
    EXPECT_EQ(w.window->ImageContainer().AccessCompositeImage(0).IsOccupied(), true);
}

TEST(CSelectivePainter, OpensOnTheResultAndTheSelectorHoldsEscape)
{
    Window w(true);
    int pw = 0, ph = 0;
    ASSERT_NE(w.session().PostProcessedBuffer(false, &pw, &ph), nullptr);
    bool selectorHeld = false, backToPicture = false;
    QTimer::singleShot(0, w.window.get(), [&] {
        CSePa_CentralControls* central = w.window->CentralControls();
        central->OnOpenSelector(0);
        w.window->reject();  // Escape and the close button
        selectorHeld = w.window->isVisible();
        central->OnCloseSelector();
        backToPicture = w.window->IsImageActive();
        w.window->PageControls()->CloseButton()->click();
    });
    testing::internal::CaptureStdout();
    EXPECT_TRUE(w.window->Show());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CSelectivePainter::Show() -> Return value: 1"), std::string::npos);
    EXPECT_TRUE(selectorHeld);
    EXPECT_TRUE(backToPicture);
    EXPECT_TRUE(w.prompt.asked.empty());
    EXPECT_EQ(QSize(w.masks().GetResolution()), QSize(pw, ph));
    // After closing the record points at the masks for the pipeline.
    const SSePa_Data data = ISelectivePainter::Get().GetData();
    EXPECT_EQ(QSize(data.iMaskWidth, data.iMaskHeight), QSize(pw, ph));
    EXPECT_EQ(data.apusMask[kExposure.SubTypeIdx()], w.masks().AccessMask(kExposure).Data());
    EXPECT_EQ(data.pusSource, nullptr);

    // A window closed by the program reports it.
    QTimer::singleShot(0, w.window.get(), [&] {
        w.window->CentralControls()->OnOpenSelector(0);
        w.window->CloseControlled();
    });
    EXPECT_FALSE(w.window->Show());
}

TEST(CSelectivePainter, ThePipelineStepAppliesTheMasksToTheWholePicture)
{
    Window w(true);
    int pw = 0, ph = 0;
    const unsigned short* processed = w.session().PostProcessedBuffer(false, &pw, &ph);
    ASSERT_NE(processed, nullptr);
    unsigned short* merged = const_cast<unsigned short*>(w.session().MergedBuffer(nullptr, nullptr));
    const Values picture(processed, processed + std::size_t(pw) * ph * 3);
    CSeriesWindowsLink::SHooks hooks;
    hooks.mergedPicture = [&](QSize size) { return size == QSize(pw, ph) ? merged : nullptr; };
    CSeriesWindowsLink link(std::move(hooks), nullptr);

    // No masks yet: nothing to apply.
    Values image = picture;
    EXPECT_FALSE(link.applySelectivePainting(image.data(), QSize(pw, ph)));
    EXPECT_EQ(image, picture);

    // Masks of half the picture's size (painted on the preview): the left half of the exposure mask painted.
    const Helper::CSize half(pw / 2, ph / 2);
    ASSERT_TRUE(w.masks().tCreateMasks(half));
    CSePa_MaskContainer::Buffer& m = w.masks().AccessMask(kExposure);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width() / 2; ++x) m.Data()[std::size_t(y) * half.width() + x] = 65535;
    m.SetOccupied(true);
    w.masks().GetParam(kExposure).bActive = true;
    w.window->Painter().PrepareData(false);

    // The engine on a record of its own: the mask, the merged picture as the original, the whole picture.
    SSePa_Data reference;
    reference.SetMaskResolution(half.width(), half.height());
    reference.apusMask[kExposure.SubTypeIdx()] = m.Data();
    reference.aiActive[kExposure.SubTypeIdx()] = 1;
    reference.afIntensity[kExposure.SubTypeIdx()] = 1.0f;
    Values expected = picture;
    reference.pusOriginal = merged;
    reference.pusSource = reference.pusResult = expected.data();
    reference.SetImageResolution(pw, ph);
    ASSERT_EQ(MP_UI_CalcSPEffects(&reference), MP_SUCCESS);
    ASSERT_NE(expected, picture);

    image = picture;
    EXPECT_TRUE(link.applySelectivePainting(image.data(), QSize(pw, ph)));
    EXPECT_EQ(image, expected);
    // Without a merged picture of that size nothing is written.
    image = picture;
    EXPECT_FALSE(link.applySelectivePainting(image.data(), QSize(pw, ph - 1)));
    EXPECT_EQ(image, picture);
}

TEST(CSelectivePainter, DocumentGeometryCarriesMasksAndLayerPictures)
{
    Window w(false);
    // Without masks a crop only prepares the record.
    w.window->Crop(Helper::CRect(QPoint(0, 0), QPoint(3, 2)));
    EXPECT_TRUE(w.prompt.asked.empty());
    EXPECT_EQ(w.window->GetData().iMaskWidth, 0);

    struct Case {
        const char* name;
        std::function<void(CSelectivePainter&)> op;
        QSize size;
        QPoint at;  // where the pixel marked at (1, 0) of 4 x 3 goes
    };
    const Case cases[] = {
        {"turned right", [](CSelectivePainter& p) { p.RotateRight(); }, {3, 4}, {2, 1}},
        {"turned left", [](CSelectivePainter& p) { p.RotateLeft(); }, {3, 4}, {0, 2}},
        {"flipped", [](CSelectivePainter& p) { p.Flip(); }, {4, 3}, {1, 2}},
        {"mirrored", [](CSelectivePainter& p) { p.Mirror(); }, {4, 3}, {2, 0}},
        {"cropped", [](CSelectivePainter& p) { p.Crop(Helper::CRect(QPoint(1, 0), QPoint(3, 2))); }, {2, 2}, {0, 0}},
        // The picture is twice the masks' size: columns 2..5 of 8 are columns 1..2 of 4.
        {"cropped on a larger picture",
         [](CSelectivePainter& p) {
             Helper::CRect r;
             r.setCoords(2, 0, 6, 4);
             p.CropImage(r, QSize(8, 6));
         },
         {2, 2},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Stored({4, 3}, 1, 0);
        c.op(*w.window);
        EXPECT_TRUE(w.prompt.asked.empty());
        ASSERT_EQ(QSize(w.masks().GetResolution()), c.size);
        const CSePa_MaskContainer::Buffer& m = w.masks().AccessMask(kExposure);
        EXPECT_EQ(marked(m.Data(), c.size.width(), c.size.height(), 1, 4321), c.at);
        CSePa_ImageContainer::Buffer& image = w.window->ImageContainer().AccessCompositeImage(0);
        EXPECT_EQ(marked(image.Data(), c.size.width(), c.size.height(), 3, 777), c.at);
        // The pipeline reads the new masks at once.
        const SSePa_Data data = ISelectivePainter::Get().GetData();
        EXPECT_EQ(QSize(data.iMaskWidth, data.iMaskHeight), c.size);
        EXPECT_EQ(data.apusMask[kExposure.SubTypeIdx()], m.Data());
        EXPECT_EQ(data.apusCompositeImage[0], image.Data());
        w.window->Clear();
    }

    // A crop outside the masks: told, and the masks are dropped.
    w.Stored({4, 3}, 1, 0);
    w.window->Crop(Helper::CRect(QPoint(2, 0), QPoint(6, 2)));
    ASSERT_EQ(w.prompt.asked.size(), 1u);
    EXPECT_EQ(w.prompt.asked[0].text, "A system error has occurred: System error: Invalid parameter detected..");
    EXPECT_FALSE(w.masks().IsCreated());
    EXPECT_EQ(w.window->GetData().iMaskWidth, 0);
}

TEST(CSelectivePainter, ShortcutsReachTheirPanels)
{
    Window w(false);
    const int before = int(w.window->findChildren<QShortcut*>().size());
    w.window->CreateShortcuts(nullptr);
    EXPECT_EQ(int(w.window->findChildren<QShortcut*>().size()), before);

    const char* const names[] = {"toggleMaskOpacity",
                                 "zoomIn",
                                 "zoomOut",
                                 "zoom1To1",
                                 "paintModeAdd",
                                 "paintModeAddClip",
                                 "paintModeSubtract",
                                 "paintModeSubtractClip",
                                 "paintModeSmooth",
                                 "paintModePick",
                                 "paintModeFill",
                                 "brushModeFill",
                                 "brushModeRaycast",
                                 "brushSizePlusA",
                                 "brushSizePlusB",
                                 "brushSizeMinusA",
                                 "brushSizeMinusB",
                                 "brushOpacityPlus",
                                 "brushOpacityMinus",
                                 "brushEdgeDetectPlus",
                                 "brushEdgeDetectMinus",
                                 "brushSoftnessPlus",
                                 "brushSoftnessMinus",
                                 "undo"};
    ASSERT_EQ(std::size(names), 24u);
    QFile file(w.dir.filePath("shortcuts.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[SelectivePainter]\n");
    for (std::size_t i = 0; i < std::size(names); ++i)
        file.write(QString("%1=Ctrl+F%2\n").arg(names[i]).arg(i + 1).toLatin1());
    file.close();
    CShortcutHelper helper(file.fileName());
    w.window->CreateShortcuts(&helper);
    // Every name was asked for in the painter's category; the mask display's with and without Shift.
    QStringList asked;
    for (const CShortcutHelper::SCategoryEntry& c : helper.Categories())
        if (c.name == "SelectivePainter")
            for (const CShortcutHelper::SKeyEntry& k : c.keys) asked << k.name;
    asked.sort();
    asked.removeDuplicates();
    QStringList expected;
    for (const char* n : names) expected << n;
    expected.sort();
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(int(w.window->findChildren<QShortcut*>().size()), before + 25);

    const auto shortcut = [&](const QKeySequence& key) -> QShortcut* {
        for (QShortcut* s : w.window->findChildren<QShortcut*>())
            if (s->key() == key) return s;
        return nullptr;
    };
    QShortcut* toggle = shortcut(QKeySequence("Ctrl+F1"));
    QShortcut* toggleMax = shortcut(QKeySequence("Ctrl+Shift+F1"));
    ASSERT_TRUE(toggle && toggleMax);
    emit toggle->activated();
    EXPECT_TRUE(w.window->MaskDisplayControls()->IsOpacityOverwriteActive());
    EXPECT_FLOAT_EQ(w.window->MaskOpacity(), 0.0f);
    emit toggleMax->activated();
    EXPECT_FLOAT_EQ(w.window->MaskOpacity(), 1.0f);
    // Each panel holds its own: the painting view's zoom, the brush panel's tools and sliders, the undo.
    const struct {
        const char* key;
        const QObject* panel;
    } owners[] = {{"Ctrl+F2", w.window->PaintingView()},
                  {"Ctrl+F5", w.window->PaintControls()},
                  {"Ctrl+F14", w.window->PaintControls()},
                  {"Ctrl+F24", w.window->MaskControls()}};
    for (const auto& o : owners) {
        SCOPED_TRACE(o.key);
        QShortcut* s = shortcut(QKeySequence(o.key));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->parent(), o.panel);
    }
    // Once only.
    w.window->CreateShortcuts(&helper);
    EXPECT_EQ(int(w.window->findChildren<QShortcut*>().size()), before + 25);
}

TEST(CSelectivePainter, ItsShareOfAProject)
{
    const int compression = MP_UI_GetBufferCompressionMode();
    MP_UI_SetBufferCompressionMode(0);
    Window w(false);
    const QString project = w.dir.path() + "/p.brelvio", data = w.dir.path() + "/p.data";
    w.Stored({6, 4}, 5, 3);
    w.masks().GetParam(kExposure).bActive = true;
    {
        QSettings settings(project, QSettings::IniFormat);
        testing::internal::CaptureStdout();
        EXPECT_TRUE(IProject::Save(settings, data));
        testing::internal::GetCapturedStdout();
    }
    EXPECT_TRUE(QFileInfo::exists(data + "/SelectivePainter/StandardMask01.dat"));
    EXPECT_EQ(QFileInfo(data + "/SelectivePainter/CompositeImage00.dat").size(), 6 * 4 * 6);

    const auto load = [&] {
        QSettings settings(project, QSettings::IniFormat);
        testing::internal::CaptureStdout();
        IProject::Load(settings, data);
        testing::internal::GetCapturedStdout();
    };
    w.window->Clear();
    load();
    ASSERT_TRUE(w.masks().IsCreated());
    EXPECT_EQ(marked(w.masks().AccessMask(kExposure).Data(), 6, 4, 1, 4321), QPoint(5, 3));
    EXPECT_EQ(ISelectivePainter::Get().GetData().aiActive[kExposure.SubTypeIdx()], 1);
    EXPECT_TRUE(w.prompt.asked.empty());

    // Another major version: nothing loaded, the user told in the load's messages.
    {
        QSettings ini(data + "/SelectivePainter/SelectivePainter.ini", QSettings::IniFormat);
        ini.setValue("VersionMajor", 2);
    }
    {
        ModelTest::RecordingProgress progress;
        load();
        EXPECT_FALSE(w.masks().IsCreated());
        ASSERT_EQ(progress.Texts(2).size(), 1u);
        EXPECT_EQ(progress.messages.back().category, 10);
    }
    // A painter folder that cannot be made: the save fails through its messages, the masks stay.
    w.window->Clear();
    w.Stored({6, 4}, 5, 3);
    QDir(data).removeRecursively();
    QFile block(data);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    {
        ModelTest::RecordingProgress progress;
        QSettings settings(project, QSettings::IniFormat);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(IProject::Save(settings, data));
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(progress.Texts(2).empty());
    }
    EXPECT_TRUE(w.masks().AccessMask(kExposure).IsOccupied());
    MP_UI_SetBufferCompressionMode(compression);
}

// Every file of a folder by name, its bytes.
std::map<QString, QByteArray> filesOf(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(f.filePath());
        if (file.open(QIODevice::ReadOnly)) files[f.fileName()] = file.readAll();
    }
    return files;
}

// A project whose painter folder cannot be read (a damaged mask or layer picture, a settings file with
// wrong sizes, another major version) opens without masks and says in the load's messages what could
// not be read; the saves that follow keep the folder byte for byte, a save elsewhere takes a copy along,
// and only masks painted since replace it.
TEST(CSelectivePainter, AnUnreadPainterFolderSurvivesTheSavesThatFollow)
{
    const int compression = MP_UI_GetBufferCompressionMode();
    MP_UI_SetBufferCompressionMode(0);
    struct Case {
        const char* name;
        const char* file;  // damaged by damage(), inside the painter folder
        std::function<void(const QString& painter)> damage;
        const char* named;  // what the message names; empty: no file named
    };
    const auto truncate = [](const char* file) {
        return [file](const QString& painter) { QFile(painter + "/" + file).resize(3); };
    };
    const auto setKey = [](const char* key, QVariant value) {
        return [key, value](const QString& painter) {
            QSettings(painter + "/SelectivePainter.ini", QSettings::IniFormat).setValue(key, value);
        };
    };
    const Case cases[] = {
        {"a short mask file", "StandardMask01.dat", truncate("StandardMask01.dat"),
         "SelectivePainter/StandardMask01.dat"},
        {"a short layer picture", "CompositeImage00.dat", truncate("CompositeImage00.dat"),
         "SelectivePainter/CompositeImage00.dat"},
        {"masks of another size than their files", "SelectivePainter.ini",
         [](const QString& painter) {
             QSettings ini(painter + "/SelectivePainter.ini", QSettings::IniFormat);
             ini.setValue("MaskResolution", QSize(7, 4));
             ini.setValue("CompositeImageResolution", QSize(7, 4));
         },
         "SelectivePainter/StandardMask01.dat"},
        {"masks and layer pictures of different sizes", "SelectivePainter.ini",
         setKey("CompositeImageResolution", QSize(3, 2)), "SelectivePainter/SelectivePainter.ini"},
        {"a size no picture has", "SelectivePainter.ini", setKey("MaskResolution", QSize(70000, 70000)),
         "SelectivePainter/SelectivePainter.ini"},
        {"another major version", "SelectivePainter.ini", setKey("VersionMajor", 2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w(false);
        const QString project = w.dir.path() + "/p.brelvio", data = w.dir.path() + "/p.data";
        const QString painter = data + "/SelectivePainter";
        const auto save = [&](const QString& to) {
            QSettings settings(to + "/p.brelvio", QSettings::IniFormat);
            testing::internal::CaptureStdout();
            const bool saved = IProject::Save(settings, to + "/p.data");
            testing::internal::GetCapturedStdout();
            return saved;
        };
        w.Stored({6, 4}, 5, 3);
        ASSERT_TRUE(save(w.dir.path()));
        c.damage(painter);
        const std::map<QString, QByteArray> damaged = filesOf(painter);
        ASSERT_TRUE(damaged.count(c.file));

        ModelTest::RecordingProgress progress;
        {
            QSettings settings(project, QSettings::IniFormat);
            testing::internal::CaptureStdout();
            EXPECT_TRUE(IProject::Load(settings, data)) << "the rest of the project opens";
            testing::internal::GetCapturedStdout();
        }
        EXPECT_FALSE(w.masks().IsCreated());
        EXPECT_TRUE(w.prompt.asked.empty()) << "the load's messages tell, no box";
        const std::vector<QString> errors = progress.Texts(2);
        ASSERT_FALSE(errors.empty());
        if (*c.named) {
            EXPECT_TRUE(errors.back().contains(c.named)) << errors.back().toStdString();
        }
        for (const auto& m : progress.messages) EXPECT_EQ(m.category, 10);

        // Saved twice in place and once elsewhere: the folder as it was, byte for byte.
        ASSERT_TRUE(save(w.dir.path()));
        ASSERT_TRUE(save(w.dir.path()));
        EXPECT_EQ(filesOf(painter), damaged);
        EXPECT_EQ(QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot).filter("SelectivePainter").size(), 1);
        const QString elsewhere = w.dir.path() + "/copy";
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        ASSERT_TRUE(save(elsewhere));
        EXPECT_EQ(filesOf(elsewhere + "/p.data/SelectivePainter"), damaged);
        EXPECT_EQ(filesOf(painter), damaged);

        // Masks painted since replace it.
        w.Stored({6, 4}, 1, 2);
        ASSERT_TRUE(save(w.dir.path()));
        EXPECT_NE(filesOf(painter), damaged);
        w.window->Clear();
        {
            QSettings settings(project, QSettings::IniFormat);
            testing::internal::CaptureStdout();
            IProject::Load(settings, data);
            testing::internal::GetCapturedStdout();
        }
        ASSERT_TRUE(w.masks().IsCreated());
        EXPECT_EQ(marked(w.masks().AccessMask(kExposure).Data(), 6, 4, 1, 4321), QPoint(1, 2));
    }
    MP_UI_SetBufferCompressionMode(compression);
}

TEST(CSelectivePainter, TheMaskSaveStartsInTheResultsOrRememberedFolderWithTheSeriesName)
{
    // Two 8 x 8 blocks whose high bytes are flat (0x20 and 0xC0) and whose low bytes change by row.
    const int mw = 16, mh = 8;
    Values mask(std::size_t(mw) * mh);
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x)
            mask[std::size_t(y) * mw + x] = static_cast<unsigned short>(x < 8 ? 0x20FF - y : 0xC012 + 3 * y);
    struct SUnload {
        void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
    };
    using BitmapPtr = std::unique_ptr<FIBITMAP, SUnload>;
    auto load = [](const QString& path) {
        return BitmapPtr(FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                        QFile::encodeName(path).constData(), 0));
    };

    Window w(true);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("chosen"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("results"));
    CDialogFolders& folders = w.session().DialogFolders();
    const QString chosen = dir.filePath("chosen");

    // Nothing remembered or configured: the home folder and the series' merged name; the chosen
    // folder is remembered. ".png" is a 16-bit PNG whose three channels are the mask.
    w.prompt.files.push_back({chosen + "/m.png"});
    w.window->SaveGrey16BufferToImage(mw, mh, mask.data());
    ASSERT_EQ(w.prompt.fileAsked.size(), 1u);
    const IPrompt::SFileQuestion& q = w.prompt.fileAsked[0];
    EXPECT_EQ(q.title, "Maske speichern");
    EXPECT_EQ(q.filter, "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
    EXPECT_EQ(q.selectedFilter, "TIFF 16-Bit (*.tiff)");
    EXPECT_EQ(q.path, QDir::homePath() + "/exp0_1_2_mask");
    EXPECT_EQ(folders.Value("lastDialogPath"), chosen);
    {
        BitmapPtr png = load(chosen + "/m.png");
        ASSERT_TRUE(png);
        ASSERT_EQ(FreeImage_GetImageType(png.get()), FIT_RGB16);
        bool equal = true;
        for (int y = 0; y < mh; ++y) {
            const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(png.get(), mh - 1 - y));
            for (int x = 0; x < mw; ++x) {
                const unsigned short v = mask[std::size_t(y) * mw + x];
                equal = equal && row[x].red == v && row[x].green == v && row[x].blue == v;
            }
        }
        EXPECT_TRUE(equal);
    }

    // The next save starts there; ".jpg" is an 8-bit JPEG of the high bytes.
    w.prompt.files.push_back({chosen + "/m.jpg"});
    w.window->SaveGrey16BufferToImage(mw, mh, mask.data());
    EXPECT_EQ(w.prompt.fileAsked.back().path, chosen + "/exp0_1_2_mask");
    {
        BitmapPtr jpg = load(chosen + "/m.jpg");
        ASSERT_TRUE(jpg);
        ASSERT_EQ(FreeImage_GetImageType(jpg.get()), FIT_BITMAP);
        int worst = 0;
        for (int y = 0; y < mh; ++y) {
            const BYTE* row = FreeImage_GetScanLine(jpg.get(), mh - 1 - y);
            const unsigned step = FreeImage_GetBPP(jpg.get()) / 8;
            for (int x = 0; x < mw; ++x) worst = std::max(worst, std::abs(int(row[x * step]) - (x < 8 ? 0x20 : 0xC0)));
        }
        EXPECT_LE(worst, 2);
    }

    // A configured results folder is where it starts, and a choice elsewhere is not remembered.
    w.session().Options().m_asPath[COptionsStore::ePATH_RESULTS] = dir.filePath("results");
    w.prompt.files.push_back({dir.filePath("m.tiff")});
    w.window->SaveGrey16BufferToImage(mw, mh, mask.data());
    EXPECT_EQ(w.prompt.fileAsked.back().path, dir.filePath("results") + "/exp0_1_2_mask");
    EXPECT_EQ(folders.Value("lastDialogPath"), chosen);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("m.tiff")));

    // The folder a host plug-in handed the pictures over from wins; a failed write is told.
    w.session().HandOver().SetSourcePath(dir.filePath("docs") + "/");
    w.prompt.files.push_back({dir.filePath("missing/m.png")});
    w.window->SaveGrey16BufferToImage(mw, mh, mask.data());
    EXPECT_EQ(w.prompt.fileAsked.back().path, dir.filePath("docs") + "/exp0_1_2_mask");
    ASSERT_EQ(w.prompt.asked.size(), 1u);
    EXPECT_EQ(w.prompt.asked[0].title, "Maske speichern");
    EXPECT_TRUE(w.prompt.asked[0].text.contains(dir.filePath("missing/m.png")));

    // Without a series the name is "MyImage".
    Window empty(false);
    empty.window->SaveGrey16BufferToImage(mw, mh, mask.data());  // cancelled
    ASSERT_EQ(empty.prompt.fileAsked.size(), 1u);
    EXPECT_EQ(empty.prompt.fileAsked[0].path, QDir::homePath() + "/MyImage_mask");
}

}  // namespace
