// libFuzzer target: a transfer file ("Data.lif") of any content is read as the program reads the one the
// host plug-in hands over. Whatever it holds, the paths it lets through must keep their folders: the import
// and export folders lie in the transfer folder, every image in the import folder, the export image is one
// plain file name; a value is never taken as anything but text.
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "CPathGuard.h"
#include "CTransferFile.h"

namespace {

const QString kFolder = QStringLiteral("/nonexistent/brelviofilter");

bool inside(const QString& folder, const QString& path)
{
    const QString f = QDir::cleanPath(folder), p = QDir::cleanPath(path);
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The reader runs in the program beside its windows; here on the offscreen platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CTransferFile t = CTransferFile::Parse(text, kFolder + QStringLiteral("/Data.lif"));
    if (!t.m_sImportPath.isEmpty() && !inside(kFolder, t.m_sImportPath)) __builtin_trap();
    if (!t.m_sExportPath.isEmpty() && !inside(kFolder, t.m_sExportPath)) __builtin_trap();
    for (const QString& image : t.m_slImages)
        if (!inside(t.m_sImportPath.isEmpty() ? kFolder : t.m_sImportPath, image)) __builtin_trap();
    if (!t.m_sExportImage.isEmpty() && CPathGuard::PlainFileName(t.m_sExportImage) != t.m_sExportImage)
        __builtin_trap();
    (void)t.Description();
    (void)t.Transfer();
    return 0;
}
