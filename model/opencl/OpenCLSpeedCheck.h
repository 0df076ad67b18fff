#pragma once
// The kernel speed check of the OpenCL manager: times kernels on the CPU code and through OpenCL,
// sets the per-kernel speed flags, and reads and writes them with the start counter in kernel.ini.
// Part of the OpenCLManager façade, whose header describes every call.
#include <QString>

class OpenCLKernelRunner;
class OpenCLKeptBuffers;
struct MP_Params;

class OpenCLSpeedCheck {
public:
    // runner: runs the measured kernels; keptBuffers: released when the measurement ends.
    OpenCLSpeedCheck(OpenCLKernelRunner& runner, OpenCLKeptBuffers& keptBuffers);
    OpenCLSpeedCheck(const OpenCLSpeedCheck&) = delete;
    OpenCLSpeedCheck& operator=(const OpenCLSpeedCheck&) = delete;

    // OpenCLManager::kernelSpeedFromSettings and kernelSpeedToSettings on the kernel.ini at iniPath.
    static bool fromSettings(const QString& iniPath);
    static void toSettings(const QString& iniPath);
    // OpenCLManager::compareKernelSpeeds, checkKernelSpeed and calcPixelPerKernelPack.
    void compareKernelSpeeds();
    bool checkKernelSpeed(const char* name, int width, int height, void* source, void* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, bool uploadSource,
                          bool readResult, double copyTime);
    static void calcPixelPerKernelPack();

private:
    // A whole run of the runner with the progress of a measurement (none).
    int run(const char* name, unsigned width, unsigned height, void* source, void* destination,
            unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params, bool uploadSource,
            bool readResult);

    OpenCLKernelRunner& m_runner;
    OpenCLKeptBuffers& m_keptBuffers;
};
