#pragma once
// The OpenCL manager's status lines on standard output, written by all of its parts.
#include <CL/cl.h>

// Prints "ERROR checkErr: <name> (<status>)" for a status other than 0; true for 0.
bool OpenCLCheckErr(int status, const char* name);
// Prints "SUCCESS checkFuncPtr: <name> <pointer>" or the same with "ERROR "; true when set.
bool OpenCLCheckFuncPtr(const void* pointer, const char* name);
// As OpenCLCheckErr with "checkBuildErr", followed by the program's build log for the device.
bool OpenCLCheckBuildErr(int status, const char* name, cl_device_id device, cl_program program);
