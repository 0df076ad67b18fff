#include "CAddonRegistry.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "CIniStore.h"
#include "CPathGuard.h"
#include "CBackgroundRemoval.h"
#include "CSafeFile.h"
#include "CSaveJournal.h"
#include "IPrompt.h"
#include "Platform.h"

namespace {

constexpr const char* kBoxStyle = "QPushButton{min-width:50px; min-height: 20px}";
constexpr const char* kPackageFilter = "Quillon Addon (*.qladdon)";
const QString kUnderscores = QString(61, QLatin1Char('_'));

QString tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// The files of folder matching pattern, in name order; broken links included so that they can be refused.
QFileInfoList filesOf(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::System, QDir::Name);
}

// The size a start-up check compares: the file's size when it opens for reading, else 0, as 32 bits. Only a
// regular file counts: the path comes from an index file, and opening a FIFO named there would wait for a
// writer for ever (it is opened without blocking and its type checked before anything is read).
qint32 sizeOf(const QString& path, bool* regular = nullptr)
{
    if (regular) *regular = true;
    if (path.isEmpty()) return 0;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (regular) *regular = false;
        return 0;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return 0;
    const bool isRegular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (regular) *regular = isRegular;
    return isRegular ? static_cast<qint32>(st.st_size) : 0;
}

// Index and package files are read only when they are regular files (a FIFO, a device or a socket named
// "*.ini" would hang or flood the reader) of a size an index can have: 16 MiB hold far more than the
// 128 add-ons' entries.
constexpr qint64 kMaxIndexBytes = qint64(1) << 24;
bool readableIndex(const QString& path, QString* why)
{
    const QFileInfo f(path);
    if (!f.exists()) return true;  // a missing file reads as empty
    if (!f.isFile()) {
        *why = QStringLiteral("not a regular file");
        return false;
    }
    if (f.size() > kMaxIndexBytes) {
        *why = QStringLiteral("%1 bytes").arg(f.size());
        return false;
    }
    return true;
}

// The entries 0..amount-1 of an add-on index that the file holds a key of ("name%d", "size%d", "remove%d",
// "checksize%d"), in ascending order. An entry without any key does nothing in any step that reads the
// index, so walking these is walking 0..amount-1 without the steps that find nothing: a damaged Amount
// (2,147,483,647) then costs no more than the keys that are there.
std::vector<int> indexEntries(const CIniStore& index, int amount)
{
    static const QRegularExpression kEntryKey(QStringLiteral("^(?:name|size|remove|checksize)(0|[1-9][0-9]{0,9})$"));
    std::vector<int> entries;
    for (const QString& key : index.Keys()) {
        const QRegularExpressionMatch m = kEntryKey.match(key);
        if (!m.hasMatch()) continue;
        bool ok = false;
        const qint64 j = m.captured(1).toLongLong(&ok);
        if (ok && j < amount) entries.push_back(int(j));
    }
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

// Copies the regular file source into target (created or truncated) and flushes it to the disk.
bool copySynced(const QString& source, const QString& target)
{
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray chunk;
    while (!in.atEnd()) {
        chunk = in.read(qint64(1) << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) return false;
        if (out.write(chunk) != chunk.size()) return false;
    }
    return in.error() == QFileDevice::NoError && out.flush() && ::fsync(out.handle()) == 0;
}

// A folder key of a package: empty (the package's own folder) or a relative path without ".." that stays
// inside packageFolder with its links followed.
bool insideFolder(const QString& packageFolder, QString relative)
{
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.isEmpty()) return true;
    static const QRegularExpression kDrive(QStringLiteral("^[A-Za-z]:"));
    if (relative.startsWith(QLatin1Char('/')) || kDrive.match(relative).hasMatch()) return false;
    for (const QString& part : relative.split(QLatin1Char('/')))
        if (part == QLatin1String("..")) return false;
    return CPathGuard::Contains(QDir::cleanPath(packageFolder), QDir::cleanPath(packageFolder + relative), true);
}

// A file-name key of a package: one plain file name.
bool plainName(const QString& name) { return !name.isEmpty() && CPathGuard::PlainFileName(name) == name; }

