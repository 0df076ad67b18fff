/*
 * Copies files and folder trees, formats text into bounded buffers and turns byte counts into
 * readable sizes. The functions share no state; CopyPath calls itself for each entry of a folder,
 * and StrPrintF hands its arguments to StrPrintFV, so the buffer rules live in one place.
 */
#include "HelperUtils.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "HelperMath.h"

namespace Helper {

bool CopyPath(const QString& source, const QString& destination, bool overwrite)
{
    const QFileInfo sourceInfo(source);
    if (sourceInfo.isDir()) {
        const QFileInfo destInfo(destination);
        const QString name = destInfo.fileName();
        QDir parent = destInfo.dir();
        // mkdir makes one level only, so the folder above the destination must exist; a folder
        // already there is kept and merged into.
        if (!parent.exists(name) && !parent.mkdir(name)) return false;
        const QDir dir(source);
        const QStringList entries = dir.entryList(
            QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString& entry : entries) {
            if (!CopyPath(source + "/" + entry, destination + "/" + entry, overwrite)) return false;
        }
        return true;
    }
    if (QFileInfo::exists(destination)) {
        if (!overwrite) return true;
        // QFile::copy refuses an existing target, so the old file has to go first.
        if (!QFile::remove(destination)) return false;
    }
    return QFile::copy(source, destination);
}

QString GetAppDataPath() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

int StrPrintF(char* buffer, std::size_t capacity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int r = StrPrintFV(buffer, capacity, format, args);
    va_end(args);
    return r;
}

int StrPrintFV(char* buffer, std::size_t capacity, const char* format, va_list args)
{
    if (buffer == nullptr) capacity = 0;  // measure only: vsnprintf may not write through a null buffer
    return std::vsnprintf(buffer, capacity, format, args);
}

QString CreateMemorySizeString(unsigned long bytes)
{
    const float m = static_cast<float>(bytes) / 1048576.0f;
    // The unit is chosen before rounding: 1536 MB becomes 1.5 GB, and 1000 MB is divided by 1024
    // and shows as 1 GB.
    const bool giga = m >= 1000.0f;
    const float value = MathRound(giga ? m / 1024.0f : m, 1);
    return QString("%1 %2").arg(static_cast<double>(value), 0, 'g', 6).arg(giga ? "GB" : "MB");
}

}  // namespace Helper
