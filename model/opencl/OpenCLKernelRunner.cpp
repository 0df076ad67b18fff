/*
 * Runs one table kernel over a picture, on an OpenCL device when its memory budget allows and on
 * the CPU otherwise. executeKernel checks the arguments, completes the parameters and sends the
 * picture through whole (runWhole) or in horizontal bands (runInBands); both run the kernel
 * through partitionLineKernel, and after an OpenCL failure runOnCpu takes over if the host source
 * is current. The calculation mode is global state: chooseMode sets it, and later steps read it to
 * pick context, queue and device. Kept buffers carry a result from one whole run to the next. A
 * cancel request counts as success.
 */
#include "OpenCLKernelRunner.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "MP_KernelDispatcher.h"
#include "MP_KernelOutline.h"
#include "MP_KernelParams.h"
#include "MP_KernelRegistry.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OpenCLDeviceSetup.h"
#include "OpenCLKeptBuffers.h"
#include "OpenCLManagerShared.h"
#include "OpenCLMessages.h"

using namespace OpenCLShared;

namespace {

constexpr double kLargestPixelCount = 715827882.0;  // beyond this a picture never selects OpenCL

const char* modeName(int mode)
{
    switch (mode) {
    case MP_CALCMODE_NONE: return "none";
    case MP_CALCMODE_CPU: return "CPU";
    case MP_CALCMODE_OPENCL_CPU: return "OCL_CPU";
    case MP_CALCMODE_OPENCL_GPU: return "OCL_GPU";
    default: return "none";
    }
}

bool isOpenCLMode(int mode) { return mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU; }

bool cancelRequested() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Kernel runs

OpenCLKernelRunner::OpenCLKernelRunner(const OpenCLDeviceSetup& devices, OpenCLKeptBuffers& keptBuffers)
    : m_devices(devices), m_keptBuffers(keptBuffers)
{
    m_WriteEventList.reserve(2);
    m_KernelEventList.reserve(1024);
}

cl_event* OpenCLKernelRunner::writeEventList()
{
    // OpenCL rejects a non-null wait list with a count of zero, so an empty list is handed out as
    // null.
    return m_WriteEventList.isEmpty() ? nullptr : m_WriteEventList.data();
}

int OpenCLKernelRunner::writeEventListSize() const { return static_cast<int>(m_WriteEventList.size()); }

cl_event* OpenCLKernelRunner::kernelEventList()
{
    return m_KernelEventList.isEmpty() ? nullptr : m_KernelEventList.data();
}

int OpenCLKernelRunner::kernelEventListSize() const { return static_cast<int>(m_KernelEventList.size()); }

// Sets the global calculation mode from need, in bytes, and returns it. A device qualifies when
// its budget is strictly greater than need, and the GPU is tested last, so it wins when both fit.
// With need 500 and budgets of 800 (CPU device) and 600 (GPU) the mode is GPU; with a GPU budget
// of 500 it is the CPU device.
int OpenCLKernelRunner::chooseMode(const MP_KernelEntry* row, unsigned width, unsigned height, double need)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const bool forcesCPU = !g_ignoreKernelForcesCPU && MP_RowForcesCPU(row) != 0;
    if (static_cast<double>(width) * static_cast<double>(height) <= kLargestPixelCount && !forcesCPU) {
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > need) MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > need) MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    const int forced = MP_UI_GetCalcForceMode();
    // A forced mode overrides both the budget and the pixel limit; only a row that forces the CPU
    // resists it.
    if (forced != MP_CALCMODE_NONE && !forcesCPU) MP_UI_SetCalcMode(forced);
    return MP_UI_GetCalcMode();
}

int OpenCLKernelRunner::runOnCpu(const MP_KernelEntry* row, unsigned width, unsigned height, void* source,
                                 void* destination, unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel,
                                 MP_Params* params, int category, float progressStart, float progressDelta)
{
    // Set first because this is also the fall-back after a failed OpenCL run: the log line and
    // later mode queries then name the CPU.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    params->unit_kernel_multiplier = MP_UI_GetCalculationQuality();
    MP_setKernelSuperquadricTable(MP_KernelRunRadius(row, params), params);
    return MP_UI_executeKernelRow(row, static_cast<int>(width), static_cast<int>(height),
                                  static_cast<unsigned short*>(source), static_cast<unsigned short*>(destination),
                                  static_cast<int>(sourceBytesPerPixel), static_cast<int>(destinationBytesPerPixel),
                                  params, category, progressStart, progressDelta);
}

