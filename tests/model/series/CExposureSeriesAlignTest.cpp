// The alignment of a series under failing memory: with every large allocation failing in turn a run
// either gives exactly the pictures of a run with memory or fails, says so and puts every picture back.
// What the progress window tells of an alignment reads in the program's language.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include "AllocationSweep.h"
#include "BrelvioTestPaths.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "FailingAllocations.h"
#include "InMemorySeries.h"
#include "ModelTestSupport.h"

namespace {

constexpr int kW = 200, kH = 150;

// Every exposure's full picture and preview, and the series' sizes.
struct Pictures {
    unsigned width = 0, height = 0, previewWidth = 0, previewHeight = 0;
    std::vector<std::vector<unsigned short>> full, preview;
    bool operator==(const Pictures&) const = default;
};

Pictures picturesOf(const CExposureSeries& series)
{
    Pictures p{series.m_uiWidth, series.m_uiHeight, series.m_uiPreviewWidth, series.m_uiPreviewHeight, {}, {}};
    for (const CExposure* e : series.m_vExposures) {
        p.full.emplace_back(e->m_pusBuffer, e->m_pusBuffer + std::size_t(e->m_uiWidth) * e->m_uiHeight * 3);
        p.preview.emplace_back(e->m_pusPreviewBuffer,
                               e->m_pusPreviewBuffer + std::size_t(e->m_uiPreviewWidth) * e->m_uiPreviewHeight * 3);
    }
    return p;
}

using SeriesAlign = ModelTest::InMemorySeriesTest;

}  // namespace

// A frame shifted by 5 pixels; shift, rotation and zoom searched in one pass or several, or with the
// detail mesh; the pictures cropped to what all hold.
TEST_F(SeriesAlign, EveryFailedLargeAllocationGivesTheExactPicturesOrPutsThemBack)
{
    COptions::getInstance()->m_bPreviewBuffer = false;
    struct Case {
        const char* name;
        bool detail, multiPass;
    };
    const Case cases[] = {
        {"one pass", false, false}, {"several passes", false, true}, {"the detail mesh", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CExposureSeries> series;
        Pictures start;
        const auto fresh = [&] {
            series = std::make_unique<CExposureSeries>(false);
            ASSERT_TRUE(ModelTest::FillInMemorySeries(*series, kW, kH, 3, 5));
            start = picturesOf(*series);
        };
        const auto align = [&] {
            progress.messages.clear();
            return series->Align(1, true, true, true, c.detail, false, 0.5f, 0.5f, true, 1, c.multiPass, nullptr);
        };
        fresh();
        ASSERT_TRUE(align());
        const Pictures aligned = picturesOf(*series);
        ASSERT_NE(aligned, start) << "the run moves the shifted frame";

        int failed = 0;
        const long runs = TestSupport::SweepLargeAllocations(
            align,
            [&](long, bool done) {
                const Pictures now = picturesOf(*series);
                if (done) {
                    EXPECT_TRUE(now == aligned);
                    return;
                }
                ++failed;
                EXPECT_TRUE(now == start) << "every picture back where the run started";
                EXPECT_FALSE(progress.Texts(2).empty()) << "a failed run says why";
            },
            fresh);
        RecordProperty(c.name, std::to_string(runs) + " runs, " + std::to_string(failed) + " failed");
        // The sanitizers' allocators take the C forms: there only new and new[] fail.
        if (kFailsCAllocations) {
            EXPECT_GT(failed, 3);
        }
    }
}

// Every step of a run with all searches and both meshes, in English and in French, on a hand-held bracket
// and on one from a tripod (whose frames no search moves): no line of the progress window is left in German.
TEST_F(SeriesAlign, EveryStepIsReportedInTheProgramsLanguage)
{
    COptions::getInstance()->m_bPreviewBuffer = false;
    const QRegularExpression german(
        QStringLiteral("Berechne|ausrichtung|Masterbild|umbelichtet|Bereiche|Erstelle|"
                       "erreichte|benötigt|wurde|Suchschritt"));
    for (const char* locale : {"brelvio_en_GB", "brelvio_fr_FR"})
        for (int shift : {5, 0}) {
            SCOPED_TRACE(std::string(locale) + (shift ? " hand-held" : " tripod"));
            QTranslator translator;
            ASSERT_TRUE(translator.load(QString::fromLatin1(locale), QString(BRELVIO_DATA_DIR) + "/translations/"));
            ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
            CExposureSeries series(false);
            ASSERT_TRUE(ModelTest::FillInMemorySeries(series, kW, kH, 3, shift));
            progress.messages.clear();
            const bool aligned = series.Align(1, true, true, true, true, true, 0.5f, 0.5f, true, 1, false, nullptr);
            QCoreApplication::removeTranslator(&translator);
            ASSERT_TRUE(aligned);
            ASSERT_GT(progress.messages.size(), 5u);
            for (const auto& message : progress.messages)
                EXPECT_FALSE(message.text.contains(german)) << message.text.toStdString();
        }
}
