/*
 * Runs repeated box blurs over integer or float pictures, either on the task pool or in the
 * calling thread. A member turns its kernel size and pass count into a Passes sequence, picks a
 * value kind and hands both to runPool or runSingle. For each pass the driver filters the rows of
 * the source into a temporary, then the columns of the temporary into the destination. The
 * temporary therefore has to be complete before any column is filtered, and this is also what lets
 * source and destination be the same buffer. On the pool, tasks share one TaskParamsV record that
 * the driver changes only between halves.
 */
#include "MP_Blur.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "MP_Arguments.h"
#include "MP_BoxFilter.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

using namespace MP_BoxFilter;

// ---------------------------------------------------------------------------------------------
// Value kinds: how a window sum becomes an output value.

// 32-bit sums suffice while (2r + 1) * 65535 fits; wider windows sum in 64 bits (same results).
inline bool needsWideSums(int r) { return 2LL * r + 1 > 32767; }

// Shifting the sum before the multiplication keeps the product inside 32 bits. For r = 1 and
// samples of 65535, s = 196605 and D = 21845: the direct product would be about 4.29e9, while 767
// * 21845 = 16755115 fits and yields 65449.
template <class Acc, class T>
struct FixedPoint {
    Acc D;
    T operator()(Acc s) const { return static_cast<T>((D * (s >> 8)) >> 8); }
};

// A kind bundles the sample type, the pixel layout and the two halves of a pass. The drivers reach
// the filters only through row() and columns(), so the two must agree on what the temporary holds
// between them.
template <class T, class L>
struct IntKind {
    using Value = T;
    using Layout = L;

    static void row(const T* in, T* out, int W, int r, bool wrap)
    {
        // Integer division rounds D down, and each half loses a little to it and to the shifts.
        // With r = 1, a constant 1000 becomes 938 after the row half (21845 * 11 >> 8) and 853
        // after the column half (21845 * 10 >> 8).
        const int D = 65536 / (2 * r + 1);
        // The last narrow radius is 16383: 32767 * 65535 = 2147385345 still fits a signed 32-bit
        // sum. At r = 16384 the sum could reach 2147516415, which does not.
        if (needsWideSums(r))
            blurRow<L, std::int64_t>(in, out, W, r, wrap, FixedPoint<std::int64_t, T>{D});
        else
            blurRow<L, std::int32_t>(in, out, W, r, wrap, FixedPoint<std::int32_t, T>{D});
    }
    // acc: 8 bytes per lane.
    static void columns(const T* in, T* out, int W, int H, int r, bool wrap, int x0, int x1, void* acc)
    {
        const int D = 65536 / (2 * r + 1);
        // The narrow branch uses only the first half of the block it is given; the size of 8 bytes
        // per lane is set by the 64-bit branch.
        if (needsWideSums(r))
            blurColumns<L>(in, out, W, H, r, wrap, x0, x1, static_cast<std::int64_t*>(acc),
                           FixedPoint<std::int64_t, T>{D});
        else
            blurColumns<L>(in, out, W, H, r, wrap, x0, x1, static_cast<std::int32_t*>(acc),
                           FixedPoint<std::int32_t, T>{D});
    }
};

// Pool float RGB: raw window sums across, then both divisions at once down the columns.
struct FloatPoolKind {
    using Value = float;
    using Layout = LayoutRGB;

    static void row(const float* in, float* out, int W, int r, bool wrap)
    {
        // The temporary then holds values up to 2r + 1 times larger than the samples, so this half
        // is only meaningful together with the columns() below.
        blurRow<LayoutRGB, double>(in, out, W, r, wrap, [](double s) { return static_cast<float>(s); });
    }
    static void columns(const float* in, float* out, int W, int H, int r, bool wrap, int x0, int x1, void* acc)
    {
        // Divides by the window width twice, once for each half: r = 1 gives 1/9. Scaling in row()
        // as well would apply the horizontal division a second time.
        const float c = 1.0f / static_cast<float>(2 * r + 1) / static_cast<float>(2 * r + 1);
        blurColumns<LayoutRGB>(in, out, W, H, r, wrap, x0, x1, static_cast<double*>(acc),
                               [c](double s) { return static_cast<float>(s) * c; });
    }
};

