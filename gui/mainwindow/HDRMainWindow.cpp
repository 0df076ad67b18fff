/*
 * Builds the main window, wires its parts together and takes them apart again in an order their
 * mutual pointers allow. The constructor goes from settings path and session through style,
 * options, actions and registry windows to the image preview, then offers a recovery project or
 * passes on the start message. takeRegisteredWindows turns the registry's generic windows into
 * typed members and hands the post-processing dock a host made of callbacks into this window. The
 * destructor cuts those links and deletes the windows while the session still lives. Most of the
 * remaining methods are thin accessors to the private data or to the session, where document state
 * is kept.
 */
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRDownloadedTexts.h"
#include "HDRStatisticWindow.h"
#include "HDRWelcomeWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QShortcut>
#include <QToolBar>
#include <iostream>

#include "CAddonRegistry.h"
#include "CDocumentSession.h"
#include "CTextureLibrary.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "CMessageBoxPrompt.h"
#include "COptionsStore.h"
#include "CRestorePoints.h"
#include "CSelectivePainter.h"
#include "CSeriesWindowsLink.h"
#include "CStencilPainter.h"
#include "CStyleSheetCodes.h"
#include "CRawModule.h"
#include "CWindowRegistry.h"
#include "HDRCursor.h"
#include "HDRImagePreview.h"
#include "HDRPixmapCreator.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetsDockWidget.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "HDRStartupLog.h"
#include "ICropDialog.h"
#include "ILuminanceAutoMode.h"
#include "Platform.h"

// Set early in the constructor and cleared by the destructor of the same window, so it is null
// outside a window's life. It owns nothing.
HDRMainWindow* g_pHDRMainWindow = nullptr;
// Points at the registry's information dock from takeRegisteredWindows on; the registry deletes
// the dock, not the holder of this pointer.
CInfoDock* g_pInfoDockWidget = nullptr;

using HDRStartupLog::StepTimer;

