// libFuzzer target: a project of any content is opened as the main window opens it (frame check,
// then every participant; here the document). Input: the project file, timeline.ini, CMap0000.dat
// and MWMap0000.dat, separated by the four bytes FF 00 FF 00. Nothing may read or write outside its buffers, and
// an opened document must hold what its keys say.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CEngineMessages.h"
#include "CExposureSeries.h"
#include "CKernelThreads.h"
#include "CProjectFile.h"
#include "MP_Engine.h"

namespace {

void writeFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static const bool ready =
        (CKernelThreads::Register(), CEngineMessages::Register(), MP_UI_Init("", 2) >= 0, folder.isValid());
    if (!ready) return 0;
    // Part k runs from starts[k] to ends[k].
    static const std::uint8_t kMark[4] = {0xFF, 0x00, 0xFF, 0x00};
    std::vector<std::size_t> starts{0}, ends;
    for (std::size_t i = 0; i + 4 <= size && starts.size() < 4; ++i)
        if (std::equal(kMark, kMark + 4, data + i)) {
            ends.push_back(i);
            starts.push_back(i + 4);
            i += 3;
        }
    ends.push_back(size);
    const QString project = folder.path() + "/P.brelvio", dataFolder = folder.path() + "/P.data";
    QDir(dataFolder).removeRecursively();
    QDir().mkpath(dataFolder + "/temp0");
    const QString names[4] = {project, dataFolder + "/timeline.ini", dataFolder + "/CMap0000.dat",
                              dataFolder + "/MWMap0000.dat"};
    for (std::size_t part = 0; part < starts.size(); ++part)
        writeFile(names[part], data + starts[part], ends[part] - starts[part]);

    const CProjectFile::SOpened opened = CProjectFile::ReadFrame(project);
    if (opened.status != CProjectFile::EStatus::eOk) return 0;
    if (opened.frame.saveMode < 0 || opened.frame.saveMode > CProjectFile::kMaxSaveMode) __builtin_trap();
    if (opened.undoLevel < -1 || opened.undoLevel > 0) __builtin_trap();  // only temp0 is there
    CExposureSeries::s_iProjectSaveMode = opened.frame.saveMode;
    CExposureSeries series;
    const bool loaded = CProjectFile::LoadParticipants(project);
    if (!loaded && !series.m_vExposures.isEmpty()) __builtin_trap();  // a refused project leaves nothing
    if (series.m_vExposures.size() > 19) __builtin_trap();
    return 0;
}
