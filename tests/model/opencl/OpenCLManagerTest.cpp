// OpenCLManager on the OpenCL CPU device (PoCL in CI): budget measurement, device set-up and its
// failures, the fall-back to the CPU code after any OpenCL error (injected through the entry-point
// table), the persistent device buffers, cancel, the packing of kernel ranges, the kernel outline,
// kernel.ini and the kernel speed measurement, and the checker program.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QSettings>

#include <gtest/gtest.h>

#include "MP_KernelDispatcher.h"
#include "MP_KernelRegistry.h"
#include "MP_Task.h"
#include "OpenCLTestSupport.h"
#include "TestSupport.h"

using namespace OpenCLTest;

namespace {

constexpr const char* kReExpose = "MP_calcPixelReExposePicture";
constexpr const char* kSynthetic = "MP_calcPixelSyntheticExposePicture";

// Gives the re-expose kernel the same two slider values in each test, so that runs on the CPU and
// on the device can be compared sample by sample.
void reExposeParams(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.3f;
}

// Counts occurrences that do not overlap, since the search goes on behind each hit. The searched
// text must not be empty: the step would be zero and the loop would not end.
int count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// Splits captured output at the newlines. A newline at the very end adds no empty entry, so the
// size is the number of printed lines; blank lines in between are kept.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Clears the global cancel request on leaving the scope, also when an ASSERT returns early. A
// request left standing would make the next executeKernel call return without computing anything.
struct CancelReset {
    ~CancelReset() { MP_UI_SetIsCalculatingCancelRequest(0); }
};

// Common ground for the tests that need a device. The manager, its settings and its function table
// are shared by the whole process, so each test starts from the values set here and has to undo
// what the fixture does not.
class OpenCLManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // device.
        ASSERT_TRUE(deviceReady()) << "no usable OpenCL CPU device (PoCL)";
        // No forced mode, a measured budget for the CPU device and none for the GPU: a kernel then
        // goes to the OpenCL CPU device unless the test changes that. The output is switched on
        // because the tests read from the printed line which path a run took.
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetCalculationQuality(0.5f);
        MP_UI_SetShowExecuteKernelOutput(1);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, measuredBudget());
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    }
    // Runs after a failed test as well, so neither buffers kept on the device nor a changed kernel
    // source path reach the next one.
    void TearDown() override
    {
        // The engine settings changed here and by the tests are put back by the program's settings guard.
        OpenCLManager::getInstance()->releaseSlotBuffers();
        OpenCLManager::setKernelSourcePath(QString::fromLatin1(":/kernels/MP_calc.cl"));
    }
};

// ---------------------------------------------------------------------------------------------
// Binding, budget and device set-up

TEST_F(OpenCLManagerTest, BindsTheLibraryAndMeasuresTheCpuDeviceBudget)
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    // Only one capture of stdout can be active at a time, so each one is fetched before the next
    // begins.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(cl->LoadOpenCL_DLL());
    const std::string load = testing::internal::GetCapturedStdout();
    // A result of 0 from rfind with start position 0 means that the text begins with this line.
    EXPECT_EQ(load.rfind("OpenCL.dll loaded\n", 0), 0u) << load;
    EXPECT_EQ(count(load, "SUCCESS checkFuncPtr: cl"), 22) << load;
    EXPECT_NE(load.find("SUCCESS checkFuncPtr: clFinish 0x"), std::string::npos);
    EXPECT_TRUE(OpenCLManager::api().complete());

    testing::internal::CaptureStdout();
    ASSERT_EQ(cl->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
    const std::string measure = testing::internal::GetCapturedStdout();
    EXPECT_EQ(measure.rfind(std::string(61, '_') + "\nOpenCLManager::setMaxMemAllocSize\nDevice Type: 2\n", 0), 0u)
        << measure;

    // The budget is the device's largest allocation less 131,072 bytes.
    const OpenCLApi& api = OpenCLManager::api();
    // The expected budget is worked out from the first platform and its first CPU device, queried
    // straight through the function table rather than through the manager. A largest allocation of
    // 1,073,872,896 bytes, for example, leaves 1,073,741,824.
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    ASSERT_EQ(api.clGetPlatformIDs(1, &platform, nullptr), CL_SUCCESS);
    ASSERT_EQ(api.clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, nullptr), CL_SUCCESS);
    cl_ulong largest = 0;
    ASSERT_EQ(api.clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(largest), &largest, nullptr),
              CL_SUCCESS);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), static_cast<double>(largest) - 131072.0);
}

// Device answers that the budget measurement sees through a replaced clGetDeviceInfo.
struct DeviceFake {
    const char* version = nullptr;  // CL_DEVICE_VERSION text, or null for the real one
    cl_ulong maxAlloc = 0;          // CL_DEVICE_MAX_MEM_ALLOC_SIZE, or 0 for the real one
    cl_bool available = CL_TRUE;
    cl_device_info failing = 0;  // query that fails with CL_INVALID_VALUE
};
// The replacement is called through a plain C function pointer that carries no state, so its
// answers and the real function have to be global.
DeviceFake g_device;
decltype(&::clGetDeviceInfo) g_realGetDeviceInfo = nullptr;

// Answers the chosen queries from g_device and hands the rest to the real function. The failing
// query is tested first, so it fails even if another field has an answer for it.
cl_int fakeGetDeviceInfo(cl_device_id device, cl_device_info what, size_t size, void* value, size_t* returned)
{
    if (g_device.failing != 0 && what == g_device.failing) return CL_INVALID_VALUE;
    if (what == CL_DEVICE_VERSION && g_device.version != nullptr) {
        std::strncpy(static_cast<char*>(value), g_device.version, size);
        // The reported size counts the terminating zero, as OpenCL does for strings.
        if (returned != nullptr) *returned = std::strlen(g_device.version) + 1;
        return CL_SUCCESS;
    }
    if (what == CL_DEVICE_MAX_MEM_ALLOC_SIZE && g_device.maxAlloc != 0) {
        *static_cast<cl_ulong*>(value) = g_device.maxAlloc;
        return CL_SUCCESS;
    }
    // Answered by the fake in each case, so a test that wants an available device has to leave the
    // field at CL_TRUE.
    if (what == CL_DEVICE_AVAILABLE) {
        *static_cast<cl_bool*>(value) = g_device.available;
        return CL_SUCCESS;
    }
    return g_realGetDeviceInfo(device, what, size, value, returned);
}

// Shows what the measurement stores and returns for each kind of device, and then that a budget of
// 0 sends a kernel to the CPU code.
TEST_F(OpenCLManagerTest, BudgetFollowsTheDeviceAnswers)
{
    struct Case {
        const char* label;
        DeviceFake device;
        int result;
        double budget;
        const char* message;
    };
    // An unavailable device is not an error: the result is 0 and only the budget is 0. An OpenCL
    // 1.0 device and a failing query return -1 and leave a budget of 0 as well.
    const Case cases[] = {
        {"large device", {nullptr, 1073872896ull, CL_TRUE, 0}, 0, 1073741824.0, nullptr},
        {"OpenCL 1.0", {"OpenCL 1.0 fake", 0, CL_TRUE, 0}, -1, 0.0, nullptr},
        {"unavailable", {nullptr, 0, CL_FALSE, 0}, 0, 0.0, nullptr},
        {"failing query",
         {nullptr, 0, CL_TRUE, CL_DEVICE_COMPILER_AVAILABLE},
         -1,
         0.0,
         "ERROR checkErr: clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE  (-30)"},
    };
    ApiGuard guard;
    // The real function is stored before the table entry is replaced, because the fake forwards to
    // it.
    g_realGetDeviceInfo = guard.original().clGetDeviceInfo;
    OpenCLManager::api().clGetDeviceInfo = fakeGetDeviceInfo;
    for (const Case& c : cases) {
        g_device = c.device;
        // A starting value that no case expects: a budget of 0 afterwards shows that the
        // measurement wrote it and did not merely leave the old one.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 12345.0);
        testing::internal::CaptureStdout();
        EXPECT_EQ(OpenCLManager::getInstance()->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), c.result) << c.label;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), c.budget) << c.label;
        if (c.message != nullptr) {
            EXPECT_NE(log.find(c.message), std::string::npos) << c.label << "\n" << log;
        }
    }
    // Back to the default answers, so nothing of the last case stays in the global.
    g_device = DeviceFake{};

    // Without a budget a kernel never goes to the device, even though the device is set up.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    const std::vector<unsigned short> picture = makePicture(64, 40);
    MP_Params params = makeParams();
    reExposeParams(params);
    const KernelRun run = runKernel(kReExpose, 64, 40, picture, 6, params, Path::CPU);
    // With no mode forced, it is the missing budget alone that sends the next run to the CPU code.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    std::vector<unsigned short> out(picture.size());
    std::vector<unsigned short> in = picture;
    testing::internal::CaptureStdout();
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(kReExpose, 64, 40, in.data(), out.data(), 6, 6, &params, -1,
                                                          0.0f, 0.0f),
              0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("MP_calcPixelReExposePicture/CPU/komplett(1,500),Err:0"), std::string::npos) << log;
    // Both results come from the CPU code, so they must agree exactly; a tolerance is needed only
    // where the device computed.
    EXPECT_EQ(out, run.pixels);
}

