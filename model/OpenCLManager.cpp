/*
 * Loads the OpenCL library, sets up one context, queue and program each for CPU and GPU devices,
 * and runs picture kernels on them with a fall-back to plain CPU code. The order is
 * LoadOpenCL_DLL(), setMaxMemAllocSize() for a mode, then init() for that mode, which refuses a
 * mode without a memory budget. A run enters at executeKernel(), which picks a mode and goes
 * through executeKernelFull() or runInBands(); both enqueue work through partitionLineKernel().
 * Two buffer slots can keep a result on the device as the source of the next run. Measured speed
 * flags are exchanged with kernel.ini.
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
#include "Platform.h"

// Counts how often the stored speed flags have been loaded since they were written.
// kernelSpeedFromSettings() moves it from 1 up to 19 and sets it back to 0 once the file has been
// used up.
int forceCPU_MP_loaded = 0;

// Owned here: created by getInstance(), deleted and reset by destroy().
OpenCLManager* OpenCLManager::m_pInstance = nullptr;

namespace {

// The one table of OpenCL entry points, shared by all code that calls api(). LoadOpenCL_DLL()
// fills it, so code that may run without a loaded library has to test an entry before calling it.
OpenCLApi g_api;

QString g_userFolder;
// Path that programText() opens. It starts out as the built-in resource and can be redirected with
// setKernelSourcePath().
QString g_kernelSourcePath = QString::fromLatin1(MP_KernelSourceResource());
// When true, chooseMode() disregards a table row that asks for the CPU, so a kernel can be run on
// a device regardless of its speed flag.
bool g_ignoreKernelForcesCPU = false;

constexpr const char* kSeparator = "_____________________________________________________________";
// Holds the log separator at 61 characters; an edit that changes its length stops the build.
static_assert(std::char_traits<char>::length(kSeparator) == 61);

// A device reporting 134217728 bytes gets a budget of 134086656. One reporting exactly 131072
// bytes ends with a budget of 0, and init() then refuses the mode.
constexpr double kBudgetReserve = 131072.0;         // bytes kept back from a device's largest allocation
// The limit is inclusive: a picture of exactly this many pixels still qualifies. The product is
// compared as double, so width times height cannot wrap.
constexpr double kLargestPixelCount = 715827882.0;  // beyond this a picture never selects OpenCL
// Lets the device compute a * b + c as one mad operation with possibly reduced accuracy, so
// results may differ slightly between devices and from the CPU code.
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

// The kernel speed flags in the order of kernel.ini.
struct SpeedFlag {
    // Key in kernel.ini, converted with fromLatin1(), so it has to stay within Latin-1. After a
    // rename, existing files no longer supply the flag and it reads as 0.
    const char* key;
    // Address of the global itself, so one loop can load the flags and another can store them.
    int* flag;
};
// Both kernel.ini methods walk this table. compareKernelSpeeds() assigns the globals by name
// instead, so a flag added here also needs a measurement there or it keeps its earlier value.
const SpeedFlag kSpeedFlags[14] = {
    {"forceCPU_MP_calcPixelReExposePicture", &forceCPU_MP_calcPixelReExposePicture},
    {"forceCPU_MP_calcPixelSyntheticExposePicture", &forceCPU_MP_calcPixelSyntheticExposePicture},
    {"forceCPU_MP_calcPixelColorIntensity", &forceCPU_MP_calcPixelColorIntensity},
    {"forceCPU_MP_calcPixelDeNoiseMedian", &forceCPU_MP_calcPixelDeNoiseMedian},
    {"forceCPU_MP_calcPixelSharpen", &forceCPU_MP_calcPixelSharpen},
    {"forceCPU_MP_calcPixelColorSpaceConversion", &forceCPU_MP_calcPixelColorSpaceConversion},
    {"forceCPU_MP_calcPixelDeNoiseLumHD", &forceCPU_MP_calcPixelDeNoiseLumHD},
    {"forceCPU_MP_calcPixelHDLumSharpen", &forceCPU_MP_calcPixelHDLumSharpen},
    {"forceCPU_MP_calcPixelHDRlumentropy", &forceCPU_MP_calcPixelHDRlumentropy},
    {"forceCPU_MP_calcPixelHDRlumrgb", &forceCPU_MP_calcPixelHDRlumrgb},
    {"forceCPU_MP_calcPixelHDRlinear", &forceCPU_MP_calcPixelHDRlinear},
    {"forceCPU_MP_calcPixelHDRloglinear", &forceCPU_MP_calcPixelHDRloglinear},
    {"forceCPU_MP_calcPixelHDRquadriclinear", &forceCPU_MP_calcPixelHDRquadriclinear},
    {"forceCPU_MP_calcPixelHDRsatlig", &forceCPU_MP_calcPixelHDRsatlig},
};

// Short mode name for the timing line printed by executeKernel(). An unknown value is shown as
// "none".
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

// Maps each mode other than the GPU mode to the CPU device type, including the plain CPU mode and
// an unknown value. Callers that must not touch a device in those cases have to check the mode
// themselves, as init() does with its known flag.
cl_device_type deviceType(unsigned mode)
{
    return mode == MP_CALCMODE_OPENCL_GPU ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
}

// True for the two modes that have a context, queue and program. In the other modes the accessors
// return nullptr, so runs test this first.
bool isOpenCLMode(int mode) { return mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU; }

// Status of a run from an OpenCL status: allocation failure -1, anything else -6.
int runStatus(cl_int status) { return status == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : MP_OPENCLFAILURE; }

// Polled before runs, between bands and between packs. A cancelled run reports MP_SUCCESS, so code
// that copies results has to ask again instead of relying on the status.
bool cancelRequested() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

// Built anew on each call, so a later setUserFolder() takes effect without further steps.
QString kernelIniPath() { return QDir(OpenCLManager::userFolder()).filePath(QStringLiteral("kernel.ini")); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Object

OpenCLManager::OpenCLManager()
{
    // Done in the constructor, so it has happened before any init() on this object asks for the
    // program text.
    MP_KernelSourceRegister();
    m_WriteEventList.reserve(2);
    m_KernelEventList.reserve(1024);
}

// Releases what belongs to a context before the context itself: first the slot buffers, then
// program, queue and context of the CPU side, then the same for the GPU side.
OpenCLManager::~OpenCLManager()
{
    releaseSlotBuffers();
    OpenCLApi& cl = g_api;
    // Both tests are needed: the object may exist only for one mode, and the entry point is null
    // when the library was never loaded.
    if (m_pCpuProgram != nullptr && cl.clReleaseProgram != nullptr)
        checkErr(cl.clReleaseProgram(m_pCpuProgram), "clReleaseProgram");
    if (m_pCpuQueue != nullptr && cl.clReleaseCommandQueue != nullptr)
        checkErr(cl.clReleaseCommandQueue(m_pCpuQueue), "clReleaseCommandQueue");
    if (m_pCpuContext != nullptr && cl.clReleaseContext != nullptr)
        checkErr(cl.clReleaseContext(m_pCpuContext), "clReleaseContext");
    if (m_pGpuProgram != nullptr && cl.clReleaseProgram != nullptr)
        checkErr(cl.clReleaseProgram(m_pGpuProgram), "clReleaseProgram");
    if (m_pGpuQueue != nullptr && cl.clReleaseCommandQueue != nullptr)
        checkErr(cl.clReleaseCommandQueue(m_pGpuQueue), "clReleaseCommandQueue");
    if (m_pGpuContext != nullptr && cl.clReleaseContext != nullptr)
        checkErr(cl.clReleaseContext(m_pGpuContext), "clReleaseContext2");
    std::fflush(stdout);
}

// Creates the manager on the first call and returns the same pointer until destroy(). A call after
// destroy() builds a new object that has no contexts yet, so setup has to be repeated for it.
OpenCLManager* OpenCLManager::getInstance()
{
    if (m_pInstance == nullptr) m_pInstance = new OpenCLManager();
    return m_pInstance;
}

// Unlike getInstance() this never creates the object; it returns nullptr before the first
// getInstance() and after destroy().
OpenCLManager* OpenCLManager::getInstancePtr() { return m_pInstance; }

void OpenCLManager::destroy()
{
    // Deleting a null pointer does nothing, so a second destroy() is harmless. The reset below
    // keeps getInstance() from handing out the deleted object.
    delete m_pInstance;
    m_pInstance = nullptr;
}

// Returns the table by reference, so changes made through it are seen by all runs. The table
// outlives destroy() because it is not part of the object.
OpenCLApi& OpenCLManager::api() { return g_api; }

void OpenCLManager::setUserFolder(const QString& folder) { g_userFolder = folder; }

// The folder set by the program wins. With none set, it is kUserFolderName below the home
// directory. Nothing is created here; kernelSpeedToSettings() makes the folder when it writes.
QString OpenCLManager::userFolder()
{
    if (!g_userFolder.isEmpty()) return g_userFolder;
    return QDir(QDir::homePath()).filePath(QString::fromUtf8(Platform::kUserFolderName));
}

// Takes effect at the next init(), the point where the file is read; programs already built stay
// as they are.
void OpenCLManager::setKernelSourcePath(const QString& path) { g_kernelSourcePath = path; }

QString OpenCLManager::kernelSourcePath() { return g_kernelSourcePath; }

void OpenCLManager::setIgnoreKernelForcesCPU(bool ignore) { g_ignoreKernelForcesCPU = ignore; }

// Null for a mode without OpenCL objects, and also for an OpenCL mode whose init() has not
// succeeded in creating the context.
cl_context OpenCLManager::context(unsigned mode) const
{
    if (mode == MP_CALCMODE_OPENCL_CPU) return m_pCpuContext;
    if (mode == MP_CALCMODE_OPENCL_GPU) return m_pGpuContext;
    return nullptr;
}

cl_command_queue OpenCLManager::queue(unsigned mode) const
{
    if (mode == MP_CALCMODE_OPENCL_CPU) return m_pCpuQueue;
    if (mode == MP_CALCMODE_OPENCL_GPU) return m_pGpuQueue;
    return nullptr;
}

cl_program OpenCLManager::program(unsigned mode) const
{
    if (mode == MP_CALCMODE_OPENCL_CPU) return m_pCpuProgram;
    if (mode == MP_CALCMODE_OPENCL_GPU) return m_pGpuProgram;
    return nullptr;
}

bool OpenCLManager::queueIsOutOfOrder(cl_command_queue q) const
{
    // An absent queue is null too, so without this test a null argument would match whichever
    // member is still unset.
    if (q == nullptr) return false;
    if (q == m_pCpuQueue) return m_bCpuQueueOutOfOrder;
    if (q == m_pGpuQueue) return m_bGpuQueueOutOfOrder;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Messages

bool OpenCLManager::checkErr(int status, const char* name)
{
    // Only logs and reports; it does not stop anything or change m_iError. The caller decides
    // whether a failure ends the run, and many informational queries in init() ignore the result.
    if (status == CL_SUCCESS) return true;
    std::printf("ERROR checkErr: %s (%d)\n", name != nullptr ? name : "", status);
    return false;
}

bool OpenCLManager::checkFuncPtr(const void* pointer, const char* name)
{
    // Prints on success as well as on failure, so the log shows each resolved entry point up to
    // the first missing one.
    std::printf("%scheckFuncPtr: %s %p\n", pointer != nullptr ? "SUCCESS " : "ERROR ", name != nullptr ? name : "",
                pointer);
    return pointer != nullptr;
}

// Works like checkErr(), but adds the compiler's log for the device. Line numbers in that log
// count the prelude as well, see programText().
bool OpenCLManager::checkBuildErr(int status, const char* name, cl_device_id device, cl_program prog)
{
    if (status == CL_SUCCESS) return true;
    std::printf("ERROR checkBuildErr: %s (%d)\n", name != nullptr ? name : "", status);
    // The log is fetched in two calls: the first asks for its size, the second fills the text.
    size_t size = 0;
    std::vector<char> log;
    if (g_api.clGetProgramBuildInfo != nullptr &&
        g_api.clGetProgramBuildInfo(prog, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS) {
        // One byte more than reported and filled with zeros, so the text is terminated before
        // printf() reads it.
        log.assign(size + 1, '\0');
        if (g_api.clGetProgramBuildInfo(prog, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr) != CL_SUCCESS)
            log.assign(1, '\0');
    } else {
        // Reached when the entry is missing or the query fails, as it does for a null program. A
        // single zero byte keeps data() a valid empty string for the output below.
        log.assign(1, '\0');
    }
    std::printf("%s\n", log.data());
    return false;
}

// Returns nullptr for an empty list, because OpenCL accepts a wait list of zero events only with a
// null pointer. The pointer becomes invalid once the list grows beyond its capacity.
cl_event* OpenCLManager::getWriteEventList() { return m_WriteEventList.isEmpty() ? nullptr : m_WriteEventList.data(); }

int OpenCLManager::getWriteEventListSize() { return static_cast<int>(m_WriteEventList.size()); }

cl_event* OpenCLManager::getKernelEventList()
{
    return m_KernelEventList.isEmpty() ? nullptr : m_KernelEventList.data();
}

int OpenCLManager::getKernelEventListSize() { return static_cast<int>(m_KernelEventList.size()); }

// Writes one geometry set of eight consecutive floats into a parameter row. Set 0 fills columns 0
// to 7, set 2 fills columns 16 to 23.
void OpenCLManager::SetGeometryToParams(MP_Params* params, int row, int set, float direction, float radiusX,
                                        float radiusY, float softness, float exponent, float opacity, float centerX,
                                        float centerY)
{
    // Out-of-range rows and sets are dropped without a message, since writing them would land in a
    // neighbouring row or beyond the parameter block.
    if (params == nullptr || row < 0 || row >= MP_MAX_PARAMETER || set < 0 || set >= MP_MAX_GEOMETRYSETS) return;
    float* s = &params->p[row][set * 8];
    s[0] = direction;
    s[1] = radiusX;
    s[2] = radiusY;
    s[3] = softness;
    s[4] = exponent;
    s[5] = opacity;
    s[6] = centerX;
    s[7] = centerY;
}

// ---------------------------------------------------------------------------------------------
// Library and device set-up

bool OpenCLManager::LoadOpenCL_DLL()
{
    // The handle is kept, so a second call does not open the library again but resolves all
    // entries once more.
    if (m_Library == nullptr) m_Library = OpenCLApi_OpenLibrary(Platform::kOpenCLLibrary);
    if (m_Library == nullptr) {
        std::printf("OpenCL.dll could not be loaded\n");
        std::fflush(stdout);
        return false;
    }
    std::printf("OpenCL.dll loaded\n");
    bool ok = true;
    // Stops at the first missing entry. The entries behind it keep their earlier value, which is
    // null on a first load, so the table is usable only after a return of true.
    for (int i = 0; i < OpenCLApi::kEntryCount && ok; ++i) {
        // The index links name and slot: kEntryNames[i] must name the function stored in slot(i).
        // A swapped pair would call one function through another's signature.
        void* p = OpenCLApi_Resolve(m_Library, OpenCLApi::kEntryNames[i]);
        *g_api.slot(i) = p;
        ok = checkFuncPtr(p, OpenCLApi::kEntryNames[i]);
    }
    std::fflush(stdout);
    return ok;
}

// Finds the device used for a type: the first one on the first platform. The same choice is
// repeated in setMaxMemAllocSize(), init() and partitionLineKernel(); all have to agree, or limits
// would be taken from a different device than the one the queue belongs to.
bool OpenCLManager::firstDevice(cl_device_type type, cl_device_id* device)
{
    // Room for two entries although the first alone is used. platformCount may come back larger
    // than 2, since it reports all available platforms, so it must not serve as a loop bound over
    // this array.
    cl_platform_id platforms[2] = {};
    cl_uint platformCount = 0;
    m_iError = g_api.clGetPlatformIDs(2, platforms, &platformCount);
    if (m_iError != CL_SUCCESS || platformCount == 0) return false;
    cl_device_id devices[2] = {};
    cl_uint deviceCount = 0;
    m_iError = g_api.clGetDeviceIDs(platforms[0], type, 2, devices, &deviceCount);
    // A success status with no devices is treated as a failure as well; the output pointer is then
    // left unwritten.
    if (m_iError != CL_SUCCESS || deviceCount == 0) return false;
    *device = devices[0];
    return true;
}

// Works out the memory budget of a mode, which later decides whether runs may use it. Returns -1
// when a query fails, no device exists or the device is OpenCL 1.0, and 0 otherwise.
int OpenCLManager::setMaxMemAllocSize(unsigned mode)
{
    std::printf("%s\n", kSeparator);
    std::printf("OpenCLManager::setMaxMemAllocSize\n");
    // The budget is cleared first, so each early return below leaves the mode without one.
    // chooseMode() then cannot pick it by budget, and init() rejects it.
    MP_UI_SetMaxMemAllocSize(static_cast<int>(mode), 0.0);
    if (g_api.clGetPlatformIDs == nullptr) {
        checkErr(CL_INVALID_PLATFORM, "clGetPlatformIDs");
        return -1;
    }
    // Printed as a number because the log shows the raw bit value of the device type.
    const cl_device_type type = deviceType(mode);
    std::printf("Device Type: %llu\n", static_cast<unsigned long long>(type));

    std::printf("call clGetPlatformIDs(0, NULL, &num_platforms)\n");
    cl_uint platformCount = 0;
    // This first call obtains the count for the log; the handles themselves come from the second
    // call below.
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
    // Returns without an error line: a machine that simply has no device of this type ends here
    // with CL_DEVICE_NOT_FOUND, which is an ordinary case.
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

    // The device exists but cannot be used. The return value is 0 here while the budget stays at
    // 0.0, so callers have to look at the budget, not just at this status, to know whether the
    // mode can run.
    if (!available || !compilerAvailable) return 0;

    std::printf(
        "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
        "&max_mem_alloc_size, NULL)\n");
    // Starting value equal to the reserve: were it to remain unchanged, the budget computed below
    // would be 0.
    cl_ulong maxAlloc = 131072;
    m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
    std::printf("%d\n", m_iError);
    if (!checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE")) return -1;

    std::printf(
        "call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
        "&device_version_size_ret)\n");
    // Zeroed, and the query is given one byte less than the size, so the string is terminated
    // whatever the driver writes.
    char version[512] = {};
    size_t versionSize = 0;
    m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(version) - 1, version, &versionSize);
    std::printf("%d\n", m_iError);
    if (!checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_VERSION")) return -1;

    std::fflush(stdout);
    // OpenCL 1.0 demands a null global work offset, while partitionLineKernel() passes one to
    // address its strips and packs. The comparison covers the ten characters "OpenCL 1.0", so
    // "OpenCL 1.2 ..." passes.
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0) return -1;
    // The last step on purpose: the budget becomes non-zero only after all queries have succeeded.
    MP_UI_SetMaxMemAllocSize(static_cast<int>(mode), static_cast<double>(maxAlloc) - kBudgetReserve);
    return 0;
}

QByteArray OpenCLManager::programText(bool* ok)
{
    QByteArray text;
    // Each symbol is defined without a value, which is enough for #ifdef and #ifndef tests in the
    // source. The order here is the order in the text.
    for (const char* symbol : kPrelude) {
        text += "#define ";
        text += symbol;
        text += " \r\n";
    }
    QFile file(g_kernelSourcePath);
    const bool readable = file.open(QIODevice::ReadOnly | QIODevice::Text);
    // Text mode turns line ends into a single \n. The detour over QString brings the source to one
    // byte per character; characters outside Latin-1 do not survive it, so they should stay within
    // comments.
    if (readable) text += QString::fromUtf8(file.readAll()).toLatin1();
    // Without a readable file the returned text is the prelude alone. It is not empty, so the
    // caller must check ok and not the length.
    if (ok != nullptr) *ok = readable;
    return text;
}

// Releases the objects of one mode and resets the members, so that init() can be repeated without
// leaking the previous set. The other mode is not touched.
void OpenCLManager::releaseModeObjects(unsigned mode)
{
    // Pointers to the members let the same code serve both modes. Any mode but the GPU one selects
    // the CPU set, so the mode must have been validated before.
    cl_context* ctx = mode == MP_CALCMODE_OPENCL_GPU ? &m_pGpuContext : &m_pCpuContext;
    cl_command_queue* q = mode == MP_CALCMODE_OPENCL_GPU ? &m_pGpuQueue : &m_pCpuQueue;
    cl_program* prog = mode == MP_CALCMODE_OPENCL_GPU ? &m_pGpuProgram : &m_pCpuProgram;
    // Persistent buffers of this context go with it.
    for (unsigned slot = 0; slot < 2; ++slot)
        if (m_pBuffers[slot] != nullptr && m_pBufferContext[slot] == *ctx) releaseSlot(slot);
    // Uses the entry points without a null test, which holds because init() has checked the table
    // for completeness before it comes here.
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

// Creates context, queue and program for one OpenCL mode. Returns 0 when the program was built and
// -1 when the library, device, budget, source or build is missing. Needs the budget from
// setMaxMemAllocSize() for the same mode.
int OpenCLManager::init(unsigned mode)
{
    const double t0 = MP_UI_GetActualTime();
    const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
    // deviceType() would silently treat an unknown mode as CPU; this flag makes init() fail for it
    // instead.
    const bool known = mode == MP_CALCMODE_OPENCL_CPU || gpu;
    std::printf("%s\n", kSeparator);
    std::printf("OpenCLManager::init\n");
    if (mode == MP_CALCMODE_OPENCL_CPU) std::printf("Initializing OpenCL: CPU\n");
    if (gpu) std::printf("Initializing OpenCL: GPU\n");
    // With an incomplete table none of the calls below may be made. The message uses the same form
    // as a failed platform query.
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
    // Failures of the platform queries are logged without ending the method. What decides is the
    // device query further down, which fails when there is no valid platform.
    m_iError = g_api.clGetPlatformIDs(2, platforms, &platformCount);
    checkErr(m_iError, "clGetPlatformIDs");

    char info[512];
    // Probes five consecutive platform properties, and the outcome is used for logging errors
    // alone. A string longer than the buffer gives an error line but does not affect the result.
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
    // The negated comparison also rejects a budget that is not a number. On this path the objects
    // of an earlier init() are left in place, because their release happens only in the branch
    // below.
    if (m_iError != CL_SUCCESS || deviceCount == 0 || !known ||
        !(MP_UI_GetMaxMemAllocSize(static_cast<int>(mode)) > 0.0))
        result = -1;

    if (result == 0) {
        // A second initialisation of the mode replaces its objects; the old ones are released.
        releaseModeObjects(mode);

        // From here to the context, all queries serve the log. A failed one prints an error,
        // leaves its zero start value and does not change the result.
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

        // At least one element, so the query gets a valid pointer and the first size can be
        // printed even if the dimension count came back as 0.
        std::vector<size_t> itemSizes(std::max<cl_uint>(dimensions, 1), 0);
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
            "max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, NULL)\n");
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, itemSizes.size() * sizeof(size_t),
                                         itemSizes.data(), nullptr);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
        std::printf("Max. workitem sizes: ");
        // Joins the sizes with slashes, for instance "1024/1024/64"; the first one is printed
        // without a slash.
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
        m_iError =
            g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
        // Converted to float for display only; the budget was computed from the exact value in
        // setMaxMemAllocSize().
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
        m_iError = g_api.clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(cVersion) - 1, cVersion,
                                         &cVersionSize);
        checkErr(m_iError, "clGetDeviceInfo:CL_DEVICE_OPENCL_C_VERSION");
        std::printf("%s\n", cVersion);
        // One member for both modes: it holds the OpenCL C version of the device that was
        // initialised last.
        m_sDeviceVersion = QString::fromLatin1(cVersion);

        // Context
        std::printf("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)\n");
        // A list of name and value pairs closed by 0. It ties the context to the platform the
        // device came from.
        const cl_context_properties properties[3] = {CL_CONTEXT_PLATFORM,
                                                     reinterpret_cast<cl_context_properties>(platforms[0]), 0};
        cl_context ctx = g_api.clCreateContext(properties, 1, devices, nullptr, nullptr, &m_iError);
        checkErr(m_iError, "clCreateContext");
        // On an error the handle is forced to null, so that the accessors and releaseModeObjects()
        // never see an undefined value.
        if (m_iError != CL_SUCCESS) ctx = nullptr;
        (gpu ? m_pGpuContext : m_pCpuContext) = ctx;

        // Command queue: out of order where the device allows it.
        bool outOfOrder = true;
        // In an out-of-order queue, commands without events may overtake each other. The runs
        // therefore put a clFinish() between upload and kernel whenever the flag stored below is
        // set.
        cl_command_queue q =
            g_api.clCreateCommandQueue(ctx, devices[0], CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &m_iError);
        // Only this status means that the device lacks the requested mode, and a second attempt
        // with an in-order queue follows. Any other error is final and leaves the queue null.
        if (m_iError == CL_INVALID_QUEUE_PROPERTIES) {
            outOfOrder = false;
            std::printf(gpu ? "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)\n"
                            : "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)\n");
            q = g_api.clCreateCommandQueue(ctx, devices[0], 0, &m_iError);
        }
        checkErr(m_iError, "clCreateCommandQueue");
        if (m_iError != CL_SUCCESS) q = nullptr;
        (gpu ? m_pGpuQueue : m_pCpuQueue) = q;
        (gpu ? m_bGpuQueueOutOfOrder : m_bCpuQueueOutOfOrder) = q != nullptr && outOfOrder;

        // Program: prelude + embedded source.
        bool sourceRead = false;
        // The text is built again for each init(), so a path changed in between is honoured.
        const QByteArray text = programText(&sourceRead);
        if (!sourceRead) {
            // The context and queue created above stay stored, while the program member remains
            // null from releaseModeObjects().
            checkErr(-1, "MP_calc.cl");
            result = -1;  // nothing to build: no kernel would ever run on this device
        } else {
            std::printf("Creating program from source\n");
            std::printf("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)\n");
            const char* strings[1] = {text.constData()};
            const size_t lengths[1] = {static_cast<size_t>(text.size()) + 1};
            cl_program prog = g_api.clCreateProgramWithSource(ctx, 1, strings, lengths, &m_iError);
            checkErr(m_iError, "clCreateProgramWithSource");
            // Null keeps the build below from being called with an undefined handle.
            if (m_iError != CL_SUCCESS) prog = nullptr;
            (gpu ? m_pGpuProgram : m_pCpuProgram) = prog;
            std::printf("%d ms - clCreateProgramWithSource\n", static_cast<int>(MP_UI_CalcTimeDifference(t0)));

            if (gpu) std::printf("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )\n", kBuildOptions);
            std::fflush(stdout);
            // Built for the one device, and without a callback, so clBuildProgram() returns when
            // the compiler is done. Without a program a fixed error status takes its place, which
            // sends both failures through the same report.
            const cl_int built = prog != nullptr
                                     ? g_api.clBuildProgram(prog, 1, devices, kBuildOptions, nullptr, nullptr)
                                     : CL_INVALID_PROGRAM;
            m_iError = built;
            // A program that did not build is reported, never taken for a working device.
            if (!checkBuildErr(built, "clBuildProgram", devices[0], prog)) result = -1;
        }
    }

    std::printf("%d ms - OpenCL Init\n", static_cast<int>(MP_UI_CalcTimeDifference(t0)));
    std::fflush(stdout);
    // Callers need this value: a mode can have a context and a queue and still be unusable because
    // its program did not build.
    return result;
}

// ---------------------------------------------------------------------------------------------
// Kernel runs

void OpenCLManager::setKernelSuperquadricTable(int radius, MP_Params* params)
{
    MP_setKernelSuperquadricTable(radius, params);
}

float OpenCLManager::getKernelMultiplier(const char* name)
{
    (void)MP_UI_checkKernelAllowsScaling(name);  // asked, but the multiplier is the same either way
    return MP_UI_GetCalculationQuality();
}

// Picks the mode for a run that needs the given number of bytes and stores it as the global
// calculation mode. The CPU is the starting point; each OpenCL device with a larger budget
// replaces it, and the GPU is tested last so that it wins over an OpenCL CPU.
int OpenCLManager::chooseMode(const MP_KernelEntry* row, unsigned width, unsigned height, double need)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // A row that forces the CPU wins over the budget and over a forced mode, unless the ignore
    // switch is set.
    const bool forcesCPU = !g_ignoreKernelForcesCPU && MP_RowForcesCPU(row) != 0;
    if (static_cast<double>(width) * static_cast<double>(height) <= kLargestPixelCount && !forcesCPU) {
        // The comparison is strict, so a budget of 0.0 is never enough. Example: 4000 x 3000
        // pixels with 6 + 6 bytes need 144000000 bytes; a budget of 134086656 does not select the
        // device, while a 700 x 700 picture with 5880000 bytes does.
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > need) MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > need) MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    // A forced mode replaces the choice made from size and budget. checkKernelSpeed() relies on
    // this to time the same kernel once on the CPU and once with a free choice.
    const int forced = MP_UI_GetCalcForceMode();
    if (forced != MP_CALCMODE_NONE && !forcesCPU) MP_UI_SetCalcMode(forced);
    return MP_UI_GetCalcMode();
}

// Runs the kernel with the CPU implementation. It is both the regular path when no device was
// chosen and the fall-back after a failed OpenCL run, and it computes the whole picture from the
// host source.
int OpenCLManager::runOnCpu(const char* name, unsigned width, unsigned height, void* source, void* destination,
                            unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params,
                            int category, float progressStart, float progressDelta)
{
    // After a failed device run the global mode still names that device; it is corrected here so
    // that the kernel code and the timing line see the mode really used.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    params->unit_kernel_multiplier = getKernelMultiplier(name);
    // Prepared before the kernel starts, from the radius this run uses. The table goes into
    // params, which the kernel receives below.
    setKernelSuperquadricTable(MP_KernelRunRadius(MP_FindRegistryKernel(name), params), params);
    return MP_UI_executeKernel(name, static_cast<int>(width), static_cast<int>(height),
                               static_cast<unsigned short*>(source), static_cast<unsigned short*>(destination),
                               static_cast<int>(sourceBytesPerPixel), static_cast<int>(destinationBytesPerPixel),
                               params, category, progressStart, progressDelta);
}

// Entry point for a kernel run. It checks the input, completes the parameters and selects a mode,
// then runs the picture whole or in bands. With readResult false the result can stay on the
// device, and a following call with uploadSource false uses it as its source.
int OpenCLManager::executeKernel(const char* name, unsigned width, unsigned height, void* source, void* destination,
                                 unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params,
                                 int category, float progressStart, float progressDelta, bool uploadSource,
                                 bool readResult)
{
    // Tested before the arguments, so a cancelled call returns success whatever was passed and
    // leaves the destination untouched.
    if (cancelRequested()) return MP_SUCCESS;
    MP_UI_SetTime();
    // Static, hence shared by all calls: runs must not overlap, since a second one would overwrite
    // the name of the first. executeKernelFull() has its own copy because it receives this one as
    // its argument.
    static char localkernelname[MP_KERNEL_NAME_SIZE];
    MP_CopyKernelName(localkernelname, name);
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    // Sizes are cast to int further down, so 2147483648 is refused here instead of turning
    // negative there.
    if (width == 0 || height == 0 || width > static_cast<unsigned>(INT_MAX) || height > static_cast<unsigned>(INT_MAX))
        return MP_NORESOLUTION;

    // The kernel's table row, found once for the whole run.
    const MP_KernelEntry* row = MP_FindRegistryKernel(localkernelname);
    // A kernel whose parameters mean "no change" is skipped with success. The destination is not
    // written in that case, not even with a copy of the source.
    if (MP_RowExecutionNeeded(row, params) == 0) return MP_SUCCESS;

    // Has to come before the questions about kernel size and mode, which use the parameters it
    // completes.
    const int radius = MP_CompleteKernelParams(row, static_cast<int>(width), static_cast<int>(height), params);
    int ks = MP_RowKernelSize(row, params);
    // Keeps the band estimate below at one row or more on each side of the stripe.
    if (ks <= 0) ks = 1;
    // Source and destination are counted together, 12 bytes for two pictures of 6 bytes per pixel.
    // The mode is first chosen for the memory of a single band, the least a device must offer to
    // be of use here.
    const double bytesPerPixel = static_cast<double>(sourceBytesPerPixel) + destinationBytesPerPixel;
    chooseMode(row, width, height, bytesPerPixel * width * (2.0 * ks + MP_KERNELSTRIPE_HEIGHT));

    const char* word = "komplett";
    int result;
    const double wholeBytes = static_cast<double>(height) * width * bytesPerPixel;
    // The picture is run whole when it is too low to gain from bands, when the row demands it, or
    // when the budget of the chosen mode covers it. executeKernelFull() then chooses the mode
    // again, now for the whole picture. The sum is formed in 64 bits, so a signed radius and an
    // unsigned height are not mixed.
    if (static_cast<long long>(height) < static_cast<long long>(radius) + MP_KERNELSTRIPE_HEIGHT ||
        MP_RowHasFlag(row, MP_KFLAG_FULLSIZE) != 0 || MP_UI_GetMaxMemAllocSize(MP_UI_GetCalcMode()) > wholeBytes) {
        result = executeKernelFull(localkernelname, width, height, source, destination, sourceBytesPerPixel,
                                   destinationBytesPerPixel, params, category, progressStart, progressDelta,
                                   uploadSource, readResult);
    } else {
        // Starting value for the case that no device was chosen; it is replaced by the CPU run
        // below.
        result = MP_OPENCLFAILURE;
        const bool openCL = isOpenCLMode(MP_UI_GetCalcMode());
        if (openCL) {
            // Bands take the source from host memory and deliver to host memory, so the two
            // transfer flags are not passed on.
            result = runInBands(localkernelname, width, height, source, destination, sourceBytesPerPixel,
                                destinationBytesPerPixel, params, category, progressStart, progressDelta, radius);
            if (result == MP_SUCCESS) word = "zerlegt";
        }
        // The CPU starts over with the whole picture. That works even if some bands had finished,
        // because runInBands() writes to the destination only when it succeeds.
        if (!openCL || result != MP_SUCCESS)
            result = runOnCpu(localkernelname, width, height, source, destination, sourceBytesPerPixel,
                              destinationBytesPerPixel, params, category, progressStart, progressDelta);
    }

    if (MP_UI_GetShowExecuteKernelOutput() != 0) {
        // The mode is read back at the end, so after a fall-back the line shows "CPU" and not the
        // device tried first.
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_UI_GetTimeDifference(), localkernelname,
                    modeName(MP_UI_GetCalcMode()), word, radius, MP_KERNELSTRIPE_HEIGHT, result);
        std::fflush(stdout);
    }
    return result;
}

// Processes the picture in stripes of MP_KERNELSTRIPE_HEIGHT rows, each uploaded with up to radius
// extra rows above and below that the kernel reads. Results are gathered in a staging buffer and
// copied to the destination at the end, so a failure leaves the destination as it was.
int OpenCLManager::runInBands(const char* name, unsigned width, unsigned height, void* source, void* destination,
                              unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params,
                              int category, float progressStart, float progressDelta, int radius)
{
    const int mode = MP_UI_GetCalcMode();
    cl_context ctx = context(static_cast<unsigned>(mode));
    cl_command_queue q = queue(static_cast<unsigned>(mode));
    cl_program prog = program(static_cast<unsigned>(mode));
    const bool outOfOrder = queueIsOutOfOrder(q);

    // Widened to size_t before multiplying, so that row and picture sizes are not computed in 32
    // bits.
    const size_t srcRow = static_cast<size_t>(width) * sourceBytesPerPixel;
    const size_t dstRow = static_cast<size_t>(width) * destinationBytesPerPixel;
    // Obtained from MP_UpdateBuffer() and not released in this method; it has room for the full
    // result picture.
    unsigned char* staging = static_cast<unsigned char*>(MP_UpdateBuffer(static_cast<std::uint64_t>(dstRow) * height));

    // Largest number of rows a band can need: the stripe with a full halo on both sides. The first
    // and last bands need less and use the front part of the buffers.
    const size_t stripe = 2 * static_cast<size_t>(radius) + MP_KERNELSTRIPE_HEIGHT;
    int result = staging != nullptr ? MP_SUCCESS : MP_OUTOFMEMORY;
    cl_mem buffers[3] = {nullptr, nullptr, nullptr};
    const cl_mem_flags flags[3] = {CL_MEM_READ_ONLY, CL_MEM_WRITE_ONLY, CL_MEM_READ_ONLY};
    const size_t sizes[3] = {stripe * srcRow, stripe * dstRow, sizeof(MP_Params)};
    // Ends at the first buffer that cannot be created. The others stay null and are passed over by
    // the cleanup at the end.
    for (int i = 0; i < 3 && result == MP_SUCCESS; ++i) {
        buffers[i] = g_api.clCreateBuffer(ctx, flags[i], sizes[i], nullptr, &m_iError);
        if (!checkErr(m_iError, "clCreateBuffer")) {
            buffers[i] = nullptr;
            result = runStatus(m_iError);
        }
    }

    // One kernel object serves all bands; its arguments are set again for each, since the number
    // of uploaded rows changes.
    cl_kernel kernel = nullptr;
    if (result == MP_SUCCESS) {
        kernel = g_api.clCreateKernel(prog, name, &m_iError);
        if (!checkErr(m_iError, "clCreateKernel")) {
            kernel = nullptr;
            result = MP_OPENCLFAILURE;
        }
    }

    // Rows of the picture whose band has been read back completely into the staging buffer.
    size_t finishedRows = 0;
    if (result == MP_SUCCESS) {
        // At least 1, because a negative limit would become a huge number when converted to
        // unsigned.
        const unsigned packPixels = static_cast<unsigned>(std::max(1, MP_UI_getMaxPixelPerKernel(name, params)));
        for (size_t bandStart = 0; bandStart < height; bandStart += MP_KERNELSTRIPE_HEIGHT) {
            // Leaves the loop with success, so the bands finished so far are still copied to the
            // destination.
            if (cancelRequested()) break;
            // The last stripe may be shorter than the others and then covers just the remaining
            // rows.
            const size_t bandRows = std::min<size_t>(MP_KERNELSTRIPE_HEIGHT, height - bandStart);
            // Example with radius 8 and a stripe height H above 8, in a tall picture: band one
            // uploads rows 0 to H + 7 with outFirst 0; band two starts at row H, uploads rows H -
            // 8 to 2H + 7, which is H + 16 rows, and has outFirst 8. The test avoids an unsigned
            // subtraction below zero.
            const size_t first = bandStart > static_cast<size_t>(radius) ? bandStart - radius : 0;
            const size_t last = std::min<size_t>(bandStart + MP_KERNELSTRIPE_HEIGHT - 1 + radius, height - 1);
            const size_t uploaded = last - first + 1;
            const size_t outFirst = bandStart - first;  // the halo above the band's first row
            // Tells the kernel which picture row the first uploaded row is. It must be set before
            // the parameter block is enqueued below, or the band would run with the offset of the
            // previous one.
            params->y_offset = static_cast<int>(first);

            // Not blocking: source and params must stay unchanged until the clFinish() at the end
            // of the band has returned.
            cl_int status = g_api.clEnqueueWriteBuffer(q, buffers[0], CL_FALSE, 0, uploaded * srcRow,
                                                       static_cast<const unsigned char*>(source) + first * srcRow, 0,
                                                       nullptr, nullptr);
            bool ok = checkErr(status, "clEnqueueWriteBuffer");
            if (ok) {
                status = g_api.clEnqueueWriteBuffer(q, buffers[2], CL_FALSE, 0, sizeof(MP_Params), params, 0, nullptr,
                                                    nullptr);
                ok = checkErr(status, "clEnqueueWriteBuffer");
            }
            // Without events an out-of-order queue could start the kernel before the uploads have
            // arrived. An in-order queue needs no wait here.
            if (ok && outOfOrder) ok = checkErr(g_api.clFinish(q), "clFinish");
            if (ok) {
                const cl_uint sizex = width;
                // The kernel sees the uploaded rows as its picture height, not the height of the
                // whole picture.
                const cl_uint sizey = static_cast<cl_uint>(uploaded);
                status = g_api.clSetKernelArg(kernel, 0, sizeof(cl_uint), &sizex);
                // Error codes are combined with OR: the result is zero only if each call
                // succeeded. A logged value can therefore be a mixture of several codes.
                status |= g_api.clSetKernelArg(kernel, 1, sizeof(cl_uint), &sizey);
                status |= g_api.clSetKernelArg(kernel, 2, sizeof(cl_mem), &buffers[0]);
                status |= g_api.clSetKernelArg(kernel, 3, sizeof(cl_mem), &buffers[1]);
                status |= g_api.clSetKernelArg(kernel, 4, sizeof(cl_mem), &buffers[2]);
                ok = checkErr(status, "clSetKernelArg");
            }
            // Starts at outFirst and covers bandRows, so halo rows are read by the kernel but not
            // computed.
            if (ok)
                ok = partitionLineKernel(kernel, static_cast<unsigned>(outFirst), width,
                                         static_cast<unsigned>(bandRows), packPixels, q, -1, 0.0f, 0.0f) == MP_SUCCESS;
            bool readEnqueued = false;
            // partitionLineKernel() also returns success when it was cancelled halfway. Without
            // this second test a partly computed band would be read and counted as finished.
            if (ok && !cancelRequested()) {
                // Skips the halo on the device side and places the rows at their position in the
                // full picture on the host side.
                status = g_api.clEnqueueReadBuffer(q, buffers[1], CL_FALSE, outFirst * dstRow, bandRows * dstRow,
                                                   staging + bandStart * dstRow, 0, nullptr, nullptr);
                ok = checkErr(status, "clEnqueueReadBuffer");
                readEnqueued = ok;
            }
            // Done even after an error: transfers already enqueued still use the source, params
            // and staging memory and have to end before the buffers are released.
            const bool flushed = checkErr(g_api.clFlush(q), "clFlush");
            const bool finished = checkErr(g_api.clFinish(q), "clFinish");
            if (!ok || !flushed || !finished) {
                result = MP_OPENCLFAILURE;
                break;
            }
            // Set only after clFinish(), when the rows have really arrived. Bands run from top to
            // bottom, so one number describes all finished rows.
            if (readEnqueued) finishedRows = bandStart + bandRows;

            const float done = static_cast<float>(std::min<size_t>(bandStart + MP_KERNELSTRIPE_HEIGHT, height));
            // Example: 400 of 1000 rows done with start 0.2 and delta 0.5 gives 0.2 + 400 * 0.5 /
            // 1000 = 0.4.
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
    // Reached on success, failure and cancel alike; what was not created is null and skipped.
    if (kernel != nullptr) checkErr(g_api.clReleaseKernel(kernel), "clReleaseKernel");
    for (cl_mem buffer : buffers)
        if (buffer != nullptr) checkErr(g_api.clReleaseMemObject(buffer), "clReleaseMemObject");
    return result;
}

// Empties one slot. Pointer, size and context are reset together, because ensureSlot() judges from
// all three whether a buffer can be reused.
void OpenCLManager::releaseSlot(unsigned slot)
{
    // The entry point is tested because the destructor also comes here when no library was loaded.
    if (m_pBuffers[slot] != nullptr && g_api.clReleaseMemObject != nullptr)
        checkErr(g_api.clReleaseMemObject(m_pBuffers[slot]), "clReleaseMemObject");
    m_pBuffers[slot] = nullptr;
    m_uiBufferBytes[slot] = 0;
    m_pBufferContext[slot] = nullptr;
}

// Ends any chain of runs on the device: the next executeKernelFull() has to create its buffers and
// uploads its source again.
void OpenCLManager::releaseSlotBuffers()
{
    releaseSlot(0);
    releaseSlot(1);
}

bool OpenCLManager::hasSlotBuffers() const { return m_pBuffers[0] != nullptr || m_pBuffers[1] != nullptr; }

// Makes sure the slot holds a buffer of exactly this size in this context. created tells the
// caller that the content is undefined, so it must upload even if asked not to.
int OpenCLManager::ensureSlot(unsigned slot, size_t bytes, cl_context ctx, bool* created)
{
    *created = false;
    // A buffer left by an earlier run is reused only for the same size on the same device.
    if (m_pBuffers[slot] != nullptr && (m_uiBufferBytes[slot] != bytes || m_pBufferContext[slot] != ctx))
        releaseSlot(slot);
    if (m_pBuffers[slot] != nullptr) return MP_SUCCESS;
    // Readable and writable, since the slots swap roles: the buffer a kernel writes in one run is
    // the one it reads in the next.
    cl_mem buffer = g_api.clCreateBuffer(ctx, CL_MEM_READ_WRITE, bytes, nullptr, &m_iError);
    // On failure the slot stays empty, as the old buffer was already released. The status
    // separates lack of memory from other errors.
    if (!checkErr(m_iError, "clCreateBuffer")) return runStatus(m_iError);
    m_pBuffers[slot] = buffer;
    m_uiBufferBytes[slot] = bytes;
    m_pBufferContext[slot] = ctx;
    *created = true;
    return MP_SUCCESS;
}

// Runs a kernel over the whole picture at once. On a device it works through the two slots; if no
// device is chosen or the device run fails, it computes on the CPU from the host source.
int OpenCLManager::executeKernelFull(const char* name, unsigned width, unsigned height, void* source, void* destination,
                                     unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params,
                                     int category, float progressStart, float progressDelta, bool uploadSource,
                                     bool readResult)
{
    static char localkernelname[MP_KERNEL_NAME_SIZE];
    MP_CopyKernelName(localkernelname, name);
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width == 0 || height == 0 || width > static_cast<unsigned>(INT_MAX) || height > static_cast<unsigned>(INT_MAX))
        return MP_NORESOLUTION;

    // Computed in size_t: 4000 x 3000 pixels with 6 bytes each make 72000000 bytes per picture.
    const size_t pixels = static_cast<size_t>(width) * height;
    const size_t sourceBytes = pixels * sourceBytesPerPixel;
    const size_t resultBytes = pixels * destinationBytesPerPixel;
    const MP_KernelEntry* row = MP_FindRegistryKernel(localkernelname);
    // Chosen anew, since the caller may have picked a device for the smaller need of a single
    // band. Here the budget must exceed source and destination together.
    const int mode =
        chooseMode(row, width, height,
                   static_cast<double>(pixels) * (static_cast<double>(sourceBytesPerPixel) + destinationBytesPerPixel));
    params->unit_kernel_multiplier = getKernelMultiplier(localkernelname);

    int result = MP_SUCCESS;
    if (isOpenCLMode(mode)) {
        cl_context ctx = context(static_cast<unsigned>(mode));
        cl_command_queue q = queue(static_cast<unsigned>(mode));
        cl_program prog = program(static_cast<unsigned>(mode));

        bool sourceCreated = false;
        bool resultCreated = false;
        // After a swap the source slot holds the previous result. If this run expects another
        // size, for instance after a change in bytes per pixel, the slot is replaced and filled
        // from the host.
        result = ensureSlot(m_uiSourceSlot, sourceBytes, ctx, &sourceCreated);
        if (result == MP_SUCCESS) result = ensureSlot(m_uiResultSlot, resultBytes, ctx, &resultCreated);

        cl_mem parameterBuffer = nullptr;
        if (result == MP_SUCCESS) {
            // Created for this run alone and released at its end; unlike the slots it is never
            // carried over.
            parameterBuffer = g_api.clCreateBuffer(ctx, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &m_iError);
            if (!checkErr(m_iError, "clCreateBuffer")) {
                parameterBuffer = nullptr;
                result = runStatus(m_iError);
            }
        }
        // A source buffer created for this run holds nothing yet: it is uploaded whatever the flag says.
        if (result == MP_SUCCESS && (uploadSource || sourceCreated)) {
            if (!checkErr(g_api.clEnqueueWriteBuffer(q, m_pBuffers[m_uiSourceSlot], CL_FALSE, 0, sourceBytes, source, 0,
                                                     nullptr, nullptr),
                          "clEnqueueWriteBuffer"))
                result = MP_OPENCLFAILURE;
        }
        // Enqueued without blocking, so params must not change before the queue has been finished.
        if (result == MP_SUCCESS &&
            !checkErr(g_api.clEnqueueWriteBuffer(q, parameterBuffer, CL_FALSE, 0, sizeof(MP_Params), params, 0, nullptr,
                                                 nullptr),
                      "clEnqueueWriteBuffer"))
            result = MP_OPENCLFAILURE;
        // Same barrier as in runInBands(): an out-of-order queue might otherwise start the kernel
        // before its data is there.
        if (result == MP_SUCCESS && queueIsOutOfOrder(q) && !checkErr(g_api.clFinish(q), "clFinish"))
            result = MP_OPENCLFAILURE;

        cl_kernel kernel = nullptr;
        if (result == MP_SUCCESS) {
            kernel = g_api.clCreateKernel(prog, localkernelname, &m_iError);
            if (!checkErr(m_iError, "clCreateKernel")) {
                kernel = nullptr;
                result = MP_OPENCLFAILURE;
            }
        }
        if (result == MP_SUCCESS) {
            const cl_uint sizex = width;
            const cl_uint sizey = height;
            // Argument order is fixed by the kernels: width, height, source, result, parameters.
            // The slot buffers have to be bound on each run because their roles alternate.
            cl_int status = g_api.clSetKernelArg(kernel, 0, sizeof(cl_uint), &sizex);
            status |= g_api.clSetKernelArg(kernel, 1, sizeof(cl_uint), &sizey);
            status |= g_api.clSetKernelArg(kernel, 2, sizeof(cl_mem), &m_pBuffers[m_uiSourceSlot]);
            status |= g_api.clSetKernelArg(kernel, 3, sizeof(cl_mem), &m_pBuffers[m_uiResultSlot]);
            status |= g_api.clSetKernelArg(kernel, 4, sizeof(cl_mem), &parameterBuffer);
            if (!checkErr(status, "clSetKernelArg")) result = MP_OPENCLFAILURE;
        }
        if (result == MP_SUCCESS) {
            // Held at 1 or more before the conversion, as a negative limit would turn into a very
            // large pack.
            const unsigned packPixels = static_cast<unsigned>(std::max(1, MP_RowMaxPixelPerKernel(row, params)));
            result =
                partitionLineKernel(kernel, 0, width, height, packPixels, q, category, progressStart, progressDelta);
        }
        // After a cancel the result buffer may be only partly computed, so it is not copied and
        // the destination keeps its content.
        if (result == MP_SUCCESS && !cancelRequested() && readResult) {
            if (!checkErr(g_api.clEnqueueReadBuffer(q, m_pBuffers[m_uiResultSlot], CL_FALSE, 0, resultBytes,
                                                    destination, 0, nullptr, nullptr),
                          "clEnqueueReadBuffer"))
                result = MP_OPENCLFAILURE;
        }
        // Waits even after a failure, so no transfer is still using host memory when this method
        // returns or falls back. Without a queue nothing was enqueued.
        if (q != nullptr) {
            const bool flushed = checkErr(g_api.clFlush(q), "clFlush");
            const bool finished = checkErr(g_api.clFinish(q), "clFinish");
            if (!flushed || !finished) result = MP_OPENCLFAILURE;
        }
        if (kernel != nullptr) checkErr(g_api.clReleaseKernel(kernel), "clReleaseKernel");

        // A failed run whose source only the device holds (the previous run's result, kept there)
        // reads it back first: the host source is stale, and the CPU fall-back computes from it.
        // When even that fails the fall-back has nothing to compute from and the run fails.
        if (result != MP_SUCCESS && !uploadSource && !sourceCreated && q != nullptr &&
            m_pBuffers[m_uiSourceSlot] != nullptr &&
            !checkErr(g_api.clEnqueueReadBuffer(q, m_pBuffers[m_uiSourceSlot], CL_TRUE, 0, sourceBytes, source, 0,
                                                nullptr, nullptr),
                      "clEnqueueReadBuffer")) {
            // The device copy could not be rescued, so both slots go and the method returns
            // without trying the CPU.
            releaseSlotBuffers();
            if (parameterBuffer != nullptr) checkErr(g_api.clReleaseMemObject(parameterBuffer), "clReleaseMemObject");
            return MP_OPENCLFAILURE;
        }
        if (readResult || result != MP_SUCCESS) {
            // Read back (or failed): nothing on the device is needed any more.
            releaseSlotBuffers();
        } else {
            // The result stays on the device as the next run's source.
            m_uiSourceSlot = 1 - m_uiSourceSlot;
            // Both indices flip together, so they keep naming different slots: with 0 and 1
            // before, the next run reads slot 1 and writes slot 0.
            m_uiResultSlot = 1 - m_uiResultSlot;
        }
        if (parameterBuffer != nullptr) checkErr(g_api.clReleaseMemObject(parameterBuffer), "clReleaseMemObject");
        // A cancelled device run also leaves here, so it does not start a CPU computation.
        if (result == MP_SUCCESS) return MP_SUCCESS;
    }
    return runOnCpu(localkernelname, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                    params, category, progressStart, progressDelta);
}

// Enqueues the kernel for the given rows in small packs, first for the columns that divide evenly
// into work groups, then for the remaining ones on the right. Waits after each pack and reports
// progress.
int OpenCLManager::partitionLineKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows,
                                       unsigned pixelsPerPack, cl_command_queue q, int category, float progressStart,
                                       float progressDelta)
{
    if (cancelRequested()) return MP_SUCCESS;
    double lastMessage = MP_UI_GetActualTime();
    if (width == 0 || rows == 0) return MP_SUCCESS;

    // The device is looked up again from the current global mode, so that mode must still be the
    // one the queue was created for.
    const cl_device_type type = deviceType(static_cast<unsigned>(MP_UI_GetCalcMode()));
    cl_platform_id platforms[2] = {};
    cl_uint platformCount = 0;
    if (!checkErr(g_api.clGetPlatformIDs(2, platforms, &platformCount), "clGetPlatformIDs, num_entries"))
        return MP_OPENCLFAILURE;
    cl_device_id devices[2] = {};
    cl_uint deviceCount = 0;
    if (!checkErr(g_api.clGetDeviceIDs(platforms[0], type, 2, devices, &deviceCount), "clGetDeviceIDs, platforms"))
        return MP_OPENCLFAILURE;
    cl_uint dimensions = 0;
    if (!checkErr(g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions), &dimensions,
                                        nullptr),
                  "max_work_item_dimensions"))
        return MP_OPENCLFAILURE;
    // Sized to the number of dimensions, since OpenCL rejects a buffer that is too small for all
    // of them.
    std::vector<size_t> itemSizes(std::max<cl_uint>(dimensions, 1), 0);
    if (!checkErr(g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, itemSizes.size() * sizeof(size_t),
                                        itemSizes.data(), nullptr),
                  "max_work_item_sizes"))
        return MP_OPENCLFAILURE;
    size_t workGroupSize = 0;
    if (!checkErr(g_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(workGroupSize),
                                        &workGroupSize, nullptr),
                  "max_work_group_size"))
        return MP_OPENCLFAILURE;

    // Work groups are held to 256 items even if the device allows more.
    const size_t group = std::min<size_t>(workGroupSize, 256);
    // Width of a work group: limited by the device in x, by the group size and, in the next line,
    // by the picture. Groups are one row high, so the item limit in y does not matter.
    size_t localX = std::min(itemSizes[0], group);
    if (width < localX) localX = width;
    // Happens when the device reported a limit of 0; it also protects the division below.
    if (localX == 0) return MP_OPENCLFAILURE;
    // OpenCL 1.x requires the global size to be a multiple of the local size. A width of 700 with
    // groups of 256 gives gx = 512, and the remaining 188 columns run as a strip of their own with
    // a group size of 188.
    const size_t gx = (width / localX) * localX;
    const double totalPixels = static_cast<double>(width) * rows;
    // Captured by reference below, so progress continues from the first strip into the second.
    double pixelsDone = 0.0;

    // One strip of columns [x0, x0 + stripWidth) in packs of whole rows.
    auto runStrip = [&](size_t x0, size_t stripWidth, size_t local) -> int {
        // Whole rows per pack: with 8192 pixels, a strip of 512 columns gets 16 rows and one of
        // 188 columns gets 43.
        const size_t packRows = std::min<size_t>(rows, pixelsPerPack / stripWidth);
        // A strip wider than the pack size cannot even hold one row. That is reported as an error,
        // so the caller can fall back to the CPU.
        if (packRows == 0) {
            checkErr(CL_INVALID_GLOBAL_WORK_SIZE, "clEnqueueNDRangeKernel");
            return MP_OPENCLFAILURE;
        }
        for (size_t done = 0; done < rows;) {
            // A cancel ends the strip between packs and counts as success; the rows not yet run
            // stay uncomputed.
            if (cancelRequested()) return MP_SUCCESS;
            // Shortens the last pack to the rows that are left.
            const size_t n = std::min(packRows, rows - done);
            // The offset is part of the global id, so the kernel sees real column and row numbers
            // and needs no knowledge of strips or packs.
            const size_t offset[2] = {x0, firstRow + done};
            const size_t global[2] = {stripWidth, n};
            const size_t localSize[2] = {local, 1};
            if (!checkErr(g_api.clEnqueueNDRangeKernel(q, kernel, 2, offset, global, localSize, 0, nullptr, nullptr),
                          "clEnqueueNDRangeKernel"))
                return MP_OPENCLFAILURE;
            // Waiting here keeps at most one pack on the device, which makes the progress real and
            // lets a cancel take effect after the current pack.
            if (!checkErr(g_api.clFinish(q), "clFinish")) return MP_OPENCLFAILURE;
            done += n;
            pixelsDone += static_cast<double>(stripWidth) * n;
            // Example for 700 x 700 pixels: after the 512 column strip 358400 of 490000 pixels are
            // done, which is about 73 percent of progressDelta.
            const float progress = progressStart + static_cast<float>(pixelsDone * progressDelta / totalPixels);
            // Messages go out at intervals of at least 100 ms. Packs in between, and runs without
            // a category, update the global progress value instead.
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
    // The rest is narrower than localX, so its full width is a valid group size. It is skipped
    // when the width divides evenly.
    if (result == MP_SUCCESS && gx < width && !cancelRequested()) result = runStrip(gx, width - gx, width - gx);
    return result;
}

// Looks for the work group with the most items whose sides divide width and height exactly. Both
// outputs are 1 when the device cannot be queried, and the return value is then false.
bool OpenCLManager::generateKernelLocalSize(unsigned width, unsigned height, size_t* localX, size_t* localY)
{
    if (localX != nullptr) *localX = 1;
    if (localY != nullptr) *localY = 1;
    const int mode = MP_UI_GetCalcMode();
    cl_device_id device = nullptr;
    if (!firstDevice(deviceType(static_cast<unsigned>(mode)), &device)) return false;
    cl_uint dimensions = 0;
    if (g_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions), &dimensions, nullptr) !=
        CL_SUCCESS)
        return false;
    // At least two entries preset to 1, so a device that reports a single dimension gets a limit
    // of one row in y.
    std::vector<size_t> itemSizes(std::max<cl_uint>(dimensions, 2), 1);
    if (g_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, std::max<cl_uint>(dimensions, 1) * sizeof(size_t),
                              itemSizes.data(), nullptr) != CL_SUCCESS)
        return false;
    size_t workGroupSize = 0;
    if (g_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(workGroupSize), &workGroupSize, nullptr) !=
        CL_SUCCESS)
        workGroupSize = mode == MP_CALCMODE_OPENCL_GPU ? 256 : 1;

    size_t bestX = 1, bestY = 1;
    // Tries the divisors of the height in ascending order, and for each the divisors of the width
    // that still fit into the group.
    for (size_t ly = 1; ly <= std::min<size_t>(height, itemSizes[1]); ++ly) {
        if (height % ly != 0) continue;
        for (size_t lx = 1; lx <= std::min<size_t>(width, itemSizes[0]); ++lx) {
            if (width % lx != 0 || lx * ly > workGroupSize) continue;
            // Strictly greater, so among equal products the first one stays, which is the flatter
            // group. For 700 x 700 with a limit of 256 and item sizes that permit it, 175 x 1
            // gives way to 100 x 2 and then to 50 x 5 with 250 items; 25 x 10 has as many but
            // comes later.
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

// Runs the kernel over the whole picture in one call, without progress or a chance to cancel. The
// local sizes divide the picture, as OpenCL 1.x requires.
int OpenCLManager::partitionNoneKernel(cl_kernel kernel, unsigned width, unsigned height, cl_command_queue q)
{
    size_t lx = 1, ly = 1;
    if (!generateKernelLocalSize(width, height, &lx, &ly)) return MP_OPENCLFAILURE;
    const size_t global[2] = {width, height};
    const size_t local[2] = {lx, ly};
    if (!checkErr(g_api.clEnqueueNDRangeKernel(q, kernel, 2, nullptr, global, local, 0, nullptr, nullptr),
                  "clEnqueueNDRangeKernel"))
        return MP_OPENCLFAILURE;
    return checkErr(g_api.clFinish(q), "clFinish") ? MP_SUCCESS : MP_OPENCLFAILURE;
}

// Runs the kernel in full-width tiles of equal height. Each tile is a multiple of the work group
// height and divides the picture height.
int OpenCLManager::partitionTileKernel(cl_kernel kernel, unsigned width, unsigned height, unsigned pixelsPerPack,
                                       cl_command_queue q)
{
    // Comes first because the width is a divisor further down.
    if (width == 0 || height == 0) return MP_SUCCESS;
    size_t lx = 1, ly = 1;
    if (!generateKernelLocalSize(width, height, &lx, &ly)) return MP_OPENCLFAILURE;
    const size_t packRows = pixelsPerPack / width;
    size_t tile = ly;
    // Takes the largest multiple of ly below packRows that divides the height. Example: 700 x 700
    // with 8192 pixels per pack gives packRows 11; with ly = 5 the candidates are 5 and 10, so the
    // tile is 10 rows high and 70 tiles are run. If none fits, a tile is one group high.
    for (size_t t = ly; t < packRows; t += ly)
        if (height % t == 0) tile = t;
    for (size_t row = 0; row < height; row += tile) {
        // Returns success with the remaining tiles not computed, like the other runs.
        if (cancelRequested()) break;
        const size_t offset[2] = {0, row};
        const size_t global[2] = {width, std::min(tile, height - row)};
        const size_t local[2] = {lx, ly};
        if (!checkErr(g_api.clEnqueueNDRangeKernel(q, kernel, 2, offset, global, local, 0, nullptr, nullptr),
                      "clEnqueueNDRangeKernel"))
            return MP_OPENCLFAILURE;
        if (!checkErr(g_api.clFinish(q), "clFinish")) return MP_OPENCLFAILURE;
    }
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Kernel speed flags

bool OpenCLManager::kernelSpeedFromSettings()
{
    // Loads the stored speed flags. Returns false if there is no file or it has been used often
    // enough; in both cases the flags keep their values and have to be measured.
    const QString path = kernelIniPath();
    if (!QFileInfo::exists(path)) return false;
    QSettings settings(path, QSettings::IniFormat);
    // The stored counter is held to its range first: an edited or damaged file must neither
    // overflow the increment nor put the next measurement off by billions of starts.
    const int counter = std::clamp(settings.value(QStringLiteral("forceCPU_MP_loaded"), 0).toInt(), 0, 19) + 1;
    // A stored 18 becomes 19 and is still used; a stored 19 becomes 20 and ends here. The file is
    // not changed in that case, so later starts are refused too until kernelSpeedToSettings()
    // writes a fresh counter.
    if (counter > 19) {
        forceCPU_MP_loaded = 0;
        return false;
    }
    forceCPU_MP_loaded = counter;
    // Written back on each load, which is how the starts are counted.
    settings.setValue(QStringLiteral("forceCPU_MP_loaded"), counter);
    // A missing key reads as 0, meaning the kernel is not forced to the CPU.
    for (const SpeedFlag& f : kSpeedFlags) *f.flag = settings.value(QString::fromLatin1(f.key), 0).toInt();
    settings.sync();
    return true;
}

// Stores the flags together with the counter. After a measurement the counter is expected to be 0,
// so that the file lasts for 19 loads.
void OpenCLManager::kernelSpeedToSettings()
{
    // The folder has to exist before QSettings can create the file in it; an existing folder is
    // left alone.
    QDir().mkpath(userFolder());
    QSettings settings(kernelIniPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("forceCPU_MP_loaded"), forceCPU_MP_loaded);
    for (const SpeedFlag& f : kSpeedFlags) settings.setValue(QString::fromLatin1(f.key), *f.flag);
    settings.sync();
}

// Sets a fixed pack size rather than measuring one.
void OpenCLManager::calcPixelPerKernelPack()
{
    std::printf("%s\n", kSeparator);
    std::printf("Calculating PixelPerKernelPack\n");
    MP_UI_SetPixelPerKernelPack(8192);
    std::printf("MaxPixelPerKernelPack: %d\n", MP_UI_GetPixelPerKernelPack());
    std::printf("%s\n", kSeparator);
    std::fflush(stdout);
}

// Times a kernel once on the CPU and once with a free choice of mode. Returns true if the CPU is
// to be preferred, which becomes the kernel's speed flag.
bool OpenCLManager::checkKernelSpeed(const char* name, int width, int height, void* source, void* destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                     bool uploadSource, bool readResult, double copyTime)
{
    // Output is off during the timing so that the lines of the single runs do not appear between
    // the results; it is switched on again before returning.
    MP_UI_SetShowExecuteKernelOutput(0);
    // Negative values become 0, which executeKernel() refuses, instead of turning into huge
    // unsigned numbers.
    const unsigned w = static_cast<unsigned>(std::max(width, 0));
    const unsigned h = static_cast<unsigned>(std::max(height, 0));
    const unsigned sb = static_cast<unsigned>(std::max(sourceBytesPerPixel, 0));
    const unsigned db = static_cast<unsigned>(std::max(destinationBytesPerPixel, 0));

    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    double start = MP_UI_GetActualTime();
    executeKernel(name, w, h, source, destination, sb, db, params, -1, 0.0f, 0.0f, uploadSource, readResult);
    const double tCPU = MP_UI_CalcTimeDifference(start);

    // Lifts the force, so chooseMode() decides by row and budget. Without a suitable device this
    // second run is a CPU run as well.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    start = MP_UI_GetActualTime();
    executeKernel(name, w, h, source, destination, sb, db, params, -1, 0.0f, 0.0f, uploadSource, readResult);
    const double tCL = MP_UI_CalcTimeDifference(start);

    // copyTime is charged to the CPU side. With tCPU 20, copy 4 and tCL 24.5 the ratio is about
    // 0.9796 and the CPU is preferred; with tCL 24 it is 1 and the GPU is.
    const double ratio = (tCPU + copyTime) / tCL;
    // Written so that undecidable cases go to the GPU: two times of 0 give NaN, and a device time
    // of 0 alone gives infinity.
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
void setStandardRows(MP_Params* params)
{
    // Called again before most runs, because the parameter block is passed on writable and
    // individual tests change single values.
    params->p[0][0] = 0.4f;
    // Six points with equal x and y, that is a straight line from 0 to 1.
    const float spline[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
    for (int i = 0; i < 12; ++i) params->p[1][i] = spline[i];
    params->p[2][0] = 0.0f;
    params->p[2][1] = 100.0f;
    for (float& v : params->p[3]) v = 0.0f;
    params->p[4][0] = 0.0f;
    params->p[4][1] = 100.0f;
}

void setMergeRows(MP_Params* params)
{
    // Sets the first value of rows 0 to 3 and 5; other cells, such as those of row 4, keep what
    // earlier tests left in them.
    params->p[0][0] = 0.0f;
    params->p[1][0] = 0.5f;
    params->p[2][0] = 0.5f;
    params->p[3][0] = 0.5f;
    params->p[5][0] = 0.5f;
}

}  // namespace

// Measures the kernels with a random picture and sets the speed flags. The result exists only in
// the globals until kernelSpeedToSettings() stores it. Forced mode and output switch are put back
// to their defaults at the end, whatever they were before.
void OpenCLManager::compareKernelSpeeds()
{
    const double t0 = MP_UI_GetActualTime();
    std::printf("%s\n", kSeparator);
    std::printf("Checking kernel specific execution speeds\n");
    std::fflush(stdout);

    constexpr int kSide = 700;
    // 700 x 700 pixels with 6 bytes are 2940000 bytes. The destination has the same size, which is
    // also enough for the kernels that write 2 bytes per pixel.
    constexpr size_t kBytes = static_cast<size_t>(kSide) * kSide * 6;
    unsigned short* source = static_cast<unsigned short*>(std::malloc(kBytes));
    unsigned short* destination = static_cast<unsigned short*>(std::malloc(kBytes));
    // If either allocation fails, nothing is measured and the flags keep their values.
    if (source != nullptr && destination != nullptr) {
        // Fills all 1470000 values with numbers from 0 to 32766.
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
        // A first run whose time is not taken, so one-time costs do not enter t1.
        executeKernel(copyKernel, kSide, kSide, source, destination, 6, 6, params, -1, 0.0f, 0.0f, true, true);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        setStandardRows(params);
        double start = MP_UI_GetActualTime();
        executeKernel(copyKernel, kSide, kSide, source, destination, 6, 6, params, -1, 0.0f, 0.0f, true, true);
        const double t1 = MP_UI_CalcTimeDifference(start);
        setStandardRows(params);
        // Prepares the next measurement: the result stays on the device and becomes the source of
        // the following run. Source and result both have 6 bytes per pixel, so the buffers fit and
        // are not created anew.
        executeKernel(copyKernel, kSide, kSide, source, destination, 6, 6, params, -1, 0.0f, 0.0f, true, false);
        setStandardRows(params);
        start = MP_UI_GetActualTime();
        // Neither uploads nor reads back, so t2 is the time of the kernel without the transfers.
        executeKernel(copyKernel, kSide, kSide, source, destination, 6, 6, params, -1, 0.0f, 0.0f, false, false);
        const double t2 = MP_UI_CalcTimeDifference(start);
        std::printf("Time with Buffercopy: %g\n", t1);
        std::printf("Time without Buffercopy: %g\n", t2);
        std::printf("Time Buffercopy: %g\n", t1 - t2);
        const double copyTime = t1 - t2;

        // transfer drives upload and read-back together. Tests without transfer pass the measured
        // copy time; tests with it pass 0.0, because their runs already contain the copying.
        auto check = [&](const char* name, int side, int destinationBytes, bool transfer, double copy) {
            return checkKernelSpeed(name, side, side, source, destination, 6, destinationBytes, params, transfer,
                                    transfer, copy)
                       ? 1
                       : 0;
        };

        // These two values complete what the previous run left in params; the other rows are still
        // the standard ones.
        params->p[0][0] = 0.5f;
        params->p[1][0] = 0.5f;
        forceCPU_MP_calcPixelReExposePicture = check("MP_calcPixelReExposePicture", kSide, 6, false, copyTime);
        params->p[0][0] = 0.4f;
        forceCPU_MP_calcPixelSyntheticExposePicture =
            check("MP_calcPixelSyntheticExposePicture", kSide, 6, false, copyTime);
        setStandardRows(params);
        forceCPU_MP_calcPixelColorIntensity = check("MP_calcPixelColorIntensity", kSide, 6, false, copyTime);
        setStandardRows(params);
        params->p[0][0] = 0.5f;
        forceCPU_MP_calcPixelDeNoiseMedian = check("MP_calcPixelDeNoiseMedian", kSide, 6, false, copyTime);
        setStandardRows(params);
        params->p[0][0] = 0.5f;
        forceCPU_MP_calcPixelSharpen = check("MP_calcPixelSharpen", kSide, 6, false, copyTime);
        // This kernel takes nine values from row 0; setStandardRows() alone would set just the
        // first.
        for (int i = 0; i < 9; ++i) params->p[0][i] = 0.5f;
        forceCPU_MP_calcPixelColorSpaceConversion =
            check("MP_calcPixelColorSpaceConversion", kSide, 6, false, copyTime);

        setMergeRows(params);
        // These kernels write 2 bytes per pixel, so the result buffer has 980000 bytes and cannot
        // serve as the next 6 byte source. They are therefore measured with upload and read-back.
        forceCPU_MP_calcPixelHDRlumentropy = check("MP_calcPixelHDRlumentropy", kSide, 2, true, 0.0);
        setMergeRows(params);
        forceCPU_MP_calcPixelHDRlumrgb = check("MP_calcPixelHDRlumrgb", kSide, 2, true, 0.0);
        setMergeRows(params);
        forceCPU_MP_calcPixelHDRlinear = check("MP_calcPixelHDRlinear", kSide, 2, true, 0.0);
        // Not measured: this kernel is never forced to the CPU by a measurement.
        forceCPU_MP_calcPixelHDRloglinear = 0;
        setMergeRows(params);
        forceCPU_MP_calcPixelHDRquadriclinear = check("MP_calcPixelHDRquadriclinear", kSide, 2, true, 0.0);
        setMergeRows(params);
        forceCPU_MP_calcPixelHDRsatlig = check("MP_calcPixelHDRsatlig", kSide, 2, true, 0.0);

        // A different row layout from the standard one: the curve is in row 2 and the range from 0
        // to 100 in row 3.
        params->p[0][0] = 0.5f;
        params->p[1][0] = 0.445f;
        const float spline[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
        for (int i = 0; i < 12; ++i) params->p[2][i] = spline[i];
        params->p[3][0] = 0.0f;
        params->p[3][1] = 100.0f;
        for (float& v : params->p[4]) v = 0.0f;
        // Measured with 500 x 500 pixels, which lie within the larger buffers allocated above. The
        // one result sets both flags below.
        const int lumHD = check("MP_calcPixelDeNoiseLumHD", 500, 6, false, copyTime);
        forceCPU_MP_calcPixelDeNoiseLumHD = lumHD;
        forceCPU_MP_calcPixelHDLumSharpen = lumHD;
        delete params;
    }
    // Also correct after a failed allocation, since free() accepts a null pointer.
    std::free(source);
    std::free(destination);
    // The last runs leave a test picture on the device; later runs start without it.
    releaseSlotBuffers();
    // Repeated here because the branch above may have been skipped; without it a force set before
    // the call would stay in effect.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetShowExecuteKernelOutput(1);
    std::printf("compareKernelSpeeds: %g ms\n", MP_UI_CalcTimeDifference(t0));
    std::fflush(stdout);
}
