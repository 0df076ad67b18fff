/*
 * Turns the open exposure series into picture files in three ways: its exposures as RGBA layers,
 * its current result as a bracket of darker and lighter pictures, and its depth map as one grey
 * picture. Each command settles its target before it works inside the host's progress window, and
 * within a set one failed file does not stop the ones after it. The layer export and the bracket
 * leave a reduced preview before they read any buffer and switch back afterwards, so the two
 * toggles must stay paired. Layers are composed here pixel by pixel, while the bracket and the
 * depth map pass 16-bit buffers to CResultWriter.
 */
#include "CSeriesExport.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <memory>
#include <new>

#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>

#include "CDepthMapPicture.h"
#include "CDialogFolders.h"
#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CHandOverState.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CPathGuard.h"
#include "CProgress.h"
#include "CResultWriter.h"
#include "IPrompt.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

constexpr const char* kLayerFilters = "TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)";
constexpr const char* kDepthMapFilters =
    "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)";
// Serves both file dialogs, so this text has to remain an exact entry of kLayerFilters and of
// kDepthMapFilters.
constexpr const char* kPreselected = "TIFF 16-Bit (*.tiff)";
// The factor of the power curve's input: the single-precision 65537 / 2^32, so that 65535 maps to 1.
constexpr float kToUnit = 1.5259022e-05f;
// Not usable as a style sheet by itself: the STYLE_ codes are placeholders that IHost::StyleSheet
// has to replace before the prompt gets the text.
constexpr const char* kCountStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:160px; min-height: 20px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
    "solid #STYLE_MAINCOLOR+3; }";

QString windowText(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
// The context must equal the one named in kBracketTable's QT_TRANSLATE_NOOP entries. With another
// context the lookup finds no translation and the German source text appears.
QString seriesText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// Deleter for unique_ptr, so that every way out of WriteLayer releases the bitmap through the
// library that allocated it.
struct FreeBitmap {
    void operator()(FIBITMAP* b) const
    {
        if (b) FreeImage_Unload(b);
    }
};

void fileError(const QString& fileName)
{
    CProgress::AddMessage(CSeriesExport::kExportCategory,
                          windowText("Dateifehler:") + QLatin1Char(' ') + fileName + QLatin1Char(' ') +
                              windowText("konnte nicht erstellt werden"),
                          2);
}

// A message with a single button: the answer carries no information and is dropped.
void warn(IPrompt& prompt, const QString& text)
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = windowText("Warnung");
    q.text = text;
    q.buttons = {windowText("Ok")};
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    prompt.Ask(q);
}

}  // namespace

// The exponents run from dark to light, because a power above 1 lowers values between 0 and 1.
// Three pictures give 4, 1, 0.25; five give 4, 2, 1, 0.5, 0.25; nine run from 16 down to 0.0625.
// In each row the middle picture has exponent 1 and equals the result. A changed row must keep
// images at 2 or more, since CreateBracket divides by images - 1.
const CSeriesExport::SBracket CSeriesExport::kBracketTable[kBrackets] = {
    {QT_TRANSLATE_NOOP("CExposureSeries", "Drei (-2, 0 EV, +2)"), 3, 4.0, 0.25},
    {QT_TRANSLATE_NOOP("CExposureSeries", "Fünf (-2 .. 0 EV .. +2)"), 5, 4.0, 0.5},
    {QT_TRANSLATE_NOOP("CExposureSeries", "Neun (-4 .. 0 EV .. +4)"), 9, 16.0, 0.5},
};

// Only references are kept, so session, prompt and host must outlive this object.
CSeriesExport::CSeriesExport(CDocumentSession& session, IPrompt& prompt, IHost& host)
    : m_session(session), m_prompt(prompt), m_host(host)
{}

QString CSeriesExport::NumberedName(const QString& target, int number)
{
    // Only the file name is split: a dot in a folder's name is no ending.
    const qsizetype slash = std::max(target.lastIndexOf(QLatin1Char('/')), target.lastIndexOf(QLatin1Char('\\')));
    // Without a folder, slash is -1: left(0) is then empty and mid(0) is the whole target.
    const QString folder = target.left(slash + 1), file = target.mid(slash + 1);
    // The last dot counts: "Hall.v2.tif" with number 3 becomes "Hall.v2_03.tif", and "Hall"
    // without a dot becomes "Hall_03". Numbers are padded to two digits, and 100 simply takes
    // three.
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? file : file.left(dot);
    const QString ending = dot < 0 ? QString() : file.mid(dot);
    return folder + CPathGuard::FitFileName(stem, QStringLiteral("_%1").arg(number, 2, 10, QLatin1Char('0')) + ending);
}

