#include "MP_Blur.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "MP_Arguments.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Pixel layouts: values per pixel (stride) and the channels a member blurs.

struct LayoutGrey {
    static constexpr int stride = 1;
    static constexpr int count = 1;
    static constexpr int ch[1] = {0};
};
struct LayoutRGB {
    static constexpr int stride = 3;
    static constexpr int count = 3;
    static constexpr int ch[3] = {0, 1, 2};
};
struct LayoutRB {
    static constexpr int stride = 3;
    static constexpr int count = 2;
    static constexpr int ch[2] = {0, 2};
};

// Calls f(lane, value offset) for every blurred value of npix consecutive pixels. Lanes are
// numbered densely (count per pixel), offsets are relative to the first pixel.
template <class L, class F>
inline void forLanes(int npix, F&& f)
{
    if constexpr (L::count == L::stride) {
        const int n = npix * L::stride;
        for (int i = 0; i < n; ++i) f(i, i);
    } else {
        for (int p = 0; p < npix; ++p)
            for (int c = 0; c < L::count; ++c) f(p * L::count + c, p * L::stride + L::ch[c]);
    }
}

inline int wrapIndex(long long i, int n)
{
    long long m = i % n;
    if (m < 0) m += n;
    return static_cast<int>(m);
}

// ---------------------------------------------------------------------------------------------
// One horizontal box filter of radius r (0 <= r <= W - 1) over a row of W pixels, running sums.

template <class L, class Acc, class T, class Out, class Fin>
void blurRow(const T* in, Out* out, int W, int r, bool wrap, Fin fin)
{
    constexpr int S = L::stride;
    constexpr int C = L::count;
    Acc s[C];
    // Window of x = 0 without its last sample.
    if (wrap) {
        for (int c = 0; c < C; ++c) s[c] = 0;
        for (int i = -r; i < r; ++i) {
            const T* p = in + static_cast<std::ptrdiff_t>(i < 0 ? i + W : i) * S;
            for (int c = 0; c < C; ++c) s[c] += static_cast<Acc>(p[L::ch[c]]);
        }
    } else {
        for (int c = 0; c < C; ++c) s[c] = static_cast<Acc>(r) * static_cast<Acc>(in[L::ch[c]]);
        for (int i = 0; i < r; ++i)
            for (int c = 0; c < C; ++c) s[c] += static_cast<Acc>(in[i * S + L::ch[c]]);
    }
    auto edge = [W, wrap](int i) {
        if (wrap) return i < 0 ? i + W : (i >= W ? i - W : i);
        return i < 0 ? 0 : (i >= W ? W - 1 : i);
    };
    // The window sum of x is s + add; the running sum moves on by add - sub, which keeps the
    // loop-carried dependency at one addition per sample.
    auto step = [&](int x, const T* add, const T* sub) {
        for (int c = 0; c < C; ++c) {
            const Acc a = static_cast<Acc>(add[L::ch[c]]);
            out[x * S + L::ch[c]] = fin(s[c] + a);
            s[c] += a - static_cast<Acc>(sub[L::ch[c]]);
        }
    };
    const int leftEnd = std::min(r, W);               // below: x - r < 0
    const int rightStart = std::max(leftEnd, W - r);  // from here: x + r >= W
    int x = 0;
    for (; x < leftEnd; ++x) step(x, in + edge(x + r) * S, in + edge(x - r) * S);
    for (; x < rightStart; ++x) step(x, in + (x + r) * S, in + (x - r) * S);
    for (; x < W; ++x) step(x, in + edge(x + r) * S, in + edge(x - r) * S);
}

