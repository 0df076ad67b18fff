// Files the session decodes for a load: a file of a readable type that does not decode is reported as
// one the series cannot load (the loader reports files that are no pictures), the others are added;
// pictures decoded ahead of a load are added as they are, or decoded again when the options the
// decoding read changed in between.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace {

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

class DocumentSessionDecode : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModelTest::InitEngine();
        ASSERT_TRUE(ModelTest::WriteRGB8(m_dir.file("fine.png").string(), 40, 30, 2));
        // Half a PNG, a Radiance header whose width the library's reader crashed on, and a text.
        ASSERT_TRUE(ModelTest::WriteRGB8(m_dir.file("whole.png").string(), 40, 30, 3));
        std::ifstream in(m_dir.file("whole.png"), std::ios::binary);
        const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::ofstream(m_dir.file("half.png"), std::ios::binary) << png.substr(0, png.size() / 2);
        std::ofstream(m_dir.file("wide.hdr"), std::ios::binary)
            << "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 4294967295\n"
            << std::string(64, '\x40');
        std::ofstream(m_dir.file("notes.txt")) << "no picture\n";
    }

    TestSupport::TempDir m_dir;
    TestSupport::TempDir m_settingsDir;
    ModelTest::ScopedWindowSettings m_settings{ModelTest::PlainLoadOptions()};
    CDocumentSession m_session{q(m_settingsDir.path()) + "/"};
};

}  // namespace

TEST_F(DocumentSessionDecode, FilesThatDoNotDecodeAreReportedAndTheOthersLoad)
{
    ModelTest::RecordingProgress progress;
    const QStringList files = {q(m_dir.file("half.png")), q(m_dir.file("fine.png")), q(m_dir.file("wide.hdr")),
                               q(m_dir.file("notes.txt"))};
    EXPECT_GT(m_session.LoadFiles(files), 0);
    ASSERT_NE(m_session.Series(), nullptr);
    const QVector<CExposure*>& exposures = m_session.Series()->m_vExposures;
    EXPECT_TRUE(std::any_of(exposures.begin(), exposures.end(),
                            [&](const CExposure* e) { return e->m_sFilePath == files[1]; }));
    const std::vector<QString> errors = progress.Texts(2);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "half.png: Datei konnte nicht geladen werden."), 1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "wide.hdr: Datei konnte nicht geladen werden."), 1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "notes.txt: Datei ist kein Bild"), 1);

    // None of them loads: nothing is opened, and each says why.
    CDocumentSession other{q(m_settingsDir.path()) + "/other/"};
    progress.messages.clear();
    EXPECT_EQ(other.LoadFiles({files[0], files[2]}), 0);
    EXPECT_EQ(other.Series(), nullptr);
    EXPECT_EQ(progress.Texts(2).size(), 2u);
}

TEST_F(DocumentSessionDecode, PicturesDecodedAheadAreAddedOrDecodedAgainWhenTheOptionsChanged)
{
    // A picture on its side: the options decide whether the loader turns it upright.
    const std::string side = m_dir.file("side.tif").string();
    ASSERT_TRUE(ModelTest::WriteRGB8(side, 48, 32, 2));
    ASSERT_EQ(ModelTest::Run("exiftool -q -overwrite_original -n -Orientation=6 '" + side + "'"), 0);
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "the rotation was switched on in between" : "the same options");
        CDocumentSession session{q(m_settingsDir.path()) + (changed ? "/changed/" : "/same/")};
        CDocumentSession::SDecoded decoded = session.DecodeFiles({q(side), q(m_dir.file("half.png"))});
        ASSERT_EQ(decoded.exposures.size(), 1);
        EXPECT_EQ(FreeImage_GetWidth(decoded.exposures[0].m_pBitmap), 48u);
        SLoadOptions options = ModelTest::PlainLoadOptions();
        options.rotateByOrientation = changed;
        ModelTest::ScopedWindowSettings now(options);
        ASSERT_GT(session.AddDecoded(decoded), 0);
        ASSERT_NE(session.Series(), nullptr);
        // The series brings small pictures to its least size: the turn shows in the proportions.
        const CExposure* e = session.Series()->m_vExposures.front();
        EXPECT_EQ(e->m_uiWidth > e->m_uiHeight, !changed) << e->m_uiWidth << " x " << e->m_uiHeight;
    }
}