// Caller's-thread float members: both halves scale by 1 / (2r + 1); the vertical half stores no
// negative values.
template <class L>
struct FloatKind {
    using Value = float;
    using Layout = L;

    static void row(const float* in, float* out, int W, int r, bool wrap)
    {
        // The temporary holds true averages here, unlike in FloatPoolKind, so the row and column
        // halves of the two float kinds cannot be mixed.
        const float c = 1.0f / static_cast<float>(2 * r + 1);
        blurRow<L, double>(in, out, W, r, wrap, [c](double s) { return static_cast<float>(s) * c; });
    }
    static void columns(const float* in, float* out, int W, int H, int r, bool wrap, int x0, int x1, void* acc)
    {
        const float c = 1.0f / static_cast<float>(2 * r + 1);
        blurColumns<L>(in, out, W, H, r, wrap, x0, x1, static_cast<double*>(acc), [c](double s) {
            const float v = static_cast<float>(s) * c;
            // Only the stored result is raised to 0. Negative samples still lower the averages
            // around them, because row() keeps their sign. A NaN fails the comparison and is
            // stored as it is.
            return v < 0.0f ? 0.0f : v;
        });
    }
};

// ---------------------------------------------------------------------------------------------
// Radius sequences of the members.

class Passes {
public:
    // n passes of radius r.
    static Passes Equal(long long r, long long n) { return Passes(r, n, false, 0); }
    // n passes of min(q, what is left of k).
    static Passes Share(long long q, long long k, long long n) { return Passes(q, n, true, k); }

    // Next pass radius (> 0); false when no pass is left.
    bool next(int& r)
    {
        // A radius of 0 or less ends the whole sequence at once, since every pass starts from the
        // same m_radius. On false, r keeps its former value.
        if (m_done >= m_count || m_radius <= 0) return false;
        long long rr = m_radius;
        if (m_share) {
            // The last share may be smaller than the others, and once the remainder is used up the
            // sequence ends even if m_count is not reached. Share(1, 1, 3) yields a single pass of
            // radius 1.
            rr = std::min(rr, m_left);
            if (rr <= 0) return false;
            m_left -= rr;
        }
        ++m_done;
        r = static_cast<int>(std::min<long long>(rr, std::numeric_limits<int>::max()));
        return true;
    }

private:
    Passes(long long radius, long long count, bool share, long long left)
        : m_radius(radius), m_count(count), m_share(share), m_left(left)
    {}
    long long m_radius;
    long long m_count;
    bool m_share;
    long long m_left;
    long long m_done = 0;
};

// The "k / n" rule.
Passes divideRule(int k, int n)
{
    // Catches a count of zero before the division below. A negative count also means no passes.
    if (n <= 0) return Passes::Equal(0, 0);
    // The remainder of the division is dropped: 10 and 3 give 3, 3, 3, and a k smaller than n
    // gives radius 0, so no pass runs.
    return Passes::Equal(k / n, n);
}

// Truncation toward zero that tolerates NaN and out-of-range values.
int truncToInt(double v)
{
    // NaN is the one value that differs from itself. It and the two range limits are handled first
    // because casting a double that does not fit into int is undefined behaviour.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// (int)p[1][0] passes of radius (int)(p[0][0] / p[1][0]).
Passes paramsRule(const MP_Params* params)
{
    const int n = truncToInt(params->p[1][0]);
    // Past this line p[1][0] is at least 1, so the division below cannot be by zero.
    if (n <= 0) return Passes::Equal(0, 0);
    // The quotient uses the untruncated pass count: 10 and 2.5 give two passes of radius 4, not of
    // radius 5.
    return Passes::Equal(truncToInt(params->p[0][0] / params->p[1][0]), n);
}

// Temporaries come from operator new (nothrow), like the engine's other buffers, so that a refused
// allocation can be provoked in tests.
void* allocateBytes(std::size_t bytes) { return ::operator new(bytes, std::nothrow); }
void releaseBytes(void* p) { ::operator delete(p); }

// Expects W and H to be positive, because a negative int would turn into a huge size_t; both
// drivers call MP_CheckPicture first. Returns false if either product overflows or the total
// exceeds what a pointer difference can express.
bool sizeInBytes(int W, int H, std::size_t bytesPerPixel, std::size_t& bytes)
{
    std::size_t pixels = 0;
    if (__builtin_mul_overflow(static_cast<std::size_t>(W), static_cast<std::size_t>(H), &pixels)) return false;
    if (__builtin_mul_overflow(pixels, bytesPerPixel, &bytes)) return false;
    return bytes <= static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max());
}

