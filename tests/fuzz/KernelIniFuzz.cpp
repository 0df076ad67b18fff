// libFuzzer target: kernel.ini of any content is read as at start-up; the start counter must stay
// in its range 0..19 whatever the file holds.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "OpenCLManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static const bool ready = (OpenCLManager::setUserFolder(folder.path()), folder.isValid());
    if (!ready) return 0;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("kernel.ini")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    OpenCLManager::getInstance()->kernelSpeedFromSettings();
    if (forceCPU_MP_loaded < 0 || forceCPU_MP_loaded > 19) __builtin_trap();
    return 0;
}
