#pragma once
// The program's one main window: it creates every dock and tool window once, builds the actions,
// menus, tool bars and shortcuts, applies the theme, keeps the window layout between runs and
// switches between the dock pairs. Its methods are spread over the HDRMainWindow*.cpp files by
// concern.
#include <QAction>
#include <QMainWindow>
#include <QMutex>
#include <QRect>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>
#include <QWaitCondition>
#include <array>
#include <atomic>
#include <memory>

#include "CDocumentSession.h"
#include "HDRInfoDialog.h"
#include "IPrompt.h"

class CExposureSeries;
class CRestorePoints;
class HDRDownloadedTexts;
class CExposure;
class CExposureSeries;
class CPostProcessing;
class HDRPixmapCreator;
class ICropDialog;
class IExposure;
class QPixmap;
class QTimer;
struct SCropData;

namespace GUI {
class CComboBox;
}
class CExposureSeries;
class CPlaceholderDock;
class CWindowRegistry;
class HDRImagePreview;
struct SExposure;
class QCheckBox;
class QDialog;
class QMenu;
class QPushButton;
class QShortcut;
class QToolBar;

class HDRMainWindow : public QMainWindow, public GUI::IInfoHost {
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
        eSTYLE_BACKGROUND = 1,
        eSTYLE_BORDERCOLOR = 2,
        eSTYLE_BOXCOLOR = 4,
        eSTYLE_RADIUS = 8,
        eSTYLE_TEXTCOLOR = 16,
        eSTYLE_MAINCOLOR = 32,
        eSTYLE_PROBARTEXT = 64,
        eSTYLE_SELECTCOLOR = 128,
        eSTYLE_ENGINECOLORS = 134217728,
        eSTYLE_ALL = 2147483647,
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

    QString SettingsPath() const { return m_sSettingsPath; }
    // The start page, version file and status texts of the update server, and the links.
    HDRDownloadedTexts* downloadedTexts();
    QString ProjectPath() const { return m_sProjectPath; }
    IPrompt* Prompt() const { return m_pPrompt; }
    double InitDoneTime() const { return m_dInitDoneTime; }
    int getProgressThreadDelay() const { return 0; }

    // Project files, restore points and buffer files (HDRMainWindowProject.cpp, HDRMainWindowUndo.cpp).
    // saveProjectFile writes the open document to ProjectPath(): true when the project was written
    // in full (failures are posted in the progress window, the old project stays readable).
    // openProjectFile reads the project at ProjectPath() into a new document (none may be open):
    // true when a document was opened; otherwise the user was told why and the path is cleared.
    bool saveProjectFile();
    bool openProjectFile();
    void setProjectPath(const QString& path) { m_sProjectPath = path; }
    CExposureSeries* ExposureSeries() const { return series(); }
    // The owner of the open document.
    CDocumentSession& Session() const { return *m_pSession; }
    bool copyDir(const QString& source, const QString& target, bool overwrite);
    int MT_SaveDataBuffer(int count, const QString* names, unsigned char* const* buffers, const int* widths,
                          const int* heights, const int* bytesPerPixel);
    int MT_LoadDataBuffer(int count, const QString* names, unsigned char* const* buffers, const int* widths,
                          const int* heights, const int* bytesPerPixel);
    void SaveUndo();
    void SetUndo() { setUndo(); }
    void RestoreTimeline(int index);
    void setUndoLevel(int level);
    int UndoLevel() const { return m_iUndoLevel; }
    void AutoDeleteTimeline(bool ask);
    void GetTimeLineImageSize(int& width, int& height) const;
    CRestorePoints& RestorePoints();
    // Settings of the options dialog that restore points use: entry of "maximale Undo-Stufen",
    // "minimal freier Speicherplatz" (GB) and "Sicherheitsabfragen immer anzeigen".
    int m_iUndoAmountIndex = 5;
    int m_iUndoSafetyMemGB = 2;
    bool m_bAutoSafeBox = true;
    int m_iChangeCount = 0;
    // The merge operator a document takes until the merge-operator dock provides it.
    void takeMergeOperator(CExposureSeries& series) const;

