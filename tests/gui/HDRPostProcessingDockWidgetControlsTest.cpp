// Every control of every page of the post-processing dock, moved as the user moves it, writes its own parameter
// row of the current operator and nothing else: sliders to each end, each item of the layer combo and of a curve's
// preset combo, the opacity, a colour and a point set on a picker. Each blend mode and each curve preset moves the
// result of an operator at work. (What each row does to the result: OperatorControlsSweepTest.)
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "CPostProcessingDockStandInHost.h"
#include "CSpinBoxBase.h"
#include "HDRPositionPicker.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRSlider.h"
#include "MP_Engine.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "TestImages.h"
#include "_QListWidget.h"

namespace {

constexpr int kWidth = 192, kHeight = 128;

struct Dock {
    Dock()
    {
        // The engine is set up once per process, while each test builds its own Dock.
        static std::once_flag engine;
        std::call_once(engine, [] { MP_UI_Init("", 2); });
        // These engine settings are global and keep what an earlier test left in them, so each
        // Dock sets them again.
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetFilmTypeAfterPPMode(0);
        MP_UI_SetPPStencilCopyMode(0);
        MP_UI_SetPPSelectiveCalcMode(1);
        MP_UI_SetIsBatchMode(0);
        BrelvioInitResources();
        session.Options().m_bAutoSafeBox = false;
        // Whatever the constructor prints is captured and dropped. The capture has to be ended
        // before another one can start.
        testing::internal::CaptureStdout();
        dock = std::make_unique<HDRPostProcessingDockWidget>(session, prompt, nullptr, nullptr, dir.path() + "/");
        testing::internal::GetCapturedStdout();
        dock->SetHost(&host);
        // From here on the dock edits preset directly, which lets the tests read a control's
        // effect from preset.m_vOperators.
        dock->SetCurrentPostProcessing(&preset);
    }
    // The current row's operator alone on the picture.
    std::vector<unsigned short> run()
    {
        // The seeds are reset before each run, so two runs with equal parameters give equal pixels
        // and a difference can only come from the parameters.
        MP_randomseed = 2134756169;
        for (int& seed : MP_arrayrandomseed) seed = 0;
        CPostProcessing alone;
        // The operator is copied into a list of its own, so the other entries of the stack do not
        // take part in the result.
        alone.m_vOperators = {preset.m_vOperators[dock->StackList()->currentRow()]};
        // The buffers are shared by all runs and hold the previous result, so they are filled from
        // the source again each time. If this or the processing fails, the returned list is empty.
        if (!buffers.Init(source.data(), QSize(kWidth, kHeight), QSize(kWidth, kHeight), false)) return {};
        if (!alone.Process(buffers, kWidth, kHeight, false)) return {};
        return std::vector<unsigned short>(buffers.Buffer(false), buffers.Buffer(false) + source.pixels.size());
    }
    // Members are destroyed from the bottom up, so the dock goes before the preset, host, prompt
    // and session it works with, and the directory goes last. Keep this order when adding members.
    QTemporaryDir dir;
    CDocumentSession session{dir.path() + "/"};
    ScriptedPrompt prompt;
    CPostProcessingDockStandInHost host;
    CPostProcessing preset;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    TestImages::Image16 source = TestImages::PhotoLike(kWidth, kHeight);
    CPostProcessingBuffers buffers;
};

int largestDifference(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
{
    // Lists of different length, or empty ones, count as the largest difference a 16-bit channel
    // can have.
    if (a.size() != b.size() || a.empty()) return 65535;
    int d = 0;
    // The result is the largest gap in any single channel, not an average. For {256, 10} and {513,
    // 12} it is 257.
    for (std::size_t i = 0; i < a.size(); ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

// The rows whose values differ between two parameter lists.
std::set<int> changedRows(const SOperator& before, const SOperator& after)
{
    // All 256 values of a row are compared exactly, so a stray write anywhere in it counts. The
    // second operator needs at least as many rows as the first.
    std::set<int> rows;
    for (int r = 0; r < before.m_vParameters.size(); ++r)
        if (!std::equal(before.m_vParameters[r].m_afValues, before.m_vParameters[r].m_afValues + 256,
                        after.m_vParameters[r].m_afValues))
            rows.insert(r);
    return rows;
}

}  // namespace

TEST(HDRPostProcessingDockWidgetControls, EachControlWritesItsOwnRow)
{
    Dock d;
    const COperatorCatalogue& catalogue = d.dock->Catalogue();
    int pages = 0;
    for (const COperatorCatalogue::SEntry& e : catalogue.Entries()) {
        if (!e.offered) continue;
        const std::string kernel = e.op.m_sKernel.toStdString();
        SCOPED_TRACE(kernel);
        // Operators pile up in the stack from pass to pass, so the row of the new one is read back
        // after each addition and its kernel is checked.
        d.dock->addNewOperator(d.dock->FindOperatorListItem(e.op.m_uiId));
        const int stackRow = d.dock->StackList()->currentRow();
        ASSERT_EQ(d.preset.m_vOperators[stackRow].m_sKernel, e.op.m_sKernel);
        // This reference is only good for the current pass, because adding the next operator can
        // move the list's elements. It has to be taken after addNewOperator.
        SOperator& op = d.preset.m_vOperators[stackRow];
        // Pages exist per known operator, not per stack entry, so this index differs from
        // stackRow.
        const auto& page = d.dock->ParameterSets()[d.dock->KnownOperatorIndex(e.op.m_uiId)];
        ++pages;
        // One move: the rows it changed must be row alone (none when the widget already showed the value).
        const auto expectOnly = [&](const char* what, int row, const auto& change) {
            SCOPED_TRACE(what);
            // This has to be a real copy, since op refers to the live parameters that change() is
            // about to modify.
            const SOperator before = op;
            change();
            const std::set<int> rows = changedRows(before, op);
            EXPECT_TRUE(rows.empty() || rows == std::set<int>{row}) << "row " << row << " expected, "
                                                                      << rows.size() << " rows changed";
        };
        // Rows come in catalogue order, and the k-th row is taken to belong to the k-th widget of
        // that kind on the page.
        const auto rowsOf = [&](EParameterType kind) {
            std::vector<int> rows;
            for (const COperatorCatalogue::SControl* c : e.OfKind(kind)) rows.push_back(c->row);
            return rows;
        };
        const std::vector<int> sliderRows = rowsOf(eSLIDER), comboRows = rowsOf(eCOMBO), splineRows = rowsOf(eSPLINE),
                               colourRows = rowsOf(eCOLOR), positionRows = rowsOf(ePOS);
        // Equal counts are required before the loops below, which use one index for both the
        // widgets and the rows.
        ASSERT_EQ(page.sliders.size(), qsizetype(sliderRows.size()));
        ASSERT_EQ(page.comboBoxes.size(), qsizetype(comboRows.size()));
        ASSERT_EQ(page.splinePickers.size(), qsizetype(splineRows.size()));
        ASSERT_EQ(page.colorPickers.size(), qsizetype(colourRows.size()));
        ASSERT_EQ(page.positionPickers.size(), qsizetype(positionRows.size()));
        for (int k = 0; k < page.sliders.size(); ++k) {
            HDRSlider* s = page.sliders[k];
            for (float v : {0.0f, 1.0f})
                expectOnly("slider", sliderRows[k], [&] {
                    // Setting the value stands for the drag and the emitted signal for its end.
                    // The row is compared with what the slider reports, not with v, so any
                    // rounding in the slider does not matter.
                    s->SetValueF(v);
                    emit s->valueUpdated();
                    EXPECT_EQ(op.m_vParameters[sliderRows[k]].m_afValues[0], s->GetValueF());
                });
        }
        for (int k = 0; k < page.comboBoxes.size(); ++k) {
            GUI::CComboBox* c = page.comboBoxes[k];
            // Entries without data are separators and are passed over. The row stores the entry's
            // data, not its index, as separators take up indices too. Counting down leaves the
            // first valid entry selected for the opacity check.
            for (int i = c->count() - 1; i >= 0; --i)
                if (c->itemData(i).isValid())
                    expectOnly("layer", comboRows[k], [&] {
                        c->setCurrentIndex(i);
                        EXPECT_EQ(op.m_vParameters[comboRows[k]].m_afValues[0], float(c->itemData(i).toInt())) << i;
                    });
            // Opacity shares the combo's row, with the mode in value 0 and the opacity in value 1,
            // so the same row is expected to change.
            expectOnly("opacity", comboRows[k], [&] {
                page.opacitySpinBoxes[k]->setValue(0.0);
                EXPECT_EQ(op.m_vParameters[comboRows[k]].m_afValues[1], 0.0f);
            });
        }
        for (int k = 0; k < page.splinePickers.size(); ++k) {
            GUI::CComboBox* c = page.splinePickers[k]->PresetCombo();
            ASSERT_NE(c, nullptr);
            for (int i = 1; i < c->count(); ++i)
                expectOnly("curve", splineRows[k], [&] {
                    c->setCurrentIndex(i);
                    float shown[256] = {};
                    page.splinePickers[k]->GetValues(shown);
                    // The first 12 values have to match what the picker shows, while the
                    // comparison in expectOnly covers all rows in full.
                    EXPECT_TRUE(std::equal(shown, shown + 12, op.m_vParameters[splineRows[k]].m_afValues)) << i;
                });
        }
        for (int k = 0; k < page.colorPickers.size(); ++k)
            expectOnly("colour", colourRows[k], [&] {
                // SetColor is followed by a forced update so that the new colour reaches the row.
                // Red is stored in value 2, behind the point's position.
                page.colorPickers[k]->SetColor(1.0f, 0.0f, 0.0f);
                page.colorPickers[k]->ForceValueUpdate();
                EXPECT_EQ(op.m_vParameters[colourRows[k]].m_afValues[2], 1.0f);
            });
        for (int k = 0; k < page.positionPickers.size(); ++k)
            expectOnly("position", positionRows[k], [&] {
                page.positionPickers[k]->SetPos(0.15f, 0.8f, 0);
                page.positionPickers[k]->ForceValueUpdate();
                EXPECT_FLOAT_EQ(op.m_vParameters[positionRows[k]].m_afValues[0], 0.15f);
            });
    }
    // This number has to follow the catalogue when an operator is offered or withdrawn. It also
    // catches a loop that skipped entries.
    EXPECT_EQ(pages, 88);  // every offered operator
}

TEST(HDRPostProcessingDockWidgetControls, EachBlendModeAndCurvePresetMovesTheResult)
{
    // Sepia at work, with its masking curve and layer combo.
    Dock d;
    d.dock->addNewOperator(d.dock->FindOperatorListItem(COperatorCatalogue::OperatorId("MP_calcPixelSepia")));
    const auto& page = d.dock->ParameterSets()[d.dock->KnownOperatorIndex(
        COperatorCatalogue::OperatorId("MP_calcPixelSepia"))];
    ASSERT_EQ(page.comboBoxes.size(), 1);
    ASSERT_EQ(page.splinePickers.size(), 1);
    GUI::CComboBox* layer = page.comboBoxes[0];
    GUI::CComboBox* curve = page.splinePickers[0]->PresetCombo();
    ASSERT_NE(curve, nullptr);
    // The baseline uses the layer and curve the operator starts with, and both loops below measure
    // against it.
    const std::vector<unsigned short> normal = d.run();
    ASSERT_FALSE(normal.empty());
    // Sepia has to change the picture noticeably by itself, otherwise comparing its blend modes
    // would say little.
    ASSERT_GE(largestDifference(normal, std::vector<unsigned short>(d.source.pixels)), 257);
    int modes = 0;
    for (int i = 1; i < layer->count(); ++i) {
        if (!layer->itemData(i).isValid()) continue;  // a separator
        SCOPED_TRACE(layer->itemText(i).toStdString());
        // Changing the combo writes the mode into the preset, which run() reads, so no further
        // step is needed.
        layer->setCurrentIndex(i);
        EXPECT_GE(largestDifference(d.run(), normal), 257);
        ++modes;
    }
    EXPECT_EQ(modes, 31);  // every mode but normal
    // The curves are compared with a result made in normal mode. Left in the last blend mode, the
    // picture would differ whatever the curve did.
    layer->setCurrentIndex(0);
    const int preset = curve->currentIndex();
    for (int i = 1; i < curve->count(); ++i) {
        // The baseline was made with this preset, so with the seeds reset it would give a
        // difference of 0 and fail the check.
        if (i == preset) continue;
        SCOPED_TRACE(curve->itemText(i).toStdString());
        curve->setCurrentIndex(i);
        EXPECT_GE(largestDifference(d.run(), normal), 257);
    }
}