// ---------------------------------------------------------------------------------------------
// Caller's-thread driver.

template <class K>
int runSingle(int W, int H, const typename K::Value* src, typename K::Value* dst, Passes passes, bool wrap)
{
    using T = typename K::Value;
    using L = typename K::Layout;
    if (src == nullptr || dst == nullptr) return MP_ZEROPOINTER;
    if (const int status = MP_CheckPicture(W, H); status != MP_SUCCESS) return status;
    // The test for an empty sequence runs on a copy, because next() consumes a pass and the loop
    // below still needs the first one. Leaving here avoids both allocations.
    Passes probe = passes;
    int r = 0;
    if (!probe.next(r)) return MP_SUCCESS;

    std::size_t tempBytes = 0, accBytes = 0;
    // The accumulators take 8 bytes for each blurred value of one row, enough for either a 64-bit
    // integer or a double.
    if (!sizeInBytes(W, H, sizeof(T) * L::stride, tempBytes) || !sizeInBytes(W, 1, 8 * L::count, accBytes))
        return MP_OUTOFMEMORY;
    T* temp = static_cast<T*>(allocateBytes(tempBytes));
    void* acc = temp != nullptr ? allocateBytes(accBytes) : nullptr;
    // One test covers both failures: acc is also null when temp could not be allocated, and
    // deleting a null pointer does nothing.
    if (acc == nullptr) {
        releaseBytes(temp);
        return MP_OUTOFMEMORY;
    }
    const std::size_t rowStride = static_cast<std::size_t>(W) * L::stride;
    while (passes.next(r)) {
        // blurRow needs r <= W - 1, since its wrapped indices are corrected by a single W. The
        // column half gets the same lowered radius.
        r = std::min(r, W - 1);
        // All rows go to the temporary before columns() writes any of dst. With src == dst,
        // writing earlier would feed blurred values into rows still to be read.
        for (int y = 0; y < H; ++y) K::row(src + y * rowStride, temp + y * rowStride, W, r, wrap);
        K::columns(temp, dst, W, H, r, wrap, 0, W, acc);
    }
    releaseBytes(acc);
    releaseBytes(temp);
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Pool driver and its per-call pass record.

struct TaskParamsV {
    int width = 0;
    int height = 0;
    int radius = 0;
    // Untyped so that one record serves every kind. The tasks cast back to K::Value, so the task
    // functions given to runPool must be built on the same kind as runPool itself.
    const void* src = nullptr;
    void* dst = nullptr;
    void* acc = nullptr;                // column accumulators, 8 bytes per blurred value of a row
    unsigned char* bandDone = nullptr;  // one flag per column band of the vertical half
};

// Filters the rows y_start to y_end - 1. Bands write separate rows and only read the record, so
// they need no locking. The wrap argument is false: pool members clamp at the edges.
template <class K>
void horTask(TaskFuncParams t)
{
    using T = typename K::Value;
    using L = typename K::Layout;
    TaskParamsV& v = *static_cast<TaskParamsV*>(t.vparams);
    const T* in = static_cast<const T*>(v.src);
    T* out = static_cast<T*>(v.dst);
    const std::size_t rowStride = static_cast<std::size_t>(v.width) * L::stride;
    for (int y = t.y_start; y < t.y_end; ++y) K::row(in + y * rowStride, out + y * rowStride, v.width, v.radius, false);
}

template <class K>
void vertTask(TaskFuncParams t)
{
    using T = typename K::Value;
    using L = typename K::Layout;
    TaskParamsV& v = *static_cast<TaskParamsV*>(t.vparams);
    // Each band of columns has its own slice of the accumulator block (allocated by the driver,
    // so a task can never fail for want of memory).
    void* acc = static_cast<unsigned char*>(v.acc) + static_cast<std::size_t>(t.x_start) * L::count * 8;
    K::columns(static_cast<const T*>(v.src), static_cast<T*>(v.dst), v.width, v.height, v.radius, false, t.x_start,
               t.x_end, acc);
    // Set only after the whole band is written, as runPool takes a 1 to mean that these columns
    // are finished. Each task sets its own byte.
    v.bandDone[t.task_index] = 1;
}

bool cancelRequested() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

template <class K>
int runPool(MP_TaskFunc hor, MP_TaskFunc vert, int W, int H, const typename K::Value* src, typename K::Value* dst,
            Passes passes, bool useScratch)
{
    using T = typename K::Value;
    using L = typename K::Layout;
    // Everything that can fail before the first pass, including an early cancel and the
    // allocations, is settled before dst is touched.
    if (src == nullptr || dst == nullptr) return MP_ZEROPOINTER;
    if (const int status = MP_CheckPicture(W, H); status != MP_SUCCESS) return status;
    Passes probe = passes;
    int r = 0;
    if (!probe.next(r)) return MP_SUCCESS;
    if (cancelRequested()) return MP_CANCELLED;

    // At least one band is needed even if the reported thread count is 0 or less. The number sizes
    // the flag array and sets the column split, so it must stay the same for the whole call.
    const int bands = std::max(1, MP_UI_GetIdealThreadCount());
    std::size_t tempBytes = 0, accBytes = 0;
    if (!sizeInBytes(W, H, sizeof(T) * L::stride, tempBytes) || !sizeInBytes(W, 1, 8 * L::count, accBytes))
        return MP_OUTOFMEMORY;
    // A scratch temporary belongs to the engine, which is why each release of temp below depends
    // on useScratch.
    T* temp = static_cast<T*>(useScratch ? MP_UpdateBuffer(tempBytes) : allocateBytes(tempBytes));
    if (temp == nullptr) return MP_OUTOFMEMORY;
    // One allocation holds the accumulators followed by the band flags. The accumulators come
    // first because they need the block's alignment, while the flags are single bytes and can
    // start anywhere.
    unsigned char* block = static_cast<unsigned char*>(allocateBytes(accBytes + static_cast<std::size_t>(bands)));
    if (block == nullptr) {
        if (!useScratch) releaseBytes(temp);
        return MP_OUTOFMEMORY;
    }

    TaskParamsV v;
    v.width = W;
    v.height = H;
    v.acc = block;
    v.bandDone = block + accBytes;
    TaskFuncParams base{};
    // The tasks receive a pointer to this local record, and the loop rewrites it between halves.
    // Both run calls must therefore have finished their tasks when they return.
    base.vparams = &v;

    int status = MP_SUCCESS;
    while (passes.next(r)) {
        v.radius = std::min(r, W - 1);
        // A cancel seen here leaves dst with the result of the passes already finished.
        if (cancelRequested()) {
            status = MP_CANCELLED;
            break;
        }
        // Horizontal half: source rows into the temporary. A dropped row band leaves the temporary
        // incomplete: stop before the destination is touched by this pass.
        v.src = src;
        v.dst = temp;
        status = MP_RunBandsOneBatch(hor, base, H);
        // This is the last point where a cancel can drop the current pass, because the vertical
        // half starts to overwrite dst.
        if (status == MP_SUCCESS && cancelRequested()) status = MP_CANCELLED;
        if (status != MP_SUCCESS) break;
        // Vertical half: columns of the temporary into the destination.
        v.src = temp;
        v.dst = dst;
        // Flags left from the previous pass would make the repair loop below skip bands that this
        // pass has not written.
        std::memset(v.bandDone, 0, static_cast<std::size_t>(bands));
        status = MP_RunColumnBands(vert, base, W, bands);
        if (status != MP_SUCCESS) {
            // A cancel that came while the bands were being queued dropped the rest of them; finish
            // those here so the destination never holds a half-written pass, then stop.
            for (int k = 0; k < bands; ++k) {
                // Bands that did run are left alone. The others can still be computed, because the
                // vertical half reads only the temporary, which it never changes.
                if (v.bandDone[k]) continue;
                TaskFuncParams p = base;
                // These bounds must match the split used by MP_RunColumnBands for the same W and
                // bands, otherwise columns would be missed or filtered twice.
                p.x_start = MP_BandEndOneBatch(k, W, bands);
                p.x_end = MP_BandEndOneBatch(k + 1, W, bands);
                p.task_index = k;
                p.task_count = bands;
                // A band can be empty, for instance when there are more bands than columns. The
                // call runs directly in this thread, and status keeps its error code although dst
                // now holds the complete pass.
                if (p.x_end > p.x_start) vert(p);
            }
            break;
        }
    }

    releaseBytes(block);
    if (!useScratch) releaseBytes(temp);
    return status;
}

using KindU3 = IntKind<unsigned short, LayoutRGB>;
using KindU3RB = IntKind<unsigned short, LayoutRB>;
using KindU1 = IntKind<unsigned short, LayoutGrey>;
using KindS1 = IntKind<short, LayoutGrey>;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Task bodies

void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t) { horTask<KindU3>(t); }
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t) { horTask<KindU3RB>(t); }
void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams t) { horTask<KindU1>(t); }
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams t) { horTask<KindS1>(t); }
void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams t) { horTask<FloatPoolKind>(t); }
// Each vertical body must use the same kind as its horizontal partner above, because it reads the
// temporary that the partner filled.
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t) { vertTask<KindU3>(t); }
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t) { vertTask<KindU3RB>(t); }
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams t) { vertTask<KindU1>(t); }
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams t) { vertTask<KindS1>(t); }
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams t) { vertTask<FloatPoolKind>(t); }