    // Message entry, loading and project commands (HDRMainWindowMessages.cpp, HDRMainWindowLoad.cpp,
    // HDRMainWindowCommands.cpp).
    void ShowFilterPluginModeInformation(int code);
    void SetImportApplication(const QString& application, const QString& pluginType);
    bool IsFilterPluginMode() const { return m_sPluginType == QLatin1String("FILTER"); }
    void loadImage(QString path, bool newProjectFirst);
    void loadExposureLatitude(QStringList paths, bool newProjectFirst);
    void loadExposureLatitudeVecSExp(QVector<SExposure>& list);
    bool prepareExposureSeries();
    // Progress categories of a load with the current load options.
    int loadCategories() const;
    void postLoad(bool fromProject, bool postProcessingStage);
    void openProject(QString path);
    void saveProjectUndo();
    QString PluginType() const { return m_sPluginType; }
    QString SourcePath() const { return m_sSourcePath; }
    QString ExportImage() const { return m_sExportImage; }
    QString ImportPath() const { return m_sImportPath; }
    QString ExportPath() const { return m_sExportPath; }
    QString ImportApplication() const { return m_sImportApplication; }
    bool IsExampleProject() const { return m_bExampleProject; }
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

    // Export, hand-off and add-ons.
    void saveResultImage();
    void printResultImage();
    void sendResultImageTo();
    void sendResultImageToNo1();
    void sendResultImageToNo2();
    void sendResultImageToNo3();
    void sendResultImageToNo4();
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

    // The free colour dialog: true and the new colour and rounded design when the user confirmed.
    virtual bool runStyleSelectWindow(int& color, bool& rounded);

    void createActions();
    void createActionsPaint();
    void createMenus();
    void createToolBar();
    void createToolBarPaint();
    void createShortcuts();
    void setShortcut(QAction* action, const QString& keyName);
    QString framedToolTip(const QString& text) const;
    QString dataFolder() const;
    void countUsage(const char* key, int n = 1);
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

public:
    // Actions (menus and tool bars only reference them).
    QPushButton* vardalenLogoButton = nullptr;
    QAction* newProjectAct = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* loadImageAct = nullptr;
    QAction* loadExposureLatitudeAct = nullptr;
    QAction* exposureSeriesBrowseAct = nullptr;
    QAction* historyShowAct = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* sendResultImageToAct = nullptr;
    QAction* sendResultImageToNo1Act = nullptr;
    QAction* sendResultImageToNo2Act = nullptr;
    QAction* sendResultImageToNo3Act = nullptr;
    QAction* sendResultImageToNo4Act = nullptr;
    QAction* sendResultImageToQuillonAct = nullptr;
    QMenu* sendResultImageToMenu = nullptr;
    GUI::CComboBox* selectedQuillonComboBox = nullptr;
    QAction* m_pLogoToolBarAction = nullptr;     // holds vardalenLogoButton on the tool bar
    QAction* m_pQuillonToolBarAction = nullptr;  // holds selectedQuillonComboBox on the tool bar
    QAction* rawModuleAct = nullptr;
    QAction* editExposureLatitudeAct = nullptr;
    QAction* editWeightMapsAct = nullptr;
    QAction* postProcessingAct = nullptr;
    QAction* batchProcessingAct = nullptr;
    QAction* batchProcessingHDR32Act = nullptr;
    QAction* rawDevelopmentAct = nullptr;
    QAction* benchmarkAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* setUndoAct = nullptr;
    QAction* timelineWindowAct = nullptr;
    QAction* showInfoAct = nullptr;
    QAction* showExifAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    QAction* showHistogramAct = nullptr;
    QAction* showFullscreenAct = nullptr;
    QAction* frameColorAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* panoramaViewAct = nullptr;
    QAction* compareWindowAct = nullptr;
    std::array<QAction*, 7> styleSheetActs{};  // styleSheet1Act .. styleSheet7Act
    QAction* styleSheetFreeAct = nullptr;
    std::array<QAction*, 3> fontSizeActs{};  // fontSize1Act .. fontSize3Act
    QAction* homepageAct = nullptr;
    QAction* shortcutAct = nullptr;
    QAction* rawformatAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* importAddonAct = nullptr;
    QAction* removeAddonAct = nullptr;
    QAction* infoAddonAct = nullptr;
    QAction* example1Act = nullptr;
    QAction* example2Act = nullptr;
    QAction* example3Act = nullptr;
    QAction* printResultImageAct = nullptr;
    QAction* getUndoAct = nullptr;
    QAction* sequencePlayerAct = nullptr;
    QAction* updatePageAct = nullptr;
    QAction* statisticAct = nullptr;

