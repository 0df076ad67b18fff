/*
 * Starts and releases the engine, decides whether it calculates on the CPU or on an OpenCL GPU,
 * and gives access to a few of its run-time switches. The decision sets up the CPU first and then
 * works through the OpenCL steps, each of which runs only if those before it succeeded; a failure
 * ends with CPU mode forced. A separate checker process goes first, so that a crash in it ends
 * that process and not this one.
 */
#include "CEngineSession.h"

#include <QProcess>

#include "MP_Engine.h"
#include "MP_Settings.h"
#include "OpenCLManager.h"

namespace {

constexpr double kCpuBudgetBytes = 1073741824.0;
const char* const kRule = "_____________________________________________________________";  // 61 underscores

}  // namespace

void CEngineSession::Start(const QString& textureFolder, int threadCount)
{
    MP_UI_Init(textureFolder.toLocal8Bit().constData(), threadCount);
}

QString CEngineSession::TextureFolder() { return QString::fromLocal8Bit(MP_texturePath); }

int CEngineSession::IdealThreadCount() { return MP_UI_GetIdealThreadCount(); }

void CEngineSession::Release() { MP_UI_Release(); }

// Returns the checker's exit code, or -1 if it doesn't start, overruns or crashes. Starting and
// finishing each get the full timeout, so the call can block for about twice timeoutMs, plus a
// second after a kill.
int CEngineSession::RunChecker(const QString& checkerProgram, int timeoutMs)
{
    QProcess checker;
    checker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    checker.setStandardOutputFile(QProcess::nullDevice());
    checker.start(checkerProgram, QStringList());
    if (!checker.waitForStarted(timeoutMs)) return -1;
    if (!checker.waitForFinished(timeoutMs)) {
        checker.kill();
        // Waits for the killed process to end, so that the QProcess isn't destroyed while it still
        // runs.
        checker.waitForFinished(1000);
        return -1;
    }
    if (checker.exitStatus() != QProcess::NormalExit) return -1;
    return checker.exitCode();
}

int CEngineSession::DecideCalculationMode(const QString& checkerProgram, int checkerTimeoutMs, std::ostream& log)
{
    log << kRule << "\n"
        << "Checking availability of calculation methods\n";
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, kCpuBudgetBytes);
    log << "CPU -> possible maximum picture size: " << MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_CPU)
        << " Megapixel\n";

    int errorFlag = 0;
    // Without a checker program OpenCL isn't tried at all, and the result is CPU mode.
    if (checkerProgram.isEmpty()) {
        errorFlag = -1;
    } else {
        const int checkerCode = RunChecker(checkerProgram, checkerTimeoutMs);
        log << "OpenCLCheck.exe = " << checkerCode << "\n";
        if (checkerCode != 0) errorFlag = -1;
    }
    // Stays null after a failed check, so each use of manager below has to remain behind errorFlag
    // == 0.
    OpenCLManager* manager = errorFlag == 0 ? OpenCLManager::getInstance() : nullptr;
    if (errorFlag == 0 && !manager->LoadOpenCL_DLL()) errorFlag = -1;
    if (errorFlag == 0) {
        const int result = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
        log << "g_OpenCLManager.setMaxMemAllocSize finished, error: " << result << "\n";
        if (result != 0) errorFlag = -1;
    }
    if (errorFlag == 0) {
        log << "call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)\n";
        MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
        log << "OpenCL GPU -> possible maximum picture size: "
            << MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) << " Megapixel\n";
        log << "call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)\n";
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        log << "call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)\n";
        if (manager->init(MP_CALCMODE_OPENCL_GPU) != 0) errorFlag = -1;
    }
    log << "siErrorFlag: " << errorFlag << "\n";
    if (errorFlag != 0) {
        log << "OpenCL init failed\n";
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        // GPU mode may have been set before init failed; without a budget it falls back to the CPU.
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        log << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n";
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        log << "OpenCL init successful\n";
        log << "call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)\n";
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    log << kRule << "\n"
        << "OpenCL initialisation finished\n";
    log.flush();
    return errorFlag;
}

bool CEngineSession::InputBlocked()
{
    // One of the three conditions is enough to block input. The animation mode counts only at
    // exactly 1, the preview mode at any positive value.
    return MP_UI_GetBlockUserMode() != 0 || MP_UI_GetAnimMode() == 1 || MP_UI_GetShowPreviewGenerationMode() > 0;
}

void CEngineSession::SignalKeyPressed() { MP_UI_SetKeyPressedMode(1); }

bool CEngineSession::ShowTimingLines() { return MP_UI_GetShowExecuteKernelOutput() != 0; }
