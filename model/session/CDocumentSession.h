#pragma once
// CDocumentSession: the one owner of the open document. It holds the exposure series, the preset
// whose result is shown, what the windows show of the series (the shown exposure, the weight-colour
// exposures), the restore points and the history store, and runs the recalculation chain: load,
// merge, post-processing and the display picture. Windows ask it and listen to its signals; they
// keep no copy of document state, and hear of its runs' steps through a run observer (IRunSteps) to
// show their progress. It owns no widget and asks the user nothing, so it runs headless.
//
// Threading: GUI thread only (the runs block; their passes fan out on the engine's band runners).
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "CDisplayPicture.h"
#include "CHandOverState.h"
#include "CImageLoader.h"
#include "CPostProcessingBuffers.h"
#include "CProjectFile.h"
#include "IRunSteps.h"

class CExposure;
class CExposureSeries;
class IExposure;
struct SExposure;
class CDialogFolders;
class CHistoryStore;
class COptionsStore;
class CAddonRegistry;
class CTextureLibrary;
class CPostProcessing;
class CRestorePoints;
class CUndoTimeline;

class CDocumentSession : public QObject {
    Q_OBJECT
public:
    // The size a post-processing run works at: the series' full size or its preview size.
    enum class ERun { eFullSize, ePreview };

    // settingsPath: the user's settings folder with a trailing "/" (restore points, "History/").
    explicit CDocumentSession(const QString& settingsPath, QObject* parent = nullptr);
    ~CDocumentSession() override;

    // ----- The document ---------------------------------------------------------------------------
    // The open series; null while none is open.
    CExposureSeries* Series() const { return m_pSeries; }
    bool HasExposures() const;
    // The series new documents are loaded into: the open one or a new one, with the merge operator
    // taken and the parameter rows cleared.
    CExposureSeries& PrepareSeries();
    // Takes series as the open document (the previous one is deleted); null closes.
    void TakeSeries(CExposureSeries* series);
    // Gives up the open series without deleting it; the caller owns it.
    CExposureSeries* ReleaseSeries();
    // Deletes the open document and forgets everything that pointed into it. An open document is
    // announced by documentClosing first, while it still lives.
    void Close();
    // The window shows the start page after the document closed: emits startPageShown.
    void AnnounceStartPage() { emit startPageShown(); }

    // The merge operator a new document takes until the merge-operator dock provides it.
    const QString& MergeKernelName() const { return m_sMergeKernelName; }
    void SetMergeKernelName(const QString& name) { m_sMergeKernelName = name; }
    // The merge-operator dock's choice: kernel name and the 11 x 256 parameter floats (row after row).
    void SetMergeOperator(const QString& name, const float* parameters);
    // The parameter rows of SetMergeOperator (11 x 256, row after row); empty until the dock gave them.
    const QVector<float>& MergeParameters() const { return m_vMergeParameters; }
    // Gives series the kernel name and, once the dock provided them, the parameter rows.
    void TakeMergeOperator(CExposureSeries& series) const;

    // Files decoded ahead of the load they are for, with their pictures: a document open before is
    // discarded only once some of them are known to load. Owns the pictures it still holds.
    struct SDecoded {
        SDecoded() = default;
        SDecoded(SDecoded&& other) noexcept;
        SDecoded& operator=(SDecoded&& other) noexcept;
        ~SDecoded();
        QStringList paths;               // every file named
        QVector<SExposure> exposures;    // those that decoded, in list order
        CImageLoader::SOptions options;  // what the decoding read of the program's state
    };
    // Decodes each file once (in parallel). A file of a readable type that does not decode (damaged,
    // too large for the memory, or its decoder crashed) is reported as one the series cannot load
    // (CExposure::PostNotLoaded); the loader reports files that are no pictures.
    SDecoded DecodeFiles(const QStringList& paths);
    // Adds decoded files to PrepareSeries(), as AddExposures does; decodes them again (LoadFiles)
    // when the options the decoding read have changed since (the RAW load options were shown).
    int AddDecoded(SDecoded& decoded);
    // DecodeFiles, then AddExposures with the readable ones; files that cannot be decoded are left
    // out. Returns the exposures the document holds afterwards: 0 when no file could be decoded
    // (the document is left as it was) or none is left (the document is closed). Told to no run
    // observer: RunLoadFiles is the same as a run.
    int LoadFiles(const QStringList& paths);
    // Adds exposures that come with their pictures (or are decoded by the series) to
    // PrepareSeries(). Returns the exposures the document holds afterwards; 0 closes it.
    int AddExposures(QVector<SExposure>& exposures);

