/*
 * Runs the gallery as one blocking pass: ask for the folder, save the merged picture, click
 * through the shown tiles and save each result, then write and open the page. The dock, the
 * session and the view's progress display are shared with the live program, so the run stops the
 * tile previews first and afterwards puts back the highlighted tile, the preview mode and the
 * previews. The list of image names grows along with the saves and is what the page is built from.
 */
#include "CPresetGallery.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CPresetGalleryPage.h"
#include "CViewEngineLink.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "IImageWriter.h"
#include "IPrompt.h"
#include "Platform.h"

namespace {

constexpr const char* kQuestionStyle = "QPushButton{min-width:50px; min-height: 20px}";
// Any quality outside 1..99 makes the writer take the options' JPEG quality.
constexpr int kOptionsQuality = 100;

QString dockText(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }

}  // namespace

CPresetGallery::CPresetGallery(CDocumentSession& session, IPrompt& prompt, HDRPresetsDockWidget& dock,
                               IImageWriter& writer, const SHooks& hooks)
    : m_session(session), m_prompt(prompt), m_dock(dock), m_writer(writer), m_hooks(hooks)
{}

// The hook decides when it is set; the options' flag is only the fallback.
bool CPresetGallery::previewMode() const
{
    return m_hooks.previewMode ? m_hooks.previewMode() : COptions::getInstance()->m_bPreviewBuffer;
}

// The answer is an index into the button list: "Ja" is 0 and the default, "Nein" is 1 and the
// escape button, so only 0 counts as consent.
bool CPresetGallery::askYesNo(const char* title, const char* text) const
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eQuestion;
    q.title = dockText(title);
    q.text = dockText(text);
    q.buttons = {dockText("Ja"), dockText("Nein")};
    q.defaultButton = 0;
    q.escapeButton = 1;
    q.styleSheet = QString::fromLatin1(kQuestionStyle);
    return m_prompt.Ask(q) == 0;
}