// Decides the path in two stages: chooseMode is first asked with the memory of a single stripe,
// then the budget of the mode it picked is compared with the whole picture. A run that is
// cancelled at the start, or that the row reports as not needed, returns MP_SUCCESS without
// writing the destination.
int OpenCLKernelRunner::executeKernel(const char* name, unsigned width, unsigned height, void* source,
                                      void* destination, unsigned sourceBytesPerPixel,
                                      unsigned destinationBytesPerPixel, MP_Params* params, int category,
                                      float progressStart, float progressDelta, bool uploadSource, bool readResult)
{
    if (cancelRequested()) return MP_SUCCESS;
    MP_UI_SetTime();
    static char localkernelname[MP_KERNEL_NAME_SIZE];
    MP_CopyKernelName(localkernelname, name);
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width == 0 || height == 0 || width > static_cast<unsigned>(INT_MAX) || height > static_cast<unsigned>(INT_MAX))
        return MP_NORESOLUTION;

    // The kernel's table row, found once for the whole run.
    const MP_KernelEntry* row = MP_FindRegistryKernel(localkernelname);
    if (MP_RowExecutionNeeded(row, params) == 0) return MP_SUCCESS;

    // Must come before the kernel size is asked for and before a device gets its copy of params;
    // the radius returned here becomes the halo of each band.
    const int radius = MP_CompleteKernelParams(row, static_cast<int>(width), static_cast<int>(height), params);
    int ks = MP_RowKernelSize(row, params);
    if (ks <= 0) ks = 1;
    const double bytesPerPixel = static_cast<double>(sourceBytesPerPixel) + destinationBytesPerPixel;
    // Source and result memory of one stripe with its borders. For 4 + 4 bytes per pixel, width
    // 1000, kernel size 11 and an assumed stripe height of 64 it is 8 * 1000 * (22 + 64) = 688000
    // bytes.
    chooseMode(row, width, height, bytesPerPixel * width * (2.0 * ks + MP_KERNELSTRIPE_HEIGHT));

    const char* word = "komplett";
    int result;
    const double wholeBytes = static_cast<double>(height) * width * bytesPerPixel;
    // Bands bring nothing when the first one with its lower halo already covers the picture: with
    // radius 10 and an assumed stripe height of 64, a height of 73 goes whole by this test and 74
    // does not. runWhole calls chooseMode again with the full byte count, so the mode may still
    // change there.
    if (static_cast<long long>(height) < static_cast<long long>(radius) + MP_KERNELSTRIPE_HEIGHT ||
        MP_RowHasFlag(row, MP_KFLAG_FULLSIZE) != 0 || MP_UI_GetMaxMemAllocSize(MP_UI_GetCalcMode()) > wholeBytes) {
        result = runWhole(row, localkernelname, width, height, source, destination, sourceBytesPerPixel,
                          destinationBytesPerPixel, params, category, progressStart, progressDelta, uploadSource,
                          readResult);
    } else if (!takeBackKeptSource(source, static_cast<size_t>(width) * height * sourceBytesPerPixel, uploadSource)) {
        // Bands and CPU both read the host source. When the newest pixels are only on a device and
        // cannot be fetched, the run fails instead of computing from old ones.
        result = MP_OPENCLFAILURE;
    } else {
        result = MP_OPENCLFAILURE;
        const bool openCL = isOpenCLMode(MP_UI_GetCalcMode());
        if (openCL) {
            result = runInBands(row, localkernelname, width, height, source, destination, sourceBytesPerPixel,
                                destinationBytesPerPixel, params, category, progressStart, progressDelta, radius);
            if (result == MP_SUCCESS) word = "zerlegt";
        }
        // Reached directly in CPU mode and as fall-back after failed bands, which have not touched
        // the destination by then.
        if (!openCL || result != MP_SUCCESS)
            result = runOnCpu(row, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                              params, category, progressStart, progressDelta);
    }

    if (MP_UI_GetShowExecuteKernelOutput() != 0) {
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_UI_GetTimeDifference(), localkernelname,
                    modeName(MP_UI_GetCalcMode()), word, radius, MP_KERNELSTRIPE_HEIGHT, result);
        std::fflush(stdout);
    }
    return result;
}

