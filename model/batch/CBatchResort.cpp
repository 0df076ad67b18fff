/*
 * Copies the files of a series under new names in two stages. Plan works out every target path and
 * refuses the files when the target folder is unusable, without touching the disk beyond looking;
 * Run then makes the series folder if needed and passes each copy to copyOne. An original is
 * deleted only after copyOne has returned true for it. A failure is recorded and the loop goes on,
 * so one bad file does not stop the rest, and Describe turns each record into a line of text.
 */
#include "CBatchResort.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace {

constexpr int kValueCount = 6;  // series number, image number, then four zeros

QString text(const char* key) { return QCoreApplication::translate("CBatchResort", key); }

// Pads but never cuts: 7 in three digits gives "007", while 1234 stays "1234".
QString padded(int value, int digits) { return QString::number(value).rightJustified(digits, QLatin1Char('0')); }

// A free name beside target for the copy in progress: hidden, in the same folder, so the rename stays there.
QString temporaryName(const QString& target)
{
    const QFileInfo info(target);
    // "/out/A_01.jpg" gives "/out/.A_01.jpg.resort", then the same with "-1", "-2" and so on while
    // the name is taken.
    const QString base = info.path() + QLatin1String("/.") + info.fileName() + QLatin1String(".resort");
    QString name = base;
    // exists() follows links and is false for one that leads nowhere, so links are tested
    // separately.
    for (int k = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++k)
        name = base + QLatin1Char('-') + QString::number(k);
    return name;
}

bool removeIfThere(const QString& path) { return !QFileInfo::exists(path) || QFile::remove(path); }

}  // namespace

QString CBatchResort::AllowedCharacters()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$");
}

QString CBatchResort::FilterMask(const QString& text)
{
    const QString allowed = AllowedCharacters();
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only the index moves on; c still holds the high half, which is not an allowed character,
        // so the pair yields a single "_".
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;  // one character
        out += allowed.contains(c, Qt::CaseSensitive) ? c : QLatin1Char('_');
    }
    return out;
}

QString CBatchResort::NameFromMask(const QString& mask, int series, int image)
{
    const QString m = FilterMask(mask);
    const int values[kValueCount] = {series, image, 0, 0, 0, 0};
    QString name;
    int fields = 0;
    for (int i = 0; i < m.size();) {
        if (m[i] != QLatin1Char('#')) {
            name += m[i++];
            continue;
        }
        int run = 0;
        while (i < m.size() && m[i] == QLatin1Char('#')) ++run, ++i;
        // Series 7 and image 12 under "Name_###_##" give "Name_007_12". Adjacent "#" form one
        // field, so any other character is needed to separate two numbers.
        name += padded(fields < kValueCount ? values[fields] : 0, run);
        ++fields;
    }
    // Both lines apply to a mask without a field: "Shot" becomes "Shot_007_12", while "S#" gets
    // only the image number and becomes "S7_12".
    if (fields == 0) name += QLatin1Char('_') + padded(series, 3);
    if (fields <= 1) name += QLatin1Char('_') + padded(image, 2);
    return name;
}

QString CBatchResort::FolderName(const QString& title)
{
    QString name = title;
    // Starts true so that an empty title, which never enters the loop, is replaced as well.
    bool onlyDots = true;
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('_');
        if (c != QLatin1Char('.')) onlyDots = false;
    }
    // "", "." and ".." would name the target itself or its parent.
    if (onlyDots) name = QString(std::max<qsizetype>(1, name.size()), QLatin1Char('_'));
    return name;
}

CBatchResort::CBatchResort(SOptions options, CopyStep copy) : m_options(std::move(options)), m_copy(std::move(copy))
{
    m_options.mask = FilterMask(m_options.mask);
    if (!m_copy) m_copy = [](const QString& source, const QString& target) { return QFile::copy(source, target); };
}

