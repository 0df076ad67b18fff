#pragma once
// CRunProgress: the main window's progress windows for the document session's runs. Each run is one
// progress scope of as many categories as the run has steps, named by the run's title (the scope's
// own "Fortschritt" without one); its post-processing step opens the post-processing categories (5,
// 12 and 13) with their message and the "Tonemapping" title.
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

private:
    quint32 m_uiDelay;
    std::vector<std::unique_ptr<HDRProgressThread>> m_vScopes;  // the open runs' scopes, innermost last
};
