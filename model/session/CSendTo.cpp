#include "CSendTo.h"

#include <iostream>

#include <QDir>
#include <QFileInfo>

#include "CPathGuard.h"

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

QString CSendTo::TempFolder() { return QDir::tempPath() + QStringLiteral("/BrelvioExport/"); }

CSendTo::STarget CSendTo::Target(const SHandOver& handOver, const QString& mergedName, const QString& masterPath,
                                 const SExportOptions& options, const QString& givenExtension, const QDateTime& now,
                                 const QString& tempFolder)
{
    QString name = CPathGuard::PlainFileName(mergedName);
    if (name.isEmpty()) name = QStringLiteral("MyImage");
    QString folder = tempFolder;
    QString extension = givenExtension;
    if (options.sourceFolder) {
        QString source = handOver.sourcePath.isEmpty() ? masterPath : handOver.sourcePath;
        source.replace(QLatin1Char('\\'), QLatin1Char('/'));
        folder = source.left(source.lastIndexOf(QLatin1Char('/')) + 1);
        std::cout << "MasterPath: " << folder.toLocal8Bit().constData() << std::endl;
        if (!options.prefix.isEmpty()) name = options.prefix + QLatin1Char('_') + name;
        if (!options.suffix.isEmpty()) name = name + QLatin1Char('_') + options.suffix;
        std::cout << "MasterName: " << name.toLocal8Bit().constData() << std::endl;
    } else if (!handOver.FilterMode()) {
        QDir temp(folder);
        if (temp.exists()) {
            for (const QFileInfo& file :
                 temp.entryInfoList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")}, QDir::Files, QDir::Name)) {
                std::cout << "Remove File: " << file.filePath().toLocal8Bit().constData() << std::endl;
                QFile::remove(file.filePath());
            }
        } else {
            QDir().mkpath(folder);
        }
    }
    STarget target;
    if (handOver.FilterMode()) {
        folder = handOver.exportPath + QLatin1Char('/');
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString exportImage = CPathGuard::PlainFileName(handOver.exportImage);
        const int dot = exportImage.lastIndexOf(QLatin1Char('.'));
        name = dot < 0 ? exportImage : exportImage.left(dot);
        extension = dot < 0 ? QString() : exportImage.mid(dot);
        target.write = !handOver.exportPath.isEmpty();
    }
    const auto taken = [](const QString& path) {
        QString written = path;
        written.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
        // A link that leads nowhere is taken too: writing through it would create its target.
        return QFileInfo::exists(written) || QFileInfo(written).isSymLink();
    };
    if (taken(folder + name + extension) && !handOver.FilterMode())
        target.path = folder + name + now.toString(QStringLiteral("_yyyyMMdd_hhmmss")) + extension;
    else
        target.path = folder + name + extension;
    // Only a file of the folder is written: the folder must be absolute, and no link of that name may
    // lead out of it.
    QString written = target.path;
    written.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
    if (!CPathGuard::Contains(folder, written)) {
        std::cout << "Refused target outside its folder: " << target.path.toLocal8Bit().constData() << std::endl;
        target.path.clear();
        target.write = false;
    }
    return target;
}

QString CSendTo::SentFile(const QString& path)
{
    QString file = path;
    file.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
    return QDir::toNativeSeparators(file);
}
