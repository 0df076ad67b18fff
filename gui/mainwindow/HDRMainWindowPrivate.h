#pragma once
// The main window's members: its actions, menus, tool bars, the windows of the registry it keeps
// at hand, the theme state and the bookkeeping of its slots. Internal to the HDRMainWindow*.cpp
// files and HDRFileDialogs.cpp; everything else asks the window, the session or the registry.
#include <QMutex>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QWaitCondition>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include "COperatorDockHost.h"
#include "CPaintTools.h"
#include "CCompareDockWidget.h"
#include "CPostProcessingDockHost.h"
#include "CRunProgress.h"
#include "CExifDock.h"
#include "CExposureDock.h"
#include "CHistogramDock.h"
#include "CHistoryView.h"
#include "CInfoDock.h"
#include "COptionsWindowSettings.h"
#include "HDRMainWindow.h"
#include "HDRStatistic.h"
#include "HDROperatorDockWidget.h"
#include "HDRRAWDevelopmentWindow.h"
#include "HDRTimelineDockWidget.h"
#include "IProgramLauncher.h"

class CSeriesWindowsLink;
class HDRPostProcessingDockWidget;
class HDRPresetsDockWidget;

struct HDRMainWindowPrivate {
    int m_iChangeCount = 0;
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
    QAction* exportExposureSeriesAct = nullptr;
    QAction* createExposureSeriesAct = nullptr;
    QAction* webAnimationAct = nullptr;
    QAction* videoAnimationAct = nullptr;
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
    std::unique_ptr<CPaintTools> m_pPaintTools;  // the rules between the paint actions above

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

    // Docks and tool windows, all children of this window.
    CExposureDock* m_pExposureSeriesDock = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    std::unique_ptr<COperatorDockHost> m_pOperatorDockHost;  // what the operator dock asks of the window
    std::unique_ptr<CPostProcessingDockHost> m_pPostProcessingDockHost;  // and the post-processing dock
    CSeriesWindowsLink* m_pSeriesLink = nullptr;  // what the model tells the window; a child of it
    CExifDock* m_pExifDock = nullptr;
    CHistogramDock* m_pHistogramDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;
    HDRPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
    CInfoDock* m_pInfoDockWidget = nullptr;
    CInfoDock* m_pInfoDockWidgetStart = nullptr;
    CCompareDockWidget* m_pCompareDock = nullptr;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr;
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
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
    CHistoryView* m_pHistoryView = nullptr;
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
    IPrompt* m_pPrompt = nullptr;
    std::unique_ptr<IPrompt> m_pOwnPrompt;
    CDocumentSession* m_pSession = nullptr;  // a child of this window
    CWindowRegistry* m_pWindows = nullptr;   // every dock and tool window; a child of this window
    std::unique_ptr<CRunProgress> m_pRunProgress;  // the progress windows of the session's runs
    // The options as the model reads them while this window lives; the settings installed before.
    std::unique_ptr<COptionsWindowSettings> m_pOptionsWindowSettings;
    IWindowSettings* m_pOuterWindowSettings = nullptr;
    void* m_pActualPostProcessing = nullptr;
    QStringList m_slQuillonSeries;        // installed sibling programs' names, for send-to
    QStringList m_slQuillonApplications;  // and their program files, in the same order
    // What starts the programs a send-to opens: the system's, unless SetProgramLauncher set another.
    std::unique_ptr<IProgramLauncher> m_pOwnLauncher;
    IProgramLauncher* m_pLauncher = nullptr;
    // The compression a merge takes instead of the operator dock's slider while a bracket is created.
    std::optional<float> m_oCompression;
    QRect m_rNormalGeometry;
    bool m_bWasMaximized = false;
    std::array<bool, 2> m_abBarsVisibleBeforeFullscreen{};  // the paint and the main tool bar
    bool m_bWelcomeShown = false;
    std::unique_ptr<HDRStatistic> m_pHDRStatistic;  // the usage counters, from start-up to the end
    double m_dInitDoneTime = 0;
    QString m_sSettingsPath;
    QString m_sHomePath;
    QString m_sOperatingSystemText;
    QString m_sOpenCLDeviceText;
    QString m_sStartPageText;
    QString m_sDefaultWelcomeText;
    QString m_sProjectPath;
    int m_iProjectSaveMode = CProjectFile::kSaveMode;
    QMutex m_PixmapMutex;
    QWaitCondition m_PixmapCondition;
    // The presets dock's tile-preview timer, paused around every post-processing recalculation.
    QTimer* m_pPresetPreviewTimer = nullptr;
    HDRPixmapCreator* m_pPixmapCreator = nullptr;  // the pending worker request
    std::atomic<bool> m_bPixmapCreated{false};
    QMutex m_PixmapRequestMutex;  // serialises worker requests
    bool m_bFitOnFirstCalculation = true;

    ICropDialog* m_pCropDialog = nullptr;        // mode 0: crop and caption of the result
    ICropDialog* m_pCropDialogSeries = nullptr;  // mode 1: crop of the exposure series
};