// A budget of 0 ends init after the device list has been queried and before anything is created.
// The printed lines are the evidence: the platform and device queries are there, followed directly
// by the closing time.
TEST_F(OpenCLManagerTest, GpuWithoutBudgetStopsAfterTheDeviceQuery)
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(cl->init(MP_CALCMODE_OPENCL_GPU), -1);
    const std::vector<std::string> out = lines(testing::internal::GetCapturedStdout());
    // Fatal, because the lines are indexed up to out[10] below.
    ASSERT_EQ(out.size(), 11u);
    EXPECT_EQ(out[0], std::string(61, '_'));
    EXPECT_EQ(out[1], "OpenCLManager::init");
    EXPECT_EQ(out[2], "Initializing OpenCL: GPU");
    EXPECT_EQ(out[3], "call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    // Five lines with the same text, one for each platform property that is queried.
    for (int i = 4; i < 9; ++i)
        EXPECT_EQ(out[i],
                  "call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
                  "&param_value_size_ret)");
    EXPECT_EQ(out[9], "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    const std::string tail = " ms - OpenCL Init";
    // The last line must have at least one character in front of the fixed ending; the check on
    // digits below then shows that this part is a whole number.
    ASSERT_GT(out[10].size(), tail.size());
    EXPECT_EQ(out[10].substr(out[10].size() - tail.size()), tail);
    EXPECT_EQ(out[10].find_first_not_of("0123456789"), out[10].size() - tail.size()) << out[10];
    // All three handles stay null, so a caller can tell that no GPU device was set up.
    EXPECT_EQ(cl->context(MP_CALCMODE_OPENCL_GPU), nullptr);
    EXPECT_EQ(cl->queue(MP_CALCMODE_OPENCL_GPU), nullptr);
    EXPECT_EQ(cl->program(MP_CALCMODE_OPENCL_GPU), nullptr);
}

// Handles released through the table, and queue creation that refuses out-of-order queues (or
// every queue).
std::set<void*> g_released;
decltype(&::clReleaseProgram) g_realReleaseProgram = nullptr;
decltype(&::clReleaseCommandQueue) g_realReleaseQueue = nullptr;
decltype(&::clReleaseContext) g_realReleaseContext = nullptr;
decltype(&::clCreateCommandQueue) g_realCreateQueue = nullptr;
// Keeps its value from one test to the next, so each test that installs inOrderOnlyQueue sets it
// first.
bool g_refuseEveryQueue = false;

// Notes the handle and then really releases it, so the manager's objects are not leaked by the
// test. The two functions below do the same for the queue and the context.
cl_int countingReleaseProgram(cl_program p)
{
    g_released.insert(p);
    return g_realReleaseProgram(p);
}
cl_int countingReleaseQueue(cl_command_queue q)
{
    g_released.insert(q);
    return g_realReleaseQueue(q);
}
cl_int countingReleaseContext(cl_context c)
{
    g_released.insert(c);
    return g_realReleaseContext(c);
}
// Refuses in the way clCreateCommandQueue does, with a null queue and the code in err. A request
// without the out-of-order bit goes through to the real function unless every queue is to be
// refused.
cl_command_queue inOrderOnlyQueue(cl_context context, cl_device_id device, cl_command_queue_properties properties,
                                  cl_int* err)
{
    if (g_refuseEveryQueue || (properties & CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE) != 0) {
        *err = CL_INVALID_QUEUE_PROPERTIES;
        return nullptr;
    }
    return g_realCreateQueue(context, device, properties, err);
}

// Checks that a repeated init gives back the context, queue and program it replaces, and that a
// device without out-of-order queues is still used.
TEST_F(OpenCLManagerTest, SecondInitReleasesTheEarlierObjectsAndFallsBackToAnInOrderQueue)
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    ApiGuard guard;
    g_realReleaseProgram = guard.original().clReleaseProgram;
    g_realReleaseQueue = guard.original().clReleaseCommandQueue;
    g_realReleaseContext = guard.original().clReleaseContext;
    g_realCreateQueue = guard.original().clCreateCommandQueue;
    OpenCLManager::api().clReleaseProgram = countingReleaseProgram;
    OpenCLManager::api().clReleaseCommandQueue = countingReleaseQueue;
    OpenCLManager::api().clReleaseContext = countingReleaseContext;
    OpenCLManager::api().clCreateCommandQueue = inOrderOnlyQueue;
    g_refuseEveryQueue = false;
    g_released.clear();

    // The handles are read before init, which puts new ones in their place.
    void* const oldContext = cl->context(MP_CALCMODE_OPENCL_CPU);
    void* const oldQueue = cl->queue(MP_CALCMODE_OPENCL_CPU);
    void* const oldProgram = cl->program(MP_CALCMODE_OPENCL_CPU);
    // A null program would be no proof of a release, so the test stops here if the device was not
    // set up.
    ASSERT_NE(oldProgram, nullptr);
    testing::internal::CaptureStdout();
    ASSERT_EQ(cl->init(MP_CALCMODE_OPENCL_CPU), 0);
    const std::string log = testing::internal::GetCapturedStdout();
    // Exactly these three: a missing release and a release of some other handle both fail.
    EXPECT_EQ(g_released, (std::set<void*>{oldContext, oldQueue, oldProgram}));
    // The out-of-order queue was refused with -35: an in-order queue instead, no error line.
    EXPECT_NE(log.find("call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
    ASSERT_NE(cl->queue(MP_CALCMODE_OPENCL_CPU), nullptr);

    // The new objects work: stripes on the in-order queue give the CPU pixels.
    const std::vector<unsigned short> picture = makePicture(200, 1100);
    MP_Params params = makeParams();
    reExposeParams(params);
    const KernelRun cpu = runKernel(kReExpose, 200, 1100, picture, 6, params, Path::CPU);
    const KernelRun bands = runKernel(kReExpose, 200, 1100, picture, 6, params, Path::Bands);
    EXPECT_NE(bands.log.find("/OCL_CPU/zerlegt("), std::string::npos) << bands.log;
    // Device and CPU arithmetic may round differently, hence the allowance of one step per sample.
    EXPECT_LE(compare(cpu.pixels, bands.pixels).largest, 1);
}

// Follows a device that has a program but no queue: init reports success, and the missing queue
// shows only when a kernel is run, which then ends in the CPU code with status 0.
TEST_F(OpenCLManagerTest, RefusedQueueEndsInTheCpuCode)
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    ApiGuard guard;
    g_realCreateQueue = guard.original().clCreateCommandQueue;
    OpenCLManager::api().clCreateCommandQueue = inOrderOnlyQueue;
    g_refuseEveryQueue = true;
    testing::internal::CaptureStdout();
    const int initResult = cl->init(MP_CALCMODE_OPENCL_CPU);
    const std::string initLog = testing::internal::GetCapturedStdout();
    // Cleared before the checks, so a failing one cannot leave the refusal switched on for later
    // tests.
    g_refuseEveryQueue = false;
    EXPECT_EQ(initResult, 0) << "the program itself builds without a queue";
    EXPECT_NE(initLog.find("ERROR checkErr: clCreateCommandQueue (-35)"), std::string::npos) << initLog;
    EXPECT_EQ(cl->queue(MP_CALCMODE_OPENCL_CPU), nullptr);

    const std::vector<unsigned short> picture = makePicture(96, 60);
    MP_Params params = makeParams();
    reExposeParams(params);
    const KernelRun cpu = runKernel(kReExpose, 96, 60, picture, 6, params, Path::CPU);
    const KernelRun whole = runKernel(kReExpose, 96, 60, picture, 6, params, Path::Whole);
    EXPECT_EQ(whole.status, 0);
    EXPECT_NE(whole.log.find("ERROR checkErr: "), std::string::npos) << whole.log;
    EXPECT_NE(whole.log.find("MP_calcPixelReExposePicture/CPU/komplett("), std::string::npos) << whole.log;
    // Exact equality, as the fall-back computes with the same CPU code as the reference.
    EXPECT_EQ(whole.pixels, cpu.pixels);

    // Restore a working device for the tests that follow in this process.
    OpenCLManager::api() = guard.original();
    testing::internal::CaptureStdout();
    // The real table has to be back before this init. The guard is still in scope here, and the
    // replaced function would again refuse the out-of-order queue.
    const int restored = cl->init(MP_CALCMODE_OPENCL_CPU);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(restored, 0);
}

// Fails without touching the program object, as if the compiler had rejected the source.
cl_int failingBuild(cl_program, cl_uint, const cl_device_id*, const char*, void (*)(cl_program, void*), void*)
{
    return CL_BUILD_PROGRAM_FAILURE;
}

// Both ways of ending without a program must look the same to a caller: init returns -1, and a
// later kernel run reports that clCreateKernel failed and gives the CPU pixels with status 0.
TEST_F(OpenCLManagerTest, MissingSourceOrFailedBuildIsAFailureAndKernelsRunOnTheCpu)
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    const std::vector<unsigned short> picture = makePicture(80, 50);
    MP_Params params = makeParams();
    reExposeParams(params);
    const KernelRun cpu = runKernel(kReExpose, 80, 50, picture, 6, params, Path::CPU);

    struct Case {
        const char* label;
        bool missingSource;
        const char* message;
    };
    const Case cases[] = {
        {"missing source", true, "ERROR checkErr: MP_calc.cl (-1)"},
        {"build failure", false, "ERROR checkBuildErr: clBuildProgram (-11)"},
    };
    for (const Case& c : cases) {
        // One guard per pass, so the replaced build function of one case does not reach the next.
        ApiGuard guard;
        if (c.missingSource)
            OpenCLManager::setKernelSourcePath(QStringLiteral("/nonexistent/MP_calc.cl"));
        else
            OpenCLManager::api().clBuildProgram = failingBuild;
        testing::internal::CaptureStdout();
        EXPECT_EQ(cl->init(MP_CALCMODE_OPENCL_CPU), -1) << c.label;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(c.message), std::string::npos) << c.label << "\n" << log;
        OpenCLManager::setKernelSourcePath(QString::fromLatin1(":/kernels/MP_calc.cl"));

        // Runs on what the failed init left behind: the source path is valid again, but no program
        // was built, so the kernel cannot be created.
        const KernelRun whole = runKernel(kReExpose, 80, 50, picture, 6, params, Path::Whole);
        EXPECT_EQ(whole.status, 0) << c.label;
        EXPECT_NE(whole.log.find("ERROR checkErr: clCreateKernel"), std::string::npos) << c.label << "\n" << whole.log;
        EXPECT_NE(whole.log.find("/CPU/komplett("), std::string::npos) << c.label << "\n" << whole.log;
        EXPECT_EQ(whole.pixels, cpu.pixels) << c.label;
    }
    testing::internal::CaptureStdout();
    // After the last case the manager has no program. This init with the real table and source
    // gives the following tests a working device.
    EXPECT_EQ(cl->init(MP_CALCMODE_OPENCL_CPU), 0);
    testing::internal::GetCapturedStdout();
}

