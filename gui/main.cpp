// The program's entry: start-up in a fixed order, the event loop, and shut-down in reverse order.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QSplashScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include "CEngineMessages.h"
#include "CEngineSession.h"
#include "CEngineState.h"
#include "CGlobalState.h"
#include "CKernelThreads.h"
#include "CMessageBoxPrompt.h"
#include "CTransferFile.h"
#include "COptions.h"
#include "HDRApplication.h"
#include "HDRDownloadedTexts.h"
#include "HDRMainWindow.h"
#include "HDRProjectRegistration.h"
#include "HDRStartupFiles.h"
#include "HDRStartupLog.h"
#include "OpenCLManager.h"
#include "Platform.h"
#include "PlatformMemory.h"

namespace {

constexpr int kSplashDelayMs = 2500;

void FreeImageErrorHandler(FREE_IMAGE_FORMAT format, const char* message)
{
    std::printf("\n*** ");
    if (format != FIF_UNKNOWN) std::printf("%s Format\n", FreeImage_GetFormatFromFIF(format));
    std::printf("%s\n", message != nullptr ? message : "");
    std::printf(" ***\n");
}

void logLine(const std::string& text) { std::cout << text << std::endl; }

void logLine(const QString& text) { logLine(text.toLocal8Bit().toStdString()); }

bool isInstallerMode(int argc, char** argv) { return argc > 1 && std::strcmp(argv[1], "-InitializeAndExit") == 0; }

// Installer mode writes the per-user files and ends. It shows nothing, so it runs on a core
// application object: an install script over SSH has no display the widget layer could open.
int initializeAndExit(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString exeFolder = QCoreApplication::applicationDirPath();
    HDRStartupFiles::WriteVersionIni(QDir::homePath(), QCoreApplication::applicationFilePath());
    HDRStartupFiles::WritePluginIni(HDRStartupFiles::UserFolder(), exeFolder);
    const QString locale = HDRStartupFiles::LocaleFromSwitch(QCoreApplication::arguments().value(2));
    if (!locale.isEmpty()) COptions::getInstance()->SetLocale(locale);
    COptions::destroy();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);
    if (isInstallerMode(argc, argv)) return initializeAndExit(argc, argv);
    // The engine's passes run on the class layer's pool and report through its sink.
    CKernelThreads::Register();
    CEngineMessages::Register();
    const double startTime = CEngineState::Now();
    const QString applicationId = HDRStartupFiles::ApplicationId();
    // A host plug-in that started a filter run waits for this process and reads the result once it has ended:
    // handed to a running instance (which takes filter runs only at its own start) the edit would be lost.
    const auto startsFilterRun = [] {
        const QStringList files =
            HDRStartupFiles::AbsoluteFileArguments(QCoreApplication::arguments().mid(1), QDir::current());
        return CTransferFile::StartsFilterRun(files.join(QLatin1Char(' ')));
    };
    auto app = std::make_unique<HDRApplication>(argc, argv, applicationId, QString(), startsFilterRun);

    const QString exeFolder = QCoreApplication::applicationDirPath();
    const QString dataFolder = HDRStartupFiles::DataFolder(exeFolder);
    const QString userFolder = HDRStartupFiles::UserFolder();
    HDRStartupFiles::WriteVersionIni(QDir::homePath(), QCoreApplication::applicationFilePath());

    const QStringList arguments =
        HDRStartupFiles::AbsoluteFileArguments(QCoreApplication::arguments().mid(1), QDir::current());
    if (arguments.isEmpty()) HDRStartupFiles::WritePluginIni(userFolder, exeFolder);

    QDir().mkpath(userFolder);
    HDRStartupLog::StartLogging(userFolder + QStringLiteral("startup.log"));
    logLine(QStringLiteral("Programm-ID: ") + applicationId);
    logLine(QStringLiteral("Programm-Version: %1.%2.%3")
                .arg(Platform::kVersionMajor)
                .arg(Platform::kVersionMinorNumber)
                .arg(Platform::kVersionBuild));

