/*
 * Loads a picture file as a 16-bit grey mask and writes such a mask back as TIFF, JPEG or PNG.
 * Loading borrows the scaled colour reader and averages its channels; saving spreads each grey
 * value over three equal channels for FreeImage. The interactive path asks for a target, derives
 * the format from the name or filter, saves, and reports a failure through the prompt. One format
 * number ties the steps together: it indexes both the endings and the dialog filters, so those
 * lists must keep the same order.
 */
#include "CGrey16ImageFile.h"

#include <FreeImage.h>

#include <algorithm>
#include <memory>
#include <new>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "CDialogFolders.h"
#include "CProgress.h"
#include "CSideImageFile.h"
#include "IPrompt.h"
#include "MP_Status.h"

namespace {

// Owns one FreeImage bitmap, so every early return in Save releases it. A null handle is allowed,
// which lets callers test dib after a failed allocation or conversion. Copying is deleted because
// two owners would unload the same bitmap twice.
struct SBitmap {
    explicit SBitmap(FIBITMAP* b) : dib(b) {}
    ~SBitmap()
    {
        if (dib) FreeImage_Unload(dib);
    }
    SBitmap(const SBitmap&) = delete;
    SBitmap& operator=(const SBitmap&) = delete;
    FIBITMAP* dib;
};

QString tr(const char* text) { return QCoreApplication::translate("CGrey16ImageFile", text); }

// Indexed by format number. "tif" and "tiff" are distinct here: the first means 8 bits, the second
// 16.
const char* const kExtensions[] = {"tif", "jpg", "tiff", "png"};
constexpr int kReadCategory = 1;

}  // namespace

// The caller's buffer must hold width * height values; it is written only after the reader
// succeeded, so a failure leaves it unchanged.
int CGrey16ImageFile::Load(const QString& path, int width, int height, unsigned short* buffer)
{
    if (!buffer) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (path.isEmpty()) return MP_NOPATH;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    std::unique_ptr<unsigned short[]> rgb(new (std::nothrow) unsigned short[count * 3]);
    if (!rgb) return MP_OUTOFMEMORY;
    const int status = CSideImageFile::LoadScaled(path, width, height, rgb.get(), nullptr, nullptr);
    if (status != MP_SUCCESS) return status;
    // The sum is formed in unsigned, where three full channels (196605) fit; 100, 200 and 301 give
    // 200, the remainder being dropped.
    for (std::size_t i = 0; i < count; ++i)
        buffer[i] = static_cast<unsigned short>((unsigned(rgb[3 * i]) + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3);
    CProgress::AddMessage(kReadCategory, 0.99f);
    return MP_SUCCESS;
}

int CGrey16ImageFile::Save(const QString& path, EFormat format, int width, int height, const unsigned short* buffer)
{
    if (!buffer) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (path.isEmpty()) return MP_NOPATH;
    SBitmap grey(FreeImage_AllocateT(FIT_RGB16, width, height));
    if (!grey.dib) return MP_OUTOFMEMORY;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(grey.dib, height - 1 - y));
        const unsigned short* in = buffer + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) row[x].red = row[x].green = row[x].blue = in[x];
    }
    const QByteArray name = QFile::encodeName(path);
    BOOL written = FALSE;
    if (format == eTIFF16 || format == ePNG16) {
        written = FreeImage_Save(format == eTIFF16 ? FIF_TIFF : FIF_PNG, grey.dib, name.constData(), 0);
    } else {
        // The 8-bit formats need a reduced copy, as JPEG cannot take the 16-bit bitmap; 65535
        // becomes 255.
        SBitmap eight(FreeImage_ConvertTo24Bits(grey.dib));
        if (!eight.dib) return MP_OUTOFMEMORY;
        written = format == eJPEG8 ? FreeImage_Save(FIF_JPEG, eight.dib, name.constData(), JPEG_QUALITYSUPERB)
                                   : FreeImage_Save(FIF_TIFF, eight.dib, name.constData(), TIFF_DEFAULT);
    }
    // A failed write is also reported as MP_NOPATH, the same status as an empty path.
    return written ? MP_SUCCESS : MP_NOPATH;
}

QStringList CGrey16ImageFile::SaveFilters()
{
    return {tr("TIF 8-Bit (*.tif)"), tr("Jpeg 8-Bit (*.jpg)"), tr("TIFF 16-Bit (*.tiff)"), tr("PNG 16-Bit (*.png)")};
}

QString CGrey16ImageFile::DefaultSaveFilter() { return SaveFilters().at(eTIFF16); }

QString CGrey16ImageFile::AskTarget(IPrompt& prompt, const QString& folder, const QString& name,
                                    CDialogFolders* folders, EFormat* format)
{
    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eSaveFile;
    q.title = tr("Maske speichern");
    q.path = folder + "/" + (name.isEmpty() ? QStringLiteral("MyImage") : name) + "_mask";
    q.filter = SaveFilters().join(";;");
    q.selectedFilter = DefaultSaveFilter();
    QString chosenFilter;
    QString path = folders ? folders->Ask(prompt, q, COptionsStore::ePATH_RESULTS, &chosenFilter)
                           : prompt.AskFiles(q, &chosenFilter).value(0);
    if (path.isEmpty()) return QString();
    // The ending decides the format; a name without one of the four takes the chosen filter's.
    int chosen = -1;
    for (int f = eTIF8; f <= ePNG16; ++f)
        if (QFileInfo(path).suffix().compare(QLatin1String(kExtensions[f]), Qt::CaseInsensitive) == 0) chosen = f;
    if (chosen < 0) {
        // An unknown filter gives -1, raised to 0, so 8-bit TIF is used. A foreign ending stays in
        // the name: "a.jpeg" with the JPEG filter becomes "a.jpeg.jpg".
        chosen = int(std::max<qsizetype>(0, SaveFilters().indexOf(chosenFilter)));
        path += "." + QString(kExtensions[chosen]);
    }
    if (format) *format = EFormat(chosen);
    return path;
}

void CGrey16ImageFile::TellFailure(IPrompt& prompt, const QString& path, int status)
{
    IPrompt::SQuestion failed;
    failed.icon = IPrompt::EIcon::eWarning;
    failed.title = tr("Maske speichern");
    failed.text = status == MP_OUTOFMEMORY ? tr("Nicht genug RAM zum Speichern verfügbar.")
                                           : tr("Die Datei %1 konnte nicht geschrieben werden.").arg(path);
    failed.buttons = {tr("OK")};
    prompt.Ask(failed);
}

// Returns the path actually written, including an added ending. An empty result means cancelled or
// failed; the user has already been told of a failure, so the caller need not report it again.
QString CGrey16ImageFile::AskAndSave(IPrompt& prompt, const QString& folder, const QString& name, int width, int height,
                                     const unsigned short* buffer, CDialogFolders* folders)
{
    EFormat format = eTIFF16;
    const QString path = AskTarget(prompt, folder, name, folders, &format);
    if (path.isEmpty()) return QString();
    const int status = Save(path, format, width, height, buffer);
    if (status == MP_SUCCESS) return path;
    TellFailure(prompt, path, status);
    return QString();
}
