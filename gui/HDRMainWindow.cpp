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
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "CMessageBoxPrompt.h"
#include "CPlaceholderDock.h"
#include "CRestorePoints.h"
#include "CStyleSheetCodes.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "HDRCursor.h"
#include "HDRImagePreview.h"
#include "Platform.h"

HDRMainWindow* g_pHDRMainWindow = nullptr;
CPlaceholderDock* g_pInfoDockWidget = nullptr;

namespace {

// Writes " ms - <step>" with the whole milliseconds a construction step took.
class StepTimer {
public:
    explicit StepTimer(const char* text) : m_text(text), m_start(CEngineState::Now()) {}
    ~StepTimer() { std::cout << static_cast<int>(CEngineState::Since(m_start)) << " ms - " << m_text << std::endl; }

private:
    const char* m_text;
    double m_start;
};

QDialog* makeToolWindow(QWidget* parent, const char* objectName)
{
    auto* w = new QDialog(parent);
    if (objectName) w->setObjectName(QString::fromLatin1(objectName));
    return w;
}

}  // namespace

HDRMainWindow::HDRMainWindow(int, const QString& startMessage, const QString& operatingSystem, IPrompt* prompt)
    : QMainWindow(nullptr, Qt::WindowFlags())
{
    m_pPrompt = prompt;
    if (!m_pPrompt) {
        m_pOwnPrompt = std::make_unique<CMessageBoxPrompt>(this);
        m_pPrompt = m_pOwnPrompt.get();
    }
    m_sOperatingSystemText = operatingSystem;
    // The OpenCL device text stays empty until the OpenCL manager reports its device.

    const double t0 = CEngineState::Now();
    g_pHDRMainWindow = this;
    m_sSettingsPath = QDir::homePath() + "/" + Platform::kUserFolderName + "/";
    m_sHomePath = QDir::homePath();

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
        AddonCleanupFiles();
        AddonLoadAllInformation();
    }
    HDRCursor::Init();
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot);
    installSeriesLink();
    {
        StepTimer t("Create m_pHDRStatistic");
        countUsage("m_iProgramStarted");
    }
    {
        StepTimer t("setStyleSheetFromCSS");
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
    {
        StepTimer t("createOptionsWindow");
        m_pOptionsWindow = makeToolWindow(this, "options_window");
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
        for (const char* label : {QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter"),
                                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter CS6"),
                                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter LR4"),
                                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter ELE11")})
            m_slExternalLabels << QCoreApplication::translate("HDROptionsWindow", label);
    }
    {
        StepTimer t("createToolBars");
        createActions();
        createActionsPaint();
        createMenus();
        createToolBar();
        createToolBarPaint();
    }
    setContextMenuPolicy(Qt::NoContextMenu);

    auto makeDock = [this](const QString& title, const char* objectName) {
        auto* d = new CPlaceholderDock(title, this, Qt::WindowFlags());
        d->setObjectName(QString::fromLatin1(objectName));
        d->SetResourceFolder(dataFolder() + QStringLiteral("/images"));
        d->setVisible(false);
        return d;
    };
    {
        StepTimer t("createExposureDock");
        m_pExposureSeriesDock = makeDock(tr("Belichtungsreihe"), "m_pExposureSeriesDock");
        connect(m_pExposureSeriesDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    }
    {
        StepTimer t("createHDROperatorDock");
        m_pHDROperatorDock = makeDock(tr("HDR Algorithmen"), "m_pHDROperatorDock");
        connect(m_pHDROperatorDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    }
    {
        StepTimer t("createExifDock");
        m_pExifDock = makeDock(tr("Exif-Informationen"), "m_pExifDock");
        connect(m_pExifDock, &CPlaceholderDock::closeClicked, this, &HDRMainWindow::exifDockClosed);
    }
    {
        StepTimer t("createHistogramDock");
        m_pHistogramDock = makeDock(tr("HDR-Histogramm"), "m_pHistogramDock");
        connect(m_pHistogramDock, &CPlaceholderDock::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    }
    {
        StepTimer t("createPostProcessingDock");
        m_pPostProcessingDockWidget = makeDock(tr("Expertenmodus"), "m_pPostProcessingDockWidget");
    }
    {
        StepTimer t("createPresetDock");
        m_pPresetsDockWidget = makeDock(tr("Voreinstellungen"), "m_pPresetsDockWidget");
        connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    }
    connect(m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    {
        StepTimer t("createStartScreen");
        m_pWelcomeWindow = makeToolWindow(this, "m_pWelcomeWindow");
        setDefaultWelcomeTextWithBackground();
    }
    {
        StepTimer t("createInfoDock");
        m_pInfoDockWidget = makeDock(tr("Informationen"), "m_pInfoDockWidget");
        connect(m_pInfoDockWidget, &CPlaceholderDock::closeClicked, this, &HDRMainWindow::infoDockClosed);
        g_pInfoDockWidget = m_pInfoDockWidget;
    }
    {
        StepTimer t("createInfoDockStart");
        m_pInfoDockWidgetStart = makeDock(QString(), "m_pInfoDockWidgetStart");
        m_pInfoDockWidgetStart->setVisible(true);
        m_pInfoDockWidgetStart->SetIsTitleScreen(true);
        m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget());
        m_pInfoDockWidgetStart->EnableFixedSize(false);
    }
    {
        StepTimer t("createRAWDevelopmentWindow");
        m_pRAWDevelopmentWindow = makeToolWindow(this, nullptr);
    }
    struct ToolWindow {
        QDialog** member;
        const char* log;
        const char* objectName;
    };
    const ToolWindow toolWindows[] = {
        {&m_pAboutWindow, "createAboutWindow", "about_window"},
        {&m_pShortcutWindow, "createShortcutWindow", "shortcut_window"},
        {&m_pRawformatWindow, "createRawformatWindow", "Rawformat window"},
        {&m_pGradientWindow, "createGradientWindow", "gradient_window"},
        {&m_pStyleSelectWindow, "createStyleSelectWindow", "styleseelect_window"},
        {&m_pPanoramaView, "createPanoramaWindow", "panorama_window"},
        {&m_pHistoryView, "createHistoryWindow", "history_window"},
        {&m_pAlgorithmBrowser, "createAlgorithmBrowserWindow", "HDRalgorithmbrowser"},
        {&m_pGeometryPainter, "createGeometyPainterWindow", "geometry_painter_window"},
        {&m_pStencilPainter, "createStencilPainterWindow", "stencil_painter_window"},
        {&m_pSequencePlayer, "createSequencePlayerWindow", "sequence_player_window"},
    };
    for (const ToolWindow& w : toolWindows) {
        StepTimer t(w.log);
        *w.member = makeToolWindow(this, w.objectName);
    }
    {
        StepTimer t("createCompareDock");
        m_pCompareDock = makeDock(QString(), "compare_window");
        connect(m_pCompareDock, &CPlaceholderDock::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    }
    {
        StepTimer t("createTimelineDock");
        m_pTimelineDock = makeDock(tr("Timeline Window"), "timeline_window");
        connect(m_pTimelineDock, &CPlaceholderDock::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
    }
    {
        StepTimer t("createRAWModule");
        m_pRawModule = makeToolWindow(this, "raw_adjust_window");
    }
    {
        StepTimer t("createSelectivePainter");
        m_pSelectivePainter = makeToolWindow(this, "selective_painter_window");
    }
    m_pSRCompareWindow = makeToolWindow(this, "super_resolution_compare_window");
    const ToolWindow laterWindows[] = {
        {&m_pTextureSelector, "createTextureSelector", "texture_selector_window"},
        {&m_pStatisticWindow, "createStatisticWindow", "statistic_window"},
        {&m_pBenchmarkWindow, "createBenchmarkWindow", "benchmark_window"},
    };
    for (const ToolWindow& w : laterWindows) {
        StepTimer t(w.log);
        *w.member = makeToolWindow(this, w.objectName);
    }
    {
        StepTimer t("createCropWindow");
        m_pCropWindow = makeToolWindow(this, "crop_window");
        m_pCropWindowSeries = makeToolWindow(this, "crop_window_es");
    }
    {
        StepTimer t("createBatchWindow");
        m_pBatchWindow = makeToolWindow(this, "batch_window");
    }
    {
        StepTimer t("createPresetCombineWindow");
        m_pPresetCombineWindow = makeToolWindow(this, "preset_combine_window");
    }
    {
        StepTimer t("createImagePreview");
        m_pImagePreview = new HDRImagePreview(this, toolBarImage, toolBarPaint);
        setCentralWidget(m_pImagePreview);
        m_pImagePreview->setVisible(false);
        toolBarImage->setVisible(false);
        toolBarPaint->adjustSize();
        connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
        connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
        connect(m_pImagePreview, &HDRImagePreview::weightSliderUpdated, this, &HDRMainWindow::weightSliderUpdated);
        connect(m_pImagePreview, &HDRImagePreview::brushOpacitySliderUpdated, this,
                &HDRMainWindow::brushOpacitySliderUpdated);
        connect(m_pImagePreview, &HDRImagePreview::brushSliderUpdated, this, &HDRMainWindow::brushSliderUpdated);
    }
    {
        StepTimer t("createShortCuts");
        createShortcuts();
    }
    if (m_pPostProcessingDockWidget && m_pMagnifierLockShortcut)
        m_pPostProcessingDockWidget->UpdateRadarTooltip(
            m_pMagnifierLockShortcut->key().toString(QKeySequence::PortableText));

    const QString all = tr("Alle Dateien");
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
    m_sSaveFileFilter = QStringLiteral(
        "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png);;PPM 16-Bit (*.ppm);;"
        "Jpeg 16-Bit (*.jp2);;Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;"
        "Portable Floatmap 32-Bit (*.pfm)");
    m_sSaveFileFilter32 = QStringLiteral(
        "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;Portable Floatmap 32-Bit (*.pfm)");
    m_sProjectFileFilter = tr("Brelvio Projektdatei") + "(*" + ".brelvio" + ")";
    m_sProjectOpenFileFilter = m_sProjectFileFilter;

    updateWindowTitle();
    setAcceptDrops(true);
    restoreDefaultWindowState();
    countUsage("m_iWindowsResetted", -1);
    persistentWindowState(false);
    hideAllSubWindows();

    m_pInfoDockWidget->UpdateText(m_sDefaultWelcomeText);
    m_pInfoDockWidgetStart->UpdateText(m_sDefaultWelcomeText);
    std::cout << static_cast<int>(CEngineState::Since(t0)) << " ms - MainWindow Init" << std::endl;
    m_dInitDoneTime = CEngineState::Now();

    OfferRecoveryAndInterpret(startMessage);

    qApp->installEventFilter(this);
}

HDRMainWindow::~HDRMainWindow()
{
    qApp->removeEventFilter(this);
    GUI::CStyleSheetCodes::SetReplacer({});
    if (GUI::IInfoHost::Get() == this) GUI::IInfoHost::Set(nullptr);
    HDRProgressWindow::SetMainWindow(nullptr);
    // The base class destroys the children after this class is gone: docks and tool bars that
    // hide on the way must no longer reach its slots.
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    if (g_pInfoDockWidget == m_pInfoDockWidget) g_pInfoDockWidget = nullptr;
    if (g_pHDRMainWindow == this) g_pHDRMainWindow = nullptr;
}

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
        m_sProjectPath.clear();
        updateWindowTitle();
        saveProjectAct->setEnabled(true);
    }
}

QString HDRMainWindow::dataFolder() const
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + Platform::kDataFolderFromExecutable);
}

QString HDRMainWindow::framedToolTip(const QString& text) const
{
    if (Platform::kWindowsToolTips) return "<H4><p>" + text + "</p></H4><p></p>";
    return "<H3><p>" + text + "</p></H3><p></p>";
}

// The usage counters arrive with the statistics window; until then nothing is counted.
void HDRMainWindow::countUsage(const char*, int) {}
