// The main window's result writer entries on a loaded document: the merge's float file computed
// from the window's series, a caption painted by the crop window's painter, and the second entry
// writing the same file.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "CEngineState.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "GuiTestMain.h"
#include "HDRMainWindow.h"
#include "ModelTestSupport.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "SCropData.h"

namespace {

class ResultTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        ModelTest::InitEngine();
    }
    void SetUp() override
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        QDir().mkpath(m_home.path() + "/Brelvio 5");
        CEngineState::SetAskForSaveProject(false);
        COptions::getInstance()->m_bPreviewBuffer = false;
        window = std::make_unique<HDRMainWindow>(0, QString(), QStringLiteral("Linux"), &prompt);
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            const std::string path = QDir(m_home.path()).filePath(QString("e%1.png").arg(i)).toStdString();
            paths << QString::fromStdString(ModelTest::WriteBracketPicture(path, 120, 80, 0.25 + 0.3 * i));
        }
        window->loadExposureLatitude(paths, true);
    }
    void TearDown() override
    {
        window.reset();
        qputenv("HOME", m_oldHome);
        COptions::getInstance()->m_bPreviewBuffer = m_savedPreview;
    }
    QString file(const QString& name) const { return m_home.path() + "/" + name; }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    bool m_savedPreview = COptions::getInstance()->m_bPreviewBuffer;
    ModelTest::ScopedWindowSettings plain{ModelTest::PlainLoadOptions()};
    ScriptedPrompt prompt;
    std::unique_ptr<HDRMainWindow> window;
};

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(ResultTest, TheWindowWritesThroughTheResultWriter)
{
    CExposureSeries* series = window->ExposureSeries();
    ASSERT_TRUE(series && series->Count() == 3);
    int w = 0, h = 0;
    unsigned short* merged = window->GetActualHDRBuffer(&w, &h);
    ASSERT_TRUE(merged && w > 0 && h > 0);
    const QString master = series->Master()->m_sFilePath;

    // The merge as float file: recomputed at the series' size.
    ASSERT_TRUE(window->SaveImageFile(file("r.exr"), merged, 100, true, w, h, master, nullptr));
    FIBITMAP* exr = FreeImage_Load(FIF_EXR, QFile::encodeName(file("r.exr")).constData(), 0);
    ASSERT_TRUE(exr);
    EXPECT_EQ(FreeImage_GetImageType(exr), FIT_RGBF);
    EXPECT_EQ(int(FreeImage_GetWidth(exr)), int(series->m_uiWidth));
    FreeImage_Unload(exr);

    // A caption reaches the file through the crop window's painter.
    SCropData crop;
    crop.rectRel = {0.0f, 0.0f, 1.0f, 1.0f};
    ASSERT_TRUE(window->SaveImageFile(file("plain.tiff"), merged, 100, false, w, h, master, &crop));
    crop.strText = QStringLiteral("Brelvio");
    crop.iTextSize = 2;
    ASSERT_TRUE(window->SaveImageFile(file("caption.tiff"), merged, 100, false, w, h, master, &crop));
    FIBITMAP* a = FreeImage_Load(FIF_TIFF, QFile::encodeName(file("plain.tiff")).constData(), 0);
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(file("caption.tiff")).constData(), 0);
    ASSERT_TRUE(a && b);
    const std::size_t bytes = std::size_t(FreeImage_GetPitch(a)) * FreeImage_GetHeight(a);
    int changed = 0;
    for (std::size_t k = 0; k < bytes; ++k) changed += FreeImage_GetBits(a)[k] != FreeImage_GetBits(b)[k] ? 1 : 0;
    EXPECT_GT(changed, 100);
    FreeImage_Unload(a);
    FreeImage_Unload(b);

    // The second entry writes the same file.
    ASSERT_TRUE(window->SaveSuperResolutionImageFile(file("s.ppm"), merged, 100, false, w, h, master, nullptr));
    ASSERT_TRUE(window->SaveImageFile(file("t.ppm"), merged, 100, false, w, h, master, nullptr));
    EXPECT_EQ(contents(file("s.ppm")), contents(file("t.ppm")));
    EXPECT_FALSE(window->SaveImageFile(file("u.JPEG"), merged, 100, false, w, h, master, nullptr));
}

BRELVIO_GUI_TEST_MAIN()