    // Paint tool bar actions.
    QAction* paintColorRedAct = nullptr;
    QAction* paintColorGreenAct = nullptr;
    QAction* paintColorBlueAct = nullptr;
    QAction* paintBrushAct = nullptr;
    QAction* paintSoftenAct = nullptr;
    QAction* paintFlatAct = nullptr;
    QAction* paintStampAct = nullptr;
    QAction* paintEraseAct = nullptr;
    QAction* paintSizeMinusAct = nullptr;
    QAction* paintSizePlusAct = nullptr;
    QAction* paintSizeSmallAct = nullptr;
    QAction* paintSizeSmallMediumAct = nullptr;
    QAction* paintSizeMediumAct = nullptr;
    QAction* paintSizeMediumLargeAct = nullptr;
    QAction* paintSizeLargeAct = nullptr;
    QAction* paintFullDeGhostAct = nullptr;
    QAction* paintFullEraseAct = nullptr;

    // Menus and tool bars.
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* informationMenu = nullptr;
    QMenu* addonsMenu = nullptr;
    QMenu* projectMenu = nullptr;
    QMenu* stylesMenu = nullptr;
    QMenu* fontSizeMenu = nullptr;
    QToolBar* toolBar = nullptr;
    QToolBar* toolBarImage = nullptr;
    QToolBar* toolBarPaint = nullptr;

    // Shortcuts without an action.
    QShortcut* m_pZoomInShortcut = nullptr;
    QShortcut* m_pZoomOutShortcut = nullptr;
    QShortcut* m_pZoomActualSizeShortcut = nullptr;
    QShortcut* m_pMagnifierLockShortcut = nullptr;

    // File dialog filters.
    QString m_sImageFileFilter;
    QString m_sSaveFileFilter;
    QString m_sSaveFileFilter32;
    QString m_sProjectOpenFileFilter;
    QString m_sProjectFileFilter;

    // Docks and tool windows, all children of this window. Docks and windows of later parts of
    // the program are placeholders with their object names until those exist.
    CPlaceholderDock* m_pExposureSeriesDock = nullptr;
    CPlaceholderDock* m_pHDROperatorDock = nullptr;
    CPlaceholderDock* m_pExifDock = nullptr;
    CPlaceholderDock* m_pHistogramDock = nullptr;
    CPlaceholderDock* m_pPresetsDockWidget = nullptr;
    CPlaceholderDock* m_pPostProcessingDockWidget = nullptr;
    CPlaceholderDock* m_pInfoDockWidget = nullptr;
    CPlaceholderDock* m_pInfoDockWidgetStart = nullptr;
    CPlaceholderDock* m_pCompareDock = nullptr;
    CPlaceholderDock* m_pTimelineDock = nullptr;
    QDialog* m_pRAWDevelopmentWindow = nullptr;
    QDialog* m_pOptionsWindow = nullptr;
    QDialog* m_pBatchWindow = nullptr;
    QDialog* m_pPresetCombineWindow = nullptr;
    QDialog* m_pWelcomeWindow = nullptr;
    QDialog* m_pAboutWindow = nullptr;
    QDialog* m_pShortcutWindow = nullptr;
    QDialog* m_pRawformatWindow = nullptr;
    QDialog* m_pGradientWindow = nullptr;
    QDialog* m_pStyleSelectWindow = nullptr;
    QDialog* m_pPanoramaView = nullptr;
    QDialog* m_pHistoryView = nullptr;
    QDialog* m_pAlgorithmBrowser = nullptr;
    QDialog* m_pStatisticWindow = nullptr;
    QDialog* m_pBenchmarkWindow = nullptr;
    QDialog* m_pCropWindow = nullptr;
    QDialog* m_pCropWindowSeries = nullptr;
    QDialog* m_pGeometryPainter = nullptr;
    QDialog* m_pStencilPainter = nullptr;
    QDialog* m_pSequencePlayer = nullptr;
    QDialog* m_pTextureSelector = nullptr;
    QDialog* m_pRawModule = nullptr;
    QDialog* m_pSelectivePainter = nullptr;
    QDialog* m_pSRCompareWindow = nullptr;
    HDRImagePreview* m_pImagePreview = nullptr;

