// The merge record, the weight operators' shared framework and the fusion's EV trackers.
#include "MP_HDRData.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>

#include "MP_Arguments.h"
#include "MP_Maths.h"
#include "MP_Settings.h"
#include "MP_Status.h"

// ---------------------------------------------------------------------------------------------
// Record

void MP_HDRClearData(MP_HDR_DATA* record)
{
    // All-zero bytes read as null pointers and 0.0f, so the collectors below find no slot in a
    // cleared record.
    if (record != nullptr) std::memset(static_cast<void*>(record), 0, sizeof(MP_HDR_DATA));
}

int MP_HDRCollectWeightmaps(const MP_HDR_DATA* record, unsigned short** maps, int* slots)
{
    if (record == nullptr) return 0;
    int m = 0;
    for (int i = 0; i < MP_MAX_HDR_IMAGES; ++i) {
        if (record->weightmap[i] == nullptr) continue;
        // Entries are packed at m while slots keeps the original index: maps in slots 0 and 3 give
        // maps[1] = weightmap[3] and slots[1] = 3. With both outputs null the call only counts.
        if (maps != nullptr) maps[m] = record->weightmap[i];
        if (slots != nullptr) slots[m] = i;
        ++m;
    }
    return m;
}

int MP_HDRCollectParticipants(const MP_HDR_DATA* record, int* slots)
{
    if (record == nullptr) return 0;
    int n = 0;
    for (int i = 0; i < MP_MAX_HDR_IMAGES; ++i) {
        // A slot lacking one of the three buffers is skipped, so a fusion can read all three of a
        // returned slot without further null tests.
        if (record->image[i] == nullptr || record->weightmap[i] == nullptr || record->manualweightmap[i] == nullptr)
            continue;
        if (slots != nullptr) slots[n] = i;
        ++n;
    }
    return n;
}

int MP_HDRCountImages(const MP_HDR_DATA* record)
{
    if (record == nullptr) return 0;
    int n = 0;
    for (int i = 0; i < MP_MAX_HDR_IMAGES; ++i)
        if (record->image[i] != nullptr) ++n;
    return n;
}

std::int64_t MP_HDRPixelCount(int width, int height)
{
    if (MP_CheckPicture(width, height) != MP_SUCCESS) return -1;
    // Both sides are widened first, so the product is not formed in 32 bits.
    return static_cast<std::int64_t>(width) * static_cast<std::int64_t>(height);
}

// ---------------------------------------------------------------------------------------------
// Weight parameters

float MP_HDRExposureGain(const MP_Params* params)
{
    return MP_pow(2.0f * params->p[2][0], static_cast<float>(HDR_WEIGHT_POWER));
}

// The 0.001 keeps the exponent above zero when p[1][0] is 1; at 0.5 with span 1.99 it is 0.996.
float MP_HDRBilateralExponent(const MP_Params* params, float span) { return (1.0f - params->p[1][0]) * span + 0.001f; }

