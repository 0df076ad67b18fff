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
#include "COptionsStore.h"
#include "CReceivedMessage.h"
#include "CTransferFile.h"
#include "HDRBatchWindow.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRProgressThread.h"

namespace {

// Takes in what reaches the window from outside, a message text or dropped files, and turns both
// into a CReceivedMessage whose action picks the load. InterpretReceivedMessage first lets
// refuseMessage turn the message down, then has carryOut do the work between BeginHandOver and
// EndHandOver, and puts two engine settings back at the end. A transfer file takes its own path
// through readTransferFile, which also passes the sending application on to the docks. dropEvent
// dispatches its actions itself and sends just a transfer file back through
// InterpretReceivedMessage.
const char* const kDashes = "---------------------------------------------------------------";

void log(const QString& text) { std::cout << text.toLocal8Bit().constData() << std::endl; }

}  // namespace

// The code is an index into kTexts, so the order of the texts is a contract with the callers:
// refusedInFilterMode(1) shows the second text, readTransferFile asks for the fifth with 4.
// QT_TR_NOOP merely marks the texts for translation; tr() looks them up at each call, in the
// language then in use.
void HDRMainWindow::ShowFilterPluginModeInformation(int code)
{
    static const char* const kTexts[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                   "schließen Sie den Stand-Alone-Modus."),
    };
    // With five texts the valid codes are 0 to 4; -1 or 5 shows nothing.
    if (code < 0 || code >= static_cast<int>(std::size(kTexts))) return;
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eInformation;
    q.title = tr("Info");
    q.text = tr(kTexts[code]);
    q.buttons = {tr("Ok")};
    q.styleSheet = QStringLiteral("QPushButton {min-width:50px; min-height: 20px}");
    d->m_pPrompt->Ask(q);
}

// True means that the user has already been told, so a caller just returns. Outside filter mode it
// has no effect.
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

// The checks run in order and the first that applies is the one shown: with the batch window
// visible and a calculation live, the user sees the batch text alone. Filter mode is asked last
// and brings its own prompt.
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

// False means refused or nothing loaded. A refused message returns before any setting is touched,
// so there is nothing to restore. An empty message skips the load and counts as success.
bool HDRMainWindow::InterpretReceivedMessage(const QString& received, bool startup)
{
    const double start = CEngineState::Now();
    if (refuseMessage()) return false;

    // Both values are read before the start override and before BeginHandOver; read later, they
    // could already be the temporary ones.
    const bool askBefore = CEngineState::AskForSaveProject();
    const bool rawBefore = CEngineState::RawDevOnLoad();
    // The start message replaces nothing the user has worked on, so its loads skip the save
    // question. A message from another process or a drop may replace a changed document: the
    // question stays as the user has it.
    if (startup) CEngineState::SetAskForSaveProject(false);

    bool loaded = true;
    if (!received.isEmpty()) {
        // The text that BeginHandOver returns is what gets logged and interpreted, not the text
        // received.
        const QString message =
            d->m_pRAWDevelopmentWindow->BeginHandOver(received, d->m_pSession->Options().m_bAutoRawDevOnImport);
        log(message);
        loaded = carryOut(CReceivedMessage::Of(message), startup);
    }
    d->m_pRAWDevelopmentWindow->EndHandOver();
    // Takes back the start override as well as the switch-on that carryOut makes for a project, so
    // neither outlasts this message.
    CEngineState::SetAskForSaveProject(askBefore);
    CEngineState::SetRawDevOnLoad(rawBefore);
    std::cout << "InterpretReceivedMessage: " << CEngineState::Since(start) << " ms" << std::endl;
    return loaded;
}

