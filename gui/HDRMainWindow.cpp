/*
 * Builds the application's main window, wires its parts together and takes them down again. The
 * constructor works in a fixed order: prompt, settings path and session first, then the style, the
 * window registry, actions and tool bars, the docks and dialogs, the image preview and the
 * shortcuts, since the later steps use what the earlier ones made. Only then does it restore the
 * window layout and interpret the start message or offer a recovered project. The destructor
 * withdraws the window from the global places it registered with before the base class deletes the
 * children.
 */
#include "HDRMainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>
#include <iostream>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "CMessageBoxPrompt.h"
#include "CPlaceholderDock.h"
#include "CRestorePoints.h"
#include "CStyleSheetCodes.h"
#include "CWindowRegistry.h"
#include "HDRCursor.h"
#include "HDRImagePreview.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "HDRStartupLog.h"
#include "Platform.h"

// Both globals are set during construction, this one before most members are filled in, so code
// that reads it while the window is being built sees a partly built object. The destructor clears
// each of them only if it still points to this window's own object.
HDRMainWindow* g_pHDRMainWindow = nullptr;
CPlaceholderDock* g_pInfoDockWidget = nullptr;

using HDRStartupLog::StepTimer;

HDRMainWindow::HDRMainWindow(int, const QString& startMessage, const QString& operatingSystem, IPrompt* prompt)
    : QMainWindow(nullptr, Qt::WindowFlags())
{
    m_pPrompt = prompt;
    // A prompt passed in by the caller is not owned and must outlive the window, because the
    // registry receives a reference to it. Without one, the window creates and owns a message box
    // prompt.
    if (!m_pPrompt) {
        m_pOwnPrompt = std::make_unique<CMessageBoxPrompt>(this);
        m_pPrompt = m_pOwnPrompt.get();
    }
    m_sOperatingSystemText = operatingSystem;
    // The OpenCL device text stays empty until the OpenCL manager reports its device.

    const double t0 = CEngineState::Now();
    g_pHDRMainWindow = this;
    // The path ends in a slash; file names such as the recovery project's are appended to it
    // directly. It has to be set before the session, which receives it, is created.
    m_sSettingsPath = QDir::homePath() + "/" + Platform::kUserFolderName + "/";
    m_sHomePath = QDir::homePath();
    m_pSession = new CDocumentSession(m_sSettingsPath, this);

    {
        // The braces end the timer's lifetime together with the step it names, here and in the
        // blocks below.
        StepTimer t("LoadAllQuillonSeriesIniInformation");
        LoadAllQuillonSeriesIniInformation();
    }
    {
        StepTimer t("LoadAllLinkIniInformation");
        LoadAllLinkIniInformation();
    }
    {
        StepTimer t("AddonLoadAllInformation");
        AddonCleanupFiles();
        AddonLoadAllInformation();
    }
    HDRCursor::Init();
    // Sender and receiver are the same object, but the connection type is automatic: emitted from
    // a worker thread, the signal is queued and the slot runs in the window's thread, where
    // pixmaps may be created.
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot);
    installSeriesLink();
    {
        StepTimer t("Create m_pHDRStatistic");
        countUsage("m_iProgramStarted");
    }
    {
        StepTimer t("setStyleSheetFromCSS");
        // The four style values are read first because the style sheet built after them depends on
        // the chosen style.
        m_iStyleCode = StyleCodeFromFolderSettings();
        m_iStyleColor = StyleColorFromFolderSettings();
        m_bStyleBorder = StyleBorderFromFolderSettings();
        m_iStyleFontSize = StyleFontSizeFromFolderSettings();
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
    m_pWindows = new CWindowRegistry(*m_pSession, *m_pPrompt, *this);
    {
        // The options window is built ahead of the other windows, so its controls exist before the
        // actions, menus and tool bars are created. The cast is unchecked and relies on the
        // registry making a QDialog for this id.
        m_pOptionsWindow = static_cast<QDialog*>(m_pWindows->Build(CWindowRegistry::eOptionsWindow));
        auto* layout = new QVBoxLayout(m_pOptionsWindow);
        m_pOptionToolTips = new QCheckBox(tr("ToolTips Aktivieren"), m_pOptionsWindow);
        m_pOptionToolTips->setChecked(true);
        m_pOptionResetOperators = new QCheckBox(tr("HDR-Algorithmen zurücksetzen"), m_pOptionsWindow);
        m_pOptionUndoBeforeRaw =
            new QCheckBox(tr("automatischen Undo-Punkt vor der RAW-Entwicklung"), m_pOptionsWindow);
        layout->addWidget(m_pOptionToolTips);
        layout->addWidget(m_pOptionResetOperators);
        layout->addWidget(m_pOptionUndoBeforeRaw);
        m_pOptionRawDevOnImport = new QCheckBox(tr("Bildvorbereitung bei Import anzeigen"), m_pOptionsWindow);
        m_pOptionFirstImage = new GUI::CComboBox(m_pOptionsWindow);
        m_pOptionFirstImage->addItems({tr("HDR-Bild"), tr("Tonemapping/Post-Processing")});
        layout->addWidget(m_pOptionRawDevOnImport);
        layout->addWidget(new QLabel(tr("Erste Bildanzeige:"), m_pOptionsWindow));
        layout->addWidget(m_pOptionFirstImage);
        // The macro only marks the labels for the translation tools; the lookup happens in the
        // loop body. It names its context explicitly, since tr() would search under this class
        // instead. The order of the labels is the order in m_slExternalLabels.
        for (const char* label : {QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter"),
                                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter CS6"),
                                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter LR4"),
                                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter ELE11")})
            m_slExternalLabels << QCoreApplication::translate("HDROptionsWindow", label);
    }
    {
        StepTimer t("createToolBars");
        // Actions come before the menus and tool bars that show them, and all of these before the
        // docks, whose binding later looks the actions up by name.
        createActions();
        createActionsPaint();
        createMenus();
        createToolBar();
        createToolBarPaint();
    }
    setContextMenuPolicy(Qt::NoContextMenu);

    // Every dock and tool window from the registry's table, in its order.
    m_pWindows->BuildAll([this](CWindowRegistry::EWindow id) {
        if (id == CWindowRegistry::eInfoDock) setDefaultWelcomeTextWithBackground();
    });
    // Copies the registry's windows into the members; the code below, from the magnifier tool tip
    // to the welcome texts, reads those members.
    takeRegisteredWindows();
    {
        StepTimer t("createImagePreview");
        // The preview is given both tool bars and the two brush size actions, so it cannot be
        // created before them.
        m_pImagePreview = new HDRImagePreview(this, toolBarImage, toolBarPaint, paintSizeMinusAct, paintSizePlusAct);
        connectImagePreview();
        setCentralWidget(m_pImagePreview);
        m_pImagePreview->setVisible(false);
        toolBarImage->setVisible(false);
        toolBarPaint->adjustSize();
        connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
    }
    {
        StepTimer t("createShortCuts");
        createShortcuts();
    }
    // This must follow createShortcuts, because the tool tip quotes the key of the magnifier
    // shortcut. If either the dock or the shortcut is absent, the tool tip stays as it was.
    if (m_pPostProcessingDockWidget && m_pMagnifierLockShortcut)
        m_pPostProcessingDockWidget->UpdateRadarTooltip(
            m_pMagnifierLockShortcut->key().toString(QKeySequence::PortableText));

    const QString all = tr("Alle Dateien");
    // Qt separates filter entries by two semicolons, so each further entry begins with them and
    // the first, which matches all files, does not. The first entry is also the one a file dialog
    // starts with if no other is selected.
    m_sImageFileFilter = all + " (*.*)" + ";;JPEG (*.jpeg *.jpg *.jp2 *.jif)" + ";;TIFF (*.tif *.tiff *.tif32)" +
                         ";;Jpeg-XR (*.jxr *.hdp *.wdp)" + ";;BMP (*.bmp)" + ";;PNG (*.png)" + ";;PSD (*.psd)" +
                         ";;PCX (*.pcx)" + ";;TARGA (*.tga)" + ";;Open EXR (*.exr)" + ";;Radiance RGBE (*.hdr)" +
                         ";;Portable Floatmap (*.pfm)" + ";;Digital Negative (*.dng)" + ";;Canon RAW (*.cr2 *.crw)" +
                         ";;Fuji RAW (*.raf)" + ";;Hasselblad RAW (*.fff *.3fr)" + ";;Leica RAW (*.rwl)" +
                         ";;Kodak RAW (*.kdc *.dcr)" + ";;Mamiya Leaf RAW (*.iiq)" + ";;Minolta RAW (*.mrw)" +
                         ";;Nikon RAW (*.nef *.nrw *.nrf)" + ";;Olympus RAW (*.orf)" +
                         ";;Panasonic RAW (*.rw2 *.raw *.rwl)" + ";;Pentax RAW (*.pef)" + ";;Sigma RAW (*.x3f)" +
                         ";;Samsung RAW (*.srw)" + ";;Sony RAW (*.sr2 *.srf *.arw)" + ";;Photo CD (*.pcd)" +
                         ";;Portable Pixmap (*.ppm)" + ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)";
    // The pattern *.tif occurs in both the 8-bit and the 32-bit TIFF entry, so the extension alone
    // does not tell which of the two was chosen.
    m_sSaveFileFilter = QStringLiteral(
        "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png);;PPM 16-Bit (*.ppm);;"
        "Jpeg 16-Bit (*.jp2);;Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;"
        "Portable Floatmap 32-Bit (*.pfm)");
    // Holds the four floating-point formats of the list above, in the same order; a format added
    // to one list may need adding to the other.
    m_sSaveFileFilter32 = QStringLiteral(
        "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;Portable Floatmap 32-Bit (*.pfm)");
    m_sProjectFileFilter = tr("Brelvio Projektdatei") + "(*" + ".brelvio" + ")";
    m_sProjectOpenFileFilter = m_sProjectFileFilter;

    updateWindowTitle();
    setAcceptDrops(true);
    // The layout calls come after every dock, tool bar and the preview exist. The defaults are
    // applied first and the persistent state after them, and the sub-windows are hidden last, so
    // that neither of the earlier calls leaves one open.
    restoreDefaultWindowState();
    countUsage("m_iWindowsResetted", -1);
    persistentWindowState(false);
    hideAllSubWindows();

    m_pInfoDockWidget->UpdateText(m_sDefaultWelcomeText);
    m_pInfoDockWidgetStart->UpdateText(m_sDefaultWelcomeText);
    std::cout << static_cast<int>(CEngineState::Since(t0)) << " ms - MainWindow Init" << std::endl;
    // The time is taken before the recovery question, so waiting for the user's answer does not
    // count as start-up time.
    m_dInitDoneTime = CEngineState::Now();

    OfferRecoveryAndInterpret(startMessage);

    // Installed last: neither the construction nor the recovery question's own event loop passes
    // its events through this window's filter.
    qApp->installEventFilter(this);
}

HDRMainWindow::~HDRMainWindow()
{
    // Removed first, so that events sent during the teardown no longer enter a window that is
    // being dismantled.
    qApp->removeEventFilter(this);
    // The replacer lambda captures this window and must be gone before the window is.
    GUI::CStyleSheetCodes::SetReplacer({});
    if (GUI::IInfoHost::Get() == this) GUI::IInfoHost::Set(nullptr);
    HDRProgressWindow::SetMainWindow(nullptr);
    // The base class destroys the children after this class is gone: docks and tool bars that
    // hide on the way must no longer reach its slots.
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
    // By now the loop above has cut the children's connections, so signals they send while the
    // session closes do not reach this window's slots.
    m_pSession->Close();
    if (g_pInfoDockWidget == m_pInfoDockWidget) g_pInfoDockWidget = nullptr;
    if (g_pHDRMainWindow == this) g_pHDRMainWindow = nullptr;
}

// A start message has priority: with one, no question is asked and a recovery project stays on
// disk for a later start. Without one, three outcomes are possible. Declined: nothing is loaded
// and the recovery files are deleted. Accepted and loaded: they are deleted too. Accepted but not
// loaded: they are kept.
void HDRMainWindow::OfferRecoveryAndInterpret(const QString& startMessage)
{
    const QString recoverFile = m_sSettingsPath + "Recover" + ".brelvio";
    const QString recoverData = m_sSettingsPath + "Recover" + ".data";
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
        // Index 0 is the first button, "Ja". Any other result, including -1 for a box closed
        // without choosing one, counts as declined.
        accepted = m_pPrompt->Ask(q) == 0;
        if (accepted) message = recoverFile;
    }
    const bool loaded = InterpretReceivedMessage(message, true);
    // A recovery project that failed to load stays on disk, so that it can be offered again.
    if (asked && (!accepted || loaded) && QFileInfo::exists(recoverFile)) {
        QFile::remove(recoverFile);
        removeDir(recoverData);
    }
    if (accepted && loaded) {
        // The loaded project must not keep the path of the recovery file that was just deleted.
        // With the path empty and saving enabled, the user can store it under a name of their own.
        m_sProjectPath.clear();
        updateWindowTitle();
        saveProjectAct->setEnabled(true);
    }
}

