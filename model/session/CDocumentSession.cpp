/*
 * Carries one document from decoded files or a project through merging and post-processing to the
 * pictures shown. Decoding or a project fills the series, a merge produces its picture, a preset
 * works on a copy of that picture in the work buffers, and the buffer getters choose between the
 * two by view and size. An outer layer of methods wraps the working ones in a run that an observer
 * can refuse before anything is touched. A change counter ties these paths together: code that
 * alters the document or its result has to raise it through noteChange, or a save could write an
 * outdated kept picture.
 */
#include "CDocumentSession.h"

#include <FreeImage.h>
#include <QDateTime>
#include <QMetaMethod>
#include <QSize>
#include <QStandardPaths>
#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "CAddonRegistry.h"
#include "CDialogFolders.h"
#include "CEngineSession.h"
#include "CEngineLink.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CHistoryStore.h"
#include "CImageLoader.h"
#include "CLoadRequest.h"
#include "CLoadThread.h"
#include "COptionsStore.h"
#include "CPicturePng.h"
#include "CPostProcessing.h"
#include "CRestorePoints.h"
#include "CTextureLibrary.h"
#include "CUndoTimeline.h"
#include "IWindowSettings.h"

namespace {

// The common answer for "no picture". Either pointer may be null, so a getter can pass on its own
// optional arguments unchecked, and a caller that reads the size without testing the buffer finds
// 0 x 0 rather than an old value.
const unsigned short* noBuffer(int* width, int* height)
{
    if (width) *width = 0;
    if (height) *height = 0;
    return nullptr;
}

// Sets a run's busy state for the time of a scope.
class BusyScope {
public:
    // The closing signal comes from the destructor, so an early return inside the scope, as in
    // RunPostProcessing when the work buffers cannot be set up, still ends the busy state.
    explicit BusyScope(CDocumentSession& session) : m_session(session) { emitBusy(true); }
    ~BusyScope() { emitBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    void emitBusy(bool busy) { emit m_session.busyChanged(busy); }
    CDocumentSession& m_session;
};

// The steps a run reports: its merge takes one, its post-processing three.
constexpr int kMergeSteps = 1;
// Has to match what post-processing reports to the observer; RunRemerge adds it to the merge step,
// giving 1 + 3 = 4 steps when a preset follows.
constexpr int kPostProcessingSteps = 3;

// One run as the observer sees it, for the time of a scope: opened (or refused) at the start,
// closed at the end whatever happened.
class RunScope {
public:
    // Without an observer the run counts as open, so silent runs go ahead. The destructor does not
    // look at m_bOpen: an observer receives RunClosed for a refused opening too and has to expect
    // that pairing.
    RunScope(IRunSteps* steps, int count, const QString& title = QString())
        : m_pSteps(steps), m_bOpen(!steps || steps->RunOpened(count, title))
    {}
    ~RunScope()
    {
        if (m_pSteps) m_pSteps->RunClosed();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    bool Open() const { return m_bOpen; }
    void PostProcessingStarted()
    {
        if (m_pSteps) m_pSteps->PostProcessingStarted();
    }

private:
    IRunSteps* m_pSteps;
    bool m_bOpen;
};

// Only for runs that were opened: eSkipped and eRefused are returned directly by the callers
// before any work starts.
CDocumentSession::ERunEnd runEnd(bool done)
{
    return done ? CDocumentSession::ERunEnd::eDone : CDocumentSession::ERunEnd::eNotDone;
}

}  // namespace

// Members are built in the order of their declaration, so CUndoTimeline receives *this before the
// options, folders, add-ons and textures exist; its constructor must not reach for them through
// the session. The options and the add-on registry have to precede the objects that are given a
// reference to them.
CDocumentSession::CDocumentSession(const QString& settingsPath, QObject* parent)
    : QObject(parent),
      m_sSettingsPath(settingsPath),
      m_pUndo(new CUndoTimeline(*this, this)),
      m_pOptions(std::make_unique<COptionsStore>(settingsPath)),
      m_pDialogFolders(std::make_unique<CDialogFolders>(settingsPath, *m_pOptions)),
      m_pAddons(std::make_unique<CAddonRegistry>(settingsPath)),
      m_pTextures(std::make_unique<CTextureLibrary>(*m_pAddons))
{
    // Runs inside Close, before the series is deleted. It is not reached when the session itself
    // is destroyed, as the destructor does not emit documentClosing.
    connect(this, &CDocumentSession::documentClosing, this, [this] { m_pTextures->FreeAllTextures(); });
    // Texture files the data folder lacks are drawn by the texture script installed beside it, on first need.
    m_pTextures->SetDrawer(
        CTextureLibrary::ScriptDrawer([] { return CEngineSession::TextureFolder() + "../tools/make_textures.py"; }),
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/brelvio-textures/");
}

// Deletes the series directly instead of calling Close, so no listener is called back into a
// session that is being taken apart. The body runs before the members go, so the stores and work
// buffers still exist while the series is destroyed.
CDocumentSession::~CDocumentSession() { delete m_pSeries; }

bool CDocumentSession::HasExposures() const { return m_pSeries && m_pSeries->Count() > 0; }

// Copies the values, so the caller's array may go afterwards, but it must hold all rows times
// columns floats (11 x 256 = 2816). An open series is not touched; it gets the choice at the next
// TakeMergeOperator.
void CDocumentSession::SetMergeOperator(const QString& name, const float* parameters)
{
    noteChange();
    m_sMergeKernelName = name;
    const int count = CExposureSeries::kParameterRows * CExposureSeries::kParameterColumns;
    m_vMergeParameters = QVector<float>(parameters, parameters + count);
}

void CDocumentSession::TakeMergeOperator(CExposureSeries& series) const
{
    series.m_sKernelName = m_sMergeKernelName;
    // While no parameters were given the rows of the series stay as they are: zero after
    // PrepareSeries, or whatever reading the project left in them after OpenProject.
    if (!m_vMergeParameters.isEmpty())
        std::copy(m_vMergeParameters.cbegin(), m_vMergeParameters.cend(), &series.m_afParameters[0][0]);
}

// Reuses the open series, so loading adds to it. A series made here is not announced: the caller
// has to emit documentChanged once it is filled, or close it again if it stays empty.
CExposureSeries& CDocumentSession::PrepareSeries()
{
    if (!m_pSeries) m_pSeries = new CExposureSeries();
    // Must come before TakeMergeOperator, which would otherwise have its rows wiped. Clearing
    // first also keeps an earlier operator's values from surviving when there are no parameters to
    // copy.
    std::fill(&m_pSeries->m_afParameters[0][0],
              &m_pSeries->m_afParameters[0][0] + CExposureSeries::kParameterRows * CExposureSeries::kParameterColumns,
              0.0f);
    TakeMergeOperator(*m_pSeries);
    return *m_pSeries;
}

void CDocumentSession::TakeSeries(CExposureSeries* series)
{
    // Taking the series that is already open must end here, since Close would delete the very
    // object being taken.
    if (series == m_pSeries) return;
    // Close emits documentChanged as well, so listeners hear it twice: first with no series open,
    // then with the new one in place.
    Close();
    noteChange();
    m_pSeries = series;
    emit documentChanged();
}

// Clears the pointers to single exposures together with the series, because those belong to it and
// the new owner may delete it at any time. The shown preset stays, and nothing is emitted; Close
// adds both.
CExposureSeries* CDocumentSession::ReleaseSeries()
{
    noteChange();
    CExposureSeries* series = m_pSeries;
    m_pSeries = nullptr;
    m_pDisplayedExposure = nullptr;
    m_apWeightColorExposures.fill(nullptr);
    return series;
}

void CDocumentSession::Close()
{
    if (m_pSeries) emit documentClosing();
    // With no series open this deletes null, which does nothing, and the rest of the reset still
    // runs. The work buffers are not emptied here, so an old post-processed picture can outlive
    // its document; clearing m_pShownPreset is what stops PostProcessedBuffer from handing it out.
    delete ReleaseSeries();
    m_pShownPreset = nullptr;
    m_bDisplayedExposureColour = false;
    m_bWeightView = false;
    emit documentChanged();
}

// Each bitmap must have one owner, as the destructor unloads what it finds. Emptying the source
// list makes sure the moved-from object has nothing left to unload.
CDocumentSession::SDecoded::SDecoded(SDecoded&& other) noexcept
    : paths(std::move(other.paths)), exposures(std::move(other.exposures)), options(other.options)
{
    other.exposures.clear();
}

CDocumentSession::SDecoded& CDocumentSession::SDecoded::operator=(SDecoded&& other) noexcept
{
    // The pictures held before go with other.
    std::swap(paths, other.paths);
    // Swapping instead of overwriting keeps the bitmaps held so far reachable: they are unloaded
    // when the other object is destroyed, which for a temporary is at the end of the statement.
    std::swap(exposures, other.exposures);
    std::swap(options, other.options);
    return *this;
}

// Unloads every picture still listed. Code that takes a picture over has to null m_pBitmap or
// remove the entry, otherwise the picture is freed here under its new owner.
CDocumentSession::SDecoded::~SDecoded()
{
    for (SExposure& e : exposures)
        if (e.m_pBitmap) FreeImage_Unload(e.m_pBitmap);
}

CDocumentSession::SDecoded CDocumentSession::DecodeFiles(const QStringList& paths)
{
    SDecoded decoded;
    decoded.paths = paths;
    // Read before the decoding starts, so that AddDecoded can later compare the settings the
    // pictures were made with against the current ones.
    decoded.options = CImageLoader::SOptions::Current();
    CImageLoader loader;
    for (const QString& p : paths) loader.Enqueue(p, true);
    loader.Load();
    // Results are matched to paths by index, and a missing or null bitmap drops the entry. The
    // output is therefore shorter than the input after a failure: of three paths with the second
    // unreadable, exposures holds the first and third, and its indexes no longer match those of
    // paths.
    for (int i = 0; i < paths.size(); ++i) {
        FIBITMAP* bitmap = i < loader.m_vBitmaps.size() ? loader.m_vBitmaps[i] : nullptr;
        if (!bitmap) {
            if (CLoadThread::ReadableFormat(paths[i]) != FIF_UNKNOWN) CExposure::PostNotLoaded(paths[i]);
            continue;
        }
        SExposure e;
        e.m_sFilePath = paths[i];
        e.m_pBitmap = bitmap;
        // -1 marks a picture for which the loader gave no luminance.
        e.m_fLuminance = i < loader.m_vLuminances.size() ? loader.m_vLuminances[i] : -1.0f;
        decoded.exposures << e;
    }
    return decoded;
}

int CDocumentSession::AddDecoded(SDecoded& decoded)
{
    if (!(decoded.options == CImageLoader::SOptions::Current())) {
        // The list must be copied first, because the assignment below swaps it away. That
        // assignment also frees the outdated pictures before the files are decoded again, so both
        // sets are not in memory together.
        const QStringList paths = decoded.paths;
        decoded = SDecoded();
        return LoadFiles(paths);
    }
    if (decoded.exposures.isEmpty()) return 0;
    return AddExposures(decoded.exposures);
}

int CDocumentSession::LoadFiles(const QStringList& paths)
{
    // Each file is decoded here once and handed to the series with its picture: the series decodes
    // only entries that come without one.
    SDecoded decoded = DecodeFiles(paths);
    // Leaves before PrepareSeries is reached, so a load in which nothing decodes neither creates
    // an empty series nor disturbs the open one.
    if (decoded.exposures.isEmpty()) return 0;
    return AddExposures(decoded.exposures);
}

// The return value is the size of the whole series, not the number added: if two pictures join a
// series of three, it is 5. The announcement is for the merge view, whichever view is set.
int CDocumentSession::AddExposures(QVector<SExposure>& exposures)
{
    noteChange();
    CExposureSeries& series = PrepareSeries();
    series.RememberState();
    series.AddSeries(exposures);
    if (series.Count() == 0) {
        Close();
        return 0;
    }
    emit documentChanged();
    announceResult(true);
    return series.Count();
}

bool CDocumentSession::SaveProject(const QString& path, const CProjectFile::SFrame& frame,
                                   const CProjectFile::STimeline& timeline)
{
    // A static of the series class, so the mode stays in force after this save for whatever reads
    // it next.
    CExposureSeries::s_iProjectSaveMode = frame.saveMode;
    BusyScope busy(*this);
    return CProjectFile::Write(path, frame, timeline);
}

CDocumentSession::EOpened CDocumentSession::OpenProject(const QString& path, const CProjectFile::SFrame& frame)
{
    CExposureSeries::s_iProjectSaveMode = frame.saveMode;
    // The series registers as a participant when made: the project's parts are read into it.
    TakeSeries(new CExposureSeries);
    bool loaded;
    {
        BusyScope busy(*this);
        loaded = CProjectFile::LoadParticipants(path);
    }
    // Comes after the read, so the session's kernel name replaces the one the read left in the
    // series.
    TakeMergeOperator(*m_pSeries);
    // Damage is tested before emptiness: a project that failed to load and left no exposures is
    // reported as damaged, not as empty.
    if (!loaded) return EOpened::eDamaged;
    if (m_pSeries->m_vExposures.isEmpty()) return EOpened::eEmpty;
    emit documentChanged();
    return EOpened::eOpened;
}

CDocumentSession::EOpened CDocumentSession::RunOpenProject(const QString& path, const CProjectFile::SFrame& frame)
{
    // Stands only if the run is refused, since the work overwrites it; that is how a refusal is
    // told from a failed read.
    EOpened read = EOpened::eRefused;
    Run(1, [&] {
        read = OpenProject(path, frame);
        return read == EOpened::eOpened;
    });
    return read;
}

bool CDocumentSession::Merge(bool force)
{
    if (!m_pSeries) return false;
    noteChange();
    bool merged;
    {
        // The inner scope ends the busy state before the result is announced, so listeners that
        // react to the new picture do not find the session still marked busy.
        BusyScope busy(*this);
        merged = m_pSeries->HDR(force, true);
    }
    if (merged) announceResult(true);
    return merged;
}

bool CDocumentSession::Remerge(bool force)
{
    if (!m_pSeries) return false;
    // Called for its effect alone. It has to precede Merge, which without force may otherwise find
    // nothing to do.
    m_pSeries->HasStateChanged(true);
    return Merge(force);
}

CDocumentSession::ERunEnd CDocumentSession::RunMerge(bool force)
{
    return Run(kMergeSteps, [&] { return Merge(force); });
}

CDocumentSession::ERunEnd CDocumentSession::RunRemerge(bool force, bool thenShownPreset)
{
    // Taken before the merge, because listeners to its signals could change the shown preset,
    // while the step count given to the observer already depends on this one.
    CPostProcessing* preset = thenShownPreset ? m_pShownPreset : nullptr;
    RunScope run(m_pRunSteps, kMergeSteps + (preset ? kPostProcessingSteps : 0));
    if (!run.Open()) return ERunEnd::eRefused;
    bool done = Remerge(force);
    if (preset) {
        run.PostProcessingStarted();
        // The call stands left of && on purpose: with the operands turned round, a merge that
        // failed would skip the post-processing and leave three announced steps unused.
        done = RunPostProcessing(preset, ERun::eFullSize) && done;
    }
    return runEnd(done);
}

CDocumentSession::ERunEnd CDocumentSession::RunShownPreset()
{
    CPostProcessing* preset = m_pShownPreset;
    if (!preset || !(preset->m_bParametersChanged || preset->m_bRecalcRequested)) return ERunEnd::eSkipped;
    noteChange();  // also when the run is refused: the result no longer matches the preset
    RunScope run(m_pRunSteps, kPostProcessingSteps);
    if (!run.Open()) return ERunEnd::eRefused;
    run.PostProcessingStarted();
    return runEnd(RunPostProcessing(preset, ERun::eFullSize));
}

CDocumentSession::ERunEnd CDocumentSession::RunApplyPreset(CPostProcessing* preset, const QSize& tile,
                                                           const std::function<void()>& tileDone)
{
    RunScope run(m_pRunSteps, kPostProcessingSteps);
    if (!run.Open()) return ERunEnd::eRefused;
    run.PostProcessingStarted();
    return runEnd(ApplyPreset(preset, ERun::eFullSize, tile, tileDone));
}

int CDocumentSession::RunLoadFiles(const QStringList& paths)
{
    // Stays 0 when the run is refused, because the work that sets it is then not called.
    // RunAddDecoded and RunAddExposures rely on the same.
    int loaded = 0;
    Run(CLoadRequest::ProgressCategories(IWindowSettings::Get().LoadOptions()), [&] {
        loaded = LoadFiles(paths);
        return loaded > 0;
    });
    return loaded;
}

CDocumentSession::SDecoded CDocumentSession::RunDecodeFiles(const QStringList& paths)
{
    SDecoded decoded;
    Run(1, [&] {
        decoded = DecodeFiles(paths);
        return !decoded.exposures.isEmpty();
    });
    return decoded;
}

int CDocumentSession::RunAddDecoded(SDecoded& decoded)
{
    int loaded = 0;
    Run(CLoadRequest::ProgressCategories(IWindowSettings::Get().LoadOptions()), [&] {
        loaded = AddDecoded(decoded);
        return loaded > 0;
    });
    return loaded;
}

int CDocumentSession::RunAddExposures(QVector<SExposure>& exposures)
{
    int loaded = 0;
    Run(CLoadRequest::ProgressCategories(IWindowSettings::Get().LoadOptions()), [&] {
        loaded = AddExposures(exposures);
        return loaded > 0;
    });
    return loaded;
}

CDocumentSession::ERunEnd CDocumentSession::Run(int steps, const std::function<bool()>& work)
{
    return Run(steps, QString(), work);
}

CDocumentSession::ERunEnd CDocumentSession::Run(int steps, const QString& title, const std::function<bool()>& work)
{
    RunScope run(m_pRunSteps, steps, title);
    if (!run.Open()) return ERunEnd::eRefused;
    // Placed after the opening, so a refused run keeps the kept result, and before the work, so
    // work that fails halfway still drops it.
    noteChange();
    return runEnd(work());
}

// Both pointers must be valid here, unlike in the public getters: the preview branch writes
// through them unchecked. The full-size case goes through MergedBuffer.
const unsigned short* CDocumentSession::runSource(ERun run, int* width, int* height) const
{
    if (!m_pSeries) return noBuffer(width, height);
    if (run == ERun::eFullSize) return MergedBuffer(width, height);
    if (!m_pSeries->m_pusPreviewBuffer) return noBuffer(width, height);
    *width = int(m_pSeries->m_uiPreviewWidth);
    *height = int(m_pSeries->m_uiPreviewHeight);
    return m_pSeries->m_pusPreviewBuffer;
}

bool CDocumentSession::RunPostProcessing(CPostProcessing* preset, ERun run)
{
    const bool preview = run == ERun::ePreview;
    if (!preset || !m_pSeries) return false;
    int w = 0, h = 0;
    const unsigned short* buffer = runSource(run, &w, &h);
    if (!buffer) return false;
    noteChange();
    bool done;
    {
        BusyScope busy(*this);
        preset->SetAccordingExposureSeries(m_pSeries);
        // Source and target size are equal, so the picture is processed at the size it has; the
        // tile previews pass a different target. On failure the shown preset is left as it was.
        if (!m_workBuffers.Init(buffer, QSize(w, h), QSize(w, h), preview)) return false;
        done = preset->Process(m_workBuffers, m_pSeries->m_uiWidth, m_pSeries->m_uiHeight, preview);
    }
    // A preview run leaves the shown preset and the view alone. After a full-size run the preset
    // becomes the shown one even if processing was cancelled, and then viewChanged goes out only
    // if it differs from the one before, which is why that is compared ahead of the assignment.
    if (!preview) {
        const bool changed = preset != m_pShownPreset;
        m_pShownPreset = preset;
        if (done)
            announceResult(false);
        else if (changed)
            emit viewChanged();
    }
    return done;
}

// Three cases for a non-empty tile. A preview without a requested recalculation makes the tile and
// returns false. A full-size call for the preset already shown, with nothing requested, calculates
// nothing and returns true. A requested recalculation makes the tile first and then the result.
// True does not say that the result run finished, as its return value is not passed on.
bool CDocumentSession::ApplyPreset(CPostProcessing* preset, ERun run, const QSize& tile,
                                   const std::function<void()>& tileDone)
{
    int w = 0, h = 0;
    const unsigned short* buffer = runSource(run, &w, &h);
    if (!preset || !buffer) return false;
    // The request is read once, up front, so the choices after the tile run do not depend on what
    // processing does to the preset's flag.
    const bool preview = run == ERun::ePreview, requested = preset->m_bRecalcRequested;
    if ((preview || requested) && !tile.isEmpty()) {
        // The tile's own size: a small preview the shown result does not depend on.
        BusyScope busy(*this);
        preset->SetAccordingExposureSeries(m_pSeries);
        if (m_workBuffers.Init(buffer, QSize(w, h), tile, true) &&
            preset->Process(m_workBuffers, m_pSeries->m_uiWidth, m_pSeries->m_uiHeight, true) && tileDone)
            tileDone();
    }
    if (preview && !requested) return false;
    if (preset != m_pShownPreset || requested) RunPostProcessing(preset, run);
    // After a completed full-size run this finds the preset already set and does nothing. It
    // matters after a preview run, which does not set it.
    SetShownPreset(preset);
    return true;
}

// Does not call noteChange: only the preview work buffer is written, so drawing tiles leaves a
// kept full-size result valid.
bool CDocumentSession::RunPresetPreview(CPostProcessing* preset, const QSize& size)
{
    int w = 0, h = 0;
    const unsigned short* buffer = runSource(ERun::ePreview, &w, &h);
    if (!preset || !buffer || size.isEmpty()) return false;
    BusyScope busy(*this);
    preset->SetAccordingExposureSeries(m_pSeries);
    return m_workBuffers.Init(buffer, QSize(w, h), size, true) &&
           preset->Process(m_workBuffers, m_pSeries->m_uiWidth, m_pSeries->m_uiHeight, true);
}

// The counter only has to differ from the kept value, so several calls for one operation do no
// harm. A result kept at count 7 stops matching as soon as the count is 8.
void CDocumentSession::noteChange()
{
    if (m_iUnchangedRuns > 0) return;
    ++m_uChanges;
    if (m_kept.valid) m_kept = SKeptResult{};  // its memory goes at once
}

void CDocumentSession::MarkChanged() { noteChange(); }

void CDocumentSession::RunUnchanged(const std::function<void()>& work)
{
    // A counter rather than a flag, so nested calls work: changes count again only when the
    // outermost one has ended. The guard lowers it even if the work throws.
    ++m_iUnchangedRuns;
    struct Leave {
        int& count;
        ~Leave() { --count; }
    } leave{m_iUnchangedRuns};
    work();
}

bool CDocumentSession::KeepFullSizeResult(bool mergeView)
{
    // The old result goes first, and valid is set last, so each early return below leaves nothing
    // kept. It also means the old pixels and the new copy are not held at the same time.
    m_kept = SKeptResult{};
    if (!m_pSeries || !m_pSeries->m_pusBuffer || m_pSeries->m_uiWidth == IExposure::kUnknownSize ||
        m_pSeries->m_uiHeight == IExposure::kUnknownSize)
        return false;
    const int width = int(m_pSeries->m_uiWidth), height = int(m_pSeries->m_uiHeight);
    if (!mergeView) {
        const unsigned short* shown = m_workBuffers.Buffer(false);
        if (!m_pShownPreset || !shown || m_workBuffers.Size(false) != QSize(width, height)) return false;
        try {
            // The cast comes before the multiplication because the product can exceed an int:
            // 30000 x 30000 x 3 is 2.7 billion. For 6000 x 4000 pixels the copy is 72 million
            // values, or 144 MB.
            m_kept.pixels.assign(shown, shown + std::size_t(width) * std::size_t(height) * 3);
        } catch (const std::bad_alloc&) {
            m_kept = SKeptResult{};  // the next save recalculates, as without a kept result
            return false;
        }
        m_kept.preset = m_pShownPreset;
    }
    m_kept.mergeView = mergeView;
    m_kept.width = width;
    m_kept.height = height;
    m_kept.keptAt = m_uChanges;
    m_kept.valid = true;
    return true;
}

const unsigned short* CDocumentSession::KeptFullSizeResult(bool mergeView, int* width, int* height) const
{
    // The size is compared as well as the counter, because work inside RunUnchanged does not raise
    // the counter and could still have altered the series. The preset is checked below for the
    // same reason.
    if (!m_kept.valid || m_kept.keptAt != m_uChanges || m_kept.mergeView != mergeView || !m_pSeries ||
        int(m_pSeries->m_uiWidth) != m_kept.width || int(m_pSeries->m_uiHeight) != m_kept.height)
        return noBuffer(width, height);
    const unsigned short* buffer = mergeView ? m_pSeries->m_pusBuffer : m_kept.pixels.data();
    if (!buffer || (!mergeView && m_kept.preset != m_pShownPreset)) return noBuffer(width, height);
    if (width) *width = m_kept.width;
    if (height) *height = m_kept.height;
    return buffer;
}

const unsigned short* CDocumentSession::MasterBuffer(int* width, int* height) const
{
    if (!m_pSeries || !m_pSeries->Master()) return noBuffer(width, height);
    return CDisplayPicture::ActualBuffer(*m_pSeries->Master(), width, height);
}

const unsigned short* CDocumentSession::MergedBuffer(int* width, int* height) const
{
    if (!m_pSeries) return noBuffer(width, height);
    return CDisplayPicture::ActualBuffer(*m_pSeries, width, height);
}

const unsigned short* CDocumentSession::PostProcessedBuffer(bool mergeView, int* width, int* height) const
{
    // A filled work buffer alone proves nothing, since it can be left from an earlier document or
    // preset; only together with a shown preset does it count.
    const unsigned short* buffer = m_workBuffers.Buffer(false);
    if (!m_pSeries || mergeView || !m_pShownPreset || !buffer) return noBuffer(width, height);
    const QSize size = m_workBuffers.Size(false);
    if (width) *width = size.width();
    if (height) *height = size.height();
    return buffer;
}

const unsigned short* CDocumentSession::ResultBuffer(bool mergeView, int* width, int* height) const
{
    // Local sizes, because the caller may pass null while the comparison below needs the values.
    // Without a merged picture there is no result, even if a processed one exists.
    int w = 0, h = 0;
    const unsigned short* result = MergedBuffer(&w, &h);
    if (!result) return noBuffer(width, height);
    // Outside the merge view the post-processed picture is the result, but only while it is there
    // and has the size of the merged picture: a work buffer that is missing or left from another
    // size (a preview-mode switch, a resize) would be read with the wrong size.
    const unsigned short* processed = m_workBuffers.Buffer(false);
    if (!mergeView && processed && m_workBuffers.Size(false) == QSize(w, h)) result = processed;
    if (width) *width = w;
    if (height) *height = h;
    return result;
}

CDisplayPicture CDocumentSession::DisplayPicture(bool mergeView) const
{
    if (!m_pSeries) return {};
    if (mergeView) return CDisplayPicture::Colour(*m_pSeries, -1, -1);
    int w = 0, h = 0;
    const unsigned short* buffer = PostProcessedBuffer(false, &w, &h);
    CDisplayPicture picture = CDisplayPicture::Colour(buffer, w, h, -1, -1);
    picture.TakeBorderColour();
    return picture;
}

CDisplayPicture CDocumentSession::MergeViewPicture(bool weighted, float blend) const
{
    if (!m_pSeries) return {};
    if (!weighted) return CDisplayPicture::Colour(*m_pSeries, -1, -1);
    const auto& c = m_apWeightColorExposures;
    // The order is fixed as red, green, blue. An entry is null while no exposure is assigned to
    // that colour.
    return CDisplayPicture::Weighted(*m_pSeries, -1, -1, blend, c[0], c[1], c[2]);
}

CDisplayPicture CDocumentSession::ShownExposurePicture() const
{
    if (!m_pDisplayedExposure) return {};
    return m_bDisplayedExposureColour ? CDisplayPicture::Colour(*m_pDisplayedExposure, -1, -1)
                                      : CDisplayPicture::Weightmap(*m_pDisplayedExposure, -1, -1);
}

CDisplayPicture CDocumentSession::Histogram(const IExposure* image, bool postProcessing, int width, int height,
                                            const std::array<bool, 5>& s) const
{
    const unsigned short* buffer = nullptr;
    int w = 0, h = 0;
    if (image) {
        // A given image wins over postProcessing. With neither, the buffer stays null and an empty
        // picture is returned.
        buffer = CDisplayPicture::ActualBuffer(*image, &w, &h);
    } else if (postProcessing) {
        buffer = m_workBuffers.Buffer(false);
        w = m_workBuffers.Size(false).width();
        h = m_workBuffers.Size(false).height();
    }
    if (!buffer) return {};
    return CDisplayPicture::Histogram(buffer, w, h, width, height, s[0], s[1], s[2], s[3], s[4]);
}

CDisplayPicture CDocumentSession::ShownHistogram(int width, int height, const std::array<bool, 5>& switches) const
{
    if (!m_pSeries) return {};
    if (!m_bMergeView) return m_pShownPreset ? Histogram(nullptr, true, width, height, switches) : CDisplayPicture();
    // Held as the base type so that the conditional below can mix a single exposure with the
    // series, which are of different classes.
    const IExposure* shown = m_pDisplayedExposure;
    return Histogram(shown ? shown : m_pSeries, false, width, height, switches);
}

void CDocumentSession::announceResult(bool mergeView)
{
    emit viewChanged();
    // Building the display picture is the costly part, so it is skipped when nobody is connected;
    // viewChanged has gone out by then in any case.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CDocumentSession::resultChanged))) return;
    emit resultChanged(DisplayPicture(mergeView));
}

void CDocumentSession::SetDisplayedExposure(CExposure* exposure, bool colour)
{
    // Compared before the assignments and emitted after them, so listeners read the new values.
    // The kept result is untouched, as looking at another exposure does not alter the merge.
    const bool changed = exposure != m_pDisplayedExposure || colour != m_bDisplayedExposureColour;
    m_pDisplayedExposure = exposure;
    m_bDisplayedExposureColour = colour;
    if (changed) emit viewChanged();
}

void CDocumentSession::SetShownPreset(CPostProcessing* preset)
{
    if (preset == m_pShownPreset) return;
    noteChange();
    m_pShownPreset = preset;
    emit viewChanged();
}

void CDocumentSession::SetWeightView(bool on)
{
    if (on == m_bWeightView) return;
    m_bWeightView = on;
    emit viewChanged();
}

// Does not count as a change. A kept result remembers its own view, so it is withheld in the other
// view and available again after switching back.
void CDocumentSession::SetMergeView(bool on)
{
    if (on == m_bMergeView) return;
    m_bMergeView = on;
    emit viewChanged();
}

void CDocumentSession::ForgetExposure(const CExposure* exposure)
{
    // Emits viewChanged before the weight colours below are cleared, so the exposure must still be
    // alive when this is called. The loop goes through all three colours because one exposure may
    // be assigned to several.
    if (m_pDisplayedExposure == exposure) SetDisplayedExposure(nullptr, m_bDisplayedExposureColour);
    for (CExposure*& e : m_apWeightColorExposures)
        if (e == exposure) e = nullptr;
}

CRestorePoints& CDocumentSession::RestorePoints()
{
    if (!m_pRestorePoints) m_pRestorePoints = std::make_unique<CRestorePoints>(m_sSettingsPath);
    return *m_pRestorePoints;
}

CDocumentSession::ERestorePoint CDocumentSession::WriteRestorePoint(int n, const CProjectFile::SFrame& frame,
                                                                    const CProjectFile::STimeline& timeline, int width,
                                                                    int height, int background)
{
    if (!m_pSeries) return ERestorePoint::eNotWritten;
    CRestorePoints& points = RestorePoints();
    if (!points.PrepareFolder(n)) return ERestorePoint::eNoFolder;
    // The engine's settings are remembered here and put back before the outcome is tested, so a
    // failed save restores them too.
    const bool compression = CEngineLink::BufferCompression(), threads = CEngineLink::Multithreading();
    CEngineLink::SetBufferCompression(true);
    CEngineLink::SetMultithreading(true);
    const bool written = SaveProject(points.ProjectPath(n), frame, timeline);
    CEngineLink::SetBufferCompression(compression);
    CEngineLink::SetMultithreading(threads);
    if (!written) {
        CProjectFile::RemoveDir(points.Folder(n));
        return ERestorePoint::eNotWritten;
    }
    // Starts as zeros, which is the black thumbnail entered when no picture can be composed.
    std::vector<unsigned short> thumbnail(CRestorePoints::kThumbValues, 0), boxed;
    // The result as the view shows it: the merged picture at the size the options show (its full-size
    // buffer stays empty while previews are shown), or the post-processed one outside the merge view.
    int w = 0, h = 0;
    const unsigned short* result = ResultBuffer(m_bMergeView, &w, &h);
    if (CRestorePoints::ComposePictures(result, w, h, width, height, background, boxed, thumbnail.data()))
        CPicturePng::Write(points.Folder(n) + "undo.png", boxed.data(), width, height);
    // Listed also without its pictures (a black thumbnail): the list and the folders keep one numbering.
    points.WriteThumbnail(n, thumbnail.data());
    // Dated with the system's day and month names, as the history store dates its entries.
    const QString text = CRestorePoints::DateTimeText(QDateTime::currentDateTime(), QLocale::system());
    points.AddItem(thumbnail.data(), n, text);
    points.WriteDateTime(n, text);
    return ERestorePoint::eWritten;
}

// Built anew for each call and returned by value. The folder is plain concatenation, so the
// settings path must end in "/": "conf/" gives "conf/History/", while "conf" would give
// "confHistory/".
CHistoryStore CDocumentSession::History() const { return CHistoryStore(m_sSettingsPath + QStringLiteral("History/")); }

void CDocumentSession::CreateHistoryEntry(bool isProject, const QString& projectPath, bool mergeView)
{
    int w = 0, h = 0;
    const unsigned short* result = ResultBuffer(mergeView, &w, &h);
    // The signal goes out only for a positive return value, so listeners do not refresh for an
    // entry that was not made.
    if (History().CreateEntry(isProject, projectPath, m_pSeries, result, w, h) > 0) emit historyEntryCreated(isProject);
}
