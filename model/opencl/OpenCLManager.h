#pragma once
// OpenCLManager: the one process-wide object through which the program uses OpenCL.
//
// It binds the OpenCL library at run time, measures the allocation budget of the OpenCL device
// of a calculation mode (2 = OpenCL CPU device, 3 = OpenCL GPU device), creates that device's
// context, command queue and program (the embedded kernel source behind a prelude of feature
// definitions), runs operator kernels by name on the whole picture or in stripes of 500 rows,
// falls back to the engine's CPU dispatcher after any OpenCL failure, and keeps the per-kernel
// speed flags in kernel.ini.
//
// All OpenCL calls go through the table OpenCLManager::api() (22 entry points, OpenCLApi.h).
// All messages go to standard output (OpenCLMessages.h). The class is a thin façade that owns
// its parts and forwards to them: OpenCLDeviceSetup (library, budget, context, queue and program
// build), OpenCLKeptBuffers (the whole-picture buffers kept between chained runs),
// OpenCLKernelRunner (whole and striped runs, packs, CPU fall-back) and OpenCLSpeedCheck (speed
// check and kernel.ini). OpenCLManager.cpp holds the instance and the settings;
// OpenCLManagerShared.h the state the parts share.
//
// Threading: the manager takes no lock. Start-up and shut-down call LoadOpenCL_DLL,
// setMaxMemAllocSize, init and destroy on the GUI thread; kernel runs come from one thread at a
// time (the GUI thread or the RAW preview thread), never overlapping.
#include <CL/cl.h>

#include <QByteArray>
#include <QString>

#include "OpenCLApi.h"
#include "OpenCLDeviceSetup.h"
#include "OpenCLKeptBuffers.h"
#include "OpenCLKernelRunner.h"
#include "OpenCLSpeedCheck.h"

struct MP_Params;

// Start counter of kernel.ini (0..19): the kernel speed measurement repeats on every 20th start.
extern int forceCPU_MP_loaded;

class OpenCLManager {
public:
    // Creates the object on first use.
    static OpenCLManager* getInstance();
    // The object, or null before the first getInstance and after destroy.
    static OpenCLManager* getInstancePtr();
    // Deletes the object (releasing every OpenCL object it holds); harmless when there is none.
    static void destroy();

    // The OpenCL entry points of the process. LoadOpenCL_DLL fills it; tests may replace entries.
    static OpenCLApi& api();

    // ----- Library, budget and device set-up ---------------------------------------------------

    // Opens the OpenCL library (Platform::kOpenCLLibrary) and binds the 22 entry points; false
    // when the library or an entry point is missing.
    bool LoadOpenCL_DLL();
    // Measures the allocation budget of mode 2 or 3 from the first device of that type on the
    // first platform: its maximum allocation minus 131,072 bytes. 0 on success (the budget stays
    // 0 when the device is unavailable or has no compiler), -1 when a query fails or the device
    // reports OpenCL 1.0 (budget 0).
    int setMaxMemAllocSize(unsigned mode);
    // Creates context, command queue and program of mode 2 or 3. 0 on success; -1 when no device
    // of the type is found, the mode's budget is 0, the kernel source cannot be read or the
    // program does not build. A second call releases the mode's earlier objects first.
    int init(unsigned mode);

    // Prints "ERROR checkErr: <name> (<status>)" for a status other than 0; true for 0.
    bool checkErr(int status, const char* name);
    // Prints "SUCCESS checkFuncPtr: <name> <pointer>" or the same with "ERROR "; true when set.
    bool checkFuncPtr(const void* pointer, const char* name);
    // As checkErr with "checkBuildErr", followed by the program's build log for the device.
    bool checkBuildErr(int status, const char* name, cl_device_id device, cl_program program);

    // Event lists of buffer writes and kernel runs. Runs order their work with clFinish instead of
    // event objects (the program's 22 entry points cannot release events), so the lists stay
    // empty: null and 0.
    cl_event* getWriteEventList();
    int getWriteEventListSize();
    cl_event* getKernelEventList();
    int getKernelEventListSize();

    // Writes one selective-geometry set (8 floats) into entries set * 8 .. set * 8 + 7 of a row.
    static void SetGeometryToParams(MP_Params* params, int row, int set, float direction, float radiusX, float radiusY,
                                    float softness, float exponent, float opacity, float centerX, float centerY);

    // ----- Kernel runs -----------------------------------------------------------------------------

