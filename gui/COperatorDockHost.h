#pragma once
// COperatorDockHost: the main window's side of the merge operator dock. It answers the dock's requests
// (de-ghost computations, merges, measurements, preview mode, profile dialogs' folder, closing) and stands
// in for the load-options dialog as the dock's de-ghosting mirror: the merge and the de-ghost computation
// read the mirrored settings through IWindowSettings (it is installed for its lifetime; the other load
// options come from the settings installed before it). GUI thread only.
#include <functional>

#include "IDeGhostMirror.h"
#include "IOperatorDockHost.h"
#include "IWindowSettings.h"

class CDocumentSession;
class HDRImagePreview;
class HDRMainWindow;

class COperatorDockHost : public IOperatorDockHost, public IDeGhostMirror, public IWindowSettings {
public:
    COperatorDockHost(HDRMainWindow& window, CDocumentSession& session, std::function<HDRImagePreview*()> preview);
    ~COperatorDockHost() override;
    COperatorDockHost(const COperatorDockHost&) = delete;
    COperatorDockHost& operator=(const COperatorDockHost&) = delete;

    void DeGhostFull(bool recalc) override;
    void DeGhostErase(bool recalc) override;
    void DeGhostHDROnly() override;
    float MergedLuminance() override;
    bool DynamicRange(float* ratio) const override;
    bool PreviewMode() const override;
    bool PreviewButtonVisible() const override;
    void TogglePreviewMode() override;
    void BlockUserInput(bool on) override;
    void CountUsage(const QString& key) override;
    bool SafetyQuestions() const override;
    QString DialogStartFolder() const override;
    void SendToImportApplication() override;
    void SaveDepthMap() override;
    bool CloseMainWindow() override;

    SDeGhostSettings DeGhost() const override { return m_deGhost; }
    void SetDeGhost(const SDeGhostSettings& settings) override { m_deGhost = settings; }

    SLoadOptions LoadOptions() const override;
    SOptionsWindowState OptionsWindow() const override;
    void SetLuminanceRGBBySliderValues() const override;

private:
    HDRMainWindow& m_window;
    CDocumentSession& m_session;
    std::function<HDRImagePreview*()> m_preview;
    SDeGhostSettings m_deGhost;
    IWindowSettings* m_pPrevious = nullptr;
};
