/*
 * Picks the first OpenCL device of a kind, works out how much memory may be requested from it, and
 * builds the context, command queue and kernel program for the CPU and GPU modes. The steps depend
 * on each other: loadLibrary fills the shared table g_api, setMaxMemAllocSize stores a positive
 * budget for a usable device, and init refuses a mode without one. The handles are kept per mode
 * in m_cpu and m_gpu, handed out by the accessors, and released by a repeated init or the
 * destructor. Progress and errors are logged to stdout along the way.
 */
#include "OpenCLDeviceSetup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <QFile>
#include <QString>

#include "MP_KernelDispatcher.h"
#include "MP_KernelTable.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "OpenCLKeptBuffers.h"
#include "OpenCLManagerShared.h"
#include "OpenCLMessages.h"
#include "Platform.h"

using namespace OpenCLShared;

namespace {

// A device that allows 1073741824 bytes gets a budget of 1073610752. One that allows 131072 or
// less ends at zero or below, which init treats as unusable.
constexpr double kBudgetReserve = 131072.0;  // bytes kept back from a device's largest allocation
constexpr const char* kBuildOptions = "-cl-mad-enable";

// The feature switches that follow the kernels' disable lines in the program's prelude.
constexpr const char* kPreludeFeatures[] = {
    "CL_COMPILE_ALG_TONEMAPPING",
    "CL_COMPILE_ALG_HDR",
    "FEATURE_FILTERLIST_GEOMETRY",
    "FEATURE_FILTERLIST_LAYEREFFECT",
};

// Symbol and suffix are joined without a space, so they form one macro name. The macro gets no
// value, which is enough for #ifdef tests.
void appendDefinition(QByteArray& text, const char* symbol, const char* suffix = "")
{
    text += "#define ";
    text += symbol;
    text += suffix;
    text += " \r\n";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Object

OpenCLDeviceSetup::OpenCLDeviceSetup(OpenCLKeptBuffers& keptBuffers) : m_keptBuffers(keptBuffers) {}

// The function pointers are tested as well as the handles, because the table may be empty or only
// partly bound when the object is destroyed. The context goes last, after the program and queue
// that were created in it.
OpenCLDeviceSetup::~OpenCLDeviceSetup()
{
    const OpenCLApi& cl = g_api;
    // Walking pointers to the members, not copies, is what lets the address comparison below
    // choose the GPU's own label for the context release.
    for (const ModeObjects* o : {&m_cpu, &m_gpu}) {
        if (o->program != nullptr && cl.clReleaseProgram != nullptr)
            OpenCLCheckErr(cl.clReleaseProgram(o->program), "clReleaseProgram");
        if (o->queue != nullptr && cl.clReleaseCommandQueue != nullptr)
            OpenCLCheckErr(cl.clReleaseCommandQueue(o->queue), "clReleaseCommandQueue");
        if (o->context != nullptr && cl.clReleaseContext != nullptr)
            OpenCLCheckErr(cl.clReleaseContext(o->context), o == &m_gpu ? "clReleaseContext2" : "clReleaseContext");
    }
    std::fflush(stdout);
}

// Maps a mode to its handles. Any other mode gives null, which the three accessors below turn into
// a null handle instead of falling back to the CPU.
const OpenCLDeviceSetup::ModeObjects* OpenCLDeviceSetup::objects(unsigned mode) const
{
    if (mode == MP_CALCMODE_OPENCL_CPU) return &m_cpu;
    if (mode == MP_CALCMODE_OPENCL_GPU) return &m_gpu;
    return nullptr;
}

// Null for an unknown mode, before the mode has been initialised, and after a context creation
// that failed.
cl_context OpenCLDeviceSetup::context(unsigned mode) const
{
    const ModeObjects* o = objects(mode);
    return o != nullptr ? o->context : nullptr;
}

cl_command_queue OpenCLDeviceSetup::queue(unsigned mode) const
{
    const ModeObjects* o = objects(mode);
    return o != nullptr ? o->queue : nullptr;
}

cl_program OpenCLDeviceSetup::program(unsigned mode) const
{
    const ModeObjects* o = objects(mode);
    return o != nullptr ? o->program : nullptr;
}

// Recognises a queue by its handle, so it answers only for the two queues held here; a foreign
// queue counts as in order.
bool OpenCLDeviceSetup::queueIsOutOfOrder(cl_command_queue q) const
{
    // A mode without a queue holds null, so a null argument would otherwise match it.
    if (q == nullptr) return false;
    if (q == m_cpu.queue) return m_cpu.queueOutOfOrder;
    if (q == m_gpu.queue) return m_gpu.queueOutOfOrder;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Library and device set-up

bool OpenCLDeviceSetup::loadLibrary()
{
    // The handle is kept, so a second call does not open the library again but binds the table
    // anew from the same handle.
    if (m_library == nullptr) m_library = OpenCLApi_OpenLibrary(Platform::kOpenCLLibrary);
    if (m_library == nullptr) {
        std::printf("OpenCL.dll could not be loaded\n");
        std::fflush(stdout);
        return false;
    }
    std::printf("OpenCL.dll loaded\n");
    bool ok = true;
    // Stops at the first entry the check rejects, unlike OpenCLApi_BindAll. Entries after it keep
    // what they held before, and the rejected pointer is already stored in the table at that
    // moment.
    for (int i = 0; i < OpenCLApi::kEntryCount && ok; ++i) {
        void* p = OpenCLApi_Resolve(m_library, OpenCLApi::kEntryNames[i]);
        *g_api.slot(i) = p;
        ok = OpenCLCheckFuncPtr(p, OpenCLApi::kEntryNames[i]);
    }
    std::fflush(stdout);
    return ok;
}

// Looks at the first platform only and takes its first device of the type. It calls through g_api
// without testing the pointers, so the table must be bound. *device is written only on success.
bool OpenCLDeviceSetup::firstDevice(cl_device_type type, cl_device_id* device)
{
    cl_platform_id platforms[2] = {};
    cl_uint platformCount = 0;
    if (g_api.clGetPlatformIDs(2, platforms, &platformCount) != CL_SUCCESS || platformCount == 0) return false;
    cl_device_id devices[2] = {};
    cl_uint deviceCount = 0;
    if (g_api.clGetDeviceIDs(platforms[0], type, 2, devices, &deviceCount) != CL_SUCCESS || deviceCount == 0)
        return false;
    *device = devices[0];
    return true;
}

// Decides whether a mode's device can be used and stores its allocation budget, the value init
// checks later. The return value alone is not the answer: 0 also comes back for a device that is
// unavailable or has no compiler, and then the budget stays 0.
int OpenCLDeviceSetup::setMaxMemAllocSize(unsigned mode)
{
    std::printf("%s\n", kSeparator);
    std::printf("OpenCLManager::setMaxMemAllocSize\n");
    // Cleared first, so that each early return below leaves the mode with no budget and init turns
    // it down.
    MP_UI_SetMaxMemAllocSize(static_cast<int>(mode), 0.0);
    // With nothing bound, calling through the table would jump to a null pointer, so the failure
    // is reported as a missing platform instead.
    if (g_api.clGetPlatformIDs == nullptr) {
        OpenCLCheckErr(CL_INVALID_PLATFORM, "clGetPlatformIDs");
        return -1;
    }
    const cl_device_type type = deviceType(mode);
    std::printf("Device Type: %llu\n", static_cast<unsigned long long>(type));

    std::printf("call clGetPlatformIDs(0, NULL, &num_platforms)\n");
    cl_uint platformCount = 0;
    // Zero entries and a null list ask for the number of platforms only.
    m_iError = g_api.clGetPlatformIDs(0, nullptr, &platformCount);
    std::printf("%d - num_platforms:%u\n", m_iError, platformCount);
    if (!OpenCLCheckErr(m_iError, "clGetPlatformIDs")) return -1;

    std::printf("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
    cl_platform_id platforms[2] = {};
    m_iError = g_api.clGetPlatformIDs(2, platforms, &platformCount);
    std::printf("%d\n", m_iError);
    if (!OpenCLCheckErr(m_iError, "clGetPlatformIDs")) return -1;

    std::printf("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
    cl_device_id devices[2] = {};
    cl_uint deviceCount = 0;
    m_iError = g_api.clGetDeviceIDs(platforms[0], type, 2, devices, &deviceCount);
    std::printf("%d\n", m_iError);
    // Not passed to OpenCLCheckErr like the other calls: CL_DEVICE_NOT_FOUND is the ordinary
    // answer when the platform has no device of this type.
    if (m_iError != CL_SUCCESS || deviceCount == 0) return -1;

    std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)\n");
    cl_bool available = CL_FALSE;
    m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    std::printf("%d\n", m_iError);
    if (!OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_AVAILABLE")) return -1;

    std::printf(
        "call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
        "&compileravailable, NULL)\n");
    cl_bool compilerAvailable = CL_FALSE;
    m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compilerAvailable),
                                     &compilerAvailable, nullptr);
    std::printf("%d\n", m_iError);
    if (!OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE ")) return -1;

    // A device that is present but not usable is not an error, hence 0. The budget is still 0.0
    // here, so a following init returns -1.
    if (!available || !compilerAvailable) return 0;

    std::printf(
        "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
        "&max_mem_alloc_size, NULL)\n");
    cl_ulong maxAlloc = 131072;
    m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
    std::printf("%d\n", m_iError);
    if (!OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE")) return -1;

    std::printf(
        "call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
        "&device_version_size_ret)\n");
    char version[512] = {};
    size_t versionSize = 0;
    // Asking for one byte less than the zeroed buffer holds keeps a terminating zero behind the
    // text for the comparison below.
    m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(version) - 1, version, &versionSize);
    std::printf("%d\n", m_iError);
    if (!OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_VERSION")) return -1;

    std::fflush(stdout);
    // Compares the first 10 characters, so "OpenCL 1.0" followed by vendor text is turned down
    // while "OpenCL 1.1" and "OpenCL 1.2" pass. The budget stays 0 for the refused device.
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0) return -1;
    // The one place that stores a budget other than 0. It is computed in double, so an allocation
    // limit below the reserve gives a negative number rather than wrapping around to a huge one.
    MP_UI_SetMaxMemAllocSize(static_cast<int>(mode), static_cast<double>(maxAlloc) - kBudgetReserve);
    return 0;
}

// Joins the generated prelude and the kernel file into the text that init compiles. When the file
// cannot be read, *ok is false and the text holds the prelude alone. ok may be null.
QByteArray OpenCLDeviceSetup::programText(bool* ok)
{
    // Prelude, top line first: a disable line per kernel the kernel table marks as left out of
    // the program ("CL_DISABLE_Pixel" + the name after "MP_calcPixel"), then the feature switches.
    QByteArray text;
    const MP_KernelEntry* disabled[MP_KERNEL_COUNT];
    // The reported count is capped at the array size, so the loop cannot read past the array.
    const int count = std::min(MP_DevicePreludeDisables(disabled, MP_KERNEL_COUNT), MP_KERNEL_COUNT);
    // Each listed name must begin with "MP_calcPixel": the pointer skips that many characters
    // without looking at them. A name MP_calcPixelX gives the line "#define CL_DISABLE_PixelX".
    for (int i = 0; i < count; ++i)
        appendDefinition(text, "CL_DISABLE_Pixel", disabled[i]->name + std::strlen("MP_calcPixel"));
    for (const char* symbol : kPreludeFeatures) appendDefinition(text, symbol);
    QFile file(g_kernelSourcePath);
    const bool readable = file.open(QIODevice::ReadOnly | QIODevice::Text);
    // Appended after the prelude because the preprocessor works from top to bottom, so the
    // switches must be defined before the source tests them. The conversion to Latin-1 leaves one
    // byte per character.
    if (readable) text += QString::fromUtf8(file.readAll()).toLatin1();
    if (ok != nullptr) *ok = readable;
    return text;
}

// Any mode other than the GPU one selects the CPU objects, so callers must have ruled out unknown
// modes, as init does. The function pointers are not tested here because init has already required
// a complete table.
void OpenCLDeviceSetup::releaseModeObjects(unsigned mode)
{
    ModeObjects& o = mode == MP_CALCMODE_OPENCL_GPU ? m_gpu : m_cpu;
    // Persistent buffers of this context go with it.
    m_keptBuffers.releaseOf(o.context);
    // The context is released last, after the buffers, program and queue that belong to it.
    if (o.program != nullptr) OpenCLCheckErr(g_api.clReleaseProgram(o.program), "clReleaseProgram");
    if (o.queue != nullptr) OpenCLCheckErr(g_api.clReleaseCommandQueue(o.queue), "clReleaseCommandQueue");
    if (o.context != nullptr)
        OpenCLCheckErr(g_api.clReleaseContext(o.context),
                       mode == MP_CALCMODE_OPENCL_GPU ? "clReleaseContext2" : "clReleaseContext");
    // Resetting the handles keeps the destructor or another init from releasing them a second
    // time.
    o = ModeObjects{};
}

// Returns 0 when the program was built and -1 otherwise. A refusal before the release step leaves
// objects from an earlier init in place, whereas a failure after it has already replaced them.
int OpenCLDeviceSetup::init(unsigned mode)
{
    const double t0 = MP_UI_GetActualTime();
    const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
    const bool known = mode == MP_CALCMODE_OPENCL_CPU || gpu;
    std::printf("%s\n", kSeparator);
    std::printf("OpenCLManager::init\n");
    if (mode == MP_CALCMODE_OPENCL_CPU) std::printf("Initializing OpenCL: CPU\n");
    if (gpu) std::printf("Initializing OpenCL: GPU\n");
    // Everything below calls through the table without testing single pointers, so one missing
    // entry ends the attempt here.
    if (!g_api.complete()) {
        OpenCLCheckErr(CL_INVALID_PLATFORM, "clGetPlatformIDs");
        std::printf("%d ms - OpenCL Init\n", static_cast<int>(MP_UI_CalcTimeDifference(t0)));
        std::fflush(stdout);
        return -1;
    }
    const cl_device_type type = deviceType(mode);
    int result = 0;

    std::printf("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
    cl_platform_id platforms[2] = {};
    cl_uint platformCount = 0;
    // A failure is reported but does not end init; the device query further down decides.
    m_iError = g_api.clGetPlatformIDs(2, platforms, &platformCount);
    OpenCLCheckErr(m_iError, "clGetPlatformIDs");

    char info[512];
    // Asks for five consecutive information codes, 0x0900 to 0x0904. Each answer overwrites the
    // last and is not used; only failures show up in the log. An answer longer than 512 bytes is
    // such a failure.
    for (int i = 0; i < 5; ++i) {
        std::printf(
            "call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
            "&param_value_size_ret)\n");
        size_t infoSize = 0;
        m_iError = g_api.clGetPlatformInfo(platforms[0], static_cast<cl_platform_info>(0x0900 + i), sizeof(info), info,
                                           &infoSize);
        OpenCLCheckErr(m_iError, "clGetPlatformInfo");
    }

    std::printf("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
    cl_device_id devices[2] = {};
    cl_uint deviceCount = 0;
    m_iError = g_api.clGetDeviceIDs(platforms[0], type, 2, devices, &deviceCount);
    // An unknown mode is refused here, after the platform calls have been logged. The negated
    // comparison refuses zero, negative and NaN budgets alike, so setMaxMemAllocSize must have
    // succeeded for this mode first.
    if (m_iError != CL_SUCCESS || deviceCount == 0 || !known ||
        !(MP_UI_GetMaxMemAllocSize(static_cast<int>(mode)) > 0.0))
        result = -1;

    if (result == 0) {
        // A second initialisation of the mode replaces its objects; the old ones are released.
        releaseModeObjects(mode);

        // The device queries from here to the context serve the log: a failing one is reported and
        // its variable keeps its start value, but the result is not affected.
        cl_uint computeUnits = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
            "&max_compute_units, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(computeUnits), &computeUnits,
                                         nullptr);
        OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
        std::printf("Compute units: %u\n", computeUnits);

        cl_uint dimensions = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "
            "sizeof(max_work_item_dimensions), &max_work_item_dimensions, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions),
                                         &dimensions, nullptr);
        OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
        std::printf("Max. workitem dimensions: %u\n", dimensions);

        // At least one element, so that the query gets a real buffer even when the dimension count
        // came back as 0. With 3 dimensions it holds three sizes.
        std::vector<size_t> itemSizes(std::max<cl_uint>(dimensions, 1), 0);
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
            "max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, itemSizes.size() * sizeof(size_t),
                                         itemSizes.data(), nullptr);
        OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
        std::printf("Max. workitem sizes: ");
        // Puts a slash before every size but the first, for example 1024/1024/64.
        for (size_t i = 0; i < itemSizes.size(); ++i) std::printf(i == 0 ? "%zu" : "/%zu", itemSizes[i]);
        std::printf("\n");

        size_t workGroupSize = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
            "&max_work_group_size, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(workGroupSize),
                                         &workGroupSize, nullptr);
        OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
        std::printf("Max. workgroup size: %zu\n", workGroupSize);

        cl_ulong maxAlloc = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
            "&max_mem_alloc_size, NULL)\n");
        m_iError =
            g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
        OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
        // Bytes divided by 1048576: 268435456 is printed as 256.000000 MB.
        std::printf("Max. memory allocsize: %f MB\n", static_cast<float>(maxAlloc) / 1048576.0f);

        cl_ulong globalMem = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), "
            "&global_mem_size, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(globalMem), &globalMem, nullptr);
        OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");

        cl_ulong constantBuffer = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "
            "sizeof(max_constant_buffer_size), &max_constant_buffer_size, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(constantBuffer),
                                         &constantBuffer, nullptr);
        OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");