// Computes the picture stripe by stripe, with device buffers just large enough for one band plus
// radius rows above and below. Each band uploads its rows with the halo, runs the kernel over its
// own rows and reads those into a staging buffer. The destination is filled once at the end, so a
// failure leaves it as it was. A cancel ends the loop with MP_SUCCESS and only the finished bands
// copied.
int OpenCLKernelRunner::runInBands(const MP_KernelEntry* row, const char* name, unsigned width, unsigned height,
                                   void* source, void* destination, unsigned sourceBytesPerPixel,
                                   unsigned destinationBytesPerPixel, MP_Params* params, int category,
                                   float progressStart, float progressDelta, int radius)
{
    const int mode = MP_UI_GetCalcMode();
    cl_context ctx = m_devices.context(static_cast<unsigned>(mode));
    cl_command_queue q = m_devices.queue(static_cast<unsigned>(mode));
    cl_program prog = m_devices.program(static_cast<unsigned>(mode));
    const bool outOfOrder = m_devices.queueIsOutOfOrder(q);

    const size_t srcRow = static_cast<size_t>(width) * sourceBytesPerPixel;
    const size_t dstRow = static_cast<size_t>(width) * destinationBytesPerPixel;
    unsigned char* staging = static_cast<unsigned char*>(MP_UpdateBuffer(static_cast<std::uint64_t>(dstRow) * height));

    const size_t stripe = 2 * static_cast<size_t>(radius) + MP_KERNELSTRIPE_HEIGHT;
    int result = staging != nullptr ? MP_SUCCESS : MP_OUTOFMEMORY;
    cl_mem buffers[3] = {nullptr, nullptr, nullptr};
    const cl_mem_flags flags[3] = {CL_MEM_READ_ONLY, CL_MEM_WRITE_ONLY, CL_MEM_READ_ONLY};
    const size_t sizes[3] = {stripe * srcRow, stripe * dstRow, sizeof(MP_Params)};
    // Stops after the first failure; the remaining entries stay null and the release at the end
    // skips them.
    for (int i = 0; i < 3 && result == MP_SUCCESS; ++i) {
        buffers[i] = g_api.clCreateBuffer(ctx, flags[i], sizes[i], nullptr, &m_iError);
        if (!OpenCLCheckErr(m_iError, "clCreateBuffer")) {
            buffers[i] = nullptr;
            result = runStatus(m_iError);
        }
    }

    cl_kernel kernel = nullptr;
    if (result == MP_SUCCESS) {
        kernel = g_api.clCreateKernel(prog, name, &m_iError);
        if (!OpenCLCheckErr(m_iError, "clCreateKernel")) {
            kernel = nullptr;
            result = MP_OPENCLFAILURE;
        }
    }

    // Rows of the picture whose band has been read back completely into the staging buffer.
    size_t finishedRows = 0;
    if (result == MP_SUCCESS) {
        const unsigned packPixels = static_cast<unsigned>(std::max(1, MP_RowMaxPixelPerKernel(row, params)));
        for (size_t bandStart = 0; bandStart < height; bandStart += MP_KERNELSTRIPE_HEIGHT) {
            if (cancelRequested()) break;
            const size_t bandRows = std::min<size_t>(MP_KERNELSTRIPE_HEIGHT, height - bandStart);
            // Example with an assumed stripe height of 64, radius 5 and picture height 200: the
            // band at 0 uploads rows 0 to 68 with outFirst 0; the band at 64 uploads rows 59 to
            // 132, 74 = 2 * 5 + 64 rows, which fills the buffer exactly, with outFirst 5; the band
            // at 192 has 8 rows of its own and uploads 187 to 199. Testing before subtracting
            // keeps the unsigned value from wrapping.
            const size_t first = bandStart > static_cast<size_t>(radius) ? bandStart - radius : 0;
            const size_t last = std::min<size_t>(bandStart + MP_KERNELSTRIPE_HEIGHT - 1 + radius, height - 1);
            const size_t uploaded = last - first + 1;
            const size_t outFirst = bandStart - first;  // the halo above the band's first row
            // The picture row that lies in buffer row 0. It may change only here, after the
            // previous band's clFinish, because the parameter write below is non-blocking and may
            // read params until then.
            params->y_offset = static_cast<int>(first);

            cl_int status = g_api.clEnqueueWriteBuffer(q, buffers[0], CL_FALSE, 0, uploaded * srcRow,
                                                       static_cast<const unsigned char*>(source) + first * srcRow, 0,
                                                       nullptr, nullptr);
            bool ok = OpenCLCheckErr(status, "clEnqueueWriteBuffer");
            if (ok) {
                status = g_api.clEnqueueWriteBuffer(q, buffers[2], CL_FALSE, 0, sizeof(MP_Params), params, 0, nullptr,
                                                    nullptr);
                ok = OpenCLCheckErr(status, "clEnqueueWriteBuffer");
            }
            // The writes carry no events, so on an out-of-order queue nothing would make the
            // kernel wait for them.
            if (ok && outOfOrder) ok = OpenCLCheckErr(g_api.clFinish(q), "clFinish");
            if (ok) {
                const cl_uint sizex = width;
                const cl_uint sizey = static_cast<cl_uint>(uploaded);
                // CL_SUCCESS is 0, so the OR-ed status stays 0 only if each argument was accepted.
                status = g_api.clSetKernelArg(kernel, 0, sizeof(cl_uint), &sizex);
                status |= g_api.clSetKernelArg(kernel, 1, sizeof(cl_uint), &sizey);
                status |= g_api.clSetKernelArg(kernel, 2, sizeof(cl_mem), &buffers[0]);
                status |= g_api.clSetKernelArg(kernel, 3, sizeof(cl_mem), &buffers[1]);
                status |= g_api.clSetKernelArg(kernel, 4, sizeof(cl_mem), &buffers[2]);
                ok = OpenCLCheckErr(status, "clSetKernelArg");
            }
            // Starting at outFirst makes the halo rows input only. Category -1 keeps the packs
            // from posting messages; this loop reports after each band.
            if (ok)
                ok = partitionLineKernel(kernel, static_cast<unsigned>(outFirst), width,
                                         static_cast<unsigned>(bandRows), packPixels, q, -1, 0.0f, 0.0f) == MP_SUCCESS;
            bool readEnqueued = false;
            // After a cancel the kernel may have stopped part way through the band, since
            // partitionLineKernel then also returns MP_SUCCESS; the rows are not read and
            // finishedRows stays put.
            if (ok && !cancelRequested()) {
                status = g_api.clEnqueueReadBuffer(q, buffers[1], CL_FALSE, outFirst * dstRow, bandRows * dstRow,
                                                   staging + bandStart * dstRow, 0, nullptr, nullptr);
                ok = OpenCLCheckErr(status, "clEnqueueReadBuffer");
                readEnqueued = ok;
            }
            // Done even after an error: non-blocking transfers may still be using source, params
            // and staging, and the buffers are released after the loop.
            const bool flushed = OpenCLCheckErr(g_api.clFlush(q), "clFlush");
            const bool finished = OpenCLCheckErr(g_api.clFinish(q), "clFinish");
            if (!ok || !flushed || !finished) {
                result = MP_OPENCLFAILURE;
                break;
            }
            if (readEnqueued) finishedRows = bandStart + bandRows;

            const float done = static_cast<float>(std::min<size_t>(bandStart + MP_KERNELSTRIPE_HEIGHT, height));
            const float progress = progressStart + done * progressDelta / static_cast<float>(height);
            if (category >= 0)
                C_AddMessage(category, progress);
            else
                MP_UI_SetGlobalCalculationProgress(progress);
        }
    }

    // Only rows of bands that were read back completely are results; after a cancel the rows of
    // unfinished bands keep what the destination held.
    if (result == MP_SUCCESS && finishedRows > 0) std::memmove(destination, staging, finishedRows * dstRow);
    if (kernel != nullptr) OpenCLCheckErr(g_api.clReleaseKernel(kernel), "clReleaseKernel");
    for (cl_mem buffer : buffers)
        if (buffer != nullptr) OpenCLCheckErr(g_api.clReleaseMemObject(buffer), "clReleaseMemObject");
    return result;
}

