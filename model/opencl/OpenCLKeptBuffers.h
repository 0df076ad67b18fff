#pragma once
// The two whole-picture device buffers a run may leave on the device: a run that does not read
// its result back keeps it there, and the next run of the same size on the same device takes it as
// its source (the source and result slots then swap). Part of the OpenCLManager façade.
//
// Threading: as the manager's: one run at a time, no lock.
#include <CL/cl.h>

#include <cstddef>

class OpenCLKeptBuffers {
public:
    OpenCLKeptBuffers() = default;
    OpenCLKeptBuffers(const OpenCLKeptBuffers&) = delete;
    OpenCLKeptBuffers& operator=(const OpenCLKeptBuffers&) = delete;

    // The slot that holds the next run's source, and the one its result goes to.
    unsigned sourceSlot() const { return m_sourceSlot; }
    unsigned resultSlot() const { return m_resultSlot; }
    // After a run that kept its result on the device: that result is the next run's source.
    void swapSlots();

    // The buffer of a slot (null when there is none), its byte size and its context.
    cl_mem buffer(unsigned slot) const { return m_buffers[slot]; }
    size_t bytes(unsigned slot) const { return m_bytes[slot]; }
    cl_context context(unsigned slot) const { return m_contexts[slot]; }
    // Whether either slot holds a buffer.
    bool any() const { return m_buffers[0] != nullptr || m_buffers[1] != nullptr; }

    // A buffer of bytes in ctx for the slot: one left by an earlier run is reused only for the
    // same size on the same device, otherwise released and created anew. created tells whether
    // the buffer is new (and so holds nothing yet). MP_SUCCESS or the run status of the failure.
    int ensure(unsigned slot, size_t bytes, cl_context ctx, bool* created);
    // Releases the buffer of a slot, both, or those of one context (which is about to go).
    void release(unsigned slot);
    void releaseAll();
    void releaseOf(cl_context ctx);

private:
    cl_mem m_buffers[2] = {nullptr, nullptr};
    size_t m_bytes[2] = {0, 0};
    cl_context m_contexts[2] = {nullptr, nullptr};
    unsigned m_sourceSlot = 0;
    unsigned m_resultSlot = 1;
};