// ---------------------------------------------------------------------------------------------
// Pool members

int MP_MT_BlurUnsignedShort3BufferKernelSize(int kernelsize, int passes, int width, int height,
                                             const unsigned short* src, unsigned short* dst, int, int)
{
    // Checked ahead of runPool, so a bad size wins over a null buffer here. The other members that
    // go straight to runPool report the null buffer first.
    if (width <= 0 || height <= 0) return MP_BLUR_BADSIZE;
    return runPool<KindU3>(MP_hor_BlurUnsignedShort3BufferKernelSize, MP_vert_BlurUnsignedShort3BufferKernelSize, width,
                           height, src, dst, divideRule(kernelsize, passes), false);
}

int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int kernelsize, int passes, int width, int height,
                                               const unsigned short* src, unsigned short* dst, int, int)
{
    // The temporary still has three values per pixel, but its green values are neither written nor
    // read, and the accumulators hold two lanes per pixel.
    return runPool<KindU3RB>(MP_hor_BlurUnsignedShort3RBBufferKernelSize, MP_vert_BlurUnsignedShort3RBBufferKernelSize,
                             width, height, src, dst, divideRule(kernelsize, passes), false);
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int kernelsize, int passes, int width, int height,
                                            const unsigned short* src, unsigned short* dst, int, int)
{
    Passes rule = Passes::Equal(0, 0);
    // Rounding the share up makes the radii add up to kernelsize, so a small kernel is not lost: 1
    // and 3 give one pass of radius 1, where divideRule would give none. The 64-bit sum cannot
    // overflow.
    if (passes > 0)
        rule = Passes::Share((static_cast<long long>(kernelsize) + passes - 1) / passes, kernelsize, passes);
    return runPool<KindU1>(MP_hor_BlurUnsignedShortBufferKernelSize, MP_vert_BlurUnsignedShortBufferKernelSize, width,
                           height, src, dst, rule, false);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int kernelsize, int passes, int width, int height,
                                                   const unsigned short* src, unsigned short* dst, int, int)
{
    // Besides using the scratch buffer, this differs from the member above in its radii: 10 and 3
    // give 3, 3, 3 here and 4, 4, 2 there.
    return runPool<KindU1>(MP_hor_BlurUnsignedShortBufferKernelSize, MP_vert_BlurUnsignedShortBufferKernelSize, width,
                           height, src, dst, divideRule(kernelsize, passes), true);
}