// A message box with the single button "Ok"; nothing without a prompt. Plain text unless richText.
void tell(IPrompt* prompt, IPrompt::EIcon icon, const QString& title, const QString& text, bool richText = false)
{
    if (!prompt) return;
    IPrompt::SQuestion q;
    q.icon = icon;
    q.title = title;
    q.text = text;
    q.richText = richText;
    q.buttons = {tr("Ok")};
    q.styleSheet = QString::fromLatin1(kBoxStyle);
    prompt->Ask(q);
}

// A name from a package as rich text: escaped, and cut at kShownName characters ("...") so that a huge one
// cannot hold the box up while it is laid out.
constexpr qsizetype kShownName = 200;
QString shownName(const QString& name)
{
    return name.size() <= kShownName ? name.toHtmlEscaped() : name.left(kShownName).toHtmlEscaped() + "...";
}

bool sameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

}  // namespace

qint64 sAddon::VersionNumber() const
{
    return qint64(m_iMajorVersion) * 10000000 + qint64(m_iMinorVersion) * 100000 + qint64(m_iBuildVersion);
}

qint64 CAddonRegistry::ProgramVersionNumber()
{
    return qint64(Platform::kVersionMajor) * 10000000 + qint64(Platform::kVersionMinorNumber) * 100000 +
           Platform::kVersionBuild;
}

CAddonRegistry::CAddonRegistry(const QString& settingsPath) : m_sSettingsPath(settingsPath) {}

void CAddonRegistry::SetLog(std::function<void(const QString&)> log) { m_log = std::move(log); }

void CAddonRegistry::log(const QString& line) const
{
    if (m_log)
        m_log(line);
    else
        std::cout << line.toLocal8Bit().constData() << std::endl;
}

QString CAddonRegistry::IndexFileOf(const QString& packageName) const
{
    const int dot = packageName.lastIndexOf(QLatin1Char('.'));
    return AddonFolder() + (dot >= 0 ? packageName.left(dot) : packageName) + QStringLiteral(".ini");
}

void CAddonRegistry::AddonLoadToStructure(const QString& path, sAddon* record)
{
    if (!record) return;
    *record = sAddon();
    if (!QFileInfo(path).isFile()) return;
    const CIniStore ini(path);
    const auto text = [&](const char* key, QString& field) {
        const QVariant v = ini.Value(QStringLiteral("Addon/") + key);
        if (v.isValid()) field = v.toString();
    };
    const auto flag = [&](const char* key, bool& field) {
        const QVariant v = ini.Value(QStringLiteral("Addon/") + key);
        if (v.isValid()) field = v.toBool();
    };
    const auto number = [&](const char* key, int& field) {
        const QString k = QStringLiteral("Addon/") + key;
        if (ini.Value(k).isValid()) field = ini.Int(k);
    };
    text("name", record->m_sName);
    flag("textures_2d", record->m_bTextures2d);
    flag("textures_3d", record->m_bTextures3d);
    flag("textures_an", record->m_bTexturesAn);
    flag("textures_li", record->m_bTexturesLi);
    flag("textures_nat", record->m_bTexturesNat);
    flag("textures_cd0", record->m_bTexturesCd0);
    flag("textures_cd2", record->m_bTexturesCd2);
    text("ppxml", record->m_sPPXml);
    text("settings", record->m_sSettings);
    text("textures", record->m_sTextures);
    text("xml", record->m_sXml);
    text("presets", record->m_sPresets);
    number("hash", record->m_iHash);
    number("addonversion", record->m_iAddonVersion);
    number("family", record->m_iFamily);
    number("majorversion", record->m_iMajorVersion);
    number("minorversion", record->m_iMinorVersion);
    number("buildversion", record->m_iBuildVersion);
}

// ----- Start-up ------------------------------------------------------------------------------------------

QString CAddonRegistry::StagingJournal() const { return StagingFolder() + QStringLiteral("install.journal"); }

bool CAddonRegistry::indexUsable(const QString& path) const
{
    QString why;
    if (readableIndex(path, &why)) return true;
    log(QStringLiteral(" Addon index %1 -> refused: %2").arg(path, why));
    return false;
}