// ---------------------------------------------------------------------------------------------
// Fall-back after OpenCL errors during a run

struct Injection {
    const char* call;
    cl_int code;
    // With 0 no call fails, because the counter is already 1 at the first comparison; a test can
    // use this to keep the replacement installed without an error.
    int failAt;  // the call number (1-based) that fails; later calls succeed
};
Injection g_injection;
// Counts only calls of the entry point named in g_injection. It has to be set to 0 before each
// run, or the failure would come too early or not at all.
int g_calls = 0;
OpenCLApi g_real;

// Decides for each replaced function whether this call fails. With "clEnqueueWriteBuffer" and
// failAt 3, calls 1 and 2 pass, call 3 fails and call 4 passes again. Calls of other names return
// before the counter is touched.
bool injectNow(const char* call)
{
    if (std::strcmp(call, g_injection.call) != 0) return false;
    return ++g_calls == g_injection.failAt;
}

// Creating functions report an error through a null handle and the code in e; the enqueue
// functions further down return the code itself. Each replacement has to fail in the way its
// callers expect.
cl_mem injectCreateBuffer(cl_context c, cl_mem_flags f, size_t s, void* h, cl_int* e)
{
    if (injectNow("clCreateBuffer")) {
        *e = g_injection.code;
        return nullptr;
    }
    return g_real.clCreateBuffer(c, f, s, h, e);
}
cl_kernel injectCreateKernel(cl_program p, const char* n, cl_int* e)
{
    if (injectNow("clCreateKernel")) {
        *e = g_injection.code;
        return nullptr;
    }
    return g_real.clCreateKernel(p, n, e);
}
// A failing enqueue returns before the real call, so nothing is transferred and no event is
// written.
cl_int injectWrite(cl_command_queue q, cl_mem b, cl_bool bl, size_t o, size_t s, const void* p, cl_uint n,
                   const cl_event* w, cl_event* e)
{
    if (injectNow("clEnqueueWriteBuffer")) return g_injection.code;
    return g_real.clEnqueueWriteBuffer(q, b, bl, o, s, p, n, w, e);
}
cl_int injectRead(cl_command_queue q, cl_mem b, cl_bool bl, size_t o, size_t s, void* p, cl_uint n, const cl_event* w,
                  cl_event* e)
{
    if (injectNow("clEnqueueReadBuffer")) return g_injection.code;
    return g_real.clEnqueueReadBuffer(q, b, bl, o, s, p, n, w, e);
}
cl_int injectRange(cl_command_queue q, cl_kernel k, cl_uint d, const size_t* o, const size_t* g, const size_t* l,
                   cl_uint n, const cl_event* w, cl_event* e)
{
    if (injectNow("clEnqueueNDRangeKernel")) return g_injection.code;
    return g_real.clEnqueueNDRangeKernel(q, k, d, o, g, l, n, w, e);
}
// Returns the error without waiting for the queue, unlike a call that passes.
cl_int injectFinish(cl_command_queue q)
{
    if (injectNow("clFinish")) return g_injection.code;
    return g_real.clFinish(q);
}

// One row of the parameterized test: which call fails, and whether the run takes the picture whole
// or in bands.
struct FallbackCase {
    const char* label;
    Injection injection;
    Path path;
};

// GoogleTest finds this overload by argument type and prints the label in its messages; without it
// the bytes of the struct would be printed.
void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.label; }

// Joins the device fixture with the parameter, so SetUp and TearDown of OpenCLManagerTest also run
// around each injected case.
class OpenCLFallback : public OpenCLManagerTest, public testing::WithParamInterface<FallbackCase> {};