int MP_MT_BlurSignedShortBufferKernelSize(int kernelsize, int passes, int width, int height, const short* src,
                                          short* dst, int, int)
{
    return runPool<KindS1>(MP_hor_BlurSignedShortBufferKernelSize, MP_vert_BlurSignedShortBufferKernelSize, width,
                           height, src, dst, divideRule(kernelsize, passes), false);
}

int MP_MT_BlurFloat3BufferKernelSize(int kernelsize, int passes, int width, int height, const float* src, float* dst,
                                     int, int)
{
    // Negative results are kept, whereas MP_BlurFloat3BufferKernelSize raises them to 0, so the
    // two are not interchangeable for signed data.
    return runPool<FloatPoolKind>(MP_hor_BlurFloat3BufferKernelSize, MP_vert_BlurFloat3BufferKernelSize, width, height,
                                  src, dst, divideRule(kernelsize, passes), false);
}

int MP_MT_CalcSPGrey16Smooth(int mode, int width, int height, unsigned short* buffer)
{
    if (const int status = MP_CheckPicture(width, height); status != MP_SUCCESS) return status;
    if (buffer == nullptr) return MP_ZEROPOINTER;
    // Under the share rule these give radii 7, 7, 7 for a nonzero mode and 3, 3 for mode 0.
    const int k = mode != 0 ? 21 : 6;
    const int n = mode != 0 ? 3 : 2;
    // The same buffer is source and destination, so each pass blurs the result of the one before.
    // The final 0 and 2 go to unnamed parameters and have no effect.
    return MP_MT_BlurUnsignedShortBufferKernelSize(k, n, width, height, buffer, buffer, 0, 2);
}

