#pragma once
// The engine settings test suites change (thread count, panorama and painter modes, luminance
// weights, merge and display switches, the options' preview and restore-point switches, the
// tone-mapping modes and edge protection, the device budgets): a snapshot taken when a guard is
// made and put back when it goes. Every test program installs the restorer
// (support/register/): each test and each suite runs inside a guard, so a suite that sets the thread
// count in SetUpTestSuite keeps it for its tests, and the next suite starts from what the program
// had before.
namespace TestSupport {

class EngineSettingsGuard {
public:
    EngineSettingsGuard();
    ~EngineSettingsGuard();
    EngineSettingsGuard(const EngineSettingsGuard&) = delete;
    EngineSettingsGuard& operator=(const EngineSettingsGuard&) = delete;

private:
    int m_threads, m_multithreading, m_batch, m_kernelOutput, m_imageSize, m_panorama, m_painterPanorama, m_brush,
        m_normalize, m_fusionMetric, m_adaptiveLum, m_compression, m_anim, m_calcForce, m_previewScaleMode,
        m_saveTimeline, m_toneMultiple, m_tone3dIterations, m_filmTypeAfterPP;
    float m_quality, m_gamma, m_fusionMultiplier, m_previewSize, m_lum[3], m_edgeExponent, m_edgeSlider;
    double m_cpuDeviceBudget, m_gpuDeviceBudget;
};

// Wraps every test and every suite of the running program in a guard; once per program.
void InstallEngineSettingsRestorer();

}  // namespace TestSupport
