#pragma once
// Kernel runs of the OpenCL manager: picks the device for a run, runs an operator kernel on the
// whole picture (keeping the result on the device between chained runs) or in stripes of 500
// rows, cuts a range into packs, and falls back to the engine's CPU dispatcher after any OpenCL
// failure. Part of the OpenCLManager façade, whose header describes every call and its result.
//
// Threading: runs come from one thread at a time, never overlapping; no lock.
#include <CL/cl.h>

#include <cstddef>

#include <QVarLengthArray>

class OpenCLDeviceSetup;
class OpenCLKeptBuffers;
struct MP_KernelEntry;
struct MP_Params;

class OpenCLKernelRunner {
public:
    // devices: the modes' contexts, queues and programs; keptBuffers: the whole-picture buffers.
    OpenCLKernelRunner(const OpenCLDeviceSetup& devices, OpenCLKeptBuffers& keptBuffers);
    OpenCLKernelRunner(const OpenCLKernelRunner&) = delete;
    OpenCLKernelRunner& operator=(const OpenCLKernelRunner&) = delete;

    // OpenCLManager::executeKernel and executeKernelFull.
    int executeKernel(const char* name, unsigned width, unsigned height, void* source, void* destination,
                      unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params, int category,
                      float progressStart, float progressDelta, bool uploadSource, bool readResult);
    int executeKernelFull(const char* name, unsigned width, unsigned height, void* source, void* destination,
                          unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params,
                          int category, float progressStart, float progressDelta, bool uploadSource, bool readResult);

    // OpenCLManager::partitionLineKernel, generateKernelLocalSize, partitionNoneKernel and
    // partitionTileKernel.
    int partitionLineKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows, unsigned pixelsPerPack,
                            cl_command_queue queue, int category, float progressStart, float progressDelta);
    bool generateKernelLocalSize(unsigned width, unsigned height, size_t* localX, size_t* localY);
    int partitionNoneKernel(cl_kernel kernel, unsigned width, unsigned height, cl_command_queue queue);
    int partitionTileKernel(cl_kernel kernel, unsigned width, unsigned height, unsigned pixelsPerPack,
                            cl_command_queue queue);

    // The event lists of OpenCLManager (always empty: runs order their work with clFinish).
    cl_event* writeEventList();
    int writeEventListSize() const;
    cl_event* kernelEventList();
    int kernelEventListSize() const;

private:
    int chooseMode(const MP_KernelEntry* row, unsigned width, unsigned height, double need);
    // The run's parts take the kernel's table row found once at the start of the run (null: a name
    // the table does not hold; name is still the device kernel's).
    int runWhole(const MP_KernelEntry* row, const char* name, unsigned width, unsigned height, void* source,
                 void* destination, unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params,
                 int category, float progressStart, float progressDelta, bool uploadSource, bool readResult);
    int runOnCpu(const MP_KernelEntry* row, unsigned width, unsigned height, void* source, void* destination,
                 unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params, int category,
                 float progressStart, float progressDelta);
    int runInBands(const MP_KernelEntry* row, const char* name, unsigned width, unsigned height, void* source,
                   void* destination, unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel,
                   MP_Params* params, int category, float progressStart, float progressDelta, int radius);
    // For a run that does not compute on the kept whole-picture buffers (bands, the CPU code,
    // another device): when the caller did not upload its source because the previous run's
    // result stays on the device, that result is read back into source first; the kept buffers
    // are then released, since they no longer hold the latest picture. False when the read-back
    // fails (source may be partly written; the run must fail).
    bool takeBackKeptSource(void* source, size_t sourceBytes, bool uploadSource);

    const OpenCLDeviceSetup& m_devices;
    OpenCLKeptBuffers& m_keptBuffers;
    int m_iError = 0;
    QVarLengthArray<cl_event, 256> m_WriteEventList;
    QVarLengthArray<cl_event, 256> m_KernelEventList;
};
