/*
 * Answers what a caller has to know about a kernel ahead of its run: its size, CPU or device,
 * whether the run would change the picture, and how many pixels one work pack takes. A name form
 * finds the table row and then reads a field or hands the row to the matching MP_Row function; a
 * null row gets that question's default. Record values are read through recordOrZeros.
 * MP_RowMaxPixelPerKernel builds on MP_RowKernelSize and MP_RowForcesSlowGPU. Nothing is stored
 * here, so answers change only with the record, the engine settings and the speed flags.
 */
#include "MP_KernelRegistry.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "MP_KernelSpeedFlags.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr int kUnknownKernelSize = 500;

// Reads a record through this so that a null record reads as all zeros.
const MP_Params& recordOrZeros(const MP_Params* params)
{
    static const MP_Params zeros{};
    return params != nullptr ? *params : zeros;
}

// Truncation toward zero that saturates instead of overflowing (NaN gives 0).
int truncToInt(float value)
{
    // NaN fails both range tests below and would reach the cast, which is undefined for NaN and
    // for values outside int.
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

bool within(float p, float v) { return std::fabs(p - v) <= 0.001f; }

// A NaN slider fails the comparisons of each test, and an unknown test falls through to false. In
// both cases the condition does not hold and the kernel runs.
bool conditionHolds(const MP_IdleCondition& c, const MP_Params& params)
{
    const float* row = params.p[c.row];
    const float p = row[0];
    switch (c.test) {
    case MP_IDLE_AT_MOST: return p <= c.value;
    case MP_IDLE_AT_LEAST: return p >= c.value;
    case MP_IDLE_NEAR: return within(p, c.value);
    case MP_IDLE_NEUTRAL: return p >= 0.499f && p <= 0.501f;
    case MP_IDLE_CENTRED: return p >= 0.4999f && p <= 0.5001f;
    case MP_IDLE_DIAGONAL:
        for (int k = 0; k < 6; ++k)
            if (!within(row[2 * k], row[2 * k + 1])) return false;
        return true;
    case MP_IDLE_GREY: return within(row[2], row[3]) && within(row[2], row[4]) && within(row[3], row[4]);
    }
    return false;
}

int hasFlag(const char* name, unsigned flag) { return MP_RowHasFlag(MP_FindRegistryKernel(name), flag); }

}  // namespace

int MP_RowHasFlag(const MP_KernelEntry* k, unsigned flag) { return (k != nullptr && (k->flags & flag) != 0) ? 1 : 0; }

int MP_UI_getKernelImportance(const char* name)
{
    const MP_KernelEntry* k = MP_FindRegistryKernel(name);
    return k != nullptr ? k->importance : 3;
}

float MP_UI_getSpecificKernelMultiplier(const char* name)
{
    const MP_KernelEntry* k = MP_FindRegistryKernel(name);
    return k != nullptr ? k->multiplier : 1.0f;
}

int MP_UI_getKernelGeometryIndex(const char* name)
{
    const MP_KernelEntry* k = MP_FindRegistryKernel(name);
    return k != nullptr ? k->geometryRow : -1;
}

int MP_UI_getKernelSplineIndex(const char* name)
{
    const MP_KernelEntry* k = MP_FindRegistryKernel(name);
    return k != nullptr ? k->splineRow : -1;
}

int MP_UI_getKernelSize(const char* name, const MP_Params* params)
{
    return MP_RowKernelSize(MP_FindRegistryKernel(name), params);
}

// With a null record slider and scale are 0, so a nonzero size can then come only from the fixed
// rule. Example: factor 500, slider 0.5 and scale 0.5 give 125.
int MP_RowKernelSize(const MP_KernelEntry* k, const MP_Params* params)
{
    if (k == nullptr) return kUnknownKernelSize;
    const MP_Params& rec = recordOrZeros(params);
    const float slider = rec.p[0][0];
    const float scale = rec.previewscalingfactor;
    const float factor = k->size.factor;
    float size = 0.0f;
    switch (k->size.rule) {
    case MP_KSIZE_FIXED: size = factor; break;
    case MP_KSIZE_SLIDER: size = slider; break;
    case MP_KSIZE_SLIDER_SCALED: size = factor * slider * scale; break;
    case MP_KSIZE_SLIDER_THIRD_SCALED: size = factor * slider / 3.0f * scale; break;
    case MP_KSIZE_SCALED: size = factor * scale; break;
    }
    return truncToInt(size);
}

int MP_UI_checkKernelAllowsScaling(const char* name)
{
    const MP_KernelEntry* k = MP_FindRegistryKernel(name);
    return (k != nullptr && (k->flags & MP_KFLAG_NOSCALING) != 0) ? 0 : 1;
}

int MP_UI_checkKernelIsDetailRemove(const char* name) { return hasFlag(name, MP_KFLAG_DETAILREMOVE); }

int MP_UI_checkKernelIsFocusStacking(const char* name) { return hasFlag(name, MP_KFLAG_FOCUSSTACKING); }

int MP_UI_checkKernelIsOriginalBlend(const char* name) { return hasFlag(name, MP_KFLAG_ORIGINALBLEND); }

int MP_UI_checkKernelIsTonemapping(const char* name) { return hasFlag(name, MP_KFLAG_TONEMAPPING); }

int MP_UI_checkKernelNeedFullSize(const char* name) { return hasFlag(name, MP_KFLAG_FULLSIZE); }

