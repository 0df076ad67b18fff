// The main window's web and video animations on the offscreen platform: the File menu's two entries take the
// hidden web-animation panel's title, author and quality, the panel's button reaches the web animation, and the
// page and the movie are handed to the desktop's default application through the window's launcher.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <memory>

#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "COptions.h"
#include "CWebAnimationPanel.h"
#include "HDRMainWindow.h"
#include "HDRSlider.h"
#include "ICropDialog.h"
#include "IWindowSettings.h"
#include "MainWindowParts.h"
#include "ModelTestSupport.h"
#include "RecordingLauncher.h"
#include "ResourcesInit.h"
#include "ScopedMainWindow.h"
#include "ScriptedPrompt.h"

namespace {

class AcceptingCrop : public ICropDialog {
public:
    SCropResult Show() override
    {
        ++shown;
        SCropResult r;
        r.bCancelled = false;
        return r;
    }
    void Reset() override {}
    int shown = 0;
};

// The JPEG quality identify reads from a frame; null when identify is not installed.
QString jpegQuality(const QString& frame)
{
    if (QStandardPaths::findExecutable("identify").isEmpty()) return QString();
    QProcess identify;
    identify.start("identify", {"-format", "%Q", frame});
    identify.waitForFinished();
    return QString::fromUtf8(identify.readAllStandardOutput().trimmed());
}

class AnimationWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        ModelTest::InitEngine();
    }
    void SetUp() override
    {
        scoped = std::make_unique<ScopedMainWindow<HDRMainWindow>>();
        window = scoped->get();
        window->SetCropDialogs(&crop, nullptr);
        window->SetProgramLauncher(&launcher);
        panel = window->findChild<CWebAnimationPanel*>();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override
    {
        scoped.reset();
        COptions::getInstance()->m_bPreviewBuffer = m_savedPreview;
    }
    void LoadDocument()
    {
        COptions::getInstance()->m_bPreviewBuffer = false;
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            const std::string path = QDir(scoped->Home()).filePath(QString("e%1.png").arg(i)).toStdString();
            paths << QString::fromStdString(ModelTest::WriteBracketPicture(path, 160, 100, 0.25 + 0.3 * i));
        }
        window->loadExposureLatitude(paths, true);
        ASSERT_NE(window->ExposureSeries(), nullptr);
        ASSERT_EQ(window->ExposureSeries()->Count(), 3);
    }
    QString target() const { return scoped->Home() + "/out"; }
    ScriptedPrompt& prompt() { return scoped->Prompt(); }

    bool m_savedPreview = COptions::getInstance()->m_bPreviewBuffer;
    ModelTest::ScopedWindowSettings plain{ModelTest::PlainLoadOptions()};
    AcceptingCrop crop;
    RecordingLauncher launcher;
    std::unique_ptr<ScopedMainWindow<HDRMainWindow>> scoped;
    HDRMainWindow* window = nullptr;
    CWebAnimationPanel* panel = nullptr;
};

TEST_F(AnimationWindow, TheFileMenuOffersBothAnimationsOnceADocumentIsOpen)
{
    QAction* web = Part(window, "webAnimationAct");
    QAction* video = Part(window, "videoAnimationAct");
    EXPECT_EQ(web->text(), "Web-Animation speichern...");
    EXPECT_EQ(video->text(), "Video-Animation speichern...");
    QList<QAction*> file;
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->title() == "Datei") file = menu->actions();
    EXPECT_TRUE(file.contains(web));
    EXPECT_TRUE(file.contains(video));
    EXPECT_FALSE(web->isEnabled());
    EXPECT_FALSE(panel->isVisible());
    LoadDocument();
    EXPECT_TRUE(web->isEnabled());
    EXPECT_TRUE(video->isEnabled());
}

TEST_F(AnimationWindow, TheWebEntryTakesThePanelsValuesAndOpensThePage)
{
    LoadDocument();
    QDir().mkpath(target());
    panel->TitleField()->setText("Abendlicht");
    panel->AuthorField()->setText("Mara");
    panel->QualitySlider()->setValue(55);
    prompt().files = {{target()}};
    Part(window, "webAnimationAct")->trigger();
    ASSERT_EQ(crop.shown, 1);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "xdg-open");
    ASSERT_EQ(launcher.starts[0].arguments.size(), 1);
    const QString page = launcher.starts[0].arguments[0];
    EXPECT_TRUE(page.startsWith(target() + "/")) << page.toStdString();
    EXPECT_TRUE(page.endsWith("/Web.html"));
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<font size=\"6\" color=\"#cfcfcf\"> Abendlicht - Mara</br>"));
    const QString frame = QFileInfo(page).path() + "/ImageSequence/0007.jpg";
    EXPECT_TRUE(QFileInfo::exists(frame));
    const QString quality = jpegQuality(frame);
    if (quality.isNull()) GTEST_SKIP() << "skipped: identify is not installed";
    EXPECT_EQ(quality, "55");
}

TEST_F(AnimationWindow, ThePanelsTopQualityLeavesTheQualityToTheOptionsWindow)
{
    LoadDocument();
    window->Session().Options().m_iJpgQuality = 63;  // as the options window applies its quality slider
    panel->QualitySlider()->setValue(100);
    QDir().mkpath(target());
    prompt().files = {{target()}};
    Part(window, "webAnimationAct")->trigger();
    ASSERT_EQ(launcher.starts.size(), 1u);
    const QString frame = QFileInfo(launcher.starts[0].arguments.value(0)).path() + "/ImageSequence/0000.jpg";
    const QString quality = jpegQuality(frame);
    if (quality.isNull()) GTEST_SKIP() << "skipped: identify is not installed";
    EXPECT_EQ(quality, "63");
}

TEST_F(AnimationWindow, ThePanelsButtonRunsTheWebAnimationAndTheVideoEntryWritesTheMovie)
{
    LoadDocument();
    QDir().mkpath(target());
    panel->TitleField()->setText("Abendlicht");
    prompt().files = {{target()}, {target() + "/clip"}};
    panel->SaveButton()->click();
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_TRUE(launcher.starts[0].arguments.value(0).endsWith("/Web.html"));
    testing::internal::CaptureStdout();
    Part(window, "videoAnimationAct")->trigger();
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(launcher.starts.size(), 2u);
    EXPECT_EQ(launcher.starts[1].arguments, QStringList{target() + "/clip.mov"});
    EXPECT_TRUE(QFileInfo(target() + "/clip.mov").size() > 712);
    EXPECT_NE(log.find("Removed: 1 - "), std::string::npos);
    EXPECT_EQ(crop.shown, 1);  // the movie asks for no crop
}

TEST_F(AnimationWindow, WithoutADocumentNothingIsAskedAndAFailedMovieOpensNothing)
{
    window->CalcWebAnim(false, 80, 0, {}, {});
    window->CalcVideoAnim(false, 80, 0, {}, {});
    EXPECT_TRUE(prompt().fileAsked.empty());
    LoadDocument();
    prompt().files = {{scoped->Home() + "/missing/clip.mov"}};
    testing::internal::CaptureStdout();
    window->CalcVideoAnim(false, 80, 0, {}, {});
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(prompt().AskedTexts().contains("Das Video konnte nicht gespeichert werden."));
}

}  // namespace