// Brings the newest source back to the host when only a device holds it, then empties both slots.
// It reads only if the caller asked for no upload and the kept buffer has exactly sourceBytes;
// otherwise the host source is taken as current and the result is true. False means that the read
// failed or that no queue belongs to the buffer's context, and source must then not be used.
bool OpenCLKernelRunner::takeBackKeptSource(void* source, size_t sourceBytes, bool uploadSource)
{
    const unsigned slot = m_keptBuffers.sourceSlot();
    bool ok = true;
    if (!uploadSource && m_keptBuffers.buffer(slot) != nullptr && m_keptBuffers.bytes(slot) == sourceBytes) {
        cl_command_queue q = nullptr;
        // A buffer can be read only through a queue of its own context, which need not be that of
        // the current mode.
        for (const unsigned mode : {unsigned{MP_CALCMODE_OPENCL_CPU}, unsigned{MP_CALCMODE_OPENCL_GPU}})
            if (m_devices.context(mode) == m_keptBuffers.context(slot)) q = m_devices.queue(mode);
        ok = q != nullptr && OpenCLCheckErr(g_api.clEnqueueReadBuffer(q, m_keptBuffers.buffer(slot), CL_TRUE, 0,
                                                                      sourceBytes, source, 0, nullptr, nullptr),
                                            "clEnqueueReadBuffer");
    }
    m_keptBuffers.releaseAll();
    return ok;
}