std::vector<unsigned short> CSeriesExport::PowerTable(double exponent)
{
    // One entry for each 16-bit value, so any unsigned short can index the table without a range
    // check.
    std::vector<unsigned short> table(65536);
    for (int k = 0; k < 65536; ++k) {
        // In single precision throughout, so that exponent 1 maps every value onto itself.
        const float v = std::pow(float(k) * kToUnit, float(exponent)) * 65535.0f;
        // The cast truncates. With exponent 4, entry 32768 is about 0.5^4 * 65535 and becomes
        // 4096; with exponent 0.25 it becomes 55108. The clamp keeps a rounding excess at the top
        // from wrapping round to a small value.
        table[std::size_t(k)] = static_cast<unsigned short>(std::clamp(v, 0.0f, 65535.0f));
    }
    return table;
}

bool CSeriesExport::WriteLayer(const QString& fileName, const unsigned short* rgb, const unsigned short* autoWeight,
                               const short* manualWeight, int width, int height, int layerIndex,
                               const QString& masterFilePath, int masterDpi)
{
    // The two endings cannot be confused: a name ending in ".tiff" has "tiff" as its last four
    // characters, not ".tif".
    const bool eight = fileName.endsWith(QLatin1String(".tif"));
    if (!eight && !fileName.endsWith(QLatin1String(".tiff"))) return false;
    MP_ClearBuffer();  // its memory is better spent on the bitmap below
    if (!rgb || !autoWeight || !manualWeight || width < 1 || height < 1) {
        fileError(fileName);
        return false;
    }
    // 32 bits give four 8-bit channels; FIT_RGBA16 gives four 16-bit ones. The pixel loop below
    // relies on exactly these two layouts.
    std::unique_ptr<FIBITMAP, FreeBitmap> bitmap(eight ? FreeImage_AllocateT(FIT_BITMAP, width, height, 32)
                                                       : FreeImage_AllocateT(FIT_RGBA16, width, height));
    if (!bitmap) {
        CProgress::AddMessage(kExportCategory, windowText("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
        return false;
    }
    FIBITMAP* b = bitmap.get();
    // The first layer is the ground of the stack, so its own weights are ignored and nothing shows
    // through it.
    const bool opaque = layerIndex == 0;
    // Bands write disjoint rows of the bitmap and only read the pictures.
    MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            // The library keeps the bottom row first: the picture's first row is its last scan line.
            BYTE* line = FreeImage_GetScanLine(b, height - 1 - y);
            // Widened before multiplying, so that large pictures do not overflow int.
            const std::size_t row = std::size_t(y) * std::size_t(width);
            for (int x = 0; x < width; ++x) {
                const std::size_t i = row + std::size_t(x);
                const unsigned short* p = rgb + 3 * i;
                // The manual weight is signed and may take away as well as add, so the sum is
                // formed in int and then limited: 60000 + 10000 gives 65535, and 1000 - 3000 gives
                // 0.
                const int alpha = opaque ? 65535 : std::clamp(int(autoWeight[i]) + int(manualWeight[i]), 0, 65535);
                if (eight) {
                    // The order of the 8-bit channels in memory depends on the platform, so they
                    // are reached through the library's FI_RGBA indices. The 16-bit structure
                    // below has named members instead.
                    BYTE* q = line + 4 * x;
                    q[FI_RGBA_RED] = BYTE(p[0] >> 8);
                    q[FI_RGBA_GREEN] = BYTE(p[1] >> 8);
                    q[FI_RGBA_BLUE] = BYTE(p[2] >> 8);
                    // The high byte is taken without rounding: 65535 becomes 255, 32767 becomes
                    // 127, and any weight below 256 becomes fully transparent.
                    q[FI_RGBA_ALPHA] = BYTE(alpha >> 8);
                } else {
                    FIRGBA16* q = reinterpret_cast<FIRGBA16*>(line) + x;
                    q->red = p[0];
                    q->green = p[1];
                    q->blue = p[2];
                    q->alpha = static_cast<WORD>(alpha);
                }
            }
        }
    });
    const bool written = CResultWriter::WriteBitmap(b, FIF_TIFF, TIFF_NONE, fileName, masterFilePath, masterDpi);
    if (!written) fileError(fileName);
    return written;
}

