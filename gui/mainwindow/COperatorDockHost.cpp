/*
 * Forwards the dock's requests to whichever object can answer them: the main window for commands,
 * the document session for the merged picture and most options, the preview for its mode switch.
 * It keeps no state beyond two references and a function that fetches the current preview.
 * Requests that need a preview or an exposure series check for it at call time.
 */
#include "COperatorDockHost.h"

#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "CMergeDynamics.h"
#include "COptions.h"
#include "CViewEngineLink.h"
#include "COptionsStore.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "ISeriesWindows.h"

// The window and the session are held by reference and must outlive this object.
COperatorDockHost::COperatorDockHost(HDRMainWindow& window, CDocumentSession& session,
                                     std::function<HDRImagePreview*()> preview)
    : m_window(window), m_session(session), m_preview(std::move(preview))
{}

void COperatorDockHost::DeGhostFull(bool recalc) { m_window.DeGhostFull(recalc); }

void COperatorDockHost::DeGhostErase(bool recalc) { m_window.DeGhostErase(recalc); }

void COperatorDockHost::DeGhostHDROnly() { m_window.DeGhostHDROnly(); }

float COperatorDockHost::MergedLuminance()
{
    int width = 0, height = 0;
    const unsigned short* merged = m_session.MergedBuffer(&width, &height);
    return CMergeDynamics::MeanLuminance(merged, width, height);
}

bool COperatorDockHost::DynamicRange(float* ratio) const
{
    // Without a series, *ratio stays as the caller left it.
    if (!m_session.Series()) return false;
    *ratio = m_session.Series()->m_fDynamicRange;
    return true;
}

bool COperatorDockHost::PreviewMode() const { return COptions::getInstance()->m_bPreviewBuffer; }

bool COperatorDockHost::PreviewButtonVisible() const
{
    // Fetched anew on each call and possibly null; without a preview the button counts as hidden.
    const HDRImagePreview* view = m_preview();
    return view && view->PreviewButtonVisible();
}

void COperatorDockHost::TogglePreviewMode()
{
    if (HDRImagePreview* view = m_preview()) view->TogglePreviewMode();
}

void COperatorDockHost::BlockUserInput(bool on) { CViewEngineLink::SetBlockUserMode(on ? 1 : 0); }

void COperatorDockHost::CountUsage(const QString& key) { ISeriesWindows::Get().RecordStatistic(key, 1); }

bool COperatorDockHost::SafetyQuestions() const { return m_session.Options().m_bAutoSafeBox; }

QString COperatorDockHost::DialogStartFolder() const
{
    const COptionsStore& options = m_session.Options();
    if (!options.GetPath(COptionsStore::ePATH_RESULTS).isEmpty()) return options.GetPath(COptionsStore::ePATH_PRESETS);
    return m_window.rememberedDialogFolder();
}

void COperatorDockHost::SendToImportApplication() { m_window.SendToImportApplication(); }

void COperatorDockHost::SaveDepthMap() { m_window.SaveDepthMap(); }

// QWidget::close returns false when the close event was refused, so the window may still be open.
bool COperatorDockHost::CloseMainWindow() { return m_window.close(); }
