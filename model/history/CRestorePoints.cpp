#include "CRestorePoints.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>

#include "CIniStore.h"
#include "CPathGuard.h"
#include "CProgress.h"
#include "CProjectFile.h"
#include "CSafeFile.h"
#include "MP_Display.h"

namespace {

constexpr double kGB = 1024.0 * 1024.0 * 1024.0;

std::function<qint64(const QString&)>& freeSpaceSource()
{
    static std::function<qint64(const QString&)> source;
    return source;
}

QString folderName(int i) { return QString::asprintf("temp%d", i); }

// Where folder i waits while the later ones are renamed down: a name in the settings folder not
// taken yet (a deletion whose removal stopped leaves its folder there for the sweep at the end).
QString asideName(const QString& settingsPath, int i)
{
    QString name = folderName(i) + QStringLiteral(".deleted");
    for (int n = 1; QFileInfo::exists(settingsPath + name) || QFileInfo(settingsPath + name).isSymLink(); ++n)
        name = folderName(i) + QStringLiteral(".deleted") + QString::number(n);
    return name;
}

// True when every folder of the tree at path (links not followed) lets its entries be removed, so
// that a removal does not stop half-way; a missing folder is removed already. The link itself
// counts as removable only as an entry of a folder, never as the tree's root.
bool removableTree(const QString& path)
{
    const QFileInfo root(path);
    if (root.isSymLink()) return false;
    if (!root.exists()) return true;
    if (!root.isDir() || !root.isWritable() || !root.isExecutable()) return false;
    QDirIterator it(path, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo folder = it.nextFileInfo();
        if (!folder.isWritable() || !folder.isExecutable()) return false;
    }
    return true;
}

}  // namespace

CRestorePoints::CRestorePoints(const QString& settingsPath) : m_sSettingsPath(settingsPath) {}

QString CRestorePoints::Folder(int i) const { return m_sSettingsPath + folderName(i) + "/"; }

QString CRestorePoints::ProjectPath(int i) const { return Folder(i) + "undo" + CProjectFile::kExtension; }

bool CRestorePoints::PrepareFolder(int i) const
{
    if (i < 0 || i > CProjectFile::kMaxUndoLevel) return false;
    const QString folder = m_sSettingsPath + folderName(i);
    // Whatever an earlier run left here must not mix with the new restore point.
    return CProjectFile::RemoveDir(folder) && QDir().mkpath(folder);
}

bool CRestorePoints::WriteThumbnail(int i, const unsigned short* rgb) const
{
    if (!rgb) return false;
    return CSafeFile::Replace(Folder(i) + "undo.dat", reinterpret_cast<const char*>(rgb), kThumbBytes);
}

bool CRestorePoints::ReadThumbnail(const QString& folder, unsigned short* rgb)
{
    QFile file(folder + "/undo.dat");
    if (!rgb || !CPathGuard::OpenRegular(file)) return false;
    file.read(reinterpret_cast<char*>(rgb), kThumbBytes);  // a short file fills only the start
    return true;
}

bool CRestorePoints::WriteDateTime(int i, const QString& text) const
{
    CIniStore ini(Folder(i) + "datetime.ini");
    ini.SetValue("datetime", text);
    return ini.Sync();
}

QString CRestorePoints::ReadDateTime(const QString& folder)
{
    return CIniStore(folder + "/datetime.ini").String("datetime");
}