// The first parameter is unnamed and has no effect. The steps below depend on each other: the
// session needs the settings path, the registry needs session and prompt, and the windows taken
// from the registry need the actions made before them.
HDRMainWindow::HDRMainWindow(int, const QString& startMessage, const QString& operatingSystem, IPrompt* prompt)
    : QMainWindow(nullptr, Qt::WindowFlags()), d(std::make_unique<HDRMainWindowPrivate>())
{
    // A prompt passed in stays the caller's and has to outlive this window. Without one the window
    // makes a message box prompt and owns it through m_pOwnPrompt; m_pPrompt is the pointer used
    // in both cases.
    d->m_pPrompt = prompt;
    if (!d->m_pPrompt) {
        d->m_pOwnPrompt = std::make_unique<CMessageBoxPrompt>(this);
        d->m_pPrompt = d->m_pOwnPrompt.get();
    }
    d->m_sOperatingSystemText = operatingSystem;
    // The OpenCL device text stays empty until the OpenCL manager reports its device.

    const double t0 = CEngineState::Now();
    // Set before the converter below is installed, because the converter finds the window through
    // this global instead of capturing this. A pixmap requested after the window is gone then gets
    // false and not a call into a dead object.
    g_pHDRMainWindow = this;
    // Pixmaps of every window are made through this one's GUI thread while it lives.
    HDRPixmapCreator::SetConverter([](HDRPixmapCreator* creator) {
        if (!g_pHDRMainWindow) return false;
        g_pHDRMainWindow->CreatePixmapThreadSafe(creator);
        return true;
    });
    // The path ends in a slash, and users rely on it by appending file names directly, as with
    // "Recover" or "History/".
    d->m_sSettingsPath = QDir::homePath() + "/" + Platform::kUserFolderName + "/";
    d->m_sHomePath = QDir::homePath();
    // The session is a child of this window, so QObject deletes it in the base destructor, after
    // the private data is gone. Whatever the session points to in that data has to be taken back
    // before.
    d->m_pSession = new CDocumentSession(d->m_sSettingsPath, this);
    d->m_pRunProgress = std::make_unique<CRunProgress>(quint32(getProgressThreadDelay()));
    // The session gets a bare pointer to progress data owned by d; the destructor sets it back to
    // null.
    d->m_pSession->SetRunSteps(d->m_pRunProgress.get());
    d->m_pSession->Textures().SetDrawingProgress(
        [this](int done, int total) { d->m_pRunProgress->TexturesDrawn(done, total); });
    connectUndoTimeline();

    {
        StepTimer t("LoadAllQuillonSeriesIniInformation");
        LoadAllQuillonSeriesIniInformation();
    }
    {
        StepTimer t("LoadAllLinkIniInformation");
        LoadAllLinkIniInformation();
    }
    {
        StepTimer t("AddonLoadAllInformation");
        // The add-ons get their prompt before clean-up and loading, so a question raised by either
        // step goes through the same prompt as the rest of the window.
        d->m_pSession->Addons().SetPrompt(d->m_pPrompt);
        AddonCleanupFiles();
        AddonLoadAllInformation();
    }
    HDRCursor::Init();
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot);
    installSeriesLink();
    {
        StepTimer t("Create m_pHDRStatistic");
        // countUsage drops its value while this object is missing, so the program start can be
        // counted from here on and no earlier.
        d->m_pHDRStatistic = std::make_unique<HDRStatistic>(d->m_sSettingsPath);
        countUsage("m_iProgramStarted");
    }
    {
        StepTimer t("setStyleSheetFromCSS");
        // The four theme fields are read first, since the style sheet is built right after them.
        // Theme() later returns these same fields.
        d->m_iStyleCode = StyleCodeFromFolderSettings();
        d->m_iStyleColor = StyleColorFromFolderSettings();
        d->m_bStyleBorder = StyleBorderFromFolderSettings();
        d->m_iStyleFontSize = StyleFontSizeFromFolderSettings();
        setStyleSheetFromCSS();
        // Every themed style sheet of the widget kit passes through this window's replacement.
        GUI::CStyleSheetCodes::SetReplacer([this](const QString& text) { return ReplaceStyleSheetCodes(text); });
        // The kit's tool windows and docks reach this window's information switch and dock; long
        // operations report to progress windows centred on it.
        GUI::IInfoHost::Set(this);
        HDRProgressWindow::SetMainWindow(this);
        HDRProgressThread::InstallAsProgressSink();
        QIcon::setThemeName(QStringLiteral("silk"));
    }
    d->m_pWindows = new CWindowRegistry(*d->m_pSession, *d->m_pPrompt, *this);
    {
        // The options window is built ahead of the others, so it exists before the options start
        // and before actions and tool bars are made. BuildAll further down skips it, because the
        // registry builds each window once.
        d->m_pOptionsWindow = static_cast<QDialog*>(d->m_pWindows->Build(CWindowRegistry::eOptionsWindow));
        COptionsStore& options = d->m_pSession->Options();
        options.SetPrompt(d->m_pPrompt);
        options.Start();
        // The options settings wrap the window settings in force until now and then take their
        // place. Set returns the previous ones, which are kept so that the destructor can put them
        // back.
        d->m_pOptionsWindowSettings = std::make_unique<COptionsWindowSettings>(options, IWindowSettings::Get());
        d->m_pOuterWindowSettings = IWindowSettings::Set(d->m_pOptionsWindowSettings.get());
    }
    {
        StepTimer t("createToolBars");
        // Actions come first because menus and tool bars are filled with them.
        // takeRegisteredWindows also looks them up by object name, so moving this behind it would
        // leave the registry without actions to bind.
        createActions();
        createActionsPaint();
        createMenus();
        createToolBar();
        createToolBarPaint();
    }
    // Without this, QMainWindow would answer a right click with its own menu for toggling docks
    // and tool bars, past the registry's actions.
    setContextMenuPolicy(Qt::NoContextMenu);

    // Every dock and tool window from the registry's table, in its order.
    d->m_pWindows->BuildAll([this](CWindowRegistry::EWindow id) {
        // Runs just before the information dock is built, so the default welcome text is ready for
        // it and for the start page's dock, which comes right after it in the table.
        if (id == CWindowRegistry::eInfoDock) setDefaultWelcomeTextWithBackground();
    });
    takeRegisteredWindows();
    {
        StepTimer t("createImagePreview");
        // The preview takes tool bars and paint actions in its constructor, so it has to follow
        // createToolBar and createToolBarPaint. As central widget it belongs to the main window;
        // it starts hidden together with the image tool bar.
        d->m_pImagePreview =
            new HDRImagePreview(this, d->toolBarImage, d->toolBarPaint, d->paintSizeMinusAct, d->paintSizePlusAct);
        d->m_pImagePreview->setObjectName(QStringLiteral("m_pImagePreview"));
        connectImagePreview();
        setCentralWidget(d->m_pImagePreview);
        d->m_pImagePreview->setVisible(false);
        d->toolBarImage->setVisible(false);
        d->toolBarPaint->adjustSize();
        connect(d->frameColorAct, &QAction::toggled, d->m_pImagePreview, &HDRImagePreview::updateFrameColor);
    }
    {
        StepTimer t("createShortCuts");
        createShortcuts();
    }
    // Has to follow createShortcuts, which provides the lock shortcut. The tool tip shows the key
    // in the platform's own notation, and the same shortcut then triggers the dock's lock slot.
    if (d->m_pPostProcessingDockWidget && d->m_pMagnifierLockShortcut) {
        d->m_pPostProcessingDockWidget->UpdateRadarTooltip(
            d->m_pMagnifierLockShortcut->key().toString(QKeySequence::NativeText));
        connect(d->m_pMagnifierLockShortcut, &QShortcut::activated, d->m_pPostProcessingDockWidget,
                &HDRPostProcessingDockWidget::OnRadarLock);
    }

    const QString all = tr("Alle Dateien");
    // Qt splits this text at ";;" into one entry per format and reads the patterns in the
    // brackets, separated by blanks. The first entry, matching all files, is the one a dialog
    // starts with when no other filter is preselected.
    d->m_sImageFileFilter = all + " (*.*)" + ";;JPEG (*.jpeg *.jpg *.jp2 *.jif)" + ";;TIFF (*.tif *.tiff *.tif32)" +
                            ";;Jpeg-XR (*.jxr *.hdp *.wdp)" + ";;BMP (*.bmp)" + ";;PNG (*.png)" + ";;PSD (*.psd)" +
                            ";;PCX (*.pcx)" + ";;TARGA (*.tga)" + ";;Open EXR (*.exr)" + ";;Radiance RGBE (*.hdr)" +
                            ";;Portable Floatmap (*.pfm)" + ";;Digital Negative (*.dng)" + ";;Canon RAW (*.cr2 *.crw)" +
                            ";;Fuji RAW (*.raf)" + ";;Hasselblad RAW (*.fff *.3fr)" + ";;Leica RAW (*.rwl)" +
                            ";;Kodak RAW (*.kdc *.dcr)" + ";;Mamiya Leaf RAW (*.iiq)" + ";;Minolta RAW (*.mrw)" +
                            ";;Nikon RAW (*.nef *.nrw *.nrf)" + ";;Olympus RAW (*.orf)" +
                            ";;Panasonic RAW (*.rw2 *.raw *.rwl)" + ";;Pentax RAW (*.pef)" + ";;Sigma RAW (*.x3f)" +
                            ";;Samsung RAW (*.srw)" + ";;Sony RAW (*.sr2 *.srf *.arw)" + ";;Photo CD (*.pcd)" +
                            ";;Portable Pixmap (*.ppm)" + ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)";
    // The extension alone does not settle the format: *.tif stands in the 8-bit entry and in the
    // 32-bit one. Code that saves needs the chosen filter text as well, so changing these texts
    // can affect more than the dialog.
    d->m_sSaveFileFilter = QStringLiteral(
        "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png);;PPM 16-Bit (*.ppm);;"
        "Jpeg 16-Bit (*.jp2);;Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;"
        "Portable Floatmap 32-Bit (*.pfm)");
    d->m_sSaveFileFilter32 = QStringLiteral(
        "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;Portable Floatmap 32-Bit (*.pfm)");
    d->m_sProjectFileFilter = tr("Brelvio Projektdatei") + "(*" + ".brelvio" + ")";
    d->m_sProjectOpenFileFilter = d->m_sProjectFileFilter;

    updateWindowTitle();
    setAcceptDrops(true);
    restoreDefaultWindowState();
    countUsage("m_iWindowsResetted", -1);
    persistentWindowState(false);
    hideAllSubWindows();

    // Both information docks start with the same default text, which was prepared while the
    // registry built its windows.
    d->m_pInfoDockWidget->UpdateText(d->m_sDefaultWelcomeText);
    d->m_pInfoDockWidgetStart->UpdateText(d->m_sDefaultWelcomeText);
    std::cout << static_cast<int>(CEngineState::Since(t0)) << " ms - MainWindow Init" << std::endl;
    // Taken before the recovery question, so time spent waiting for the user or loading a project
    // does not count as start-up.
    d->m_dInitDoneTime = CEngineState::Now();

    OfferRecoveryAndInterpret(startMessage);

    // Installed last: the application-wide filter sees events of every object in the GUI thread,
    // and here the window's members are set up. Events handled earlier, including those during the
    // recovery question, do not pass through it.
    qApp->installEventFilter(this);
}