QString CPresetGallery::Run()
{
    int width = 0, height = 0;
    if (!m_session.Series() || !m_session.MergedBuffer(&width, &height)) return {};  // nothing to publish

    // The mode found at the start is the one to return to. The lambda toggles only when the
    // current mode differs, so it can be called whether or not the run switched it.
    const bool wasPreview = previewMode();
    const auto restorePreviewMode = [&] {
        if (previewMode() != wasPreview && m_hooks.togglePreviewMode) m_hooks.togglePreviewMode();
    };
    // The mode is read again after the question because it may have changed while the dialog was
    // open; a toggle would then switch the preview off instead of on.
    if (m_session.Options().m_bAutoSafeBox && !wasPreview &&
        askYesNo(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Vorschaumodus?"),
                 QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Soll die Gallerie in der Vorschaugröße erzeugt werden?")) &&
        !previewMode() && m_hooks.togglePreviewMode)
        m_hooks.togglePreviewMode();

    IPrompt::SFileQuestion folderQuestion;
    folderQuestion.mode = IPrompt::EFileMode::eFolder;
    folderQuestion.title = dockText("Speicherpfad auswählen");
    folderQuestion.path = m_hooks.rememberedFolder ? m_hooks.rememberedFolder() : QString();
    const QStringList chosen = m_prompt.AskFiles(folderQuestion);
    if (chosen.isEmpty() || chosen.first().isEmpty()) {
        restorePreviewMode();
        return {};
    }
    // One time serves both the folder name and the footer date, so they agree even when a long run
    // passes midnight.
    const QDateTime now = m_hooks.now ? m_hooks.now() : QDateTime::currentDateTime();
    const QString galleryFolder =
        chosen.first() + '/' +
        CPresetGalleryPage::FolderName(QCoreApplication::translate("Program", "VERSION_NAME"), now);

    m_dock.StopAllPreviews();
    CViewEngineLink::SetShowPreviewGenerationMode(2);
    // Clears a key press left from earlier, which would otherwise raise the stop question after
    // the first preset.
    CViewEngineLink::SetKeyPressedMode(0);

    // Remembers the highlighted tile, since the clicks below move the selection, and counts the
    // visible tiles as the divisor for the progress.
    const QVector<HDRPresetGroupBox*>& tiles = m_dock.Tiles();
    HDRPresetGroupBox* highlighted = nullptr;
    int shown = 0;
    for (HDRPresetGroupBox* tile : tiles) {
        if (tile->IsLabelHighlighted()) highlighted = tile;
        if (tile->m_bFilterVisible) ++shown;
    }
    const QString category = CPresetGalleryPage::CategoryName(m_dock.GetActiveCategoryName());
    const QString imageFolder = galleryFolder + '/' + CPresetGalleryPage::RelativeFolder(category);
    QDir().mkpath(imageFolder);

    // Number 0 is the merged picture; presets count from 1. Folder and name are joined without a
    // separator here and below, so the slash has to come from the page helper's strings.
    QStringList names = {CPresetGalleryPage::ImageName(0, dockText("HDR Ergebnis"))};
    m_writer.SaveImageFile(imageFolder + names.first(), m_session.MergedBuffer(&width, &height), kOptionsQuality,
                           width, height);

    CViewEngineLink::SetPreviewGenerationProgressTime(0.0f);
    const double start = CEngineState::Now();
    double paused = 0.0;
    int k = 0;
    for (HDRPresetGroupBox* tile : tiles) {
        if (!tile->m_bFilterVisible) continue;
        // Set before the tile is worked on: with 4 shown presets the values are 0, 0.25, 0.5 and
        // 0.75.
        CViewEngineLink::SetPreviewGenerationProgress(float(k) / float(shown));
        ++k;
        // The click has to come before the result buffer is read below, so that the saved picture
        // belongs to this tile's preset.
        m_dock.LabelClicked(tile);
        m_dock.ScrollToActivePreset();
        const QString name = CPresetGalleryPage::ImageName(k, tile->m_pPostProcessing->GetDisplayNameWithCategory());
        names.append(name);
        const unsigned short* result = m_session.ResultBuffer(false, &width, &height);
        m_writer.SaveImageFile(imageFolder + name, result, kOptionsQuality, width, height);
        // The loop holds the GUI thread, so without this call neither repaints nor the key press
        // tested below would get through.
        QCoreApplication::processEvents();
        // Time spent in the stop question is left out: 20 s since the start with 5 s of asking
        // shows as 15 s.
        CViewEngineLink::SetPreviewGenerationProgressTime(float(CEngineState::Since(start) - paused));
        if (CViewEngineLink::KeyPressedMode() != 0) {
            const double asked = CEngineState::Now();
            // The progress display is off while the question is open. "Ja" only leaves the loop:
            // the page is still written, with the pictures saved so far.
            CViewEngineLink::SetShowPreviewGenerationMode(0);
            if (askYesNo(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Berechnung abbrechen?"),
                         QT_TRANSLATE_NOOP("HDRPresetsDockWidget",
                                           "Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                break;
            // Without this reset the same key press would ask again after the next preset.
            CViewEngineLink::SetKeyPressedMode(0);
            CViewEngineLink::SetShowPreviewGenerationMode(2);
            paused += CEngineState::Since(asked);
        }
    }

    CViewEngineLink::SetShowPreviewGenerationMode(0);
    if (highlighted) {
        m_dock.LabelClicked(highlighted);
        m_dock.ScrollToActivePreset();
    }
    // The mode goes back before the previews are created, so they start in the user's own mode.
    restorePreviewMode();
    m_dock.CreateAllPreviews(true);

    CPresetGalleryPage::SContent page;
    page.title = QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME"),
                                             QCoreApplication::translate("Program", "VERSION_NORMAL"));
    page.galleryWord = dockText("Gallery");
    page.category = category;
    // Without a master exposure the camera model and ISO keep the defaults of the page content.
    if (const CExposure* master = m_session.Series()->Master()) {
        page.cameraModel = master->m_sCameraModel;
        page.iso = master->m_iISOSpeedRatings;
    }
    page.cameraWord = dockText("Kamera");
    page.isoWord = dockText("ISO");
    page.imageNames = names;
    page.createdWith = dockText("created with");
    page.webAddress =
        m_hooks.webAddress.isEmpty() ? QString::fromLatin1(Platform::kMakerWebSite) : m_hooks.webAddress;
    page.version = QString::fromLatin1(Platform::kVersionText);
    page.date = now.date().toString(Qt::TextDate);
    const QString pagePath = galleryFolder + '/' + category + QStringLiteral(".html");
    if (!CPresetGalleryPage::Write(pagePath, page)) {
        // Nothing to show: the browser is not asked to open a page that is not there.
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eWarning;
        q.title = dockText("Gallery");
        // The path is escaped so that a folder name with & or < stays readable if the prompt shows
        // the text as HTML.
        q.text = dockText("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(pagePath.toHtmlEscaped());
        q.buttons = {dockText("OK")};
        q.styleSheet = QString::fromLatin1(kQuestionStyle);
        m_prompt.Ask(q);
        return {};
    }
    // Built from a file path, not parsed as a URL, so a # in a folder name does not start a
    // fragment.
    const QUrl url = QUrl::fromLocalFile(pagePath);
    if (m_hooks.openUrl)
        m_hooks.openUrl(url);
    else
        QDesktopServices::openUrl(url);
    return pagePath;
}
