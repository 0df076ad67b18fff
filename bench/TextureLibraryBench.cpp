// The texture library loading every family: one add-on asks for all six, every slot of the table is
// marked as needed (as the operator catalogue marks the sliders' ranges), and the files of TEXTURE_DIR
// are read from the page cache (one warm-up load first). Prints "library_ms", the MiB of the files read
// and the texture memory the slots hold afterwards.
//
// Usage: bench_TextureLibraryBench TEXTURE_DIR (the data folder's "textures/", all files drawn)
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <iostream>

#include "CAddonRegistry.h"
#include "CEngineSession.h"
#include "CTextureLibrary.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "MP_Textures.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TEXTURE_DIR\n", argv[0]);
        return 2;
    }
    QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');

    QTemporaryDir home;
    const QString addons = home.path() + "/settings/Addons/";
    QDir().mkpath(addons);
    {
        QSettings package(addons + "all.qladdon", QSettings::IniFormat);
        package.beginGroup("Addon");
        package.setValue("family", 0);
        package.setValue("majorversion", 5);
        package.setValue("minorversion", 52);
        package.setValue("buildversion", 2653);
        for (const char* key : {"textures_2d", "textures_an", "textures_li", "textures_nat", "textures_cd0", "textures_cd2"})
            package.setValue(key, true);
    }
    QSettings(addons + "all.ini", QSettings::IniFormat).setValue("Amount", 1);
    CAddonRegistry registry(home.path() + "/settings/");
    registry.AddonLoadAllInformation();

    CEngineSession::Start(folder, QThread::idealThreadCount());
    MP_UI_SetShowExecuteKernelOutput(0);
    CTextureLibrary library(registry);
    double bytes = 0;
    int missing = 0;
    for (const CTextureLibrary::SRow& r : CTextureLibrary::Table()) {
        MP_UI_SetTextureNeeded(r.slot, 1);
        const QFileInfo f(folder + r.fileName);
        if (f.isFile()) bytes += double(f.size());
        else ++missing;
    }
    if (missing) {
        std::fprintf(stderr, "%d texture files missing in %s\n", missing, argv[1]);
        return 1;
    }
    library.LoadAllTextures();  // warm-up: every file in the page cache
    library.FreeAllTextures();
    const double start = MP_UI_GetActualTime();
    library.LoadAllTextures();
    const double ms = MP_UI_CalcTimeDifference(start);
    std::cout << "library_ms " << ms << "\nfiles_mib " << bytes / 1048576.0 << "\ntexture_memory_mib "
              << MP_UI_GetTextureMemory() / 1048576.0 << std::endl;
    library.FreeAllTextures();
    MP_UI_Release();
    return 0;
}
