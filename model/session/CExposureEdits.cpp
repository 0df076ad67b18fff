/*
 * Applies edits to the exposures of the session's open series. Each edit first checks that a
 * series is open and that the given exposure belongs to it. SetExposureValue and AddSynthetic hand
 * their work to the session's Run as a lambda that writes its outcome into a captured local, so a
 * refused run leaves that local at its initial value. Weight and activation changes skip Run and
 * act directly.
 */
#include "CExposureEdits.h"

#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "IWindowSettings.h"

namespace {

// The steps of an edit's run: a new exposure value re-exposes and merges, a deletion is one step.
constexpr int kExposureValueSteps = 2;
constexpr int kDeleteSteps = 1;

}  // namespace

bool CExposureEdits::RealTime() { return COptions::getInstance()->m_bRealTime; }

bool CExposureEdits::inSeries(const CExposure* exposure) const
{
    return exposure && m_session.Series() && m_session.Series()->Exists(exposure);
}

CExposureEdits::EMerge CExposureEdits::MergeNowOrLater(bool force)
{
    if (!RealTime()) return EMerge::eLater;
    return m_session.Merge(force) ? EMerge::eMerged : EMerge::eFailed;
}

CExposureEdits::EMerge CExposureEdits::SetExposureValue(CExposure* exposure, float value)
{
    // inSeries must come first: it also rejects null, so the exposure can be dereferenced after
    // it.
    if (!inSeries(exposure) || value == exposure->m_fExposureValue) return EMerge::eNone;
    EMerge merge = EMerge::eNone;
    m_session.Run(kExposureValueSteps, [&] {
        CExposureSeries& series = *m_session.Series();
        // Has to precede the change, so that the state remembered is the one before the edit.
        series.RememberState();
        if (exposure->m_bSynthetic) {
            exposure->Synthetic(series.Master(), value);
        } else {
            exposure->ReExpose(value);
            if (exposure == series.Master()) series.UpdateSynthetics();
        }
        merge = MergeNowOrLater(false);
        // eLater counts as success; only a merge that was tried and did not finish makes the step
        // return false.
        return merge != EMerge::eFailed;
    });
    return merge;
}

bool CExposureEdits::SetGlobalWeight(CExposure* exposure, float weight)
{
    if (!inSeries(exposure)) return false;
    m_session.Series()->RememberState();
    exposure->m_fGlobalWeight = weight;
    return m_session.Series()->HasStateChanged(false);
}

bool CExposureEdits::SetActive(CExposure* exposure, bool active)
{
    if (!inSeries(exposure)) return false;
    m_session.Series()->RememberState();
    exposure->m_bActive = active;
    m_session.AnnounceExposuresChanged();
    return true;
}

bool CExposureEdits::Delete(CExposure* exposure)
{
    if (!inSeries(exposure)) return false;
    return m_session.Run(kDeleteSteps, [&] {
        // Weight colours and the session's references are dropped while the exposure is still in
        // the series, so they no longer point to it when Remove runs.
        m_session.WeightColorExposures().fill(nullptr);
        m_session.ForgetExposure(exposure);
        m_session.Series()->Remove(exposure, true, false);
        m_session.AnnounceExposuresChanged();
        return true;
    }) == CDocumentSession::ERunEnd::eDone;
}

int CExposureEdits::SyntheticCategories(const CExposure* source)
{
    if (!source || !source->m_bSynthetic || source->m_sFilePath.isEmpty()) return 1;
    const SLoadOptions o = IWindowSettings::Get().LoadOptions();
    // With alignment and alignShift on, optimize on and deGhost off this gives 2 + 1 + 1 + 0 = 4.
    // The alignment switch adds nothing unless one of its four sub-options is on too.
    return 2 + (o.alignment && (o.alignShift || o.alignRotate || o.alignZoom || o.alignMicroDetails) ? 1 : 0) +
           (o.optimize ? 1 : 0) + (o.deGhost ? 1 : 0);
}

CExposureEdits::SSynthetic CExposureEdits::AddSynthetic(CExposure* source)
{
    SSynthetic result;
    CExposureSeries* series = m_session.Series();
    if (!series || (source && !series->Exists(source))) return result;
    m_session.Run(SyntheticCategories(source), [&] {
        result.done = true;
        const int count = series->Count();
        // Both cases are settled before the series is touched. A null or non-synthetic source
        // matches neither.
        const bool realign = source && source->m_bSynthetic && !source->m_sFilePath.isEmpty();
        result.weightsCleared = source && source->m_bSynthetic && source->m_sFilePath.isEmpty();
        if (result.weightsCleared && m_session.DisplayedExposure() == source)
            m_session.SetDisplayedExposure(nullptr, m_session.DisplayedExposureColour());
        series->AddSynthetic(source, -1.0f, true, true);
        if (realign) {
            series->AlignAndOptimizeFromDialog(source);
            // Calls Merge directly rather than MergeNowOrLater, so this merge runs even with
            // real-time mode off.
            m_session.Merge(false);
        }
        if (result.weightsCleared) m_session.WeightColorExposures().fill(nullptr);
        result.countChanged = series->Count() != count;
        m_session.AnnounceExposuresChanged();
        return true;
    });
    return result;
}