std::vector<int> CAddonRegistry::entriesOf(const CIniStore& index, int amount) const
{
    std::vector<int> entries = indexEntries(index, amount);
    // A count beyond the entries the file holds is damage: the entries that are there are read, and the
    // count is told once.
    if (amount > 0 && (entries.empty() || entries.back() < amount - 1))
        log(QStringLiteral(" Addon index %1 -> Amount %2, %3 entries present").arg(index.Path()).arg(amount).arg(
            entries.size()));
    return entries;
}

bool CAddonRegistry::finishStaging()
{
    const QString staging = StagingFolder();
    const QFileInfo folder(staging);
    if (!folder.exists() && !folder.isSymLink()) return true;
    bool ok = true;
    const QFileInfo journal(StagingJournal());
    if (journal.exists() || journal.isSymLink()) {
        // The installation had committed: its renames are finished.
        ok = CSaveJournal::Recover(StagingJournal(), m_sSettingsPath);
        log(ok ? QStringLiteral(" Addon installation completed: ") + staging
               : QStringLiteral(" Addon installation could not be completed: ") + staging);
    } else {
        // Killed before the commit: the installed add-ons were never touched.
        log(QStringLiteral(" Addon installation discarded: ") + staging);
    }
    if (ok && !CBackgroundRemoval::RemoveDir(staging)) ok = false;
    return ok;
}

void CAddonRegistry::AddonCleanupFiles()
{
    // First what an interrupted installation left: finished when it had committed, else removed, so that
    // the presets and textures below are judged by the indexes of whole add-ons only.
    finishStaging();

    QStringList candidates;
    for (const QString& folder : {TexturesFolder(), SettingsFolder()})
        for (const QFileInfo& f : filesOf(folder, QStringLiteral("*.*"))) candidates << folder + f.fileName();

    log(QStringLiteral("Removing unused Addon files..."));
    for (const QFileInfo& indexFile : filesOf(AddonFolder(), QStringLiteral("*.ini"))) {
        const QString path = AddonFolder() + indexFile.fileName();
        if (!indexUsable(path)) continue;
        const CIniStore index(path);
        if (!index.Value(QStringLiteral("Amount")).isValid()) continue;
        for (int i : entriesOf(index, index.Int(QStringLiteral("Amount")))) {
            if (candidates.isEmpty()) break;
            const QString name = index.String(QStringLiteral("name%1").arg(i));
            if (!name.isEmpty()) candidates.removeAll(name);
        }
    }
    for (const QString& path : std::as_const(candidates)) {
        log(QStringLiteral(" Removing: ") + path);
        QFile::remove(path);
    }

    log(QStringLiteral("Removing unused Addon directories..."));
    for (const QString& folder : {TexturesFolder(), SettingsFolder(), XmlFolder(), AddonFolder()}) {
        if (!filesOf(folder, QStringLiteral("*.*")).isEmpty()) continue;
        QDir().rmdir(folder);
        log(folder);
    }
    log(kUnderscores);
}

void CAddonRegistry::verify(const QString& packageName, sAddon& record) const
{
    if (record.m_iFamily != 0 || record.VersionNumber() > ProgramVersionNumber()) {
        record.m_iStatus = eIncompatible;
        return;
    }
    if (!indexUsable(IndexFileOf(packageName))) return;
    const CIniStore index(IndexFileOf(packageName));
    if (!index.Value(QStringLiteral("Amount")).isValid()) return;
    const int amount = index.Int(QStringLiteral("Amount"));
    if (amount <= 0) return;
    record.m_iStatus = eAccepted;
    record.m_bValid = true;
    for (int j : entriesOf(index, amount)) {
        const QVariant check = index.Value(QStringLiteral("checksize%1").arg(j));
        if (!check.isValid() || !check.toBool()) continue;
        const QString path = index.String(QStringLiteral("name%1").arg(j));
        // An entry to be checked without a recorded size is not trusted: -1 matches no file.
        const qint32 expected = index.Int(QStringLiteral("size%1").arg(j), -1);
        bool regular = true;
        const qint32 actual = sizeOf(path, &regular);
        if (!regular) log(QStringLiteral(" Addon File %1 -> not a regular file").arg(path));
        if (expected != actual) {
            record.m_bValid = false;
            record.m_iStatus = eChangedFiles;
            log(QStringLiteral(" Addon File %1 -> wrong size: %2/%3").arg(path).arg(expected).arg(actual));
            return;
        }
    }
}