    // ----- Project files --------------------------------------------------------------------------
    // Writes the open document as the project at path (CProjectFile::Write: every failure posted,
    // the old project readable unless all was written). True when written in full.
    bool SaveProject(const QString& path, const CProjectFile::SFrame& frame, const CProjectFile::STimeline& timeline);
    enum class EOpened { eOpened, eDamaged, eEmpty, eRefused };
    // Reads the parts of the project at path into a new document; the caller read and checked the
    // frame (CProjectFile::ReadFrame) and merges afterwards. eDamaged: a part could not be read;
    // eEmpty: the project holds no exposure; in both cases what was read stays open until the caller
    // closes it (the window's start page does, with everything else of the document).
    EOpened OpenProject(const QString& path, const CProjectFile::SFrame& frame);
    // OpenProject as a run of one step; eRefused: the run was refused and the open document stays.
    EOpened RunOpenProject(const QString& path, const CProjectFile::SFrame& frame);

    // ----- Recalculation --------------------------------------------------------------------------
    // Merges the series (force: even when nothing changed since the last merge). True when it merged.
    bool Merge(bool force);
    // Merges again after a change the series' state does not record (painted weights, geometry, a
    // preview switch): the state is taken as changed first. False without a series or merge.
    bool Remerge(bool force);
    // Runs preset on a copy of the merged result at the given size and makes it the shown preset
    // (full-size runs only). False without a series, result or preset, or when the run was
    // cancelled (the work buffer then holds its input again).
    bool RunPostProcessing(CPostProcessing* preset, ERun run);
    // A preset chosen in the presets dock or recalculated: its small preview for the tile of the
    // given size (when the run is a preview or a recalculation is requested and the tile has a
    // size), then, unless it is a preview run with no recalculation requested, its result at the
    // run's size (run again only for another preset or a requested recalculation), and it becomes
    // the shown preset. tileDone runs right after the tile's preview, while the preview work buffer
    // still holds it (the result run that may follow replaces it). True when the result is to be
    // shown; false without a preset or picture.
    bool ApplyPreset(CPostProcessing* preset, ERun run, const QSize& tile, const std::function<void()>& tileDone = {});
    // A preset tile's own preview: the series' preview picture fitted into size and processed by
    // preset on the preview work buffer (the shown preset stays). False without a preset, series
    // preview or size, or when the run was cancelled.
    bool RunPresetPreview(CPostProcessing* preset, const QSize& size);
    // ----- Runs the windows show --------------------------------------------------------------------
    // The merges and post-processing runs the windows start, each told to the run observer as one run
    // with its steps (one for a merge, three for a post-processing run) for the progress windows.
    // The observer; null: none (the runs are silent). Not owned.
    void SetRunSteps(IRunSteps* steps) { m_pRunSteps = steps; }
    // How a run ended. eSkipped: it had nothing to do and was not opened; eRefused: the observer
    // refused its opening (another operation holds the engine), nothing ran; eNotDone: it ran and a
    // part did not finish (or found nothing to merge); eDone: every part finished.
    enum class ERunEnd { eSkipped, eRefused, eNotDone, eDone };
    // The tone-mapping view with a shown preset: a new merge leaves the shown result to be calculated.
    bool ShowsToneMapping() const { return m_pShownPreset && !m_bMergeView; }
    // Merge(force) as a run.
    ERunEnd RunMerge(bool force);
    // Remerge(force) as a run; with thenShownPreset and a shown preset, the shown preset's full-size
    // post-processing follows in the same run (also when the merge did not finish).
    ERunEnd RunRemerge(bool force, bool thenShownPreset);
    // The shown preset's full-size post-processing as a run, when its parameters changed or a
    // recalculation was requested (eSkipped otherwise, and without a shown preset).
    ERunEnd RunShownPreset();
    // ApplyPreset(preset, full size, tile) as a run: eDone when the result is to be shown.
    ERunEnd RunApplyPreset(CPostProcessing* preset, const QSize& tile, const std::function<void()>& tileDone = {});
    // LoadFiles and AddExposures as a run of the load options' progress categories: the exposures the
    // document holds afterwards, 0 when refused (the document is left as it was).
    int RunLoadFiles(const QStringList& paths);
    int RunAddExposures(QVector<SExposure>& exposures);
    // DecodeFiles as a run of one step (the loading category; nothing decoded when refused), and
    // AddDecoded as a run of the load options' categories.
    SDecoded RunDecodeFiles(const QStringList& paths);
    int RunAddDecoded(SDecoded& decoded);
    // Any other work on the document (the exposure dock's edits, the geometry commands, the restore
    // points) as a run of steps steps, named title in the progress (empty: unnamed); work says
    // whether it finished and is not called when the run is refused.
    ERunEnd Run(int steps, const std::function<bool()>& work);
    ERunEnd Run(int steps, const QString& title, const std::function<bool()>& work);

