// HDRMainWindow: the message entry (start message, second start, dropped transfer file), the
// transfer file of the host plug-in, the drop dispatch and the filter-mode refusals.
#include <QCheckBox>
#include <QDialog>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <iostream>

#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CMessagePaths.h"
#include "COptionsStore.h"
#include "CTransferFile.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRProgressThread.h"

namespace {

// Takes in paths from the start message, another process or a drop and passes them to the loaders.
// InterpretReceivedMessage first refuses what cannot be loaded now, lets the RAW development
// window process the text, and then tries project, transfer file and plain image paths in that
// order. The first two branches empty the message once they have handled it, which skips the later
// ones. Two global load switches are saved beforehand and put back at the end. refusedInFilterMode
// is the gate shared with commands elsewhere in the window.
const char* const kDashes = "---------------------------------------------------------------";

// Converts to the local 8-bit encoding, so umlauts in paths suit the console.
void log(const QString& text) { std::cout << text.toLocal8Bit().constData() << std::endl; }

}  // namespace

void HDRMainWindow::ShowFilterPluginModeInformation(int code)
{
    // Callers pass the position as a bare number, so new texts belong at the end. historyShow, for
    // instance, passes 3 and gets the text about image browsers. QT_TR_NOOP only marks the
    // strings; tr() translates them when the box is shown.
    static const char* const kTexts[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                   "schließen Sie den Stand-Alone-Modus."),
    };
    // A code outside the table shows nothing.
    if (code < 0 || code >= static_cast<int>(std::size(kTexts))) return;
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eInformation;
    q.title = tr("Info");
    q.text = tr(kTexts[code]);
    q.buttons = {tr("Ok")};
    q.styleSheet = QStringLiteral("QPushButton {min-width:50px; min-height: 20px}");
    d->m_pPrompt->Ask(q);
}

// True means that the user has already been told and the caller should simply return.
bool HDRMainWindow::refusedInFilterMode(int code)
{
    if (!IsFilterPluginMode()) return false;
    ShowFilterPluginModeInformation(code);
    return true;
}

void HDRMainWindow::SetImportApplication(const QString& application, const QString& pluginType)
{
    d->m_pSession->HandOver().SetImportApplication(application);
    if (d->m_pHDROperatorDock) d->m_pHDROperatorDock->SetExportAreaByImportApplication(application, pluginType);
    if (d->m_pPostProcessingDockWidget)
        d->m_pPostProcessingDockWidget->SetExportAreaByImportApplication(application, pluginType);
    log("Set ImportApplication: " + application);
}

// At most one reason is shown, and a visible batch window comes before a running calculation.
// Filter mode is asked last, with its own text.
bool HDRMainWindow::refuseMessage()
{
    const char* text = nullptr;
    if (d->m_pBatchWindow && d->m_pBatchWindow->isVisible())
        text = QT_TR_NOOP("Der Ladevorgang konnte nicht während des Batch ausgeführt werden.");
    else if (HDRProgressThread::Live())
        text = QT_TR_NOOP("Während einer Berechnung können keine neue Bilddaten geladen werden.");
    if (text) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eInformation;
        q.title = tr("Ladevorgang abgelehnt");
        q.text = tr(text);
        q.buttons = {tr("Ok")};
        q.styleSheet = QStringLiteral("QPushButton {min-width:60px; min-height: 25px}");
        d->m_pPrompt->Ask(q);
        return true;
    }
    return refusedInFilterMode(1);
}

