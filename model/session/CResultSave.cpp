#include "CResultSave.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QStringList>

#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CIniStore.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CPathGuard.h"
#include "CProgress.h"
#include "CResultNames.h"
#include "CResultWriter.h"
#include "IPrompt.h"
#include "MP_Settings.h"

namespace {

constexpr const char* kFormatFile = "lastsaveformat.ini";
constexpr const char* kFormatKey = "lastSavedFormat";
constexpr int kProgressCategory = 4;
// The dialog lists the formats in this order of their indices.
constexpr int kDialogOrder[CResultSave::kFormats] = {0, 1, 2, 7, 9, 8, 3, 4, 5, 6};

QString windowText(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

}  // namespace

const CResultSave::SFormat CResultSave::kFormatTable[kFormats] = {
    {0, "TIF 8-Bit (*.tif)", ".tif"},
    {1, "Jpeg 8-Bit (*.jpg)", ".jpg"},
    {2, "TIFF 16-Bit (*.tiff)", ".tiff"},
    {3, "Radiance RGBE (*.hdr)", ".hdr"},
    {4, "Open EXR (*.exr)", ".exr"},
    {5, "TIFF 32-Bit (*.tif32 *.tif)", ".tif32"},
    {6, "Portable Floatmap 32-Bit (*.pfm)", ".pfm"},
    {7, "PNG 16-Bit (*.png)", ".png"},
    {8, "Jpeg 16-Bit (*.jp2)", ".jp2"},
    {9, "PPM 16-Bit (*.ppm)", ".ppm"},
};

CResultSave::CResultSave(CDocumentSession& session, IPrompt& prompt, IHost& host, const QString& settingsFolder,
                         const ICaptionRaster* caption)
    : m_session(session), m_prompt(prompt), m_host(host), m_settingsFolder(settingsFolder), m_pCaption(caption)
{}

QString CResultSave::FilterList()
{
    QStringList entries;
    for (int index : kDialogOrder) entries << QString::fromLatin1(kFormatTable[index].filter);
    return entries.join(QStringLiteral(";;"));
}

QString CResultSave::formatFile() const { return m_settingsFolder + QLatin1String(kFormatFile); }

int CResultSave::RememberedFormat() const
{
    if (!CIniStore::Exists(formatFile())) return 1;
    bool ok = false;
    const uint index = CIniStore(formatFile()).String(QLatin1String(kFormatKey)).toUInt(&ok);
    return ok ? int(std::min<uint>(index, 0x7FFFFFFFu)) : 0;
}

int CResultSave::FormatOfName(const QString& fileName)
{
    // ".tif" does not match ".tiff" or ".tif32" (their last four characters differ), so at most one matches.
    for (const SFormat& f : kFormatTable)
        if (fileName.endsWith(QLatin1String(f.extension), Qt::CaseSensitive)) return f.index;
    return -1;
}

void CResultSave::RememberFormat(const QString& fileName)
{
    const int index = FormatOfName(fileName);
    if (index < 0) return;
    CIniStore(formatFile()).SetValue(QLatin1String(kFormatKey), uint(index));
}

QString CResultSave::ProposedName() const
{
    const QString name = CResultNames::GetMergedFilename(m_session.Series(), 30, true, m_host.ImportApplication());
    return name.isEmpty() ? windowText("MyImage") : name;
}

QString CResultSave::StartFolder() const
{
    const QString results = m_session.Options().GetPath(COptionsStore::ePATH_RESULTS);
    return results.isEmpty() ? m_host.RememberedFolder() : results;
}

bool CResultSave::Save(const QString& givenName, bool sendTo)
{
    CExposureSeries* series = m_session.Series();
    if (!series) return false;
    m_host.StopPresetPreviews();
    m_host.EndPaintMode();
    const int remembered = RememberedFormat();

    QString fileName = givenName;
    SCropResult crop;
    if (fileName.isEmpty()) {
        if (m_host.PostProcessingDockVisible()) {
            crop = m_host.ShowCropWindow();
            if (crop.bCancelled) {
                m_host.RestartPresetPreviews();
                return false;
            }
        }
        IPrompt::SFileQuestion question;
        question.mode = IPrompt::EFileMode::eSaveFile;
        question.title = windowText("Ergebnisbild speichern");
        question.filter = FilterList();
        QString ending;
        if (remembered >= 0 && remembered < kFormats) {
            question.selectedFilter = QString::fromLatin1(kFormatTable[remembered].filter);
            // The dialog takes a dot inside the name ("IMG_+2.0") for an ending and replaces what follows it
            // by the chosen filter's: the name goes in with the ending it will get.
            ending = QLatin1String(kFormatTable[remembered].extension);
        }
        // Long exposure names make names the file system refuses: the name is shortened to its limit, with
        // room for the ending the dialog adds when none is given.
        int longest = 0;
        for (const SFormat& f : kFormatTable) longest = std::max(longest, int(std::strlen(f.extension)));
        question.path = StartFolder() + QLatin1Char('/') +
                        CPathGuard::FitFileName(ProposedName(), ending,
                                                CPathGuard::kMaxFileNameBytes - (ending.isEmpty() ? longest : 0));
        fileName = m_prompt.AskFiles(question).value(0);
        if (fileName.isEmpty()) {
            m_host.RestartPresetPreviews();
            return false;
        }
        if (m_session.Options().GetPath(COptionsStore::ePATH_RESULTS).isEmpty()) m_host.RememberFolderOf(fileName);
    }
    if (!sendTo) RememberFormat(fileName);

    // A preview-size result is recalculated at full size first when the user wants it, and the preview
    // mode is switched back afterwards. The full-size result is kept: later saves of the unchanged
    // document write it at once (the question stays).
    const bool mergeStage = m_host.MergeView();
    bool switchedOff = false;
    int width = 0, height = 0;
    const unsigned short* picture = nullptr;
    if (COptions::getInstance()->m_bPreviewBuffer && MP_UI_GetPreviewScalingFactor() < 1.0f) {
        IPrompt::SQuestion question;
        question.icon = IPrompt::EIcon::eQuestion;
        question.title = windowText("Warnung");
        question.text = sendTo ? windowText("Preview-Modus! Neu berechnen für SendTo?")
                               : windowText("Preview-Modus! Neu berechnen?");
        question.buttons = {windowText("Ja"), windowText("Nein")};
        question.defaultButton = 0;
        question.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
        if (m_prompt.Ask(question) == 0) {
            picture = m_session.KeptFullSizeResult(mergeStage, &width, &height);
            if (!picture) {
                m_host.TogglePreviewMode();
                switchedOff = true;
            }
        }
    }
    m_host.StopPresetPreviews();

    if (!picture) picture = m_session.ResultBuffer(mergeStage, &width, &height);
    m_host.CountSaved();
    const bool useCrop = !sendTo && !crop.bCancelled && (crop.cropData.bCropUsed || !crop.cropData.strText.isEmpty());
    const QString master = series->Master() ? series->Master()->m_sFilePath : QString();
    const bool written = m_host.WithProgress(
        QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"), windowText("Speichern wird vorbereitet."),
        [&] {
            if (!picture) {
                CProgress::AddMessage(kProgressCategory,
                                      windowText("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
                return false;
            }
            return CResultWriter(series, m_pCaption)
                .Save(fileName, picture, 100, mergeStage, width, height, master, useCrop ? &crop.cropData : nullptr);
        });
    if (switchedOff) {
        // The switch back recalculates the same document at preview size.
        m_session.KeepFullSizeResult(mergeStage);
        m_session.RunUnchanged([this] { m_host.TogglePreviewMode(); });
    }
    // The optimizer learns from pictures the user kept: a cancelled or failed save teaches it nothing.
    if (written) m_host.StoreOptimizerData();
    m_host.RestartPresetPreviews();
    return written;
}