QString CSeriesExport::askTarget()
{
    CExposureSeries* series = m_session.Series();
    // Both callers have already returned when there is no series, so the pointer is not tested
    // again here.
    QString name = m_session.HandOver().MergedName(series, false);
    if (name.isEmpty()) name = windowText("MyImage");
    CDialogFolders& folders = m_session.DialogFolders();
    IPrompt::SFileQuestion question;
    question.mode = IPrompt::EFileMode::eSaveFile;
    question.title = windowText("Belichtungsreihe exportieren");
    question.path =
        folders.StartFolder(COptionsStore::ePATH_RESULTS, m_host.FallbackFolder()) + QLatin1Char('/') + name;
    question.filter = QLatin1String(kLayerFilters);
    question.selectedFilter = QLatin1String(kPreselected);
    return folders.Ask(m_prompt, question, COptionsStore::ePATH_RESULTS);
}

bool CSeriesExport::enterFullSize()
{
    // A scaling factor of 1 or more means the preview already has full size, so switching would
    // only cost a recalculation. A true return obliges the caller to toggle once more when its
    // work is done.
    if (!COptions::getInstance()->m_bPreviewBuffer || MP_UI_GetPreviewScalingFactor() >= 1.0f) return false;
    m_host.TogglePreviewMode();
    return true;
}

QStringList CSeriesExport::ExportLayers(const QString& givenTarget)
{
    CExposureSeries* series = m_session.Series();
    if (!series || series->Count() < 1) return {};
    // Painting ends before any dialog opens and before the weights are read.
    m_host.EndPaintMode();
    const QString target = givenTarget.isEmpty() ? askTarget() : givenTarget;
    if (target.isEmpty()) return {};
    // The layers carry an alpha channel only these two endings give (letter case as the dialog's filters).
    if (!target.endsWith(QLatin1String(".tif")) && !target.endsWith(QLatin1String(".tiff"))) {
        warn(m_prompt, windowText("Die Belichtungsreihe kann nur als .tif (8 Bit) oder .tiff (16 Bit) exportiert "
                                  "werden:") +
                           QLatin1Char(' ') + QDir::toNativeSeparators(target));
        return {};
    }
    // Comes after the target is settled, so a cancel or a refused ending does not cause a
    // recalculation. It must also come before the buffers are chosen below.
    const bool switched = enterFullSize();

    QStringList written;
    // The work captures locals by reference and fills written, which is read right afterwards;
    // WithProgress therefore has to finish the work before it returns.
    m_host.WithProgress([&] {
        CProgress::OpenCategory(kExportCategory);
        CProgress::AddMessage(kExportCategory, windowText("Belichtungsreihe wird exportiert."), 0);
        CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"));
        CProgress::AddMessage(kExportCategory, 0.0f);
        const int fullWidth = int(series->m_uiWidth), fullHeight = int(series->m_uiHeight);
        // In preview mode a series whose preview is its full size is merged at preview size only: its
        // weights then lie in the preview maps, and the full-size ones may never have been filled.
        const bool previewMerged = int(series->m_uiPreviewWidth) == fullWidth &&
                                   int(series->m_uiPreviewHeight) == fullHeight &&
                                   COptions::getInstance()->m_bPreviewBuffer;
        const CExposure* master = series->Master();
        // Without a master the layers are still written, with an empty metadata path and a
        // resolution of 0.
        const QString masterPath = master ? master->m_sFilePath : QString();
        const int masterDpi = master ? int(master->m_uiDestDPIValue) : 0;
        const int count = series->Count();
        for (int n = 1; n <= count; ++n) {
            const CExposure* e = series->At(n - 1);
            // File numbers start at 1 while exposures and layer indices start at 0, hence the n -
            // 1 here and in the calls below.
            const QString name = NumberedName(target, n);
            // The preview buffers when they are the ones merged; else, or where an exposure lacks them, the
            // full-size buffers.
            const bool full = !previewMerged || !e->m_pusPreviewBuffer || !e->m_pusAutoWeightPreview ||
                              !e->m_psManualWeightPreview;
            // Colour and both weights come from the same set of buffers, never mixed. The full
            // size is right for the preview set too, because previewMerged requires the two sizes
            // to be equal.
            const bool ok =
                full ? WriteLayer(name, e->m_pusBuffer, e->m_pusAutoWeight, e->m_psManualWeight, fullWidth, fullHeight,
                                  n - 1, masterPath, masterDpi)
                     : WriteLayer(name, e->m_pusPreviewBuffer, e->m_pusAutoWeightPreview, e->m_psManualWeightPreview,
                                  fullWidth, fullHeight, n - 1, masterPath, masterDpi);
            std::cout << "Exportiere " << name.toLocal8Bit().constData() << std::endl;
            CProgress::AddMessage(kExportCategory, float(n) / float(count));
            // A failed layer leaves a gap but does not renumber the others: if the second of three
            // fails, the list holds _01 and _03.
            if (ok) written << QDir::toNativeSeparators(name);
        }
        CProgress::AddMessage(kExportCategory, 1.0f);
    });
    if (switched) m_host.TogglePreviewMode();
    m_host.CountUsage("m_iExposureSeriesExported");
    // The editor gets only what is there; a failed write was reported in the progress window.
    if (!written.isEmpty()) m_host.OpenInEditor(written);
    return written;
}