QString HDRMainWindow::dataFolder() const
{
    // cleanPath folds the . and .. segments and double slashes that joining the two parts may
    // leave.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + Platform::kDataFolderFromExecutable);
}

QString HDRMainWindow::framedToolTip(const QString& text) const
{
    if (Platform::kWindowsToolTips) return "<H4><p>" + text + "</p></H4><p></p>";
    return "<H3><p>" + text + "</p></H3><p></p>";
}

// The usage counters arrive with the statistics window; until then nothing is counted.
void HDRMainWindow::countUsage(const char*, int) {}

void HDRMainWindow::takeRegisteredWindows()
{
    using R = CWindowRegistry;
    // The cast is unchecked: the registry has to have made a CPlaceholderDock for each id used
    // below.
    const auto dock = [this](R::EWindow id) { return static_cast<CPlaceholderDock*>(m_pWindows->Dock(id)); };
    m_pExposureSeriesDock = dock(R::eExposureSeriesDock);
    m_pHDROperatorDock = dock(R::eHDROperatorDock);
    m_pExifDock = dock(R::eExifDock);
    m_pHistogramDock = dock(R::eHistogramDock);
    m_pPostProcessingDockWidget = dock(R::ePostProcessingDock);
    m_pPresetsDockWidget = dock(R::ePresetsDock);
    m_pInfoDockWidget = dock(R::eInfoDock);
    m_pInfoDockWidgetStart = dock(R::eInfoDockStart);
    m_pCompareDock = dock(R::eCompareDock);
    m_pTimelineDock = dock(R::eTimelineDock);
    // Pairs the address of a member with its registry id, so that the loop below can fill the
    // members through the pointers. A new dialog needs one more line here.
    const std::pair<QDialog**, R::EWindow> dialogs[] = {
        {&m_pWelcomeWindow, R::eWelcomeWindow},
        {&m_pRAWDevelopmentWindow, R::eRAWDevelopmentWindow},
        {&m_pAboutWindow, R::eAboutWindow},
        {&m_pShortcutWindow, R::eShortcutWindow},
        {&m_pRawformatWindow, R::eRawformatWindow},
        {&m_pGradientWindow, R::eGradientWindow},
        {&m_pStyleSelectWindow, R::eStyleSelectWindow},
        {&m_pPanoramaView, R::ePanoramaView},
        {&m_pHistoryView, R::eHistoryView},
        {&m_pAlgorithmBrowser, R::eAlgorithmBrowser},
        {&m_pGeometryPainter, R::eGeometryPainter},
        {&m_pStencilPainter, R::eStencilPainter},
        {&m_pSequencePlayer, R::eSequencePlayer},
        {&m_pRawModule, R::eRawModule},
        {&m_pSelectivePainter, R::eSelectivePainter},
        {&m_pSRCompareWindow, R::eSRCompareWindow},
        {&m_pTextureSelector, R::eTextureSelector},
        {&m_pStatisticWindow, R::eStatisticWindow},
        {&m_pBenchmarkWindow, R::eBenchmarkWindow},
        {&m_pCropWindow, R::eCropWindow},
        {&m_pCropWindowSeries, R::eCropWindowSeries},
        {&m_pBatchWindow, R::eBatchWindow},
        {&m_pPresetCombineWindow, R::ePresetCombineWindow},
    };
    for (const auto& [member, id] : dialogs) *member = m_pWindows->Dialog(id);

    // The dock pairs switch with the view; the information docks and the start screen are set up
    // for the start page.
    for (CPlaceholderDock* d :
         {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget})
        connect(d, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    g_pInfoDockWidget = m_pInfoDockWidget;
    m_pInfoDockWidgetStart->SetIsTitleScreen(true);
    // An empty widget as title bar is Qt's way of hiding the title bar, so the start page's dock
    // shows none.
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget());
    m_pInfoDockWidgetStart->EnableFixedSize(false);

    // A window with a menu action follows it: closing the window unchecks the action. The tool-bar
    // twin of the histogram's menu action follows through its own slot.
    for (const R::SEntry& e : R::Table()) {
        // Windows without a menu action are skipped. For the others the action must be a direct
        // child of this window whose object name equals the table's text; a name that differs
        // makes findChild return null, which is then passed on to BindAction.
        if (!e.action) continue;
        QAction* action = findChild<QAction*>(QString::fromLatin1(e.action), Qt::FindDirectChildrenOnly);
        m_pWindows->BindAction(e.id, action);
    }
    connect(m_pHistogramDock, &CPlaceholderDock::closeClicked, this, &HDRMainWindow::histogramDockClosed);
}

// Forwards the preview's signals to this window's slots. With this window as receiver or context,
// the lambdas below are also cut by the destructor's disconnect loop.
void HDRMainWindow::connectImagePreview()
{
    HDRImagePreview* v = m_pImagePreview;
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
    // The preview asks for a picture instead of holding both: true fetches the source image, false
    // the result.
    connect(v, &HDRImagePreview::pictureWanted, this,
            [this](bool source) { m_pImagePreview->SetPixmap(source ? GetSourceImage() : GetResultImage()); });
    // An out-of-date result: the project can be saved, one more change since the last restore point,
    // and the title says so.
    connect(v, &HDRImagePreview::resultOutdated, this, [this] {
        if (saveProjectAct) saveProjectAct->setEnabled(true);
        ++m_iChangeCount;
        updateWindowTitle();
    });
    // The test is evaluated when the preview asks, not now, so it follows the dock as it is shown
    // and hidden; the null check covers a window without that dock.
    v->SetRadiusGaugeTest([this] { return m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible(); });
}
