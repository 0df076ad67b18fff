/*
 * Gives the program one object for all its OpenCL work and passes nearly every call to one of four
 * member parts: device set-up, kept buffers, kernel runner and speed check. What the parts share
 * (entry points, kernel source path, CPU switch) is defined here at namespace scope, so the static
 * setters work before the object exists. Order matters at start-up: the library is loaded first,
 * then a mode's budget is measured, then init builds that mode, which fails while the budget is 0.
 * After that, runs go through the runner, and destroy ends the object.
 */
#include "OpenCLManager.h"

#include <cstdio>

#include <QDir>

#include "MP_KernelOutline.h"
#include "MP_KernelSource.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "OpenCLManagerShared.h"
#include "OpenCLMessages.h"
#include "Platform.h"

using namespace OpenCLShared;

int forceCPU_MP_loaded = 0;

OpenCLManager* OpenCLManager::m_pInstance = nullptr;

OpenCLApi OpenCLShared::g_api;
// Set during static initialisation, before main, so MP_KernelSourceResource must not depend on
// objects that another source file constructs at run time.
QString OpenCLShared::g_kernelSourcePath = QString::fromLatin1(MP_KernelSourceResource());
bool OpenCLShared::g_ignoreKernelForcesCPU = false;

namespace {

// Empty stands for the default folder, so setting an empty string brings the default back.
QString g_userFolder;

// Worked out afresh on each call, so a changed user folder applies to the next read or write.
// filePath joins text and does not create the folder.
QString kernelIniPath() { return QDir(OpenCLManager::userFolder()).filePath(QStringLiteral("kernel.ini")); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Object

OpenCLManager::OpenCLManager() { MP_KernelSourceRegister(); }

// Members are destroyed in reverse order of declaration, which puts m_keptBuffers last, after
// m_devices. Releasing here, in the body, runs before any member goes, while the contexts still
// exist.
OpenCLManager::~OpenCLManager() { m_keptBuffers.releaseAll(); }

OpenCLManager* OpenCLManager::getInstance()
{
    // Test and creation are not one atomic step, so the first call must not overlap with another
    // thread's.
    if (m_pInstance == nullptr) m_pInstance = new OpenCLManager();
    return m_pInstance;
}

// Unlike getInstance this never creates the object, so shut-down code can ask without bringing it
// to life.
OpenCLManager* OpenCLManager::getInstancePtr() { return m_pInstance; }

void OpenCLManager::destroy()
{
    delete m_pInstance;
    // Without this reset getInstance would hand out the deleted object; with it, the next call
    // builds a new one that needs the whole start-up order again.
    m_pInstance = nullptr;
}

OpenCLApi& OpenCLManager::api() { return g_api; }

// ---------------------------------------------------------------------------------------------
// Settings

void OpenCLManager::setUserFolder(const QString& folder) { g_userFolder = folder; }

QString OpenCLManager::userFolder()
{
    if (!g_userFolder.isEmpty()) return g_userFolder;
    return QDir(QDir::homePath()).filePath(QString::fromUtf8(Platform::kUserFolderName));
}

void OpenCLManager::setKernelSourcePath(const QString& path) { g_kernelSourcePath = path; }

QString OpenCLManager::kernelSourcePath() { return g_kernelSourcePath; }

void OpenCLManager::setIgnoreKernelForcesCPU(bool ignore) { g_ignoreKernelForcesCPU = ignore; }

// ---------------------------------------------------------------------------------------------
// Library, budget and device set-up

bool OpenCLManager::LoadOpenCL_DLL() { return m_devices.loadLibrary(); }

int OpenCLManager::setMaxMemAllocSize(unsigned mode) { return m_devices.setMaxMemAllocSize(mode); }

int OpenCLManager::init(unsigned mode) { return m_devices.init(mode); }

QByteArray OpenCLManager::programText(bool* ok) { return OpenCLDeviceSetup::programText(ok); }

// The handle stays owned by the device set-up: callers must not release it, nor keep it past a
// second init of the mode or destroy.
cl_context OpenCLManager::context(unsigned mode) const { return m_devices.context(mode); }

cl_command_queue OpenCLManager::queue(unsigned mode) const { return m_devices.queue(mode); }

cl_program OpenCLManager::program(unsigned mode) const { return m_devices.program(mode); }

bool OpenCLManager::checkErr(int status, const char* name) { return OpenCLCheckErr(status, name); }

bool OpenCLManager::checkFuncPtr(const void* pointer, const char* name) { return OpenCLCheckFuncPtr(pointer, name); }

bool OpenCLManager::checkBuildErr(int status, const char* name, cl_device_id device, cl_program prog)
{
    return OpenCLCheckBuildErr(status, name, device, prog);
}

// ---------------------------------------------------------------------------------------------
// Kernel runs

int OpenCLManager::executeKernel(const char* name, unsigned width, unsigned height, void* source, void* destination,
                                 unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params,
                                 int category, float progressStart, float progressDelta, bool uploadSource,
                                 bool readResult)
{
    // The default arguments exist in the façade's declaration alone, so both flags are passed on
    // explicitly. For a chain of two whole-picture runs, the first takes uploadSource true and
    // readResult false, the second false and true; this saves one read and one write.
    return m_runner.executeKernel(name, width, height, source, destination, sourceBytesPerPixel,
                                  destinationBytesPerPixel, params, category, progressStart, progressDelta,
                                  uploadSource, readResult);
}

int OpenCLManager::executeKernelFull(const char* name, unsigned width, unsigned height, void* source, void* destination,
                                     unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params,
                                     int category, float progressStart, float progressDelta, bool uploadSource,
                                     bool readResult)
{
    return m_runner.executeKernelFull(name, width, height, source, destination, sourceBytesPerPixel,
                                      destinationBytesPerPixel, params, category, progressStart, progressDelta,
                                      uploadSource, readResult);
}

int OpenCLManager::partitionLineKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows,
                                       unsigned pixelsPerPack, cl_command_queue q, int category, float progressStart,
                                       float progressDelta)
{
    return m_runner.partitionLineKernel(kernel, firstRow, width, rows, pixelsPerPack, q, category, progressStart,
                                        progressDelta);
}

bool OpenCLManager::generateKernelLocalSize(unsigned width, unsigned height, size_t* localX, size_t* localY)
{
    return m_runner.generateKernelLocalSize(width, height, localX, localY);
}

int OpenCLManager::partitionNoneKernel(cl_kernel kernel, unsigned width, unsigned height, cl_command_queue q)
{
    return m_runner.partitionNoneKernel(kernel, width, height, q);
}

int OpenCLManager::partitionTileKernel(cl_kernel kernel, unsigned width, unsigned height, unsigned pixelsPerPack,
                                       cl_command_queue q)
{
    return m_runner.partitionTileKernel(kernel, width, height, pixelsPerPack, q);
}

void OpenCLManager::setKernelSuperquadricTable(int radius, MP_Params* params)
{
    MP_setKernelSuperquadricTable(radius, params);
}

float OpenCLManager::getKernelMultiplier(const char* /*name*/)
{
    // The name is not read, so any pointer will do, null included.
    return MP_UI_GetCalculationQuality();  // the same whether the kernel allows scaling or not
}

// Use the list together with its size: null with 0 is how an OpenCL enqueue call is told to wait
// for nothing.
cl_event* OpenCLManager::getWriteEventList() { return m_runner.writeEventList(); }

int OpenCLManager::getWriteEventListSize() { return m_runner.writeEventListSize(); }

cl_event* OpenCLManager::getKernelEventList() { return m_runner.kernelEventList(); }

int OpenCLManager::getKernelEventListSize() { return m_runner.kernelEventListSize(); }

bool OpenCLManager::hasSlotBuffers() const { return m_keptBuffers.any(); }

// A result that was left on the device goes with the buffers, so the next run has to upload its
// source.
void OpenCLManager::releaseSlotBuffers() { m_keptBuffers.releaseAll(); }

void OpenCLManager::SetGeometryToParams(MP_Params* params, int row, int set, float direction, float radiusX,
                                        float radiusY, float softness, float exponent, float opacity, float centerX,
                                        float centerY)
{
    // Out-of-range indexes return silently and leave params untouched. The upper bounds are
    // exclusive: the last valid set is MP_MAX_GEOMETRYSETS - 1.
    if (params == nullptr || row < 0 || row >= MP_MAX_PARAMETER || set < 0 || set >= MP_MAX_GEOMETRYSETS) return;
    // Sets lie back to back, eight floats each: set 2 starts at entry 16 and ends at 23. The
    // values are stored as given, without clamping.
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
// Kernel speed flags (kernel.ini)

bool OpenCLManager::kernelSpeedFromSettings() { return OpenCLSpeedCheck::fromSettings(kernelIniPath()); }

// Call after compareKernelSpeeds to save its flags. When kernelSpeedFromSettings returned true,
// the raised counter is already in the file.
void OpenCLManager::kernelSpeedToSettings() { OpenCLSpeedCheck::toSettings(kernelIniPath()); }

// Do not call between two chained runs: the kept buffers are released by the end, and a picture
// waiting on the device would be lost.
void OpenCLManager::compareKernelSpeeds() { m_speedCheck.compareKernelSpeeds(); }

bool OpenCLManager::checkKernelSpeed(const char* name, int width, int height, void* source, void* destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                     bool uploadSource, bool readResult, double copyTime)
{
    return m_speedCheck.checkKernelSpeed(name, width, height, source, destination, sourceBytesPerPixel,
                                         destinationBytesPerPixel, params, uploadSource, readResult, copyTime);
}

// A static call, so the pack size belongs to the process and not to this object.
void OpenCLManager::calcPixelPerKernelPack() { OpenCLSpeedCheck::calcPixelPerKernelPack(); }
