#pragma once
// The program's one main window: it creates every dock and tool window once, builds the actions,
// menus, tool bars and shortcuts, applies the theme, keeps the window layout between runs and
// switches between the dock pairs. Its methods are spread over the HDRMainWindow*.cpp files by
// concern.
#include <QAction>
#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>
#include <array>
#include <functional>
#include <memory>

#include "CDocumentGeometry.h"
#include "CDocumentSession.h"
#include "CTheme.h"
#include "HDRInfoDialog.h"
#include "IPrompt.h"
#include "IRawAdjustTarget.h"

class CExposureSeries;
class CSeriesExport;
class CRestorePoints;
class CSelectivePainter;
class HDRDownloadedTexts;
class CExposure;
class CExposureSeries;
class CPostProcessing;
class HDRPixmapCreator;
class ICropDialog;
class IExposure;
class IProgramLauncher;
class QPixmap;
class QTimer;
struct SCropData;

namespace GUI {
class CComboBox;
}
class CExposureSeries;
class CReceivedMessage;
class CWindowRegistry;
class HDRImagePreview;
struct SExposure;
class QCheckBox;
class QDialog;
class QMenu;
class QPushButton;
class QShortcut;
class QToolBar;

struct HDRMainWindowPrivate;

class HDRMainWindow : public QMainWindow, public GUI::IInfoHost, public IRawAdjustTarget {
    Q_OBJECT
public:
    // Which dock pair is shown and which of its docks is highlighted.
    enum EDockWidget {
        eNO_DOCK = 0,
        eEXPOSURE_DOCK = 1,
        eOPERATOR_DOCK = 2,
        ePRESETS_DOCK = 3,
        ePOSTPROCESSING_DOCK = 4,
    };

    // Groups of theme codes ReplaceStyleSheetCodes replaces; the font-size codes always are.
    enum EStyleGroup {
        eSTYLE_BACKGROUND = GUI::CTheme::eBackground,
        eSTYLE_BORDERCOLOR = GUI::CTheme::eBorderColor,
        eSTYLE_BOXCOLOR = GUI::CTheme::eBoxColor,
        eSTYLE_RADIUS = GUI::CTheme::eRadius,
        eSTYLE_TEXTCOLOR = GUI::CTheme::eTextColor,
        eSTYLE_MAINCOLOR = GUI::CTheme::eMainColor,
        eSTYLE_PROBARTEXT = GUI::CTheme::eProgressBarText,
        eSTYLE_SELECTCOLOR = GUI::CTheme::eSelectColor,
        eSTYLE_ENGINECOLORS = GUI::CTheme::eEngineColors,
        eSTYLE_ALL = GUI::CTheme::eAll,
    };

    // openCLStatus is not used; startMessage is interpreted at the end of construction (with the
    // recovery question first when it is empty); operatingSystem is shown by the benchmark window.
    // Questions go to prompt, or to message boxes over this window when it is null.
    HDRMainWindow(int openCLStatus, const QString& startMessage, const QString& operatingSystem,
                  IPrompt* prompt = nullptr);
    ~HDRMainWindow() override;

    // What the tool windows and docks of the widget kit ask of the main window.
    bool InfoShown() const override;
    void SetInfoShown(bool shown) override { SetShowInfoActChecked(shown); }
    QString InfoText() const override;
    void HideInfoDock() override;
    void ShowInfoText(const QString& html) override;
    QRect MainWindowGeometry() const override { return geometry(); }
    QString HomepageCode() const override;

    // The RAW adjust dialog's accepted values: every exposure of the series is adjusted with them
    // under a progress window ("RAW-Entwicklung"), then the display is refreshed; nothing without a
    // series.
    void UpdateRAWAdjust(MP_RAWADJUST_DATA data) override;

    // Theme codes.
    QString ReplaceStyleSheetCodes(QString text, int mask = eSTYLE_ALL) const;
    QString ReplaceStyleSheetCodefromColor(QString text, int red, int green, int blue, bool rounded, int mask) const;
    static QString RGBToHexString(int red, int green, int blue, float factor);
    void setStyleSheetFromCSS();
    void SetButtonStyleRed(QPushButton* button) const;
    void SetButtonStyleGreen(QPushButton* button) const;
    void SetStylesheetSendResultImageToMenu();