// ---------------------------------------------------------------------------------------------
// Caller's-thread members

int MP_BlurSignedShortBuffer(int width, int height, const short* src, short* dst, int, int, const MP_Params* params)
{
    // Must come before paramsRule, which reads through the pointer without a test of its own.
    if (params == nullptr) return MP_ZEROPOINTER;
    return runSingle<KindS1>(width, height, src, dst, paramsRule(params), false);
}

int MP_BlurSignedShortBufferNoClip(int width, int height, const short* src, short* dst, int, int,
                                   const MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    // The last argument turns on wrapping in both directions, so the top and bottom rows blend
    // into each other just as the left and right columns do.
    return runSingle<KindS1>(width, height, src, dst, paramsRule(params), true);
}

int MP_BlurUnsignedShortBuffer(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                               const MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    return runSingle<KindU1>(width, height, src, dst, paramsRule(params), false);
}

int MP_BlurUnsignedShortBufferNoClip(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                                     const MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    const int k = truncToInt(params->p[0][0]);
    const int n = truncToInt(params->p[1][0]);
    Passes rule = Passes::Equal(0, 0);
    // Both numbers are truncated before the division, unlike in paramsRule. The + 1 rounds up
    // fully only for n = 2: 5 and 2 give radii 3 and 2, while 1 and 3 give a share of 0 and no
    // pass.
    if (n > 0) rule = Passes::Share((static_cast<long long>(k) + 1) / n, k, n);
    return runSingle<KindU1>(width, height, src, dst, rule, true);
}

int MP_BlurFloatBufferKernelSize(int kernelsize, int passes, int width, int height, const float* src, float* dst, int,
                                 int)
{
    return runSingle<FloatKind<LayoutGrey>>(width, height, src, dst, divideRule(kernelsize, passes), false);
}

int MP_BlurFloat3BufferKernelSize(int kernelsize, int passes, int width, int height, const float* src, float* dst, int,
                                  int)
{
    return runSingle<FloatKind<LayoutRGB>>(width, height, src, dst, divideRule(kernelsize, passes), false);
}

int MP_BlurUnsignedShort3BufferKernelSize(int kernelsize, int passes, int width, int height, const unsigned short* src,
                                          unsigned short* dst, int, int)
{
    // Uses the same kind, radius rule and clamping as MP_MT_BlurUnsignedShort3BufferKernelSize, so
    // a completed blur gives the same values. The status for a bad size differs.
    return runSingle<KindU3>(width, height, src, dst, divideRule(kernelsize, passes), false);
}

int MP_BlurUnsignedShortBufferKernelSize(int kernelsize, int passes, int width, int height, const unsigned short* src,
                                         unsigned short* dst, int, int)
{
    // Follows "k / n", so it matches the NoAlloc pool member and not
    // MP_MT_BlurUnsignedShortBufferKernelSize, whose radii can be larger.
    return runSingle<KindU1>(width, height, src, dst, divideRule(kernelsize, passes), false);
}
