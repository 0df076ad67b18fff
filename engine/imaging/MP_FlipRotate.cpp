#include "MP_FlipRotate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "MP_Arguments.h"
#include "MP_Engine.h"    // MP_temp_table
#include "MP_Sampling.h"  // MP_tex2D16intBilinear, MP_tex2D16intBilinearSeemless
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

constexpr int kSineEntries = 65536;
static_assert(MP_TEMP_TABLE_SIZE >= kSineEntries, "the sine table lives in MP_temp_table");

// The file's pass record, published before the tasks of a call are queued.
struct TaskParamsV {
    int width = 0;
    int height = 0;
    void* buffer = nullptr;  // flip and mirror: the picture turned in place
    // rotation
    float angleOffset = 0.0f;  // d = (angle - 0.75) * 2 * pi
    float twist = 0.0f;        // t = (1 - twist - 0.5) * 0.01 per pixel of radius
    float zoom = 1.0f;         // z = 1 + zoom
    float cx = 0.0f;
    float cy = 0.0f;
    const unsigned short* source = nullptr;
    unsigned short* output = nullptr;
};


bool cancelRequested() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

template <class T>
void runRows(MP_TaskFunc task, T* buffer, int width, int height, int rows)
{
    if (buffer == nullptr || width <= 0 || height <= 0) return;
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.buffer = buffer;
    MP_RunBandsOneBatch(task, MP_PassRecord(v), rows);
}

// Swaps rows y and height - 1 - y for the rows y of the band (all in the upper half).
template <int N, class T>
void flipBand(const TaskFuncParams& t)
{
    if (cancelRequested()) return;
    const TaskParamsV& v = *static_cast<const TaskParamsV*>(t.vparams);
    T* buffer = static_cast<T*>(v.buffer);
    const std::size_t rowValues = static_cast<std::size_t>(v.width) * N;
    for (int y = t.y_start; y < t.y_end; ++y) {
        T* a = buffer + static_cast<std::size_t>(y) * rowValues;
        T* b = buffer + static_cast<std::size_t>(v.height - 1 - y) * rowValues;
        std::swap_ranges(a, a + rowValues, b);
    }
}

// Swaps pixel x with pixel width - 1 - x (all N values together) in every row of the band.
template <int N, class T>
void mirrorBand(const TaskFuncParams& t)
{
    if (cancelRequested()) return;
    const TaskParamsV& v = *static_cast<const TaskParamsV*>(t.vparams);
    T* buffer = static_cast<T*>(v.buffer);
    const std::size_t rowValues = static_cast<std::size_t>(v.width) * N;
    const int half = v.width / 2;
    for (int y = t.y_start; y < t.y_end; ++y) {
        T* row = buffer + static_cast<std::size_t>(y) * rowValues;
        for (int x = 0; x < half; ++x) {
            T* a = row + static_cast<std::size_t>(x) * N;
            T* b = row + static_cast<std::size_t>(v.width - 1 - x) * N;
            for (int c = 0; c < N; ++c) std::swap(a[c], b[c]);
        }
    }
}

// Table index of an angle in table units; angles that do not fit an int are first reduced to
// one turn (NaN gives 0).
inline int angleIndex(float units)
{
    if (std::fabs(units) < 2.0e9f) return static_cast<int>(units);
    const float reduced = std::fmod(units, 65536.0f);
    return reduced == reduced ? static_cast<int>(reduced) : 0;
}

inline unsigned short toUShort(float sample)
{
    // The sample is value * 1.5259022e-5 in 0..1; the single-precision product is truncated,
    // which brings 512 of the 65536 values back one lower (257 -> 256).
    const int v = static_cast<int>(65535.0f * sample);
    return static_cast<unsigned short>(std::clamp(v, 0, 65535));
}