// Whatever call fails, the caller must see the status and pixels of a pure CPU run. The log has to
// show both the error and the CPU run that replaced it, and no kept buffers may remain.
TEST_P(OpenCLFallback, AnyOpenCLErrorGivesTheCpuResult)
{
    const FallbackCase& c = GetParam();
    // The 1100 rows give stripes of 500, 500 and 100 rows, so the cases that fail at a second or
    // third call in bands are reached.
    const int width = 120, height = 1100;
    const std::vector<unsigned short> picture = makePicture(width, height, 3);
    MP_Params params = makeParams();
    reExposeParams(params);
    // The reference is computed before the table is changed, so the injection can neither disturb
    // it nor be used up by it.
    const KernelRun cpu = runKernel(kReExpose, width, height, picture, 6, params, Path::CPU);

    ApiGuard guard;
    g_real = guard.original();
    g_injection = c.injection;
    g_calls = 0;
    OpenCLApi& api = OpenCLManager::api();
    api.clCreateBuffer = injectCreateBuffer;
    api.clCreateKernel = injectCreateKernel;
    api.clEnqueueWriteBuffer = injectWrite;
    api.clEnqueueReadBuffer = injectRead;
    api.clEnqueueNDRangeKernel = injectRange;
    api.clFinish = injectFinish;

    // The last argument is the value the output is filled with beforehand. Samples that neither
    // the device nor the CPU code wrote would show up as 0x1234.
    const KernelRun run = runKernel(kReExpose, width, height, picture, 6, params, c.path, 0x1234);
    // At least that many, because calls after the failing one are still counted.
    EXPECT_GE(g_calls, c.injection.failAt) << "the injected call was not reached";
    EXPECT_EQ(run.status, cpu.status);
    EXPECT_EQ(run.pixels, cpu.pixels);
    const std::string error =
        "ERROR checkErr: " + std::string(c.injection.call) + " (" + std::to_string(c.injection.code) + ")";
    EXPECT_NE(run.log.find(error), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("MP_calcPixelReExposePicture/CPU/komplett(1,500),Err:0"), std::string::npos) << run.log;
    EXPECT_FALSE(OpenCLManager::getInstance()->hasSlotBuffers());
}

// Where failAt is greater than 1, the earlier calls succeed, so the error meets a run that has
// already done part of its device work. With StripeUpload, two uploads succeed before the third
// fails.
const FallbackCase kFallbackCases[] = {
    {"WholeBufferAllocation", {"clCreateBuffer", CL_MEM_OBJECT_ALLOCATION_FAILURE, 1}, Path::Whole},
    {"StripeBufferAllocation", {"clCreateBuffer", CL_MEM_OBJECT_ALLOCATION_FAILURE, 2}, Path::Bands},
    {"WholeKernelName", {"clCreateKernel", CL_INVALID_KERNEL_NAME, 1}, Path::Whole},
    {"StripeKernelName", {"clCreateKernel", CL_INVALID_KERNEL_NAME, 1}, Path::Bands},
    {"StripeUpload", {"clEnqueueWriteBuffer", CL_INVALID_QUEUE_PROPERTIES, 3}, Path::Bands},
    {"StripeRange", {"clEnqueueNDRangeKernel", CL_OUT_OF_RESOURCES, 2}, Path::Bands},
    {"WholeReadBack", {"clEnqueueReadBuffer", CL_INVALID_MEM_OBJECT, 1}, Path::Whole},
    {"WholeFinish", {"clFinish", CL_INVALID_COMMAND_QUEUE, 2}, Path::Whole},
};

// The labels become part of the test names, so they must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Injected, OpenCLFallback, testing::ValuesIn(kFallbackCases),
                         [](const testing::TestParamInfo<FallbackCase>& info) { return info.param.label; });

// ---------------------------------------------------------------------------------------------
// Persistent device buffers

// Two kernels in a row, the first keeping its result on the device for the second, and what the
// CPU code makes of them one after the other.
struct ChainedRuns {
    static constexpr int width = 90, height = 70;
    std::vector<unsigned short> picture = makePicture(width, height, 5);
    // Two separate records, because executeKernel writes into the record it is given.
    MP_Params first = makeParams(), second = makeParams();
    std::vector<unsigned short> expected;
    ChainedRuns()
    {
        reExposeParams(first);
        second.p[0][0] = 0.8f;
        // The intermediate picture is kept as a CPU result, since the second reference has to
        // start from it and not from the original picture.
        const KernelRun a = runKernel(kReExpose, width, height, picture, 6, first, Path::CPU);
        expected = runKernel(kSynthetic, width, height, a.pixels, 6, second, Path::CPU).pixels;
    }
    // The first run, on the OpenCL device with the whole picture in its budget, without read-back.
    int runFirst(std::vector<unsigned short>& out)
    {
        // A budget for the whole picture, so the run does not fall into bands. At 12 bytes per
        // pixel the 90 x 70 picture needs 75,600 bytes.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, measuredBudget());
        // A working copy, as executeKernel takes a pointer it could write through and the picture
        // serves again for each chain.
        std::vector<unsigned short> input = picture;
        return OpenCLManager::getInstance()->executeKernel(kReExpose, width, height, input.data(), out.data(), 6, 6,
                                                           &first, -1, 0.0f, 0.0f, true, false);
    }
    // The second run from a stale host source, with read-back.
    int runSecond(std::vector<unsigned short>& out)
    {
        // All zeros: if the second kernel read its source argument, the result would be that of a
        // black picture and would miss the expected pixels.
        std::vector<unsigned short> stale(picture.size(), 0);
        return OpenCLManager::getInstance()->executeKernel(kSynthetic, width, height, stale.data(), out.data(), 6, 6,
                                                           &second, -1, 0.0f, 0.0f, false, true);
    }
};

TEST_F(OpenCLManagerTest, ChainedRunsKeepThePictureOnTheDevice)
{
    ChainedRuns chain;
    // A fill value in place of the result, so a read-back that should not happen would be seen.
    const std::vector<unsigned short> untouched(chain.picture.size(), 0x4321);
    std::vector<unsigned short> out = untouched;
    testing::internal::CaptureStdout();
    EXPECT_EQ(chain.runFirst(out), 0);
    EXPECT_EQ(out, untouched);  // the result stayed on the device
    EXPECT_TRUE(OpenCLManager::getInstance()->hasSlotBuffers());
    // The second run reads the device copy, not its (stale) source argument.
    EXPECT_EQ(chain.runSecond(out), 0);
    const std::string log = testing::internal::GetCapturedStdout();
    // One line for each run, and both on the device with the whole picture; a silent fall-back to
    // the CPU code would lower the count.
    EXPECT_EQ(count(log, "/OCL_CPU/komplett("), 2) << log;
    // Reading the result back ends the chain, and the buffers go with it.
    EXPECT_FALSE(OpenCLManager::getInstance()->hasSlotBuffers());
    // Wider than the one step allowed for a single run, because the second kernel starts from the
    // device's first result, which may itself differ from the CPU's, and can enlarge that
    // difference.
    EXPECT_LE(compare(out, chain.expected).largest, 24);
}

TEST_F(OpenCLManagerTest, AChainedRunThatFailsComputesFromTheDeviceResult)
{
    ChainedRuns chain;
    // The second run fails on the device at each of these calls; only the device holds the first
    // result, so the CPU fall-back must take it from there.
    const Injection cases[] = {
        {"clCreateKernel", CL_INVALID_KERNEL_NAME, 1},
        {"clEnqueueNDRangeKernel", CL_OUT_OF_RESOURCES, 1},
        {"clEnqueueReadBuffer", CL_INVALID_MEM_OBJECT, 1},  // the result's read-back
    };
    for (const Injection& c : cases) {
        SCOPED_TRACE(c.call);
        std::vector<unsigned short> out(chain.picture.size(), 0x4321);
        testing::internal::CaptureStdout();
        // The first run uses the real table. Replacements are installed only afterwards, so the
        // call numbers count from the start of the second run.
        ASSERT_EQ(chain.runFirst(out), 0);
        ASSERT_TRUE(OpenCLManager::getInstance()->hasSlotBuffers());

        ApiGuard guard;
        g_real = guard.original();
        g_injection = c;
        g_calls = 0;
        OpenCLApi& api = OpenCLManager::api();
        api.clCreateKernel = injectCreateKernel;
        api.clEnqueueReadBuffer = injectRead;
        api.clEnqueueNDRangeKernel = injectRange;
        const int status = chain.runSecond(out);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, MP_SUCCESS) << log;
        EXPECT_GE(g_calls, 1) << "the injected call was not reached";
        // The tolerance is that of an undisturbed chain, as the CPU code also starts from the
        // picture the device computed.
        EXPECT_LE(compare(out, chain.expected).largest, 24) << log;
        EXPECT_FALSE(OpenCLManager::getInstance()->hasSlotBuffers());
    }
}