// Goes straight to runWhole: it does not ask whether the row needs to run, complete params or
// consider bands, so params must arrive complete.
int OpenCLKernelRunner::executeKernelFull(const char* name, unsigned width, unsigned height, void* source,
                                          void* destination, unsigned sourceBytesPerPixel,
                                          unsigned destinationBytesPerPixel, MP_Params* params, int category,
                                          float progressStart, float progressDelta, bool uploadSource, bool readResult)
{
    static char localkernelname[MP_KERNEL_NAME_SIZE];
    MP_CopyKernelName(localkernelname, name);
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width == 0 || height == 0 || width > static_cast<unsigned>(INT_MAX) || height > static_cast<unsigned>(INT_MAX))
        return MP_NORESOLUTION;
    return runWhole(MP_FindRegistryKernel(localkernelname), localkernelname, width, height, source, destination,
                    sourceBytesPerPixel, destinationBytesPerPixel, params, category, progressStart, progressDelta,
                    uploadSource, readResult);
}

// One run over the complete picture. A device run goes through buffers, upload, kernel and
// read-back, each skipped once result is an error; waiting for the queue and releasing follow on
// both outcomes, and after an error control falls to runOnCpu at the end. With readResult false
// the result stays in its slot and the slots swap, so the next call can pass uploadSource false
// and continue from it.
int OpenCLKernelRunner::runWhole(const MP_KernelEntry* row, const char* name, unsigned width, unsigned height,
                                 void* source, void* destination, unsigned sourceBytesPerPixel,
                                 unsigned destinationBytesPerPixel, MP_Params* params, int category,
                                 float progressStart, float progressDelta, bool uploadSource, bool readResult)
{
    const size_t pixels = static_cast<size_t>(width) * height;
    const size_t sourceBytes = pixels * sourceBytesPerPixel;
    const size_t resultBytes = pixels * destinationBytesPerPixel;
    const int mode =
        chooseMode(row, width, height,
                   static_cast<double>(pixels) * (static_cast<double>(sourceBytesPerPixel) + destinationBytesPerPixel));
    params->unit_kernel_multiplier = MP_UI_GetCalculationQuality();

    int result = MP_SUCCESS;
    const unsigned sourceSlot = m_keptBuffers.sourceSlot();
    const unsigned resultSlot = m_keptBuffers.resultSlot();
    // A kept source is usable only in its own context. When the run goes to the CPU or the other
    // device, the source travels through host memory: it is read back and both slots are emptied,
    // so ensure then creates a new buffer and the upload below happens even with uploadSource
    // false.
    if (!isOpenCLMode(mode) || (m_keptBuffers.context(sourceSlot) != nullptr &&
                                m_keptBuffers.context(sourceSlot) != m_devices.context(static_cast<unsigned>(mode)))) {
        if (!takeBackKeptSource(source, sourceBytes, uploadSource)) return MP_OPENCLFAILURE;
    }
    if (isOpenCLMode(mode)) {
        cl_context ctx = m_devices.context(static_cast<unsigned>(mode));
        cl_command_queue q = m_devices.queue(static_cast<unsigned>(mode));
        cl_program prog = m_devices.program(static_cast<unsigned>(mode));

        bool sourceCreated = false;
        bool resultCreated = false;
        result = m_keptBuffers.ensure(sourceSlot, sourceBytes, ctx, &sourceCreated);
        if (result == MP_SUCCESS) result = m_keptBuffers.ensure(resultSlot, resultBytes, ctx, &resultCreated);

        cl_mem parameterBuffer = nullptr;
        if (result == MP_SUCCESS) {
            parameterBuffer = g_api.clCreateBuffer(ctx, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &m_iError);
            if (!OpenCLCheckErr(m_iError, "clCreateBuffer")) {
                parameterBuffer = nullptr;
                result = runStatus(m_iError);
            }
        }
        // A source buffer created for this run holds nothing yet: it is uploaded whatever the flag says.
        if (result == MP_SUCCESS && (uploadSource || sourceCreated)) {
            if (!OpenCLCheckErr(g_api.clEnqueueWriteBuffer(q, m_keptBuffers.buffer(sourceSlot), CL_FALSE, 0,
                                                           sourceBytes, source, 0, nullptr, nullptr),
                                "clEnqueueWriteBuffer"))
                result = MP_OPENCLFAILURE;
        }
        if (result == MP_SUCCESS &&
            !OpenCLCheckErr(g_api.clEnqueueWriteBuffer(q, parameterBuffer, CL_FALSE, 0, sizeof(MP_Params), params, 0,
                                                       nullptr, nullptr),
                            "clEnqueueWriteBuffer"))
            result = MP_OPENCLFAILURE;
        if (result == MP_SUCCESS && m_devices.queueIsOutOfOrder(q) && !OpenCLCheckErr(g_api.clFinish(q), "clFinish"))
            result = MP_OPENCLFAILURE;

        cl_kernel kernel = nullptr;
        if (result == MP_SUCCESS) {
            kernel = g_api.clCreateKernel(prog, name, &m_iError);
            if (!OpenCLCheckErr(m_iError, "clCreateKernel")) {
                kernel = nullptr;
                result = MP_OPENCLFAILURE;
            }
        }
        if (result == MP_SUCCESS) {
            const cl_uint sizex = width;
            const cl_uint sizey = height;
            cl_int status = g_api.clSetKernelArg(kernel, 0, sizeof(cl_uint), &sizex);
            status |= g_api.clSetKernelArg(kernel, 1, sizeof(cl_uint), &sizey);
            const cl_mem sourceBuffer = m_keptBuffers.buffer(sourceSlot);
            const cl_mem resultBuffer = m_keptBuffers.buffer(resultSlot);
            status |= g_api.clSetKernelArg(kernel, 2, sizeof(cl_mem), &sourceBuffer);
            status |= g_api.clSetKernelArg(kernel, 3, sizeof(cl_mem), &resultBuffer);
            status |= g_api.clSetKernelArg(kernel, 4, sizeof(cl_mem), &parameterBuffer);
            if (!OpenCLCheckErr(status, "clSetKernelArg")) result = MP_OPENCLFAILURE;
        }
        if (result == MP_SUCCESS) {
            const unsigned packPixels = static_cast<unsigned>(std::max(1, MP_RowMaxPixelPerKernel(row, params)));
            // A cancel inside also yields MP_SUCCESS, which is why the read-back below tests for
            // it again.
            result =
                partitionLineKernel(kernel, 0, width, height, packPixels, q, category, progressStart, progressDelta);
        }
        if (result == MP_SUCCESS && !cancelRequested() && readResult) {
            if (!OpenCLCheckErr(g_api.clEnqueueReadBuffer(q, m_keptBuffers.buffer(resultSlot), CL_FALSE, 0, resultBytes,
                                                          destination, 0, nullptr, nullptr),
                                "clEnqueueReadBuffer"))
                result = MP_OPENCLFAILURE;
        }
        // The writes and the read are non-blocking, so the host pictures, params and device
        // buffers must stay in place until clFinish returns. An error here also voids a good
        // result, since the pixels may be incomplete.
        if (q != nullptr) {
            const bool flushed = OpenCLCheckErr(g_api.clFlush(q), "clFlush");
            const bool finished = OpenCLCheckErr(g_api.clFinish(q), "clFinish");
            if (!flushed || !finished) result = MP_OPENCLFAILURE;
        }
        if (kernel != nullptr) OpenCLCheckErr(g_api.clReleaseKernel(kernel), "clReleaseKernel");

        // A failed run whose source only the device holds (the previous run's result, kept there)
        // reads it back first: the host source is stale, and the CPU fall-back computes from it.
        // When even that fails the fall-back has nothing to compute from and the run fails.
        if (result != MP_SUCCESS && !uploadSource && !sourceCreated && q != nullptr &&
            m_keptBuffers.buffer(sourceSlot) != nullptr &&
            !OpenCLCheckErr(g_api.clEnqueueReadBuffer(q, m_keptBuffers.buffer(sourceSlot), CL_TRUE, 0, sourceBytes,
                                                      source, 0, nullptr, nullptr),
                            "clEnqueueReadBuffer")) {
            m_keptBuffers.releaseAll();
            if (parameterBuffer != nullptr)
                OpenCLCheckErr(g_api.clReleaseMemObject(parameterBuffer), "clReleaseMemObject");
            return MP_OPENCLFAILURE;
        }
        if (readResult || result != MP_SUCCESS) {
            // Read back (or failed): nothing on the device is needed any more.
            m_keptBuffers.releaseAll();
        } else {
            // The result stays on the device as the next run's source.
            m_keptBuffers.swapSlots();
        }
        if (parameterBuffer != nullptr) OpenCLCheckErr(g_api.clReleaseMemObject(parameterBuffer), "clReleaseMemObject");
        if (result == MP_SUCCESS) return MP_SUCCESS;
    }
    return runOnCpu(row, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params,
                    category, progressStart, progressDelta);
}