bool HDRMainWindow::InterpretReceivedMessage(const QString& received, bool startup)
{
    const double start = CEngineState::Now();
    if (refuseMessage()) return false;

    // Nothing between here and the restoring calls may return early, or the switches would keep
    // their temporary values. The refusal above can return because nothing has been changed yet.
    const bool askBefore = CEngineState::AskForSaveProject();
    const bool rawBefore = CEngineState::RawDevOnLoad();
    // The start message replaces nothing the user has worked on, so its loads skip the save
    // question. A message from another process or a drop may replace a changed document: the
    // question stays as the user has it.
    if (startup) CEngineState::SetAskForSaveProject(false);

    // An empty message counts as success, so a start without a file returns true.
    bool loaded = true;
    QString message = received;
    if (!message.isEmpty()) {
        // The returned text replaces the message for all tests below. EndHandOver has to follow
        // after loading.
        message = d->m_pRAWDevelopmentWindow->BeginHandOver(message, d->m_pSession->Options().m_bAutoRawDevOnImport);
        log(message);

        if (message.endsWith(QLatin1String(".brelvio"))) {
            // A project turns the save question on even at start, overriding the setting above.
            // The user's value returns at the end.
            CEngineState::SetAskForSaveProject(true);
            message.replace(QLatin1Char('\\'), QLatin1Char('/'));
            log("OpenProject: " + message);
            pushToFront();
            d->m_bWelcomeShown = true;
            openProject(message);
            // Success is judged by whether a series is present, since the loader's outcome is not
            // returned here.
            loaded = series() != nullptr;
            message.clear();
        }
        if (!message.isEmpty()) {
            log("Command Line Load:" + message);
            log("Command Line Lower:" + message.toLower());
        }
        if (message.endsWith(QLatin1String(".lif"))) {
            loaded = readTransferFile(message, startup);
            message.clear();
        }
        if (!message.isEmpty()) {
            QStringList extensions;
            const QStringList paths = CMessagePaths::Split(message, &extensions);
            // If no path can be split off, nothing is loaded and the result is false.
            loaded = !paths.isEmpty();
            if (loaded) {
                pushToFront();
                d->m_bWelcomeShown = true;
                // One path opens as a single image, two or more as one exposure series.
                if (paths.size() == 1) {
                    if (extensions[0] == QLatin1String(".ppm") || extensions[0] == QLatin1String(".pfm"))
                        countUsage("m_iImagesFromPlugin");
                    loadImage(paths[0], true);
                } else {
                    loadExposureLatitude(paths, true);
                }
                loaded = series() != nullptr;
            }
        }
    }
    d->m_pRAWDevelopmentWindow->EndHandOver();
    CEngineState::SetAskForSaveProject(askBefore);
    CEngineState::SetRawDevOnLoad(rawBefore);
    std::cout << "InterpretReceivedMessage: " << CEngineState::Since(start) << " ms" << std::endl;
    return loaded;
}

bool HDRMainWindow::readTransferFile(const QString& path, bool startup)
{
    log(kDashes);
    log("Open .lif File: " + path);
    const CTransferFile t = CTransferFile::Read(path);
    for (const QString& line : t.Description()) log(line);
    log(kDashes);
    pushToFront();

    const CHandOverState::STransfer transfer = t.Transfer();
    // Checked before anything is loaded, so a refused file leaves the current document and its
    // hand-over data alone.
    if (!CHandOverState::Accepts(transfer, startup)) {
        ShowFilterPluginModeInformation(4);
        return false;
    }
    d->m_bWelcomeShown = true;
    countUsage("m_iLIFImports");
    countUsage("m_iLIFImagesLoaded", static_cast<int>(t.m_slImages.size()));
    loadExposureLatitude(t.m_slImages, true);
    // Transfer data and application are recorded after the load has run, and before the title is
    // updated.
    d->m_pSession->HandOver().Take(transfer);
    SetImportApplication(transfer.application, transfer.pluginType);
    updateWindowTitle();
    return series() != nullptr;
}

// Passing false for startup leaves the user's setting for the save question in force.
void HDRMainWindow::receiveMessage(const QString& message)
{
    std::cout << "Message received: " << message.toLocal8Bit().constData() << std::endl;
    InterpretReceivedMessage(message, false);
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    if (refusedInFilterMode(1)) return;
    if (!event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    pushToFront();
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) files << url.toLocalFile();
    if (files.size() == 1) {
        const QString& path = files[0];
        log(path);
        if (path.endsWith(QLatin1String(".brelvio"))) {
            countUsage("m_iDragDropLoadProject");
            openProject(path);
        } else if (path.endsWith(QLatin1String(".qladdon"))) {
            log(QStringLiteral("Add-on packages cannot be imported in this build."));
        } else if (path.endsWith(QLatin1String(".lif"))) {
            // Transfer files take the message path, which adds its refusals and the saving and
            // restoring of the switches. The other endings go straight to their loaders.
            InterpretReceivedMessage(path, false);
        } else if (QFileInfo(path).isDir()) {
            countUsage("m_iDragDropLoadFolder");
            // Started from the event loop 10 ms later, so the drop event has been finished by
            // then.
            QTimer::singleShot(10, this, &HDRMainWindow::exposureSeriesBrowse);
        } else {
            countUsage("m_iDragDropLoadImage");
            loadImage(path, true);
        }
        return;
    }
    // Several files are taken as one series without looking at their endings.
    countUsage("m_iDragDropLoadSeries");
    loadExposureLatitude(files, true);
}