// Actions that load nothing, and the transfer file, return from inside the switch. The others
// leave it and share the steps below: window to the front, welcome marked as shown, then the one
// load that matches. Their result is whether the window holds a series afterwards.
bool HDRMainWindow::carryOut(const CReceivedMessage& m, bool startup)
{
    using EAction = CReceivedMessage::EAction;
    for (const QString& line : m.m_slLog) log(line);
    if (!m.m_sCounter.isEmpty()) countUsage(m.m_sCounter.toLatin1().constData());
    switch (m.m_eAction) {
    case EAction::eNothing: return true;
    case EAction::eNoPictures:
    case EAction::eAddOn: return false;
    case EAction::eReadTransferFile: return readTransferFile(m.m_sPath, startup);
    case EAction::eOpenProject:
        // A project opened from outside is the user's document: leaving it asks as usual.
        CEngineState::SetAskForSaveProject(true);
        break;
    default: break;
    }
    pushToFront();
    d->m_bWelcomeShown = true;
    if (m.m_eAction == EAction::eOpenProject) openProject(m.m_sPath);
    if (m.m_eAction == EAction::eLoadImage) loadImage(m.m_sPath, true);
    if (m.m_eAction == EAction::eLoadSeries) loadExposureLatitude(m.m_slPaths, true);
    return series() != nullptr;
}

// The file is read and logged before it is judged, so a refused transfer still leaves its
// description in the log. The window comes to the front before the check, ahead of a possible
// refusal prompt.
bool HDRMainWindow::readTransferFile(const QString& path, bool startup)
{
    log(kDashes);
    log("Open .lif File: " + path);
    const CTransferFile t = CTransferFile::Read(path);
    for (const QString& line : t.Description()) log(line);
    log(kDashes);
    pushToFront();

    const CHandOverState::STransfer transfer = t.Transfer();
    // The same transfer can be accepted in the start message and refused later, since startup is
    // part of the question. A refusal returns before the counters, the load and Take, so the
    // present series and its export target stay as they are.
    if (!CHandOverState::Accepts(transfer, startup)) {
        ShowFilterPluginModeInformation(4);
        return false;
    }
    d->m_bWelcomeShown = true;
    countUsage("m_iLIFImports");
    countUsage("m_iLIFImagesLoaded", static_cast<int>(t.m_slImages.size()));
    loadExposureLatitude(t.m_slImages, true);
    d->m_pSession->HandOver().Take(transfer);
    SetImportApplication(transfer.application, transfer.pluginType);
    updateWindowTitle();
    return series() != nullptr;
}

// Passing false for startup keeps the user's own setting for the save question.
void HDRMainWindow::receiveMessage(const QString& message)
{
    std::cout << "Message received: " << message.toLocal8Bit().constData() << std::endl;
    InterpretReceivedMessage(message, false);
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    // Returns without accepting the event, so the drag source is not told that the drop was taken.
    if (refusedInFilterMode(1)) return;
    if (!event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    pushToFront();
    QStringList files;
    // toLocalFile() gives an empty string for a URL that is not a local file, so the list can hold
    // empty entries.
    for (const QUrl& url : event->mimeData()->urls()) files << url.toLocalFile();
    const CReceivedMessage m = CReceivedMessage::OfDrop(files);
    using EAction = CReceivedMessage::EAction;
    for (const QString& line : m.m_slLog) log(line);
    if (!m.m_sCounter.isEmpty()) countUsage(m.m_sCounter.toLatin1().constData());
    switch (m.m_eAction) {
    case EAction::eOpenProject: openProject(m.m_sPath); break;
    case EAction::eReadTransferFile: InterpretReceivedMessage(m.m_sPath, false); break;
    case EAction::eBrowseFolder:
        if (auto* batch = qobject_cast<HDRBatchWindow*>(d->m_pBatchWindow)) batch->setDragDropFolder(m.m_sPath);
        // The delay lets this handler return first; the browser then starts from the event loop,
        // after the folder has been handed to the batch window, if there is one.
        QTimer::singleShot(10, this, &HDRMainWindow::exposureSeriesBrowse);
        break;
    case EAction::eLoadImage: loadImage(m.m_sPath, true); break;
    case EAction::eLoadSeries: loadExposureLatitude(m.m_slPaths, true); break;
    case EAction::eAddOn: AddonImport(m.m_sPath); break;
    default: break;
    }
}
