#pragma once
// HDRBatchWindow: the one window of batch processing, opened in one of three ways: the series
// browser (window mode 1: scan a folder, show the series found, hand one series or chosen images
// back), batch processing (window mode 0, HDR mode 0: merge, post-process and save every checked
// series) and 32-bit HDR batch processing (window mode 0, HDR mode 1: merge and save as 32-bit).
// This file holds the frame: the controls and their layout, the modes, the merge settings steered
// in the operator dock, the post-processing preset taken from the presets dock, the panorama and
// optimizer options, and the show and leave steps. The engine and dock settings changed at the
// show are saved in one record (SSavedState) and put back by DoLeaveBatchWindowActions, which every
// way out calls and which restores only once.
//
// The window reaches the program through the session, the prompt and the peers it is given (the
// docks and the RAW load options window; any may be null) and through GUI::IInfoHost for the
// information dock and the main window's height. The texture library is loaded at the show and
// freed at the leave through the texture hooks (none until the library exists).
//
// The scan (startImageLoading) lists and filters the source folder's image files, decodes them in
// waves of HDRBatchLoadThread and groups each decoded image on the GUI thread by the rules of
// CBatchGrouping: automatically by picture congruence and capture time, or in fixed groups.
//
// The user then edits the grouping (the slots under "Editing the grouping": cut and paste, delete,
// move into a new series, remove series) and may switch Start to the resort mode, which copies the
// files of the checked series under the name mask's names (HDRBatchWindowResort.cpp, CBatchResort).
//
// Threading: GUI thread only; the batch worker reads CancelRequested alone (the rest of what it
// needs is in the snapshot taken before it starts). The load threads touch no
// widget: their finished() reaches loadThreadFinished queued on the GUI thread.
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>

#include "CBatchEngineMode.h"
#include "CBatchResort.h"
#include "CBatchRun.h"
#include "CExposureSeries.h"
#include "HDRBatchExposureWidget.h"
#include "HDRInfoDialog.h"

class CDocumentSession;
class CExposureBatch;
class CExposureLabel;
class HDRBatchPreviewsThread;
class HDRBatchProcessThread;
class HDROperatorDockWidget;
class HDRProgressThread;
class HDRPostProcessingDockWidget;
class HDRPresetsDockWidget;
class HDRRAWDevelopmentWindow;
class IPrompt;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QThread;
class QVBoxLayout;
class QWidget;
struct FIBITMAP;

namespace GUI {
class CComboBox;
class QLineEditExt;
}  // namespace GUI

class HDRBatchWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    // The windows the batch window steers and reads; each may be null (its steps are then skipped).
    struct SPeers {
        HDROperatorDockWidget* operatorDock = nullptr;
        HDRPresetsDockWidget* presetsDock = nullptr;
        HDRPostProcessingDockWidget* postProcessingDock = nullptr;
        HDRRAWDevelopmentWindow* rawDevelopment = nullptr;
    };
    // The texture library's load at the show and free at the leave; empty: nothing.
    struct STextureHooks {
        std::function<void()> load;
        std::function<void()> free;
    };
    // What the show saved and the leave puts back.
    struct SSavedState {
        SBatchEngineRecord engine;
        int structureType = 0;
    };

    static constexpr int kLabelWidth = 100;
    static constexpr int kFieldWidth = 200;
    static constexpr int kBrowserSourceWidth = 627;
    static constexpr int kInitialListHeight = 405;
    static constexpr int kPreviewSize = 300;

    HDRBatchWindow(CDocumentSession& session, IPrompt& prompt, QWidget* parent, SPeers peers);
    ~HDRBatchWindow() override;

    void SetTextureHooks(STextureHooks hooks) { m_textureHooks = std::move(hooks); }

    // 0 batch processing, 1 series browser; set before showing.
    void setWindowMode(int mode);
    int WindowMode() const { return m_iWindowMode; }
    // 0 normal, 1 32-bit HDR only; set before showing.
    void setHDRMode(int mode);
    int GetHDRMode() const { return m_iHDRMode; }
    // A folder dropped on the main window: the source of the next show, once.
    void setDragDropFolder(const QString& folder) { m_strDragDropFolder = folder; }
    const QString& DragDropFolder() const { return m_strDragDropFolder; }
    // The hover preview shrinks to 1 x 1, is hidden and shows no thumbnail.
    void clearPreviewLabel();
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    // The target formats of the HDR mode (text, ending as data), the first one current.
    void FillFormatComboBox();
    // The resort rows follow the resort check box, the format row the opposite.
    void SetResortOptionsVisible();
    // Closes the window when it is shown (a new document); nothing otherwise.
    void CloseControlled();

    // ----- For the scan, the grouping and the run -------------------------------------------------
    // The merge operator of the session (the operator dock's choice) and a copy of the post-processing
    // preset of tile s_uiCurrentPPPresetIdx, read now on the GUI thread (no preset in 32-bit mode).
    SBatchMergeInputs MergeInputs() const;
    // A new widget of the window's mode that asks MergeInputs for its previews; the caller adds it
    // to the list with AddSeriesWidget.
    HDRBatchExposureWidget* CreateSeriesWidget();
    // Adds widget to the list (shown above the earlier ones); the window owns it from then on.
    void AddSeriesWidget(HDRBatchExposureWidget* widget);
    // Removes every series widget from the list and deletes it (clearBatchExposures).
    void RemoveAllSeriesWidgets() { clearBatchExposures(); }
    const QVarLengthArray<HDRBatchExposureWidget*, 256>& SeriesWidgets() const { return m_arrBatchExposureWidgets; }
    // Starts the previews of the series at index first and at index last (-1, -1: all), with a new
    // merge first when recalculateHDR is set: a previews thread posts one request per series slot,
    // each computed on the GUI thread by calculatePreview. Nothing while a scan loads.
    void startPreviewCalculation(int first, int last, bool recalculateHDR);
    // Stops and deletes the previews thread; the previews count as not finished.
    void stopPreviewCalculation();
    // Begins the run: the progress scope, the snapshot, the worker. Called when the start may go ahead.
    void startBatchProcess();
    // Ends a run that is under way: cancelled after its current series, then finished as usual.
    void finishRunNow();
    // The snapshot a run starts from, taken now on the GUI thread.
    SBatchRunSnapshot TakeRunSnapshot() const;
    // The preset of previews and runs when the window has no presets dock (a headless run); null: none.
    void SetRunPreset(std::shared_ptr<const CPostProcessing> preset) { m_runPreset = std::move(preset); }
    // Read by the worker between series.
    bool CancelRequested() const { return m_bCancelRequested.load(); }
    bool PreviewsFinished() const { return m_bPreviewsFinished; }
    bool StartRequested() const { return m_bStartRequested; }
    HDRBatchPreviewsThread* PreviewsThread() const { return m_pPreviewsThread; }
    HDRBatchProcessThread* ProcessThread() const { return m_pProcessThread; }
    HDRProgressThread* ProgressScope() const { return m_pProgressThread; }
    // What the last finished run did: its series, texts and the slots it passed.
    const SBatchRunReport& LastRunReport() const { return m_lastRunReport; }
    // The copy step of the resort run (empty: QFile::copy); tests put in one that fails part-way.
    void SetResortCopyStep(CBatchResort::CopyStep copy) { m_resortCopyStep = std::move(copy); }

    // ----- Scan and grouping -------------------------------------------------------------------------
    // Lists and filters m_strLoadedSourcePath and starts the first load wave.
    void startImageLoading();
    // Starts the next wave; true when it started at least one thread.
    bool startLoadThreads();
    // Ends the loading: waits for running threads (none is killed), discards the others.
    void stopImageLoading();
    // A new series made of one image, shown above the others.
    HDRBatchExposureWidget* addBatchExposureSeries(CExposureBatch* exposure);
    // True when the series widget at index took the image.
    bool appendToBatchExposureSeries(int index, CExposureBatch* exposure);
    static bool caseInsensitiveGreaterThan(const QString& a, const QString& b);
    // Series widgets in the list that hold a series and are not hidden, except may be left out.
    int getNumVisibleBatchExposures(const HDRBatchExposureWidget* except = nullptr) const;
    const QString& LoadedSourcePath() const { return m_strLoadedSourcePath; }
    bool IsLoadingImages() const { return m_bLoadingImages; }
    int LoadThreadCount() const { return int(m_vecLoadThreads.size()); }
    int RunningLoadThreads() const { return m_iRunningLoadThreads; }

    // What the main window opens after the modal run: one series as a project, or chosen images.
    const QVector<SExposure>& SeriesToOpen() const { return m_vecSeriesToOpen; }
    const QStringList& SelectedFiles() const { return m_lstSelectedFiles; }
    QVector<SExposure>& SeriesToOpenForUpdate() { return m_vecSeriesToOpen; }
    QStringList& SelectedFilesForUpdate() { return m_lstSelectedFiles; }
    const SSavedState& SavedState() const { return m_saved; }

    // ----- Statics shared with the series widgets ---------------------------------------------------
    static unsigned s_uiCurrentPPPresetIdx;          // tile index of the preset of previews and the run
    static QLabel* s_pPreviewLabel;                  // the hover preview (a frameless window of its own)
    static CExposureLabel* s_pCurrentExposureLabel;  // the thumbnail the hover preview shows
    static bool s_bContextMenuOpen;                  // hover previews are off while a series menu is open
    static HDRBatchExposureWidget* s_pCurrentlyCutBatchExposure;
    static CExposureLabel* s_pCurrentlyCutExposureLabel;
    static unsigned s_uiNumExposuresPerSeries;  // images per series of the grouping (0: automatic)

    // ----- The parts, for tests ---------------------------------------------------------------------
    QLineEdit* SourcePathLineEdit() const;
    QPushButton* SourcePathButton() const { return m_pSourcePathButton; }
    QPushButton* TargetPathButton() const { return m_pTargetPathButton; }
    GUI::CComboBox* MatchModeComboBox() const { return m_pMatchModeComboBox; }
    QCheckBox* RecursiveCheckBox() const { return m_pRecursiveCheckBox; }
    QGroupBox* SourceGroupBox() const { return m_pSourceGroupBox; }
    QGroupBox* TargetGroupBox() const { return m_pTargetGroupBox; }
    QLineEdit* TargetPathLineEdit() const;
    QLabel* FormatLabel() const { return m_pFormatLabel; }
    GUI::CComboBox* FormatComboBox() const { return m_pFormatComboBox; }
    QCheckBox* ResortCheckBox() const { return m_pResortCheckBox; }
    QLineEdit* ResortMaskLineEdit() const;
    QPushButton* ResortMaskResetButton() const { return m_pResortMaskResetButton; }
    QPushButton* ResortMaskDefaultButton() const { return m_pResortMaskDefaultButton; }
    QCheckBox* DeleteOriginalsCheckBox() const { return m_pDeleteOriginalsCheckBox; }
    QCheckBox* SubfolderPerSeriesCheckBox() const { return m_pSubfolderPerSeriesCheckBox; }
    QGroupBox* FilterGroupBox() const { return m_pFilterGroupBox; }
    GUI::CComboBox* ExtensionComboBox() const { return m_pExtensionComboBox; }
    QLineEdit* TextFilterLineEdit() const;
    QPushButton* ResetTextFilterButton() const { return m_pResetTextFilterButton; }
    QGroupBox* ProcessingGroupBox() const { return m_pProcessingGroupBox; }
    QPushButton* PrepareButton() const { return m_pPrepareButton; }
    GUI::CComboBox* HDRPresetComboBox() const { return m_pHDRPresetComboBox; }
    QLabel* PPPresetLabel() const { return m_pPPPresetLabel; }
    GUI::CComboBox* PPPresetComboBox() const { return m_pPPPresetComboBox; }
    QCheckBox* PanoramaCheckBox() const { return m_pPanoramaCheckBox; }
    QCheckBox* OptimizerCheckBox() const { return m_pOptimizerCheckBox; }
    QGroupBox* SeriesGroupBox() const { return m_pSeriesGroupBox; }
    QPushButton* AllActiveButton() const { return m_pAllActiveButton; }
    QPushButton* AllInactiveButton() const { return m_pAllInactiveButton; }
    QPushButton* RemoveOnePicSeriesButton() const { return m_pRemoveOnePicSeriesButton; }
    QPushButton* LoadSelectedButton() const { return m_pLoadSelectedButton; }
    QScrollArea* SeriesScrollArea() const { return m_pSeriesScrollArea; }
    QVBoxLayout* SeriesListLayout() const { return m_pSeriesListLayout; }
    QLabel* StatusLabel() const { return m_pStatusLabel; }
    QProgressBar* ProgressBar() const { return m_pProgressBar; }
    QPushButton* DefaultButton() const { return m_pDefaultButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }
    QPushButton* StartButton() const { return m_pStartButton; }
    QPushButton* CloseBrowserButton() const { return m_pCloseBrowserButton; }

