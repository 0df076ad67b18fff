/*
 * Prepares an OpenCL CPU or GPU device for the calculation kernels. LoadOpenCL_DLL fills the
 * function table g_api, setMaxMemAllocSize probes the device and records its allocation budget,
 * and init refuses a mode whose budget is not above 0, so they have to run in this order. init
 * then creates context, queue and program, the latter from programText, and stores them in the
 * members of its mode after releaseModeObjects has freed the earlier ones. Device choice is the
 * same throughout: the first device of the wanted type on the first platform. m_iError carries the
 * status of the latest OpenCL step from one check to the next.
 */
#include "OpenCLManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "MP_KernelDispatcher.h"
#include "MP_KernelOutline.h"
#include "MP_KernelParams.h"
#include "MP_KernelRegistry.h"
#include "MP_KernelSource.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Spline.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OpenCLManagerShared.h"
#include "Platform.h"

using namespace OpenCLShared;

namespace {

// 128 KiB. A device that reports 1073741824 bytes gets a budget of 1073610752.
constexpr double kBudgetReserve = 131072.0;  // bytes kept back from a device's largest allocation
// Lets the device compiler replace a * b + c by a faster multiply-add of lower accuracy, so the
// last digits of a result can differ between devices.
constexpr const char* kBuildOptions = "-cl-mad-enable";

// Prelude of the program text, top line first.
constexpr const char* kPrelude[48] = {
    "CL_DISABLE_PixelEnhance",
    "CL_DISABLE_PixelColorEnhance",
    "CL_DISABLE_PixelArtworkEnhance",
    "CL_DISABLE_PixelOilpaint",
    "CL_DISABLE_PixelDeNoiseHD",
    "CL_DISABLE_PixelDeNoiseLumIterHD",
    "CL_DISABLE_PixelDeNoiseLumUHD",
    "CL_DISABLE_PixelDeNoiseVariance",
    "CL_DISABLE_PixelLocalWhitebalance",
    "CL_DISABLE_PixelColorIntensity",
    "CL_DISABLE_PixelComicPaint",
    "CL_DISABLE_PixelColorPencilPaint",
    "CL_DISABLE_PixelChannelSmooth",
    "CL_DISABLE_PixelImageSmooth",
    "CL_DISABLE_PixelVeilingGlare",
    "CL_DISABLE_PixelLocalContrast",
    "CL_DISABLE_PixelBalanceChroma",
    "CL_DISABLE_PixelLocalContour",
    "CL_DISABLE_PixelColorContrast",
    "CL_DISABLE_PixelDeNoiseColor",
    "CL_DISABLE_PixelDeNoiseFlatten",
    "CL_DISABLE_PixelColorSmooth",
    "CL_DISABLE_PixelImageBloom",
    "CL_DISABLE_PixelSharpen",
    "CL_DISABLE_PixelHDSharpen",
    "CL_DISABLE_PixelUHDLumSharpen",
    "CL_DISABLE_PixelFocus",
    "CL_DISABLE_PixelTiltShift",
    "CL_DISABLE_PixelLightTuner",
    "CL_DISABLE_PixelWaxPaint",
    "CL_DISABLE_PixelPlastics",
    "CL_DISABLE_PixelAddReflector",
    "CL_DISABLE_PixelRotate",
    "CL_DISABLE_PixelDirBlur",
    "CL_DISABLE_PixelDirSharpen",
    "CL_DISABLE_PixelRadialBlur",
    "CL_DISABLE_PixelTMlummeangrad",
    "CL_DISABLE_PixelTMconstgradlum",
    "CL_DISABLE_PixelTMgradlum",
    "CL_DISABLE_PixelTMmeanlin",
    "CL_DISABLE_PixelTMmeandiff",
    "CL_DISABLE_PixelTMsigmoid",
    "CL_DISABLE_PixelTMmeanexp",
    "CL_DISABLE_PixelTMfattal",
    "CL_COMPILE_ALG_TONEMAPPING",
    "CL_COMPILE_ALG_HDR",
    "FEATURE_FILTERLIST_GEOMETRY",
    "FEATURE_FILTERLIST_LAYEREFFECT",
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Library and device set-up

bool OpenCLManager::LoadOpenCL_DLL()
{
    // The handle is kept in m_Library, so a repeated call does not open the library again but
    // resolves the entries anew.
    if (m_Library == nullptr) m_Library = OpenCLApi_OpenLibrary(Platform::kOpenCLLibrary);
    if (m_Library == nullptr) {
        std::printf("OpenCL.dll could not be loaded\n");
        std::fflush(stdout);
        return false;
    }
    std::printf("OpenCL.dll loaded\n");
    bool ok = true;
    // Name i belongs to slot i, so the name table and the slots must keep the same order. The loop
    // ends at the first name that checkFuncPtr refuses; the slots after it are not assigned by
    // this call, which is why init asks g_api.complete() before it uses the table.
    for (int i = 0; i < OpenCLApi::kEntryCount && ok; ++i) {
        void* p = OpenCLApi_Resolve(m_Library, OpenCLApi::kEntryNames[i]);
        *g_api.slot(i) = p;
        ok = checkFuncPtr(p, OpenCLApi::kEntryNames[i]);
    }
    std::fflush(stdout);
    return ok;
}

// Writes device only on success. With a count of 0 the call itself may have succeeded and m_iError
// is then CL_SUCCESS, so callers must go by the return value and not by m_iError.
bool OpenCLManager::firstDevice(cl_device_type type, cl_device_id* device)
{
    // Two entries are enough because only the first is used; the counts that come back tell how
    // many exist and can be larger than the array.
    cl_platform_id platforms[2] = {};
    cl_uint platformCount = 0;
    m_iError = g_api.clGetPlatformIDs(2, platforms, &platformCount);
    if (m_iError != CL_SUCCESS || platformCount == 0) return false;
    cl_device_id devices[2] = {};
    cl_uint deviceCount = 0;
    m_iError = g_api.clGetDeviceIDs(platforms[0], type, 2, devices, &deviceCount);
    if (m_iError != CL_SUCCESS || deviceCount == 0) return false;
    *device = devices[0];
    return true;
}

// Finds out how large a single allocation on the mode's device may be. A return of 0 does not yet
// mean a usable device: one that is unavailable or has no compiler also returns 0, but with its
// budget left at 0. The budget is what init tests.
int OpenCLManager::setMaxMemAllocSize(unsigned mode)
{
    std::printf("%s\n", kSeparator);
    std::printf("OpenCLManager::setMaxMemAllocSize\n");
    // Cleared before anything can fail, so each early return below leaves a budget of 0 and a
    // value from an earlier probe cannot survive.
    MP_UI_SetMaxMemAllocSize(static_cast<int>(mode), 0.0);
    // This can run without a loaded library; calling through the empty entry would crash.
    if (g_api.clGetPlatformIDs == nullptr) {
        checkErr(CL_INVALID_PLATFORM, "clGetPlatformIDs");
        return -1;
    }
    const cl_device_type type = deviceType(mode);
    std::printf("Device Type: %llu\n", static_cast<unsigned long long>(type));

    std::printf("call clGetPlatformIDs(0, NULL, &num_platforms)\n");
    cl_uint platformCount = 0;
    // Asks for the count alone: zero entries and no array. The second call below fetches the
    // platforms themselves.
    m_iError = g_api.clGetPlatformIDs(0, nullptr, &platformCount);
    std::printf("%d - num_platforms:%u\n", m_iError, platformCount);
    if (!checkErr(m_iError, "clGetPlatformIDs")) return -1;

    std::printf("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
    cl_platform_id platforms[2] = {};
    m_iError = g_api.clGetPlatformIDs(2, platforms, &platformCount);
    std::printf("%d\n", m_iError);
    if (!checkErr(m_iError, "clGetPlatformIDs")) return -1;

    std::printf("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
    cl_device_id devices[2] = {};
    cl_uint deviceCount = 0;
    m_iError = g_api.clGetDeviceIDs(platforms[0], type, 2, devices, &deviceCount);
    std::printf("%d\n", m_iError);
    // A platform without a device of this type answers CL_DEVICE_NOT_FOUND, which is ordinary on a
    // machine without such hardware. This exit therefore bypasses checkErr, unlike the other
    // queries here.
    if (m_iError != CL_SUCCESS || deviceCount == 0) return -1;

    std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)\n");
    cl_bool available = CL_FALSE;
    m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    std::printf("%d\n", m_iError);
    if (!checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_AVAILABLE")) return -1;

    std::printf(
        "call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
        "&compileravailable, NULL)\n");
    cl_bool compilerAvailable = CL_FALSE;
    m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compilerAvailable),
                                     &compilerAvailable, nullptr);
    std::printf("%d\n", m_iError);
    if (!checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE ")) return -1;

    // The kernels are built from source at run time, so a device without a compiler is as useless
    // as one that is not available.
    if (!available || !compilerAvailable) return 0;

    std::printf(
        "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
        "&max_mem_alloc_size, NULL)\n");
    // Starts at the size of the reserve, so a value the driver left untouched would give a budget
    // of exactly 0.
    cl_ulong maxAlloc = 131072;
    m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
    std::printf("%d\n", m_iError);
    if (!checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE")) return -1;

    std::printf(
        "call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
        "&device_version_size_ret)\n");
    char version[512] = {};
    size_t versionSize = 0;
    // One byte less than the zeroed buffer is offered, so the text stays terminated whatever the
    // driver writes.
    m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(version) - 1, version, &versionSize);
    std::printf("%d\n", m_iError);
    if (!checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_VERSION")) return -1;

    std::fflush(stdout);
    // The standard fixes the start of this string as "OpenCL", a space and major.minor, so ten
    // characters decide: "OpenCL 1.0 ..." is refused, "OpenCL 1.1 ..." differs in the tenth and
    // passes. The budget of a refused device stays 0.
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0) return -1;
    // Set last, after every check has passed, because a positive budget is what lets init go
    // ahead.
    MP_UI_SetMaxMemAllocSize(static_cast<int>(mode), static_cast<double>(maxAlloc) - kBudgetReserve);
    return 0;
}

// Joins the prelude and the kernel source file into one text. If the file cannot be opened, the
// prelude alone comes back and ok, when given, is set to false; a caller that passes no ok cannot
// tell the difference.
QByteArray OpenCLManager::programText(bool* ok)
{
    QByteArray text;
    for (const char* symbol : kPrelude) {
        text += "#define ";
        text += symbol;
        text += " \r\n";
    }
    QFile file(g_kernelSourcePath);
    const bool readable = file.open(QIODevice::ReadOnly | QIODevice::Text);
    // Turns the UTF-8 file into one byte per character. Characters outside Latin-1 are lost, so
    // the source should use them in comments at most.
    if (readable) text += QString::fromUtf8(file.readAll()).toLatin1();
    if (ok != nullptr) *ok = readable;
    return text;
}

// Frees what init created for one mode and clears the members, so a second call finds nothing to
// release. Any mode other than GPU is taken as CPU; init rejects unknown modes before it gets
// here. The two buffer slots are shared by both modes, hence the comparison with this mode's
// context, which must happen before that context is cleared.
void OpenCLManager::releaseModeObjects(unsigned mode)
{
    cl_context* ctx = mode == MP_CALCMODE_OPENCL_GPU ? &m_pGpuContext : &m_pCpuContext;
    cl_command_queue* q = mode == MP_CALCMODE_OPENCL_GPU ? &m_pGpuQueue : &m_pCpuQueue;
    cl_program* prog = mode == MP_CALCMODE_OPENCL_GPU ? &m_pGpuProgram : &m_pCpuProgram;
    // Persistent buffers of this context go with it.
    for (unsigned slot = 0; slot < 2; ++slot)
        if (m_pBuffers[slot] != nullptr && m_pBufferContext[slot] == *ctx) releaseSlot(slot);
    // Program and queue belong to the context and are released ahead of it. A failed release is
    // reported, but the member is cleared all the same.
    if (*prog != nullptr) checkErr(g_api.clReleaseProgram(*prog), "clReleaseProgram");
    if (*q != nullptr) checkErr(g_api.clReleaseCommandQueue(*q), "clReleaseCommandQueue");
    if (*ctx != nullptr)
        checkErr(g_api.clReleaseContext(*ctx),
                 mode == MP_CALCMODE_OPENCL_GPU ? "clReleaseContext2" : "clReleaseContext");
    *prog = nullptr;
    *q = nullptr;
    *ctx = nullptr;
    (mode == MP_CALCMODE_OPENCL_GPU ? m_bGpuQueueOutOfOrder : m_bCpuQueueOutOfOrder) = false;
}

// Returns 0 when the program was built for the mode's device and -1 otherwise. It relies on the
// budget that setMaxMemAllocSize recorded; without that probe the mode is refused. Most device
// queries here serve the log: if one fails, it is reported and the set-up goes on.
int OpenCLManager::init(unsigned mode)
{
    // All times printed below count from here, so the final figure includes the one for creating
    // the program.
    const double t0 = MP_UI_GetActualTime();
    const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
    const bool known = mode == MP_CALCMODE_OPENCL_CPU || gpu;
    std::printf("%s\n", kSeparator);
    std::printf("OpenCLManager::init\n");
    if (mode == MP_CALCMODE_OPENCL_CPU) std::printf("Initializing OpenCL: CPU\n");
    if (gpu) std::printf("Initializing OpenCL: GPU\n");
    if (!g_api.complete()) {
        checkErr(CL_INVALID_PLATFORM, "clGetPlatformIDs");
        std::printf("%d ms - OpenCL Init\n", static_cast<int>(MP_UI_CalcTimeDifference(t0)));
        std::fflush(stdout);
        return -1;
    }
    const cl_device_type type = deviceType(mode);
    int result = 0;

    std::printf("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
    cl_platform_id platforms[2] = {};
    cl_uint platformCount = 0;
    m_iError = g_api.clGetPlatformIDs(2, platforms, &platformCount);
    checkErr(m_iError, "clGetPlatformIDs");

    char info[512];
    for (int i = 0; i < 5; ++i) {
        std::printf(
            "call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
            "&param_value_size_ret)\n");
        size_t infoSize = 0;
        m_iError = g_api.clGetPlatformInfo(platforms[0], static_cast<cl_platform_info>(0x0900 + i), sizeof(info), info,
                                           &infoSize);
        checkErr(m_iError, "clGetPlatformInfo");
    }

    std::printf("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
    cl_device_id devices[2] = {};
    cl_uint deviceCount = 0;
    m_iError = g_api.clGetDeviceIDs(platforms[0], type, 2, devices, &deviceCount);
    // Everything that rules the mode out is gathered here. The budget test is written as a negated
    // "greater than", so it refuses 0, negative values and NaN alike.
    if (m_iError != CL_SUCCESS || deviceCount == 0 || !known ||
        !(MP_UI_GetMaxMemAllocSize(static_cast<int>(mode)) > 0.0))
        result = -1;

    // A refused call skips the whole block and so leaves the objects of an earlier successful init
    // in place.
    if (result == 0) {
        // A second initialisation of the mode replaces its objects; the old ones are released.
        releaseModeObjects(mode);

        cl_uint computeUnits = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
            "&max_compute_units, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(computeUnits), &computeUnits,
                                         nullptr);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
        std::printf("Compute units: %u\n", computeUnits);

        cl_uint dimensions = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "
            "sizeof(max_work_item_dimensions), &max_work_item_dimensions, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions),
                                         &dimensions, nullptr);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
        std::printf("Max. workitem dimensions: %u\n", dimensions);

        // Sized by the dimension count queried just before, so the two queries cannot be swapped.
        // At least one element is kept, so the buffer exists even if that query failed and left 0.
        std::vector<size_t> itemSizes(std::max<cl_uint>(dimensions, 1), 0);
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
            "max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, itemSizes.size() * sizeof(size_t),
                                         itemSizes.data(), nullptr);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
        std::printf("Max. workitem sizes: ");
        // Joins the sizes with slashes: 1024, 1024 and 64 print as 1024/1024/64.
        for (size_t i = 0; i < itemSizes.size(); ++i) std::printf(i == 0 ? "%zu" : "/%zu", itemSizes[i]);
        std::printf("\n");

        size_t workGroupSize = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
            "&max_work_group_size, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(workGroupSize),
                                         &workGroupSize, nullptr);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
        std::printf("Max. workgroup size: %zu\n", workGroupSize);

        cl_ulong maxAlloc = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
            "&max_mem_alloc_size, NULL)\n");
        // Queried again for the log only; the budget tested above already has the reserve taken
        // off. 1073741824 bytes print as 1024 MB.
        m_iError =
            g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
        std::printf("Max. memory allocsize: %f MB\n", static_cast<float>(maxAlloc) / 1048576.0f);

        cl_ulong globalMem = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), "
            "&global_mem_size, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(globalMem), &globalMem, nullptr);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");

        cl_ulong constantBuffer = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "
            "sizeof(max_constant_buffer_size), &max_constant_buffer_size, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(constantBuffer),
                                         &constantBuffer, nullptr);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");

        cl_ulong localMem = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), "
            "&local_mem_size, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(localMem), &localMem, nullptr);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");

        char deviceName[512] = {};
        size_t nameSize = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, "
            "&device_name_size_ret)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(deviceName) - 1, deviceName, &nameSize);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_NAME");
        std::printf("Device: %s\n", deviceName);

        char cVersion[512] = {};
        size_t cVersionSize = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(device_opencl_version), "
            "device_opencl_version, &device_opencl_version_size_ret)\n");
        // This query exists from OpenCL 1.1 on, which fits the refusal of 1.0 devices in
        // setMaxMemAllocSize. On failure the zeroed buffer yields an empty string.
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(cVersion) - 1, cVersion,
                                         &cVersionSize);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_OPENCL_C_VERSION");
        std::printf("%s\n", cVersion);
        // One member serves both modes, so after setting up CPU and GPU it describes the one
        // initialised last.
        m_sDeviceVersion = QString::fromLatin1(cVersion);

        // Context
        std::printf("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)\n");
        // A list of name and value pairs ended by 0. The platform is named because the choice is
        // up to the implementation when it is left out.
        const cl_context_properties properties[3] = {CL_CONTEXT_PLATFORM,
                                                     reinterpret_cast<cl_context_properties>(platforms[0]), 0};
        cl_context ctx = g_api.clCreateContext(properties, 1, devices, nullptr, nullptr, &m_iError);
        checkErr(m_iError, "clCreateContext");
        // No early return: with a null context the queue and program calls below fail too, and the
        // missing program finally turns the result into -1.
        if (m_iError != CL_SUCCESS) ctx = nullptr;
        (gpu ? m_pGpuContext : m_pCpuContext) = ctx;

        // Command queue: out of order where the device allows it.
        bool outOfOrder = true;
        // In such a queue commands may run in any order unless events or barriers tie them
        // together. Code that enqueues work therefore needs to know which kind it got, which the
        // flag stored below records for each mode.
        cl_command_queue q =
            g_api.clCreateCommandQueue(ctx, devices[0], CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &m_iError);
        // Only this error means that the device lacks out-of-order execution, so only then is an
        // in-order queue, with properties 0, worth a second try. Any other error stands and is
        // reported below.
        if (m_iError == CL_INVALID_QUEUE_PROPERTIES) {
            outOfOrder = false;
            std::printf(gpu ? "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)\n"
                            : "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)\n");
            q = g_api.clCreateCommandQueue(ctx, devices[0], 0, &m_iError);
        }
        checkErr(m_iError, "clCreateCommandQueue");
        // The flag stored next also depends on q, so a failed queue is never marked as out of
        // order.
        if (m_iError != CL_SUCCESS) q = nullptr;
        (gpu ? m_pGpuQueue : m_pCpuQueue) = q;
        (gpu ? m_bGpuQueueOutOfOrder : m_bCpuQueueOutOfOrder) = q != nullptr && outOfOrder;

        // Program: prelude + embedded source.
        bool sourceRead = false;
        const QByteArray text = programText(&sourceRead);
        if (!sourceRead) {
            checkErr(-1, "MP_calc.cl");
            result = -1;  // nothing to build: no kernel would ever run on this device
        } else {
            std::printf("Creating program from source\n");
            std::printf("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)\n");
            // Points into text, which must stay alive and unchanged until the program has been
            // created.
            const char* strings[1] = {text.constData()};
            const size_t lengths[1] = {static_cast<size_t>(text.size()) + 1};
            cl_program prog = g_api.clCreateProgramWithSource(ctx, 1, strings, lengths, &m_iError);
            checkErr(m_iError, "clCreateProgramWithSource");
            // Normalised to null so that the build step below can recognise the failure.
            if (m_iError != CL_SUCCESS) prog = nullptr;
            (gpu ? m_pGpuProgram : m_pCpuProgram) = prog;
            std::printf("%d ms - clCreateProgramWithSource\n", static_cast<int>(MP_UI_CalcTimeDifference(t0)));

            if (gpu) std::printf("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )\n", kBuildOptions);
            // Without a callback clBuildProgram returns only when the build has ended, which can
            // take long; the flush brings out the log so far.
            std::fflush(stdout);
            // A missing program is not handed to the driver but given the matching error code, so
            // both kinds of failure go through the same report and end in -1.
            const cl_int built = prog != nullptr
                                     ? g_api.clBuildProgram(prog, 1, devices, kBuildOptions, nullptr, nullptr)
                                     : CL_INVALID_PROGRAM;
            m_iError = built;
            // A program that did not build is reported, never taken for a working device.
            if (!checkBuildErr(built, "clBuildProgram", devices[0], prog)) result = -1;
        }
    }

    // After a failed build the context, queue and program stay in their members until
    // releaseModeObjects runs for this mode, so callers must judge by the result and not by
    // non-null members.
    std::printf("%d ms - OpenCL Init\n", static_cast<int>(MP_UI_CalcTimeDifference(t0)));
    std::fflush(stdout);
    return result;
}
