/*
 * Two kinds of work on 16-bit RGB frames: adding one frame to a 32-bit accumulator, and combining
 * many frames per pixel and channel with outlier rejection. The pool entry points check their
 * arguments, fill a pass record on their own stack and hand its address to the row bands through
 * vparams, so that record has to outlive the bands. Both clipping entry points end in clipRows and
 * clipChannel and therefore use the same arithmetic. They differ on null frames: the
 * single-threaded one leaves them out of the pixel, the pool one refuses the call.
 */
#include "MP_Stacking.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Maths.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Adding to the stack

struct AddPass {
    int width = 0;
    unsigned int* accumulator = nullptr;
    const unsigned short* frame = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Sigma clipping

struct ClipPass {
    int type = MP_SIGMACLIP_MEAN;
    int n = 0;
    int width = 0;
    const unsigned short* const* frames = nullptr;
    double kL = 0.0, kH = 0.0;
    int* output = nullptr;
    // A band writes just the slot of its own task index, so the counting needs no lock; the driver
    // adds the slots up after the pass.
    std::int64_t* bandRejected[3] = {nullptr, nullptr, nullptr};  // one slot per band and channel
    // Tasks return nothing, so a band that cannot get its scratch arrays reports it here; atomic
    // because several bands may set it at once.
    std::atomic<bool> outOfMemory{false};
};

struct Combined {
    int value;
    int rejected;
};

// Both ends are inclusive. With identical values sigma is 0 and both bounds equal the value
// itself, so strict comparisons would reject the whole pixel.
inline bool accepted(double value, double lower, double upper) { return lower <= value && value <= upper; }

// Combines the m values of one pixel's channel (reordered when sorted).
Combined clipChannel(unsigned short* values, int m, int type, double kL, double kH)
{
    // Without frames the divisions by m below would divide by zero.
    if (m <= 0) return Combined{0, 0};
    double sum = 0.0;
    for (int k = 0; k < m; ++k) sum += values[k];
    const double mean = sum / m;
    double squares = 0.0;
    for (int k = 0; k < m; ++k) squares += (values[k] - mean) * (values[k] - mean);
    // Divides by m, not m - 1, so a single value has sigma 0, lies on its own bounds and is
    // accepted.
    const double sigma = std::sqrt(squares / m);
    const double below = kL * sigma, above = kH * sigma;

    std::int64_t total = 0;
    int count = 0;
    // Mean and sigma do not depend on order, so sorting can wait until here, and the plain mean
    // type skips it.
    if (type == MP_SIGMACLIP_MEDIAN || type == MP_SIGMACLIP_LOCAL)
        MP_UI_quickSortInsertion_ushort_single(values, 0, m - 1);
    if (type == MP_SIGMACLIP_LOCAL) {
        for (int k = 0; k < m; ++k) {
            // The window shrinks at both ends of the sorted values: for m = 10, k = 0 averages
            // indices 0..4 and k = 5 averages 1..9, hence the divisor last - first + 1.
            const int first = std::max(0, k - 4), last = std::min(m - 1, k + 4);
            std::int64_t window = 0;
            for (int i = first; i <= last; ++i) window += values[i];
            const double centre = static_cast<double>(window / (last - first + 1));
            if (accepted(values[k], std::trunc(centre - below), std::trunc(centre + above))) {
                total += values[k];
                ++count;
            }
        }
    } else {
        const double centre = type == MP_SIGMACLIP_MEDIAN ? static_cast<double>(values[m / 2]) : mean;
        // Example: 98, 100, 100, 102, 200 with both factors 1.5 have mean 120 and sigma about
        // 40.02. The bounds become 59 and 180, 200 is rejected, and the result is 400 / 4 = 100.
        const double lower = std::trunc(centre - below), upper = std::trunc(centre + above);
        for (int k = 0; k < m; ++k) {
            if (accepted(values[k], lower, upper)) {
                total += values[k];
                ++count;
            }
        }
    }
    // All values can fall outside: 0 and 100 with factors 0.5 give the bounds 25 and 75, so the
    // result is value 0 with 2 rejected.
    return Combined{count > 0 ? static_cast<int>(total / count) : 0, m - count};
}

// The rows [y0, y1) with the three scratch arrays of n values; absent frames are skipped.
void clipRows(const ClipPass& v, int y0, int y1, unsigned short* scratch[3], std::int64_t rejected[3])
{
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < v.width; ++x) {
            const std::size_t index =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(v.width) + static_cast<std::size_t>(x)) * 3;
            // Present frames are packed to the front, so m may be smaller than n. The arrays are
            // refilled for every pixel because clipChannel may have sorted them.
            int m = 0;
            for (int f = 0; f < v.n; ++f) {
                const unsigned short* frame = v.frames[f];
                if (frame == nullptr) continue;
                scratch[0][m] = frame[index];
                scratch[1][m] = frame[index + 1];
                scratch[2][m] = frame[index + 2];
                ++m;
            }
            for (int c = 0; c < 3; ++c) {
                const Combined r = clipChannel(scratch[c], m, v.type, v.kL, v.kH);
                // The index counts from row 0 of the picture, not from y0, so output needs the
                // full layout of the frames even for a partial row range.
                v.output[index + c] = r.value;
                rejected[c] += r.rejected;
            }
        }
    }
}

