/*
 * Records opened image sets and projects as numbered INI files and reads them back for the history
 * browser. CreateEntry writes the thumbnail and the entry, raises the index, then removes
 * duplicates and entries above the limits. The files on disk are the only shared state: the index
 * bounds each scan, and numbers whose file has gone are simply passed over. IsEntryValid decides
 * what CreateLists returns, and therefore what Cleanup counts. The static accessors open the entry
 * file anew on each call, so callers need only its path.
 */
#include "CHistoryStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>

#include "CExposureSeries.h"
#include "CIniStore.h"
#include "CPicturePng.h"
#include "CProgress.h"
#include "CResultNames.h"
#include "MP_Display.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

constexpr int kProgressCategory = 27;
// Stands for a missing day number. It lies far beyond real Julian day numbers, so such an entry
// seems to come from the future and is not filtered out by age.
constexpr unsigned kNoJulianDay = 134217727;
constexpr int kThumbnailPixels = 50000;

// Writer and readers share this key format, counted from 0: image 7 is ImagePath_00007. Changing
// it would make existing image entries invalid.
QString imageKey(int i) { return QStringLiteral("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0')); }

// The thumbnail's removal is not checked, as an entry may have none; the result tells only whether
// the entry file went.
bool removeEntry(const QString& entryPath)
{
    const QString thumbnail = CHistoryStore::ThumbnailPath(entryPath);
    std::cout << "Remove: " << thumbnail.toLocal8Bit().constData() << std::endl;
    std::cout << "Remove: " << entryPath.toLocal8Bit().constData() << std::endl;
    QFile::remove(thumbnail);
    return QFile::remove(entryPath);
}

// Relies on the list being oldest first: with 103 entries and a limit of 100, the first three go.
// Below the limit the loop does not run.
void applyLimit(const QStringList& entries, int limit)
{
    for (int i = 0; i < entries.size() - limit; ++i) removeEntry(entries[i]);
}

}  // namespace

int CHistoryStore::GetIndex() const
{
    return CIniStore(m_sFolder + QStringLiteral("index.ini")).Int(QStringLiteral("Index"), 0);
}

void CHistoryStore::SetIndex(int n)
{
    CIniStore(m_sFolder + QStringLiteral("index.ini")).SetValue(QStringLiteral("Index"), n);
}

// Pads the number to nine digits, so 7 gives hist_000000007.ini. The file patterns in ClearAll
// count on exactly this width.
QString CHistoryStore::EntryPath(int n) const
{
    return m_sFolder + QStringLiteral("hist_%1.ini").arg(n, 9, 10, QLatin1Char('0'));
}

QString CHistoryStore::ThumbnailPath(const QString& entryPath)
{
    QString path = entryPath;
    path.replace(QStringLiteral(".ini"), QStringLiteral(".png"));
    return path.replace(QStringLiteral("hist_"), QStringLiteral("image_"));
}

void CHistoryStore::ThumbnailSize(int w, int h, int& tw, int& th)
{
    // A result without sides gets the smallest thumbnail there is.
    if (w < 1 || h < 1) {
        tw = th = 1;
        return;
    }
    // Multiplying as float avoids an int overflow for large pictures. For 6000 x 4000, s is about
    // 21.9 and the thumbnail becomes 273 x 182.
    const float s = std::sqrt(float(w) * float(h) / float(kThumbnailPixels));
    // Far from square one side of the exact size rounds to 0 and the other outgrows the budget.
    const auto side = [](float v) { return int(std::clamp(v, 1.0f, float(kThumbnailPixels))); };
    // For 100000 x 1, s is about 1.41: the width of 70710 is cut to 50000 and the height of 0.7 is
    // raised to 1.
    tw = side(float(w) / s);
    th = side(float(h) / s);
}

int CHistoryStore::CreateEntry(bool isProject, const QString& projectPath, const CExposureSeries* series,
                               const unsigned short* result, int w, int h)
{
    // Entry numbers start at 1, so 0 tells the caller that nothing was recorded.
    if (MP_UI_GetIsBatchMode() != 0 || MP_UI_GetCreateHistoryMode() != 1) return 0;
    QDir().mkpath(m_sFolder);
    // The entry and its thumbnail are complete before the index counts them: a run killed on the
    // way leaves an entry beyond the index, which the next entry overwrites.
    const int n = GetIndex() + 1;
    // Leftovers under this number go first; otherwise an entry made without a result picture would
    // show a stale thumbnail.
    QFile::remove(EntryPath(n));
    QFile::remove(ThumbnailPath(EntryPath(n)));
    // The outcome is ignored on purpose of the flow: an entry without a thumbnail is still
    // complete enough to be listed and opened.
    if (result && w > 0 && h > 0) writeThumbnail(ThumbnailPath(EntryPath(n)), result, w, h);
    {
        // The enclosing block ends the life of s before the index counts the entry and
        // RemoveDoubleEntriesByIndex opens the same file again.
        CIniStore s(EntryPath(n));
        s.SetValue(QStringLiteral("IsProject"), isProject);
        if (isProject) s.SetValue(QStringLiteral("ProjectPath"), projectPath);
        const QDate today = QDate::currentDate();
        // Date and Time are text in the system's language, fit for display only; comparing ages
        // needs NumberOfDay.
        s.SetValue(QStringLiteral("Date"), QLocale::system().toString(today, QLocale::LongFormat));
        s.SetValue(QStringLiteral("Time"), QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
        s.SetValue(QStringLiteral("NumberOfDay"), unsigned(today.toJulianDay()));
        s.SetValue(QStringLiteral("ProductFamily"), 0);
        if (series) {
            // Counts only the images written, so the keys have no gaps: with the second of three
            // exposures synthetic, keys 0 and 1 are written and Images is 2. IsEntryValid demands
            // each key below Images.
            int images = 0;
            for (int i = 0; i < series->Count(); ++i)
                if (!series->At(i)->m_bSynthetic) s.SetValue(imageKey(images++), series->At(i)->m_sFilePath);
            s.SetValue(QStringLiteral("Images"), images);
            if (const CExposure* master = series->Master()) {
                QVector<const CExposure*> exposures;
                for (const CExposure* e : series->m_vExposures) exposures.append(e);
                s.SetValue(QStringLiteral("CameraData"), CResultNames::GetProfileName(exposures, false));
                s.SetValue(QStringLiteral("Width"), int(master->m_uiWidth));
                s.SetValue(QStringLiteral("Height"), int(master->m_uiHeight));
            }
        }
    }
    // The index must rise first, because both following steps scan only up to it. Duplicates go
    // before the limits are applied, so that they don't push out older entries.
    SetIndex(n);
    RemoveDoubleEntriesByIndex(n);
    Cleanup();
    return n;
}

bool CHistoryStore::writeThumbnail(const QString& path, const unsigned short* result, int w, int h) const
{
    int tw = 0, th = 0;
    ThumbnailSize(w, h, tw, th);
    if (tw < 1 || th < 1) return false;
    // Six bytes a pixel: three channels of 16 bits. The cast comes first so that the whole product
    // is computed as size_t.
    auto* pixels = static_cast<unsigned short*>(std::malloc(std::size_t(tw) * th * 6));
    if (!pixels) return false;
    MP_MT_zoomPreviewPicture(result, pixels, float(tw), float(th), float(tw), float(w), float(h), 0.0f, 0.0f, float(w),
                             float(h));
    const bool saved = CPicturePng::Write(path, pixels, tw, th);
    std::free(pixels);
    return saved;
}

bool CHistoryStore::IsEntryValid(int n) const { return IsEntryValid(EntryPath(n)); }

bool CHistoryStore::IsEntryValid(const QString& entryPath) const
{
    if (!QFileInfo::exists(entryPath)) return false;
    const CIniStore s(entryPath);
    if (!s.Value(QStringLiteral("IsProject")).isValid()) return false;
    // Entries with another ProductFamily, or none, are refused; CreateEntry writes 0.
    if (!s.Value(QStringLiteral("ProductFamily")).isValid() || s.Value(QStringLiteral("ProductFamily")).toInt() != 0)
        return false;
    if (s.Value(QStringLiteral("IsProject")).toBool()) {
        const QString project = s.Value(QStringLiteral("ProjectPath")).toString();
        // A project entry depends on its project file alone; its image paths are not checked.
        return !project.isEmpty() && QFileInfo(project).isFile();
    }
    if (!s.Value(QStringLiteral("Images")).isValid()) return false;
    const int images = s.Value(QStringLiteral("Images")).toInt();
    // One missing image makes the whole entry invalid. With Images 0 there is nothing to check and
    // the entry passes.
    for (int i = 0; i < images; ++i) {
        if (!s.Value(imageKey(i)).isValid()) return false;
        const QString path = s.Value(imageKey(i)).toString();
        if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    }
    return true;
}

bool CHistoryStore::IsEntryProject(int n) const { return IsEntryFileProject(EntryPath(n)); }

bool CHistoryStore::IsEntryFileProject(const QString& entryPath)
{
    return CIniStore(entryPath).Value(QStringLiteral("IsProject"), false).toBool();
}

void CHistoryStore::CreateLists(QStringList* projects, QStringList* images, bool wantProjects, bool wantImages,
                                bool showProgress) const
{
    const double t0 = MP_UI_GetActualTime();
    const int last = GetIndex();
    if (showProgress) {
        CProgress::OpenCategory(kProgressCategory);
        CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
    }
    // Ascending numbers give the oldest-first order that applyLimit needs. The lists are appended
    // to, not cleared, and with index 0 the loop and its division by last are skipped.
    for (int n = 1; n <= last; ++n) {
        const QString path = EntryPath(n);
        if (IsEntryValid(path)) {
            if (IsEntryFileProject(path)) {
                if (wantProjects && projects) projects->append(path);
            } else if (wantImages && images) {
                images->append(path);
            }
        }
        if (showProgress && (n % 64 == 0 || n == last))
            CProgress::AddMessage(kProgressCategory, float(n) / float(last));
    }
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        std::cout << "CreateHistoryLists: " << MP_UI_CalcTimeDifference(t0) << " ms" << std::endl;
}

void CHistoryStore::Cleanup() const
{
    const bool timing = MP_UI_GetShowExecuteKernelOutput() == 1;
    const std::string rule(63, '-');
    if (timing) std::cout << rule << std::endl << "CleanupHistoryEntries" << std::endl;
    QStringList projects, images;
    // Invalid entries are not in these lists, so their files stay on disk and count again once
    // their images or project are back, for instance on a reconnected drive.
    CreateLists(&projects, &images, true, true, false);
    std::cout << "Project entries found: " << projects.size() << " - " << kMaxProjectEntries << " allowed" << std::endl;
    std::cout << "Image entries found: " << images.size() << " - " << kMaxImageEntries << " allowed" << std::endl;
    applyLimit(projects, kMaxProjectEntries);
    applyLimit(images, kMaxImageEntries);
    if (timing) std::cout << rule << std::endl;
}

void CHistoryStore::RemoveDoubleEntriesByIndex(int n) const
{
    const int last = GetIndex();
    const QString self = EntryPath(n);
    const CIniStore mine(self);
    // Values are compared as text, so a key missing on both sides counts as equal; that is how two
    // image entries match on ProjectPath.
    const QString isProject = mine.Value(QStringLiteral("IsProject")).toString();
    const QString images = mine.Value(QStringLiteral("Images")).toString();
    const QString project = mine.Value(QStringLiteral("ProjectPath")).toString();
    // Without an Images key the count is 0, no paths are compared, and the three values above
    // decide alone.
    const int count = images.toInt();
    for (int i = 0; i <= last; ++i) {
        if (i == n || !QFileInfo::exists(EntryPath(i))) continue;
        const CIniStore other(EntryPath(i));
        if (other.Value(QStringLiteral("IsProject")).toString() != isProject ||
            other.Value(QStringLiteral("Images")).toString() != images ||
            other.Value(QStringLiteral("ProjectPath")).toString() != project)
            continue;
        bool same = true;
        // Paths are compared position by position: the same images in another order are not a
        // duplicate.
        for (int k = 0; same && k < count; ++k)
            same = other.Value(imageKey(k)).toString() == mine.Value(imageKey(k)).toString();
        if (same) QFile::remove(EntryPath(i));
    }
}

void CHistoryStore::ClearAll() const
{
    // An empty folder name would be the working folder: never clear that.
    if (m_sFolder.isEmpty()) return;
    QDir dir(m_sFolder);
    if (!dir.exists()) return;
    // Each question mark stands for one character, matching the nine digits of EntryPath. With
    // index.ini gone, GetIndex returns 0 and numbering restarts at 1.
    const QStringList own = {QStringLiteral("index.ini"), QStringLiteral("hist_?????????.ini"),
                             QStringLiteral("image_?????????.png")};
    for (const QString& name : dir.entryList(own, QDir::Files)) dir.remove(name);
}

int CHistoryStore::GetEntryImages(const QString& entryPath)
{
    // The default of 1 keeps EntryTitle from adding a count to an entry without this key.
    return CIniStore(entryPath).Value(QStringLiteral("Images"), 1).toInt();
}

int CHistoryStore::GetEntryWidth(const QString& entryPath)
{
    // CreateEntry writes the size only for a series with a master, so -1 means unknown; the height
    // follows the same rule.
    return CIniStore(entryPath).Value(QStringLiteral("Width"), -1).toInt();
}

int CHistoryStore::GetEntryHeight(const QString& entryPath)
{
    return CIniStore(entryPath).Value(QStringLiteral("Height"), -1).toInt();
}

unsigned CHistoryStore::GetEntryJulianDay(const QString& entryPath)
{
    return CIniStore(entryPath).Value(QStringLiteral("NumberOfDay"), kNoJulianDay).toUInt();
}

QString CHistoryStore::GetEntryCameraData(const QString& entryPath)
{
    return CIniStore(entryPath).Value(QStringLiteral("CameraData")).toString();
}

QString CHistoryStore::GetEntryProjectPath(const QString& entryPath)
{
    // Empty for image entries, which is how EntryTitle knows to use the first image path instead.
    return CIniStore(entryPath).Value(QStringLiteral("ProjectPath")).toString();
}

QString CHistoryStore::GetEntryTimeDate(const QString& entryPath)
{
    const CIniStore s(entryPath);
    return s.Value(QStringLiteral("Date")).toString() + QStringLiteral(", ") +
           s.Value(QStringLiteral("Time")).toString();
}

QStringList CHistoryStore::GetEntryFilePaths(const QString& entryPath)
{
    const CIniStore s(entryPath);
    QStringList paths;
    if (!s.Value(QStringLiteral("Images")).isValid()) return paths;
    const int images = s.Value(QStringLiteral("Images")).toInt();
    // A missing path key adds an empty string, so the list has Images elements and each position
    // matches its key number.
    for (int i = 0; i < images; ++i) paths.append(s.Value(imageKey(i)).toString());
    return paths;
}
