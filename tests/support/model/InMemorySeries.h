#pragma once
// A small series made in memory, without files: textured exposures of one scene at rising brightness,
// for the suites that run the merge or the alignment many times over (failing-allocation sweeps).
#include <gtest/gtest.h>

#include "CExposureSeries.h"
#include "COptions.h"
#include "ModelTestSupport.h"

namespace ModelTest {

// Fills an empty series with `count` exposures of width x height (previews at the full size), the scene
// shifted right by shift pixels in the first one; brightness 0.2, 0.5, 0.8 ...; the middle one the
// master. Entropy weights with smoothing and the result's denoise are set. False when memory was short.
bool FillInMemorySeries(CExposureSeries& series, int width, int height, int count = 3, int shift = 0);

// The suites of such series: the engine started, the progress recorded, plain load options, and the
// preview setting restored after each case.
class InMemorySeriesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitEngine(); }
    void TearDown() override { COptions::getInstance()->m_bPreviewBuffer = m_bPreview; }

    bool m_bPreview = COptions::getInstance()->m_bPreviewBuffer;
    RecordingProgress progress;
    ScopedWindowSettings settings{PlainLoadOptions()};
};

}  // namespace ModelTest