    // Theme settings (stylecode.ini).
    int StyleCodeFromFolderSettings() const;
    int StyleColorFromFolderSettings() const;
    bool StyleBorderFromFolderSettings() const;
    int StyleFontSizeFromFolderSettings() const;
    void StyleCodeToFolderSettings(int code, int color, bool border, int fontSize);
    // The theme in use: style code (entry of the style menu), free colour, border design, font level.
    using STheme = GUI::CTheme::SValues;
    STheme Theme() const;
    // Takes a theme for the next replacements without storing it.
    void SetTheme(const STheme& theme);
    void setStyleCodeMenuActTextIcon();
    void setStyleFontSizeMenuActTextIcon();

    // Entry texts of the theme menus (translation keys of this class's context).
    static const char* const kStyleSheetNames[7];
    static const char* const kStyleSheetFreeName;
    static const char* const kFontSizeNames[3];

    // Tool bars.
    void setupToolBar(bool documentLoaded);

    // Window layout (window.ini).
    void restoreDefaultWindowState();
    void persistentWindowState(bool save);

    // Dock switching and full screen.
    void updateDockWidgets(EDockWidget which);
    void hideAllSubWindows();
    void ClearAllSelectedExposureDockStates();
    bool IsFullscreen() const;
    void SetFullscreenTo(bool on);
    void SetTimelineVisibleByEntryAmount();

    // Recovery and the start message: the last construction step, callable again by tests.
    void OfferRecoveryAndInterpret(const QString& startMessage);

    // Document workflow entry points the shell calls.
    virtual bool InterpretReceivedMessage(const QString& message, bool startup);
    bool SaveProjectFromFilePath(const QString& path);
    bool newProject();
    int askToSaveProject(bool ask);
    bool removeDir(const QString& path);
    void clearUndo();
    void updateWindowTitle();

    QString SettingsPath() const;
    // The start page, version file and status texts of the update server, and the links.
    HDRDownloadedTexts* downloadedTexts();
    QString ProjectPath() const;
    IPrompt* Prompt() const;
    double InitDoneTime() const;
    int getProgressThreadDelay() const { return 0; }

    // Project files, restore points and buffer files (HDRMainWindowProject.cpp, HDRMainWindowUndo.cpp).
    // saveProjectFile writes the open document to ProjectPath(): true when the project was written
    // in full (failures are posted in the progress window, the old project stays readable).
    // openProjectFile reads the project at ProjectPath() into a new document (none may be open):
    // true when a document was opened; otherwise the user was told why and the path is cleared.
    bool saveProjectFile();
    bool openProjectFile();
    void setProjectPath(const QString& path);
    CExposureSeries* ExposureSeries() const { return series(); }
    // The owner of the open document.
    CDocumentSession& Session() const;
    bool copyDir(const QString& source, const QString& target, bool overwrite);
    int MT_SaveDataBuffer(int count, const QString* names, unsigned char* const* buffers, const int* widths,
                          const int* heights, const int* bytesPerPixel);
    int MT_LoadDataBuffer(int count, const QString* names, unsigned char* const* buffers, const int* widths,
                          const int* heights, const int* bytesPerPixel);
    void SaveUndo();
    void SetUndo() { setUndo(); }
    // Result pictures through CResultWriter with the open series and the crop window's caption
    // (HDRMainWindowResult.cpp); true when the file was written, the outcome posted in category 4.
    bool SaveImageFile(const QString& fileName, unsigned short* buffer, int quality, bool mergeStage, int width,
                       int height, const QString& masterFilePath, SCropData* cropData);
    bool SaveSuperResolutionImageFile(const QString& fileName, unsigned short* buffer, int quality, bool mergeStage,
                                      int width, int height, const QString& masterFilePath, SCropData* cropData);
    void RestoreTimeline(int index);
    // The timeline's load button: a new restore point first when the document changed more than once
    // since the last one, then back to restore point index.
    void OnTimelineRestoreRequested(int index);
    void setUndoLevel(int level);
    int UndoLevel() const;
    void AutoDeleteTimeline(bool ask);
    void GetTimeLineImageSize(int& width, int& height) const;
    CRestorePoints& RestorePoints();
    // Changes since the document was opened or saved (0: none).
    int ChangeCount() const;
    // The merge operator a document takes until the merge-operator dock provides it.
    void takeMergeOperator(CExposureSeries& series) const;