TEST_F(OpenCLManagerTest, AChainedRunOffTheKeptBuffersStartsFromTheDeviceResult)
{
    // The first run keeps its result on the device. The second, told that its source is there,
    // runs in bands (the budget holds a stripe but not the picture) or on the CPU code: it must
    // start from the device's picture, not from the stale host source, and leave no kept buffers.
    // When that picture cannot be read back, the run fails instead of computing from the stale one.
    OpenCLManager* cl = OpenCLManager::getInstance();
    const int width = 120, height = 1100;
    const std::vector<unsigned short> picture = makePicture(width, height, 5);
    MP_Params first = makeParams(), second = makeParams();
    reExposeParams(first);
    second.p[0][0] = 0.8f;
    const KernelRun a = runKernel(kReExpose, width, height, picture, 6, first, Path::CPU);
    const std::vector<unsigned short> expected =
        runKernel(kSynthetic, width, height, a.pixels, 6, second, Path::CPU).pixels;
    // A kernel that reports no size of its own counts as size 1 in the budget below.
    int ks = MP_UI_getKernelSize(kSynthetic, &second);
    if (ks <= 0) ks = 1;
    // Memory needs at 12 bytes per pixel. With a kernel size of 1, a stripe takes 12 x 120 x 502 =
    // 722,880 bytes and the picture 12 x 120 x 1100 = 1,584,000. The middle of the two, 1,153,440,
    // admits a stripe but not the whole.
    const double stripe = 12.0 * width * (2.0 * ks + 500.0), whole = 12.0 * width * height;
    struct Case {
        Path path;
        bool readBackFails;
    };
    for (const Case& c :
         {Case{Path::Bands, false}, Case{Path::CPU, false}, Case{Path::Bands, true}, Case{Path::CPU, true}}) {
        SCOPED_TRACE(testing::Message() << pathName(c.path) << (c.readBackFails ? ", read-back fails" : ""));
        // The first run of each pass needs the full budget again, which the bands case of an
        // earlier pass has lowered.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, measuredBudget());
        std::vector<unsigned short> input = picture, out(picture.size(), 0x4321);
        MP_UI_SetShowExecuteKernelOutput(1);
        testing::internal::CaptureStdout();
        ASSERT_EQ(cl->executeKernel(kReExpose, width, height, input.data(), out.data(), 6, 6, &first, -1, 0.0f, 0.0f,
                                    true, false),
                  0);
        ASSERT_TRUE(cl->hasSlotBuffers());
        // Only now, with the picture kept on the device, is the second run steered away from it:
        // by a smaller budget into bands, or by a forced mode onto the CPU code.
        if (c.path == Path::Bands)
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, (stripe + whole) / 2.0);
        else
            MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        ApiGuard guard;
        g_real = guard.original();
        // With 0 as the call number the replacement is installed but no read fails. With 1 the
        // first read fails, and here that is the one that fetches the kept picture.
        g_injection = {"clEnqueueReadBuffer", CL_INVALID_MEM_OBJECT, c.readBackFails ? 1 : 0};
        g_calls = 0;
        OpenCLManager::api().clEnqueueReadBuffer = injectRead;
        std::vector<unsigned short> stale(picture.size(), 0);
        const int status = cl->executeKernel(kSynthetic, width, height, stale.data(), out.data(), 6, 6, &second, -1,
                                             0.0f, 0.0f, false, true);
        const std::string log = testing::internal::GetCapturedStdout();
        // Forced CPU mode must not last into the next pass, whose first run has to go to the
        // device.
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        EXPECT_FALSE(cl->hasSlotBuffers());
        // Without the kept picture there is no valid source at all, so this is the one kind of
        // OpenCL error that reaches the caller as a failure. The output still holds its fill
        // value, since the first run read nothing back either.
        if (c.readBackFails) {
            EXPECT_EQ(status, MP_OPENCLFAILURE) << log;
            EXPECT_EQ(out, std::vector<unsigned short>(picture.size(), 0x4321)) << "nothing may be computed";
            continue;
        }
        EXPECT_EQ(status, 0) << log;
        // The slash in front of CPU matters: the device path is printed as OCL_CPU and does not
        // match "/CPU/".
        EXPECT_NE(log.find(c.path == Path::Bands ? "/OCL_CPU/zerlegt(" : "/CPU/"), std::string::npos) << log;
        EXPECT_LE(compare(out, expected).largest, 24) << log;
    }
}

// Kept buffers are tied to the picture they were made for. A run on another size has to discard
// them, even when its flags say that the source is already on the device.
TEST_F(OpenCLManagerTest, BuffersOfAnotherSizeAreReplacedNotReused)
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    MP_Params params = makeParams();
    reExposeParams(params);
    // A run without read-back leaves a 64 x 48 picture on the device.
    std::vector<unsigned short> small = makePicture(64, 48, 2);
    std::vector<unsigned short> smallOut(small.size());
    testing::internal::CaptureStdout();
    const int first =
        cl->executeKernel(kReExpose, 64, 48, small.data(), smallOut.data(), 6, 6, &params, -1, 0.0f, 0.0f, true, false);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(first, 0);
    ASSERT_TRUE(cl->hasSlotBuffers());

    // A larger picture (and, separately, a weight map) must not run on those buffers.
    const std::vector<unsigned short> large = makePicture(100, 90, 9);
    const KernelRun cpu = runKernel(kReExpose, 100, 90, large, 6, params, Path::CPU);
    std::vector<unsigned short> in = large;
    std::vector<unsigned short> out(large.size(), 0);
    testing::internal::CaptureStdout();
    // The flags claim a source on the device, but what lies there is the 64 x 48 picture. Only the
    // host source can give the CPU pixels of the 100 x 90 one, so it must have been uploaded.
    EXPECT_EQ(cl->executeKernel(kReExpose, 100, 90, in.data(), out.data(), 6, 6, &params, -1, 0.0f, 0.0f, false, true),
              0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("/OCL_CPU/komplett("), std::string::npos) << log;
    EXPECT_LE(compare(out, cpu.pixels).largest, 1);
    EXPECT_FALSE(cl->hasSlotBuffers());
}

// ---------------------------------------------------------------------------------------------
// Cancel

decltype(&::clEnqueueNDRangeKernel) g_realRange = nullptr;
// Number of ranges enqueued so far and, below, the one at which the cancel request is raised,
// counted from 1. Both are set before the run.
int g_ranges = 0;
int g_cancelAtRange = 0;
// Raises the request and still enqueues the range, which is what happens when a user cancels while
// the device is at work.
cl_int cancellingRange(cl_command_queue q, cl_kernel k, cl_uint d, const size_t* o, const size_t* g, const size_t* l,
                       cl_uint n, const cl_event* w, cl_event* e)
{
    if (++g_ranges == g_cancelAtRange) MP_UI_SetIsCalculatingCancelRequest(1);
    return g_realRange(q, k, d, o, g, l, n, w, e);
}