// Order matters throughout. First the global hooks and cross links go, then signals from children
// to this window, then the windows, and last the session is closed. The private data is freed
// after this body, the remaining children later still by the base class.
HDRMainWindow::~HDRMainWindow()
{
    qApp->removeEventFilter(this);
    GUI::CStyleSheetCodes::SetReplacer({});
    // Withdrawn only if it is still this window, so a host set by someone else in the meantime
    // stays in place.
    if (GUI::IInfoHost::Get() == this) GUI::IInfoHost::Set(nullptr);
    HDRProgressWindow::SetMainWindow(nullptr);
    // The operator dock and the load options let go of each other and of this window first.
    if (d->m_pHDROperatorDock) {
        d->m_pHDROperatorDock->SetHost(nullptr);
        d->m_pHDROperatorDock->SetDeGhostMirror(nullptr);
    }
    // Freed after the dock has been told to forget its host, so the dock never holds a pointer to
    // a deleted one.
    d->m_pOperatorDockHost.reset();
    if (auto* raw = qobject_cast<CRawModule*>(d->m_pRawModule)) raw->SetTarget(nullptr);
    d->m_pRAWDevelopmentWindow->Detach();  // it stands in front of the options window's settings
    if (d->m_pPostProcessingDockWidget) d->m_pPostProcessingDockWidget->SetHost(nullptr);
    // The settings form a stack: outer, options, RAW development. Detach has just taken the RAW
    // window off, so the options settings are normally on top and the outer ones return. If
    // something else is installed, it is left alone.
    if (&IWindowSettings::Get() == d->m_pOptionsWindowSettings.get()) IWindowSettings::Set(d->m_pOuterWindowSettings);
    // The base class destroys the children after this class is gone: docks and tool bars that
    // hide on the way must no longer reach its slots.
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
    // Every widget posts itself a polish request when it is made, and a widget destroyed with requests waiting
    // looks them up in the whole queue: a window built and closed before the event loop ran its requests (a
    // test's, or a start that ends at once) spent a tenth of its life destroying its few thousand widgets. The
    // waiting requests go in one pass; a widget that stays is polished when it is shown, as it would be anyway.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    // The docks and tool windows go while the session they were built on lives: the base class
    // would delete the session, its first child, before them.
    d->m_pWindows->DestroyAll();
    // Follows DestroyAll because the docks and tool windows hold references to the session and may
    // use it until they are deleted.
    d->m_pSession->Close();
    // The progress object dies with d, before the base class deletes the session; without this the
    // session would hold a dangling pointer in between.
    d->m_pSession->SetRunSteps(nullptr);
    // Each global is cleared only while it still names this window's object, so a second window
    // that has taken it over keeps its own.
    if (g_pInfoDockWidget == d->m_pInfoDockWidget) g_pInfoDockWidget = nullptr;
    if (g_pHDRMainWindow == this) g_pHDRMainWindow = nullptr;
}

