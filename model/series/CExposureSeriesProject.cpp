// The series in a project: its keys in the project settings and its buffer files in the data folder.
#include "CExposureSeries.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtConcurrent/QtConcurrentMap>

#include "BufferFileFormat.h"
#include "CAlignmentScheduler.h"
#include "CExposureSeriesShared.h"
#include "CPathGuard.h"
#include "CSafeFile.h"
#include "CSaveJournal.h"
#include "CIniFloatVariants.h"
#include "MP_BufferPrecoding.h"
#include "MP_Status.h"
#include "MP_Task.h"

using namespace SeriesShared;

int CExposureSeries::s_iProjectSaveMode = MP_PRECODE_DEFAULT_SAVEMODE;

namespace {

// New files are written under this suffix and replace the old ones when the save commits.
constexpr const char* kPendingSuffix = CSafeFile::kPendingSuffix;

QString imageFile(const QString& folder, int i)
{
    return folder + QDir::separator() + QString::asprintf("CMap%04i.dat", i);
}

QString mapFile(const QString& folder, int i)
{
    return folder + QDir::separator() + QString::asprintf("MWMap%04i.dat", i);
}

QString exposureKey(int i, const char* name) { return QString::asprintf("Exposure%04i/", i) + name; }

// The stored form of a buffer (see SaveDataBuffer) written to path and synced; false when it could not be.
bool writeBufferFile(const char* data, qint64 bytes, const QString& path)
{
    if (!data || bytes < 0) return false;
    return BufferFileFormat::WriteAndSync(path, data, std::size_t(bytes), MP_UI_GetBufferCompressionMode() != 0,
                                          MP_UI_GetCompressionLevel());
}

// Reads a buffer file holding exactly `bytes` bytes into to (see BufferFileFormat.h for the rule);
// compressed tells which form it was. On false the contents of to are not valid.
bool readBufferFile(const QString& path, char* to, qint64 bytes, bool* compressed)
{
    if (!to || bytes < 0) return false;
    // Only a regular file: opening a pipe or a device named like a buffer file would wait forever.
    if (!QFileInfo(path).isFile()) return false;
    return BufferFileFormat::Read(path, to, std::size_t(bytes), compressed);
}

std::int64_t pictureBytes(const IExposure* e)
{
    if (e->m_uiWidth == IExposure::kUnknownSize || e->m_uiHeight == IExposure::kUnknownSize) return -1;
    if (e->m_uiWidth > unsigned(INT32_MAX) || e->m_uiHeight > unsigned(INT32_MAX)) return -1;
    return MP_PrecodedBufferBytes(int(e->m_uiWidth), int(e->m_uiHeight));
}

// Threads for the buffer jobs: as many n-fold image-sized working sets as memory still allows.
int bufferThreads(unsigned width, unsigned height, unsigned factor)
{
    const int n = MP_UI_getPossibleThreadsFromMemorySize(width, height, factor);
    if (timingOutput()) std::printf("Using up to %i threads at 32BIT\n", n);
    return n;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Buffer files

bool CExposureSeries::SaveDataBuffer(const char* data, qint64 bytes, const QString& path)
{
    return !CSafeFile::Replace(path, [&](const QString& pending) { return writeBufferFile(data, bytes, pending); });
}

bool CExposureSeries::LoadDataBuffer(char* buffer, qint64 bytes, const QString& path)
{
    return readBufferFile(path, buffer, bytes, nullptr);
}

int CExposureSeries::SaveExposureFiles(const CExposure* e, const QString& imagePath, const QString& mapPath)
{
    if (!e) return MP_ZEROPOINTER;
    const std::int64_t bytes = pictureBytes(e);
    if (bytes < 0) return MP_NORESOLUTION;
    if (!e->m_psManualWeight || (!e->m_bSynthetic && !e->m_pusBuffer)) return MP_ZEROPOINTER;
    if (!e->m_bSynthetic) {
        bool ok;
        if (MP_UI_GetBufferCompressionMode() != 0) {
            // The picture is coded into a copy: whatever the mode, the document's pixels stay.
            std::unique_ptr<unsigned short[]> coded(new (std::nothrow) unsigned short[std::size_t(bytes / 2)]);
            if (!coded) return MP_OUTOFMEMORY;
            const int rc = MP_UI_ConvertToCompressCopy(e->m_pusBuffer, coded.get(), int(e->m_uiWidth),
                                                       int(e->m_uiHeight), s_iProjectSaveMode);
            if (rc != MP_SUCCESS) return rc;
            ok = writeBufferFile(reinterpret_cast<const char*>(coded.get()), bytes, imagePath);
        } else {
            ok = writeBufferFile(reinterpret_cast<const char*>(e->m_pusBuffer), bytes, imagePath);
        }
        if (!ok) return MP_NOPATH;
    }
    return writeBufferFile(reinterpret_cast<const char*>(e->m_psManualWeight), bytes / 3, mapPath) ? MP_SUCCESS
                                                                                                   : MP_NOPATH;
}

int CExposureSeries::LoadExposureFiles(CExposure* e, const QString& imagePath, const QString& mapPath,
                                       QString* failedFile)
{
    if (failedFile) *failedFile = imagePath;
    if (!e) return MP_ZEROPOINTER;
    const std::int64_t bytes = pictureBytes(e);
    if (bytes < 0) return MP_NORESOLUTION;
    if (!e->m_psManualWeight || (!e->m_bSynthetic && !e->m_pusBuffer)) return MP_ZEROPOINTER;
    if (!e->m_bSynthetic) {
        // The stored bytes are read aside first: a file that turns out short or damaged leaves
        // the picture as it was.
        std::unique_ptr<unsigned short[]> stored(new (std::nothrow) unsigned short[std::size_t(bytes / 2)]);
        if (!stored) return MP_OUTOFMEMORY;
        bool compressed = false;
        if (!readBufferFile(imagePath, reinterpret_cast<char*>(stored.get()), bytes, &compressed)) return MP_NOPATH;
        if (compressed) {
            // Only compressed files were pre-coded when they were saved.
            const int rc = MP_UI_DecodeStoredBuffer(stored.get(), std::size_t(bytes), e->m_pusBuffer, int(e->m_uiWidth),
                                                    int(e->m_uiHeight), s_iProjectSaveMode);
            if (rc != MP_SUCCESS) return rc;
        } else {
            std::memcpy(e->m_pusBuffer, stored.get(), std::size_t(bytes));
        }
    }
    if (failedFile) *failedFile = mapPath;
    return readBufferFile(mapPath, reinterpret_cast<char*>(e->m_psManualWeight), bytes / 3, nullptr) ? MP_SUCCESS
                                                                                                     : MP_NOPATH;
}

// ---------------------------------------------------------------------------------------------
// Saving

void CExposureSeries::SaveProject(QSettings& settings, const QString& dataFolder) const
{
    CProgress::AddMessage(9, tr("Speichere Projektdatei."), 0);
    const double start = MP_UI_GetActualTime();
    printRule();
    std::printf("Save Project\n");
    MP_ClearBuffer();

    QDir().mkpath(dataFolder);
    const int count = std::min<int>(m_vExposures.size(), kMaxExposures);
    CAlignmentScheduler scheduler(bufferThreads(m_uiWidth, m_uiHeight, 14));
    for (int i = 0; i < kMaxExposures; ++i) {
        // Left behind by a save that did not finish.
        QFile::remove(imageFile(dataFolder, i) + kPendingSuffix);
        QFile::remove(mapFile(dataFolder, i) + kPendingSuffix);
        if (i >= count) continue;
        CAlignmentThread* job = scheduler.Enqueue(eSAVE_EXPOSURE);
        job->m_pExposure = m_vExposures[i];
        job->m_iIndex = i;
        job->m_sFileName = imageFile(dataFolder, i) + kPendingSuffix;
        job->m_sWeightmapFileName = mapFile(dataFolder, i) + kPendingSuffix;
        CProgress::AddMessage(
            9, tr("Belichtungsreihenbild wird komprimiert") + QString(" ... %1/%2").arg(i + 1).arg(count), 0,
            0.75f * float(i + 1) / float(count));
    }
    CProgress::AddMessage(9, tr("Bitte Geduld"), 1);
    scheduler.Process();

    int failed = 0;
    for (const CAlignmentThread* job : scheduler.Jobs())
        if (job->m_iResult != MP_SUCCESS || job->m_bNotStarted) ++failed;

    // Every new file is complete and on the disk: they replace the old project's when the save commits.
    CSaveJournal* journal = IProject::Journal();
    if (!journal && !failed) failed = 1;  // outside IProject::Save nothing could commit the files
    if (failed) {
        for (int i = 0; i < count; ++i) {
            QFile::remove(imageFile(dataFolder, i) + kPendingSuffix);
            QFile::remove(mapFile(dataFolder, i) + kPendingSuffix);
        }
        for (int i = 0; i < failed; ++i)
            CProgress::AddMessage(9, tr("Dateifehler:") + " " + tr("Eine Datei konnte nicht geschrieben werden"), 2);
        IProject::ReportFailure();
    } else {
        for (int i = 0; i < count; ++i) {
            const QString image = imageFile(dataFolder, i), map = mapFile(dataFolder, i);
            if (m_vExposures[i]->m_bSynthetic)
                journal->Remove(image);
            else
                journal->Rename(image + kPendingSuffix, image);
            journal->Rename(map + kPendingSuffix, map);
        }
        for (int i = count; i < kMaxExposures; ++i) {
            if (QFileInfo::exists(imageFile(dataFolder, i))) journal->Remove(imageFile(dataFolder, i));
            if (QFileInfo::exists(mapFile(dataFolder, i))) journal->Remove(mapFile(dataFolder, i));
        }

        // The keys follow the files, so a project whose files could not be replaced keeps its own.
        settings.setValue("ExposureSeries/Size", unsigned(m_vExposures.size()));
        settings.setValue("ExposureSeries/Width", m_uiWidth);
        settings.setValue("ExposureSeries/Height", m_uiHeight);
        settings.setValue("ExposureSeries/WidthPrev", m_uiPreviewWidth);
        settings.setValue("ExposureSeries/HeightPrev", m_uiPreviewHeight);
        CIniFloatVariants::Set(settings, "ExposureSeries/ScalingFactor", MP_UI_GetPreviewScalingFactor());
        for (int i = 0; i < count; ++i) {
            const CExposure* e = m_vExposures[i];
            settings.setValue(exposureKey(i, "FileName"), e->m_sFileName);
            settings.setValue(exposureKey(i, "FilePath"), e->m_sFilePath);
            settings.setValue(exposureKey(i, "Active"), e->m_bActive);
            settings.setValue(exposureKey(i, "Master"), e->m_bMaster);
            settings.setValue(exposureKey(i, "Dark"), e->m_bDark);
            settings.setValue(exposureKey(i, "Flat"), e->m_bFlat);
            settings.setValue(exposureKey(i, "Synthetic"), e->m_bSynthetic);
            CIniFloatVariants::Set(settings, exposureKey(i, "GlobalWeight"), e->m_fGlobalWeight);
            CIniFloatVariants::Set(settings, exposureKey(i, "ExposureValue"), e->m_fExposureValue);
            CIniFloatVariants::Set(settings, exposureKey(i, "AvgLuminance"), e->m_fAvgLuminance);
        }
        for (int i = count; i < 33; ++i) settings.remove(QString::asprintf("Exposure%04i", i));
        CProgress::AddMessage(9, tr("Projekt gespeichert"), 0);
    }
    scheduler.DestroyThreads();
    std::printf("%11.4f ms Save Project time\n", MP_UI_GetActualTime() - start);
}

// ---------------------------------------------------------------------------------------------
// Loading

void CExposureSeries::LoadProject(QSettings& settings, const QString& dataFolder)
{
    CProgress::AddMessage(10, tr("Lade Projektdatei."), 0);
    const auto refuse = [this](const QString& why) {
        for (CExposure* e : m_vExposures) delete e;
        m_vExposures.clear();
        m_pMaster = nullptr;
        if (!why.isEmpty()) CProgress::AddMessage(10, why, 2);
        CProgress::AddMessage(10, tr("Projekt could not be loaded"), 2);
        IProject::ReportFailure();
    };

    // Every save writes the series' keys, an empty series included: a project without them is damaged.
    if (!settings.contains("ExposureSeries/Size")) {
        refuse(tr("Dateifehler:") + " " + tr("Die Belichtungsreihe fehlt im Projekt"));
        return;
    }
    const unsigned size = settings.value("ExposureSeries/Size").toUInt();
    const unsigned width = settings.value("ExposureSeries/Width").toUInt();
    const unsigned height = settings.value("ExposureSeries/Height").toUInt();
    const unsigned previewWidth = settings.value("ExposureSeries/WidthPrev").toUInt();
    const unsigned previewHeight = settings.value("ExposureSeries/HeightPrev").toUInt();
    const int count = int(std::min<unsigned>(size, kMaxExposures));
    // Sizes come from a file: a picture must have sides, fit the address space and hold its preview.
    if (count > 0 && (width == 0 || height == 0 || width > unsigned(INT32_MAX) || height > unsigned(INT32_MAX) ||
                      MP_PrecodedBufferBytes(int(width), int(height)) < 0 || previewWidth == 0 || previewHeight == 0 ||
                      previewWidth > width || previewHeight > height)) {
        refuse(tr("Dateifehler:") + " " + tr("Die Bildgröße im Projekt ist ungültig"));
        return;
    }
    // The sizes must also fit the files: a few bytes of a damaged project must not make the reader
    // allocate gigabytes. zlib expands at most about 1032:1, a raw file holds the bytes themselves.
    const qint64 mapBytes = qint64(width) * qint64(height) * 2;
    for (int i = 0; i < count; ++i) {
        const qint64 stored = QFileInfo(mapFile(dataFolder, i)).size();
        if (stored != mapBytes && (stored < 6 || (stored - 4) * 1032 + 1024 < mapBytes)) {
            refuse(tr("Dateifehler:") + " " + mapFile(dataFolder, i));
            return;
        }
    }
    m_uiWidth = width;
    m_uiHeight = height;
    m_uiPreviewWidth = previewWidth;
    m_uiPreviewHeight = previewHeight;
    MP_UI_SetPreviewScalingFactor(settings.value("ExposureSeries/ScalingFactor").toFloat());

    double start = MP_UI_GetActualTime();
    printRule();
    std::printf("Load Project\n");
    MP_ClearBuffer();

    m_pMaster = nullptr;
    for (int i = 0; i < count; ++i) {
        auto* e = new CExposure;
        m_vExposures.append(e);
        // The name becomes the base of every result file name: one file name, never a path.
        e->m_sFileName = CPathGuard::PlainFileName(settings.value(exposureKey(i, "FileName")).toString());
        e->m_sFilePath = settings.value(exposureKey(i, "FilePath")).toString();
        e->m_bActive = settings.value(exposureKey(i, "Active")).toBool();
        e->m_bMaster = settings.value(exposureKey(i, "Master")).toBool();
        e->m_bDark = settings.contains(exposureKey(i, "Dark")) && settings.value(exposureKey(i, "Dark")).toBool();
        e->m_bFlat = settings.contains(exposureKey(i, "Flat")) && settings.value(exposureKey(i, "Flat")).toBool();
        e->m_bSynthetic = settings.value(exposureKey(i, "Synthetic")).toBool();
        e->m_fGlobalWeight = settings.value(exposureKey(i, "GlobalWeight")).toFloat();
        e->m_fExposureValue = settings.value(exposureKey(i, "ExposureValue")).toFloat();
        e->m_fAvgLuminance = settings.value(exposureKey(i, "AvgLuminance")).toFloat();
        e->m_uiWidth = width;
        e->m_uiHeight = height;
        e->m_uiPreviewWidth = previewWidth;
        e->m_uiPreviewHeight = previewHeight;
        if (e->m_bMaster) m_pMaster = e;
    }
    // The exposures' buffers are had and cleared at once; the first alone, as it also makes the
    // display buffer they share.
    std::atomic<bool> allocated{true};
    const auto create = [&allocated](CExposure* e) {
        if (!e->CreateBuffer()) allocated = false;
    };
    if (count > 0) create(m_vExposures[0]);
    if (allocated && count > 1) QtConcurrent::blockingMap(m_vExposures.begin() + 1, m_vExposures.end(), create);
    if (!allocated) {
        refuse(QString());
        return;
    }

    CAlignmentScheduler loader(bufferThreads(width, height, 14));
    for (int i = 0; i < count; ++i) {
        CAlignmentThread* job = loader.Enqueue(eLOAD_EXPOSURE);
        job->m_pExposure = m_vExposures[i];
        job->m_iIndex = i;
        job->m_sFileName = imageFile(dataFolder, i);
        job->m_sWeightmapFileName = mapFile(dataFolder, i);
        CProgress::AddMessage(
            10, tr("Belichtungsreihenbild wird dekomprimiert") + QString(" ... %1/%2").arg(i + 1).arg(size), 0,
            0.8f * float(i + 1) / float(size));
    }
    CProgress::AddMessage(10, tr("Bitte Geduld"), 1);
    loader.Process();
    // A missing, short or damaged file would leave a black or garbled exposure: refuse the project.
    QString damaged;
    for (const CAlignmentThread* job : loader.Jobs()) {
        if (job->m_iResult == MP_SUCCESS && !job->m_bNotStarted) continue;
        damaged = QFileInfo(job->m_sPath.isEmpty() ? job->m_sFileName : job->m_sPath).fileName();
        break;
    }
    loader.DestroyThreads();
    if (!damaged.isEmpty()) {
        refuse(damaged + ": " + tr("Die Datei fehlt oder ist beschädigt"));
        return;
    }

    CProgress::AddMessage(10, tr("Erzeuge Previewbilder"), 0, 0.8f);
    std::printf("%11.4f ms time for Load\n", MP_UI_GetActualTime() - start);
    start = MP_UI_GetActualTime();
    CAlignmentScheduler previews(bufferThreads(width, height, 1));
    for (CExposure* e : m_vExposures) previews.Enqueue(eRECALC_PREVIEW_LOADED)->m_pExposure = e;
    previews.Process();
    previews.DestroyThreads();

    CProgress::AddMessage(10, tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    UpdateSynthetics();
    CProgress::AddMessage(10, tr("Projekt geladen"), 0, 1.0f);
    std::printf("%11.4f ms Zoom Previews\n", MP_UI_GetActualTime() - start);
}