    // Message entry, loading and project commands (HDRMainWindowMessages.cpp, HDRMainWindowLoad.cpp,
    // HDRMainWindowCommands.cpp).
    void ShowFilterPluginModeInformation(int code);
    void SetImportApplication(const QString& application, const QString& pluginType);
    bool IsFilterPluginMode() const;
    void loadImage(QString path, bool newProjectFirst);
    void loadExposureLatitude(QStringList paths, bool newProjectFirst);
    void loadExposureLatitudeVecSExp(QVector<SExposure>& list);
    bool prepareExposureSeries();
    void postLoad(bool fromProject, bool postProcessingStage);
    void openProject(QString path);
    void saveProjectUndo();
    QString PluginType() const;
    QString SourcePath() const;
    QString ExportImage() const;
    QString ImportPath() const;
    QString ExportPath() const;
    QString ImportApplication() const;
    bool IsExampleProject() const;
    // The open dialogs' filters of pictures and of projects.
    QString ImageFileFilter() const;
    QString ProjectFileFilter() const;
    // The folder of the example projects "1", "2" and "3".
    QString ExamplesFolder() const;

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    // Document workflow.
    void newProjectFromAction();
    void openProjectFromAction(const QString& path = QString());
    void exampleProject();
    void saveProject();
    void saveProjectAs();
    void loadImageFromAction(const QString& path = QString(), bool rawDevelopment = false);
    void loadExposureLatitudeFromAction(const QStringList& paths = QStringList(), bool rawDevelopment = false);
    void exposureSeriesBrowse();
    void historyShow();
    void batchProcessing();
    void batchProcessingHDR32();
    void rawDevelopment();
    void editExposureLatitude();
    void editWeightMaps(bool on = true);
    void postProcessing();
    void setUndo();
    void getUndo();
    void receiveMessage(const QString& message);
    void endPaintMode();
    void weightColorSelected(bool openView = true);
    void updateHistogram();
    void showHistogram();
    void updateCurrentPostProcessing();
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();
    void CreatePixmapThreadSafeSlot();

    // Paint tool bar.
    void paintColorSelect();
    void paintBrush();
    void paintSoften();
    void paintFlat();
    void paintErase();
    void paintStamp();
    void paintSizePlusMinus();
    void paintSizeSelect();
    void paintDeGhostFull();
    void paintEraseFull();

