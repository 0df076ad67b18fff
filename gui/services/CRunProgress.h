#pragma once
// CRunProgress: the main window's progress windows for the document session's runs. Each run is one
// progress scope of as many categories as the run has steps, named by the run's title (the scope's
// own "Fortschritt" without one); its post-processing step opens the post-processing categories (5,
// 12 and 13) with their message and the "Tonemapping" title. The drawing of missing texture files is a
// scope of its own, category 28, with the "Texturen" title.
//
// Threading: GUI thread only.
#include <QtGlobal>
#include <memory>
#include <vector>

#include "IRunSteps.h"

class HDRProgressThread;

class CRunProgress : public IRunSteps {
public:
    // delayMs: how long a scope waits before its window appears.
    explicit CRunProgress(quint32 delayMs);
    ~CRunProgress() override;
    CRunProgress(const CRunProgress&) = delete;
    CRunProgress& operator=(const CRunProgress&) = delete;

    bool RunOpened(int steps, const QString& title) override;
    void PostProcessingStarted() override { OpenPostProcessingCategories(); }
    void RunClosed() override;

    // Opens the post-processing categories in the live scope.
    static void OpenPostProcessingCategories();
    // The texture library's progress while it draws missing files: the scope opens at 0 of total and
    // closes at total of total.
    void TexturesDrawn(int done, int total);
    static constexpr unsigned kTextureCategory = 28;

private:
    quint32 m_uiDelay;
    std::vector<std::unique_ptr<HDRProgressThread>> m_vScopes;  // the open runs' scopes, innermost last
    std::unique_ptr<HDRProgressThread> m_pTextureScope;         // while texture files are drawn
};
