/*
 * Decides for the kernels of a table whether the CPU code or OpenCL is the faster way to run them.
 * compareKernelSpeeds fills a random test picture, measures what copying it to and from the device
 * costs, and sends the kernels through checkKernelSpeed, which times the same run in both modes.
 * The results land as 0 or 1 in the flags the table points to; toSettings and fromSettings carry
 * them to and from an INI file, together with a counter that calls for a new measurement after a
 * number of loads. Calculation mode and kernel output are process-wide settings that change while
 * measuring.
 */
#include "OpenCLSpeedCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CIniStore.h"
#include "MP_KernelDispatcher.h"
#include "MP_KernelSpeedFlags.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "OpenCLKeptBuffers.h"
#include "OpenCLKernelRunner.h"
#include "OpenCLManager.h"
#include "OpenCLManagerShared.h"

using namespace OpenCLShared;

// ---------------------------------------------------------------------------------------------
// Kernel speed flags

OpenCLSpeedCheck::OpenCLSpeedCheck(OpenCLKernelRunner& runner, OpenCLKeptBuffers& keptBuffers)
    : m_runner(runner), m_keptBuffers(keptBuffers)
{}

int OpenCLSpeedCheck::run(const char* name, unsigned width, unsigned height, void* source, void* destination,
                          unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params,
                          bool uploadSource, bool readResult)
{
    return m_runner.executeKernel(name, width, height, source, destination, sourceBytesPerPixel,
                                  destinationBytesPerPixel, params, -1, 0.0f, 0.0f, uploadSource, readResult);
}

// False tells the caller that no flags were loaded: there is no file, or the stored counter is
// used up. A stored 18 becomes 19 and the flags load; a stored 19 becomes 20 and they don't. A
// damaged 5000 is held to 19 and ends the same way, while -7 counts as 0 and becomes 1.
bool OpenCLSpeedCheck::fromSettings(const QString& iniPath)
{
    if (!CIniStore::Exists(iniPath)) return false;
    CIniStore ini(iniPath);
    // The stored counter is held to its range first: an edited or damaged file must neither
    // overflow the increment nor put the next measurement off by billions of starts.
    const int counter = std::clamp(ini.Int(QStringLiteral("forceCPU_MP_loaded")), 0, 19) + 1;
    if (counter > 19) {
        // Only the counter in memory is set back. The file keeps its old count until toSettings
        // writes the 0, after which 19 loads succeed before the next false.
        forceCPU_MP_loaded = 0;
        return false;
    }
    forceCPU_MP_loaded = counter;
    ini.SetValue(QStringLiteral("forceCPU_MP_loaded"), counter);
    for (const MP_KernelSpeedFlag& f : MP_KernelSpeedFlags()) *f.flag = ini.Int(QString::fromLatin1(f.iniKey));
    ini.Sync();
    return true;
}

void OpenCLSpeedCheck::toSettings(const QString& iniPath)
{
    CIniStore ini(iniPath);
    ini.SetValue(QStringLiteral("forceCPU_MP_loaded"), forceCPU_MP_loaded);
    for (const MP_KernelSpeedFlag& f : MP_KernelSpeedFlags()) ini.SetValue(QString::fromLatin1(f.iniKey), *f.flag);
    ini.Sync();
}

void OpenCLSpeedCheck::calcPixelPerKernelPack()
{
    std::printf("%s\n", kSeparator);
    std::printf("Calculating PixelPerKernelPack\n");
    // The pack size is a fixed number and nothing is timed; the next line prints what the settings
    // hand back.
    MP_UI_SetPixelPerKernelPack(8192);
    std::printf("MaxPixelPerKernelPack: %d\n", MP_UI_GetPixelPerKernelPack());
    std::printf("%s\n", kSeparator);
    std::fflush(stdout);
}