    // Export, hand-off and add-ons. saveResultImage asks for a file unless one is given (sendTo: a
    // finished path of a send-to); true when the file was written.
    bool saveResultImage(const QString& fileName = QString(), bool sendTo = false);
    // Writes the result for another program and opens it there, or in the host's filter mode hands it back
    // and closes the program; both only once the file was written (otherwise the user is told and the
    // program stays open). extension with its leading dot.
    void saveResultImageAndSendTo(const QString& program, bool sourceFolder, const QString& extension);
    // Hands the result back to the application that handed the pictures over ("Photoshop", "Lightroom",
    // "Photoshop Elements"), at full size; any other name does nothing.
    void SendToImportApplication();
    // Writes the series' depth map as a grey picture under a name the user chooses (without one the user is
    // told so).
    void SaveDepthMap();
    // Writes the result and the series' depth map as a textured 3D relief (CVrmlScene) into a folder the
    // user chooses and opens it on the desktop; no window offers it. backMode 0 shell, 1 shell with flat
    // rim, 2 flat back.
    void ExportVrml(float density, float sceneWidth, float reliefDepth, int backMode, bool pillow, float thickness);
    // The exposures as layer files with their weight masks as alpha, handed to the external editor; and a
    // synthetic bracket of 3, 5 or 9 pictures made from the result. An empty target asks for one.
    void exportExposureSeries(const QString& target);
    void exportExposureSeries() { exportExposureSeries(QString()); }
    void createExposureSeries(const QString& target);
    void createExposureSeries() { createExposureSeries(QString()); }
    // The bracket shared as a web animation (a folder with the frames and "Web.html") or as a movie; each asks
    // for its target and opens the result once it was written whole (CAnimationExport).
    void CalcWebAnim(bool copyMetadata, int quality, int frameWidth, const QString& author, const QString& title);
    void CalcVideoAnim(bool copyMetadata, int quality, int frameWidth, const QString& author, const QString& title);
    // Starts program detached with the files as its arguments (no shell) through the window's launcher;
    // a program that cannot be started is told ("Warnung"). True when it started.
    bool startExternalProgram(const QString& program, const QStringList& files);
    // The launcher of the programs a send-to opens; null: the system's (the window does not own it).
    void SetProgramLauncher(IProgramLauncher* launcher);
    void printResultImage();
    void sendResultImageTo();
    void sendResultImageToNo1();
    void sendResultImageToNo2();
    void sendResultImageToNo3();
    void sendResultImageToNo4();
    // The same four under the names of their menu actions.
    void sendResultImageToNo1Action();
    void sendResultImageToNo2Action();
    void sendResultImageToNo3Action();
    void sendResultImageToNo4Action();
    void sendResultImageToQuillon();
    void SelectedQuillonComboBoxChanged(int index);
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();

    // Dock and tool-window switching.
    void dockVisibilityChanged(bool visible);
    void highlightPostProcessingDockWidget();
    void highlightPresetsDockWidget();
    void showInfoClicked();
    void showInfoClickedExternal(bool checked);
    void SetShowInfoActChecked(bool checked);
    void infoDockClosed();
    void showExifClicked();
    void exifDockClosed();
    void showHistogramClicked();
    void histogramDockClosed();
    void OnTimelineWindowAct();
    void OnTimelineWindowClosed();
    void OnCompareWindowAct();
    void OnCompareWindowClosed();
    void frameColorClicked(bool checked);
    void showFullscreenClicked();
    void exit();
    void pushToFront();
    void rawformat();
    void shortcut();
    void statistic();
    void about();
    void sequencePlayer();
    void panoramaView();
    void benchmark();
    void rawModule();
    void properties();
    void presetCombineClicked();
    void showWelcomeWindow();
    void resetWindowState();
    void resetInterfaceSettings();
    void resetGfxCalcSettings();

    // Themes.
    void styleSheetActClicked();