    // Theme state, read from stylecode.ini at construction.
    int m_iStyleCode = 2;
    int m_iStyleColor = 0x5F5F5F;
    bool m_bStyleBorder = false;
    int m_iStyleFontSize = 1;

protected:
    IPrompt* m_pPrompt = nullptr;
    std::unique_ptr<IPrompt> m_pOwnPrompt;
    CDocumentSession* m_pSession = nullptr;  // a child of this window
    CWindowRegistry* m_pWindows = nullptr;   // every dock and tool window; a child of this window
    // Takes the registry's windows into the members the slots use and connects them.
    void takeRegisteredWindows();
    // Answers the central view's requests and follows its buttons.
    void connectImagePreview();
    // The open document; null while none is open.
    CExposureSeries* series() const { return m_pSession->Series(); }
    void* m_pActualPostProcessing = nullptr;
    QCheckBox* m_pOptionToolTips = nullptr;
    QCheckBox* m_pOptionResetOperators = nullptr;
    QCheckBox* m_pOptionUndoBeforeRaw = nullptr;
    QStringList m_slQuillonSeries;  // installed sibling programs, for send-to
    QStringList m_slExternalLabels;
    QRect m_rNormalGeometry;
    bool m_bWasMaximized = false;
    std::array<bool, 11> m_abVisibleBeforeFullscreen{};
    bool m_bWelcomeShown = false;
    double m_dInitDoneTime = 0;
    QString m_sSettingsPath;
    QString m_sHomePath;
    QString m_sOperatingSystemText;
    QString m_sOpenCLDeviceText;
    QString m_sStartPageText;
    QString m_sDefaultWelcomeText;
    QString m_sProjectPath;
    QString m_sPluginType;
    int m_iProjectSaveMode = 8;
    // Project files and restore points.
    int m_iUndoLevel = -1;
    bool m_bIsActualProjectUndo = false;
    // Message entry, loading and project commands: the hand-over members of the transfer file,
    // the example mark, the options the loaders read and the remembered dialog folder.
    bool readTransferFile(const QString& path, bool startup);
    bool refuseMessage();
    // In filter plug-in mode: shows the refusal of the code and returns true.
    bool refusedInFilterMode(int code);
    // The folder a dialog for this kind of file (kDialog...) starts in: the configured default
    // folder, else the remembered one, else the pictures folder; remembered only without a default.
    QString lastDialogFolder(int kind) const;
    void rememberDialogFolder(int kind, const QString& file);
    // An open dialog for a kind of file through the prompt, starting in its folder; the chosen folder
    // (and, for pictures, the chosen filter) is remembered. False when nothing was chosen.
    bool askFiles(int kind, IPrompt::EFileMode mode, const QString& title, const QString& filter, QStringList* files,
                  bool rememberFilter = true);
    // The series browser's and batch commands' common start: refused in filter plug-in mode with
    // the code, then the open document closed (false on a cancel) and the use counted.
    bool beginBatchWindow(int refusalCode, const char* counter);
    QString m_sSourcePath;
    QString m_sExportImage;
    QString m_sImportPath;
    QString m_sExportPath;
    QString m_sImportApplication;
    bool m_bExampleProject = false;
    QCheckBox* m_pOptionRawDevOnImport = nullptr;   // "Bildvorbereitung bei Import anzeigen"
    GUI::CComboBox* m_pOptionFirstImage = nullptr;  // "Erste Bildanzeige:"
    QMutex m_PixmapMutex;
    QWaitCondition m_PixmapCondition;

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
    // Draws the histogram of image (or of the post-processing work buffer when image is null
    // and postProcessing is set) at width x height into the histogram dock (toDock) or the
    // preview, and a 32 x 28 one onto the histogram action.
    void updateHistogramDisplay(IExposure* image, bool postProcessing, int width, int height, bool toDock);
    void UpdateHDRForced(bool show);
    void updateExposureDisplay(bool keepExposure, bool redraw, bool refreshOnly);
    // Refreshes the compare view; from another thread the refresh is queued to the GUI thread.
    void UpdateCompareWindow();
    void FitToScreenOnFirstCalculation();
    bool IsRealTimeMode() const;
    bool IsPreviewBufferMode() const;
    CPostProcessing* ShownPostProcessing() const { return m_pSession->ShownPreset(); }
    CExposure* DisplayedExposure() const { return m_pSession->DisplayedExposure(); }
    bool DisplayedExposureColour() const { return m_pSession->DisplayedExposureColour(); }
    // What the histogram dock shows, and its switches: luminance, red, green, blue, cumulative.
    const QPixmap& HistogramDockPixmap() const;
    std::array<bool, 5> m_abHistogramSwitches{true, true, true, true, false};
    // The presets dock's tile-preview timer, paused around every post-processing recalculation.
    QTimer* m_pPresetPreviewTimer = nullptr;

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
    void runFullPostProcessing(CPostProcessing* preset);
    // Recalculates the shown preset's result when it changed or a recalculation was requested;
    // without now only the refresh button is enabled.
    void recalcShownPreset(bool now);
    void showPostProcessingResult(CPostProcessing* preset, bool preview);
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