CBatchResort::SPlan CBatchResort::Plan(int series, const QString& title, const QStringList& files) const
{
    SPlan plan;
    QString target = m_options.targetFolder;
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo targetInfo(target);
    // The absolute path is required so that the copies cannot depend on the working folder.
    const bool targetUsable = !target.isEmpty() && targetInfo.isAbsolute() && targetInfo.isDir();
    plan.folder = target.endsWith(QLatin1Char('/')) ? target : target + QLatin1Char('/');
    if (m_options.subfolderPerSeries) {
        plan.folder += FolderName(title) + QLatin1Char('/');
        // Only the last folder level is ever made; the target folder itself must exist already.
        plan.makeFolder = targetUsable;
    }
    int image = 0;
    for (const QString& source : files) {
        ++image;  // every file counts, also one that will not be copied
        const QString fileName = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
        // The extension runs from the last dot, which it includes: "a.b.jpg" keeps ".jpg", and a
        // name without a dot gets none.
        const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
        const QString extension = dot >= 0 ? fileName.mid(dot) : QString();
        const SCopy copy{source, plan.folder + NameFromMask(m_options.mask, series, image) + extension};
        if (targetUsable)
            plan.copies.append(copy);
        else
            plan.failures.append({EFailure::eFolder, source, plan.folder});
    }
    return plan;
}

CBatchResort::SResult CBatchResort::Run(const SPlan& plan) const
{
    SResult result;
    result.failures = plan.failures;
    bool folderThere = true;
    // A series with nothing to copy leaves no empty folder behind.
    if (plan.makeFolder && !plan.copies.isEmpty()) {
        QDir().mkdir(plan.folder);  // an existing folder is no error
        // The folder is looked up afterwards because mkdir also returns false when it exists
        // already.
        folderThere = QFileInfo(plan.folder).isDir();
    }
    for (const SCopy& copy : plan.copies) {
        if (!folderThere) {
            result.failures.append({EFailure::eFolder, copy.source, plan.folder});
            continue;
        }
        if (!copyOne(copy, result.failures)) continue;
        ++result.copied;
        if (!m_options.deleteOriginals) continue;
        if (QFile::remove(copy.source))
            ++result.deleted;
        else
            result.failures.append({EFailure::eDelete, copy.source, copy.target});
    }
    return result;
}

bool CBatchResort::copyOne(const SCopy& copy, QVector<SFailure>& failures) const
{
    const QFileInfo target(copy.target);
    // A link that leads nowhere also occupies the name, although exists() is false for it.
    if (target.exists() || target.isSymLink()) {
        failures.append({EFailure::eTargetExists, copy.source, copy.target});
        return false;
    }
    // Read before copying, so that both later size checks compare with the same value.
    const qint64 size = QFileInfo(copy.source).size();
    const QString part = temporaryName(copy.target);
    if (!m_copy(copy.source, part)) {
        removeIfThere(part);
        failures.append({EFailure::eCopy, copy.source, copy.target});
        return false;
    }
    // A missing source reports size 0, which an empty copy would match, so the source must also
    // still be a file.
    if (QFileInfo(part).size() != size || !QFileInfo(copy.source).isFile()) {
        removeIfThere(part);
        failures.append({EFailure::eIncomplete, copy.source, copy.target});
        return false;
    }
    // QFile::rename does not replace an existing file: a file of the name made meanwhile stays.
    if (!QFile::rename(part, copy.target)) {
        removeIfThere(part);
        failures.append(
            {QFileInfo::exists(copy.target) ? EFailure::eTargetExists : EFailure::eRename, copy.source, copy.target});
        return false;
    }
    // The source goes only when its copy is in place under the new name with the source's size.
    const QFileInfo placed(copy.target);
    if (!placed.isFile() || placed.size() != size) {
        failures.append({EFailure::eIncomplete, copy.source, copy.target});
        return false;
    }
    return true;
}

QString CBatchResort::Describe(const SFailure& f)
{
    switch (f.kind) {
    case EFailure::eFolder:
        // The two-argument arg() fills both places in one pass, so a "%2" inside a source path is
        // not replaced by the target.
        return text("Zielordner fehlt oder kann nicht angelegt werden, nicht kopiert: %1 -> %2")
            .arg(f.source, f.target);
    case EFailure::eTargetExists:
        return text("Zieldatei existiert bereits, nicht kopiert: %1 -> %2").arg(f.source, f.target);
    case EFailure::eCopy: return text("Datei konnte nicht kopiert werden: %1 -> %2").arg(f.source, f.target);
    case EFailure::eIncomplete: return text("Kopie unvollständig und entfernt: %1 -> %2").arg(f.source, f.target);
    case EFailure::eRename:
        return text("Kopie konnte nicht umbenannt werden und wurde entfernt: %1 -> %2").arg(f.source, f.target);
    case EFailure::eDelete: return text("Originaldatei konnte nicht gelöscht werden: %1").arg(f.source);
    }
    return QString();
}
