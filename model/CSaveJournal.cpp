#include "CSaveJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "CBackgroundRemoval.h"
#include "CSafeFile.h"

namespace {

constexpr const char* kHeader = "brelvio save journal 1";
constexpr const char* kEnd = "end";

bool exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Removes a file or link, or a folder tree without following links; true when path is gone.
bool removePath(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir())) return QFile::remove(path);
    return CBackgroundRemoval::RemoveDir(path);
}

QString folderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    return folder.isEmpty() ? QStringLiteral(".") : folder;
}

}  // namespace

CSaveJournal::CSaveJournal(const QString& journalPath, const QString& baseFolder)
    : m_sJournalPath(journalPath), m_sBaseFolder(baseFolder.isEmpty() ? QStringLiteral(".") : baseFolder)
{
}

QString CSaveJournal::AsideName(const QString& target, int n) { return target + QStringLiteral(".old-%1").arg(n); }

void CSaveJournal::Rename(const QString& pending, const QString& target, EOldFolder old)
{
    m_vEntries.append({true, old == EOldFolder::eSetAside, pending, target});
}

void CSaveJournal::Remove(const QString& path) { m_vEntries.append({false, false, path, QString()}); }

QStringList CSaveJournal::Pending() const
{
    QStringList pending;
    for (const SEntry& e : m_vEntries)
        if (e.rename) pending << e.from;
    return pending;
}

bool CSaveJournal::apply(const QVector<SEntry>& entries)
{
    bool ok = true;
    QSet<QString> folders;
    QStringList asides;
    for (const SEntry& e : entries) {
        if (!e.rename) {
            if (!removePath(e.from)) ok = false;
            folders.insert(folderOf(e.from));
            continue;
        }
        // Done already when an earlier attempt got past this entry.
        if (!exists(e.from)) continue;
        // A folder is renamed only over a missing or empty one: the old tree goes first.
        const QFileInfo target(e.to);
        const bool overFolder = QFileInfo(e.from).isDir() && target.isDir() && !target.isSymLink();
        folders.insert(folderOf(e.to));
        if (overFolder && e.setAside) {
            int n = 1;
            while (exists(AsideName(e.to, n))) ++n;
            const QString aside = AsideName(e.to, n);
            if (!CSafeFile::Rename(e.to, aside)) {
                ok = false;
            } else if (!CSafeFile::Rename(e.from, e.to)) {
                // Back where it was, for a later attempt to find the entry as before.
                CSafeFile::Rename(aside, e.to);
                ok = false;
            } else {
                asides << aside;
            }
        } else if (overFolder && !CBackgroundRemoval::RemoveDir(e.to)) {
            ok = false;
        } else if (!CSafeFile::Rename(e.from, e.to)) {
            ok = false;
        }
    }
    for (const QString& folder : folders) CSafeFile::SyncPath(folder);
    // Only once the new folders are on the disk in their places.
    for (const QString& aside : asides) CBackgroundRemoval::Start(aside);
    return ok;
}

bool CSaveJournal::Commit()
{
    const QDir base(m_sBaseFolder);
    QByteArray text = QByteArray(kHeader) + "\n";
    QSet<QString> folders;
    for (const SEntry& e : m_vEntries) {
        text += e.rename ? "R\t" : "D\t";
        text += QFile::encodeName(base.relativeFilePath(e.from)).toPercentEncoding();
        if (e.rename) {
            text += "\t" + QFile::encodeName(base.relativeFilePath(e.to)).toPercentEncoding();
            // The pending names must be on the disk before the journal that points at them.
            folders.insert(folderOf(e.from));
        }
        text += "\n";
    }
    text += QByteArray(kEnd) + "\n";
    for (const QString& folder : folders) CSafeFile::SyncPath(folder);
    if (!CSafeFile::Replace(m_sJournalPath, text.constData(), text.size())) return false;
    if (!apply(m_vEntries)) return false;
    QFile::remove(m_sJournalPath);
    CSafeFile::SyncPath(folderOf(m_sJournalPath));
    return true;
}

bool CSaveJournal::Recover(const QString& journalPath, const QString& baseFolder)
{
    QFile file(journalPath);
    if (!QFileInfo(journalPath).isFile() || QFileInfo(journalPath).isSymLink()) return !exists(journalPath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A journal is a few lines per file of the project; anything far larger is not one.
    if (file.size() > (qint64(1) << 24)) return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    if (lines.size() < 3 || lines.first() != kHeader) return false;

    const QDir base(baseFolder.isEmpty() ? QStringLiteral(".") : baseFolder);
    const QString root = QDir::cleanPath(base.absolutePath());
    // Entries name paths below the base folder; one that leads elsewhere is not the program's.
    const auto resolve = [&](const QByteArray& field, QString& path) {
        const QString relative = QFile::decodeName(QByteArray::fromPercentEncoding(field));
        if (relative.isEmpty() || QDir::isAbsolutePath(relative)) return false;
        path = QDir::cleanPath(root + "/" + relative);
        return path.startsWith(root + "/");
    };
    QVector<SEntry> entries;
    bool ended = false;
    for (int i = 1; i < lines.size() && !ended; ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        SEntry e;
        if (lines[i] == kEnd) {
            ended = true;
        } else if (fields.size() == 3 && fields[0] == "R") {
            e.rename = true;
            if (!resolve(fields[1], e.from) || !resolve(fields[2], e.to)) return false;
            entries.append(e);
        } else if (fields.size() == 2 && fields[0] == "D") {
            if (!resolve(fields[1], e.from)) return false;
            entries.append(e);
        } else {
            return false;
        }
    }
    if (!ended || !apply(entries)) return false;
    QFile::remove(journalPath);
    CSafeFile::SyncPath(folderOf(journalPath));
    return true;
}