    // The preset whose full-size result is shown; null in the merge view. Not owned.
    CPostProcessing* ShownPreset() const { return m_pShownPreset; }
    void SetShownPreset(CPostProcessing* preset);
    // The work buffers post-processing runs on: the full-size one holds the shown result, the
    // preview one the last preview run (a preset tile, a preview-mode run).
    CPostProcessingBuffers& WorkBuffers() { return m_workBuffers; }
    const CPostProcessingBuffers& WorkBuffers() const { return m_workBuffers; }

    // ----- The full-size result a save keeps -----------------------------------------------------
    // A save from preview mode recalculates the result at full size; it is kept for the next saves
    // of the unchanged document, which write it without recalculating. Any change drops it: a
    // merge, a post-processing run, any other run on the document, another document, merge
    // operator or shown preset, and MarkChanged.
    // Keeps the full-size result shown now: the post-processed picture is copied, the merged one
    // stays the series' own (preview-mode merges leave it alone). False, with nothing kept, when the
    // result is not at full size or the copy finds no memory.
    bool KeepFullSizeResult(bool mergeView);
    // The kept full-size result of that view and its size while nothing changed since; else null.
    const unsigned short* KeptFullSizeResult(bool mergeView, int* width, int* height) const;
    // A change the session does not see itself (a recalculation left for later): drops the kept result.
    void MarkChanged();
    // Runs work (the switch back to preview mode after a save) as a recalculation of the unchanged
    // document: its runs keep the kept result.
    void RunUnchanged(const std::function<void()>& work);

    // The current pictures (interleaved 16-bit RGB, owned by their producers) and their sizes; null
    // and 0 x 0 when there is none. mergeView: the merge view is shown, so no post-processed picture
    // counts.
    const unsigned short* MasterBuffer(int* width, int* height) const;
    const unsigned short* MergedBuffer(int* width, int* height) const;
    const unsigned short* PostProcessedBuffer(bool mergeView, int* width, int* height) const;
    // The post-processed picture while it is there and has the merged picture's size, else the
    // merged one (the merged one always in the merge view).
    const unsigned short* ResultBuffer(bool mergeView, int* width, int* height) const;
    // What the central view shows at its own size: the merged picture in the merge view, the shown
    // preset's result otherwise (with its border colour taken for the frame). Null without one.
    CDisplayPicture DisplayPicture(bool mergeView) const;
    // The merge view's picture at its own size: the merged picture, or with weighted set the
    // weight colours' exposures blended in at blend (0..1). Null without a series.
    CDisplayPicture MergeViewPicture(bool weighted, float blend) const;
    // The shown exposure in colour or as its weight map; null when none is shown.
    CDisplayPicture ShownExposurePicture() const;
    // The histogram drawn at width x height (-1 x -1: the picture's own size) of image, or with
    // image null and postProcessing set of the post-processed picture; switches: luminance, red,
    // green, blue, cumulative. Null when there is no such picture.
    CDisplayPicture Histogram(const IExposure* image, bool postProcessing, int width, int height,
                              const std::array<bool, 5>& switches) const;