// Times one kernel in CPU mode and then in MP_CALCMODE_NONE, with the same buffers and params;
// true means the CPU is the better choice. The mode stays at MP_CALCMODE_NONE afterwards, and
// kernel output is switched on again.
bool OpenCLSpeedCheck::checkKernelSpeed(const char* name, int width, int height, void* source, void* destination,
                                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                        bool uploadSource, bool readResult, double copyTime)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    // A negative size would turn into a huge unsigned number, so it counts as 0.
    const unsigned w = static_cast<unsigned>(std::max(width, 0));
    const unsigned h = static_cast<unsigned>(std::max(height, 0));
    const unsigned sb = static_cast<unsigned>(std::max(sourceBytesPerPixel, 0));
    const unsigned db = static_cast<unsigned>(std::max(destinationBytesPerPixel, 0));

    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    double start = MP_UI_GetActualTime();
    run(name, w, h, source, destination, sb, db, params, uploadSource, readResult);
    const double tCPU = MP_UI_CalcTimeDifference(start);

    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    start = MP_UI_GetActualTime();
    run(name, w, h, source, destination, sb, db, params, uploadSource, readResult);
    const double tCL = MP_UI_CalcTimeDifference(start);

    // The copy time is charged to the CPU. With tCPU 10, copyTime 4 and tCL 16 the ratio is 0.875
    // and the CPU wins; with tCL 14 it is 1 and the GPU does.
    const double ratio = (tCPU + copyTime) / tCL;
    // Near ties go to the GPU. So do times too short to measure: 0/0 is NaN, and a positive time
    // over a zero tCL is infinite.
    const bool useCPU = !(ratio >= static_cast<double>(0.98f) || std::isnan(ratio));
    if (useCPU)
        std::printf("%s --> CPU: %g vs GPU: %g\n", name, tCPU, tCL);
    else
        std::printf("%s --> GPU: %g vs CPU: %g\n", name, tCL, tCPU);
    std::fflush(stdout);
    MP_UI_SetShowExecuteKernelOutput(1);
    return useCPU;
}

namespace {

// The standard rows of the speed measurement.
// The straight 6-point spline (x, y pairs).
constexpr float kStraightSpline[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};

// Writes just the entries named here and clears nothing else in the rows, which is why
// setSpeedRows zeroes the whole table first.
void setStandardRows(MP_Params* params)
{
    params->p[0][0] = 0.4f;
    for (int i = 0; i < 12; ++i) params->p[1][i] = kStraightSpline[i];
    params->p[2][0] = 0.0f;
    params->p[2][1] = 100.0f;
    for (float& v : params->p[3]) v = 0.0f;
    params->p[4][0] = 0.0f;
    params->p[4][1] = 100.0f;
}

void setMergeRows(MP_Params* params)
{
    params->p[0][0] = 0.0f;
    params->p[1][0] = 0.5f;
    params->p[2][0] = 0.5f;
    params->p[3][0] = 0.5f;
    params->p[5][0] = 0.5f;
}

// The rows a kernel is measured with: the standard rows and those of its check (as the sequence
// of measurements has always left them).
void setSpeedRows(MP_SpeedCheck check, MP_Params* params)
{
    // Without this, entries of the check before, such as p[5][0] of the merge rows, would carry
    // over into the next kernel's measurement.
    std::memset(params->p, 0, sizeof params->p);
    setStandardRows(params);
    switch (check) {
    case MP_SPEED_REEXPOSE:
        params->p[0][0] = 0.5f;
        params->p[1][0] = 0.5f;
        break;
    case MP_SPEED_SYNTHETIC: params->p[1][0] = 0.5f; break;
    case MP_SPEED_HALF: params->p[0][0] = 0.5f; break;
    // These three build on each other and leave at different points. In the detail check p[0][0]
    // goes from 0.4 to 0.5, to 0 in setMergeRows and back to 0.5; the merge check ends with the 0.
    case MP_SPEED_COLORSPACE:
    case MP_SPEED_MERGE:
    case MP_SPEED_DETAIL:
        for (int i = 0; i < 9; ++i) params->p[0][i] = 0.5f;
        if (check == MP_SPEED_COLORSPACE) break;
        setMergeRows(params);
        if (check == MP_SPEED_MERGE) break;
        params->p[0][0] = 0.5f;
        // Only the first entry of row 1 changes. p[1][1] to p[1][11] keep the standard spline, and
        // row 2 gets a full copy of it.
        params->p[1][0] = 0.445f;
        for (int i = 0; i < 12; ++i) params->p[2][i] = kStraightSpline[i];
        params->p[3][0] = 0.0f;
        params->p[3][1] = 100.0f;
        for (float& v : params->p[4]) v = 0.0f;
        break;
    default: break;
    }
}

}  // namespace

