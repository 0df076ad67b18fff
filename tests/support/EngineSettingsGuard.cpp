/*
 * Saves the engine's global settings in an object and writes them back when the object goes. The
 * constructor reads each setting through its getter, and the destructor compares the current value
 * with the saved one and calls the setter on a difference. A googletest listener keeps such guards
 * on a stack, one for the running suite and one for the running test inside it. A new setting
 * therefore needs three changes that belong together: a member, a read in the constructor and a
 * restore in the destructor.
 */
#include "EngineSettingsGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "MP_Settings.h"

namespace TestSupport {

EngineSettingsGuard::EngineSettingsGuard()
    : m_threads(MP_UI_GetIdealThreadCount()),
      m_multithreading(MP_UI_GetUseMultithreadingMode()),
      m_batch(MP_UI_GetIsBatchMode()),
      m_kernelOutput(MP_UI_GetShowExecuteKernelOutput()),
      m_imageSize(MP_UI_GetImageSizeMode()),
      m_panorama(MP_UI_GetPanoramaMode()),
      m_painterPanorama(MP_UI_GetPainterPanoramaMode()),
      m_brush(MP_UI_GetBrushTypeMode()),
      m_normalize(MP_UI_GetHDRNormalizeMode()),
      m_fusionMetric(MP_UI_GetIntegralHDRFusionMetric()),
      m_adaptiveLum(MP_UI_GetAdaptiveLumPerPixelMode()),
      m_compression(MP_UI_GetBufferCompressionMode()),
      m_anim(MP_UI_GetAnimMode()),
      m_calcForce(MP_UI_GetCalcForceMode()),
      m_previewScaleMode(MP_UI_GetPreviewScaleMode()),
      m_saveTimeline(MP_UI_GetSaveTimeLineMode()),
      m_toneMultiple(MP_UI_GetTonemappingMultipleMode()),
      m_tone3dIterations(MP_UI_GetTM3dIterations()),
      m_filmTypeAfterPP(MP_UI_GetFilmTypeAfterPPMode()),
      m_quality(MP_UI_GetCalculationQuality()),
      m_gamma(MP_UI_GetHDRGammaValue()),
      m_fusionMultiplier(MP_UI_GetIntegralHDRMultiplier()),
      m_previewSize(MP_UI_GetPreviewSize()),
      m_edgeExponent(MP_UI_GetTMEdgeProtectExponent()),
      m_edgeSlider(MP_UI_GetTMEdgeProtectExponentSlider()),
      m_cpuDeviceBudget(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU)),
      m_gpuDeviceBudget(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU))
{
    // This getter hands its three values out through pointers, so they cannot be read in the
    // initializer list like the others.
    MP_UI_GetLuminanzConvRGB(&m_lum[0], &m_lum[1], &m_lum[2]);
}