public slots:
    // ----- Editing the grouping ----------------------------------------------------------------------
    // Series slots keep their indices: a removed series stays as a hidden, unchecked widget without
    // series, and the resort run leaves null slots. A series is present when its slot holds a widget
    // that still has a series; the edits below touch present series only. The context-menu slots
    // find their series widget as the sender; a sender not in the list changes nothing.
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    // Marks the image as cut (its thumbnail greyed); nothing moves until a paste.
    void contextMenuCutExposure(CExposureLabel* label);
    // Moves the cut image into the sender's series; a series left empty is removed.
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(CExposureLabel* label);
    // Moves the image into a new series of its own, shown at the top of the list.
    void contextCreateNewSeries(CExposureLabel* label);
    void contextMenuRemoveSeries();
    // Removes the series at index: its widget stays, hidden and unchecked, its series is deleted. Also
    // the worker's removeBatchExposure: the run has passed the series.
    void disableBatchExposure(quint32 index);
    void refreshBatchExposures();
    // Deletes every series widget and empties the list; the series buttons wait for the previews.
    void clearBatchExposures();
    // ----- Resort mode ---------------------------------------------------------------------------------
    // Warns when the mode was switched on; the rows follow the check box.
    void resortOnlyClicked();
    // Keeps the mask inside CBatchResort::AllowedCharacters.
    void resortMaskLineEditTextChanged();
    void resortMaskResetButtonClicked();
    void resortMaskDefaultButtonClicked();

    void prepare();
    void operatorSelected(int);
    void presetSelected(int);
    void defaultClicked();
    void pathChanged(const QString&);
    void selectSource();
    void selectTarget();
    void matchModeSelected(int);
    void extensionSelected(int);
    void recursiveClicked();
    void reloadClicked();
    void filterTextChanged();
    void resetFilterClicked();
    void loadThreadFinished();
    void cancelClicked();
    void panoramaModeClicked();
    void optimizerModeClicked();
    void rawDevelopmentClosed();
    // Previews and the run.
    void calculatePreview(quint32 index);
    void previewsThreadFinished();
    void stopClicked();
    void startClicked();
    void progressCancelRequested();
    // Deletes the series widget at index; its slot stays empty (null) until the next scan.
    void removeBatchExposure(quint32 index);
    void batchProcessFinished();
    // The series browser's hand-back: the checked images, or the series whose menu asked.
    void loadSelectedClicked();
    void contextMenuOpenSeriesAsProject();
    void done(int r) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Resort mode's run, in place of the worker, inside the run's progress scope: from the top slot to
    // the bottom one, the remembered files of every checked series are copied under the mask's names
    // (CBatchResort), each failure listed in the progress window; every slot is then emptied
    // (removeBatchExposure). The series numbers follow the slots: unchecked and removed series leave gaps.
    void runResort(const SBatchRunSnapshot& snapshot);
    void buildSourceSection(QHBoxLayout* row);
    void buildTargetSection(QHBoxLayout* row);
    void buildFilterSection(QVBoxLayout* content);
    void buildProcessingSection(QVBoxLayout* content);
    void buildSeriesSection(QVBoxLayout* content);
    void buildButtonRow(QVBoxLayout* content);
    void fillPPPresetComboBox();
    QString tip(const char* key) const;
    // Stops the loading, drops every series and scans the source folder again.
    void rescan();
    // Folder dialog of the line edit; kind names the options' default folder.
    void selectFolder(GUI::QLineEditExt* edit, int kind, const char* title);
    // The grouping of the current "Zuordnung:" item: images per series, 0 automatic.
    int imagesPerSeries() const;
    // Places one loaded image; deletes it when no series takes it.
    void groupImage(CExposureBatch* exposure, FIBITMAP* bitmap);
    // Index of the series widget that sent the running slot; -1 when it is not in the list.
    int senderIndex() const;
    // Ends the cut state and draws the cut thumbnail normally again.
    void clearCutState();
    // The cut thumbnail names an image by its place: any other change of the cut series ends the cut.
    void forgetCutIn(const HDRBatchExposureWidget* widget);
    // The series group box's title with the number of visible series.
    void updateSeriesTitle();

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    SPeers m_peers;
    STextureHooks m_textureHooks;
    SSavedState m_saved;

    QGroupBox* m_pSourceGroupBox = nullptr;
    GUI::QLineEditExt* m_pSourcePathLineEdit = nullptr;
    QPushButton* m_pSourcePathButton = nullptr;
    GUI::CComboBox* m_pMatchModeComboBox = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    QGroupBox* m_pTargetGroupBox = nullptr;
    GUI::QLineEditExt* m_pTargetPathLineEdit = nullptr;
    QPushButton* m_pTargetPathButton = nullptr;
    QLabel* m_pFormatLabel = nullptr;
    GUI::CComboBox* m_pFormatComboBox = nullptr;
    QLabel* m_pResortSpacerLabel = nullptr;
    QCheckBox* m_pResortCheckBox = nullptr;
    QLabel* m_pResortMaskLabel = nullptr;
    GUI::QLineEditExt* m_pResortMaskLineEdit = nullptr;
    QPushButton* m_pResortMaskResetButton = nullptr;
    QPushButton* m_pResortMaskDefaultButton = nullptr;
    QLabel* m_pDeleteOriginalsSpacerLabel = nullptr;
    QCheckBox* m_pDeleteOriginalsCheckBox = nullptr;
    QLabel* m_pSubfolderSpacerLabel = nullptr;
    QCheckBox* m_pSubfolderPerSeriesCheckBox = nullptr;
    QGroupBox* m_pFilterGroupBox = nullptr;
    GUI::CComboBox* m_pExtensionComboBox = nullptr;
    GUI::QLineEditExt* m_pTextFilterLineEdit = nullptr;
    QPushButton* m_pResetTextFilterButton = nullptr;
    QString m_strLastTextFilter;
    QGroupBox* m_pProcessingGroupBox = nullptr;
    QPushButton* m_pPrepareButton = nullptr;
    GUI::CComboBox* m_pHDRPresetComboBox = nullptr;
    QLabel* m_pPPPresetLabel = nullptr;
    GUI::CComboBox* m_pPPPresetComboBox = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QCheckBox* m_pOptimizerCheckBox = nullptr;
    QGroupBox* m_pSeriesGroupBox = nullptr;
    QPushButton* m_pAllActiveButton = nullptr;
    QPushButton* m_pAllInactiveButton = nullptr;
    QPushButton* m_pRemoveOnePicSeriesButton = nullptr;
    QPushButton* m_pLoadSelectedButton = nullptr;
    QScrollArea* m_pSeriesScrollArea = nullptr;
    QWidget* m_pSeriesListWidget = nullptr;
    QVBoxLayout* m_pSeriesListLayout = nullptr;
    QString m_strSeriesGroupTitle;
    QVarLengthArray<HDRBatchExposureWidget*, 256> m_arrBatchExposureWidgets;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    QPushButton* m_pCloseBrowserButton = nullptr;

    QString m_strSavedInfoText;     // the information dock's text before the show
    QString m_strSavedRawInfoText;  // its text while the RAW load options are open from here
    QString m_strDragDropFolder;
    int m_iWindowMode = 0;
    int m_iHDRMode = 0;
    QStringList m_lstSelectedFiles;
    QVector<SExposure> m_vecSeriesToOpen;
    // Held by the preset slots and while the load threads and their counters are walked and changed;
    // recursive, as slots that hold it may run each other (loadThreadFinished starts the next wave).
    QRecursiveMutex m_Mutex;
    QString m_strLoadedSourcePath;  // the source folder of the current list; empty: none
    QVector<QThread*> m_vecLoadThreads;  // one HDRBatchLoadThread per file of the scan, in list order; owned
    int m_iFinishedLoadThreads = 0;      // threads whose image was handled in this scan
    int m_iRunningLoadThreads = 0;       // threads started and not yet handled
    bool m_bStartRequested = false;
    std::atomic<bool> m_bCancelRequested{false};  // written on the GUI thread, read by the worker
    bool m_bLoadingImages = false;
    HDRProgressThread* m_pProgressThread = nullptr;  // the run's progress scope, owned while it runs
    HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;
    HDRBatchProcessThread* m_pProcessThread = nullptr;
    bool m_bPreviewsFinished = false;
    int m_iPreviewFirst = -1;
    int m_iPreviewLast = -1;
    bool m_bRecalculateHDR = true;
    std::shared_ptr<const CPostProcessing> m_runPreset;
    SBatchRunReport m_lastRunReport;
    bool m_bLeavingRun = false;  // finishRunNow ends the run as the window goes
    CBatchResort::CopyStep m_resortCopyStep;
};