void OpenCLSpeedCheck::compareKernelSpeeds()
{
    const double t0 = MP_UI_GetActualTime();
    std::printf("%s\n", kSeparator);
    std::printf("Checking kernel specific execution speeds\n");
    std::fflush(stdout);

    constexpr int kSide = 700;
    // Three 16-bit values per pixel: 700 * 700 * 6 = 2,940,000 bytes.
    constexpr size_t kBytes = static_cast<size_t>(kSide) * kSide * 6;
    unsigned short* source = static_cast<unsigned short*>(std::malloc(kBytes));
    unsigned short* destination = static_cast<unsigned short*>(std::malloc(kBytes));
    // When an allocation fails, the flags keep their values and the closing steps below still run;
    // free accepts a null pointer.
    if (source != nullptr && destination != nullptr) {
        for (size_t i = 0; i < kBytes / 2; ++i) source[i] = static_cast<unsigned short>(std::rand() % 32767);

        MP_Params* params = new MP_Params();
        std::memset(params, 0, sizeof(MP_Params));
        MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = MP_UI_GetKernelExponent();
        params->loopstep = MP_UI_GetLoopstep();

        // Copy time of a whole-picture run: with and without upload and read-back.
        std::printf("Calulating GPU buffer copy time ...\n");
        const char* copyKernel = "MP_calcPixelColorIntensity";
        setStandardRows(params);
        // This run is not timed, so one-time work at the kernel's first use stays out of t1.
        run(copyKernel, kSide, kSide, source, destination, 6, 6, params, true, true);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        setStandardRows(params);
        double start = MP_UI_GetActualTime();
        run(copyKernel, kSide, kSide, source, destination, 6, 6, params, true, true);
        const double t1 = MP_UI_CalcTimeDifference(start);
        setStandardRows(params);
        // Uploads the picture outside the timing, so that the timed run after it can leave out
        // both transfers.
        run(copyKernel, kSide, kSide, source, destination, 6, 6, params, true, false);
        setStandardRows(params);
        start = MP_UI_GetActualTime();
        run(copyKernel, kSide, kSide, source, destination, 6, 6, params, false, false);
        const double t2 = MP_UI_CalcTimeDifference(start);
        std::printf("Time with Buffercopy: %g\n", t1);
        std::printf("Time without Buffercopy: %g\n", t2);
        std::printf("Time Buffercopy: %g\n", t1 - t2);
        // For example, 12 ms with and 7 ms without transfers give 5 ms for one upload and one
        // read-back.
        const double copyTime = t1 - t2;

        auto check = [&](const char* name, int side, int destinationBytes, bool transfer, double copy) {
            return checkKernelSpeed(name, side, side, source, destination, 6, destinationBytes, params, transfer,
                                    transfer, copy)
                       ? 1
                       : 0;
        };

        // Holds the result of the table row before, for rows that share it. A row that is not
        // measured sets it to 0 as well, so the order of the table matters.
        int previous = 0;
        for (const MP_KernelSpeedFlag& f : MP_KernelSpeedFlags()) {
            int result = 0;
            switch (f.check) {
            case MP_SPEED_NOT_MEASURED: break;
            case MP_SPEED_SAME_AS_ABOVE: result = previous; break;
            // Both transfers are part of these timed runs, so no copy time is added on top.
            case MP_SPEED_MERGE:
                setSpeedRows(f.check, params);
                result = check(f.kernel, kSide, 2, true, 0.0);
                break;
            // The 500 by 500 picture fits into the buffers made for 700 by 700.
            case MP_SPEED_DETAIL:
                setSpeedRows(f.check, params);
                result = check(f.kernel, 500, 6, false, copyTime);
                break;
            default:
                setSpeedRows(f.check, params);
                result = check(f.kernel, kSide, 6, false, copyTime);
                break;
            }
            *f.flag = result;
            previous = result;
        }
        delete params;
    }
    std::free(source);
    std::free(destination);
    // The last runs leave a test picture on the device; later runs start without it.
    m_keptBuffers.releaseAll();
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetShowExecuteKernelOutput(1);
    std::printf("compareKernelSpeeds: %g ms\n", MP_UI_CalcTimeDifference(t0));
    std::fflush(stdout);
}