    HDRPixmapCreator* m_pPixmapCreator = nullptr;  // the pending worker request
    std::atomic<bool> m_bPixmapCreated{false};
    QMutex m_PixmapRequestMutex;  // serialises worker requests
    bool m_bFitOnFirstCalculation = true;
    std::unique_ptr<QPixmap> m_pHistogramDockPixmap;
    // Installs the window as what the document model tells of its merges.
    void installSeriesLink();

    // History store, remembered folders and file dialogs, weight painting, geometry commands.
public:
    QString GetHistoryPath() const { return m_sSettingsPath + QStringLiteral("History/"); }
    int GetHistoryIndex() const;
    void SetHistoryIndex(int n);
    void HistoryCreateEntry(bool isProject);
    bool IsHistoryEntryValid(int n) const;
    bool IsHistoryEntryValid(const QString& entryPath) const;
    bool IsHistoryEntryProject(int n) const;
    void CreateHistoryLists(QStringList* projects, QStringList* images, bool wantProjects, bool wantImages,
                            bool showProgress) const;
    void CleanupHistoryEntries() const;
    void HistoryRemoveDoubleEntriesByIndex(int n) const;
    void HistoryClearAll() const;
    void LoadFromHistoryEntry(const QString& entryPath);

    QString pathfromFolderSettings(const QString& key) const;
    void pathToFolderSettings(QString path, const QString& key, bool isFile);
    QString fileFilterFromSettings() const;
    void fileFilterToSettings(const QString& filter);
    // Kinds of file a dialog asks for, each with its own default folder in the options window.
    enum { kDialogProjects = 0, kDialogSeries = 1, kDialogSingle = 2, kDialogResults = 3, kDialogPresets = 4 };
    // The options window's default folder of a kind: empty when none is configured, the current
    // folder when it is gone.
    QString GetOptionsPath(int kind) const;
    QString ImageFileDialog();
    QString SplineSaveFileDialog();
    QString SplineLoadFileDialog();

    void AutoSelectWeightColors();
    float m_fZoomSlider = 0.095477f;  // the preview's zoom slider 0..1 (this value: 100 %)
    void DeGhostHDROnly();
    void DeGhostErase(bool recalc);
    void DeGhostFull(bool recalc);

    int CalcCropRectCoordsFromCropData(const SCropData* data, int& left, int& right, int& top, int& bottom) const;
    void CropExposureSeriesFromCropData(const SCropData* data);
    ICropDialog* m_pCropDialog = nullptr;        // mode 0: crop and caption of the result
    ICropDialog* m_pCropDialogSeries = nullptr;  // mode 1: crop of the exposure series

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
    void transformDocument(int category, const char* title, const char* counter, void (CExposureSeries::*op)());
    void alignDocument(const char* counter, bool shift, bool rotation, bool zoom);
    int selectedWeightExposure() const;
};

// The main window, set first thing by its constructor.
extern HDRMainWindow* g_pHDRMainWindow;
// The information dock that shows the help text of the current dock or window.
extern CPlaceholderDock* g_pInfoDockWidget;
