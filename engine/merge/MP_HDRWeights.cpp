// Per-pixel weight operators: average and the six table ("Fast") operators.
#include "MP_HDRWeights.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "MP_Maths.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// Pass variables of this file's passes (one driver runs at a time).
struct TaskParamsV {
    int width;
    int height;
    const unsigned short* src;
    unsigned short* dst;
    unsigned short* weighttable;  // 65,536 encoded weights in the scratch buffer
    unsigned short average;       // the constant weight of "Durchschnitt"
    float e;                      // luminance exponent p[5][0]
    float p3;                     // day-night target p[3][0]
    float G;                      // exposure gain
    float b;                      // bilateral exponent
    MP_HDRLumWeights lum14;       // luminance weights of L14
    MP_HDRLumWeights lum16;       // luminance weights of L16 (scale 16384)
};

// Size in bytes of the table that runTableOperator requests from the scratch buffer; the table
// pass and the weight pass both rely on it holding one entry for each 16-bit value.
constexpr std::uint64_t kWeightTableBytes = MP_HDR_TABLE_SIZE * sizeof(unsigned short);

inline float q16(int i) { return static_cast<float>(i) / 65535.0f; }

// The cast is unchecked, so a task of this file may only be started with a record whose vparams
// points to this file's TaskParamsV. That structure is a local of the driver and has to outlive
// the passes that read it.
inline const TaskParamsV& vars(const TaskFuncParams& t) { return *static_cast<const TaskParamsV*>(t.vparams); }

// Validates a driver's arguments; MP_SUCCESS when it may run.
int checkArguments(int width, int height, const unsigned short* src, const unsigned short* dst, const MP_Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (MP_HDRPixelCount(width, height) < 0) return MP_NORESOLUTION;
    return MP_SUCCESS;
}

// The weight parameters every table operator uses: the pass variables of one call, which its
// bands read through their task record.
TaskParamsV readParameters(int width, int height, const unsigned short* src, unsigned short* dst,
                           const MP_Params* params)
{
    // Value initialisation leaves weighttable null and average 0; a driver that needs one of them
    // sets it before it builds the pass record.
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.src = src;
    v.dst = dst;
    v.e = params->p[5][0];
    v.p3 = params->p[3][0];
    v.G = MP_HDRExposureGain(params);
    v.b = MP_HDRBilateralExponent(params);
    // The two luminance weightings differ in scale: the L14 lookup uses lum14, while the
    // colour-difference operator uses lum16, whose products it shifts right by 14 bits.
    v.lum14 = MP_HDRMakeLumWeights(params, 16383);
    v.lum16 = MP_HDRMakeLumWeights(params, 16384);
    return v;
}

// Table pass body: entry i of the weight table is the encoded weight F(i).
template <float (*F)(const TaskParamsV&, int)>
void tableBand(TaskFuncParams t)
{
    // Here the band limits count table entries, not picture rows, since the pass runs with
    // MP_HDR_TABLE_SIZE as its height. Each band writes its own entries, so the bands need no
    // locking. F is a template argument, which gives each operator its own loop without a call
    // through a pointer.
    const TaskParamsV& v = vars(t);
    for (int i = t.y_start; i < t.y_end; ++i) v.weighttable[i] = MP_HDREncodeWeight(F(v, i));
}

// Weight pass bodies: each pixel reads the table at its luminance L14 or at its brightest channel.
void weightBandL14(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    // The row offsets are computed in size_t, because y * width * 3 can exceed an int for large
    // pictures.
    const std::size_t w = static_cast<std::size_t>(v.width);
    const MP_HDRLumWeights lum = v.lum14;
    const unsigned short* table = v.weighttable;
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* s = v.src + static_cast<std::size_t>(y) * w * 3;
        unsigned short* d = v.dst + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3) d[x] = table[MP_HDRLuminance(lum, s[0], s[1], s[2])];
    }
}

void weightBandMax(TaskFuncParams t)
{
    // Same walk as weightBandL14 with another lookup key. The brightest channel is itself a 16-bit
    // value, so it indexes the 65,536 entries directly and needs no luminance weights.
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    const unsigned short* table = v.weighttable;
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* s = v.src + static_cast<std::size_t>(y) * w * 3;
        unsigned short* d = v.dst + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3) d[x] = table[std::max(s[0], std::max(s[1], s[2]))];
    }
}

// Table entries of the operators.
float entryEntropy(const TaskParamsV& v, int i) { return MP_HDRWeightFastEntropy(q16(i), v.e, v.p3, v.G); }
// Takes the raw entry number instead of q16(i), since the weight function applies its own small
// offset before dividing by 65535.
float entryMaxEntropy(const TaskParamsV& v, int i) { return MP_HDRWeightFastMaxEntropy(i, v.e, v.p3, v.G); }
float entryAbsDist(const TaskParamsV& v, int i) { return MP_HDRWeightFastAbsDist(q16(i), v.e, v.p3, v.G); }
float entryDistance(const TaskParamsV& v, int i) { return MP_HDRWeightFastDistance(q16(i), v.e, v.b, v.p3, v.G); }