EngineSettingsGuard::~EngineSettingsGuard()
{
    // Each setting is written back only when it changed: some setters rebuild tables.
    const auto restore = [](auto get, auto set, auto value) {
        // Exact comparison is right for the float settings too: the saved value came from the same
        // getter, so an untouched setting compares equal and its setter is not called.
        if (get() != value) set(value);
    };
    restore(MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount, m_threads);
    restore(MP_UI_GetUseMultithreadingMode, MP_UI_SetUseMultithreadingMode, m_multithreading);
    restore(MP_UI_GetIsBatchMode, MP_UI_SetIsBatchMode, m_batch);
    restore(MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput, m_kernelOutput);
    restore(MP_UI_GetImageSizeMode, MP_UI_SetImageSizeMode, m_imageSize);
    restore(MP_UI_GetPanoramaMode, MP_UI_SetPanoramaMode, m_panorama);
    restore(MP_UI_GetPainterPanoramaMode, MP_UI_SetPainterPanoramaMode, m_painterPanorama);
    restore(MP_UI_GetBrushTypeMode, MP_UI_SetBrushTypeMode, m_brush);
    restore(MP_UI_GetHDRNormalizeMode, MP_UI_SetHDRNormalizeMode, m_normalize);
    restore(MP_UI_GetIntegralHDRFusionMetric, MP_UI_SetIntegralHDRFusionMetric, m_fusionMetric);
    restore(MP_UI_GetAdaptiveLumPerPixelMode, MP_UI_SetAdaptiveLumPerPixelMode, m_adaptiveLum);
    restore(MP_UI_GetBufferCompressionMode, MP_UI_SetBufferCompressionMode, m_compression);
    restore(MP_UI_GetAnimMode, MP_UI_SetAnimMode, m_anim);
    restore(MP_UI_GetCalcForceMode, MP_UI_SetCalcForceMode, m_calcForce);
    restore(MP_UI_GetCalculationQuality, MP_UI_SetCalculationQuality, m_quality);
    restore(MP_UI_GetHDRGammaValue, MP_UI_SetHDRGammaValue, m_gamma);
    restore(MP_UI_GetIntegralHDRMultiplier, MP_UI_SetIntegralHDRMultiplier, m_fusionMultiplier);
    restore(MP_UI_GetPreviewScaleMode, MP_UI_SetPreviewScaleMode, m_previewScaleMode);
    restore(MP_UI_GetSaveTimeLineMode, MP_UI_SetSaveTimeLineMode, m_saveTimeline);
    restore(MP_UI_GetPreviewSize, MP_UI_SetPreviewSize, m_previewSize);
    restore(MP_UI_GetTonemappingMultipleMode, MP_UI_SetTonemappingMultipleMode, m_toneMultiple);
    restore(MP_UI_GetTM3dIterations, MP_UI_SetTM3dIterations, m_tone3dIterations);
    restore(MP_UI_GetFilmTypeAfterPPMode, MP_UI_SetFilmTypeAfterPPMode, m_filmTypeAfterPP);
    restore(MP_UI_GetTMEdgeProtectExponent, MP_UI_SetTMEdgeProtectExponent, m_edgeExponent);
    restore(MP_UI_GetTMEdgeProtectExponentSlider, MP_UI_SetTMEdgeProtectExponentSliderValue, m_edgeSlider);
    // The budget functions take the device kind as an argument, so they do not fit restore, which
    // calls its getter without any.
    for (const auto& [mode, bytes] :
         {std::pair{MP_CALCMODE_OPENCL_CPU, m_cpuDeviceBudget}, std::pair{MP_CALCMODE_OPENCL_GPU, m_gpuDeviceBudget}})
        if (MP_UI_GetMaxMemAllocSize(mode) != bytes) MP_UI_SetMaxMemAllocSize(mode, bytes);
    float lum[3];
    MP_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
    // One changed weight writes back all three, as the setter takes them together.
    if (lum[0] != m_lum[0] || lum[1] != m_lum[1] || lum[2] != m_lum[2])
        MP_UI_SetLuminanzConvRGB(m_lum[0], m_lum[1], m_lum[2]);
}

namespace {

// A suite's guard is made before its SetUpTestSuite and goes after its TearDownTestSuite; a test's
// guard is made after the suite's set-up, so the suite's own settings hold for every test.
class Restorer : public ::testing::EmptyTestEventListener {
public:
    void OnTestSuiteStart(const ::testing::TestSuite&) override
    {
        // Example: the program has 8 threads, SetUpTestSuite sets 2 and a test sets 4. The test's
        // guard saved 2 and puts that back after the test; this one saved 8 and puts it back after
        // the suite.
        m_guards.push_back(std::make_unique<EngineSettingsGuard>());
    }
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_guards.push_back(std::make_unique<EngineSettingsGuard>());
    }
    // The test's guard is on top of the stack here, since tests of a suite run one after another
    // and each start is matched by an end. Popping destroys the guard, and that is what restores
    // the settings.
    void OnTestEnd(const ::testing::TestInfo&) override { m_guards.pop_back(); }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { m_guards.pop_back(); }

private:
    // Held by pointer because a guard can be neither copied nor moved, which a growing vector
    // would have to do; a copy going away would also restore settings too early.
    std::vector<std::unique_ptr<EngineSettingsGuard>> m_guards;
};

}  // namespace

void InstallEngineSettingsRestorer()
{
    // A second call does nothing. Another listener would put a second guard around each test and
    // suite. The list of listeners takes ownership of the one appended and deletes it, so it is
    // not freed here.
    static bool installed = false;
    if (installed) return;
    installed = true;
    ::testing::UnitTest::GetInstance()->listeners().Append(new Restorer);
}

}  // namespace TestSupport