// Asks about a recovery project when there is no start message and the file exists. Refused: the
// recovery files are deleted. Accepted and loaded: deleted too, and the project counts as unsaved.
// Accepted but not loaded: kept. With a start message nothing is asked and the files stay
// untouched.
void HDRMainWindow::OfferRecoveryAndInterpret(const QString& startMessage)
{
    // A recovery project consists of this file and a data folder beside it; both have to be
    // removed together.
    const QString recoverFile = d->m_sSettingsPath + "Recover" + ".brelvio";
    const QString recoverData = d->m_sSettingsPath + "Recover" + ".data";
    QString message = startMessage;
    bool asked = false;
    bool accepted = false;
    if (message.isEmpty() && QFileInfo::exists(recoverFile)) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eQuestion;
        q.title = tr("Automatisch gespeichertes Projekt");
        q.text = tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?");
        q.buttons = {tr("Ja"), tr("Nein")};
        q.defaultButton = 0;
        q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
        asked = true;
        // Ask returns the index of the button, so 0 means the first one, "Ja". Swapping the button
        // texts would turn the answer round. Every other result counts as a refusal, which leads
        // to deletion below.
        accepted = d->m_pPrompt->Ask(q) == 0;
        if (accepted) message = recoverFile;
    }
    // Called even with an empty message, when there was neither a start message nor an accepted
    // recovery. The result matters below only if the question was asked.
    const bool loaded = InterpretReceivedMessage(message, true);
    // A recovery project that failed to load stays on disk, so that it can be offered again.
    if (asked && (!accepted || loaded) && QFileInfo::exists(recoverFile)) {
        QFile::remove(recoverFile);
        removeDir(recoverData);
    }
    if (accepted && loaded) {
        // The project was loaded from the recovery file, which has just been deleted, so its path
        // must not remain as the save target. Saving is enabled because the content exists nowhere
        // else under a name the user chose.
        d->m_sProjectPath.clear();
        updateWindowTitle();
        d->saveProjectAct->setEnabled(true);
    }
}

QString HDRMainWindow::dataFolder() const
{
    // Starts from the executable's folder, so the working directory has no influence. cleanPath
    // resolves ".." in the text alone: "/a/bin/../data" becomes "/a/data", whether or not the
    // folder exists.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + Platform::kDataFolderFromExecutable);
}

QString HDRMainWindow::framedToolTip(const QString& text) const
{
    // The tags make Qt treat the tool tip as rich text, which it wraps instead of showing one long
    // line. The text goes in unescaped, so markup in it takes effect and a literal "<" has to be
    // written as an entity.
    if (Platform::kWindowsToolTips) return "<H4><p>" + text + "</p></H4><p></p>";
    return "<H3><p>" + text + "</p></H3><p></p>";
}

void HDRMainWindow::countUsage(const char* key, long long n)
{
    // Values arriving before the statistic object exists are dropped silently. The key has to be
    // Latin-1 text.
    if (d->m_pHDRStatistic) d->m_pHDRStatistic->HandleValue(QString::fromLatin1(key), n);
}