// One vertical box filter of radius r over the columns x0..x1-1, with a column accumulator per
// blurred value (acc holds (x1 - x0) * count entries). The radius may exceed the height.
template <class L, class Acc, class T, class Out, class Fin>
void blurColumns(const T* in, Out* out, int W, int H, int r, bool wrap, int x0, int x1, Acc* acc, Fin fin)
{
    const int npix = x1 - x0;
    if (npix <= 0) return;
    const std::size_t rowStride = static_cast<std::size_t>(W) * L::stride;
    const std::size_t colOffset = static_cast<std::size_t>(x0) * L::stride;
    auto row = [&](int y) { return in + static_cast<std::size_t>(y) * rowStride + colOffset; };
    auto edge = [H, wrap](long long y) {
        if (wrap) return wrapIndex(y, H);
        return static_cast<int>(y < 0 ? 0 : (y >= H ? H - 1 : y));
    };

    // Full window of row 0. The loops are bounded by the height, not by the radius.
    if (wrap) {
        const long long n = 2LL * r + 1;
        const long long cycles = n / H;
        const int rest = static_cast<int>(n % H);
        forLanes<L>(npix, [&](int i, int) { acc[i] = 0; });
        if (cycles > 0) {
            for (int y = 0; y < H; ++y) {
                const T* p = row(y);
                forLanes<L>(npix, [&](int i, int o) { acc[i] += static_cast<Acc>(p[o]); });
            }
            forLanes<L>(npix, [&](int i, int) { acc[i] *= static_cast<Acc>(cycles); });
        }
        for (int k = 0; k < rest; ++k) {
            const T* p = row(wrapIndex(static_cast<long long>(k) - r, H));
            forLanes<L>(npix, [&](int i, int o) { acc[i] += static_cast<Acc>(p[o]); });
        }
    } else {
        const T* first = row(0);
        forLanes<L>(npix, [&](int i, int o) { acc[i] = static_cast<Acc>(r + 1) * static_cast<Acc>(first[o]); });
        const int inside = std::min(r, H - 1);
        for (int y = 1; y <= inside; ++y) {
            const T* p = row(y);
            forLanes<L>(npix, [&](int i, int o) { acc[i] += static_cast<Acc>(p[o]); });
        }
        if (r > H - 1) {
            const T* last = row(H - 1);
            const Acc m = static_cast<Acc>(r - (H - 1));
            forLanes<L>(npix, [&](int i, int o) { acc[i] += m * static_cast<Acc>(last[o]); });
        }
    }

    for (int y = 0; y < H; ++y) {
        Out* o = out + static_cast<std::size_t>(y) * rowStride + colOffset;
        if (y == H - 1) {
            forLanes<L>(npix, [&](int i, int off) { o[off] = fin(acc[i]); });
            break;
        }
        const T* a = row(edge(static_cast<long long>(y) + r + 1));
        const T* b = row(edge(static_cast<long long>(y) - r));
        forLanes<L>(npix, [&](int i, int off) {
            o[off] = fin(acc[i]);
            acc[i] += static_cast<Acc>(a[off]) - static_cast<Acc>(b[off]);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// Value kinds: how a window sum becomes an output value.

// 32-bit sums suffice while (2r + 1) * 65535 fits; wider windows sum in 64 bits (same results).
inline bool needsWideSums(int r) { return 2LL * r + 1 > 32767; }

template <class Acc, class T>
struct FixedPoint {
    Acc D;
    T operator()(Acc s) const { return static_cast<T>((D * (s >> 8)) >> 8); }
};

template <class T, class L>
struct IntKind {
    using Value = T;
    using Layout = L;

    static void row(const T* in, T* out, int W, int r, bool wrap)
    {
        const int D = 65536 / (2 * r + 1);
        if (needsWideSums(r))
            blurRow<L, std::int64_t>(in, out, W, r, wrap, FixedPoint<std::int64_t, T>{D});
        else
            blurRow<L, std::int32_t>(in, out, W, r, wrap, FixedPoint<std::int32_t, T>{D});
    }
    // acc: 8 bytes per lane.
    static void columns(const T* in, T* out, int W, int H, int r, bool wrap, int x0, int x1, void* acc)
    {
        const int D = 65536 / (2 * r + 1);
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
        blurRow<LayoutRGB, double>(in, out, W, r, wrap, [](double s) { return static_cast<float>(s); });
    }
    static void columns(const float* in, float* out, int W, int H, int r, bool wrap, int x0, int x1, void* acc)
    {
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
        const float c = 1.0f / static_cast<float>(2 * r + 1);
        blurRow<L, double>(in, out, W, r, wrap, [c](double s) { return static_cast<float>(s) * c; });
    }
    static void columns(const float* in, float* out, int W, int H, int r, bool wrap, int x0, int x1, void* acc)
    {
        const float c = 1.0f / static_cast<float>(2 * r + 1);
        blurColumns<L>(in, out, W, H, r, wrap, x0, x1, static_cast<double*>(acc), [c](double s) {
            const float v = static_cast<float>(s) * c;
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
        if (m_done >= m_count || m_radius <= 0) return false;
        long long rr = m_radius;
        if (m_share) {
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
    if (n <= 0) return Passes::Equal(0, 0);
    return Passes::Equal(k / n, n);
}

// Truncation toward zero that tolerates NaN and out-of-range values.
int truncToInt(double v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// (int)p[1][0] passes of radius (int)(p[0][0] / p[1][0]).
Passes paramsRule(const MP_Params* params)
{
    const int n = truncToInt(params->p[1][0]);
    if (n <= 0) return Passes::Equal(0, 0);
    return Passes::Equal(truncToInt(params->p[0][0] / params->p[1][0]), n);
}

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
    Passes probe = passes;
    int r = 0;
    if (!probe.next(r)) return MP_SUCCESS;

    std::size_t tempBytes = 0, accBytes = 0;
    if (!sizeInBytes(W, H, sizeof(T) * L::stride, tempBytes) || !sizeInBytes(W, 1, 8 * L::count, accBytes))
        return MP_OUTOFMEMORY;
    T* temp = static_cast<T*>(std::malloc(tempBytes));
    void* acc = temp != nullptr ? std::malloc(accBytes) : nullptr;
    if (acc == nullptr) {
        std::free(temp);
        return MP_OUTOFMEMORY;
    }
    const std::size_t rowStride = static_cast<std::size_t>(W) * L::stride;
    while (passes.next(r)) {
        r = std::min(r, W - 1);
        for (int y = 0; y < H; ++y) K::row(src + y * rowStride, temp + y * rowStride, W, r, wrap);
        K::columns(temp, dst, W, H, r, wrap, 0, W, acc);
    }
    std::free(acc);
    std::free(temp);
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Pool driver and its published pass record.

struct TaskParamsV {
    int width = 0;
    int height = 0;
    int radius = 0;
    const void* src = nullptr;
    void* dst = nullptr;
    void* acc = nullptr;                // column accumulators, 8 bytes per blurred value of a row
    unsigned char* bandDone = nullptr;  // one flag per column band of the vertical half
    std::atomic<int> rowsDone{0};       // rows finished by the horizontal half
};

TaskParamsV s_blurParamsV;
TaskParams s_blurParams;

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
    v.rowsDone.fetch_add(t.y_end - t.y_start);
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
    v.bandDone[t.task_index] = 1;
}

bool cancelRequested() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

template <class K>
int runPool(MP_TaskFunc hor, MP_TaskFunc vert, int W, int H, const typename K::Value* src, typename K::Value* dst,
            Passes passes, bool useScratch)
{
    using T = typename K::Value;
    using L = typename K::Layout;
    if (src == nullptr || dst == nullptr) return MP_ZEROPOINTER;
    if (const int status = MP_CheckPicture(W, H); status != MP_SUCCESS) return status;
    Passes probe = passes;
    int r = 0;
    if (!probe.next(r)) return MP_SUCCESS;
    if (cancelRequested()) return MP_CANCELLED;

    const int bands = std::max(1, MP_UI_GetIdealThreadCount());
    std::size_t tempBytes = 0, accBytes = 0;
    if (!sizeInBytes(W, H, sizeof(T) * L::stride, tempBytes) || !sizeInBytes(W, 1, 8 * L::count, accBytes))
        return MP_OUTOFMEMORY;
    T* temp = static_cast<T*>(useScratch ? MP_UpdateBuffer(tempBytes) : std::malloc(tempBytes));
    if (temp == nullptr) return MP_OUTOFMEMORY;
    unsigned char* block = static_cast<unsigned char*>(std::malloc(accBytes + static_cast<std::size_t>(bands)));
    if (block == nullptr) {
        if (!useScratch) std::free(temp);
        return MP_OUTOFMEMORY;
    }

    TaskParamsV& v = s_blurParamsV;
    v.width = W;
    v.height = H;
    v.acc = block;
    v.bandDone = block + accBytes;
    s_blurParams = TaskParams{};
    s_blurParams.vparams = &v;

    int status = MP_SUCCESS;
    while (passes.next(r)) {
        v.radius = std::min(r, W - 1);
        if (cancelRequested()) {
            status = MP_CANCELLED;
            break;
        }
        // Horizontal half: source rows into the temporary.
        v.src = src;
        v.dst = temp;
        v.rowsDone.store(0);
        MP_RunBandsOneBatch(hor, s_blurParams, H);
        // A dropped row band leaves the temporary incomplete: stop before the destination is
        // touched by this pass.
        if (v.rowsDone.load() != H || cancelRequested()) {
            status = MP_CANCELLED;
            break;
        }
        // Vertical half: columns of the temporary into the destination.
        v.src = temp;
        v.dst = dst;
        std::memset(v.bandDone, 0, static_cast<std::size_t>(bands));
        for (int k = 0; k < bands; ++k) {
            TaskFuncParams p = s_blurParams;
            p.x_start = static_cast<int>(static_cast<long long>(k) * W / bands);
            p.x_end = std::min(W, static_cast<int>(static_cast<long long>(k + 1) * W / bands));
            p.task_index = k;
            p.task_count = bands;
            if (p.x_end > p.x_start)
                C_AddTask(vert, p);
            else
                v.bandDone[k] = 1;
        }
        C_WaitTasks();
        // A cancel that came while the bands were being queued drops the rest of them; finish
        // those here so the destination never holds a half-written pass, then stop.
        bool dropped = false;
        for (int k = 0; k < bands; ++k) {
            if (v.bandDone[k]) continue;
            TaskFuncParams p = s_blurParams;
            p.x_start = static_cast<int>(static_cast<long long>(k) * W / bands);
            p.x_end = std::min(W, static_cast<int>(static_cast<long long>(k + 1) * W / bands));
            p.task_index = k;
            p.task_count = bands;
            vert(p);
            dropped = true;
        }
        if (dropped) {
            status = MP_CANCELLED;
            break;
        }
    }

    v.src = nullptr;
    v.dst = nullptr;
    v.acc = nullptr;
    v.bandDone = nullptr;
    std::free(block);
    if (!useScratch) std::free(temp);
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
    if (width <= 0 || height <= 0) return MP_BLUR_BADSIZE;
    return runPool<KindU3>(MP_hor_BlurUnsignedShort3BufferKernelSize, MP_vert_BlurUnsignedShort3BufferKernelSize, width,
                           height, src, dst, divideRule(kernelsize, passes), false);
}

int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int kernelsize, int passes, int width, int height,
                                               const unsigned short* src, unsigned short* dst, int, int)
{
    return runPool<KindU3RB>(MP_hor_BlurUnsignedShort3RBBufferKernelSize, MP_vert_BlurUnsignedShort3RBBufferKernelSize,
                             width, height, src, dst, divideRule(kernelsize, passes), false);
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int kernelsize, int passes, int width, int height,
                                            const unsigned short* src, unsigned short* dst, int, int)
{
    Passes rule = Passes::Equal(0, 0);
    if (passes > 0)
        rule = Passes::Share((static_cast<long long>(kernelsize) + passes - 1) / passes, kernelsize, passes);
    return runPool<KindU1>(MP_hor_BlurUnsignedShortBufferKernelSize, MP_vert_BlurUnsignedShortBufferKernelSize, width,
                           height, src, dst, rule, false);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int kernelsize, int passes, int width, int height,
                                                   const unsigned short* src, unsigned short* dst, int, int)
{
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
    return runPool<FloatPoolKind>(MP_hor_BlurFloat3BufferKernelSize, MP_vert_BlurFloat3BufferKernelSize, width, height,
                                  src, dst, divideRule(kernelsize, passes), false);
}

int MP_MT_CalcSPGrey16Smooth(int mode, int width, int height, unsigned short* buffer)
{
    if (const int status = MP_CheckPicture(width, height); status != MP_SUCCESS) return status;
    if (buffer == nullptr) return MP_ZEROPOINTER;
    const int k = mode != 0 ? 21 : 6;
    const int n = mode != 0 ? 3 : 2;
    return MP_MT_BlurUnsignedShortBufferKernelSize(k, n, width, height, buffer, buffer, 0, 2);
}

// ---------------------------------------------------------------------------------------------
// Caller's-thread members

int MP_BlurSignedShortBuffer(int width, int height, const short* src, short* dst, int, int, const MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    return runSingle<KindS1>(width, height, src, dst, paramsRule(params), false);
}

int MP_BlurSignedShortBufferNoClip(int width, int height, const short* src, short* dst, int, int,
                                   const MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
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
    return runSingle<KindU3>(width, height, src, dst, divideRule(kernelsize, passes), false);
}

int MP_BlurUnsignedShortBufferKernelSize(int kernelsize, int passes, int width, int height, const unsigned short* src,
                                         unsigned short* dst, int, int)
{
    return runSingle<KindU1>(width, height, src, dst, divideRule(kernelsize, passes), false);
}