int checkClipArguments(int n, int firstRow, int width, const unsigned short* const* frames, const int* output)
{
    if (frames == nullptr || output == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || firstRow < 0 || n < 0) return MP_NORESOLUTION;
    return MP_SUCCESS;
}

// Adds instead of assigning, so totals can run over several calls; the caller has to set its
// counters to a start value first.
void addTo(std::int64_t* counter, std::int64_t value)
{
    if (counter != nullptr) *counter += value;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void MP_Task_calcPixelAddToStack(TaskFuncParams t)
{
    AddPass& v = *static_cast<AddPass*>(t.vparams);
    // Widened to size_t before multiplying, since the value index of a large picture does not fit
    // an int. Bands cover separate index ranges, so the additions need no lock.
    const std::size_t begin = static_cast<std::size_t>(t.y_start) * static_cast<std::size_t>(v.width) * 3;
    const std::size_t end = static_cast<std::size_t>(t.y_end) * static_cast<std::size_t>(v.width) * 3;
    unsigned int* acc = v.accumulator;
    const unsigned short* frame = v.frame;
    for (std::size_t i = begin; i < end; ++i) acc[i] += frame[i];
}

int MP_UI_calcAddToStack(int width, int height, unsigned int* accumulator, const unsigned short* frame)
{
    if (const int status = MP_CheckPicture(width, height, {accumulator, frame}); status != MP_SUCCESS) return status;
    AddPass v{};  // the call's pass variables, read by its bands through their task record
    v.width = width;
    v.accumulator = accumulator;
    v.frame = frame;
    TaskFuncParams base{};
    // The cast merely fits the record's field type; the task reads the frame through v.frame and
    // does not write to it.
    base.src = const_cast<unsigned short*>(frame);
    base.dst = accumulator;
    base.vparams = &v;
    return MP_RunBandsOneBatch(MP_Task_calcPixelAddToStack, base, height);
}

std::int64_t MP_UI_CalcSigmaClipping(int type, int n, int firstRow, int endRow, int width,
                                     const unsigned short* const* frames, float kL, float kH, int* output,
                                     std::int64_t* rejectedR, std::int64_t* rejectedG, std::int64_t* rejectedB)
{
    const int status = checkClipArguments(n, firstRow, width, frames, output);
    if (status != MP_SUCCESS) return status;
    if (endRow <= firstRow) return 0;
    // One block holds the three channel arrays at offsets 0, n and 2n; the three extra values keep
    // it non-empty when n is 0.
    std::unique_ptr<unsigned short[]> block(new (std::nothrow) unsigned short[3 * static_cast<std::size_t>(n) + 3]);
    if (!block) return MP_OUTOFMEMORY;
    unsigned short* scratch[3] = {block.get(), block.get() + n, block.get() + 2 * static_cast<std::size_t>(n)};
    ClipPass v;
    v.type = type;
    v.n = n;
    v.width = width;
    v.frames = frames;
    v.kL = kL;
    v.kH = kH;
    v.output = output;
    std::int64_t rejected[3] = {0, 0, 0};
    clipRows(v, firstRow, endRow, scratch, rejected);
    addTo(rejectedR, rejected[0]);
    addTo(rejectedG, rejected[1]);
    addTo(rejectedB, rejected[2]);
    return rejected[2];
}

void MP_task_CalcSigmaClipping(TaskFuncParams t)
{
    ClipPass& v = *static_cast<ClipPass*>(t.vparams);
    for (int f = 0; f < v.n; ++f)
        if (v.frames[f] == nullptr) return;  // the driver checks first; a task never combines a partial stack
    std::unique_ptr<unsigned short[]> block(new (std::nothrow) unsigned short[3 * static_cast<std::size_t>(v.n) + 3]);
    if (!block) {
        v.outOfMemory.store(true);
        return;
    }
    unsigned short* scratch[3] = {block.get(), block.get() + v.n, block.get() + 2 * static_cast<std::size_t>(v.n)};
    std::int64_t rejected[3] = {0, 0, 0};
    clipRows(v, t.y_start, t.y_end, scratch, rejected);
    // Counted in locals and stored once at the end, which keeps bands from repeatedly writing to
    // neighbouring slots.
    for (int c = 0; c < 3; ++c) v.bandRejected[c][t.task_index] = rejected[c];
}

int MP_MT_CalcSigmaClipping(int type, int n, int firstRow, int endRow, int width, const unsigned short* const* frames,
                            float kL, float kH, int* output, std::int64_t* rejectedR, std::int64_t* rejectedG,
                            std::int64_t* rejectedB)
{
    const int status = checkClipArguments(n, firstRow, width, frames, output);
    if (status != MP_SUCCESS) return status;
    // Runs before the empty-range test, so a null frame is reported even when there are no rows to
    // combine.
    for (int f = 0; f < n; ++f)
        if (frames[f] == nullptr) return MP_ZEROPOINTER;
    if (endRow <= firstRow) return MP_SUCCESS;

    const int rows = endRow - firstRow;
    const int bands = 2 * std::max(1, MP_UI_GetIdealThreadCount());
    ClipPass v{};  // the call's pass variables, read by its bands through their task record
    // calloc matters here: the slot of a band that was dropped or ran out of memory stays 0, and
    // the sum below reads all slots.
    for (int c = 0; c < 3; ++c)
        v.bandRejected[c] = static_cast<std::int64_t*>(std::calloc(bands, sizeof(std::int64_t)));
    // free accepts null, so this also cleans up when just some of the three allocations succeeded.
    auto freeCounters = [&v] {
        for (int c = 0; c < 3; ++c) {
            std::free(v.bandRejected[c]);
            v.bandRejected[c] = nullptr;
        }
    };
    if (v.bandRejected[0] == nullptr || v.bandRejected[1] == nullptr || v.bandRejected[2] == nullptr) {
        freeCounters();
        return MP_OUTOFMEMORY;
    }
    v.type = type;
    v.n = n;
    v.width = width;
    v.frames = frames;
    v.kL = kL;
    v.kH = kH;
    v.output = output;
    v.outOfMemory.store(false);

    TaskFuncParams base{};
    base.dst = output;
    base.vparams = &v;
    // clipRows works with picture rows, so firstRow goes along with the row count.
    const int passStatus = MP_RunBands(MP_task_CalcSigmaClipping, base, rows, bands, firstRow);

    std::int64_t rejected[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < bands; ++k) rejected[c] += v.bandRejected[c][k];
    addTo(rejectedR, rejected[0]);
    addTo(rejectedG, rejected[1]);
    addTo(rejectedB, rejected[2]);
    freeCounters();
    // A failed scratch allocation takes precedence over the pass status, so a call that was also
    // cancelled reports the memory failure.
    if (v.outOfMemory.load()) return MP_OUTOFMEMORY;
    return passStatus;
}