// Runs once, after BuildAll and after the actions and the series link exist, since it uses all of
// them. The typed pointers it fills are borrowed; the registry deletes the windows.
void HDRMainWindow::takeRegisteredWindows()
{
    using R = CWindowRegistry;
    // qobject_cast gives null when a row builds another class, and later code tests several of
    // these members for that. The post-processing dock and the RAW development window use
    // static_cast instead, so their rows have to build exactly those classes.
    d->m_pExposureSeriesDock = qobject_cast<CExposureDock*>(d->m_pWindows->Dock(R::eExposureSeriesDock));
    d->m_pHDROperatorDock = qobject_cast<HDROperatorDockWidget*>(d->m_pWindows->Dock(R::eHDROperatorDock));
    d->m_pExifDock = qobject_cast<CExifDock*>(d->m_pWindows->Dock(R::eExifDock));
    d->m_pHistogramDock = qobject_cast<CHistogramDock*>(d->m_pWindows->Dock(R::eHistogramDock));
    d->m_pPostProcessingDockWidget =
        static_cast<HDRPostProcessingDockWidget*>(d->m_pWindows->Dock(R::ePostProcessingDock));
    d->m_pPresetsDockWidget = qobject_cast<HDRPresetsDockWidget*>(d->m_pWindows->Dock(R::ePresetsDock));
    d->m_pInfoDockWidget = qobject_cast<CInfoDock*>(d->m_pWindows->Dock(R::eInfoDock));
    d->m_pInfoDockWidgetStart = qobject_cast<CInfoDock*>(d->m_pWindows->Dock(R::eInfoDockStart));
    d->m_pCompareDock = qobject_cast<CCompareDockWidget*>(d->m_pWindows->Dock(R::eCompareDock));
    d->m_pTimelineDock = qobject_cast<HDRTimelineDockWidget*>(d->m_pWindows->Dock(R::eTimelineDock));
    connectTimelineDock();
    // Pairs the address of each plain QDialog member with its window, so one loop can fill them. A
    // new tool window needs its member here as well as a row in the registry's table.
    const std::pair<QDialog**, R::EWindow> dialogs[] = {
        {&d->m_pWelcomeWindow, R::eWelcomeWindow},
        {&d->m_pAboutWindow, R::eAboutWindow},
        {&d->m_pShortcutWindow, R::eShortcutWindow},
        {&d->m_pRawformatWindow, R::eRawformatWindow},
        {&d->m_pGradientWindow, R::eGradientWindow},
        {&d->m_pStyleSelectWindow, R::eStyleSelectWindow},
        {&d->m_pPanoramaView, R::ePanoramaView},
        {&d->m_pAlgorithmBrowser, R::eAlgorithmBrowser},
        {&d->m_pGeometryPainter, R::eGeometryPainter},
        {&d->m_pStencilPainter, R::eStencilPainter},
        {&d->m_pSequencePlayer, R::eSequencePlayer},
        {&d->m_pRawModule, R::eRawModule},
        {&d->m_pSelectivePainter, R::eSelectivePainter},
        {&d->m_pSRCompareWindow, R::eSRCompareWindow},
        {&d->m_pTextureSelector, R::eTextureSelector},
        {&d->m_pStatisticWindow, R::eStatisticWindow},
        {&d->m_pBenchmarkWindow, R::eBenchmarkWindow},
        {&d->m_pCropWindow, R::eCropWindow},
        {&d->m_pCropWindowSeries, R::eCropWindowSeries},
        {&d->m_pBatchWindow, R::eBatchWindow},
        {&d->m_pPresetCombineWindow, R::ePresetCombineWindow},
    };
    for (const auto& [member, id] : dialogs) *member = d->m_pWindows->Dialog(id);
    d->m_pHistoryView = qobject_cast<CHistoryView*>(d->m_pWindows->Dialog(R::eHistoryView));
    d->m_pRAWDevelopmentWindow = static_cast<HDRRAWDevelopmentWindow*>(d->m_pWindows->Dialog(R::eRAWDevelopmentWindow));
    // Comes after the constructor installed the options settings, which puts this window's
    // settings in front of them. The destructor undoes the two in reverse order.
    d->m_pRAWDevelopmentWindow->InstallAsWindowSettings();
    if (auto* statistic = qobject_cast<HDRStatisticWindow*>(d->m_pStatisticWindow))
        statistic->SetStatistic(d->m_pHDRStatistic.get());
    // The welcome window greets with the start page (greeting and home page link); the background
    // picture of the default start text belongs to the information docks alone.
    if (auto* welcome = qobject_cast<HDRWelcomeWindow*>(d->m_pWelcomeWindow))
        welcome->AppendText(downloadedTexts()->StartPageText());
    if (auto* raw = qobject_cast<CRawModule*>(d->m_pRawModule)) raw->SetTarget(this);
    // ICropDialog is reached by dynamic_cast from QDialog; the result is null if the window does
    // not implement it. SetCropDialogs can replace both pointers afterwards.
    d->m_pCropDialog = dynamic_cast<ICropDialog*>(d->m_pCropWindow);
    d->m_pCropDialogSeries = dynamic_cast<ICropDialog*>(d->m_pCropWindowSeries);
    // A post-processing run reads the dock's panels and the retouch window's stencils itself.
    d->m_pSeriesLink->SetControls(d->m_pWindows->Window(R::ePostProcessingDock),
                                  d->m_pWindows->Window(R::eStencilPainter));

    // The dock pairs switch with the view; the information docks and the start screen are set up
    // for the start page.
    const std::initializer_list<QDockWidget*> pair = {d->m_pExposureSeriesDock, d->m_pHDROperatorDock,
                                                      d->m_pPresetsDockWidget, d->m_pPostProcessingDockWidget};
    // Connected after the docks are built, so visibility changes during their construction do not
    // reach the slot.
    for (QDockWidget* dock : pair)
        connect(dock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    connectOperatorDock();
    connectPresetsDock();
    connect(d->m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::postProcessingRequested, this,
            &HDRMainWindow::updateCurrentPostProcessing);
    connect(d->m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::highlightRequested, this,
            &HDRMainWindow::highlightPostProcessingDockWidget);
    // The callbacks are matched to the host's parts by position. Several share a signature, such
    // as the web and the video animation, so swapping two would compile and call the wrong one.
    // They read the members when called, which is why the image preview may be named here although
    // the constructor creates it later.
    d->m_pPostProcessingDockHost = std::make_unique<CPostProcessingDockHost>(CPostProcessingDockHost::SWindowParts{
        [this] { return d->m_pGradientWindow; }, [this] { return d->m_pImagePreview; },
        [this] { return d->m_pGeometryPainter; },
        [this] {
            if (d->saveProjectAct) d->saveProjectAct->setEnabled(true);
            countChange();
            updateWindowTitle();
        },
        [this] { return d->m_pTextureSelector; },
        [this](bool start) {
            // One switch for both directions: true starts the previews of the presets dock, false
            // stops them. Without that dock nothing happens.
            if (!d->m_pPresetsDockWidget) return;
            if (start)
                d->m_pPresetsDockWidget->CreateAllPreviews(true);
            else
                d->m_pPresetsDockWidget->StopAllPreviews();
        },
        [this] { SendToImportApplication(); }, [this] { return close(); },
        [this] { return d->postProcessingAct && d->postProcessingAct->isChecked(); },
        [this](const SStructureHandOver& h) {
            if (d->m_pPresetsDockWidget)
                d->m_pPresetsDockWidget->SetAllStructureData(h.type, h.smoothing, h.amounts[0], h.amounts[1],
                                                             h.amounts[2], h.amounts[3], h.show, h.colours[0],
                                                             h.colours[1], h.colours[2], h.colours[3]);
        },
        [this](float hue, float intensity) {
            if (d->m_pPresetsDockWidget) d->m_pPresetsDockWidget->SetAllGreyScale(hue, intensity);
        },
        [this](int index) {
            if (d->m_pPresetsDockWidget) d->m_pPresetsDockWidget->SetAllFilmTypes(index);
        },
        [this] {
            // Does nothing without a series. The state is remembered before the merge operator's
            // settings are copied in, so it holds the series as it was before the change.
            if (!series()) return;
            series()->RememberState();
            copyMergeOperatorToSeries();
        },
        [this](bool full) {
            if (full)
                DeGhostFull(false);
            else
                DeGhostErase(false);
        },
        [this] { UpdateHDRForced(false); },
        [this] { setUndo(); },
        [this] { return d->m_pPresetsDockWidget && d->m_pPresetsDockWidget->isVisible(); },
        [this] {
            auto* window = qobject_cast<CStencilPainter*>(d->m_pStencilPainter);
            int w = 0, h = 0;
            // Fills width and height along with the buffer, so it has to run before the test
            // below. A missing window or a null buffer gives false and nothing is shown.
            unsigned short* buffer = GetActualPPBuffer(&w, &h);
            return window && buffer && window->Show(buffer, static_cast<unsigned>(w), static_cast<unsigned>(h));
        },
        [this] {
            auto* window = qobject_cast<CSelectivePainter*>(d->m_pSelectivePainter);
            return window && window->Show();
        },
        [this](bool copyMetadata, int quality, int frameWidth, const QString& author, const QString& title) {
            CalcWebAnim(copyMetadata, quality, frameWidth, author, title);
        },
        [this](bool copyMetadata, int quality, int frameWidth, const QString& author, const QString& title) {
            CalcVideoAnim(copyMetadata, quality, frameWidth, author, title);
        }});
    d->m_pPostProcessingDockWidget->SetMergeOperatorDock(d->m_pHDROperatorDock);
    d->m_pPostProcessingDockWidget->SetStencilWindow(qobject_cast<CStencilPainter*>(d->m_pStencilPainter));
    // The host is owned by d and lent to the dock; the destructor withdraws it with
    // SetHost(nullptr) before the dock is deleted.
    d->m_pPostProcessingDockWidget->SetHost(d->m_pPostProcessingDockHost.get());
    d->m_pPostProcessingDockWidget->SetHostHandBack(d->m_pPostProcessingDockHost.get());
    d->m_pPostProcessingDockWidget->SetButtonStyler([this](QPushButton* b, bool green) {
        if (green)
            SetButtonStyleGreen(b);
        else
            SetButtonStyleRed(b);
    });
    // The options window serves here through an interface of its own; the dock receives null if
    // the window does not implement it.
    d->m_pPostProcessingDockWidget->SetLuminanceAutoMode(dynamic_cast<ILuminanceAutoMode*>(d->m_pOptionsWindow));
    d->m_pPostProcessingDockWidget->CollapsiblesFromSettings();
    g_pInfoDockWidget = d->m_pInfoDockWidget;
    d->m_pInfoDockWidgetStart->SetIsTitleScreen(true);
    // An empty widget replaces the standard title bar, so the start page's dock shows no caption
    // or buttons and offers no bar to drag. The dock takes the widget as its child.
    d->m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget());
    d->m_pInfoDockWidgetStart->EnableFixedSize(false);

    // A window with a menu action follows it: closing the window unchecks the action. The tool-bar
    // twin of the histogram's menu action follows through its own slot.
    for (const R::SEntry& e : R::Table()) {
        if (!e.action) continue;
        // Found by object name among the window's direct children. An action with another parent
        // or a different name is not found, and null is passed to BindAction for that row.
        QAction* action = findChild<QAction*>(QString::fromLatin1(e.action), Qt::FindDirectChildrenOnly);
        d->m_pWindows->BindAction(e.id, action);
    }
    connect(d->m_pHistogramDock, &CHistogramDock::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    connectSeriesDocks();
}

void HDRMainWindow::connectImagePreview()
{
    // The preview reports user input by signals and knows none of these slots. Lambdas name this
    // window as context, so their connections end with it.
    HDRImagePreview* v = d->m_pImagePreview;
    connect(v, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(v, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
    connect(v, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
    connect(v, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
    connect(v, &HDRImagePreview::weightSliderUpdated, this, &HDRMainWindow::weightSliderUpdated);
    connect(v, &HDRImagePreview::brushOpacitySliderUpdated, this, &HDRMainWindow::brushOpacitySliderUpdated);
    connect(v, &HDRImagePreview::brushSliderUpdated, this, &HDRMainWindow::brushSliderUpdated);
    connect(v, &HDRImagePreview::weightDrawEnded, this, &HDRMainWindow::weightDrawEnded);
    connect(v, &HDRImagePreview::previewModeSwitched, this, &HDRMainWindow::previewModeToggled);
    connect(v, &HDRImagePreview::realTimeModeSwitched, this, &HDRMainWindow::realTimeModeToggled);
    connect(v, &HDRImagePreview::refreshRequested, this, &HDRMainWindow::refreshClicked);
    connect(v, &HDRImagePreview::cropClicked, this, &HDRMainWindow::OnImageCrop);
    connect(v, &HDRImagePreview::mirrorClicked, this, &HDRMainWindow::Mirror);
    connect(v, &HDRImagePreview::flipClicked, this, &HDRMainWindow::Flip);
    connect(v, &HDRImagePreview::rotateLeftClicked, this, &HDRMainWindow::RotateLeft);
    connect(v, &HDRImagePreview::rotateRightClicked, this, &HDRMainWindow::RotateRight);
    connect(v, &HDRImagePreview::pointerMoved, this, [this](float x, float y) {
        if (d->m_pPostProcessingDockWidget) d->m_pPostProcessingDockWidget->UpdateRadarLabel(x, y);
    });
    // The preview asks for a picture instead of keeping track of both: true delivers the source
    // image, false the result.
    connect(v, &HDRImagePreview::pictureWanted, this,
            [this](bool source) { d->m_pImagePreview->SetPixmap(source ? GetSourceImage() : GetResultImage()); });
    // An out-of-date result: the project can be saved, one more change since the last restore point,
    // and the title says so.
    connect(v, &HDRImagePreview::resultOutdated, this, [this] {
        d->m_pSession->MarkChanged();  // a full-size result a save kept is out of date as well
        if (d->saveProjectAct) d->saveProjectAct->setEnabled(true);
        countChange();
        updateWindowTitle();
    });
    // Evaluated anew at each call, so the answer follows the dock as it is shown and hidden. A
    // missing dock counts as hidden.
    v->SetRadiusGaugeTest(
        [this] { return d->m_pPostProcessingDockWidget && d->m_pPostProcessingDockWidget->isVisible(); });
}
QString HDRMainWindow::SettingsPath() const { return d->m_sSettingsPath; }

QString HDRMainWindow::ProjectPath() const { return d->m_sProjectPath; }

IPrompt* HDRMainWindow::Prompt() const { return d->m_pPrompt; }

double HDRMainWindow::InitDoneTime() const { return d->m_dInitDoneTime; }

// Stores the path and nothing more; the title keeps its old text until updateWindowTitle runs.
void HDRMainWindow::setProjectPath(const QString& path) { d->m_sProjectPath = path; }

CDocumentSession& HDRMainWindow::Session() const { return *d->m_pSession; }

// This and the following hand-over getters read from the session, so they see what setPluginType
// and setSourcePath stored there.
bool HDRMainWindow::IsFilterPluginMode() const { return d->m_pSession->HandOver().FilterMode(); }

QString HDRMainWindow::PluginType() const { return d->m_pSession->HandOver().PluginType(); }

QString HDRMainWindow::SourcePath() const { return d->m_pSession->HandOver().SourcePath(); }

QString HDRMainWindow::ExportImage() const { return d->m_pSession->HandOver().ExportImage(); }

QString HDRMainWindow::ImportPath() const { return d->m_pSession->HandOver().ImportPath(); }

QString HDRMainWindow::ExportPath() const { return d->m_pSession->HandOver().ExportPath(); }

QString HDRMainWindow::ImportApplication() const { return d->m_pSession->HandOver().ImportApplication(); }

bool HDRMainWindow::IsExampleProject() const { return d->m_pSession->HandOver().ExampleProject(); }

// Can be null while no series exists; callers test it, as the merge callback above does.
CExposureSeries* HDRMainWindow::series() const { return d->m_pSession->Series(); }

CPostProcessing* HDRMainWindow::ShownPostProcessing() const { return d->m_pSession->ShownPreset(); }

CExposure* HDRMainWindow::DisplayedExposure() const { return d->m_pSession->DisplayedExposure(); }

bool HDRMainWindow::DisplayedExposureColour() const { return d->m_pSession->DisplayedExposureColour(); }

QString HDRMainWindow::GetHistoryPath() const { return d->m_sSettingsPath + QStringLiteral("History/"); }

HDRMainWindow::STheme HDRMainWindow::Theme() const
{
    // Filled by position, so the order has to match the fields of STheme: code, colour, border,
    // font size.
    return {d->m_iStyleCode, d->m_iStyleColor, d->m_bStyleBorder, d->m_iStyleFontSize};
}

void HDRMainWindow::SetTheme(const STheme& theme)
{
    // Changes the stored fields alone. The style sheet is not rebuilt and nothing is written to
    // the settings here.
    d->m_iStyleCode = theme.code;
    d->m_iStyleColor = theme.color;
    d->m_bStyleBorder = theme.border;
    d->m_iStyleFontSize = theme.fontSize;
}

int HDRMainWindow::ChangeCount() const { return d->m_iChangeCount; }

QString HDRMainWindow::ImageFileFilter() const { return d->m_sImageFileFilter; }

QString HDRMainWindow::ProjectFileFilter() const { return d->m_sProjectFileFilter; }

std::array<bool, 5> HDRMainWindow::HistogramSwitches() const
{
    // Without a histogram dock the first four switches read as on and the fifth as off.
    return d->m_pHistogramDock ? d->m_pHistogramDock->Switches() : std::array<bool, 5>{true, true, true, true, false};
}

void HDRMainWindow::SetHistogramSwitches(const std::array<bool, 5>& switches)
{
    if (d->m_pHistogramDock) d->m_pHistogramDock->SetSwitches(switches);
}

void HDRMainWindow::SetCropDialogs(ICropDialog* result, ICropDialog* series)
{
    // Replaces the pointers found by takeRegisteredWindows without taking ownership. A call made
    // before that method has run would be overwritten by it.
    d->m_pCropDialog = result;
    d->m_pCropDialogSeries = series;
}

void HDRMainWindow::setPluginType(const QString& type) { d->m_pSession->HandOver().SetPluginType(type); }

void HDRMainWindow::setSourcePath(const QString& path) { d->m_pSession->HandOver().SetSourcePath(path); }

// Hands out the list itself, so changes by the caller alter the window's own copy; the same holds
// for siblingApplications.
QStringList& HDRMainWindow::siblingPrograms() { return d->m_slQuillonSeries; }

QStringList& HDRMainWindow::siblingApplications() { return d->m_slQuillonApplications; }

void HDRMainWindow::fitOnNextCalculation() { d->m_bFitOnFirstCalculation = true; }

// True from the moment a creator is set until the flag reports its pixmap as made. With no creator
// it is false whatever the flag says. The flag is atomic, so it can be read while another thread
// sets it.
bool HDRMainWindow::pixmapRequestPending() const { return d->m_pPixmapCreator && !d->m_bPixmapCreated.load(); }