    // Runs the kernel "name" on a picture: completes params (geometry count, spline coefficients,
    // settings, size, multipliers, kernel outline), picks the device by mode, budget and registry,
    // runs the OpenCL kernel whole or in 500-row stripes, and otherwise, or after any OpenCL
    // failure, the CPU dispatcher MP_UI_executeKernel. source and destination hold 16-bit samples
    // (6 bytes per RGB pixel, 2 per weight); destination may be source. uploadSource and
    // readResult concern whole-picture OpenCL runs only: false keeps the picture on the device
    // between two chained runs of the same size.
    // Result: 0 when the kernel is not needed, after a cancel request or after a successful
    // OpenCL run; else the CPU dispatcher's status. MP_ZEROPOINTER for a null buffer or record,
    // MP_NORESOLUTION for a side of 0 or above INT_MAX (nothing runs). A run without upload that
    // does not compute on the kept buffers (bands, the CPU code, another device) reads the kept
    // picture back into source first; MP_OPENCLFAILURE, with nothing computed, when that fails.
    int executeKernel(const char* name, unsigned width, unsigned height, void* source, void* destination,
                      unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params, int category,
                      float progressStart, float progressDelta, bool uploadSource = true, bool readResult = true);
    // The whole-picture run of executeKernel (same arguments and result).
    int executeKernelFull(const char* name, unsigned width, unsigned height, void* source, void* destination,
                          unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params,
                          int category, float progressStart, float progressDelta, bool uploadSource = true,
                          bool readResult = true);
    // Runs kernel over buffer rows firstRow .. firstRow + rows - 1 in packs of at most
    // pixelsPerPack pixels, each followed by clFinish. 0 or -6 (MP_OPENCLFAILURE).
    int partitionLineKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows, unsigned pixelsPerPack,
                            cl_command_queue queue, int category, float progressStart, float progressDelta);
    // The superquadric kernel outline lx / lx_max of params for radius r (MP_KernelOutline.h).
    void setKernelSuperquadricTable(int radius, MP_Params* params);
    // Kernel size multiplier: the calculation quality for every kernel.
    float getKernelMultiplier(const char* name);
    // Largest local size (lx, ly) with lx | width, ly | height within the device limits; (1, 1)
    // when nothing fits. False when the device cannot be queried.
    bool generateKernelLocalSize(unsigned width, unsigned height, size_t* localX, size_t* localY);
    // One range over the whole picture with that local size. 0 or -6.
    int partitionNoneKernel(cl_kernel kernel, unsigned width, unsigned height, cl_command_queue queue);
    // Full-width bands of t rows (t a multiple of ly that divides the height). 0 or -6.
    int partitionTileKernel(cl_kernel kernel, unsigned width, unsigned height, unsigned pixelsPerPack,
                            cl_command_queue queue);

    // ----- Kernel speed flags (kernel.ini) ---------------------------------------------------------

    // Reads kernel.ini and counts the start: false (measure again) when the file is missing or
    // the counter would pass 19; otherwise writes the raised counter back, loads the 14 flags and
    // returns true.
    bool kernelSpeedFromSettings();
    // Writes forceCPU_MP_loaded and the 14 flags to kernel.ini.
    void kernelSpeedToSettings();
    // Times 12 kernels on a random 700 x 700 picture on the CPU code and through OpenCL and sets
    // the flags; ends with the persistent device buffers released and the forced mode 0.
    void compareKernelSpeeds();
    // Times one kernel both ways; true when it should run on the CPU code.
    bool checkKernelSpeed(const char* name, int width, int height, void* source, void* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, bool uploadSource,
                          bool readResult, double copyTime);
    // Sets the pixels per kernel pack (8,192).
    void calcPixelPerKernelPack();

    // ----- Settings the program keeps at their defaults ---------------------------------------------

    // Per-user folder holding kernel.ini; empty (default) = "Brelvio 5" below the home folder.
    static void setUserFolder(const QString& folder);
    static QString userFolder();
    // Kernel source read by init; default ":/kernels/MP_calc.cl".
    static void setKernelSourcePath(const QString& path);
    static QString kernelSourcePath();
    // Lets kernels that the registry keeps on the CPU code run on the OpenCL device (tests
    // compare such kernels with their CPU twins); off in the program.
    static void setIgnoreKernelForcesCPU(bool ignore);

    // The program text that init builds: the prelude of 48 definition lines followed by the
    // kernel source. ok (when given) is false when the source cannot be read (the text is then
    // the prelude alone).
    static QByteArray programText(bool* ok = nullptr);

    // Objects of mode 2 or 3 (null before init; null for other modes).
    cl_context context(unsigned mode) const;
    cl_command_queue queue(unsigned mode) const;
    cl_program program(unsigned mode) const;
    // Whether the persistent whole-picture buffers hold a picture, and their release.
    bool hasSlotBuffers() const;
    void releaseSlotBuffers();

private:
    OpenCLManager();
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    // The parts, each after those it uses. The destructor releases the kept buffers before the
    // device set-up releases the contexts they belong to.
    OpenCLKeptBuffers m_keptBuffers;
    OpenCLDeviceSetup m_devices{m_keptBuffers};
    OpenCLKernelRunner m_runner{m_devices, m_keptBuffers};
    OpenCLSpeedCheck m_speedCheck{m_runner, m_keptBuffers};

    static OpenCLManager* m_pInstance;
};
