#pragma once
// The RAW adjust dialog over a series built in memory, for the widget suites of the dialog and its
// preview: exposures with full-size and preview pictures of chosen sizes, a slow stand-in for the
// adjustment's kernel runner, and thumbnail labels with an exposure strip and a control panel that
// record what the dialog asks of them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSize>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CRawModule.h"
#include "CRawModuleLabel.h"
#include "IRawModulePanels.h"
#include "ModelTestSupport.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

namespace RawModuleTest {

// Processes events until done() holds; false after timeoutMs.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The stand-in kernel: waits g_iKernelMs, then sets every sample to g_usKernelFill; counts its runs.
inline std::atomic<int> g_iKernelMs{20};
inline std::atomic<int> g_iKernelRuns{0};
inline std::atomic<unsigned short> g_usKernelFill{40000};

inline int slowKernel(const char*, unsigned width, unsigned height, unsigned short* image, MP_Params*, int, float,
                      float)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(g_iKernelMs.load()));
    const unsigned short v = g_usKernelFill.load();
    for (std::size_t i = 0, n = std::size_t(width) * height * 3; i < n; ++i) image[i] = v;
    ++g_iKernelRuns;
    return 0;
}

// Installs the stand-in for its lifetime.
struct ScopedSlowKernel {
    ScopedSlowKernel() : m_previous(CExposureSeries::s_pfnRAWAdjustKernel)
    {
        CExposureSeries::s_pfnRAWAdjustKernel = slowKernel;
        g_iKernelRuns = 0;
    }
    ~ScopedSlowKernel() { CExposureSeries::s_pfnRAWAdjustKernel = m_previous; }
    CExposureSeries::RAWAdjustKernelRunner m_previous;
};

// A record that runs the noise reduction's two kernel steps.
inline SRawModuleData activeRecord()
{
    SRawModuleData d;
    d.m_Values = SRawModuleData::Neutral();
    d.SetValue(SRawModuleData::eDENOISE_NOISE, 0.5f);
    return d;
}

// A thumbnail of the strip: a label with the small spinner that calculates on the shared
// thumbnail buffer.
class Thumbnail : public CRawModuleLabel {
public:
    Thumbnail(CRawModule& dialog, QWidget* parent) : CRawModuleLabel(dialog, parent, true) { resize(160, 120); }
    int m_iShown = 0;

protected:
    Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() override { return &m_Dialog.ThumbnailBuffer(); }
    void SpecialUpdate(const SRawModuleImageParam&) override { ++m_iShown; }
};

// The strip: one thumbnail per exposure, refreshed as the dialog asks; records the calls.
class Strip : public IRawModuleExposureStrip {
public:
    Strip(CRawModule& dialog, int count)
    {
        for (int i = 0; i < count; ++i) {
            m_thumbnails.push_back(std::make_unique<Thumbnail>(dialog, nullptr));
            QObject::connect(m_thumbnails.back().get(), &CRawModuleLabel::SigUpdate, &dialog, &CRawModule::OnUpdate);
        }
    }
    int GetSelectedExposureSourceIdx() const override { return m_iSelected; }
    void Update(bool recalc, const SRawModuleData& data) override
    {
        m_calls.push_back(recalc);
        for (int i = 0; i < static_cast<int>(m_thumbnails.size()); ++i) {
            Thumbnail& t = *m_thumbnails[static_cast<std::size_t>(i)];
            if (recalc) t.SetNeedsCalc(true);
            if (t.NeedsCalc()) t.StartCalc(static_cast<unsigned int>(i), data);
        }
    }
    int m_iSelected = 0;
    std::vector<bool> m_calls;
    std::vector<std::unique_ptr<Thumbnail>> m_thumbnails;
};

class ControlPanel : public IRawModuleControlPanel {
public:
    void Update(bool reload) override { m_calls.push_back(reload); }
    void SetResetValues() override { ++m_iResetValues; }
    void SetOpenModifiedGroups(bool open) override { m_openModified.push_back(open); }
    bool IsGridEnabled() const override { return m_bGrid; }
    float GridSize() const override { return m_fSize; }
    float GridOpacity() const override { return 1.0f; }
    std::vector<bool> m_calls;
    int m_iResetValues = 0;
    std::vector<bool> m_openModified;
    bool m_bGrid = false;
    float m_fSize = 0.0f;
};

// A series whose exposures have a full-size picture of full and a preview picture of preview,
// each filled with a level of its own, in a document session; and the dialog on it.
class Scene {
public:
    Scene(int exposures, QSize full, QSize preview, QSize screen = QSize(1600, 1000))
        : m_session(QString::fromStdString((m_dir.path() / "settings").string()) + "/")
    {
        ModelTest::InitEngine();
        auto* series = new CExposureSeries(false);
        series->m_uiWidth = static_cast<unsigned>(full.width());
        series->m_uiHeight = static_cast<unsigned>(full.height());
        for (int i = 0; i < exposures; ++i) {
            auto* e = new CExposure();
            e->m_uiWidth = static_cast<unsigned>(full.width());
            e->m_uiHeight = static_cast<unsigned>(full.height());
            e->m_pusBuffer = filled(full, static_cast<unsigned short>(8000 + 4000 * i));
            e->m_uiPreviewWidth = static_cast<unsigned>(preview.width());
            e->m_uiPreviewHeight = static_cast<unsigned>(preview.height());
            e->m_pusPreviewBuffer = filled(preview, static_cast<unsigned short>(9000 + 4000 * i));
            series->m_vExposures.push_back(e);
        }
        m_session.TakeSeries(series);
        m_pDialog = std::make_unique<CRawModule>(m_session, m_prompt, nullptr, screen);
        m_pDialog->m_Data = activeRecord();
    }
    ~Scene()
    {
        // A calculation still running ends before the pictures go.
        waitFor([this] { return !m_pDialog->Runner().IsBusy(); });
        m_pDialog.reset();
    }
    CRawModule& Dialog() { return *m_pDialog; }
    CExposure& Exposure(int i) { return *m_session.Series()->m_vExposures[i]; }

private:
    static unsigned short* filled(QSize size, unsigned short v)
    {
        const std::size_t n = std::size_t(size.width()) * std::size_t(size.height()) * 3;
        auto* p = static_cast<unsigned short*>(std::malloc(n * sizeof(unsigned short)));
        for (std::size_t i = 0; i < n; ++i) p[i] = v;
        return p;
    }

    TestSupport::TempDir m_dir;
    ScriptedPrompt m_prompt;
    CDocumentSession m_session;
    std::unique_ptr<CRawModule> m_pDialog;
};

}  // namespace RawModuleTest