// The common driver of the scratch-table operators: table pass, then weight pass.
int runTableOperator(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params,
                     MP_TaskFunc tablePass, MP_TaskFunc weightPass)
{
    // The steps depend on each other: arguments are checked before src, dst or params is used, the
    // table pointer goes into v before the pass record is built, and the table pass has to finish
    // before the weight pass looks anything up. The scratch buffer must not be requested again
    // until the weight pass is done, because the table lives in it.
    const int status = checkArguments(width, height, src, dst, params);
    if (status != MP_SUCCESS) return status;
    TaskParamsV v = readParameters(width, height, src, dst, params);
    auto* table = static_cast<unsigned short*>(MP_UpdateBuffer(kWeightTableBytes));
    if (table == nullptr) return MP_OUTOFMEMORY;
    v.weighttable = table;
    const TaskFuncParams base = MP_HDRPassRecord(v, params);
    // An unfinished table must never reach the weight pass: the map stays untouched.
    const int tables = MP_HDRRunOneBatch(tablePass, base, MP_HDR_TABLE_SIZE);
    if (tables != MP_SUCCESS) return tables;
    return MP_HDRRunBatched(weightPass, base, height);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Weight functions

float MP_HDRWeightFastEntropy(float q, float e, float p3, float G)
{
    // The weight falls with the distance of l from the target p3 and reaches 0 at l = 1. With q =
    // 0.25, e = 1, p3 = 0.5 and G = 1 it is 0.75 * 0.75 = 0.5625, which is stored as 36863.
    const float l = MP_pow(q, e);
    return (1.0f - MP_fabs(p3 - l)) * MP_fabs(1.0f - l) * e * G;
}

float MP_HDRWeightFastMaxEntropy(int i, float e, float p3, float G)
{
    // The offset keeps l above 0 for entry 0, where log2 would otherwise have no finite value, and
    // the factor 0.999 keeps l just below 1 for entry 65535, so white gets a small positive E
    // instead of 0. For l = 0.5, E is 0.5.
    const float l = MP_pow((0.999f * static_cast<float>(i) + 0.001f) / 65535.0f, e);
    const float E = -l * MP_log2(l);
    return (1.0f - MP_fabs(p3 - E)) * E * G;
}

float MP_HDRWeightFastAbsDist(float q, float e, float p3, float G)
{
    // The zero of |c - q| lies at c, which is at least 1 for a target p3 that is not negative;
    // white then reaches 0 only for p3 = 0. Here e is a plain factor and not an exponent. With p3
    // = 0.5 and e = G = 1, c is 1.25, so q = 0.5 gives 0.75 / 1.25 = 0.6 and q = 1 gives 0.5 *
    // 0.25 / 1.25 = 0.1.
    const float c = 1.0f + p3 / 2.0f;
    return (1.0f - MP_fabs(p3 - q)) * G * MP_fabs(c - q) * e / c;
}

float MP_HDRWeightFastDistance(float q, float e, float b, float p3, float G)
{
    const float l = MP_pow(q, e);
    // For l from 0 to 1 the argument of log2 stays between 1 and 2, so the base of the power is
    // never negative. Mid grey, l = 0.5, gives 1, black and white give 0, and l = 0.25 gives
    // log2(1.5), about 0.585, before the exponent b.
    const float v = MP_pow(MP_log2(2.0f - 2.0f * MP_fabs(0.5f - l)), b);
    return (1.0f - MP_fabs(p3 - v)) * v * G;
}

// ---------------------------------------------------------------------------------------------
// Pass bodies

namespace {

void MP_Task_calcPixelHDRaverage(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    // The end pointer is the start of row y_end, so the band writes whole rows up to but not
    // including that one.
    std::fill(v.dst + static_cast<std::size_t>(t.y_start) * w, v.dst + static_cast<std::size_t>(t.y_end) * w,
              v.average);
}

void MP_TaskPre1_calcPixelFastHDRentropy(TaskFuncParams t) { tableBand<entryEntropy>(t); }
void MP_Task_calcPixelFastHDRentropy(TaskFuncParams t) { weightBandL14(t); }
void MP_TaskPre1_calcPixelFastHDRmaxentropy(TaskFuncParams t) { tableBand<entryMaxEntropy>(t); }
void MP_Task_calcPixelFastHDRmaxentropy(TaskFuncParams t) { weightBandMax(t); }
void MP_TaskPre1_calcPixelFastHDRabsdist(TaskFuncParams t) { tableBand<entryAbsDist>(t); }
void MP_Task_calcPixelFastHDRabsdist(TaskFuncParams t) { weightBandL14(t); }
// Builds the same table as the absolute-distance operator; the two differ only in the weight pass,
// which looks up the brightest channel here and L14 there.
void MP_TaskPre1_calcPixelFastHDRrgbabsdist(TaskFuncParams t) { tableBand<entryAbsDist>(t); }
void MP_Task_calcPixelFastHDRrgbabsdist(TaskFuncParams t) { weightBandMax(t); }
void MP_TaskPre1_calcPixelFastHDRdistance(TaskFuncParams t) { tableBand<entryDistance>(t); }
void MP_Task_calcPixelFastHDRdistance(TaskFuncParams t) { weightBandL14(t); }

// "Farbmix" tables: MP_temp_table[i] = q^b, MP_temp2_table[i] = (1 - |p3 - q^e|) * G.
void MP_TaskPre1_calcPixelFastHDRrgrbgb(TaskFuncParams t)
{
    // Two tables are needed because the weight pass reads them at different positions, the colour
    // difference C and the luminance Y. Both are shared work tables, so another pass that uses
    // them may not run until the weight pass has finished.
    const TaskParamsV& v = vars(t);
    for (int i = t.y_start; i < t.y_end; ++i) {
        const float q = q16(i);
        MP_temp_table[i] = MP_pow(q, v.b);
        MP_temp2_table[i] = (1.0f - MP_fabs(v.p3 - MP_pow(q, v.e))) * v.G;
    }
}

// "Farbmix" weights: each channel difference weighted by the luminance weight of the channel it
// does not involve; grey pixels get 0^b = 0 (stored 1).
void MP_Task_calcPixelFastHDRrgrbgb(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    const MP_HDRLumWeights k = v.lum16;
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* s = v.src + static_cast<std::size_t>(y) * w * 3;
        unsigned short* d = v.dst + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3) {
            // The channels are widened to 64 bits so that the three weighted differences can be
            // multiplied and added without overflowing an int.
            const std::int64_t R = s[0], G = s[1], B = s[2];
            const std::int64_t rb = R > B ? R - B : B - R;
            const std::int64_t rg = R > G ? R - G : G - R;
            const std::int64_t gb = G > B ? G - B : B - G;
            // The shift removes the weights' scale of 16384, and the mask keeps C inside the
            // 65,536 entries. With weights r = 4096, g = 8192, b = 4096 and the pixel (1000, 400,
            // 400), the differences are rb = 600, rg = 600 and gb = 0, so C = (8192 * 600 + 4096 *
            // 600) >> 14 = 450.
            const int C = static_cast<int>((k.g * rb + k.b * rg + k.r * gb) >> 14) & 0xFFFF;
            const int Y = MP_HDRLuminance(k, s[0], s[1], s[2]);
            d[x] = MP_HDREncodeWeight(MP_temp_table[C] * MP_temp2_table[Y]);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Drivers

int MP_calcPixelHDRaverage(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    const int status = checkArguments(width, height, src, dst, params);
    if (status != MP_SUCCESS) return status;
    TaskParamsV v = readParameters(width, height, src, dst, params);
    // The clamp maps slider values outside 0 to 1 onto the ends: 0 is stored as 1, 0.5 as 32768
    // and 1 as 65535. Since the lowest stored value is 1, the pixel still counts in a weight sum.
    v.average = MP_HDREncodeWeight(MP_clamp(params->p[2][0], 0.0f, 1.0f));
    return MP_HDRRunBatched(MP_Task_calcPixelHDRaverage, MP_HDRPassRecord(v, params), height);
}

int MP_calcPixelFastHDRentropy(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return runTableOperator(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRentropy,
                            MP_Task_calcPixelFastHDRentropy);
}

int MP_calcPixelFastHDRmaxentropy(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    return runTableOperator(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRmaxentropy,
                            MP_Task_calcPixelFastHDRmaxentropy);
}

int MP_calcPixelFastHDRabsdist(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return runTableOperator(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRabsdist,
                            MP_Task_calcPixelFastHDRabsdist);
}

int MP_calcPixelFastHDRrgbabsdist(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    return runTableOperator(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRrgbabsdist,
                            MP_Task_calcPixelFastHDRrgbabsdist);
}

int MP_calcPixelFastHDRdistance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    return runTableOperator(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRdistance,
                            MP_Task_calcPixelFastHDRdistance);
}

int MP_calcPixelFastHDRrgrbgb(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    const int status = checkArguments(width, height, src, dst, params);
    if (status != MP_SUCCESS) return status;
    TaskParamsV v = readParameters(width, height, src, dst, params);
    const TaskFuncParams base = MP_HDRPassRecord(v, params);
    // The weight pass multiplies entries of both tables, so it may only start once this pass has
    // filled them completely; a cancelled table pass returns here with the map unchanged.
    const int tables = MP_HDRRunOneBatch(MP_TaskPre1_calcPixelFastHDRrgrbgb, base, MP_HDR_TABLE_SIZE);
    if (tables != MP_SUCCESS) return tables;
    return MP_HDRRunBatched(MP_Task_calcPixelFastHDRrgrbgb, base, height);
}