QStringList CSeriesExport::CreateBracket(const QString& givenTarget)
{
    if (!m_session.Series()) return {};
    m_host.EndPaintMode();
    IPrompt::SQuestion count;
    count.icon = IPrompt::EIcon::eQuestion;
    count.text = seriesText("Belichtungsreihe erzeugen");
    count.informativeText = seriesText("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?");
    for (const SBracket& b : kBracketTable) count.buttons << seriesText(b.button);
    // Cancel follows the table's rows and so has index kBrackets, which is also what the escape
    // button is set to.
    count.buttons << seriesText("Abbrechen");
    count.escapeButton = kBrackets;
    count.styleSheet = m_host.StyleSheet(QLatin1String(kCountStyle));
    const QPoint centre = m_host.WindowCentre();
    count.topLeft = QPoint(centre.x() - kQuestionLeft, centre.y() - kQuestionUp);
    const int choice = m_prompt.Ask(count);
    // Covers the cancel button and any negative answer, and keeps the table index below in range.
    if (choice < 0 || choice >= kBrackets) return {};
    const SBracket& bracket = kBracketTable[choice];

    const QString target = givenTarget.isEmpty() ? askTarget() : givenTarget;
    if (target.isEmpty()) return {};
    const bool switched = enterFullSize();

    QStringList written;
    m_host.WithProgress([&] {
        CProgress::OpenCategory(kCreateCategory, true);
        CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
        CProgress::AddMessage(kCreateCategory, windowText("Belichtungsreihe wird erzeugt."), 0, 0.0f);
        int width = 0, height = 0;
        // Fetched only after enterFullSize, so that the buffer and its dimensions belong to the
        // size being exported.
        const unsigned short* result = m_session.ResultBuffer(m_session.MergeView(), &width, &height);
        if (!result || width < 1 || height < 1) {
            CProgress::AddMessage(kCreateCategory, windowText("Kein Ergebnisbild vorhanden."), 2, 1.0f);
            // Leaves only the work function. The code after WithProgress still runs and switches
            // the preview back, then returns the empty list.
            return;
        }
        // Three values per pixel, counted in size_t because a large picture can exceed 32 bits.
        const std::size_t values = std::size_t(width) * std::size_t(height) * 3;
        std::vector<unsigned short> picture;
        try {
            picture.resize(values);
        } catch (const std::bad_alloc&) {
            picture.clear();  // the unchanged result is written instead
        }
        const CResultWriter writer(m_session.Series());
        double exponent = bracket.firstExponent;
        for (int i = 0; i < bracket.images; ++i) {
            const QString name = NumberedName(target, i + 1);
            // A merge during this picture (none runs unless the writer needs the float fusion) takes its own
            // compression; the dock's slider stays where it is.
            m_host.SetCompression(float(i) / float(bracket.images - 1));
            // Each curve starts from the untouched result, not from the previous picture, so
            // rounding losses do not add up over the bracket.
            const unsigned short* out = result;
            if (!picture.empty()) {
                const std::vector<unsigned short> table = PowerTable(exponent);
                unsigned short* dst = picture.data();
                MP_ForEachBand(height, [&](int y0, int y1, int) {
                    // Offsets count single colour values: a band of rows y0 to y1 - 1 covers y0 *
                    // width * 3 up to, not including, y1 * width * 3. Bands therefore write
                    // separate parts of dst.
                    const std::size_t end = std::size_t(y1) * std::size_t(width) * 3;
                    for (std::size_t k = std::size_t(y0) * std::size_t(width) * 3; k < end; ++k)
                        dst[k] = table[result[k]];
                });
                out = picture.data();
            }
            const bool ok = writer.Save(name, out, 100, false, width, height, QString(), nullptr);
            std::cout << "Exportiere " << name.toLocal8Bit().constData() << std::endl;
            CProgress::AddMessage(kCreateCategory, float(i + 1) / float(bracket.images));
            if (ok) {
                // The path the writer reports may differ from the requested name, and the editor
                // has to be given the file that really exists.
                const CResultWriter::SFormat* format = CResultWriter::FormatOf(name);
                written << QDir::toNativeSeparators(format ? CResultWriter::WrittenPath(name, *format) : name);
            }
            // Advances after a failed write as well, so each number keeps its own exposure.
            exponent *= bracket.factor;
        }
        CProgress::AddMessage(kCreateCategory, 1.0f);
    });
    // Must precede the toggle: the recalculation that follows the switch would otherwise take the
    // bracket's last fraction, 1, instead of the slider's value.
    m_host.SetCompression(std::nullopt);
    if (switched) m_host.TogglePreviewMode();
    if (written.isEmpty()) return written;

    IPrompt::SQuestion open;
    open.icon = IPrompt::EIcon::eQuestion;
    open.title = windowText("Automatisch öffnen");
    open.text = windowText("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?");
    open.buttons = {windowText("Ja"), windowText("Nein")};
    // Closing the question or pressing Enter means no; only an explicit yes opens the editor and
    // counts the usage.
    open.defaultButton = 1;
    open.escapeButton = 1;
    open.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    if (m_prompt.Ask(open) == 0) {
        m_host.CountUsage("m_iExposureSeriesExported");
        m_host.OpenInEditor(written);
    }
    return written;
}