// A cancelled run in bands may deliver only whole stripes: the first one finished and is copied
// out, and the rest of the output keeps what the caller had there.
TEST_F(OpenCLManagerTest, CancelKeepsUnfinishedStripesOutOfTheResult)
{
    // Declared first, so the request is cleared however the test ends.
    CancelReset reset;
    // The 1234 rows make stripes of 500, 500 and 234 rows, so a cancel in the second leaves one
    // finished, one begun and one not started.
    const int width = 150, height = 1234;
    const std::vector<unsigned short> picture = makePicture(width, height, 4);
    MP_Params params = makeParams();
    reExposeParams(params);
    const KernelRun cpu = runKernel(kReExpose, width, height, picture, 6, params, Path::CPU);

    // The staging buffer holds leftovers of an earlier operation.
    const size_t bytes = static_cast<size_t>(width) * height * 6;
    // The staging memory is given a pattern of its own, so a copy of unfinished rows would show as
    // 0x5A5A and not pass for the output's fill value.
    void* staging = MP_UpdateBuffer(bytes);
    ASSERT_NE(staging, nullptr);
    std::memset(staging, 0x5A, bytes);

    ApiGuard guard;
    g_realRange = guard.original().clEnqueueNDRangeKernel;
    g_ranges = 0;
    g_cancelAtRange = 2;  // the first range of the second stripe
    OpenCLManager::api().clEnqueueNDRangeKernel = cancellingRange;
    const KernelRun run = runKernel(kReExpose, width, height, picture, 6, params, Path::Bands, 0xBEEF);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.log.find("/OCL_CPU/zerlegt("), std::string::npos) << run.log;
    EXPECT_EQ(g_ranges, 2) << "no range may start after the cancel";
    // Three samples per pixel: the first stripe has 150 x 500 x 3 = 225,000 of them, and sample
    // 225,000 is the first that must be untouched.
    const size_t stripe = static_cast<size_t>(width) * 500 * 3;
    const std::vector<unsigned short> done(run.pixels.begin(), run.pixels.begin() + stripe);
    const std::vector<unsigned short> expected(cpu.pixels.begin(), cpu.pixels.begin() + stripe);
    EXPECT_LE(compare(done, expected).largest, 1);
    for (size_t i = stripe; i < run.pixels.size(); ++i)
        ASSERT_EQ(run.pixels[i], 0xBEEF) << "sample " << i << " of an unfinished stripe was overwritten";

    // With the request already set nothing runs and nothing is printed.
    std::vector<unsigned short> in = picture;
    std::vector<unsigned short> out(picture.size(), 0x7777);
    testing::internal::CaptureStdout();
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(kReExpose, width, height, in.data(), out.data(), 6, 6,
                                                          &params, -1, 0.0f, 0.0f),
              0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(out, std::vector<unsigned short>(picture.size(), 0x7777));
}

// ---------------------------------------------------------------------------------------------
// Packing of kernel ranges

struct Range {
    size_t x, y, w, h, lx;
};
std::vector<Range> g_rangesSeen;
// Notes the range and reports success without running anything, so the cutting can be checked with
// no real kernel. It reads the offset and the local size, so callers have to pass both.
cl_int recordingRange(cl_command_queue, cl_kernel, cl_uint, const size_t* o, const size_t* g, const size_t* l, cl_uint,
                      const cl_event*, cl_event*)
{
    g_rangesSeen.push_back({o[0], o[1], g[0], g[1], l[0]});
    return CL_SUCCESS;
}

// Checks how an area is cut so that no single range exceeds the pack size, first for kernels that
// work in rows and then for those that work in tiles.
TEST_F(OpenCLManagerTest, RangesAreCutIntoPacksAndARightStrip)
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    ApiGuard guard;
    OpenCLManager::api().clEnqueueNDRangeKernel = recordingRange;
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
    ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    cl_command_queue queue = cl->queue(MP_CALCMODE_OPENCL_CPU);
    cl_kernel kernel = reinterpret_cast<cl_kernel>(&g_rangesSeen);  // never used by the recorder

    g_rangesSeen.clear();
    testing::internal::CaptureStdout();
    // The area starts at row 10 and has 200 rows. Three packs of 64 rows take 192 of them, so the
    // fourth begins at row 202 with the 8 that are left. The right strip begins at row 10 again,
    // at column 256.
    EXPECT_EQ(cl->partitionLineKernel(kernel, 10, 300, 200, 16384, queue, -1, 0.0f, 0.0f), 0);
    testing::internal::GetCapturedStdout();
    // Width 300: groups of 256 columns, 16384 / 256 = 64 rows per pack; then the right strip of
    // 44 columns in one pack (16384 / 44 = 372 rows, capped at the 200 rows).
    const std::vector<Range> expected = {{0, 10, 256, 64, 256},
                                         {0, 74, 256, 64, 256},
                                         {0, 138, 256, 64, 256},
                                         {0, 202, 256, 8, 256},
                                         {256, 10, 44, 200, 44}};
    // Fatal on a different count, as the loop indexes both lists.
    ASSERT_EQ(g_rangesSeen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(g_rangesSeen[i].x, expected[i].x) << i;
        EXPECT_EQ(g_rangesSeen[i].y, expected[i].y) << i;
        EXPECT_EQ(g_rangesSeen[i].w, expected[i].w) << i;
        EXPECT_EQ(g_rangesSeen[i].h, expected[i].h) << i;
        EXPECT_EQ(g_rangesSeen[i].lx, expected[i].lx) << i;
    }

    // A pack smaller than one row of groups cannot hold a row: failure, nothing enqueued.
    g_rangesSeen.clear();
    testing::internal::CaptureStdout();
    // A group is 256 columns wide, more than the 100 pixels that the pack allows.
    EXPECT_EQ(cl->partitionLineKernel(kernel, 0, 300, 10, 100, queue, -1, 0.0f, 0.0f), MP_OPENCLFAILURE);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(g_rangesSeen.empty());

    // Tiles: the local size of largest area that divides 300 x 200 within 4096 work items (the
    // first such pair by rows, then columns), and bands of the largest multiple of its rows
    // below the pack's 130 rows that divides the height.
    size_t lx = 0, ly = 0;
    // 100 columns by 40 rows make 4000 work items. 20 columns by 200 rows reach the same area, but
    // come later in the search by rows.
    ASSERT_TRUE(cl->generateKernelLocalSize(300, 200, &lx, &ly));
    EXPECT_EQ(lx, 100u);
    EXPECT_EQ(ly, 40u);
    g_rangesSeen.clear();
    // The pack of 39,000 pixels is 130 rows of 300. The multiples of 40 up to there are 40, 80 and
    // 120, and only 40 divides 200, which gives five bands.
    EXPECT_EQ(cl->partitionTileKernel(kernel, 300, 200, 300 * 130, queue), 0);
    ASSERT_EQ(g_rangesSeen.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(g_rangesSeen[i].y, 40 * i);
        EXPECT_EQ(g_rangesSeen[i].w, 300u);
        EXPECT_EQ(g_rangesSeen[i].h, 40u);
        EXPECT_EQ(g_rangesSeen[i].lx, 100u);
    }
}

// The table describes the kernel outline with one entry per row, centred on index 500 and equal on
// both sides. Entries outside the radius are 0, and a new call has to clear what a larger outline
// left.
TEST(OpenCLKernelOutline, SuperquadricTable)
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    MP_Params params = makeParams();
    params.kernel_exponent = 2.0f;
    cl->setKernelSuperquadricTable(4, &params);
    const short expected[] = {5, 3, 3, 1, 1};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(params.lx[500 + i], expected[i]) << i;
        EXPECT_EQ(params.lx[500 - i], expected[i]) << i;
    }
    EXPECT_EQ(params.lx[505], 0);
    // The largest extent, here that of the middle row.
    EXPECT_EQ(params.lx_max, 5);

    params.kernel_exponent = 4.0f;
    // Goes from radius 4 to 1 on the same record. Entry 498 held 3 before and has to be 0 now.
    cl->setKernelSuperquadricTable(1, &params);
    EXPECT_EQ(params.lx[499], 1);
    EXPECT_EQ(params.lx[500], 1);
    EXPECT_EQ(params.lx[501], 1);
    EXPECT_EQ(params.lx[498], 0);
    EXPECT_EQ(params.lx_max, 1);

    // Radius 501 would start at index 500 - 501 = -1, in front of the table; the radius is still
    // recorded.
    cl->setKernelSuperquadricTable(501, &params);
    EXPECT_EQ(params.lx_max, 501);
    // A negative radius counts as none: it leaves an empty table and a largest extent of 0.
    cl->setKernelSuperquadricTable(-3, &params);
    EXPECT_EQ(params.lx_max, 0);
    for (short v : params.lx) ASSERT_EQ(v, 0);
}

// ---------------------------------------------------------------------------------------------
// What a run puts into the record