// Runs the kernel over rows rows from firstRow on, in packs, waiting for each so that cancel and
// progress work between them. The width is cut into a main strip that is a multiple of localX and
// a narrower rest, so that each global size is a multiple of its local size. After a cancel it
// returns MP_SUCCESS with rows left uncomputed, so callers have to test for that themselves.
int OpenCLKernelRunner::partitionLineKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows,
                                            unsigned pixelsPerPack, cl_command_queue q, int category,
                                            float progressStart, float progressDelta)
{
    if (cancelRequested()) return MP_SUCCESS;
    double lastMessage = MP_UI_GetActualTime();
    if (width == 0 || rows == 0) return MP_SUCCESS;

    // The device is looked up from the global mode, not from q, so the mode must still be the one
    // whose queue was passed in.
    const cl_device_type type = deviceType(static_cast<unsigned>(MP_UI_GetCalcMode()));
    cl_platform_id platforms[2] = {};
    cl_uint platformCount = 0;
    if (!OpenCLCheckErr(g_api.clGetPlatformIDs(2, platforms, &platformCount), "clGetPlatformIDs, num_entries"))
        return MP_OPENCLFAILURE;
    cl_device_id devices[2] = {};
    cl_uint deviceCount = 0;
    if (!OpenCLCheckErr(g_api.clGetDeviceIDs(platforms[0], type, 2, devices, &deviceCount),
                        "clGetDeviceIDs, platforms"))
        return MP_OPENCLFAILURE;
    cl_uint dimensions = 0;
    if (!OpenCLCheckErr(g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions),
                                              &dimensions, nullptr),
                        "max_work_item_dimensions"))
        return MP_OPENCLFAILURE;
    std::vector<size_t> itemSizes(std::max<cl_uint>(dimensions, 1), 0);
    if (!OpenCLCheckErr(g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES,
                                              itemSizes.size() * sizeof(size_t), itemSizes.data(), nullptr),
                        "max_work_item_sizes"))
        return MP_OPENCLFAILURE;
    size_t workGroupSize = 0;
    if (!OpenCLCheckErr(g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(workGroupSize),
                                              &workGroupSize, nullptr),
                        "max_work_group_size"))
        return MP_OPENCLFAILURE;

    const size_t group = std::min<size_t>(workGroupSize, 256);
    // With limits of 256, a width of 1000 gives localX 256 and gx 768, leaving a rest of 232
    // columns; a width of 100 gives localX 100 and gx 100, with no rest.
    size_t localX = std::min(itemSizes[0], group);
    if (width < localX) localX = width;
    if (localX == 0) return MP_OPENCLFAILURE;
    const size_t gx = (width / localX) * localX;
    const double totalPixels = static_cast<double>(width) * rows;
    double pixelsDone = 0.0;

    // One strip of columns [x0, x0 + stripWidth) in packs of whole rows.
    auto runStrip = [&](size_t x0, size_t stripWidth, size_t local) -> int {
        // Packs hold whole rows, so a strip wider than pixelsPerPack fails. With 100000 pixels per
        // pack, a strip of 768 columns gets 130 rows at a time and one of 232 gets 431. Zero rows
        // would never advance the loop below.
        const size_t packRows = std::min<size_t>(rows, pixelsPerPack / stripWidth);
        if (packRows == 0) {
            OpenCLCheckErr(CL_INVALID_GLOBAL_WORK_SIZE, "clEnqueueNDRangeKernel");
            return MP_OPENCLFAILURE;
        }
        for (size_t done = 0; done < rows;) {
            if (cancelRequested()) return MP_SUCCESS;
            const size_t n = std::min(packRows, rows - done);
            // The kernel's global ids start at this offset, so they are positions in the buffer,
            // not in the pack.
            const size_t offset[2] = {x0, firstRow + done};
            const size_t global[2] = {stripWidth, n};
            const size_t localSize[2] = {local, 1};
            if (!OpenCLCheckErr(
                    g_api.clEnqueueNDRangeKernel(q, kernel, 2, offset, global, localSize, 0, nullptr, nullptr),
                    "clEnqueueNDRangeKernel"))
                return MP_OPENCLFAILURE;
            if (!OpenCLCheckErr(g_api.clFinish(q), "clFinish")) return MP_OPENCLFAILURE;
            done += n;
            pixelsDone += static_cast<double>(stripWidth) * n;
            const float progress = progressStart + static_cast<float>(pixelsDone * progressDelta / totalPixels);
            // Messages are thinned out: while less than 100.0 has passed since the last one, and
            // for a negative category, only the global progress is set.
            if (category >= 0 && MP_UI_CalcTimeDifference(lastMessage) >= 100.0) {
                C_AddMessage(category, progress);
                lastMessage = MP_UI_GetActualTime();
            } else {
                MP_UI_SetGlobalCalculationProgress(progress);
            }
        }
        return MP_SUCCESS;
    };

    int result = runStrip(0, gx, localX);
    // The rest is narrower than localX, so its full width is a valid local size: one group per
    // row.
    if (result == MP_SUCCESS && gx < width && !cancelRequested()) result = runStrip(gx, width - gx, width - gx);
    return result;
}

