#include "CSendTo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CPathGuard.h"
#include "PlatformIpc.h"

QString CSendTo::Extension(int exportFormat)
{
    switch (exportFormat) {
    case 0: return QStringLiteral(".tif");
    case 1: return QStringLiteral(".jpg");
    default: return QStringLiteral(".tiff");
    }
}

int CSendTo::SlotOf(const QString& application)
{
    if (application == QLatin1String("Photoshop")) return 1;
    if (application == QLatin1String("Lightroom")) return 2;
    if (application == QLatin1String("Photoshop Elements")) return 3;
    return -1;
}

QString CSendTo::TempFolder()
{
    // The temporary folder is shared by every user: the folder carries the user's id, and one that
    // someone else made first is refused rather than trusted (PrepareExportFolder).
    return QDir::tempPath() + QStringLiteral("/BrelvioExport-%1/").arg(::getuid());
}

bool CSendTo::PrepareExportFolder(const QString& folder)
{
    QString path = folder;
    // A trailing "/" would make the check below follow a link of the folder's name.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    if (!Platform::MakePrivateFolder(QFile::encodeName(path).toStdString())) {
        std::cout << "Refused export folder (not a private folder of this user): " << path.toLocal8Bit().constData()
                  << std::endl;
        return false;
    }
    const QDir dir(path);
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")},
                                                   QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        struct stat info {};
        const QByteArray name = QFile::encodeName(file.filePath());
        if (::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        std::cout << "Remove File: " << file.filePath().toLocal8Bit().constData() << std::endl;
        ::unlink(name.constData());
    }
    return true;
}

CSendTo::STarget CSendTo::Target(const SHandOver& handOver, const QString& mergedName, const QString& masterPath,
                                 const SExportOptions& options, const QString& givenExtension, const QDateTime& now,
                                 const QString& tempFolder)
{
    QString name = CPathGuard::PlainFileName(mergedName);
    if (name.isEmpty()) name = QStringLiteral("MyImage");
    QString folder = tempFolder;
    QString extension = givenExtension;
    bool useExportFolder = !options.sourceFolder;
    if (options.sourceFolder) {
        QString source = handOver.sourcePath.isEmpty() ? masterPath : handOver.sourcePath;
        source.replace(QLatin1Char('\\'), QLatin1Char('/'));
        folder = source.left(source.lastIndexOf(QLatin1Char('/')) + 1);
        std::cout << "MasterPath: " << folder.toLocal8Bit().constData() << std::endl;
        if (!options.prefix.isEmpty()) name = options.prefix + QLatin1Char('_') + name;
        if (!options.suffix.isEmpty()) name = name + QLatin1Char('_') + options.suffix;
        std::cout << "MasterName: " << name.toLocal8Bit().constData() << std::endl;
        // A source without a folder part would write into the working folder: the export folder instead.
        if (folder.isEmpty()) {
            folder = tempFolder;
            useExportFolder = true;
        }
    }
    STarget target;
    if (useExportFolder && !handOver.FilterMode() && !PrepareExportFolder(folder)) {
        target.write = false;
        target.refusal = ERefusal::eExportFolder;
        target.folder = folder;
        return target;
    }
    if (handOver.FilterMode()) {
        folder = handOver.exportPath + QLatin1Char('/');
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString exportImage = CPathGuard::PlainFileName(handOver.exportImage);
        const int dot = exportImage.lastIndexOf(QLatin1Char('.'));
        name = dot < 0 ? exportImage : exportImage.left(dot);
        extension = dot < 0 ? QString() : exportImage.mid(dot);
        if (handOver.exportPath.isEmpty()) {
            target.write = false;
            target.refusal = ERefusal::eNoExportFolder;
            return target;
        }
    }
    target.folder = folder;
    const auto taken = [](const QString& path) {
        QString written = path;
        written.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
        // A link that leads nowhere is taken too: writing through it would create its target.
        return QFileInfo::exists(written) || QFileInfo(written).isSymLink();
    };
    // Long exposure names are shortened to the file system's limit; the stamp, the number and the ending stay.
    target.path = folder + CPathGuard::FitFileName(name, extension);
    if (!handOver.FilterMode() && taken(target.path)) {
        const QString stamp = now.toString(QStringLiteral("_yyyyMMdd_hhmmss"));
        target.path = folder + CPathGuard::FitFileName(name, stamp + extension);
        // Two sends within one second: the stamp alone would name the first one's file again.
        for (int n = 1; taken(target.path); ++n)
            target.path = folder + CPathGuard::FitFileName(name, stamp + QStringLiteral("_%1").arg(n) + extension);
    }
    // Only a file of the folder is written: the folder must be absolute, and no link of that name may
    // lead out of it.
    QString written = target.path;
    written.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
    if (!CPathGuard::Contains(folder, written)) {
        std::cout << "Refused target outside its folder: " << target.path.toLocal8Bit().constData() << std::endl;
        target.path.clear();
        target.write = false;
        target.refusal = ERefusal::eOutsideFolder;
    }
    return target;
}

QString CSendTo::SentFile(const QString& path)
{
    QString file = path;
    file.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
    return QDir::toNativeSeparators(file);
}
