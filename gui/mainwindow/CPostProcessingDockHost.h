#pragma once
// CPostProcessingDockHost: the main window's side of the post-processing dock: preview mode and the image view's
// preview button and display text, usage counters, the document-changed marks before a slider sweep, the
// shape-area editor and the gradient chooser of the geometry buttons, the presets dock's previews and the
// pointer over the picture, the hand-back to the host application and the animations. GUI thread only.
#include <QString>
#include <functional>

#include "IHostHandBack.h"
#include "IPostProcessingDockHost.h"

class HDRImagePreview;
class QDialog;

class CPostProcessingDockHost : public IPostProcessingDockHost, public IHostHandBack {
public:
    struct SWindowParts {
        std::function<QDialog*()> gradientWindow;          // the window's gradient preset window
        std::function<HDRImagePreview*()> preview;         // the image view (may be null)
        std::function<QDialog*()> geometryEditor;          // the window's shape-area editor
        std::function<void()> documentChanged;             // save action, change counter, title
        std::function<QDialog*()> textureSelector;         // the window's texture selector
        std::function<void(bool)> previews;                // the presets dock's previews: true starts, false stops
        std::function<void()> sendToHost;                  // the window's SendToImportApplication
        std::function<bool()> closeWindow;                 // the window's close
        std::function<bool()> postProcessedView;           // the post-processed result is on screen
        std::function<void(const SStructureHandOver&)> structure;  // the presets dock's SetAllStructureData
        std::function<void(float, float)> greyScale;               // the presets dock's SetAllGreyScale
        std::function<void(int)> filmTypes;                        // the presets dock's SetAllFilmTypes
        std::function<void()> prepareMerge;                        // snapshot, then the operator into the series
        std::function<void(bool)> deGhost;                         // DeGhostFull / DeGhostErase without a merge
        std::function<void()> rerunMerge;                          // UpdateHDRForced(false)
        std::function<void()> undoPoint;                           // the window's SetUndo
        std::function<bool()> presetsShown;                        // the presets dock exists and is visible
        std::function<bool()> stencilWindow;                       // CStencilPainter::Show on the result buffer
        std::function<bool()> selectivePainter;                    // CSelectivePainter::Show
        // The window's CalcWebAnim and CalcVideoAnim.
        std::function<void(bool, int, int, const QString&, const QString&)> webAnimation;
        std::function<void(bool, int, int, const QString&, const QString&)> videoAnimation;
    };
    explicit CPostProcessingDockHost(SWindowParts parts) : m_parts(std::move(parts)) {}

    bool PreviewMode() const override;
    void TogglePreviewMode() override;
    void CountUsage(const QString& key) override;
    void MarkDocumentChanged() override;
    void SetPreviewText(const QString& text) override;
    void RepaintPreview() override;
    bool EditGeometry(IGeometryPicker& picker, const QString& caption) override;
    int ChooseGradient() override;
    int ChooseTexture(int minimum, int maximum, int value) override;
    double Now() const override;
    void ProcessEvents() override;
    void StopAllPreviews() override;
    void CreateAllPreviews() override;
    void SetAllStructureData(const SStructureHandOver& data) override;
    void SetAllGreyScale(float hue, float intensity) override;
    void SetAllFilmTypes(int index) override;
    void PrepareMerge() override;
    void DeGhost(bool full) override;
    void RerunMerge() override;
    void StoreUndoPoint() override;
    bool PresetsShown() const override;
    bool RunStencilWindow() override;
    bool RunSelectivePainter() override;
    bool PointerOverPicture() const override;
    bool PostProcessedViewShown() const override;
    void CalcWebAnim(bool copyMetadata, int quality, int frameWidth, const QString& author,
                     const QString& title) override;
    void CalcVideoAnim(bool copyMetadata, int quality, int frameWidth, const QString& author,
                       const QString& title) override;
    void SendToImportApplication() override;
    bool CloseMainWindow() override;

private:
    SWindowParts m_parts;
};
