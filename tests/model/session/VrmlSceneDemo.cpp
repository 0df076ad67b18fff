// Writes the 3D scene of a project for a look in a VRML viewer (not a test: run by hand):
//   brelvio_vrml_demo <project.brelvio> <folder> [density 0.1] [relief depth 1] [back mode 2] [pillow 0|1]
// The project is opened and merged at full size without a window. The merge fills no depth map, so the
// demo gives the series one made from the result: its brightness, brighter standing higher. The scene
// folder is written into <folder>; the opener is not started, its command is printed.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CDocumentSession.h"
#include "CEngineMessages.h"
#include "CEngineSession.h"
#include "CExposureSeries.h"
#include "CKernelThreads.h"
#include "COptions.h"
#include "CProjectFile.h"
#include "CVrmlScene.h"
#include "IProgramLauncher.h"
#include "IPrompt.h"

namespace {

// Answers the folder question with the folder and prints every other question.
class FolderPrompt : public IPrompt {
public:
    explicit FolderPrompt(const QString& folder) : m_folder(folder) {}
    int Ask(const SQuestion& question) override
    {
        std::printf("%s: %s\n", qPrintable(question.title), qPrintable(question.text));
        return 0;
    }
    QStringList AskFiles(const SFileQuestion&, QString*) override { return {m_folder}; }

private:
    QString m_folder;
};

class PrintingLauncher : public IProgramLauncher {
public:
    bool StartDetached(const QString& program, const QStringList& arguments) override
    {
        std::printf("open with: %s \"%s\"\n", qPrintable(program), qPrintable(arguments.join("\" \"")));
        return true;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: brelvio_vrml_demo <project.brelvio> <folder> [density] [relief depth] "
                     "[back mode] [pillow 0|1]\n");
        return 2;
    }
    const QString project = QString::fromLocal8Bit(argv[1]);
    const QString folder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    CVrmlScene::SParameters p;
    if (argc > 3) p.density = std::strtof(argv[3], nullptr);
    if (argc > 4) p.reliefDepth = std::strtof(argv[4], nullptr);
    if (argc > 5) p.backMode = std::atoi(argv[5]);
    if (argc > 6) p.pillow = std::atoi(argv[6]) != 0;
    if (!QDir().mkpath(folder)) return 1;

    CKernelThreads::Register();
    CEngineMessages::Register();
    CEngineSession::Start(QString(), QThread::idealThreadCount());
    COptions::getInstance()->init();
    COptions::getInstance()->m_bPreviewBuffer = false;
    int rc = 1;
    {
        QTemporaryDir settings;
        CDocumentSession session(settings.path() + "/");
        const CProjectFile::SOpened opened = CProjectFile::ReadFrame(project);
        if (opened.status == CProjectFile::EStatus::eOk &&
            session.OpenProject(project, opened.frame) == CDocumentSession::EOpened::eOpened && session.Merge(true)) {
            int width = 0, height = 0;
            const unsigned short* merged = session.MergedBuffer(&width, &height);
            CExposureSeries* series = session.Series();
            const std::size_t pixels = std::size_t(width) * height;
            series->m_pusDepthMap = static_cast<unsigned short*>(std::malloc(pixels * 6));
            if (merged && series->m_pusDepthMap) {
                for (std::size_t i = 0; i < pixels; ++i) {
                    const unsigned short* c = merged + i * 3;
                    const unsigned v = (unsigned(c[0]) * 2 + unsigned(c[1]) * 5 + unsigned(c[2])) / 8;
                    series->m_pusDepthMap[i * 3] = series->m_pusDepthMap[i * 3 + 2] = 0;
                    series->m_pusDepthMap[i * 3 + 1] = static_cast<unsigned short>(v);
                }
                series->m_iDepthMapWidth = width;
                series->m_iDepthMapHeight = height;
                FolderPrompt prompt(folder);
                PrintingLauncher launcher;
                const CVrmlScene::SContext context{session, prompt, launcher, nullptr, true, folder, {}};
                rc = CVrmlScene::Export(context, p) == CVrmlScene::EResult::eWritten ? 0 : 1;
            }
        } else {
            std::fprintf(stderr, "the project could not be opened and merged\n");
        }
    }
    CEngineSession::Release();
    COptions::destroy();
    return rc;
}
