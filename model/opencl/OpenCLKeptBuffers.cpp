/*
 * Creates, reuses and frees the two slot buffers: ensure compares size and context before reusing
 * one, a release clears the slot's three fields together, and a swap exchanges the slot numbers,
 * not the buffers.
 */
#include "OpenCLKeptBuffers.h"

#include "MP_Status.h"
#include "OpenCLManagerShared.h"
#include "OpenCLMessages.h"

using namespace OpenCLShared;

void OpenCLKeptBuffers::swapSlots()
{
    m_sourceSlot = 1 - m_sourceSlot;
    m_resultSlot = 1 - m_resultSlot;
}

int OpenCLKeptBuffers::ensure(unsigned slot, size_t bytes, cl_context ctx, bool* created)
{
    *created = false;
    if (m_buffers[slot] != nullptr && (m_bytes[slot] != bytes || m_contexts[slot] != ctx)) release(slot);
    if (m_buffers[slot] != nullptr) return MP_SUCCESS;
    cl_int error = CL_SUCCESS;
    cl_mem buffer = g_api.clCreateBuffer(ctx, CL_MEM_READ_WRITE, bytes, nullptr, &error);
    if (!OpenCLCheckErr(error, "clCreateBuffer")) return runStatus(error);
    // The slot is filled only after a successful create, so a failure leaves it empty.
    m_buffers[slot] = buffer;
    m_bytes[slot] = bytes;
    m_contexts[slot] = ctx;
    *created = true;
    return MP_SUCCESS;
}

void OpenCLKeptBuffers::release(unsigned slot)
{
    if (m_buffers[slot] != nullptr && g_api.clReleaseMemObject != nullptr)
        OpenCLCheckErr(g_api.clReleaseMemObject(m_buffers[slot]), "clReleaseMemObject");
    // Cleared even when the library call reports an error, so the slot never keeps a stale handle.
    m_buffers[slot] = nullptr;
    m_bytes[slot] = 0;
    m_contexts[slot] = nullptr;
}

void OpenCLKeptBuffers::releaseAll()
{
    release(0);
    release(1);
}

void OpenCLKeptBuffers::releaseOf(cl_context ctx)
{
    for (unsigned slot = 0; slot < 2; ++slot)
        if (m_buffers[slot] != nullptr && m_contexts[slot] == ctx) release(slot);
}
