#pragma once
// CPostProcessingDockStandInHost: the window's side of the post-processing dock while none is set:
// preview mode on, no editor, no chooser, no retouch window, every hand-over and animation dropped. Hosts that care
// about a few calls (tests, benches) derive from it and override those.
#include <QCoreApplication>
#include <QString>

#include "CEngineState.h"
#include "IPostProcessingDockHost.h"

class CPostProcessingDockStandInHost : public IPostProcessingDockHost {
public:
    bool PreviewMode() const override { return true; }
    void TogglePreviewMode() override {}
    void CountUsage(const QString&) override {}
    void MarkDocumentChanged() override {}
    void SetPreviewText(const QString&) override {}
    void RepaintPreview() override {}
    bool EditGeometry(IGeometryPicker&, const QString&) override { return false; }
    int ChooseGradient() override { return -1; }
    int ChooseTexture(int, int, int) override { return -1; }
    double Now() const override { return CEngineState::Now(); }
    void ProcessEvents() override { QCoreApplication::processEvents(); }
    void StopAllPreviews() override {}
    void CreateAllPreviews() override {}
    void SetAllStructureData(const SStructureHandOver&) override {}
    void SetAllGreyScale(float, float) override {}
    void SetAllFilmTypes(int) override {}
    void PrepareMerge() override {}
    void DeGhost(bool) override {}
    void RerunMerge() override {}
    void StoreUndoPoint() override {}
    bool PresetsShown() const override { return false; }
    bool RunStencilWindow() override { return false; }
    bool RunSelectivePainter() override { return false; }
    bool PointerOverPicture() const override { return false; }
    bool PostProcessedViewShown() const override { return false; }
    void CalcWebAnim(bool, int, int, const QString&, const QString&) override {}
    void CalcVideoAnim(bool, int, int, const QString&, const QString&) override {}
};