TEST_F(OpenCLManagerTest, RunCompletesTheParameterRecord)
{
    // Values that the run has to carry from the settings into the record. The CPU code is forced
    // so that the test does not depend on the device.
    MP_UI_SetKernelSampleRate(0.65f);
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    std::vector<unsigned short> picture = makePicture(16, 12);
    std::vector<unsigned short> out(picture.size());
    MP_Params params = makeParams();
    params.p[0][0] = 0.5f;      // strength: the kernel is needed
    // Each geometry set takes eight floats of the row, so set 5 starts at index 32. The sets
    // between stay unused, yet geometry_needed must be 5, the number of the last set in use and
    // not the count of two.
    params.p[3][8 * 0] = 1.0f;  // geometry sets 1 and 5 in use
    params.p[3][8 * 4] = 2.0f;
    // Six points as x, y pairs. The third point's x, index 4, arrives as xp[3], and the second
    // point's y, index 3, as a[2]. The first x is 0 but is stored as -0.01.
    const float spline[12] = {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f};
    std::memcpy(params.p[1], spline, sizeof(spline));
    // A leftover from some earlier use of the record; a run of the whole picture must set it to 0.
    params.y_offset = 77;
    testing::internal::CaptureStdout();
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelSharpen", 16, 12, picture.data(), out.data(), 6, 6,
                                                &params, -1, 0.0f, 0.0f);
    testing::internal::GetCapturedStdout();
    // Switched off before the checks, as they can read the mode from the record.
    MP_UI_SetPanoramaMode(0);
    // The runner marks set 5 as the last in use, and the record keeps it after the driver.
    EXPECT_EQ(params.geometry_needed, 5);
    EXPECT_EQ(params.width, 16);
    EXPECT_EQ(params.height, 12);
    EXPECT_EQ(params.y_offset, 0);
    EXPECT_EQ(params.panoramamode, 1);
    EXPECT_FLOAT_EQ(params.gpu_loopstep_mulitplier, 11.375f);
    EXPECT_FLOAT_EQ(params.cpu_loopstep_mulitplier, 11.375f);
    EXPECT_FLOAT_EQ(params.unit_kernel_multiplier, 0.5f);
    EXPECT_FLOAT_EQ(params.xp[1], -0.01f);
    EXPECT_FLOAT_EQ(params.xp[3], 0.4f);
    EXPECT_FLOAT_EQ(params.a[2], 0.3f);
    EXPECT_EQ(params.lx_max, 1);  // kernel size 1 x quality 0.5 counts as radius 1

    // A kernel whose sliders make it a no-op is not run and prints nothing.
    MP_Params idle = makeParams();
    std::vector<unsigned short> untouched(picture.size(), 0x1111);
    out = untouched;
    testing::internal::CaptureStdout();
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernel("MP_calcPixelSharpen", 16, 12, picture.data(), out.data(), 6,
                                                          6, &idle, -1, 0.0f, 0.0f),
              0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(out, untouched);
}

// ---------------------------------------------------------------------------------------------
// kernel.ini and the kernel speed measurement

class KernelSettings : public testing::Test {
protected:
    void SetUp() override
    {
        OpenCLManager::setUserFolder(QString::fromStdString((m_dir.path() / "Brelvio 5").string()));
    }
    void TearDown() override { OpenCLManager::setUserFolder(QString()); }
    QString file() const { return QString::fromStdString((m_dir.path() / "Brelvio 5" / "kernel.ini").string()); }
    // GoogleTest creates a new fixture object per test, so each one starts with an empty
    // directory.
    TestSupport::TempDir m_dir;
};

// The stored counter lets the measured flags serve for a limited number of starts. A load raises
// it by one and writes it back; at 19 the load is refused so that the caller measures again.
TEST_F(KernelSettings, StartCounterCyclesThroughTwentyStarts)
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    EXPECT_FALSE(cl->kernelSpeedFromSettings());  // first start: no file, measure

    forceCPU_MP_loaded = 0;
    forceCPU_MP_calcPixelHDRlinear = 1;
    forceCPU_MP_calcPixelSharpen = 1;
    cl->kernelSpeedToSettings();
    {
        // In a block of its own, so this settings object is gone before the manager rewrites the
        // file.
        QSettings ini(file(), QSettings::IniFormat);
        EXPECT_EQ(ini.allKeys().size(), 15);
        EXPECT_EQ(ini.value("forceCPU_MP_loaded").toInt(), 0);
        EXPECT_EQ(ini.value("forceCPU_MP_calcPixelHDRlinear").toInt(), 1);
    }
    // Cleared in memory, so the ones checked after the loop can only have come from the file.
    forceCPU_MP_calcPixelHDRlinear = 0;
    forceCPU_MP_calcPixelSharpen = 0;

    // Starts 2 to 20 load the flags and count 1 to 19; start 21 measures again.
    for (int start = 1; start <= 19; ++start) {
        ASSERT_TRUE(cl->kernelSpeedFromSettings()) << start;
        EXPECT_EQ(forceCPU_MP_loaded, start);
        EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value("forceCPU_MP_loaded").toInt(), start);
    }
    EXPECT_EQ(forceCPU_MP_calcPixelHDRlinear, 1);
    EXPECT_EQ(forceCPU_MP_calcPixelSharpen, 1);
    EXPECT_FALSE(cl->kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_MP_loaded, 0);
    // The refused load leaves the file at 19. Until a new measurement is stored, further starts
    // are refused as well.
    EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value("forceCPU_MP_loaded").toInt(), 19);
    // The flags are global and would send these kernels to the CPU code in later tests.
    forceCPU_MP_calcPixelHDRlinear = 0;
    forceCPU_MP_calcPixelSharpen = 0;
}

TEST_F(KernelSettings, MissingAndMalformedKeysReadAsZero)
{
    // Created by hand, since an output file stream does not create missing directories.
    std::filesystem::create_directories(m_dir.path() / "Brelvio 5");
    {
        // The block closes the stream, so the text is on disk before the manager reads it.
        std::ofstream ini((m_dir.path() / "Brelvio 5" / "kernel.ini").string());
        ini << "forceCPU_MP_loaded=5\nforceCPU_MP_calcPixelHDRsatlig=1\nforceCPU_MP_calcPixelHDRlumrgb=yes\n";
    }
    // Set to 1 beforehand, so a 0 afterwards shows that the load replaced both: the first has a
    // text in the file that is no number, the second has no key at all.
    forceCPU_MP_calcPixelHDRlumrgb = 1;
    forceCPU_MP_calcPixelDeNoiseMedian = 1;
    ASSERT_TRUE(OpenCLManager::getInstance()->kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_MP_loaded, 6);
    EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value("forceCPU_MP_loaded").toInt(), 6);
    EXPECT_EQ(forceCPU_MP_calcPixelHDRsatlig, 1);
    EXPECT_EQ(forceCPU_MP_calcPixelHDRlumrgb, 0);
    EXPECT_EQ(forceCPU_MP_calcPixelDeNoiseMedian, 0);
    forceCPU_MP_calcPixelHDRsatlig = 0;
}

// A stored value of 19 or more leads to a measurement, and a negative one is treated as 0 and
// becomes 1. The limit has to be tested before the value is raised, or the largest int would
// overflow.
TEST_F(KernelSettings, StoredCounterOutsideItsRangeIsClamped)
{
    // A damaged or edited counter: at most 19 more starts before the measurement runs again.
    struct Case {
        const char* stored;
        bool loads;   // the flags are read from the file
        int counter;  // forceCPU_MP_loaded afterwards
    };
    const Case cases[] = {
        {"2147483647", false, 0},  // would overflow when raised
        {"100", false, 0},        {"-5", true, 1},
        {"-2147483648", true, 1},  // would skip the measurement for 2^31 starts
        {"18", true, 19},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A folder of its own per case: a rewritten file of the same size within the file system's
        // time resolution would otherwise be served from the settings cache.
        const std::filesystem::path folder = m_dir.path() / ("case" + std::to_string(n++));
        std::filesystem::create_directories(folder);
        OpenCLManager::setUserFolder(QString::fromStdString(folder.string()));
        // The stream is a temporary, closed at the end of the statement and thus before the load
        // below.
        std::ofstream((folder / "kernel.ini").string()) << "forceCPU_MP_loaded=" << c.stored << "\n";
        EXPECT_EQ(OpenCLManager::getInstance()->kernelSpeedFromSettings(), c.loads);
        EXPECT_EQ(forceCPU_MP_loaded, c.counter);
    }
    forceCPU_MP_loaded = 0;
}