template <bool WRAP>
void rotateBand(const TaskFuncParams& t)
{
    const TaskParamsV& v = *static_cast<const TaskParamsV*>(t.vparams);
    const int W = v.width;
    const int H = v.height;
    const float d = v.angleOffset;
    const float tw = v.twist;
    const float scale = 1.0f / v.zoom * 0.9995f;
    const float cx = v.cx;
    const float cy = v.cy;
    const float* table = MP_temp_table;
    const float fW = static_cast<float>(W);
    const float fH = static_cast<float>(H);
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* out = v.output + static_cast<std::size_t>(y) * W * 3;
        const float dy = static_cast<float>(y) - cy;
        for (int x = 0; x < W; ++x, out += 3) {
            const float dx = static_cast<float>(x) - cx;
            const float r = std::sqrt(dx * dx + dy * dy) * scale;
            const float phi = std::atan2(dy, dx);
            const int n = angleIndex(((tw * r) + (phi + d)) * 10430.378f);
            const unsigned un = static_cast<unsigned>(n);
            const float s = table[un & 0xFFFFu];
            const float c = table[(un + 16384u) & 0xFFFFu];
            const float sx = cx - s * r;
            const float sy = cy + c * r;
            float3 p;
            if constexpr (WRAP) {
                p = MP_tex2D16intBilinearSeemless(W, H, v.source, sx, sy);
            } else {
                if (!(sx >= 0.0f && sx < fW && sy >= 0.0f && sy < fH)) {
                    out[0] = out[1] = out[2] = 0;
                    continue;
                }
                p = MP_tex2D16intBilinear(W, H, v.source, sx, sy);
            }
            out[0] = toUShort(p.r);
            out[1] = toUShort(p.g);
            out[2] = toUShort(p.b);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Flip and mirror

void MP_MT_task_FlipImageBuffer_ushort3(TaskFuncParams t) { flipBand<3, unsigned short>(t); }
void MP_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams t) { mirrorBand<3, unsigned short>(t); }
void MP_MT_task_FlipImageBuffer_uchar(TaskFuncParams t) { flipBand<1, unsigned char>(t); }
void MP_MT_task_MirrorImageBuffer_uchar(TaskFuncParams t) { mirrorBand<1, unsigned char>(t); }

void MP_MT_FlipImageBuffer_ushort3(unsigned short* buffer, int width, int height)
{
    runRows(MP_MT_task_FlipImageBuffer_ushort3, buffer, width, height, height / 2);
}

void MP_MT_MirrorImageBuffer_ushort3(unsigned short* buffer, int width, int height)
{
    runRows(MP_MT_task_MirrorImageBuffer_ushort3, buffer, width, height, height);
}

void MP_MT_FlipImageBuffer_uchar(unsigned char* buffer, int width, int height)
{
    runRows(MP_MT_task_FlipImageBuffer_uchar, buffer, width, height, height / 2);
}

void MP_MT_MirrorImageBuffer_uchar(unsigned char* buffer, int width, int height)
{
    runRows(MP_MT_task_MirrorImageBuffer_uchar, buffer, width, height, height);
}

// ---------------------------------------------------------------------------------------------
// Rotation

void MP_TaskPre1_RotateBuffer(TaskFuncParams t)
{
    for (int i = t.y_start; i < t.y_end; ++i)
        MP_temp_table[i] = std::sin((static_cast<float>(i) * 1.5259022e-5f) * 2.0f * 3.1415927f);
}

void MP_Task_RotateBuffer(TaskFuncParams t) { rotateBand<false>(t); }
void MP_Task_RotateBufferSeemless(TaskFuncParams t) { rotateBand<true>(t); }

int MP_UI_RotateBuffer(int width, int height, const unsigned short* source, unsigned short* destination, int wrap,
                       float angle, float twist, float zoom, float centreX, float centreY)
{
    if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
    if (const int status = MP_CheckPicture(width, height); status != MP_SUCCESS) return status;
    std::size_t pixels = 0, bytes = 0;
    if (__builtin_mul_overflow(static_cast<std::size_t>(width), static_cast<std::size_t>(height), &pixels) ||
        __builtin_mul_overflow(pixels, std::size_t{6}, &bytes) ||
        bytes > static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max()))
        return MP_OUTOFMEMORY;
    if (cancelRequested()) return MP_CANCELLED;
    // new, not malloc: the failing-allocation hook of the tests reaches it.
    auto* work = new (std::nothrow) unsigned short[bytes / sizeof(unsigned short)];
    if (work == nullptr) return MP_OUTOFMEMORY;

    // The call's pass variables; its bands read them through their task record.
    TaskParamsV v{};
    const TaskFuncParams base = MP_PassRecord(v);

    int status = MP_RunBandsOneBatch(MP_TaskPre1_RotateBuffer, base, kSineEntries);

    v.width = width;
    v.height = height;
    v.angleOffset = (angle - 0.75f) * 2.0f * 3.1415927f;
    v.twist = (1.0f - twist - 0.5f) * 0.01f;
    v.zoom = 1.0f + zoom;
    v.cx = static_cast<float>(width) * centreX;
    v.cy = static_cast<float>(height) * centreY;
    v.source = source;
    v.output = work;
    // A cancel during the sine pass leaves the table incomplete: no rotation with it.
    if (status == MP_SUCCESS)
        status = MP_RunBandsBatched(wrap != 0 ? MP_Task_RotateBufferSeemless : MP_Task_RotateBuffer, base, height,
                                    false);
    const bool complete = status == MP_SUCCESS;

    // Rows of dropped bands were never written: keep the destination as it was.
    if (complete) std::memcpy(destination, work, bytes);
    delete[] work;
    return complete ? MP_SUCCESS : MP_CANCELLED;
}
