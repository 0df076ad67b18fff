// OpenCLCheck: the checker program beside brelvio. Start-up runs it in a process of its own and
// enables OpenCL only when it exits with 0, so that a broken OpenCL driver can only bring this
// small program down. It exits with 0 when an OpenCL device of some platform is available, has a
// compiler, builds a small kernel and computes the expected values with it; otherwise with 1.
#include <cstdio>
#include <vector>

#include "OpenCLApi.h"
#include "Platform.h"

namespace {

// Tries one device after another and ends the program with success at the first that passes a real
// kernel run. main loads the library, binds its functions and lists the platforms first, because
// deviceWorks calls OpenCL only through that bound table. Inside deviceWorks one error code links
// the steps: once a step fails the later ones are skipped, and what was created is released. A
// platform or device that fails its queries or the test only moves the search on to the next.
const char* kProgram =
    "__kernel void check(__global uint* values)\n"
    "{\n"
    "    const size_t i = get_global_id(0);\n"
    "    values[i] = (uint)i * 3u + 1u;\n"
    "}\n";

// Sets the number of work items, the size of the device buffer and the length of the vector read
// back; the three have to agree.
constexpr size_t kItems = 64;

// Runs the check kernel on one device; true when the values come back right.
bool deviceWorks(const OpenCLApi& cl, cl_platform_id platform, cl_device_id device)
{
    cl_bool available = CL_FALSE;
    cl_bool compiler = CL_FALSE;
    // The kernel is built from source, so a device without a compiler is turned down before a
    // context is made for it.
    if (cl.clGetDeviceInfo(device, CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr) != CL_SUCCESS ||
        cl.clGetDeviceInfo(device, CL_DEVICE_COMPILER_AVAILABLE, sizeof(compiler), &compiler, nullptr) != CL_SUCCESS ||
        !available || !compiler)
        return false;

    bool ok = false;
    cl_int err = CL_SUCCESS;
    // A list of name and value pairs closed by 0; it ties the context to the platform that listed
    // this device.
    const cl_context_properties properties[3] = {CL_CONTEXT_PLATFORM, reinterpret_cast<cl_context_properties>(platform),
                                                 0};
    cl_context context = cl.clCreateContext(properties, 1, &device, nullptr, nullptr, &err);
    // Nothing has to be released yet. After this line each path runs on to the release calls at
    // the end.
    if (err != CL_SUCCESS) return false;
    cl_command_queue queue = cl.clCreateCommandQueue(context, device, 0, &err);
    cl_program program = nullptr;
    cl_kernel kernel = nullptr;
    cl_mem buffer = nullptr;
    // From here a step runs only while err is still CL_SUCCESS, so the handles behind a failed
    // step stay null and the cleanup can tell what exists.
    if (err == CL_SUCCESS) program = cl.clCreateProgramWithSource(context, 1, &kProgram, nullptr, &err);
    if (err == CL_SUCCESS) err = cl.clBuildProgram(program, 1, &device, nullptr, nullptr, nullptr);
    if (err == CL_SUCCESS) kernel = cl.clCreateKernel(program, "check", &err);
    // Write-only describes the kernel's access; the host may still read the buffer back.
    if (err == CL_SUCCESS)
        buffer = cl.clCreateBuffer(context, CL_MEM_WRITE_ONLY, kItems * sizeof(cl_uint), nullptr, &err);
    // The argument is the handle itself, so size and address are those of the cl_mem variable and
    // not of the buffer's contents.
    if (err == CL_SUCCESS) err = cl.clSetKernelArg(kernel, 0, sizeof(cl_mem), &buffer);
    if (err == CL_SUCCESS) {
        const size_t global = kItems;
        err = cl.clEnqueueNDRangeKernel(queue, kernel, 1, nullptr, &global, nullptr, 0, nullptr, nullptr);
    }
    std::vector<cl_uint> values(kItems, 0);
    // CL_TRUE makes the read block until the values have arrived. The queue was created without
    // properties and so works in order, which puts the read after the kernel.
    if (err == CL_SUCCESS)
        err = cl.clEnqueueReadBuffer(queue, buffer, CL_TRUE, 0, kItems * sizeof(cl_uint), values.data(), 0, nullptr,
                                     nullptr);
    if (err == CL_SUCCESS) err = cl.clFinish(queue);
    if (err == CL_SUCCESS) {
        ok = true;
        // Item 0 must be 1, item 1 must be 4 and item 63 must be 190. The vector starts with
        // zeros, which match no item, so a kernel that wrote nothing is noticed.
        for (size_t i = 0; i < kItems; ++i)
            if (values[i] != static_cast<cl_uint>(i * 3 + 1)) ok = false;
    }
    if (buffer != nullptr) cl.clReleaseMemObject(buffer);
    if (kernel != nullptr) cl.clReleaseKernel(kernel);
    if (program != nullptr) cl.clReleaseProgram(program);
    if (queue != nullptr) cl.clReleaseCommandQueue(queue);
    cl.clReleaseContext(context);
    return ok;
}

}  // namespace

int main()
{
    void* library = OpenCLApi_OpenLibrary(Platform::kOpenCLLibrary);
    if (library == nullptr) {
        std::printf("OpenCLCheck: %s could not be loaded\n", Platform::kOpenCLLibrary);
        return 1;
    }
    OpenCLApi cl;
    // Later calls use the bound pointers without testing them, so a single missing entry ends the
    // check.
    if (OpenCLApi_BindAll(cl, library) != OpenCLApi::kEntryCount) {
        std::printf("OpenCLCheck: the OpenCL library lacks entry points\n");
        return 1;
    }
    cl_uint platformCount = 0;
    // The first call only asks for the count; the second fills a vector of that size.
    if (cl.clGetPlatformIDs(0, nullptr, &platformCount) != CL_SUCCESS || platformCount == 0) {
        std::printf("OpenCLCheck: no OpenCL platform\n");
        return 1;
    }
    std::vector<cl_platform_id> platforms(platformCount);
    if (cl.clGetPlatformIDs(platformCount, platforms.data(), nullptr) != CL_SUCCESS) return 1;
    for (cl_platform_id platform : platforms) {
        cl_uint deviceCount = 0;
        // OpenCL reports a platform without devices as an error, so this skips to the next
        // platform instead of ending the search.
        if (cl.clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, 0, nullptr, &deviceCount) != CL_SUCCESS || deviceCount == 0)
            continue;
        std::vector<cl_device_id> devices(deviceCount);
        if (cl.clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, deviceCount, devices.data(), nullptr) != CL_SUCCESS)
            continue;
        for (cl_device_id device : devices) {
            if (!deviceWorks(cl, platform, device)) continue;
            // Filled with zeros and queried with one byte less than its size, so the text stays
            // terminated. If the query fails an empty name is printed and the result is still 0.
            char name[256] = {};
            cl.clGetDeviceInfo(device, CL_DEVICE_NAME, sizeof(name) - 1, name, nullptr);
            std::printf("OpenCLCheck: usable device: %s\n", name);
            return 0;
        }
    }
    std::printf("OpenCLCheck: no usable OpenCL device\n");
    return 1;
}
