/*
 * Turns a finished 16-bit RGB picture into an image file. Save looks up the row of the format
 * table, lets cropPicture cut and caption a copy, has convert build a bitmap of the row's depth
 * and hands it to WriteBitmap, which adds the master's metadata and writes the file. The float
 * merge is a side path: for an uncropped float file convert fuses the exposures again instead of
 * widening the 16-bit values. The writer keeps two pointers and no other state, so a call leaves
 * nothing behind in it for the next one.
 */
#include "CResultWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <FreeImage.h>
#include <QByteArray>
#include <QFile>

#include "CExposureSeries.h"
#include "COptions.h"
#include "CPathGuard.h"
#include "CPngExif.h"
#include "CProgress.h"
#include "CResultCrop.h"
#include "CSafeFile.h"
#include "CTiffMetadata.h"
#include "ICaptionRaster.h"
#include "ISeriesWindows.h"
#include "MP_CropView.h"
#include "MP_HDRData.h"
#include "MP_HDRFusion.h"
#include "MP_ImageBridge.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "Platform.h"

namespace {

// Rows are tried in this order; endings are compared without regard to letter case.
const CResultWriter::SFormat kFormats[] = {
    {".tif", ".tif", CResultWriter::eBITS8, FIF_TIFF, true, true, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {".pn8", ".png", CResultWriter::eBITS8, FIF_PNG, true, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert.")},
    {".jpg", ".jpg", CResultWriter::eBITS8, FIF_JPEG, true, true, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {".tiff", ".tiff", CResultWriter::eBITS16, FIF_TIFF, true, true, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {".png", ".png", CResultWriter::eBITS16, FIF_PNG, true, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {".jp2", ".jp2", CResultWriter::eBITS16, FIF_JP2, true, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.")},
    {".ppm", ".ppm", CResultWriter::eBITS16, FIF_PPMRAW, false, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert.")},
    {".hdr", ".hdr", CResultWriter::eFLOAT, FIF_HDR, false, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {".exr", ".exr", CResultWriter::eFLOAT, FIF_EXR, false, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {".tif32", ".tif", CResultWriter::eFLOAT, FIF_TIFF, true, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {".pfm", ".pfm", CResultWriter::eFLOAT, FIF_PFM, false, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

// Indexed by the compression choice of the file-format settings, so the order of the entries is
// the meaning of the setting. Both tables need four entries, because SaveFlags accepts the indices
// 0 to 3 for either.
constexpr int kTiffFlags[] = {TIFF_NONE, TIFF_PACKBITS, TIFF_DEFLATE, TIFF_LZW};
constexpr int kPngFlags[] = {PNG_Z_NO_COMPRESSION, PNG_Z_BEST_SPEED, PNG_Z_DEFAULT_COMPRESSION, PNG_Z_BEST_COMPRESSION};

// Log lines of the crop step are written whatever the kernel-output switch says; those of the master
// image only while it is on.
bool kernelOutput() { return MP_UI_GetShowExecuteKernelOutput() != 0; }

// The text brings its own unit and leading space, since the number is printed directly in front of
// it, cut to whole units.
void logTime(double start, const char* text)
{
    std::printf("%d%s\n", static_cast<int>(MP_UI_CalcTimeDifference(start)), text);
}

struct FreeBitmap {
    void operator()(FIBITMAP* b) const
    {
        if (b) FreeImage_Unload(b);
    }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, FreeBitmap>;

// The picture buffers come from calloc and malloc, so they have to go back through free; the
// default deleter of unique_ptr would use delete.
struct FreeBuffer {
    void operator()(unsigned short* p) const { std::free(p); }
};
using BufferPtr = std::unique_ptr<unsigned short, FreeBuffer>;

// The master image's metadata (pixels only where the library cannot load without them); null when
// the path names no image the library reads.
BitmapPtr loadMaster(const QString& path)
{
    // An empty path is the normal way to ask for no metadata: Save passes one for formats that
    // carry none.
    if (path.isEmpty() || !CPathGuard::ReadableFile(path)) return nullptr;
    const QByteArray name = QFile::encodeName(path);
    // The file's content decides first and its name only when the content is not recognised, so a
    // JPEG named "a.tif" is still read as a JPEG.
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
    if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(name.constData());
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return nullptr;
    int flags = fif == FIF_RAW ? RAW_PREVIEW : 0;
    // Only the metadata is needed: skip decoding the pixels where the library allows it. Not for RAW files:
    // their camera EXIF comes from the embedded preview, which a load without pixels leaves unread.
    if (fif != FIF_RAW && FreeImage_FIFSupportsNoPixels(fif)) flags |= FIF_LOAD_NOPIXELS;
    // May still be null when the library cannot read the file; WriteBitmap then writes the picture
    // without any metadata instead of failing.
    BitmapPtr master(FreeImage_Load(fif, name.constData(), flags));
    if (master && kernelOutput()) {
        std::printf("Load Master to CloneMetaData: %s\n", name.constData());
        const FIICCPROFILE* icc = FreeImage_GetICCProfile(master.get());
        if (icc && icc->size > 0) std::printf("ICC Profile in %s -> Size: %ld\n", name.constData(), long(icc->size));
    }
    return master;
}

}  // namespace

// Both pointers are kept as given and not owned: the series and the painter must outlive the
// writer.
CResultWriter::CResultWriter(const CExposureSeries* series, const ICaptionRaster* caption)
    : m_pSeries(series), m_pCaption(caption)
{
}

const CResultWriter::SFormat* CResultWriter::FormatOf(const QString& fileName)
{
    // Each ending starts with its dot, so no row can hide another: "Photo.TIFF" ends in "TIFF",
    // not ".tif", passes the first row and is found at ".tiff". A new row without the dot would
    // break this.
    for (const SFormat& f : kFormats)
        if (fileName.endsWith(QLatin1String(f.ending), Qt::CaseInsensitive)) return &f;
    return nullptr;
}

QString CResultWriter::WrittenPath(const QString& fileName, const SFormat& format)
{
    const qsizetype ending = qsizetype(std::strlen(format.ending));
    if (!fileName.endsWith(QLatin1String(format.ending), Qt::CaseInsensitive)) return fileName;
    // When both endings are equal the name is returned untouched, which keeps the caller's letter
    // case: "A.TIF" stays "A.TIF", while "A.PN8" becomes "A.png".
    if (std::strcmp(format.ending, format.written) == 0) return fileName;
    // For "shot.tif32" the name has 10 characters and the ending 6, so the left 4 remain and
    // ".tif" is added: "shot.tif".
    return fileName.left(fileName.size() - ending) + QLatin1String(format.written);
}

int CResultWriter::SaveFlags(const SFormat& format, const SFileFormatSettings& settings, int quality)
{
    // An index outside 0 to 3 gives 0, the library's default flags, instead of reading past the
    // table.
    const auto pick = [](const int* table, int index) { return index >= 0 && index < 4 ? table[index] : 0; };
    switch (format.fif) {
    case FIF_TIFF:
        return pick(kTiffFlags, settings.tifCompression);
    case FIF_PNG:
        // Preview tiles of the presets are written as fast as possible.
        if (format.group == eBITS8 && MP_UI_GetShowPreviewGenerationMode()) return PNG_Z_NO_COMPRESSION;
        return pick(kPngFlags, settings.pngCompression) | (settings.pngInterlace ? PNG_INTERLACED : 0);
    case FIF_JPEG: {
        // The quality shares one integer with the option bits. A call with 85 uses 85; a call with
        // 0 or 100 falls back to the slider, which is held to 1..100 because a quality of 0 would
        // make the library choose its own default.
        const int q = quality >= 1 && quality <= 99 ? quality : std::clamp(settings.jpgQuality, 1, 100);
        return q | (settings.jpgOptimize ? JPEG_OPTIMIZE : 0) | (settings.jpgProgressive ? JPEG_PROGRESSIVE : 0);
    }
    case FIF_EXR:
        // No compression; as EXR_FLOAT is not part of the flags, the library stores the samples as
        // half floats.
        return EXR_NONE;
    default:
        return 0;
    }
}

void CResultWriter::add_tag(int model, FIBITMAP* bitmap, const char* key, const char* value)
{
    FITAG* tag = FreeImage_CreateTag();
    if (!tag) return;
    // For "abc" this is 4, the terminating zero included.
    const DWORD length = DWORD(std::strlen(value) + 1);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagLength(tag, length);
    // The value must follow type, count and length: the library uses them to check and copy it.
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, key, tag);
    // The bitmap holds its own copy of the tag after FreeImage_SetMetadata, so this one is deleted
    // here.
    FreeImage_DeleteTag(tag);
}

std::pair<QByteArray, QByteArray> CResultWriter::programTags()
{
    const QString name = QStringLiteral("%1").arg(QCoreApplication::translate("Program", "VERSION_NAME"));
    const QString version = QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NORMAL"),
                                                         QCoreApplication::translate("Program", Platform::kVersionText));
    // The texts go through QString and end as Latin-1, so characters outside that set do not
    // survive.
    return {name.toLatin1(), version.toLatin1()};
}

void CResultWriter::add_tags(FIBITMAP* bitmap)
{
    // The two byte arrays must stay alive while their constData pointers are in use, which is why
    // they are bound to names here.
    const auto [name, version] = programTags();
    add_tag(FIMD_IPTC, bitmap, "OriginatingProgram", name.constData());
    add_tag(FIMD_IPTC, bitmap, "ProgramVersion", version.constData());
}

void CResultWriter::SetFreeImageDpi(FIBITMAP* bitmap, int dotsPerInch)
{
    if (!bitmap) return;
    // Truncated, not rounded: 72 dpi is 2834.6 dots per metre and gives 2834.
    const unsigned dotsPerMetre = unsigned(float(dotsPerInch) / 0.0254f);
    FreeImage_SetDotsPerMeterX(bitmap, dotsPerMetre);
    FreeImage_SetDotsPerMeterY(bitmap, dotsPerMetre);
}

// The caption is painted into a raster of at most kMaxCaptionRaster pixels a side and then
// stretched over the mask. A crop of 20000 x 12000 is halved once to 10000 x 6000 with factor 2. A
// failure here is not reported to the caller: the mask just stays zero.
void CResultWriter::paintCaption(const SCropData& data, unsigned short* mask, int cw, int ch) const
{
    const double start = MP_UI_GetActualTime();
    int qw = cw, qh = ch, factor = 1;
    while (qw > kMaxCaptionRaster || qh > kMaxCaptionRaster) {
        qw /= 2;
        qh /= 2;
        factor *= 2;
    }
    // Halving a very long, thin crop can bring the short side to 0 (40000 x 1 becomes 10000 x 0),
    // and a raster needs at least one row and column.
    qw = std::max(qw, 1);
    qh = std::max(qh, 1);
    std::printf("QImage scaling Faktor: %d - %d,%d\n", factor, qw, qh);
    std::vector<unsigned int> raster;
    bool painted = false;
    if (m_pCaption) {
        try {
            // Starts as opaque black, so that any colour the painter leaves behind can be told
            // from the background.
            raster.assign(std::size_t(qw) * std::size_t(qh), 0xFF000000u);
            painted = m_pCaption->Paint(data, qw, qh, raster.data(), qw * 4);
        } catch (const std::bad_alloc&) {
            painted = false;  // no raster: the caption is left out, the crop goes on
        }
    }
    if (painted) {
        // The band function writes the mask rows y0 to y1 - 1 and only reads the raster, so bands
        // that do not overlap need no lock.
        MP_ForEachBand(ch, [&](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y) {
                // Scaled by the two sizes, not divided by factor, as halving drops a remainder:
                // with 20001 rows and 10000 raster rows, row 20000 gives 9999, whereas 20000 / 2
                // would lie past the end. The product is formed in 64 bits because it can exceed
                // an int.
                const int ry = factor == 1 ? y : int(std::int64_t(y) * qh / ch);
                const unsigned int* row = raster.data() + std::size_t(ry) * std::size_t(qw);
                unsigned short* out = mask + std::size_t(y) * std::size_t(cw) * 3;
                for (int x = 0; x < cw; ++x) {
                    const int rx = factor == 1 ? x : int(std::int64_t(x) * qw / cw);
                    // Alpha is ignored and any nonzero colour counts in full, so the mask holds
                    // just 0 or 65535 and the soft edges of letters become solid.
                    if ((row[rx] & 0xFFFFFFu) == 0) continue;
                    out[x * 3] = out[x * 3 + 1] = out[x * 3 + 2] = 65535;
                }
            }
        });
    }
    std::printf("CropData.strText=%s\n", data.strText.toLocal8Bit().constData());
    logTime(start, " ms - Paint subtitle to QImage");
}

// On success the caller owns crop and must release it with free. On failure crop is left alone,
// but cw and ch may already be set, so they are valid only together with true.
bool CResultWriter::cropPicture(const unsigned short* buffer, int width, int height, const SCropData& data,
                                unsigned short*& crop, int& cw, int& ch) const
{
    float initial = 0.0f, final = 0.0f;
    const CResultCrop::SRect r = CResultCrop::Fit(data, width, height, &initial, &final);
    if (data.fAspectRatio > 0.0f) {
        std::printf("Initial Ratio: %f\n", double(initial));
        std::printf("Final Ratio: %f\n", double(final));
    }
    cw = r.Width();
    ch = r.Height();
    if (cw < 1 || ch < 1) return false;

    const bool caption = !data.strText.isEmpty();
    // Counted in size_t, because the values of a large picture exceed an int: 30000 x 25000 x 3 is
    // 2.25 billion.
    const std::size_t cropValues = std::size_t(cw) * std::size_t(ch) * 3;
    const std::size_t fullValues = std::size_t(width) * std::size_t(height) * 3;
    // One buffer serves twice, first as caption mask and then as the finished crop. It has to
    // start at zero, because paintCaption sets caption pixels and clears nothing.
    BufferPtr out(static_cast<unsigned short*>(std::calloc(cropValues, sizeof(unsigned short))));
    // The caption's shadow and box are drawn into a copy of the picture; a plain crop reads the
    // caller's picture directly.
    BufferPtr full(caption ? static_cast<unsigned short*>(std::malloc(fullValues * sizeof(unsigned short))) : nullptr);
    if (!out || (caption && !full)) {
        CProgress::AddMessage(kProgressCategory, tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 0);
        return false;
    }
    if (caption) {
        std::memcpy(full.get(), buffer, fullValues * sizeof(unsigned short));
        paintCaption(data, out.get(), cw, ch);
    }
    std::printf("Crop Dimension: %d,%d to %d,%d\n", width, height, cw, ch);
    double start = MP_UI_GetActualTime();
    if (caption) {
        int left = 0, top = 0, right = 0, bottom = 0;
        // Must run while out still is the mask; the copy at the end turns it into the picture.
        MP_UI_calcCropCaptionBounds(out.get(), cw, ch, r.x0, r.y0, &left, &top, &right, &bottom);
        logTime(start, " ms - Find minimum rectangle of Text");
        std::printf(" (%d,%d)-(%d,%d)\n", left, top, right, bottom);
        // Bounds with left beyond right are taken as no caption to decorate, and shadow and box
        // are skipped.
        if (left <= right) {
            start = MP_UI_GetActualTime();
            // Mind the argument order: this call takes left, right, top, bottom and x0, x1, y0,
            // y1, while the background call below takes left, top, right, bottom and x0, y0, x1,
            // y1. All are plain ints, so the compiler would not notice a swap.
            MP_UI_calcCropViewShadowedText(full.get(), out.get(), width, cw, ch, left, right, top, bottom, r.x0, r.x1,
                                           r.y0, r.y1);
            logTime(start, " ms - Paint Text Shadows");
            if (data.bTextBackground) {
                start = MP_UI_GetActualTime();
                MP_UI_calcCropCaptionBackground(full.get(), width, left, top, right, bottom, r.x0, r.y0, r.x1, r.y1);
                logTime(start, " ms - Paint Text Background");
            }
        }
        start = MP_UI_GetActualTime();
    }
    MP_UI_calcCropCaptionCopy(out.get(), caption ? full.get() : buffer, width, r.x0, r.y0, cw, ch);
    logTime(start, " ms - Copy Text to Image");
    crop = out.release();
    return true;
}

bool CResultWriter::recomputeFloat(FIBITMAP* bitmap, bool preview) const
{
    return m_pSeries && MergeFloat(*m_pSeries, bitmap, ISeriesWindows::Get().MergeDock().sigmoid, preview);
}

bool CResultWriter::MergeFloat(const CExposureSeries& series, FIBITMAP* bitmap, float sigmoid)
{
    return MergeFloat(series, bitmap, sigmoid, COptions::getInstance()->m_bPreviewBuffer);
}

// Width and height are taken from the bitmap and the exposures' buffers are passed without a size,
// so the bitmap must have exactly the size of the buffers chosen by preview.
bool CResultWriter::MergeFloat(const CExposureSeries& series, FIBITMAP* bitmap, float sigmoid, bool preview)
{
    if (!bitmap) return false;
    MP_HDR_DATA record;
    MP_HDRClearData(&record);
    record.width = int(FreeImage_GetWidth(bitmap));
    record.height = int(FreeImage_GetHeight(bitmap));
    int marked[MP_MAX_HDR_IMAGES] = {};
    int n = 0;
    for (int i = 0; i < series.Count() && n < MP_MAX_HDR_IMAGES; ++i) {
        const CExposure* e = series.At(i);
        // Slots are filled without gaps: with the second of three exposures inactive, exposures 0
        // and 2 take slots 0 and 1. Active exposures beyond MP_MAX_HDR_IMAGES are left out.
        if (!e->m_bActive) continue;
        record.image[n] = preview ? e->m_pusPreviewBuffer : e->m_pusBuffer;
        record.weightmap[n] = preview ? e->m_pusAutoWeightPreview : e->m_pusAutoWeight;
        record.manualweightmap[n] = preview ? e->m_psManualWeightPreview : e->m_psManualWeight;
        record.ev[n] = e->m_fAvgLuminance;
        marked[n] = e->m_bMaster ? 1 : 0;
        ++n;
    }
    if (n == 0) return false;
    // The slot number refers to the packed arrays, not to the exposure's place in the series, so
    // it may index record.image only.
    record.master = record.image[MP_HDRMasterSlot(marked, record.ev, n)];
    record.sigmoid = sigmoid;
    record.floatbitmap = bitmap;
    return MP_UI_calcHDRfusionIntegralf32toFiBitmap(&record, 0, record.height, kProgressCategory) == MP_SUCCESS;
}

FIBITMAP* CResultWriter::MergeFloatBitmap(const CExposureSeries& series, float sigmoid)
{
    // Read once and handed on, so that the bitmap's size and the buffers fused into it follow the
    // same choice.
    const bool preview = COptions::getInstance()->m_bPreviewBuffer;
    const unsigned width = preview ? series.m_uiPreviewWidth : series.m_uiWidth;
    const unsigned height = preview ? series.m_uiPreviewHeight : series.m_uiHeight;
    if (series.Count() == 0 || width == 0 || height == 0 || width == IExposure::kUnknownSize ||
        height == IExposure::kUnknownSize)
        return nullptr;
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, int(width), int(height));
    if (!bitmap) return nullptr;
    if (!MergeFloat(series, bitmap, sigmoid, preview)) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    return bitmap;
}

FIBITMAP* CResultWriter::convert(const SFormat& format, const unsigned short* picture, int width, int height,
                                 bool recompute) const
{
    // recompute may be set only with a series present, as Save does, because m_pSeries is used
    // below without a check.
    if (format.group == eFLOAT) {
        if (recompute) {
            // The merge this picture is, at its size: the series' full size (also a full-size result
            // kept while preview mode is on) or its preview size, otherwise the size the preview
            // buffers say.
            const bool full = unsigned(width) == m_pSeries->m_uiWidth && unsigned(height) == m_pSeries->m_uiHeight;
            const bool small =
                unsigned(width) == m_pSeries->m_uiPreviewWidth && unsigned(height) == m_pSeries->m_uiPreviewHeight;
            // With a series of 6000 x 4000 and a preview of 1500 x 1000, a picture of 1500 x 1000
            // uses the preview buffers and one of 6000 x 4000 the full ones. If the picture
            // matches neither size, or both are equal, the switch decides.
            const bool preview = full == small ? COptions::getInstance()->m_bPreviewBuffer : small;
            const int sw = int(preview ? m_pSeries->m_uiPreviewWidth : m_pSeries->m_uiWidth);
            const int sh = int(preview ? m_pSeries->m_uiPreviewHeight : m_pSeries->m_uiHeight);
            BitmapPtr bitmap(sw > 0 && sh > 0 ? FreeImage_AllocateT(FIT_RGBF, sw, sh) : nullptr);
            // When the fusion fails, the bitmap is freed at the end of this block and the 16-bit
            // picture is converted below, so a float file still comes out.
            if (bitmap && recomputeFloat(bitmap.get(), preview)) return bitmap.release();
        }
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, width, height);
        if (bitmap) MP_own_FreeImage_torgbf(width, height, bitmap, picture);
        return bitmap;
    }
    FIBITMAP* bitmap = format.group == eBITS8 ? FreeImage_AllocateT(FIT_BITMAP, width, height, 24)
                                              : FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bitmap) return nullptr;
    // About twenty progress reports over the rows.
    const int step = height / 20 + 1;
    // A height of 4000 gives a step of 201 and 20 passes; the last starts at row 3819 and names
    // 4020 as its end, so the converters need the height to know where to stop. The added 1 keeps
    // the step from being 0 for pictures under 20 rows.
    for (int row = 0; row < height; row += step) {
        if (format.group == eBITS8)
            MP_own_FreeImage_tobitmap(width, height, row, row + step, bitmap, picture);
        else
            MP_own_FreeImage_torgb16(width, height, row, row + step, bitmap, picture);
        // Conversion fills the first half of the progress bar; Save reports 0.5 before writing and
        // 1.0 at the end.
        CProgress::AddMessage(kProgressCategory, float(std::min(row + step, height)) / float(height) * 0.5f);
    }
    return bitmap;
}

bool CResultWriter::WriteBitmap(FIBITMAP* bitmap, int fif, int flags, const QString& target,
                                const QString& masterFilePath, int masterDpi, bool thumbnail)
{
    const BitmapPtr master(loadMaster(masterFilePath));
    if (master) {
        // Must come before the lines below: cloning brings the master's own resolution and tags,
        // which would otherwise replace the ones set here.
        FreeImage_CloneMetadata(bitmap, master.get());
        SetFreeImageDpi(bitmap, kDefaultDpi);
        if (masterDpi > 0) SetFreeImageDpi(bitmap, masterDpi);
        add_tags(bitmap);
        CTiffMetadata::SetRawExifPictureSize(bitmap);
    }
    // The image library's TIFF writer on this platform drops the camera's EXIF and GPS directories and
    // stores the IPTC record with a quarter of its length (read back, it runs past the record's end):
    // TIFF files get all three appended by our own writer instead.
    std::unique_ptr<CTiffMetadata> tiffMetadata;
    if (master && fif == FIF_TIFF) {
        // Built while the bitmap still carries its metadata. The null key and tag further down
        // then delete the whole IPTC model, so the library writes no record of its own beside the
        // appended one.
        tiffMetadata = std::make_unique<CTiffMetadata>(bitmap, masterFilePath);
        const auto [name, version] = programTags();
        tiffMetadata->AddIptc(kIptcOriginatingProgram, name);
        tiffMetadata->AddIptc(kIptcProgramVersion, version);
        FreeImage_SetMetadata(FIMD_IPTC, bitmap, nullptr, nullptr);
    }
    // The JPEG writer stores only the raw EXIF block, which a JPEG master brings along and a TIFF or RAW master
    // does not: such a master's directories are built into one.
    if (master && fif == FIF_JPEG && !FreeImage_GetMetadataCount(FIMD_EXIF_RAW, bitmap)) {
        // An empty block adds no tag, and the JPEG is written without EXIF.
        const QByteArray block = CTiffMetadata(bitmap, masterFilePath).ExifBlock();
        if (!block.isEmpty()) {
            FITAG* tag = FreeImage_CreateTag();
            if (tag) {
                FreeImage_SetTagKey(tag, "ExifRaw");
                FreeImage_SetTagType(tag, FIDT_BYTE);
                FreeImage_SetTagCount(tag, DWORD(block.size()));
                FreeImage_SetTagLength(tag, DWORD(block.size()));
                FreeImage_SetTagValue(tag, block.constData());
                FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", tag);
                FreeImage_DeleteTag(tag);
            }
        }
    }
    // The PNG writer stores no EXIF at all: the block goes into the file as its EXIF chunk afterwards.
    QByteArray pngExif;
    if (master && fif == FIF_PNG) {
        FITAG* raw = nullptr;
        // A raw block cloned from the master is preferred; without one the block is built from the
        // directories, as for JPEG.
        if (FreeImage_GetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", &raw) && FreeImage_GetTagValue(raw))
            pngExif = CPngExif::StructureOf(QByteArray(static_cast<const char*>(FreeImage_GetTagValue(raw)),
                                                       qsizetype(FreeImage_GetTagLength(raw))));
        else
            pngExif = CPngExif::StructureOf(CTiffMetadata(bitmap, masterFilePath).ExifBlock());
    }
    if (thumbnail) {
        // The longer side becomes 100 pixels: 6000 x 4000 gives 100 x 67. The bitmap keeps its own
        // copy, so the small one is unloaded. Without memory for it the file is written without a
        // thumbnail.
        if (FIBITMAP* small = FreeImage_MakeThumbnail(bitmap, kThumbnailSize, TRUE)) {
            FreeImage_SetThumbnail(bitmap, small);
            FreeImage_Unload(small);
        }
    }
    // PNG and TIFF metadata are added to the pending file inside this function, before the target
    // is replaced. A false from any step makes the whole write fail, even when the pixels were
    // saved.
    return CSafeFile::Replace(target, [&](const QString& pending) {
        if (!FreeImage_Save(FREE_IMAGE_FORMAT(fif), bitmap, QFile::encodeName(pending).constData(), flags))
            return false;
        if (!pngExif.isEmpty() && !CPngExif::AddTo(pending, pngExif)) return false;
        return !tiffMetadata || tiffMetadata->IsEmpty() || tiffMetadata->AppendTo(pending);
    });
}

bool CResultWriter::Save(const QString& fileName, const unsigned short* buffer, int quality, bool mergeStage,
                         int width, int height, const QString& masterFilePath, const SCropData* cropData) const
{
    MP_ClearBuffer();  // its memory is better spent on the copies and the bitmap below
    // Name and picture are checked before any large allocation. Both failures report progress 1.0,
    // so the display does not stay unfinished.
    const SFormat* format = FormatOf(fileName);
    if (!format) {
        CProgress::AddMessage(kProgressCategory, tr("Unbekanntes Dateiformat:") + QLatin1Char(' ') + fileName, 2,
                              1.0f);
        return false;
    }
    if (!buffer || width < 1 || height < 1) {
        CProgress::AddMessage(kProgressCategory,
                              tr("Dateifehler:") + QLatin1Char(' ') + fileName + QLatin1Char(' ') +
                                  tr("konnte nicht erstellt werden"),
                              2, 1.0f);
        return false;
    }

    unsigned short* cropped = nullptr;
    int pw = width, ph = height;
    if (cropData) {
        int cw = 0, ch = 0;
        // If the crop fails, pw and ph keep the full size and the uncropped picture is saved.
        if (cropPicture(buffer, width, height, *cropData, cropped, cw, ch)) {
            pw = cw;
            ph = ch;
        }
    } else if (kernelOutput()) {
        std::printf("CropData=NULL\n");
    }
    // Takes over the crop buffer so that each return below frees it; a null pointer is fine here.
    const BufferPtr cropOwner(cropped);
    const unsigned short* picture = cropped ? cropped : buffer;

    // The recompute knows nothing of a crop or later edits, so it is limited to the untouched
    // merge. The test is on cropData, not on cropped: even when cropping failed, a float file is
    // then made from the 16-bit values.
    const bool recompute = format->group == eFLOAT && !cropData && mergeStage && m_pSeries && m_pSeries->Count() > 0;
    const BitmapPtr bitmap(convert(*format, picture, pw, ph, recompute));
    if (!bitmap) {
        CProgress::AddMessage(kProgressCategory, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return false;
    }
    // The table marks the announcements for the context "HDRMainWindow", the one this class's tr
    // uses; with another context the lookup would not find the translations.
    CProgress::AddMessage(kProgressCategory, fileName + QLatin1Char(' ') + tr(format->announcement), 0, 0.5f);
    const int flags = SaveFlags(*format, IWindowSettings::Get().OptionsWindow().fileFormats, quality);
    // 0 when there is no series or no master exposure; WriteBitmap then leaves the resolution at
    // 300 DPI.
    const int masterDpi = m_pSeries && m_pSeries->Master() ? int(m_pSeries->Master()->m_uiDestDPIValue) : 0;
    // The empty path for formats without metadata switches off everything that depends on a
    // master, including the resolution and program tags. The messages name the file as the caller
    // gave it, which for ".pn8" and ".tif32" differs from the path written.
    const bool written = WriteBitmap(bitmap.get(), format->fif, flags, WrittenPath(fileName, *format),
                                     format->metadata ? masterFilePath : QString(), masterDpi, format->thumbnail);
    if (written)
        CProgress::AddMessage(kProgressCategory, tr("Speichern erfolgreich"), 0, 1.0f);
    else
        CProgress::AddMessage(kProgressCategory,
                              tr("Dateifehler:") + QLatin1Char(' ') + fileName + QLatin1Char(' ') +
                                  tr("konnte nicht erstellt werden"),
                              2, 1.0f);
    return written;
}
