#pragma once
// Library, budget and device set-up of the OpenCL manager: binds the OpenCL library's entry
// points, measures a calculation mode's allocation budget, and creates and holds the context,
// command queue and built program of mode 2 (OpenCL CPU device) and mode 3 (OpenCL GPU device).
// Part of the OpenCLManager façade, whose header describes every call and its messages.
//
// Threading: set-up and release run on the GUI thread at start-up and shut-down; kernel runs
// only read the objects.
#include <CL/cl.h>

#include <QByteArray>

class OpenCLKeptBuffers;

class OpenCLDeviceSetup {
public:
    // keptBuffers: the whole-picture buffers, released with the context they belong to.
    explicit OpenCLDeviceSetup(OpenCLKeptBuffers& keptBuffers);
    // Releases the programs, queues and contexts of both modes.
    ~OpenCLDeviceSetup();
    OpenCLDeviceSetup(const OpenCLDeviceSetup&) = delete;
    OpenCLDeviceSetup& operator=(const OpenCLDeviceSetup&) = delete;

    // OpenCLManager::LoadOpenCL_DLL, setMaxMemAllocSize, init and programText.
    bool loadLibrary();
    int setMaxMemAllocSize(unsigned mode);
    int init(unsigned mode);
    static QByteArray programText(bool* ok);

    // Objects of mode 2 or 3 (null before init; null for other modes).
    cl_context context(unsigned mode) const;
    cl_command_queue queue(unsigned mode) const;
    cl_program program(unsigned mode) const;
    // Whether a queue of this object runs out of order (writes are then finished before kernels run).
    bool queueIsOutOfOrder(cl_command_queue queue) const;

    // The first device of a type on the first platform; false when there is none.
    static bool firstDevice(cl_device_type type, cl_device_id* device);

private:
    // The objects of one mode.
    struct ModeObjects {
        cl_context context = nullptr;
        cl_command_queue queue = nullptr;
        cl_program program = nullptr;
        bool queueOutOfOrder = false;
    };

    const ModeObjects* objects(unsigned mode) const;
    void releaseModeObjects(unsigned mode);

    OpenCLKeptBuffers& m_keptBuffers;
    ModeObjects m_cpu;
    ModeObjects m_gpu;
    int m_iError = 0;
    void* m_library = nullptr;  // dlopen handle of the OpenCL library; kept for the process
};
