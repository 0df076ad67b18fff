#pragma once
// COperatorDockHost: the main window's side of the merge operator dock. It answers the dock's requests
// (de-ghost computations, merges, measurements, preview mode, profile dialogs' folder, closing). The dock's
// de-ghosting mirror is the load-options dialog. GUI thread only.
#include <functional>

#include "IOperatorDockHost.h"

class CDocumentSession;
class HDRImagePreview;
class HDRMainWindow;

class COperatorDockHost : public IOperatorDockHost {
public:
    COperatorDockHost(HDRMainWindow& window, CDocumentSession& session, std::function<HDRImagePreview*()> preview);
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

private:
    HDRMainWindow& m_window;
    CDocumentSession& m_session;
    std::function<HDRImagePreview*()> m_preview;
};