decltype(&::clFinish) g_realFinishSlow = nullptr;
// Slow enough that the CPU code wins also on a machine busy with other builds (a 200 x 150 run took
// 0.4 s there).
cl_int slowFinish(cl_command_queue q)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    return g_realFinishSlow(q);
}

// The return value says whether the kernel should be forced onto the CPU code. One case makes the
// device slow and the other credits it with a huge copy time, so both outcomes are reached
// whatever the machine's real speed.
TEST_F(OpenCLManagerTest, SpeedCheckDecidesByTheRatio)
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    std::vector<unsigned short> picture = makePicture(200, 150);
    std::vector<unsigned short> out(picture.size());
    MP_Params params = makeParams();
    reExposeParams(params);
    {
        // A device that takes long for every step loses against the CPU code.
        ApiGuard guard;
        // Stored before the replacement, since slowFinish calls it.
        g_realFinishSlow = guard.original().clFinish;
        OpenCLManager::api().clFinish = slowFinish;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(
            cl->checkKernelSpeed(kReExpose, 200, 150, picture.data(), out.data(), 6, 6, &params, true, true, 0.0));
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("MP_calcPixelReExposePicture --> CPU: "), std::string::npos) << log;
        EXPECT_EQ(log.find(" ms MP_calc"), std::string::npos) << "timing lines are off during the check";
    }
    // A large copy time counts for the device.
    testing::internal::CaptureStdout();
    // The same kernel with the real table, outside the guard's scope; the copy time alone tips the
    // decision to the device.
    EXPECT_FALSE(cl->checkKernelSpeed(kReExpose, 200, 150, picture.data(), out.data(), 6, 6, &params, true, true, 1e9));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("MP_calcPixelReExposePicture --> GPU: "), std::string::npos) << log;
    // The check forces modes and silences the timing lines while it measures, and has to put both
    // settings back.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
}

TEST_F(OpenCLManagerTest, SpeedMeasurementSetsEveryFlagAndLeavesNothingOnTheDevice)
{
    OpenCLManager* cl = OpenCLManager::getInstance();
    // This flag and the forced mode get values that the measurement must overwrite, so finding
    // them changed afterwards shows that they were set.
    forceCPU_MP_calcPixelHDRloglinear = 1;
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    testing::internal::CaptureStdout();
    cl->compareKernelSpeeds();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Checking kernel specific execution speeds"), std::string::npos);
    EXPECT_NE(log.find("Calulating GPU buffer copy time ..."), std::string::npos);
    EXPECT_NE(log.find("Time Buffercopy: "), std::string::npos);
    const char* const measured[] = {"MP_calcPixelReExposePicture", "MP_calcPixelSyntheticExposePicture",
                                    "MP_calcPixelColorIntensity",  "MP_calcPixelDeNoiseMedian",
                                    "MP_calcPixelSharpen",         "MP_calcPixelColorSpaceConversion",
                                    "MP_calcPixelHDRlumentropy",   "MP_calcPixelHDRlumrgb",
                                    "MP_calcPixelHDRlinear",       "MP_calcPixelHDRquadriclinear",
                                    "MP_calcPixelHDRsatlig",       "MP_calcPixelDeNoiseLumHD"};
    // Which side wins depends on the machine, so only the presence of a decision is checked for
    // each kernel.
    for (const char* name : measured)
        EXPECT_TRUE(log.find(std::string(name) + " --> GPU: ") != std::string::npos ||
                    log.find(std::string(name) + " --> CPU: ") != std::string::npos)
            << name;
    EXPECT_NE(log.find("compareKernelSpeeds: "), std::string::npos);
    EXPECT_EQ(forceCPU_MP_calcPixelHDRloglinear, 0);
    // This kernel is not in the list of measured ones; its flag follows that of
    // MP_calcPixelDeNoiseLumHD.
    EXPECT_EQ(forceCPU_MP_calcPixelHDLumSharpen, forceCPU_MP_calcPixelDeNoiseLumHD);
    for (int flag :
         {forceCPU_MP_calcPixelReExposePicture, forceCPU_MP_calcPixelHDRlinear, forceCPU_MP_calcPixelSharpen})
        EXPECT_TRUE(flag == 0 || flag == 1);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
    // Comparing speeds runs kernels on the device, and a picture kept there could be taken as the
    // source of a later chained run.
    EXPECT_FALSE(cl->hasSlotBuffers());

    testing::internal::CaptureStdout();
    cl->calcPixelPerKernelPack();
    const std::string pack = testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_UI_GetPixelPerKernelPack(), 8192);
    EXPECT_EQ(pack, std::string(61, '_') + "\nCalculating PixelPerKernelPack\nMaxPixelPerKernelPack: 8192\n" +
                        std::string(61, '_') + "\n");

    // Leave the flags as the other tests expect them.
    forceCPU_MP_calcPixelReExposePicture = forceCPU_MP_calcPixelSyntheticExposePicture = 0;
    forceCPU_MP_calcPixelColorIntensity = forceCPU_MP_calcPixelDeNoiseMedian = forceCPU_MP_calcPixelSharpen = 0;
    forceCPU_MP_calcPixelColorSpaceConversion = forceCPU_MP_calcPixelHDRlumentropy = 0;
    forceCPU_MP_calcPixelHDRlumrgb = forceCPU_MP_calcPixelHDRlinear = forceCPU_MP_calcPixelHDRquadriclinear = 0;
    forceCPU_MP_calcPixelHDRsatlig = forceCPU_MP_calcPixelDeNoiseLumHD = forceCPU_MP_calcPixelHDLumSharpen = 0;
}

// ---------------------------------------------------------------------------------------------
// Checker program and object lifetime

TEST(OpenCLCheckProgram, ExitsWithZeroWhenADeviceWorks)
{
    char self[4096] = {};
    // readlink does not add a terminating zero. One byte is held back from the zeroed buffer, so
    // the path is always terminated.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(n, 0);
    // Test programs live in <build>/tests, the checker beside brelvio in <build>/gui.
    const std::filesystem::path checker =
        std::filesystem::path(self).parent_path().parent_path() / "gui" / "OpenCLCheck";
    ASSERT_TRUE(std::filesystem::exists(checker)) << checker << " not built";
    // In single quotes, so the shell takes a path with spaces as one word.
    std::string command = "'";
    command += checker.string();
    command += "' > /dev/null";
    const int status = std::system(command.c_str());
    // system() returns a wait status, not the exit code; the code is only meaningful if the child
    // ended by itself and not through a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The manager can be destroyed and created anew within one process. A second destroy finds no
// object and does nothing, and the next getInstance starts without context, events or budget state
// of the old one's device.
TEST(OpenCLManagerLifetime, DestroyTwiceIsHarmlessAndGetInstanceCreatesAFreshObject)
{
    ASSERT_TRUE(deviceReady());
    OpenCLManager::getInstance();
    testing::internal::CaptureStdout();
    OpenCLManager::destroy();
    OpenCLManager::destroy();
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("ERROR"), std::string::npos);
    // Unlike getInstance, this call does not create the object, so it can show that there is none.
    EXPECT_EQ(OpenCLManager::getInstancePtr(), nullptr);
    OpenCLManager* fresh = OpenCLManager::getInstance();
    EXPECT_EQ(OpenCLManager::getInstancePtr(), fresh);
    // A new object is not connected to a device until init has run.
    EXPECT_EQ(fresh->context(MP_CALCMODE_OPENCL_CPU), nullptr);
    EXPECT_EQ(fresh->getWriteEventList(), nullptr);
    EXPECT_EQ(fresh->getKernelEventListSize(), 0);
    // Set the device up again for tests that follow in this process.
    testing::internal::CaptureStdout();
    // The measurement comes first, because init stops with -1 when the device type has no budget.
    EXPECT_EQ(fresh->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
    EXPECT_EQ(fresh->init(MP_CALCMODE_OPENCL_CPU), 0);
    testing::internal::GetCapturedStdout();
}

}  // namespace