void CAddonRegistry::AddonLoadAllInformation()
{
    log(QStringLiteral("Loading Addons..."));
    m_aSlots.fill(sAddon());
    const QFileInfoList packages = filesOf(AddonFolder(), QStringLiteral("*.qladdon"));
    for (int i = 0; i < packages.size() && i < kSlots; ++i) {
        sAddon& slot = m_aSlots[size_t(i)];
        const QString name = packages[i].fileName();
        AddonLoadToStructure(AddonFolder() + name, &slot);
        verify(name, slot);
        log(QStringLiteral(" Addon '%1' %2").arg(slot.m_sName, slot.m_bValid ? "accepted" : "rejected"));
    }
    log(kUnderscores);
}

// ----- The slots -----------------------------------------------------------------------------------------

const sAddon& CAddonRegistry::Slot(int slot) const
{
    static const sAddon kReset;
    return slot >= 0 && slot < kSlots ? m_aSlots[size_t(slot)] : kReset;
}

bool CAddonRegistry::AddonIsValid(int slot) const { return Slot(slot).m_bValid; }

QString CAddonRegistry::AddonGetXmlName(int slot) const { return Slot(slot).m_sPPXml; }

QString CAddonRegistry::AddonGetPresetPrefix(int slot) const { return Slot(slot).m_sPresets; }

bool CAddonRegistry::InUse(int slot) const { return Slot(slot).m_bValid || Slot(slot).m_iStatus != 0; }

int CAddonRegistry::SlotsInUse() const
{
    int n = 0;
    for (int i = 0; i < kSlots; ++i) n += InUse(i) ? 1 : 0;
    return n;
}

QStringList CAddonRegistry::TextureFamilies() const
{
    const std::pair<bool sAddon::*, const char*> kFamilies[] = {
        {&sAddon::m_bTextures2d, "2d_"},   {&sAddon::m_bTexturesAn, "an_"},   {&sAddon::m_bTexturesLi, "li_"},
        {&sAddon::m_bTexturesNat, "nat_"}, {&sAddon::m_bTexturesCd0, "cd0_"}, {&sAddon::m_bTexturesCd2, "cd2_"}};
    QStringList families;
    for (const auto& [flag, family] : kFamilies)
        for (const sAddon& a : m_aSlots)
            if (a.m_bValid && a.*flag) {
                families << QString::fromLatin1(family);
                break;
            }
    return families;
}

QString CAddonRegistry::TextureOverride(const QString& fileName) const
{
    if (!plainName(fileName)) return QString();
    const QFileInfo f(TexturesFolder() + fileName);
    return f.isFile() && !f.isSymLink() ? f.filePath() : QString();
}

// ----- Commands ------------------------------------------------------------------------------------------

QString CAddonRegistry::compatibilityText() const
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME"),
                                       QCoreApplication::translate("Program", "VERSION_NORMAL"));
}