bool CRestorePoints::ComposePictures(const unsigned short* picture, int w, int h, int W, int H, int background,
                                     std::vector<unsigned short>& boxed, unsigned short* thumb)
{
    if (!picture || !thumb || w <= 0 || h <= 0 || W <= 0 || H <= 0) return false;
    const QSize fitted = FitSize(w, h, W, H);
    const int sw = std::clamp(fitted.width(), 1, W), sh = std::clamp(fitted.height(), 1, H);
    std::unique_ptr<unsigned short[]> scaled(new (std::nothrow) unsigned short[std::size_t(sw) * sh * 3]);
    if (!scaled) return false;
    try {
        boxed.assign(std::size_t(W) * H * 3, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    MP_MT_zoomPreviewPicture(picture, scaled.get(), float(sw), float(sh), float(sw), float(w), float(h), 0.0f, 0.0f,
                             float(w), float(h));
    const unsigned short bg[3] = {static_cast<unsigned short>(((background >> 16) & 0xFF) * 256),
                                  static_cast<unsigned short>(((background >> 8) & 0xFF) * 256),
                                  static_cast<unsigned short>((background & 0xFF) * 256)};
    for (std::size_t p = 0; p < std::size_t(W) * H; ++p) std::memcpy(&boxed[p * 3], bg, sizeof bg);
    const int left = (W - sw) / 2, top = (H - sh) / 2;
    for (int y = 0; y < sh; ++y)
        std::memcpy(&boxed[(std::size_t(top + y) * W + left) * 3], &scaled[std::size_t(y) * sw * 3],
                    std::size_t(sw) * 3 * sizeof(unsigned short));
    MP_MT_zoomPreviewPicture(boxed.data(), thumb, float(kThumbWidth), float(kThumbHeight), float(kThumbWidth), float(W),
                             float(H), 0.0f, 0.0f, float(W), float(H));
    return true;
}

QStringList CRestorePoints::DeleteAllFolders() const
{
    // Only the program's own folders: a user's "templates" beside them is not a restore point.
    static const QRegularExpression kName(QStringLiteral("^temp\\d+(\\.deleted\\d*)?$"));
    QStringList deleted;
    const QDir settings(m_sSettingsPath);
    if (m_sSettingsPath.isEmpty() || !settings.exists()) return deleted;
    const QStringList names =
        settings.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (int n = 0; n < names.size(); ++n) {
        if (kName.match(names[n]).hasMatch()) {
            const QString path = settings.filePath(names[n]);
            CProjectFile::RemoveDir(path);
            std::cout << "removeDir: " << path.toLocal8Bit().constData() << std::endl;
            deleted << path;
        }
        CProgress::AddMessage(17, float(n + 1) / float(names.size()));
    }
    return deleted;
}

void CRestorePoints::AddItem(const unsigned short* thumbnail, int index, const QString& dateTime)
{
    SEntry entry;
    entry.index = index;
    entry.serial = ++m_iLastSerial;
    entry.dateTime = dateTime;
    entry.thumbnail.assign(std::size_t(kThumbValues), 0);
    if (thumbnail) std::copy(thumbnail, thumbnail + kThumbValues, entry.thumbnail.begin());
    m_vEntries.push_back(std::move(entry));
    m_iNewest = index;
}

bool CRestorePoints::DeleteItem(int i)
{
    const int count = EntryAmount();
    if (i < 0 || i >= count) return false;
    // All or nothing: a folder half removed or a gap in the numbering would let an entry load another
    // entry's snapshot. The folder is set aside first, the later ones are renamed down (and back up
    // should one refuse), and only then is the set-aside folder removed, which the check before makes
    // sure can finish.
    const QString folder = m_sSettingsPath + folderName(i);
    if (!QFileInfo(m_sSettingsPath).isWritable() || !removableTree(folder)) return false;
    QDir settings(m_sSettingsPath);
    const QString aside = asideName(m_sSettingsPath, i);
    const bool setAside = QFileInfo::exists(folder);
    if (setAside && !settings.rename(folderName(i), aside)) return false;
    for (int j = i + 1; j < count; ++j) {
        if (settings.rename(folderName(j), folderName(j - 1))) continue;
        for (int k = j - 1; k > i; --k) settings.rename(folderName(k - 1), folderName(k));
        if (setAside) settings.rename(aside, folderName(i));
        return false;
    }
    // Should the removal still stop, the rest waits under its set-aside name for the sweep at the end.
    if (setAside) CProjectFile::RemoveDir(m_sSettingsPath + aside);
    m_vEntries.erase(m_vEntries.begin() + i);
    for (int j = i; j < EntryAmount(); ++j) m_vEntries[j].index = j;
    m_iNewest = EntryAmount() - 1;
    return true;
}

void CRestorePoints::Reset()
{
    if (!m_bKeep) m_vEntries.clear();
    m_iNewest = -1;
    m_bKeep = false;
}

qint64 CRestorePoints::UsedBytes() const
{
    qint64 total = 0;
    for (int i = 0; i < EntryAmount(); ++i) {
        QDirIterator it(m_sSettingsPath + folderName(i), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) total += it.nextFileInfo().size();
    }
    return total;
}

qint64 CRestorePoints::FreeBytes() const
{
    if (freeSpaceSource()) return freeSpaceSource()(m_sSettingsPath);
    return QStorageInfo(m_sSettingsPath).bytesAvailable();
}

void CRestorePoints::SetFreeSpaceSource(std::function<qint64(const QString&)> source)
{
    freeSpaceSource() = std::move(source);
}

int CRestorePoints::AutoDeleteAmount(int limit, double minFreeGB) const
{
    const double used = double(UsedBytes()) / kGB, free = double(FreeBytes()) / kGB;
    const int k = EntryAmount() - 1;
    if (used <= 0 || free <= 0 || (free >= minFreeGB && k < limit) || k < 1) return -1;
    const int overLimit = k >= limit ? k - limit + 1 : 0;
    const int forSpace = free < minFreeGB ? int(std::floor((minFreeGB - free) / (used / double(k + 1)))) : 0;
    return std::max(overLimit, forSpace);
}

int CRestorePoints::DeleteOldest(int limit, double minFreeGB, int amount, const std::function<void()>& deleted)
{
    int done = 0;
    while (done < amount && EntryAmount() > 1) {
        const double used = double(UsedBytes()) / kGB, free = double(FreeBytes()) / kGB;
        const int k = EntryAmount() - 1;
        if (used <= 0 || free <= 0 || !(free < minFreeGB || k >= limit)) break;
        if (!DeleteItem(0)) break;
        ++done;
        if (deleted) deleted();
        CProgress::AddMessage(17, float(done) / float(amount));
    }
    CProgress::AddMessage(17, 1.0f);
    return done;
}

int CRestorePoints::LimitFromIndex(int index)
{
    static const int kLimits[6] = {1, 5, 10, 20, 50, 134217727};
    return index >= 0 && index < 6 ? kLimits[index] : 1;
}

QSize CRestorePoints::PictureSize(const QSize& screen)
{
    const int width = screen.height() / 3;
    return QSize(width, width * 3 / 4);
}

QSize CRestorePoints::FitSize(int w, int h, int W, int H)
{
    // A box or a picture without sides leaves nothing to fit: the smallest picture there is.
    if (W < 1 || H < 1 || w < 1 || h < 1) return QSize(1, 1);
    float fw = float(w), fh = float(h);
    while (fw > float(W) || fh > float(H)) {
        fw *= 0.9999f;
        fh *= 0.9999f;
    }
    // Far from the box's aspect the short side rounds to 0.
    return QSize(std::max(1, int(std::floor(fw + 0.5f))), std::max(1, int(std::floor(fh + 0.5f))));
}

QString CRestorePoints::IconName(int level)
{
    if (level < 0) return QStringLiteral("UndoLaden");
    if (level >= 10) return QStringLiteral("UndoLaden10p");
    return QString::asprintf("UndoLaden%02d", level + 1);
}

QString CRestorePoints::DateTimeText(const QDateTime& when, const QLocale& language)
{
    return language.toString(when.date(), QStringLiteral("ddd MMM d yyyy")) + " - " +
           when.time().toString(QStringLiteral("HH:mm:ss"));
}