bool CSeriesExport::SaveDepthMap()
{
    CExposureSeries* series = m_session.Series();
    if (!series) return false;
    if (!series->m_pusDepthMap || series->m_iDepthMapWidth < 1 || series->m_iDepthMapHeight < 1) {
        // The merge leaves the map empty: a picture of 0 x 0 pixels would be no depth map.
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eInformation;
        q.title = windowText("Tiefenkarte speichern");
        q.text = windowText("Die Belichtungsreihe hat keine Tiefenkarte: es wurde nichts gespeichert.");
        q.buttons = {windowText("Ok")};
        q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
        m_prompt.Ask(q);
        return false;
    }
    // The map has its own dimensions, so this command neither switches the preview mode nor needs
    // the result buffer. A merged name "Hall" is proposed as "Hall_depthmap".
    QString base = m_session.HandOver().MergedName(series, false);
    if (base.isEmpty()) base = windowText("MyImage");
    CDialogFolders& folders = m_session.DialogFolders();
    IPrompt::SFileQuestion question;
    question.mode = IPrompt::EFileMode::eSaveFile;
    question.title = windowText("Tiefenkarte speichern");
    question.path = folders.StartFolder(COptionsStore::ePATH_RESULTS, m_host.FallbackFolder()) + QLatin1Char('/') +
                    base + QLatin1String("_depthmap");
    question.filter = QLatin1String(kDepthMapFilters);
    question.selectedFilter = QLatin1String(kPreselected);
    const QString file = folders.Ask(m_prompt, question, COptionsStore::ePATH_RESULTS);
    if (file.isEmpty()) return false;

    bool written = false;
    m_host.WithProgress([&] {
        CProgress::OpenCategory(kExportCategory);
        CProgress::AddMessage(kExportCategory, windowText("Tiefenkarte wird gespeichert"), 0);
        CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tiefenkarte speichern"));
        CProgress::AddMessage(kExportCategory, 0.0f);
        std::vector<unsigned short> grey;
        // Grey fills the buffer that Save reads, one value per pixel. When it returns false,
        // written stays false and the message is the only outcome.
        if (CDepthMapPicture::Grey(*series, grey))
            // No metadata source: the map is no photograph, and a bare name would be looked up in the
            // working folder.
            written = CResultWriter(series).Save(file, grey.data(), 100, false, series->m_iDepthMapWidth,
                                                 series->m_iDepthMapHeight, QString(), nullptr);
        else
            CProgress::AddMessage(kExportCategory, windowText("Nicht genug RAM zum Speichern verfügbar."), 2);
        CProgress::AddMessage(kExportCategory, 1.0f);
    });
    return written;
}
