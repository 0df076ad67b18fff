/*
 * Prints the outcome of OpenCL calls to standard output and hands it back as a bool, so that a
 * caller can report and test in one step. A null name prints as empty text.
 */
#include "OpenCLMessages.h"

#include <cstdio>
#include <vector>

#include "OpenCLManagerShared.h"

bool OpenCLCheckErr(int status, const char* name)
{
    if (status == CL_SUCCESS) return true;
    std::printf("ERROR checkErr: %s (%d)\n", name != nullptr ? name : "", status);
    return false;
}

bool OpenCLCheckFuncPtr(const void* pointer, const char* name)
{
    std::printf("%scheckFuncPtr: %s %p\n", pointer != nullptr ? "SUCCESS " : "ERROR ", name != nullptr ? name : "",
                pointer);
    return pointer != nullptr;
}

bool OpenCLCheckBuildErr(int status, const char* name, cl_device_id device, cl_program program)
{
    if (status == CL_SUCCESS) return true;
    std::printf("ERROR checkBuildErr: %s (%d)\n", name != nullptr ? name : "", status);
    const OpenCLApi& api = OpenCLShared::g_api;
    size_t size = 0;
    std::vector<char> log;
    // The first call asks for the length of the log, the second for its text. Without the function
    // pointer, or when either call fails, an empty line is printed.
    if (api.clGetProgramBuildInfo != nullptr &&
        api.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS) {
        // The extra zero byte ends the text for printf, even when size is 0.
        log.assign(size + 1, '\0');
        if (api.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr) != CL_SUCCESS)
            log.assign(1, '\0');
    } else {
        log.assign(1, '\0');
    }
    std::printf("%s\n", log.data());
    return false;
}