        cl_ulong localMem = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), "
            "&local_mem_size, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(localMem), &localMem, nullptr);
        OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");

        char deviceName[512] = {};
        size_t nameSize = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, "
            "&device_name_size_ret)\n");
        // One byte less than the zeroed buffer, so the name stays terminated when it is printed.
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(deviceName) - 1, deviceName, &nameSize);
        OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_NAME");
        std::printf("Device: %s\n", deviceName);

        char cVersion[512] = {};
        size_t cVersionSize = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(device_opencl_version), "
            "device_opencl_version, &device_opencl_version_size_ret)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(cVersion) - 1, cVersion,
                                         &cVersionSize);
        OpenCLCheckErr(m_iError, "clGetDeviceInfo:CL_DEVICE_OPENCL_C_VERSION");
        std::printf("%s\n", cVersion);

        // Context
        std::printf("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)\n");
        // The list is made of key and value pairs and must end with 0. It ties the context to the
        // platform the device came from.
        const cl_context_properties properties[3] = {CL_CONTEXT_PLATFORM,
                                                     reinterpret_cast<cl_context_properties>(platforms[0]), 0};
        cl_context ctx = g_api.clCreateContext(properties, 1, devices, nullptr, nullptr, &m_iError);
        OpenCLCheckErr(m_iError, "clCreateContext");
        // Later steps then meet a plain null handle. With a null context the program cannot be
        // created either, and that is what makes init return -1.
        if (m_iError != CL_SUCCESS) ctx = nullptr;
        ModeObjects& o = gpu ? m_gpu : m_cpu;
        // Each handle is stored as soon as it exists, so a failure further on still leaves it
        // where the next init or the destructor releases it.
        o.context = ctx;

        // Command queue: out of order where the device allows it.
        bool outOfOrder = true;
        cl_command_queue q =
            g_api.clCreateCommandQueue(ctx, devices[0], CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &m_iError);
        // Only this error means the device rejects out-of-order execution and is worth a second
        // try. Any other error goes straight to the check below, and the status of a retry
        // replaces the first one.
        if (m_iError == CL_INVALID_QUEUE_PROPERTIES) {
            outOfOrder = false;
            std::printf(gpu ? "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)\n"
                            : "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)\n");
            q = g_api.clCreateCommandQueue(ctx, devices[0], 0, &m_iError);
        }
        OpenCLCheckErr(m_iError, "clCreateCommandQueue");
        if (m_iError != CL_SUCCESS) q = nullptr;
        o.queue = q;
        // True only for a queue that exists and came from the first attempt; queueIsOutOfOrder
        // reports this flag.
        o.queueOutOfOrder = q != nullptr && outOfOrder;

        // Program: prelude + embedded source.
        bool sourceRead = false;
        const QByteArray text = programText(&sourceRead);
        if (!sourceRead) {
            OpenCLCheckErr(-1, "MP_calc.cl");
            result = -1;  // nothing to build: no kernel would ever run on this device
        } else {
            std::printf("Creating program from source\n");
            std::printf("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)\n");
            const char* strings[1] = {text.constData()};
            // The length counts the zero byte that QByteArray keeps behind its data, so a text of
            // 1000 bytes is passed as 1001.
            const size_t lengths[1] = {static_cast<size_t>(text.size()) + 1};
            cl_program prog = g_api.clCreateProgramWithSource(ctx, 1, strings, lengths, &m_iError);
            OpenCLCheckErr(m_iError, "clCreateProgramWithSource");
            if (m_iError != CL_SUCCESS) prog = nullptr;
            o.program = prog;
            std::printf("%d ms - clCreateProgramWithSource\n", static_cast<int>(MP_UI_CalcTimeDifference(t0)));

            if (gpu) std::printf("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )\n", kBuildOptions);
            // Flushed before the build, which can take long, so the log already shows what is
            // running.
            std::fflush(stdout);
            // Without a callback clBuildProgram returns when the build has finished, so its status
            // is final. A null program is not passed on but counted as CL_INVALID_PROGRAM, which
            // takes the same error path as a failed build.
            const cl_int built = prog != nullptr
                                     ? g_api.clBuildProgram(prog, 1, devices, kBuildOptions, nullptr, nullptr)
                                     : CL_INVALID_PROGRAM;
            m_iError = built;
            // A program that did not build is reported, never taken for a working device.
            if (!OpenCLCheckBuildErr(built, "clBuildProgram", devices[0], prog)) result = -1;
        }
    }

    // Measured from the start of init, so the figure includes the queries and the build.
    std::printf("%d ms - OpenCL Init\n", static_cast<int>(MP_UI_CalcTimeDifference(t0)));
    std::fflush(stdout);
    return result;
}
