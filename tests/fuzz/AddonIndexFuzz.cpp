// libFuzzer target: an add-on index of any content is read by the start-up steps, the clean-up of unused
// add-on files and the verification of the installed add-ons, beside an installed package, its operator
// file, a preset and a texture. Whatever the index holds (counts up to 2,147,483,647, names of any file),
// a start reads only what the file holds, deletes nothing outside the add-on folders and ends soon. The
// text "ADDONS/" in an input stands for the add-on folder of the run.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "CAddonRegistry.h"

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(content);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir home;
    static int round = 0;
    if (!home.isValid()) return 0;
    const QString settings = home.path() + QStringLiteral("/Brelvio 5/");
    const QString addons = settings + QStringLiteral("Addons/");
    // A package and index of a name of their own each round: the INI reader keeps the files it read by
    // name, and a same-sized file written within its clock's step would be taken from there.
    const QString name = QStringLiteral("p%1").arg(++round);
    QDir(addons).removeRecursively();
    for (const char* sub : {"xml", "settings", "textures"}) QDir().mkpath(addons + QString::fromLatin1(sub));
    writeFile(addons + name + QStringLiteral(".qladdon"),
              "[Addon]\nname=Fuzz\nfamily=0\nppxml=f.xml\npresets=pp_f_\n");
    writeFile(addons + QStringLiteral("xml/f.xml"), "<operators/>");
    writeFile(addons + QStringLiteral("settings/pp_f_1.ini"), "[General]\n");
    writeFile(addons + QStringLiteral("textures/2d_1.dat"), QByteArray(60, '\x7f'));
    writeFile(home.path() + QStringLiteral("/outside.txt"), "keep");
    // "ADDONS/" in the input names the add-on folder, so that entries can name the files that lie there.
    QByteArray index(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    index.replace("ADDONS/", QFile::encodeName(addons));
    writeFile(addons + name + QStringLiteral(".ini"), index);

    CAddonRegistry registry(settings);
    registry.SetLog([](const QString&) {});
    registry.AddonCleanupFiles();
    registry.AddonLoadAllInformation();
    // The clean-up deletes presets and textures only; the package, its operator file and anything outside
    // "Addons/" stay whatever the index names.
    if (!QFileInfo::exists(addons + name + QStringLiteral(".qladdon"))) __builtin_trap();
    if (!QFileInfo::exists(addons + QStringLiteral("xml/f.xml"))) __builtin_trap();
    if (!QFileInfo::exists(home.path() + QStringLiteral("/outside.txt"))) __builtin_trap();
    if (registry.SlotsInUse() > 1) __builtin_trap();
    return 0;
}