    // Online texts, links and help.
    void vardalenLogo();
    void homepage();
    void help();
    void updatePage();
    void getDownloadedWelcomeText();
    void getDownloadedVersionText();
    void getDownloadedStatText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The interface style window run with color and rounded: true with what it returns (the values handed in
    // when the user discarded); false when there is no such window.
    virtual bool runStyleSelectWindow(int& color, bool& rounded);

    // Runs command with the window's side of the series export (its paint and preview mode, progress
    // window, theme, editor and the compression a bracket's merges take).
    // The program of the editor slot chosen in the options; when it is empty and chooseWhenEmpty, after the
    // options' program chooser for it (the choice applied). Empty when none is set.
    QString chosenEditor(bool chooseWhenEmpty);
    void runSeriesExport(const std::function<void(CSeriesExport&)>& command);
    void createActions();
    void createActionsPaint();
    void createMenus();
    void createToolBar();
    void createToolBarPaint();
    void createShortcuts();
    void setShortcut(QAction* action, const QString& keyName);
    QString framedToolTip(const QString& text) const;
    QString dataFolder() const;
    void countUsage(const char* key, long long n = 1);
    void pausePreviews();
    void resumePreviews();
    bool isToolTipsOptionOn() const;
    bool isResetOperatorsOptionOn() const;
    bool isUndoBeforeRawOptionOn() const;

    // Online texts and sibling programs, read at construction.
    void LoadAllQuillonSeriesIniInformation();
    void LoadSelectedQuillonVersionFromIni();
    void SaveSelectedQuillonVersionToIni(const QString& text);
    void LoadAllLinkIniInformation();
    void setDefaultWelcomeTextWithBackground();
    void AddonCleanupFiles();
    void AddonLoadAllInformation();
    // Installs the package file at path (the import command's and a drop's step); true when installed.
    bool AddonImport(const QString& path);
    // The folder the add-on import dialog starts in.
    QString addonImportFolder() const;

protected:
    // Takes the registry's windows into the members the slots use and connects them.
    void takeRegisteredWindows();
    // The exposure and histogram docks' requests reach the window's slots.
    void connectSeriesDocks();
    // Answers the central view's requests and follows its buttons.
    void connectImagePreview();
    // The open document; null while none is open.
    CExposureSeries* series() const;
    // Message entry, loading and project commands: the hand-over members of the transfer file,
    // the example mark, the options the loaders read and the remembered dialog folder.
    bool readTransferFile(const QString& path, bool startup);
    // Carries out what a received message asks; true when it left a document open (an empty
    // message counts as done).
    bool carryOut(const CReceivedMessage& message, bool startup);
    bool refuseMessage();
    // In filter plug-in mode: shows the refusal of the code and returns true.
    bool refusedInFilterMode(int code);
    // The folder a dialog for this kind of file (kDialog...) starts in: the configured default
    // folder, else the remembered one, else the pictures folder; remembered only without a default.
    QString lastDialogFolder(int kind) const;
    // The launcher SetProgramLauncher set, else the system's (made on first use).
    IProgramLauncher& programLauncher();
    void rememberDialogFolder(int kind, const QString& file);
    // An open dialog for a kind of file through the prompt, starting in its folder; the chosen folder
    // (and, for pictures, the chosen filter) is remembered. False when nothing was chosen.
    bool askFiles(int kind, IPrompt::EFileMode mode, const QString& title, const QString& filter, QStringList* files,
                  bool rememberFilter = true);
    // The series browser's and batch commands' common start: refused in filter plug-in mode with
    // the code, then the open document closed (false on a cancel) and the use counted.
    bool beginBatchWindow(int refusalCode, const char* counter);
    // Runs the batch window modally in the mode (the batch modes after the RAW load options) and loads
    // what it hands back.
    void runBatchWindow(int windowMode, int hdrMode);
    // The hand-over of a plug-in host: its mode ("FILTER" for a filter plug-in) and source folder.
    // The frame and timeline of the project the window writes (the save mode of this version).
    CProjectFile::SFrame projectFrame();
    CProjectFile::STimeline projectTimeline() const;
    void setPluginType(const QString& type);
    void setSourcePath(const QString& path);
    // The installed sibling programs that send-to offers: their names (and, in the same order, the
    // program files the send starts).
    QStringList& siblingPrograms();
    QStringList& siblingApplications();
    // In an example project: refused with "Export nicht möglich", true.
    bool exportRefusedForExample();
    // Tells the user that program could not be started.
    void warnNotStarted(const QString& program);
    // CalcWebAnim (web) or CalcVideoAnim with the window's side of the export.
    void runAnimation(bool web, bool copyMetadata, int quality, int frameWidth, const QString& author,
                      const QString& title);
    // The next calculation fits the picture to the view again, as after a new document.
    void fitOnNextCalculation();
    // A worker's pixmap request waits for the GUI thread.
    bool pixmapRequestPending() const;

    // ----- Pixmaps, recalculation, result display and post-processing recalculation -----
public:
    // Makes the creator's pixmap from its image in the GUI thread; callable from any thread.
    // Worker requests are served one at a time; a GUI-thread request converts at once and never
    // touches a pending worker request.
    void CreatePixmapThreadSafe(HDRPixmapCreator* creator);
    // The display pixmap of a 16-bit RGB buffer at its own size; pixmap is kept for a null
    // buffer or a size that is not positive.
    void CreatePixmap(QPixmap& pixmap, const unsigned short* buffer, int width, int height) const;

    // The current pictures (interleaved 16-bit RGB, owned by their producers) and their sizes;
    // null and 0 x 0 when there is none.
    unsigned short* GetActualMasterBuffer(int* width, int* height) const;
    unsigned short* GetActualHDRBuffer(int* width, int* height) const;
    unsigned short* GetActualPPBuffer(int* width, int* height) const;
    unsigned short* GetActualResultBuffer(int* width, int* height) const;
    QPixmap GetSourceImage() const;
    QPixmap GetResultImage() const;
    void showResultImage();
    // The large histogram in the central view follows the dock's switches while it is shown.
    void updateLargeHistogram();
    void showHistogramIcon(const QPixmap& icon);
    void UpdateHDRForced(bool show);
    // The central view and the result actions after a change of the series; the exposure dock follows
    // the session by itself, so refreshOnly is not read.
    void updateExposureDisplay(bool keepExposure, bool redraw, bool refreshOnly);
    // Refreshes the compare view; from another thread the refresh is queued to the GUI thread.
    void UpdateCompareWindow();
    void FitToScreenOnFirstCalculation();
    bool IsRealTimeMode() const;
    bool IsPreviewBufferMode() const;
    CPostProcessing* ShownPostProcessing() const;
    CExposure* DisplayedExposure() const;
    bool DisplayedExposureColour() const;
    // What the histogram dock shows, and its switches: luminance, red, green, blue, cumulative.
    QPixmap HistogramDockPixmap() const;
    std::array<bool, 5> HistogramSwitches() const;
    void SetHistogramSwitches(const std::array<bool, 5>& switches);

public slots:
    void operatorUpdated();
    void operatorUpdatedForced();
    void refreshClicked();
    void realTimeModeToggled(bool on);
    void previewModeToggled(bool on);
    void synExposureValueChanged(CExposure* exposure, float exposureValue);
    void globalWeightChanged(CExposure* exposure, float weight);
    void activateExposure(CExposure* exposure, bool active);
    void deleteExposure(CExposure* exposure);
    void syntheticExposure(CExposure* exposure);
    void displayExposureWeightmap(CExposure* exposure);
    void displayExposureColour(CExposure* exposure);
    void updatePostProcessing(CPostProcessing* preset, QWidget* tile);
    void updatePostProcessing(CPostProcessing* preset, QWidget* tile, bool preview);
    void SetPaintPanoramaActionByMode() {}
    void SetPaintPanoramaButtonState(bool) {}
    void paintPanoramaClicked() {}

protected:
    void showWeightedOrResult();
    // A click on an exposure's colour or weight-map button; a second click returns to the result.
    void displayExposure(CExposure* exposure, bool colour);
    // Shows exposure in colour or as its weight map in the merge view, without the second-click toggle.
    void showExposure(CExposure* exposure, bool colour);
    // A paint tool's action was toggled: the tool rules, then the view's painting on or off.
    void paintToolToggled(QAction* tool);
    // Recalculates the shown preset's result when it changed or a recalculation was requested;
    // without now only the refresh button is enabled.
    void recalcShownPreset(bool now);
    void showPostProcessingResult(CPostProcessing* preset, bool preview);
    // After a preset was applied: its result shown (when shown), the dock's radar label and the
    // histogram view brought up to date, the preset's recalculation request cleared.
    void showAppliedPreset(CPostProcessing* preset, bool preview, bool shown);
    void setResultActionsEnabled(bool on);
    // The merge view (exposure and merge-operator docks) is shown rather than the tone-mapping view.
    bool isMergeView() const;
    // Copies the merge-operator dock's kernel name and parameter rows into the series before a
    // merge-operator change is compared with the series' snapshot.
    virtual void copyMergeOperatorToSeries();
    // A change of the merge operator: merges in real-time mode (always when forced, else when the
    // series changed), otherwise enables the refresh button.
    void mergeOperatorChanged(bool force);
    // Real-time mode: merges inside a progress scope and, when it merged, updates the display;
    // otherwise enables the refresh button.
    void mergeNowOrLater(bool force, bool keepExposure, bool refreshOnly);

    // Installs the window as what the document model tells of its merges.
    void installSeriesLink();
    // Gives the merge operator dock its host and mirror and connects its changes to the merge.
    void connectOperatorDock();
    // The presets dock asks for its presets to be made current; its timer is the one the recalculations pause.
    void connectPresetsDock();
    // Keeps the undo action up to date with the session's restore points.
    void connectUndoTimeline();
    // The timeline dock's load requests and the shown dock following its entries.
    void connectTimelineDock();
    // One more change of the document since the last restore point; from the third on no timeline
    // entry shows as the current state.
    void countChange();

    // History store, remembered folders and file dialogs, weight painting, geometry commands.
public:
    QString GetHistoryPath() const;
    int GetHistoryIndex() const;
    void HistoryCreateEntry(bool isProject);
    bool IsHistoryEntryValid(const QString& entryPath) const;
    void LoadFromHistoryEntry(const QString& entryPath);

    QString pathfromFolderSettings(const QString& key) const;
    // The remembered "lastDialogPath", else the pictures folder (or the home folder): where the
    // dialogs without a kind of their own start.
    QString rememberedDialogFolder() const;
    void pathToFolderSettings(QString path, const QString& key, bool isFile);
    QString fileFilterFromSettings() const;
    void fileFilterToSettings(const QString& filter);
    // Kinds of file a dialog asks for, each with its own default folder in the options
    // (COptionsStore::EPaths, same numbers).
    enum { kDialogProjects = 0, kDialogSeries = 1, kDialogSingle = 2, kDialogResults = 3, kDialogPresets = 4 };
    QString ImageFileDialog();
    QString SplineSaveFileDialog();
    QString SplineLoadFileDialog();
    void AutoSelectWeightColors();
    void DeGhostHDROnly();
    void DeGhostErase(bool recalc);
    void DeGhostFull(bool recalc);

    int CalcCropRectCoordsFromCropData(const SCropData* data, int& left, int& right, int& top, int& bottom) const;
    void CropExposureSeriesFromCropData(const SCropData* data);
    // The crop windows of the result (mode 0) and of the exposure series (mode 1); null: none.
    void SetCropDialogs(ICropDialog* result, ICropDialog* series);

public slots:
    void weightDrawEnded(const QVarLengthArray<QPoint, 256>& points, float diameter, float opacity);
    void OnImageCrop();
    void RotateLeft();
    void RotateRight();
    void Flip();
    void Mirror();

protected:
    // A file dialog through the prompt that starts in the remembered folder, or in the options'
    // default folder of the kind when one is configured, else in fallback; a non-empty override
    // wins over all. The chosen file's folder is remembered only without a default folder.
    // Returns the chosen path, empty when cancelled.
    QString rememberingFileDialog(int kind, const QString& fallback, const QString& override, bool save,
                                  const QString& caption, const QString& filter, QString* selectedFilter = nullptr);
    // Opens a history entry's project or images; the loaders decide what to show.
    virtual void openHistoryEntry(bool isProject, const QString& projectPath, const QStringList& images);
    // Merges the document after a weight stroke and shows it.
    void remergeDocument();
    void resetCropDialogs();
    // Re-merges (with merge) and refreshes the shown view after a geometry change.
    void afterGeometryChange(bool merge, bool dockFlag = true);
    // The selective painter's masks follow the series (painterOp on the window, when the series changed).
    void transformDocument(CDocumentGeometry::ETransform transform, const char* counter,
                           void (CSelectivePainter::*painterOp)());
    // The selective painter's masks follow a crop of the series.
    CDocumentGeometry::CropFollower cropFollower() const;
    void alignDocument(const char* counter, bool shift, bool rotation, bool zoom, bool detail = false);
    int selectedWeightExposure() const;

private:
    std::unique_ptr<HDRMainWindowPrivate> d;  // every member (HDRMainWindowPrivate.h)
};

// The main window, set first thing by its constructor.
extern HDRMainWindow* g_pHDRMainWindow;
