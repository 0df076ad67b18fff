/*
 * Connects the post-processing dock to the main window through a set of callbacks that the window
 * passes in at construction. Most methods test their callback and forward the call; an empty one
 * turns the call into nothing, false or -1. Windows and the image view are asked for anew on each
 * call and never kept, so one that is built late or replaced is still found. Preview mode, usage
 * counts, time and event processing go straight to the program's own services and need no
 * callback.
 */
#include "CPostProcessingDockHost.h"

#include <QCoreApplication>

#include "CEngineState.h"
#include "CGeometryPainter.h"
#include "COptions.h"
#include "CTextureSelector.h"
#include "HDRGradientWindow.h"
#include "HDRImagePreview.h"
#include "ISeriesWindows.h"

bool CPostProcessingDockHost::PreviewMode() const { return COptions::getInstance()->m_bPreviewBuffer; }

void CPostProcessingDockHost::TogglePreviewMode()
{
    // Two things can be missing here: the getter itself, whose call would throw
    // std::bad_function_call when empty, and the view it returns. Both end as a null view, and the
    // call does nothing.
    if (HDRImagePreview* view = m_parts.preview ? m_parts.preview() : nullptr) view->TogglePreviewMode();
}

void CPostProcessingDockHost::CountUsage(const QString& key) { ISeriesWindows::Get().RecordStatistic(key, 1); }

void CPostProcessingDockHost::MarkDocumentChanged()
{
    if (m_parts.documentChanged) m_parts.documentChanged();
}

void CPostProcessingDockHost::SetPreviewText(const QString& text)
{
    if (HDRImagePreview* view = m_parts.preview ? m_parts.preview() : nullptr) view->SetDisplayText(text);
}

void CPostProcessingDockHost::RepaintPreview()
{
    if (HDRImagePreview* view = m_parts.preview ? m_parts.preview() : nullptr) view->repaint();
}

bool CPostProcessingDockHost::EditGeometry(IGeometryPicker& picker, const QString& caption)
{
    // qobject_cast passes null through, so a missing getter, a missing window and a window of
    // another class all give a null editor and the result false.
    auto* editor = qobject_cast<CGeometryPainter*>(m_parts.geometryEditor ? m_parts.geometryEditor() : nullptr);
    return editor && editor->Show(&picker, caption);
}

int CPostProcessingDockHost::ChooseGradient()
{
    auto* chooser = qobject_cast<HDRGradientWindow*>(m_parts.gradientWindow ? m_parts.gradientWindow() : nullptr);
    if (!chooser) return -1;
    // exec() blocks until the dialog is closed, so the index must be read after it. Its return
    // code is not used; the index alone carries the choice, and -1 above stands for no chooser.
    chooser->exec();
    return chooser->SelectedIndex;
}

double CPostProcessingDockHost::Now() const { return CEngineState::Now(); }

// Handlers of waiting events run before this returns, so the calling dock must be ready to be
// entered again from here.
void CPostProcessingDockHost::ProcessEvents() { QCoreApplication::processEvents(); }

int CPostProcessingDockHost::ChooseTexture(int minimum, int maximum, int value)
{
    auto* selector = m_parts.textureSelector ? qobject_cast<CTextureSelector*>(m_parts.textureSelector()) : nullptr;
    return selector ? selector->Show(minimum, maximum, value) : -1;
}

void CPostProcessingDockHost::StopAllPreviews()
{
    if (m_parts.previews) m_parts.previews(false);
}

void CPostProcessingDockHost::CreateAllPreviews()
{
    if (m_parts.previews) m_parts.previews(true);
}

void CPostProcessingDockHost::SetAllStructureData(const SStructureHandOver& data)
{
    if (m_parts.structure) m_parts.structure(data);
}

void CPostProcessingDockHost::SetAllGreyScale(float hue, float intensity)
{
    if (m_parts.greyScale) m_parts.greyScale(hue, intensity);
}

void CPostProcessingDockHost::SetAllFilmTypes(int index)
{
    if (m_parts.filmTypes) m_parts.filmTypes(index);
}

void CPostProcessingDockHost::PrepareMerge()
{
    if (m_parts.prepareMerge) m_parts.prepareMerge();
}

void CPostProcessingDockHost::DeGhost(bool full)
{
    if (m_parts.deGhost) m_parts.deGhost(full);
}

void CPostProcessingDockHost::RerunMerge()
{
    if (m_parts.rerunMerge) m_parts.rerunMerge();
}

bool CPostProcessingDockHost::PointerOverPicture() const
{
    const HDRImagePreview* view = m_parts.preview ? m_parts.preview() : nullptr;
    // Without a view the pointer counts as not over the picture.
    return view && view->PointerOverPicture();
}

bool CPostProcessingDockHost::PostProcessedViewShown() const
{
    return m_parts.postProcessedView && m_parts.postProcessedView();
}

void CPostProcessingDockHost::SendToImportApplication()
{
    if (m_parts.sendToHost) m_parts.sendToHost();
}

bool CPostProcessingDockHost::CloseMainWindow() { return m_parts.closeWindow && m_parts.closeWindow(); }

void CPostProcessingDockHost::StoreUndoPoint()
{
    if (m_parts.undoPoint) m_parts.undoPoint();
}

bool CPostProcessingDockHost::PresetsShown() const { return m_parts.presetsShown && m_parts.presetsShown(); }

bool CPostProcessingDockHost::RunStencilWindow() { return m_parts.stencilWindow && m_parts.stencilWindow(); }

bool CPostProcessingDockHost::RunSelectivePainter() { return m_parts.selectivePainter && m_parts.selectivePainter(); }

void CPostProcessingDockHost::CalcWebAnim(bool copyMetadata, int quality, int frameWidth, const QString& author,
                                          const QString& title)
{
    // The callback's type names no parameters: quality and frameWidth are both int, author and
    // title both QString. A swapped pair would still compile, so the order must be kept here and
    // in the window.
    if (m_parts.webAnimation) m_parts.webAnimation(copyMetadata, quality, frameWidth, author, title);
}

void CPostProcessingDockHost::CalcVideoAnim(bool copyMetadata, int quality, int frameWidth, const QString& author,
                                            const QString& title)
{
    if (m_parts.videoAnimation) m_parts.videoAnimation(copyMetadata, quality, frameWidth, author, title);
}