    // ----- What the windows show of the document --------------------------------------------------
    // The stage the windows show: the merge view (exposures and merge operator) or the tone-mapping
    // view (presets and post-processing). A document starts in the merge view.
    bool MergeView() const { return m_bMergeView; }
    void SetMergeView(bool on);
    // The histogram of what the central view shows, drawn at width x height: in the merge view the
    // shown exposure's or else the merged picture's, in the tone-mapping view the shown preset's
    // result. Null without a series, and in the tone-mapping view before a preset was applied.
    CDisplayPicture ShownHistogram(int width, int height, const std::array<bool, 5>& switches) const;
    // The weight view: while weight maps are painted the merge view shows the weight colours'
    // exposures blended into the merged picture. Off for a new document.
    bool WeightView() const { return m_bWeightView; }
    void SetWeightView(bool on);
    CExposure* DisplayedExposure() const { return m_pDisplayedExposure; }
    bool DisplayedExposureColour() const { return m_bDisplayedExposureColour; }
    void SetDisplayedExposure(CExposure* exposure, bool colour);
    // The exposures the exposure dock assigns to the weight colours red, green and blue.
    std::array<CExposure*, 3>& WeightColorExposures() { return m_apWeightColorExposures; }
    const std::array<CExposure*, 3>& WeightColorExposures() const { return m_apWeightColorExposures; }
    // An exposure leaves the series: nothing the windows show may point to it any more.
    void ForgetExposure(const CExposure* exposure);
    // The edits of the series' exposures tell this after each change (added, removed, switched on or
    // off, a new master, other weight colours): emits exposuresChanged.
    void AnnounceExposuresChanged() { emit exposuresChanged(); }

    // ----- Where the document came from ---------------------------------------------------------
    // The host plug-in's hand-over and the example mark; the window clears it for a new project.
    CHandOverState& HandOver() { return m_handOver; }
    const CHandOverState& HandOver() const { return m_handOver; }

