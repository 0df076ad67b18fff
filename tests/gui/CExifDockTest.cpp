// The EXIF dock offscreen on a JPEG with metadata written by exiftool: title, categories and their
// heights, collapsing, the map address through the recorded opener, and clicks after the document
// or the exposure is gone, and the dock following the exposure the session shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <memory>

#include "CDocumentSession.h"
#include "CExifDock.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "HDRCollapsible.h"
#include "ModelTestSupport.h"
#include "ScriptedPrompt.h"

namespace {

// The members' order matters: dir comes first because the session is built from its path, and the
// session and prompt come before the dock that is given them. The dock is a child of window, which
// is declared after both, so the window deletes the dock while the session and prompt still exist.
class ExifDock : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModelTest::InitEngine();
        path = dir.path().toStdString() + "/IMG_0001.jpg";
        ASSERT_TRUE(ModelTest::WriteRGB8(path, 32, 24, 5));
        // The single quotes keep the shell from taking the angle brackets in the model name as
        // redirections. The brackets are there to tell escaped text from markup, and the W
        // reference is what makes the longitude negative in the map address.
        ASSERT_EQ(ModelTest::Run("exiftool -q -overwrite_original -Make=Brelvio -Model='Test <b>Cam</b>' -ISO=200 "
                                 "-GPSLatitude=48.5 -GPSLatitudeRef=N -GPSLongitude=9.25 -GPSLongitudeRef=W '" +
                                 path + "'"),
                  0);
        auto* series = new CExposureSeries(false);
        auto* e = new CExposure;
        e->SetFilePath(QString::fromStdString(path));
        series->m_vExposures.append(e);
        // The master is what the dock falls back on when the session shows no particular exposure.
        series->SetMaster(e);
        session.TakeSeries(series);
        // The opener is shared by the whole class, and this one captures the fixture. TearDown
        // therefore has to put the previous opener back, or a later click would write into a
        // destroyed list.
        previous = CExifDock::SetUrlOpener([this](const QUrl& url) { opened << url; });
    }
    void TearDown() override { CExifDock::SetUrlOpener(previous); }

    QTemporaryDir dir;
    std::string path;
    CDocumentSession session{dir.path() + "/"};
    ScriptedPrompt prompt;
    QMainWindow window;
    CExifDock* dock = new CExifDock(session, prompt, "Exif-Informationen", &window);
    QList<QUrl> opened;
    CExifDock::UrlOpener previous;
};

}  // namespace

TEST_F(ExifDock, CategoriesHeightsAndTheMap)
{
    dock->UpdateExif(session.Series()->At(0));
    EXPECT_EQ(dock->windowTitle(), "Exif-Informationen: IMG_0001.jpg");
    for (int k = 1; k <= CExifCategories::kCount; ++k) {
        SCOPED_TRACE(k);
        // isHidden() reads the category's own flag, so it can be checked although the window is
        // not shown yet. isVisible() would be false for every category here.
        EXPECT_EQ(!dock->Category(k)->isHidden(), k <= 3);
    }
    EXPECT_TRUE(dock->Category(1)->IsOpened());
    EXPECT_FALSE(dock->Category(3)->IsOpened());
    const int rows = dock->Browser(1)->toHtml().count("<tr", Qt::CaseInsensitive);
    EXPECT_GT(rows, 2);
    // An opened category takes 17 pixels per row plus 67, so three rows would make 118; the closed
    // category 3 stays at 50.
    EXPECT_EQ(dock->Category(1)->height(), 17 * CExifCategories::RowCount(
                                                     session.Series()->At(0)->GetExif()->m_mapExifTable.value(1)) +
                                               67);
    EXPECT_EQ(dock->Category(3)->height(), 50);
    // Had the browser parsed the model name as markup, the plain text would have lost the b tags.
    EXPECT_TRUE(dock->Browser(1)->toPlainText().contains("Test <b>Cam</b>"));  // shown as text
    // Both heights are taken before the click, because the content must shrink by just what the
    // category loses: from 118 to 50, for example, by 68.
    const int content = dock->Content()->height();
    const int open = dock->Category(1)->height();
    dock->Category(1)->collapseClicked();
    EXPECT_EQ(dock->Category(1)->height(), 50);
    EXPECT_EQ(dock->Content()->height(), content - (open - 50));

    window.show();
    dock->show();
    EXPECT_FALSE(dock->GpsButton()->isHidden());
    EXPECT_FALSE(dock->GpsButton()->text().contains("Google"));
    dock->GpsButton()->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), "https");
    // 48.5 north stays positive and 9.25 west becomes -9.25, both written with eight decimals.
    EXPECT_TRUE(opened[0].fragment().startsWith("map=17/48.50000000/-9.25000000")) << opened[0].toString().toStdString();
    EXPECT_EQ(dock->width(), 282);
}

TEST_F(ExifDock, NothingIsLeftToReadWhenTheDocumentIsGone)
{
    window.show();
    dock->UpdateExif(session.Series()->At(0));
    dock->show();
    // The button must be up first, otherwise the empty list after the click would not show that
    // the closed document stopped it.
    ASSERT_FALSE(dock->GpsButton()->isHidden());
    session.Close();
    dock->GpsButton()->click();  // shown before the document closed
    EXPECT_TRUE(opened.isEmpty());
    for (int k = 1; k <= CExifCategories::kCount; ++k) EXPECT_TRUE(dock->Category(k)->isHidden());
    // Nothing is expected of this call except that it copes with a category that has no data any
    // more.
    dock->Category(1)->collapseClicked();
    dock->hide();
    dock->show();
    EXPECT_TRUE(dock->GpsButton()->isHidden());

    // An exposure deleted without a new update: the dock keeps its own copy of the texts.
    auto exposure = std::make_unique<CExposure>();
    exposure->SetFilePath(QString::fromStdString(path));
    dock->UpdateExif(exposure.get());
    exposure.reset();
    dock->Category(2)->collapseClicked();
    EXPECT_EQ(dock->Category(2)->height(), 50);
    dock->UpdateExif(nullptr);
    for (int k = 1; k <= CExifCategories::kCount; ++k) EXPECT_TRUE(dock->Category(k)->isHidden());
}

TEST_F(ExifDock, ShowsTheSessionsShownExposureElseTheMaster)
{
    const QString second = dir.path() + "/IMG_0002.jpg";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(path), second));
    auto* e = new CExposure;
    e->SetFilePath(second);
    session.Series()->m_vExposures.append(e);
    // UpdateExif is not called in this test, so the new title can only come from the dock
    // following the session. The copied file has the same metadata, which leaves the name to tell
    // the two exposures apart.
    session.SetDisplayedExposure(e, true);
    EXPECT_EQ(dock->windowTitle(), "Exif-Informationen: IMG_0002.jpg");
    session.SetDisplayedExposure(nullptr, true);
    EXPECT_EQ(dock->windowTitle(), "Exif-Informationen: IMG_0001.jpg");
}