MP_HDRKernelGeometry MP_HDRCalcKernelGeometry(const MP_Params* params)
{
    MP_HDRKernelGeometry g{};
    const float size = static_cast<float>(MP_MAX_HDR_KERNELSIZE) * params->p[0][0] * params->previewscalingfactor *
                       params->unit_kernel_multiplier;
    // Negative, huge or undefined sizes would index outside the kernel outline and localexp.
    int R = 0;
    // An undefined size fails this test and leaves R at 0. The upper limit is tested before the
    // cast, because converting a float beyond the int range is undefined.
    if (size > 0.0f)
        R = size >= static_cast<float>(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : static_cast<int>(size);
    int s = MP_calcLoopstep(params->loopstep, R, params);
    if (s < 1) s = 1;  // a loop step of 0 would divide by zero below and never advance a walk
    // With R a multiple of s, a walk from -R in steps of s meets the centre and ends on +R: R = 17
    // with s = 4 becomes 16.
    R -= R % s;
    g.radius = R;
    g.loopstep = s;
    g.effective = std::max(R, 1);
    return g;
}

MP_HDRLumWeights MP_HDRMakeLumWeights(const MP_Params* params, int one)
{
    const float f = static_cast<float>(one);
    // Each channel truncates on its own, so the weights can sum to less than one: 0.3, 0.59 and
    // 0.11 at 16384 give 4915 + 9666 + 1802 = 16383, and white then reads 65531.
    return MP_HDRLumWeights{static_cast<std::int64_t>(params->lumr * f), static_cast<std::int64_t>(params->lumg * f),
                            static_cast<std::int64_t>(params->lumb * f)};
}

// ---------------------------------------------------------------------------------------------
// Pass runner

namespace {
// Wraps a pass: the trampoline hands the band to the body and counts the rows it covered.
struct PassRun {
    MP_TaskFunc body;
    void* vparams;
    std::atomic<std::int64_t> done;
};

void passTrampoline(TaskFuncParams t)
{
    auto* run = static_cast<PassRun*>(t.vparams);
    // t is this band's own copy, so putting the body's variables back does not disturb other
    // bands.
    t.vparams = run->vparams;
    run->body(t);
    // Rows count only after the body has returned. Bands may finish concurrently, hence the atomic
    // sum.
    run->done.fetch_add(t.y_end - t.y_start, std::memory_order_relaxed);
}
}  // namespace

// run lives on this stack frame, so the band runner must not return before its last band has
// ended. The body returns nothing: its own errors have to travel through its pass variables, as
// FusionPass::status does in the fusion.
int MP_HDRRunOneBatch(MP_TaskFunc body, TaskFuncParams base, int count)
{
    if (count < 0) return MP_NORESOLUTION;
    PassRun run{body, base.vparams, {0}};
    base.vparams = &run;
    MP_RunBandsOneBatch(passTrampoline, base, count);
    // A dropped band leaves the sum short: 936 of 1000 rows means cancelled.
    if (run.done.load() != count) return MP_CANCELLED;
    return MP_SUCCESS;
}

int MP_HDRRunBatched(MP_TaskFunc body, TaskFuncParams base, int rows)
{
    if (rows < 0) return MP_NORESOLUTION;
    PassRun run{body, base.vparams, {0}};
    base.vparams = &run;
    MP_RunBandsBatched(passTrampoline, base, rows, false);
    if (run.done.load() != rows) return MP_CANCELLED;
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Work tables

int MP_itemp_table[MP_HDR_DIFFERENCE_TABLE_SIZE];
// These tables are process-wide and carry no lock, so drivers using the same table must not
// overlap.
int MP_itemp2_table[MP_HDR_TABLE_SIZE];
float MP_temp2_table[MP_HDR_TABLE_SIZE];
float MP_temp3_table[MP_HDR_TABLE_SIZE];
float MP_temp4_table[MP_HDR_DIFFERENCE_TABLE_SIZE];
float MP_temp5_table[MP_HDR_TABLE_SIZE];
float localexp[MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE];

// Only the square of the given radius is rewritten. Entries further out keep what an earlier,
// larger fill left, so lookups must stay within this radius.
void MP_HDRFillSpatialWeights(int effectiveRadius)
{
    const int R = std::clamp(effectiveRadius, 1, MP_MAX_KERNEL_HEIGHT);
    const float r2 = static_cast<float>(R) * static_cast<float>(R);
    for (int dy = -R; dy <= R; ++dy) {
        // row points at the centre column, which makes negative dx valid indices.
        float* row = localexp + (dy + MP_MAX_KERNEL_HEIGHT) * MP_LOCALEXP_SIDE + MP_MAX_KERNEL_HEIGHT;
        for (int dx = -R; dx <= R; ++dx) {
            const float d2 = static_cast<float>(dx * dx + dy * dy);
            // For R = 10 and offset (3, 4), d2 is 25 and q is 16383, a weight of about 0.78. The
            // cap keeps corners, where d2 / r2 reaches 2, inside the table.
            const int q = std::min(65535, static_cast<int>(65535.0f * d2 / r2));
            row[dx] = MP_exp_table[q];
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The merge's weight stage

void MP_HDRInitWeightParams(const MP_HDR_DATA* record, MP_Params* params)
{
    // Fields not set below stay 0, among them unit_kernel_multiplier, and the kernel radius
    // computed from it is 0 until it is set.
    std::memset(static_cast<void*>(params), 0, sizeof(MP_Params));
    params->previewscalingfactor = record->previewscalingfactor;
    params->loopstep = MP_UI_GetLoopstep();
    params->kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    static_assert(sizeof(params->p) == sizeof(record->p));
    // This overwrites p[2][0] and p[5][0], so MP_HDRSetExposureWeightParams must run afterwards,
    // once per exposure.
    std::memcpy(params->p, record->p, sizeof(params->p));
}

// The neutral 0.5 becomes 0.625, a gain of 1.25^3 = 1.95; a global weight of 0 still leaves a gain
// of 0.125.
float MP_HDRExposureWeight(float globalweight) { return 0.75f * globalweight + 0.25f; }

float MP_HDRLuminanceExponent(float masterEV, float ev)
{
    // With masterEV 1, an EV of 3 gives half = 2 and x = 0.5.
    const float half = (1.0f + ev) * 0.5f;
    if (half == 0.0f) return 0.1f;
    const float x = masterEV / half;
    if (std::isnan(x)) return 0.1f;
    return x >= 0.1f ? x : 0.1f;
}

float MP_HDRMasterEV(const int* marked, const float* ev, int n)
{
    float e = 1.0f;
    for (int i = 0; i < n; ++i)
        if (marked[i] != 0) e = ev[i];
    return e;
}

int MP_HDRMasterSlot(const int* marked, const float* ev, int n)
{
    if (n <= 0) return -1;
    int slot = -1;
    for (int i = 0; i < n; ++i)
        if (marked[i] != 0) slot = i;
    if (slot >= 0) return slot;
    // Reached only without a mark: EVs 0.25, 0.4, 2 pick slot 1. MP_HDRMasterEV still returns 1.0
    // then, whichever slot is chosen here.
    for (int i = 0; i < n; ++i)
        if (ev[i] < 0.5f) slot = i;
    if (slot >= 0) return slot;
    return n / 2;
}

void MP_HDRSetExposureWeightParams(MP_Params* params, const MP_HDR_DATA* record, int slot, float masterEV)
{
    params->p[2][0] = MP_HDRExposureWeight(record->globalweight[slot]);
    params->p[5][0] = MP_HDRLuminanceExponent(masterEV, record->ev[slot]);
}

const char* MP_HDRWeightKernelName(int exposures, const char* seriesKernel)
{
    if (exposures == 1 || seriesKernel == nullptr) return "MP_calcPixelHDRaverage";
    return seriesKernel;
}

float MP_HDRWeightProgressStep(int exposures, float integralMultiplier)
{
    if (exposures <= 0) return 0.0f;
    // Four exposures advance 0.125 each, or 0.025 each when the integral fusion keeps 0.4 for
    // itself.
    const float o = integralMultiplier >= 1.0f ? 0.4f : 0.0f;
    return (0.5f - o) / static_cast<float>(exposures);
}

MP_HDRSmoothing MP_HDRCalcSmoothing(float glaettung, int width, int height, int kernelKind, float integralMultiplier,
                                    int blurMode)
{
    const float side = static_cast<float>(std::min(width, height));
    // A value of 0.5 on a shorter side of 1000 gives 180; a weight operator raises that to 270,
    // and integral fusion lowers it to 162.
    float r = std::floor(MP_pow(glaettung, 1.4f) * side * 0.48f - 1.0f);
    // The negated test also turns an undefined radius into 0.
    if (!(r > 0.0f)) r = 0.0f;
    switch (kernelKind) {
    case MP_HDRKERNEL_FOCUSSTACKING: r *= 0.2f; break;
    case MP_HDRKERNEL_DETAILREMOVE: r *= 0.1f; break;
    default: r *= 1.5f; break;
    }
    if (integralMultiplier >= 1.0f) r *= 0.6f;
    const int m = (blurMode >= 0 && blurMode <= 3) ? blurMode + 1 : 0;
    // Passes never exceed the radius, yet at least one remains: mode 3 asks for 4, but a radius of
    // 2.5 allows 2.
    const float n = std::max(1.0f, std::min(static_cast<float>(m), r));
    return MP_HDRSmoothing{r, static_cast<int>(n)};
}

// ---------------------------------------------------------------------------------------------
// Job bands

int MP_HDRJobRowEnd(int job, int height)
{
    if (job <= 0 || height <= 0) return 0;
    if (job >= MP_HDR_JOBS) return height;
    // 0.03125 is exactly 1/32. At height 10 jobs 1 to 3 end at row 0 and are empty, and job 4 ends
    // at 1.
    const double end = std::trunc(static_cast<double>(job) * static_cast<double>(height) * 0.03125);
    return static_cast<int>(std::min(static_cast<double>(height), end));
}

// ---------------------------------------------------------------------------------------------
// EV trackers

float EVmax = 1e-8f;
float EVmin = 1e10f;
float EVmin2 = 1e10f;

namespace {
std::mutex g_evLock;
}

void MP_HDRResetEVTrackers()
{
    std::lock_guard<std::mutex> lock(g_evLock);
    EVmin = 1e10f;
    EVmin2 = 1e10f;
    EVmax = 1e-8f;
}

void MP_HDRTrackEV(const float* values, int count)
{
    if (values == nullptr || count <= 0) return;
    std::lock_guard<std::mutex> lock(g_evLock);
    for (int i = 0; i < count; ++i) {
        const float y = values[i];
        if (y > EVmax) EVmax = y;
        if (y > 0.0f) {
            // EVmin is updated first, so a new minimum cannot also enter EVmin2: 0.5, 0.2, 0.3
            // ends with 0.2 and 0.3. The result depends on the order of the values, which is why
            // RowTracker preserves it. Repeats of the minimum change nothing.
            if (y < EVmin) EVmin = y;
            if (y < EVmin2 && y > EVmin) EVmin2 = y;
        }
    }
}