    // ----- Stores beside the document -------------------------------------------------------------
    const QString& SettingsPath() const { return m_sSettingsPath; }
    CRestorePoints& RestorePoints();
    // The restore points as the timeline and the undo commands see them (a child of the session).
    CUndoTimeline& Undo() const { return *m_pUndo; }
    // The user's program settings (options.ini in the settings folder), read by every part when it
    // acts. They hold the defaults until the program starts them (COptionsStore::Start).
    COptionsStore& Options() const { return *m_pOptions; }
    // Where file dialogs start and the folder they remember (lastsaveformat.ini beside the options).
    CDialogFolders& DialogFolders() const { return *m_pDialogFolders; }
    // The installed add-on packages ("Addons/" in the settings folder): every slot empty until the program's
    // start runs its clean-up and load steps, before the docks that read it are built.
    CAddonRegistry& Addons() const { return *m_pAddons; }
    // The texture library over those add-ons: the window loads it after an image or project load (LoadOnce),
    // the batch window at its show and leave; a new document (documentClosing) frees every texture.
    CTextureLibrary& Textures() const { return *m_pTextures; }
    // eRefused: the run that was to write it was refused (CUndoTimeline::RunSave); nothing was written.
    enum class ERestorePoint { eWritten, eNoFolder, eNotWritten, eRefused };
    // Writes the open document as restore point n: its folder is made, the project written there
    // (frame and timeline as given) with compressed buffer files on all threads (the engine's own
    // settings come back afterwards), then its picture "undo.png" (the result the view shows, see
    // ResultBuffer, boxed into width x height on background), thumbnail and date entered. eNoFolder: the folder could not be
    // made; eNotWritten: the project was not written in full and its folder is removed again.
    ERestorePoint WriteRestorePoint(int n, const CProjectFile::SFrame& frame, const CProjectFile::STimeline& timeline,
                                    int width, int height, int background);
    // The history store in the settings folder's "History/".
    CHistoryStore History() const;
    // Adds a history entry of the open document with a thumbnail of its result (none in batch runs or
    // while re-opening an entry).
    void CreateHistoryEntry(bool isProject, const QString& projectPath, bool mergeView);

signals:
    // A document was opened, loaded or closed.
    void documentChanged();
    // The open document is about to close for a new one: the windows drop what they keep of it (their
    // selections, paintings, stencils, previews) and take the options' automatic resets.
    void documentClosing();
    // The start page is shown after a close: the windows go back to their start state.
    void startPageShown();
    // A merge or a full-size post-processing run finished with a new picture.
    void resultChanged(const CDisplayPicture& picture);
    // A run started (true) or ended (false).
    void busyChanged(bool busy);
    // What the windows show changed: a merge or full-size post-processing run finished, or the stage,
    // the shown exposure or the shown preset changed. Cheap: listeners read what they need.
    void viewChanged();
    // The open series' exposures or their weight colours changed without the document changing:
    // lists of the exposures are to be built again.
    void exposuresChanged();
    // CreateHistoryEntry added an entry of a project (isProject) or of images.
    void historyEntryCreated(bool isProject);

private:
    // The picture a run of the given kind works on: the series' preview or the merged picture.
    const unsigned short* runSource(ERun run, int* width, int* height) const;
    // Emits viewChanged, and resultChanged with the display picture when anybody listens.
    void announceResult(bool mergeView);
    // The document or what its result is made of changed: the kept full-size result goes.
    void noteChange();

    QString m_sSettingsPath;
    CExposureSeries* m_pSeries = nullptr;  // owned
    CPostProcessing* m_pShownPreset = nullptr;
    CExposure* m_pDisplayedExposure = nullptr;
    bool m_bDisplayedExposureColour = false;
    bool m_bMergeView = true;
    bool m_bWeightView = false;
    std::array<CExposure*, 3> m_apWeightColorExposures{};
    QString m_sMergeKernelName = QStringLiteral("MP_calcPixelHDRaverage");
    QVector<float> m_vMergeParameters;  // empty until the dock provides them
    std::unique_ptr<CRestorePoints> m_pRestorePoints;
    CPostProcessingBuffers m_workBuffers;
    CHandOverState m_handOver;
    CUndoTimeline* m_pUndo = nullptr;  // a child of the session
    IRunSteps* m_pRunSteps = nullptr;
    std::unique_ptr<COptionsStore> m_pOptions;
    std::unique_ptr<CDialogFolders> m_pDialogFolders;  // reads m_pOptions, so declared after it
    std::unique_ptr<CAddonRegistry> m_pAddons;
    std::unique_ptr<CTextureLibrary> m_pTextures;  // reads m_pAddons, so declared after it
    // The full-size result a save kept, valid while m_uChanges equals m_uKeptAt.
    struct SKeptResult {
        quint64 keptAt = 0;
        bool valid = false;
        bool mergeView = true;
        const CPostProcessing* preset = nullptr;
        std::vector<unsigned short> pixels;  // the post-processed picture; empty for the merged one
        int width = 0, height = 0;
    } m_kept;
    quint64 m_uChanges = 0;
    int m_iUnchangedRuns = 0;  // > 0 while RunUnchanged runs its work
};