// Finds the work-group size with the largest area that divides the picture evenly within the
// device's limits. The outputs are preset to 1 and stay so when false is returned; either pointer
// may be null.
bool OpenCLKernelRunner::generateKernelLocalSize(unsigned width, unsigned height, size_t* localX, size_t* localY)
{
    if (localX != nullptr) *localX = 1;
    if (localY != nullptr) *localY = 1;
    const int mode = MP_UI_GetCalcMode();
    cl_device_id device = nullptr;
    if (!OpenCLDeviceSetup::firstDevice(deviceType(static_cast<unsigned>(mode)), &device)) return false;
    cl_uint dimensions = 0;
    if (g_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions), &dimensions, nullptr) !=
        CL_SUCCESS)
        return false;
    // Entries the device does not fill stay 1, so a device with a single dimension gets ly = 1.
    std::vector<size_t> itemSizes(std::max<cl_uint>(dimensions, 2), 1);
    if (g_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, std::max<cl_uint>(dimensions, 1) * sizeof(size_t),
                              itemSizes.data(), nullptr) != CL_SUCCESS)
        return false;
    size_t workGroupSize = 0;
    if (g_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(workGroupSize), &workGroupSize, nullptr) !=
        CL_SUCCESS)
        workGroupSize = mode == MP_CALCMODE_OPENCL_GPU ? 256 : 1;

    size_t bestX = 1, bestY = 1;
    for (size_t ly = 1; ly <= std::min<size_t>(height, itemSizes[1]); ++ly) {
        if (height % ly != 0) continue;
        for (size_t lx = 1; lx <= std::min<size_t>(width, itemSizes[0]); ++lx) {
            if (width % lx != 0 || lx * ly > workGroupSize) continue;
            // Strictly greater, so the first of equal areas stays. For 640 x 480 and limits of
            // 256, ly = 1 reaches 160 x 1, ly = 2 reaches 128 x 2 = 256, and no later pair can
            // beat that.
            if (lx * ly > bestX * bestY) {
                bestX = lx;
                bestY = ly;
            }
        }
    }
    if (localX != nullptr) *localX = bestX;
    if (localY != nullptr) *localY = bestY;
    return true;
}