int MP_UI_checkKernelForcesCPU(const char* name) { return MP_RowForcesCPU(MP_FindRegistryKernel(name)); }

int MP_RowForcesCPU(const MP_KernelEntry* k)
{
    if (k == nullptr) return 0;
    switch (k->cpu) {
    case MP_CPU_ALWAYS: return 1;
    case MP_CPU_NEVER: return 0;
    case MP_CPU_ADAPTIVELUM: return MP_UI_GetAdaptiveLumPerPixelMode() > 0 ? 1 : 0;
    case MP_CPU_BENCHMARK: {
        // The flag is read through its pointer on each call, so a measurement stored later counts
        // from the next call on. A benchmark row without a flag may use the device.
        const MP_KernelSpeedFlag* f = MP_FindKernelSpeedFlag(k->name);
        return (f != nullptr && *f->flag != 0) ? 1 : 0;
    }
    }
    return 1;
}

int MP_UI_isKernelExecutionNeeded(const char* name, const MP_Params* params)
{
    return MP_RowExecutionNeeded(MP_FindRegistryKernel(name), params);
}

// One failing condition is enough to need the run. Sharpen with p[0][0] at 0.2 runs; with p[0][0]
// and p[2][0] both at 0.0005 it is skipped.
int MP_RowExecutionNeeded(const MP_KernelEntry* k, const MP_Params* params)
{
    if (k == nullptr || k->idle.count == 0) return 1;
    const MP_Params& rec = recordOrZeros(params);
    for (int i = 0; i < k->idle.count; ++i)
        if (!conditionHolds(k->idle.conditions[i], rec)) return 1;
    return 0;
}

int MP_UI_checkKernelForcesSlowGPUExecution(const char* name, const MP_Params* params)
{
    return MP_RowForcesSlowGPU(MP_FindRegistryKernel(name), params);
}

int MP_RowForcesSlowGPU(const MP_KernelEntry* k, const MP_Params* params)
{
    if (k == nullptr) return 0;
    switch (k->slowGPU) {
    case MP_SLOWGPU_NONE: return 0;
    case MP_SLOWGPU_TWO: return 2;
    case MP_SLOWGPU_QUALITY: {
        // Adding 0.1 keeps a ninth step stored slightly low from dropping to the step below: 7/9
        // gives 7.1, so q is 7 and the answer 8. A null record gives q 0 and 64.
        const int q = truncToInt(9.0f * recordOrZeros(params).p[1][0] + 0.1f);
        if (q <= 1) return 64;
        if (q <= 3) return 32;
        if (q <= 5) return 16;
        if (q <= 7) return 8;
        return 4;
    }
    }
    return 0;
}

int MP_UI_getMaxPixelPerKernel(const char* name, const MP_Params* params)
{
    return MP_RowMaxPixelPerKernel(MP_FindRegistryKernel(name), params);
}

int MP_RowMaxPixelPerKernel(const MP_KernelEntry* row, const MP_Params* params)
{
    const MP_Params& rec = recordOrZeros(params);
    const int k = truncToInt(static_cast<float>(MP_RowKernelSize(row, &rec)) * rec.unit_kernel_multiplier);
    int n;
    if (k <= 2)
        n = 128;
    else if (k <= 10)
        n = 112;
    else if (k <= 20)
        n = 96;
    else if (k <= 30)
        n = 88;
    else if (k <= 50)
        n = 80;
    else if (k <= 70)
        n = 72;
    else if (k <= 110)
        n = 64;
    else if (k <= 150)
        n = 56;
    else if (k <= 250)
        n = 48;
    else if (k <= 350)
        n = 40;
    else if (k <= 450)
        n = 36;
    else
        n = 32;
    // An exponent of 1 keeps n and 0 halves it: size 50 at multiplier 1 gives 80, then 40. A
    // slow-GPU demand replaces the result, and the clamp to 2..256 comes last.
    if (k > 2) n = truncToInt(static_cast<float>(n) * (1.0f + rec.kernel_exponent) * 0.5f);
    const int slow = MP_RowForcesSlowGPU(row, &rec);
    if (slow > 0) n = slow;
    if (n < 2) n = 2;
    if (n > 256) n = 256;
    // The pack factor comes from the settings, so the product is formed in 64 bits and then held
    // to the int range.
    const std::int64_t pixels = static_cast<std::int64_t>(n) * MP_UI_GetPixelPerKernelPack();
    if (pixels > INT_MAX) return INT_MAX;
    if (pixels < INT_MIN) return INT_MIN;
    return static_cast<int>(pixels);
}

int MP_CopyKernelName(char* dst, std::size_t dstSize, const char* name)
{
    if (dst == nullptr || dstSize == 0) return MP_ZEROPOINTER;
    if (name == nullptr) {
        dst[0] = '\0';
        return 0;
    }
    // Never reads further into name than dstSize characters.
    std::size_t length = 0;
    while (length < dstSize && name[length] != '\0') ++length;
    // A length equal to dstSize means no terminator was met. With 4 bytes, "abc" has length 3 and
    // fits; "abcd" reaches 4, is stored as "abc" and returns 0.
    const bool fits = length < dstSize;
    const std::size_t copied = fits ? length : dstSize - 1;
    std::memcpy(dst, name, copied);
    dst[copied] = '\0';
    return fits ? 1 : 0;
}