    const QString startMessage = arguments.join(QLatin1Char(' '));
    if (app->isRunning()) {
        logLine(QStringLiteral("Application already running: terminating"));
        logLine(QStringLiteral("SendMessage: ") + startMessage);
        const bool sent = app->sendMessage(startMessage);
        if (!sent) logLine(QStringLiteral("SendMessage failed: the running instance did not answer"));
        HDRStartupLog::StopLogging();
        if (!sent) std::fprintf(stderr, "The running instance of the program did not take the files.\n");
        return sent ? 0 : 1;
    }

    QDir::setCurrent(exeFolder);
    const QUrl browserPage = HDRStartupFiles::BrowserPageToOpen(dataFolder, userFolder);
    if (!browserPage.isEmpty()) HDRStartupFiles::OpenWebAddress(browserPage);
    COptions::getInstance()->init();
    QCoreApplication::installTranslator(&COptions::getInstance()->GetTranslator());
    logLine(std::string());

    const QPixmap splashPicture(dataFolder + QStringLiteral("/images/startup.png"));
    auto splash = std::make_unique<QSplashScreen>(splashPicture);
    splash->show();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("\r\n"),
                        Qt::AlignBottom | Qt::AlignHCenter, QColor(255, 255, 255, 255));
    QCoreApplication::processEvents();

    const QString operatingSystem = QString::fromUtf8(Platform::kOperatingSystemDescription);
    logLine(operatingSystem);
    logLine(QStringLiteral("QSysInfo::prettyProductName: ") + QSysInfo::prettyProductName());

    CEngineSession::Start(dataFolder + QStringLiteral("/textures/"), QThread::idealThreadCount());
    logLine("Setting IdealThreadCount: " + std::to_string(CEngineSession::IdealThreadCount()));
    const QString checker = Platform::kEnableOpenCLGpu
                                ? exeFolder + QLatin1Char('/') + QString::fromUtf8(Platform::kOpenCLCheckProgram)
                                : QString();
    const int siErrorFlag = CEngineSession::DecideCalculationMode(checker, Platform::kOpenCLCheckTimeoutMs, std::cout);
    FreeImage_SetOutputMessage(FreeImageErrorHandler);
    if (siErrorFlag == 0) {
        OpenCLManager* manager = OpenCLManager::getInstance();
        if (!manager->kernelSpeedFromSettings()) {
            manager->compareKernelSpeeds();
            manager->kernelSpeedToSettings();
        }
        manager->calcPixelPerKernelPack();
    }
    logLine(QStringLiteral("Argc: %1 Argv: ").arg(argc) + startMessage);

    // Project files open in this program, wherever it now lives; a failure has been shown and changes nothing.
    CMessageBoxPrompt registrationPrompt(nullptr);
    RegisterProjectExtension(registrationPrompt, QCoreApplication::applicationFilePath(), dataFolder);
    auto mainWindow = std::make_unique<HDRMainWindow>(siErrorFlag, startMessage, operatingSystem);
    HDRMainWindow* window = mainWindow.get();
    // The version file and status text are asked for once the window is complete; their replies
    // count their time budget from that moment.
    window->downloadedTexts()->MarkReferenceTime(window->InitDoneTime());
    window->downloadedTexts()->RequestVersionAndStatus();
    QObject::connect(app.get(), &HDRApplication::messageAvailable, window, &HDRMainWindow::receiveMessage);
    app->setRecoverySaver(window->SettingsPath(),
                          [window](const QString& path) { return window->SaveProjectFromFilePath(path); });

    QSplashScreen* splashScreen = splash.get();
    QTimer::singleShot(kSplashDelayMs, splashScreen, [splashScreen] { splashScreen->close(); });
    QTimer::singleShot(kSplashDelayMs, window, [window] { window->show(); });

    logLine(std::string(61, '_'));
    logLine(std::string("Starting..."));
    HDRStartupLog::StopLogging();
    std::cout << "Startup-Time: " << static_cast<int>(CEngineState::Since(startTime)) << " ms" << std::endl;

    // A fatal error during start-up has already ended the program's run.
    const int exitCode = app->fatalErrorOccurred() ? Platform::kCrashExitCode : app->exec();

    app->setRecoverySaver(QString(), {});
    CEngineSession::Release();
    COptions::destroy();
    OpenCLManager::destroy();
    CGlobalState::DeleteInstance();
    mainWindow.reset();
    splash.reset();
    app.reset();
    return exitCode;
}
