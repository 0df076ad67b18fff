/*
 * Holds the exposures of a bracketing series, owns them, keeps them ordered from dark to bright
 * and picks the master from which the synthetic exposures are computed. A new exposure is sorted
 * in on arrival; the master is chosen by a separate UpdateMaster(), which passes through
 * SetMaster() and so recomputes the synthetics. Removing an exposure runs that same chain and then
 * merges again. A synthetic exposure needs a master, so one must be set before the first is added.
 * RememberState() records what the merge depends on, and HasStateChanged() later compares the
 * series with that record.
 */
#include "CExposureSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CExposureSeriesShared.h"
#include "COptions.h"
#include "IWindowSettings.h"
#include "MP_LuminanceStats.h"
#include "MP_Task.h"
#include "Platform.h"

using namespace SeriesShared;

// Follows the most recently built series that is still alive; null when there is none.
CExposureSeries* g_pExposureSeries = nullptr;

namespace {
// Every live series in the order of construction (GUI thread only). The document pointer names
// the most recent one, and falls back to the one before when that goes.
QVector<CExposureSeries*> g_liveSeries;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Snapshot

void CExposureSeries::SState::Remember(const CExposureSeries* series)
{
    // The record has a fixed number of slots; Compare() reports a longer series as changed.
    const int n = std::min<int>(series->m_vExposures.size(), kMaxExposures);
    for (int p = 0; p < n; ++p) {
        const CExposure* e = series->m_vExposures[p];
        m_apExposures[p] = series->m_vExposures[p];
        m_afAverageLuminance[p] = e->m_fAvgLuminance;
        m_afGlobalWeight[p] = e->m_fGlobalWeight;
        m_abActive[p] = e->m_bActive;
        m_abMaster[p] = e->m_bMaster;
        m_abSynthetic[p] = e->m_bSynthetic;
        m_afExposureValue[p] = e->m_fExposureValue;
    }
    // Clears the slots a longer, earlier series may have left. Compare() tests just the pointers
    // there, so the other values can stay.
    for (int p = n; p < kMaxExposures; ++p) m_apExposures[p] = nullptr;
    m_sKernelName = series->m_sKernelName;
    std::memcpy(m_afParameters, series->m_afParameters, sizeof(m_afParameters));
}

bool CExposureSeries::SState::Compare(const CExposureSeries* series) const
{
    // The stored pointers are compared but not followed, so an exposure deleted since then does no
    // harm. Position counts: the same exposures in another order are a change. Pixels and weight
    // maps are not part of the record.
    const int n = series->m_vExposures.size();
    if (n > kMaxExposures) return false;
    for (int p = 0; p < n; ++p) {
        const CExposure* e = series->m_vExposures[p];
        // Exact float comparisons: a NaN on either side is never equal.
        if (m_apExposures[p] != e || !(m_afAverageLuminance[p] == e->m_fAvgLuminance) ||
            !(m_afGlobalWeight[p] == e->m_fGlobalWeight) || !(m_afExposureValue[p] == e->m_fExposureValue) ||
            m_abActive[p] != e->m_bActive || m_abMaster[p] != e->m_bMaster || m_abSynthetic[p] != e->m_bSynthetic)
            return false;
    }
    for (int p = n; p < kMaxExposures; ++p)
        if (m_apExposures[p] != nullptr) return false;
    if (m_sKernelName != series->m_sKernelName) return false;
    for (int r = 0; r < kParameterRows; ++r)
        for (int c = 0; c < kParameterColumns; ++c)
            if (!(m_afParameters[r][c] == series->m_afParameters[r][c])) return false;
    return true;
}

void CExposureSeries::SState::Clear()
{
    for (int p = 0; p < kMaxExposures; ++p) {
        m_apExposures[p] = nullptr;
        m_afAverageLuminance[p] = 0.0f;
        m_afGlobalWeight[p] = 0.0f;
        m_abActive[p] = false;
        m_abMaster[p] = false;
        m_abSynthetic[p] = false;
        m_afExposureValue[p] = 0.0f;
    }
    m_sKernelName.clear();
    std::memset(m_afParameters, 0, sizeof(m_afParameters));
}

// ---------------------------------------------------------------------------------------------
// Life cycle

CExposureSeries::CExposureSeries(bool registerParticipant) : IProject(registerParticipant)
{
    m_vExposures.reserve(kMaxExposures);
    // An exposure decoded again from its file must come back at the size its series loaded it.
    CExposure::SetReloadRescaler([](FIBITMAP* bitmap) {
        // Looked up when the rescaler runs, not captured, because the function outlives the series
        // that installed it. Until a first exposure has fixed the size, the bitmap is returned as
        // it came.
        const CExposureSeries* s = g_pExposureSeries;
        if (!s || s->m_uiWidth == kUnknownSize) return bitmap;
        return commonSize(bitmap, int(s->m_uiWidth), int(s->m_uiHeight), IWindowSettings::Get().LoadOptions());
    });
    g_liveSeries.append(this);
    g_pExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    // The series owns its exposures: whoever wants to keep one must take it out first with
    // Remove() and destroy set to false.
    for (CExposure* e : m_vExposures) delete e;
    m_vExposures.clear();
    m_pMaster = nullptr;
    std::free(m_pusDepthMap);
    m_pusDepthMap = nullptr;
    std::free(m_pcMemoryReserve);
    m_pcMemoryReserve = nullptr;
    // Batch processing builds and drops series of its own while the document lives: when such a
    // series goes, the pointer returns to the document instead of becoming null.
    g_liveSeries.removeOne(this);
    // With document A and batch series B, building B points here to B and dropping it returns to
    // A. A series that is not the current one leaves the pointer alone.
    if (g_pExposureSeries == this) g_pExposureSeries = g_liveSeries.isEmpty() ? nullptr : g_liveSeries.last();
}

// With clear set, the record is emptied after the comparison, so a series holding exposures counts
// as changed until RememberState() runs again.
bool CExposureSeries::HasStateChanged(bool clear)
{
    const bool changed = !m_State.Compare(this);
    if (clear) m_State.Clear();
    return changed;
}

void CExposureSeries::RememberState() { m_State.Remember(this); }

// ---------------------------------------------------------------------------------------------
// Membership

bool CExposureSeries::Exists(const CExposure* exposure) const
{
    return exposure && m_vExposures.contains(const_cast<CExposure*>(exposure));
}

// The series takes ownership of an exposure it accepts. One that is refused because the list is
// full is not deleted here and remains with the caller.
void CExposureSeries::AddExposure(CExposure* exposure)
{
    if (!exposure) return;
    if (m_vExposures.size() >= kMaxExposures) {
        // The merge record has 19 slots: a 20th exposure would be written past it.
        CProgress::AddMessage(0, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        return;
    }
    // The first exposure fixes the sizes of the series; later ones do not alter them. The weight
    // maps are cleared and the luminance is computed with these sizes.
    if (m_vExposures.isEmpty()) {
        m_uiWidth = exposure->m_uiWidth;
        m_uiHeight = exposure->m_uiHeight;
        m_uiPreviewWidth = exposure->m_uiPreviewWidth;
        m_uiPreviewHeight = exposure->m_uiPreviewHeight;
    }
    m_vExposures.append(exposure);
    Sort();
}

namespace {

// The exposure time the file of a loaded exposure carries, 0 when it carries none (a synthetic
// exposure's picture is not its file's).
float fileExposureTime(CExposure* e)
{
    if (e->m_bSynthetic || e->m_sFilePath.isEmpty()) return 0.0f;
    // Fills m_fExposureTime from the tags, so it has to come before the field is read.
    e->GetExif();
    const float t = e->m_fExposureTime;
    return std::isfinite(t) && t > 0.0f ? t : 0.0f;
}

}  // namespace

// Sorts ascending: by the exposure time where both neighbours have one and the times differ,
// otherwise by average luminance. This mix can run in a circle: with A at 0.01 s and luminance
// 0.9, B without a time at 0.5 and C at 0.02 s and 0.1, A precedes C, C precedes B and B precedes
// A. std::sort must not be given such an order, whereas a fixed number of passes ends regardless.
void CExposureSeries::Sort()
{
    const int n = m_vExposures.size();
    std::vector<float> times(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) times[std::size_t(i)] = fileExposureTime(m_vExposures[i]);
    auto after = [&](int p) {
        const float a = times[std::size_t(p)], b = times[std::size_t(p + 1)];
        if (a > 0.0f && b > 0.0f && a != b) return a > b;
        return m_vExposures[p]->m_fAvgLuminance > m_vExposures[p + 1]->m_fAvgLuminance;
    };
    for (int pass = 0; pass < n; ++pass)
        for (int p = 0; p + 1 < n; ++p)
            if (after(p)) {
                std::swap(m_vExposures[p], m_vExposures[p + 1]);
                // The times move along with their exposures, since after() finds both by the same
                // index.
                std::swap(times[std::size_t(p)], times[std::size_t(p + 1)]);
            }
}

// Changes the order of the list alone; the next Sort() may undo it.
void CExposureSeries::ExchangeExposures(int i, int j)
{
    if (i < 0 || j < 0 || i >= m_vExposures.size() || j >= m_vExposures.size()) return;
    std::swap(m_vExposures[i], m_vExposures[j]);
}

int CExposureSeries::GetNumActive() const
{
    int n = 0;
    for (const CExposure* e : m_vExposures)
        if (e->m_bActive) ++n;
    return n;
}

// Goes by the flags in the exposures rather than by m_pMaster; if several are flagged, the last in
// the list counts.
CExposure* CExposureSeries::lastFlaggedMaster() const
{
    CExposure* master = nullptr;
    for (CExposure* e : m_vExposures)
        if (e->m_bMaster) master = e;
    return master;
}

// Chooses the loaded exposure whose luminance lies nearest to a target in the darker part of the
// usable range. For 0.05, 0.2 and 0.6 the first is out of range, the target is 0.7 * 0.2 + 0.3 *
// 0.6 = 0.32, and 0.2 wins with a distance of 0.12.
void CExposureSeries::UpdateMaster()
{
    // A sorted copy, so the order of the series is untouched. The indexes printed below refer to
    // this copy.
    QVector<CExposure*> loaded;
    for (CExposure* e : m_vExposures)
        if (!e->m_bSynthetic) {
            e->m_bMaster = false;
            loaded.append(e);
        }
    // With nothing but synthetic exposures left there is no candidate, and m_pMaster stays as it
    // is.
    if (loaded.isEmpty()) return;
    const int n = loaded.size();
    for (int pass = 0; pass < n; ++pass)
        for (int p = 0; p + 1 < n; ++p)
            if (loaded[p]->m_fAvgLuminance > loaded[p + 1]->m_fAvgLuminance) std::swap(loaded[p], loaded[p + 1]);

    const bool log = timingOutput();
    if (log) std::printf("UpdateMaster()\n");
    float minLum = 1.0f, maxLum = 0.0f;
    bool inRange = false;
    for (int i = 0; i < n; ++i) {
        const float lum = loaded[i]->m_fAvgLuminance;
        if (lum >= 0.07f && lum <= 0.9f) {
            minLum = std::min(minLum, lum);
            maxLum = std::max(maxLum, lum);
            inRange = true;
            if (log) std::printf("->Exposure: %d - Lum: %f\n", i, lum);
        } else if (log) {
            std::printf("  Exposure: %d - Lum: %f\n", i, lum);
        }
    }
    const float base = inRange ? 0.7f * minLum + 0.3f * maxLum : 0.25f;
    if (log) std::printf("MinLum: %f - MaxLum: %f -> BaseLum: %f\n", minLum, maxLum, base);

    // The middle exposure is the fallback when no distance is below 1. Since the test is strict,
    // the darker of two equally near exposures is taken.
    int chosen = n / 2;
    float best = 1.0f;
    for (int i = 0; i < n; ++i) {
        const float d = std::fabs(loaded[i]->m_fAvgLuminance - base);
        if (d < best) {
            best = d;
            chosen = i;
        }
    }
    if (log) std::printf("Masterindex: %d - Lum: %f\n", chosen, loaded[chosen]->m_fAvgLuminance);
    SetMaster(loaded[chosen]);
}

void CExposureSeries::SetMaster(CExposure* exposure)
{
    if (!exposure) return;
    CExposure* previous = m_pMaster;
    // Follows the old pointer, so a deleted master must not remain in m_pMaster; Remove() resets
    // it for this reason.
    if (previous) previous->m_bMaster = false;
    m_pMaster = exposure;
    exposure->m_bMaster = true;
    // Choosing the same master again just restores the flag UpdateMaster() cleared and spares the
    // synthetics a new computation. m_pMaster is already set here, as UpdateSynthetics() reads it.
    if (previous != exposure) {
        UpdateSynthetics();
        exposure->GetExif();
    }
}

// Recomputes the synthetic exposures from the current master, with the exposure value they already
// have. A synthetic master is left out, as it would be its own source.
void CExposureSeries::UpdateSynthetics()
{
    if (!m_pMaster) return;
    for (CExposure* e : m_vExposures)
        if (e->m_bSynthetic && e != m_pMaster) e->Synthetic(m_pMaster, e->m_fExposureValue);
}

// Without a source it creates a new synthetic exposure; with one it switches that exposure between
// synthetic and loaded. The result tells whether the series is full, not whether the call
// succeeded: a failure with room left returns false just like a success.
bool CExposureSeries::AddSynthetic(CExposure* source, float exposureValue, bool append, bool merge)
{
    if (source) {
        if (source == m_pMaster || !Exists(source)) return m_vExposures.size() >= kMaxExposures;
        bool ok;
        if (source->m_bSynthetic) {
            ok = source->Synthetic(nullptr, -1.0f);
            if (ok) {
                // UpdateMaster() and Sort() treat synthetic and loaded exposures differently, so
                // both results can change after the switch.
                UpdateMaster();
                Sort();
            }
        } else {
            ok = source->Synthetic(m_pMaster, -1.0f);
        }
        if (!ok) {
            // Deletes the source, so the caller's pointer is dead afterwards. Remove() has merged
            // what is left, hence the return before the merge below.
            Remove(source, true, false);
            return m_vExposures.size() >= kMaxExposures;
        }
    } else {
        if (m_vExposures.size() >= kMaxExposures) return true;
        if (!m_pMaster) return false;
        if (!CreateDummyBuffer()) {
            postOutOfMemory(2);
            // Needed although the allocation failed, because CreateDummyBuffer() counts the
            // request in that case too.
            ClearDummyBuffer();
            return false;
        }
        auto* synthetic = new CExposure;
        const bool ok = synthetic->Synthetic(m_pMaster, exposureValue);
        ClearDummyBuffer();
        if (!ok) {
            delete synthetic;
            return false;
        }
        // The caller picks the dark or the bright end; no sorting takes place here.
        if (append)
            m_vExposures.append(synthetic);
        else
            m_vExposures.prepend(synthetic);
    }
    if (merge && COptions::getInstance()->m_bRealTime) HDR(false, true);
    return m_vExposures.size() >= kMaxExposures;
}

// Unless destroy is set, the exposure passes to the caller. The master is spared unless evenMaster
// is set.
void CExposureSeries::Remove(CExposure* exposure, bool destroy, bool evenMaster)
{
    if (!exposure || !Exists(exposure)) return;
    if (!evenMaster && exposure == m_pMaster) return;
    m_vExposures.removeOne(exposure);
    // Reset before the deletion and before UpdateMaster(), whose SetMaster() would otherwise write
    // to the old master. With no previous master, the synthetics are recomputed from the new one.
    if (exposure == m_pMaster) m_pMaster = nullptr;
    if (destroy) delete exposure;
    if (!m_vExposures.isEmpty()) {
        UpdateMaster();
        HDR(false, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Accessors

QString CExposureSeries::GetFileName(int i) const
{
    // The clamp needs a last index of at least 0, so an empty series is handled first. Otherwise
    // an index out of range gives the nearest end: -1 the first exposure, 99 the last.
    if (m_vExposures.isEmpty()) return QString();
    return m_vExposures[std::clamp(i, 0, int(m_vExposures.size()) - 1)]->m_sFileName;
}

// The buffer remains the property of the exposure. Preview or full size follows the global option,
// so the caller must use the matching dimensions.
unsigned short* CExposureSeries::GetExposureBuffer(int i) const
{
    if (m_vExposures.isEmpty()) return nullptr;
    const CExposure* e = m_vExposures[std::clamp(i, 0, int(m_vExposures.size()) - 1)];
    return COptions::getInstance()->m_bPreviewBuffer ? e->m_pusPreviewBuffer : e->m_pusBuffer;
}

unsigned short* CExposureSeries::GetAWeightBuffer(int i) const
{
    if (m_vExposures.isEmpty()) return nullptr;
    const CExposure* e = m_vExposures[std::clamp(i, 0, int(m_vExposures.size()) - 1)];
    return COptions::getInstance()->m_bPreviewBuffer ? e->m_pusAutoWeightPreview : e->m_pusAutoWeight;
}

short* CExposureSeries::GetMWeightBuffer(int i) const
{
    if (m_vExposures.isEmpty()) return nullptr;
    const CExposure* e = m_vExposures[std::clamp(i, 0, int(m_vExposures.size()) - 1)];
    return COptions::getInstance()->m_bPreviewBuffer ? e->m_psManualWeightPreview : e->m_psManualWeight;
}

void CExposureSeries::ClearManualWeightmaps()
{
    for (CExposure* e : m_vExposures) {
        if (e->m_psManualWeight)
            std::memset(e->m_psManualWeight, 0, std::size_t(m_uiWidth) * m_uiHeight * sizeof(short));
        if (e->m_psManualWeightPreview)
            std::memset(e->m_psManualWeightPreview, 0,
                        std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight * sizeof(short));
    }
}

void CExposureSeries::RemoveFullSizeBuffer()
{
    // The full-size buffer is given up just while the preview is in use. This is the buffer of the
    // series; those of the exposures are kept.
    if (!COptions::getInstance()->m_bPreviewBuffer) return;
    std::free(m_pusBuffer);
    m_pusBuffer = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Memory reserve and luminance weights

bool CExposureSeries::CreateDummyBuffer()
{
    if (!m_pcMemoryReserve)
        m_pcMemoryReserve = static_cast<unsigned char*>(std::malloc(std::size_t(Platform::kBuild.memoryReserveBytes)));
    ++m_iMemoryReserveCount;
    return m_pcMemoryReserve != nullptr;
}

void CExposureSeries::ClearDummyBuffer()
{
    // A surplus call must not push the count below zero, or the next request would not be matched
    // correctly.
    if (m_iMemoryReserveCount == 0) return;
    if (--m_iMemoryReserveCount == 0) {
        std::free(m_pcMemoryReserve);
        m_pcMemoryReserve = nullptr;
    }
}

void CExposureSeries::CreateLuminanceRGBFromMaster()
{
    CExposure* master = lastFlaggedMaster();
    // The automatic weights need the master's full-size pixels; without them, or with the option
    // off, the slider values apply.
    if (IWindowSettings::Get().OptionsWindow().autoLuminance && master && master->m_pusBuffer) {
        const double t0 = MP_UI_GetActualTime();
        MP_UI_SetLuminanceRGBFromBuffer(master->m_pusBuffer, int(m_uiWidth), int(m_uiHeight), 1);
        MP_PrintTiming(MP_UI_CalcTimeDifference(t0), "CreateLuminanceRGBFromMaster");
    } else {
        IWindowSettings::Get().SetLuminanceRGBBySliderValues();
    }
}

bool CExposureSeries::caseInsensitiveLessThan(const QString& a, const QString& b) { return a.toLower() < b.toLower(); }

// The same test with the arguments exchanged, so names that differ just in case are neither less
// nor greater, as sorting requires.
bool CExposureSeries::caseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    return b.toLower() < a.toLower();
}
