// The main window's texture loads: the first image load fills the grain slots from the engine's data
// folder, images added to the open document load nothing again, a new document frees and the next
// load loads again, and the batch window built by the registry loads at its show and frees at its leave.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "BracketRuns.h"
#include "CEngineSession.h"
#include "CWindowRegistry.h"
#include "HDRBatchWindow.h"
#include "HDRMainWindow.h"
#include "MP_Engine.h"
#include "MP_Textures.h"
#include "MainWindowParts.h"
#include "ResourcesInit.h"
#include "ScopedMainWindow.h"
#include "SharedData.h"
#include "TestSupport.h"
#include "TextureSlots.h"

namespace {

int count(const QString& text, const QString& line) { return int(text.count(line)); }

}  // namespace

TEST(HDRMainWindowTextures, LoadedOnceAfterALoadAgainAfterANewDocumentAndAroundTheBatchWindow)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    BrelvioInitResources();
    QTemporaryDir folder;
    const QString textures = folder.path() + "/textures/";
    const std::string why = TextureSlots::DrawFiles(textures.toStdString(), {"gr_grain*"});
    if (!why.empty()) GTEST_SKIP() << why;
    // The files are what counts (their capture data is not read here).
    TestSupport::MakeBrackets(
        {{folder.path().toStdString(), TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr"), 96, 64, "-2 0 2 --jpeg"}});
    const QStringList images = {folder.path() + "/exp_0_-2.0.jpg", folder.path() + "/exp_1_+0.0.jpg",
                                folder.path() + "/exp_2_+2.0.jpg"};
    for (const QString& image : images) ASSERT_TRUE(QFile::exists(image)) << image.toStdString();

    CEngineSession::Start(textures, 2);  // the timing lines are on after the start
    {
        ScopedMainWindow<HDRMainWindow> w;
        const QString loaded = QStringLiteral(" ms - LoadAllTextures - Texture Memory: 0.421875 MB");
        const QString freed = QStringLiteral("FreeAllTextures - Texture Memory: 0 MB");
        EXPECT_EQ(MP_UI_GetTexturePointer(900), nullptr);  // nothing before the first load

        testing::internal::CaptureStdout();
        w->loadExposureLatitude(images, true);
        w->loadExposureLatitude({images[1]}, false);  // added to the open document
        QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(count(out, loaded), 1) << out.toStdString();
        EXPECT_EQ(MP_UI_GetTextureSizeX(917), 64);

        testing::internal::CaptureStdout();
        w->loadExposureLatitude(images, true);  // a new document
        out = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(count(out, freed), 1);
        EXPECT_EQ(count(out, loaded), 1);
        EXPECT_EQ(MP_UI_GetTextureSizeX(917), 64);

        auto* batch = Registered<HDRBatchWindow>(w.get(), CWindowRegistry::eBatchWindow);
        MP_UI_FreeTexturesData();  // emptied behind the library's back: only a load fills the slot again
        batch->show();
        EXPECT_EQ(MP_UI_GetTextureSizeX(917), 64);  // loaded (silently: batch mode keeps timing lines off)
        testing::internal::CaptureStdout();
        batch->reject();
        const QString left = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(count(left, freed), 1) << left.toStdString();
        EXPECT_EQ(MP_UI_GetTexturePointer(900), nullptr);
        EXPECT_EQ(MP_UI_GetTextureSizeX(917), -1);
    }
    MP_UI_Init("", 2);
}