bool CAddonRegistry::AddonImport(QString path)
{
    if (path.isEmpty()) return false;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const IPrompt::EIcon warning = IPrompt::EIcon::eWarning;
    sAddon a;
    AddonLoadToStructure(path, &a);
    if (a.m_iFamily != 0 || a.m_iHash != Platform::kAddonIdentification) {
        tell(m_pPrompt, warning, tr("Warnung"), tr("Dieses Addon ist nicht kompatibel zu") + " " + compatibilityText());
        return false;
    }
    if (a.VersionNumber() > ProgramVersionNumber()) {
        tell(m_pPrompt, warning, tr("Warnung"),
             tr("Dieses Addon benötigt mindestens die Programmversion") +
                 QString::asprintf(" V%d.%d.%d", a.m_iMajorVersion, a.m_iMinorVersion, a.m_iBuildVersion) + "\r\n\r\n" +
                 tr("Ihre Programmversion ist") + " " + Platform::kVersionText);
        return false;
    }

    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const QString D = AddonFolder();

    // Every file name and folder the package gives is checked before anything is written.
    const auto refuse = [&](const QString& why) {
        tell(m_pPrompt, warning, tr("Warnung"), tr("Das Addon wurde nicht importiert:") + "\r\n\r\n" + why);
        return false;
    };
    // The installed package file itself: its folder keys name the package's own layout, not the add-on
    // folders, so importing it again would drop its presets and textures from the index (and the next start
    // would delete them). It stays as it is.
    if (sameFile(path, D + name)) {
        tell(m_pPrompt, IPrompt::EIcon::eInformation, tr("Addon importieren"),
             name + "\r\n\r\n" + tr("Dieses Addon ist bereits installiert. Es wurde nichts verändert."));
        return false;
    }
    if (!plainName(a.m_sPPXml)) return refuse(tr("Ungültiger Dateiname der Effektdatei:") + " " + a.m_sPPXml);
    if (!a.m_sPresets.isEmpty() && !plainName(a.m_sPresets))
        return refuse(tr("Ungültiger Name der Voreinstellungen:") + " " + a.m_sPresets);
    for (const QString& relative : {a.m_sXml, a.m_sSettings, a.m_sTextures})
        if (!insideFolder(folder, relative))
            return refuse(tr("Der Ordner liegt nicht im Ordner des Addons:") + " " + relative);

    struct SCopy {
        QString source;
        QString destination;
    };
    std::vector<SCopy> copies{{folder + name, D + name},
                              {folder + a.m_sXml + "/" + a.m_sPPXml, D + "xml/" + a.m_sPPXml}};
    const size_t c1 = copies.size();
    for (const QFileInfo& f : filesOf(folder + a.m_sSettings, QStringLiteral("*.ini")))
        copies.push_back({f.filePath(), D + "settings/" + f.fileName()});
    const size_t c2 = copies.size();
    for (const QFileInfo& f : filesOf(folder + a.m_sTextures, QStringLiteral("*.dat")))
        copies.push_back({f.filePath(), D + "textures/" + f.fileName()});
    QStringList missing;
    for (const SCopy& c : copies) {
        const QFileInfo source(c.source);
        // Only regular files are copied, never through a link.
        if (source.isSymLink()) return refuse(tr("Das Addon enthält eine Verknüpfung:") + " " + c.source);
        if (!source.isFile()) missing << c.source;
    }
    const QString notCopied = tr("Folgende Dateien konnten nicht kopiert werden:") + "\r\n";
    if (!missing.isEmpty()) return refuse(notCopied + missing.join("\r\n"));

    // The new files go into the staging folder first; one journal then renames all of them and the index
    // into place, so that an installation or upgrade killed at any moment leaves the old add-on or the new
    // one, never a mix (the next start finishes a committed journal or removes the staging folder).
    if (!finishStaging()) return refuse(notCopied + StagingFolder());
    const QString staging = StagingFolder();
    const auto stagedOf = [&](const QString& destination) { return staging + destination.mid(D.size()); };
    const QStringList subFolders = {QString(), QStringLiteral("xml/"), QStringLiteral("settings/"),
                                    QStringLiteral("textures/")};
    for (const QString& sub : subFolders) {
        QDir().mkpath(D + sub);
        QDir().mkpath(staging + sub);
    }
    QStringList failed;
    for (const SCopy& c : copies) {
        // A folder where a file goes cannot be replaced by a rename.
        const QFileInfo destination(c.destination);
        if ((destination.isDir() && !destination.isSymLink()) ||
            !CSafeFile::Replace(stagedOf(c.destination),
                                [&](const QString& pending) { return copySynced(c.source, pending); }))
            failed << c.destination;
    }
    const QString indexPath = IndexFileOf(name);
    if (failed.isEmpty()) {
        CIniStore index(stagedOf(indexPath));
        index.SetValue(QStringLiteral("Amount"), int(copies.size()));
        for (size_t i = 0; i < copies.size(); ++i) {
            index.SetValue(QStringLiteral("name%1").arg(i), copies[i].destination);
            index.SetValue(QStringLiteral("size%1").arg(i), sizeOf(stagedOf(copies[i].destination)));
            index.SetValue(QStringLiteral("remove%1").arg(i), i < 2);
            index.SetValue(QStringLiteral("checksize%1").arg(i), i < c1 || i >= c2);
        }
        if (!index.Sync() || !CSafeFile::SyncPath(stagedOf(indexPath))) failed << indexPath;
    }
    if (!failed.isEmpty()) {
        // Nothing installed was touched.
        CBackgroundRemoval::RemoveDir(staging);
        return refuse(notCopied + failed.join("\r\n"));
    }
    CSaveJournal journal(StagingJournal(), m_sSettingsPath);
    for (const SCopy& c : copies) journal.Rename(stagedOf(c.destination), c.destination);
    journal.Rename(stagedOf(indexPath), indexPath);  // the index last
    if (!journal.Commit()) {
        // Not committed: nothing was replaced. Committed but not applied in full: the next start finishes it.
        if (!QFileInfo::exists(StagingJournal())) CBackgroundRemoval::RemoveDir(staging);
        return refuse(notCopied + indexPath);
    }
    CBackgroundRemoval::RemoveDir(staging);
    tell(m_pPrompt, IPrompt::EIcon::eInformation, tr("Addon importiert"),
         tr("Das Addon wurde erfolgtreich importiert.") + "\r\n\r\n\r\n" + tr("NEUSTART erforderlich:") + "\r\n\r\n" +
             tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."));
    m_slImported.removeAll(name);
    m_slImported << name;
    return true;
}

void CAddonRegistry::ImportCommand(const QString& startFolder)
{
    if (!m_pPrompt) return;
    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eOpenFile;
    q.title = tr("Addon importieren");
    q.path = startFolder;
    q.filter = q.selectedFilter = QString::fromLatin1(kPackageFilter);
    AddonImport(m_pPrompt->AskFiles(q).value(0));
}

void CAddonRegistry::RemoveCommand()
{
    if (!m_pPrompt) return;
    const IPrompt::EIcon warning = IPrompt::EIcon::eWarning;
    const QString D = AddonFolder();
    if (SlotsInUse() == 0 || filesOf(D, QStringLiteral("*.qladdon")).isEmpty()) {
        tell(m_pPrompt, warning, tr("Warnung"), tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    IPrompt::SFileQuestion fq;
    fq.mode = IPrompt::EFileMode::eOpenFile;
    fq.title = tr("Addon entfernen");
    fq.path = D;
    fq.filter = fq.selectedFilter = QString::fromLatin1(kPackageFilter);
    QString chosen = m_pPrompt->AskFiles(fq).value(0);
    if (chosen.isEmpty()) return;
    chosen.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = chosen.mid(chosen.lastIndexOf(QLatin1Char('/')) + 1);
    if (!plainName(name)) return;

    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eQuestion;
    q.title = tr("Addon entfernen");
    q.text = name + "\r\n\r\n" + tr("Wollen Sie das Addon wirklich entfernen?");
    q.buttons = {tr("Ja"), tr("Nein")};
    q.defaultButton = 1;
    q.escapeButton = 1;
    q.styleSheet = QString::fromLatin1(kBoxStyle);
    if (m_pPrompt->Ask(q) != 0) return;

    const QString indexPath = IndexFileOf(name);
    const auto noIndex = [&] {
        tell(m_pPrompt, warning, tr("Warnung"),
             name + "\r\n\r\n" + tr("Für dieses Addon wurde keine gültige Indexdatei gefunden. Es wurde nichts entfernt."));
    };
    if (!QFileInfo(indexPath).isFile() || !indexUsable(indexPath)) return noIndex();
    QStringList doomed;
    {
        const CIniStore index(indexPath);
        const int amount = index.Value(QStringLiteral("Amount")).isValid() ? index.Int(QStringLiteral("Amount")) : 0;
        if (amount <= 0) return noIndex();
        const QStringList folders = {QDir::cleanPath(D), QDir::cleanPath(XmlFolder()),
                                     QDir::cleanPath(SettingsFolder()), QDir::cleanPath(TexturesFolder())};
        for (int i : entriesOf(index, amount)) {
            const QVariant remove = index.Value(QStringLiteral("remove%1").arg(i));
            QString file = index.String(QStringLiteral("name%1").arg(i));
            if (!remove.isValid() || !remove.toBool() || file.isEmpty()) continue;
            file = QDir::cleanPath(file.replace(QLatin1Char('\\'), QLatin1Char('/')));
            // Only files directly inside "Addons/" or one of its sub-folders are deleted.
            const QFileInfo f(file);
            if (!f.isAbsolute() || !folders.contains(f.path()) || !plainName(f.fileName()) ||
                !CPathGuard::Contains(folders[0], file)) {
                tell(m_pPrompt, warning, tr("Warnung"),
                     name + "\r\n\r\n" +
                         tr("Die Indexdatei nennt eine Datei außerhalb des Addon-Ordners. Es wurde nichts entfernt.") +
                         "\r\n" + file);
                return;
            }
            doomed << file;
        }
    }
    // A file another package's index still names (an operator file of the same name) stays for that package.
    for (const QFileInfo& other : filesOf(D, QStringLiteral("*.ini"))) {
        if (D + other.fileName() == indexPath || !indexUsable(D + other.fileName())) continue;
        const CIniStore index(D + other.fileName());
        for (int i : entriesOf(index, index.Int(QStringLiteral("Amount")))) {
            if (doomed.isEmpty()) break;
            const QString file = index.String(QStringLiteral("name%1").arg(i));
            if (!file.isEmpty()) doomed.removeAll(QDir::cleanPath(file));
        }
    }
    QStringList failed;
    for (const QString& file : std::as_const(doomed))
        if ((QFileInfo(file).exists() || QFileInfo(file).isSymLink()) && !QFile::remove(file)) failed << file;
    if (!QFile::remove(indexPath)) failed << indexPath;
    if (!failed.isEmpty()) {
        tell(m_pPrompt, warning, tr("Warnung"),
             tr("Folgende Dateien konnten nicht entfernt werden:") + "\r\n" + failed.join("\r\n"));
        return;
    }
    tell(m_pPrompt, IPrompt::EIcon::eInformation, tr("Addon entfernt"),
         tr("Das Addon wurde erfolgtreich entfernt.") + "\r\n\r\n\r\n" + tr("NEUSTART erforderlich:") + "\r\n\r\n" +
             tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    m_slRemoved.removeAll(name);
    m_slRemoved << name;
}

QString CAddonRegistry::InformationText() const
{
    if (SlotsInUse() == 0 && m_slImported.isEmpty() && m_slRemoved.isEmpty())
        return tr("Es konnten keine importierten Addons gefunden werden.").toHtmlEscaped();
    QString t;
    for (int i = 0; i < kSlots; ++i) {
        if (!InUse(i)) continue;
        const sAddon& a = m_aSlots[size_t(i)];
        t += a.m_bValid && a.m_iStatus == 0 ? QStringLiteral("<font color=\"#5fbf5f\">")
                                            : QStringLiteral("<font color=\"#bf5f5f\">");
        t += tr("Addon") + " -> " + shownName(a.m_sName) + " - ";
        if (a.m_iStatus == eAccepted)
            t += " " + tr("aktiv");
        else if (a.m_iStatus == eIncompatible)
            t += " " + tr("deaktiviert") + " - " + tr("erfordert") + " " + compatibilityText() + " " +
                 Platform::kVersionText;
        else
            t += " " + tr("deaktiviert") + " - " + tr("veränderte Dateien wurden festgestellt.");
        t += QStringLiteral("</font><br/><br/>");
    }
    if (!m_slImported.isEmpty() || !m_slRemoved.isEmpty()) {
        t += QStringLiteral("<br/><font color=\"#bfbf5f\">") + tr("NEUSTART erforderlich") +
             QStringLiteral("</font><br/><br/>");
        for (const QString& name : m_slImported)
            t += QStringLiteral("<font color=\"#5fbf5f\">") + shownName(name) + " - " + tr("Aktivierung") +
                 QStringLiteral("</font><br/><br/>");
        for (const QString& name : m_slRemoved)
            t += QStringLiteral("<font color=\"#bf5f5f\">") + shownName(name) + " - " + tr("Deaktivierung") +
                 QStringLiteral("</font><br/><br/>");
    }
    return t;
}

void CAddonRegistry::InfoCommand()
{
    tell(m_pPrompt, IPrompt::EIcon::eInformation, tr("Addon Information"), InformationText(), true);
}
