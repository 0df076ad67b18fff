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

int forceCPU_MP_loaded = 0;

OpenCLManager* OpenCLManager::m_pInstance = nullptr;

OpenCLApi OpenCLShared::g_api;
QString OpenCLShared::g_kernelSourcePath = QString::fromLatin1(MP_KernelSourceResource());
bool OpenCLShared::g_ignoreKernelForcesCPU = false;

namespace {
QString g_userFolder;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Object

OpenCLManager::OpenCLManager()
{
    MP_KernelSourceRegister();
    m_WriteEventList.reserve(2);
    m_KernelEventList.reserve(1024);
}

OpenCLManager::~OpenCLManager()
{
    releaseSlotBuffers();
    OpenCLApi& cl = g_api;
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

OpenCLManager* OpenCLManager::getInstance()
{
    if (m_pInstance == nullptr) m_pInstance = new OpenCLManager();
    return m_pInstance;
}

OpenCLManager* OpenCLManager::getInstancePtr() { return m_pInstance; }

void OpenCLManager::destroy()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

OpenCLApi& OpenCLManager::api() { return g_api; }

void OpenCLManager::setUserFolder(const QString& folder) { g_userFolder = folder; }

QString OpenCLManager::userFolder()
{
    if (!g_userFolder.isEmpty()) return g_userFolder;
    return QDir(QDir::homePath()).filePath(QString::fromUtf8(Platform::kUserFolderName));
}

void OpenCLManager::setKernelSourcePath(const QString& path) { g_kernelSourcePath = path; }

QString OpenCLManager::kernelSourcePath() { return g_kernelSourcePath; }

void OpenCLManager::setIgnoreKernelForcesCPU(bool ignore) { g_ignoreKernelForcesCPU = ignore; }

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
    if (q == nullptr) return false;
    if (q == m_pCpuQueue) return m_bCpuQueueOutOfOrder;
    if (q == m_pGpuQueue) return m_bGpuQueueOutOfOrder;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Messages

bool OpenCLManager::checkErr(int status, const char* name)
{
    if (status == CL_SUCCESS) return true;
    std::printf("ERROR checkErr: %s (%d)\n", name != nullptr ? name : "", status);
    return false;
}

bool OpenCLManager::checkFuncPtr(const void* pointer, const char* name)
{
    std::printf("%scheckFuncPtr: %s %p\n", pointer != nullptr ? "SUCCESS " : "ERROR ", name != nullptr ? name : "",
                pointer);
    return pointer != nullptr;
}

bool OpenCLManager::checkBuildErr(int status, const char* name, cl_device_id device, cl_program prog)
{
    if (status == CL_SUCCESS) return true;
    std::printf("ERROR checkBuildErr: %s (%d)\n", name != nullptr ? name : "", status);
    size_t size = 0;
    std::vector<char> log;
    if (g_api.clGetProgramBuildInfo != nullptr &&
        g_api.clGetProgramBuildInfo(prog, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS) {
        log.assign(size + 1, '\0');
        if (g_api.clGetProgramBuildInfo(prog, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr) != CL_SUCCESS)
            log.assign(1, '\0');
    } else {
        log.assign(1, '\0');
    }
    std::printf("%s\n", log.data());
    return false;
}

cl_event* OpenCLManager::getWriteEventList() { return m_WriteEventList.isEmpty() ? nullptr : m_WriteEventList.data(); }

int OpenCLManager::getWriteEventListSize() { return static_cast<int>(m_WriteEventList.size()); }

cl_event* OpenCLManager::getKernelEventList()
{
    return m_KernelEventList.isEmpty() ? nullptr : m_KernelEventList.data();
}

int OpenCLManager::getKernelEventListSize() { return static_cast<int>(m_KernelEventList.size()); }

void OpenCLManager::SetGeometryToParams(MP_Params* params, int row, int set, float direction, float radiusX,
                                        float radiusY, float softness, float exponent, float opacity, float centerX,
                                        float centerY)
{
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
