#include "CGrey16ImageFile.h"

#include <FreeImage.h>

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "IPrompt.h"
#include "MP_Status.h"

namespace {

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

const char* const kExtensions[] = {"tif", "jpg", "tiff", "png"};

}  // namespace

int CGrey16ImageFile::Load(const QString& path, int width, int height, unsigned short* buffer)
{
    if (!buffer) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (path.isEmpty()) return MP_NOPATH;
    const QByteArray name = QFile::encodeName(path);
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
    if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(name.constData());
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return MP_OUTOFMEMORY;
    SBitmap file(FreeImage_Load(fif, name.constData(), 0));
    if (!file.dib) return MP_OUTOFMEMORY;
    SBitmap rgb(FreeImage_ConvertToRGB16(file.dib));
    if (!rgb.dib) return MP_OUTOFMEMORY;
    SBitmap scaled(FreeImage_Rescale(rgb.dib, width, height, FILTER_CATMULLROM));
    if (!scaled.dib || int(FreeImage_GetWidth(scaled.dib)) != width || int(FreeImage_GetHeight(scaled.dib)) != height)
        return MP_OUTOFMEMORY;
    // The library widens 8-bit samples by a shift (255 becomes 65280): v + v / 256 makes that v * 257, so
    // that white in an 8-bit picture is a full mask.
    const bool widened = FreeImage_GetImageType(file.dib) == FIT_BITMAP;
    for (int y = 0; y < height; ++y) {
        // The library keeps the bottom row first.
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(scaled.dib, height - 1 - y));
        unsigned short* out = buffer + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            const unsigned v = (unsigned(row[x].red) + row[x].green + row[x].blue) / 3;
            out[x] = static_cast<unsigned short>(widened ? std::min(65535u, v + (v >> 8)) : v);
        }
    }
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
        SBitmap eight(FreeImage_ConvertTo24Bits(grey.dib));
        if (!eight.dib) return MP_OUTOFMEMORY;
        written = format == eJPEG8 ? FreeImage_Save(FIF_JPEG, eight.dib, name.constData(), JPEG_QUALITYSUPERB)
                                   : FreeImage_Save(FIF_TIFF, eight.dib, name.constData(), TIFF_DEFAULT);
    }
    return written ? MP_SUCCESS : MP_NOPATH;
}

QStringList CGrey16ImageFile::SaveFilters()
{
    return {tr("TIF 8-Bit (*.tif)"), tr("Jpeg 8-Bit (*.jpg)"), tr("TIFF 16-Bit (*.tiff)"), tr("PNG 16-Bit (*.png)")};
}

QString CGrey16ImageFile::DefaultSaveFilter() { return SaveFilters().at(eTIFF16); }

QString CGrey16ImageFile::AskAndSave(IPrompt& prompt, const QString& folder, const QString& name, int width, int height,
                                     const unsigned short* buffer)
{
    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eSaveFile;
    q.title = tr("Maske speichern");
    q.path = folder + "/" + (name.isEmpty() ? QStringLiteral("MyImage") : name) + "_mask";
    q.filter = SaveFilters().join(";;");
    q.selectedFilter = DefaultSaveFilter();
    QString chosenFilter;
    QString path = prompt.AskFiles(q, &chosenFilter).value(0);
    if (path.isEmpty()) return QString();
    const int format = std::max<qsizetype>(0, SaveFilters().indexOf(chosenFilter));
    if (QFileInfo(path).suffix().isEmpty()) path += "." + QString(kExtensions[format]);
    const int status = Save(path, EFormat(format), width, height, buffer);
    if (status == MP_SUCCESS) return path;
    IPrompt::SQuestion failed;
    failed.icon = IPrompt::EIcon::eWarning;
    failed.title = tr("Maske speichern");
    failed.text = status == MP_OUTOFMEMORY ? tr("Nicht genug RAM zum Speichern verfügbar.")
                                           : tr("Die Datei %1 konnte nicht geschrieben werden.").arg(path);
    failed.buttons = {tr("OK")};
    prompt.Ask(failed);
    return QString();
}