// Hands over the whole picture in one call, with no cancel test in between, and waits for the end.
int OpenCLKernelRunner::partitionNoneKernel(cl_kernel kernel, unsigned width, unsigned height, cl_command_queue q)
{
    size_t lx = 1, ly = 1;
    if (!generateKernelLocalSize(width, height, &lx, &ly)) return MP_OPENCLFAILURE;
    const size_t global[2] = {width, height};
    const size_t local[2] = {lx, ly};
    if (!OpenCLCheckErr(g_api.clEnqueueNDRangeKernel(q, kernel, 2, nullptr, global, local, 0, nullptr, nullptr),
                        "clEnqueueNDRangeKernel"))
        return MP_OPENCLFAILURE;
    return OpenCLCheckErr(g_api.clFinish(q), "clFinish") ? MP_SUCCESS : MP_OPENCLFAILURE;
}

// Runs the kernel in full-width tiles one after the other, waiting for each. A cancel between
// tiles returns MP_SUCCESS with the remaining rows uncomputed.
int OpenCLKernelRunner::partitionTileKernel(cl_kernel kernel, unsigned width, unsigned height, unsigned pixelsPerPack,
                                            cl_command_queue q)
{
    if (width == 0 || height == 0) return MP_SUCCESS;
    size_t lx = 1, ly = 1;
    if (!generateKernelLocalSize(width, height, &lx, &ly)) return MP_OPENCLFAILURE;
    const size_t packRows = pixelsPerPack / width;
    size_t tile = ly;
    // Looks for the largest multiple of ly below packRows that divides the height, and stays at ly
    // if there is none. For 640 x 480, ly = 2 and 64000 pixels per pack, packRows is 100 and the
    // tile becomes 96 rows, which makes 5 tiles.
    for (size_t t = ly; t < packRows; t += ly)
        if (height % t == 0) tile = t;
    for (size_t row = 0; row < height; row += tile) {
        if (cancelRequested()) break;
        const size_t offset[2] = {0, row};
        // The tile height divides the picture height, as ly does, so the tiles come out equally
        // high and remain multiples of ly, as the local size demands.
        const size_t global[2] = {width, std::min(tile, height - row)};
        const size_t local[2] = {lx, ly};
        if (!OpenCLCheckErr(g_api.clEnqueueNDRangeKernel(q, kernel, 2, offset, global, local, 0, nullptr, nullptr),
                            "clEnqueueNDRangeKernel"))
            return MP_OPENCLFAILURE;
        if (!OpenCLCheckErr(g_api.clFinish(q), "clFinish")) return MP_OPENCLFAILURE;
    }
    return MP_SUCCESS;
}
