// CPostProcessing: the operator stack run over the work buffer. Each active operator becomes one
// or more kernel runs by name; around them the pipeline adds a smoothing pre-pass, a black and
// white point pass, the tone-mapping repetitions and the denoise variants, and tells the kernel
// runner when the picture must travel between host and device memory.
#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "CExposureSeries.h"
#include "CPostProcessing.h"
#include "CProgress.h"
#include "IPostProcessingEnvironment.h"
#include "MP_KernelRegistry.h"
#include "MP_LuminanceStats.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "PostProcessingRows.h"

namespace {

using namespace PostProcessingRows;

constexpr int kCategoryStack = 5;
const char* const kLocalContrast = "MP_calcPixelLocalContrast";
const char* const kBWPoint = "MP_calcPixelbwpoint";

bool forcesCpu(const char* kernel) { return MP_UI_checkKernelForcesCPU(kernel) == 1; }

// Rows 0 .. n - 1 of params from the operator's parameters (at most the record's 11 rows).
void copyParameters(const SOperator& op, MP_Params* params)
{
    // Rows the operator does not have keep what the record held before, so the callers zero or
    // fill the record first.
    const int rows = std::min<int>(static_cast<int>(op.m_vParameters.size()), MP_MAX_PARAMETER);
    for (int r = 0; r < rows; ++r) std::memcpy(params->p[r], op.m_vParameters[r].m_afValues, sizeof(params->p[r]));
}

}  // namespace

// Asks the registry with a record that is zero except for the operator's own rows.
// ProcessOperators uses the answer only to plan transfers and hands the main kernel to the runner
// either way.
bool CPostProcessing::IsMainKernelNeeded(const SOperator& op) const
{
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    copyParameters(op, &params);
    const QByteArray kernel = op.m_sKernel.toLatin1();
    return MP_UI_isKernelExecutionNeeded(kernel.constData(), &params) != 0;
}

// Finds the first kernel that follows operator i, testing each later active operator in the order
// its kernels run: smoothing, main kernel, black and white point. The answer serves as the
// download flag of operator i's last run, so this order must stay the same as in ProcessOperators.
bool CPostProcessing::IsNextKernelCPU(unsigned int i) const
{
    for (int k = static_cast<int>(i) + 1; k < m_vOperators.size(); ++k) {
        const SOperator& op = m_vOperators[k];
        if (!op.m_bActive) continue;
        if (op.m_iPrecalcSmooth > 0) return forcesCpu(kLocalContrast);
        if (IsMainKernelNeeded(op)) return forcesCpu(op.m_sKernel.toLatin1().constData());
        if (op.m_bCalcBW) return forcesCpu(kBWPoint);
    }
    // Nothing follows, so the finished picture has to come back to host memory.
    return true;
}

// The mirror of IsNextKernelCPU: walks back from operator i - 1 and tests each operator's kernels
// in reverse order of running. The answer serves as the upload flag of operator i's first run.
bool CPostProcessing::IsLastKernelCPU(unsigned int i) const
{
    for (int k = std::min<int>(static_cast<int>(i), m_vOperators.size()) - 1; k >= 0; --k) {
        const SOperator& op = m_vOperators[k];
        if (!op.m_bActive) continue;
        if (op.m_bCalcBW) return forcesCpu(kBWPoint);
        if (IsMainKernelNeeded(op)) return forcesCpu(op.m_sKernel.toLatin1().constData());
        if (op.m_iPrecalcSmooth > 0) return forcesCpu(kLocalContrast);
    }
    // Nothing ran before, so the picture is still in host memory and the first kernel has to
    // upload it.
    return true;
}

// Runs the active operators in list order, each reading and writing the same buffer. Upload is set
// when the kernel before ran on the CPU, download when the one after will, so neighbouring device
// kernels pass the picture on without a transfer. A kernel added or moved here needs the same
// change in IsNextKernelCPU and IsLastKernelCPU.
void CPostProcessing::ProcessOperators(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short* buffer,
                                       QSize size, unsigned short* original)
{
    IPostProcessingEnvironment& env = IPostProcessingEnvironment::current();
    const unsigned w = static_cast<unsigned>(size.width());
    const unsigned h = static_cast<unsigned>(size.height());
    const bool full = !preview;
    int active = 0;
    for (const SOperator& op : m_vOperators) active += op.m_bActive ? 1 : 0;
    // Each active operator gets 1/n of the progress; the lower bound of 1 avoids a division by
    // zero when none is active.
    const float n = static_cast<float>(std::max(active, 1));
    int done = 0;

    MP_Params P;
    MP_Params Q;
    // One kernel run over the buffer; a preview run reports no progress.
    const auto run = [&](const char* kernel, void* source, float start, float share, bool upload, bool download) {
        env.runKernel(kernel, w, h, source, buffer, 6, 6, &P, full ? kCategoryStack : -1, full ? start : 0.0f,
                      full ? share : 0.0f, upload, download);
    };

    for (int i = 0; i < m_vOperators.size(); ++i) {
        const SOperator& op = m_vOperators[i];
        if (!op.m_bActive) continue;
        const QByteArray kernelName = op.m_sKernel.toLatin1();
        const char* kernel = kernelName.constData();
        const unsigned index = static_cast<unsigned>(i);

        // Q keeps the operator's own rows untouched for the whole turn, while P is the working
        // record that the passes below overwrite.
        std::memset(&Q, 0, sizeof(Q));
        copyParameters(op, &Q);
        const int gi = MP_UI_getKernelGeometryIndex(kernel);
        StandardRecord(&P, fullWidth, fullHeight, size);
        if (op.m_bReadBWPoint)
            MP_UI_GetMinMaxLuminance(buffer, &P.lummin, &P.lummax, static_cast<float>(w), static_cast<float>(h));

        const bool mainNeeded = IsMainKernelNeeded(op);
        float pre = 0.0f;
        if (op.m_iPrecalcSmooth > 0) {
            clearRows(&P);
            P.p[0][0] = 0.05f;
            P.p[1][0] = 0.0f;
            static const float kCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
            std::memcpy(P.p[2], kCurve, sizeof(kCurve));
            P.p[3][0] = 0.0f;
            P.p[3][1] = 100.0f;
            // The pre-pass borrows its geometry from the operator: for gi = 4 it takes value 1 of
            // row 3 and all of row 4. With gi = 0 there is no row before it, so the 100 set above
            // stays.
            if (gi > 0) {
                P.p[3][1] = Q.p[gi - 1][1];
                std::memcpy(P.p[4], Q.p[gi], sizeof(P.p[4]));
            } else if (gi == 0) {
                std::memcpy(P.p[4], Q.p[0], sizeof(P.p[4]));
            }
            // The kernel after the smoothing is the main one if it is needed, else the black and
            // white point pass, else the next operator's; that one decides whether the picture is
            // downloaded.
            const bool download = mainNeeded     ? forcesCpu(kernel)
                                  : op.m_bCalcBW ? forcesCpu(kBWPoint)
                                                 : IsNextKernelCPU(index);
            run(kLocalContrast, buffer, static_cast<float>(done) / n, 0.5f / n, IsLastKernelCPU(index), download);
            pre = 0.5f;
        }
        copyParameters(op, &P);
        // With four active operators, the second one's smoothing covers 0.25 to 0.375. The main
        // part then starts at (1 + 0.5) / 4 = 0.375 and has a share of 0.5 / 4 = 0.125.
        const float base = (static_cast<float>(done) + pre) / n;
        const float share = (1.0f - pre) / n;
        if (full) CProgress::AddMessage(kCategoryStack, op.m_sName, 0, base);
        const bool U = op.m_iPrecalcSmooth > 0 ? forcesCpu(kLocalContrast) : IsLastKernelCPU(index);
        const bool D = op.m_bCalcBW ? forcesCpu(kBWPoint) : IsNextKernelCPU(index);

        // The series' depth map reaches the kernels; without a series, a single black pixel.
        static unsigned short kNoDepth[3] = {0, 0, 0};
        if (m_pAccordingExposureSeries) {
            P.depthmapwidth = m_pAccordingExposureSeries->m_iDepthMapWidth;
            P.depthmapheight = m_pAccordingExposureSeries->m_iDepthMapHeight;
            P.depthmap = m_pAccordingExposureSeries->m_pusDepthMap;
        } else {
            P.depthmapwidth = 1;
            P.depthmapheight = 1;
            P.depthmap = kNoDepth;
        }
        const int t = MP_UI_GetTM3dIterations();

        if (MP_UI_checkKernelIsTonemapping(kernel)) {
            const int m = MP_UI_GetTonemappingMultipleMode();
            // The units add up to 20 - m for the first run, m for the repetitions, 2t for the
            // sharpen and denoise pairs and 1 for the closing sharpen. For t = 2 and m = 1 that is
            // 19 + 1 + 4 + 1 = 25.
            const float steps = static_cast<float>(2 * t + 21);
            const float unit = share / steps;
            // Taken before the repetitions set rows 3 and 4 to zero, as the sharpen passes still
            // need it.
            const float edge = std::max(P.p[3][0], P.p[4][0]);
            if (m > 0) {
                const float x = P.p[1][0];
                // Lowers the middle of the range and leaves 0 and 1 where they are: 0.5 becomes
                // 0.25 + 0.5 * 0.153, about 0.33.
                P.p[1][0] = x * (1.0f - x) + x * std::pow(x, 2.71f);
            }
            run(kernel, buffer, base, static_cast<float>(20 - m) * unit, U, D && t == 0 && m == 0);
            const int adaptive = MP_UI_GetAdaptiveLumPerPixelMode();
            // This mode is a shared setting, switched off for the repetitions only. An early exit
            // from the loop would have to restore it too.
            MP_UI_SetAdaptiveLumPerPixelMode(0);
            const bool A = adaptive != 0;
            for (int l = 0; l < m; ++l) {
                P.p[0][0] = 0.0f;
                // Each repetition halves the distance to 0.5, building on the last value: 0.3
                // becomes 0.4, then 0.45.
                P.p[1][0] = 0.5f * P.p[1][0] + 0.25f;
                P.p[3][0] = 0.0f;
                P.p[4][0] = 0.0f;
                std::memcpy(P.p[7], Q.p[7], sizeof(P.p[7]));
                run(kernel, buffer, base + static_cast<float>(20 - m + l) * unit, unit, A,
                    A || (D && l == m - 1 && t == 0));
            }
            MP_UI_SetAdaptiveLumPerPixelMode(adaptive);
            if (t > 0) {
                // Scales the passes so that the value rises evenly with j. For t = 2, f is 2 * 1.7
                // = 3.4 and the two passes get about 0.29 and 0.59.
                const float f = static_cast<float>(t) * ((static_cast<float>(t) - 2.0f) / -18.0f + 1.7f);
                for (int j = 1; j <= t; ++j) {
                    P.p[0][0] = edge;
                    P.p[1][0] = static_cast<float>(j) / f;
                    std::memcpy(P.p[2], Q.p[7], sizeof(P.p[2]));
                    run("MP_calcPixelSubSharpen", buffer, base + static_cast<float>(20 + 2 * (j - 1)) * unit, unit, A,
                        A);
                    std::memcpy(P.p[2], Q.p[7], sizeof(P.p[2]));
                    run("MP_calcPixelSubDeNoiseAverage", buffer, base + static_cast<float>(21 + 2 * (j - 1)) * unit,
                        unit, A, A);
                }
                std::memcpy(P.p[2], Q.p[7], sizeof(P.p[2]));
                run("MP_calcPixelSubSharpen", buffer, base + steps * unit, unit, A, D || A);
            }
        } else if (MP_UI_checkKernelIsOriginalBlend(kernel)) {
            // Without the unprocessed copy the dispatcher refuses the missing source and the
            // buffer stays as it is.
            run(kernel, original, base, share, U, D);
        } else if (full && op.m_sKernel == QLatin1String("MP_calcPixelDeNoiseLumHD")) {
            // setLayer changes P for the first run, so the copy brings the operator's values back
            // before the second, weaker run. Both runs use the same kernel, so nothing is
            // transferred between them. A preview does not come here and makes a single plain run.
            const MP_Params copy = P;
            setLayer(&P, 3, 100.0f);
            run(kernel, buffer, base, 0.75f * share, U, false);
            P = copy;
            P.p[0][0] *= 0.33333f;
            P.p[1][0] *= 0.5f;
            run(kernel, buffer, base + 0.75f * share, 0.25f * share, false, D);
        } else if (full && op.m_sKernel == QLatin1String("MP_calcPixelDeNoiseLumUHD")) {
            const char* hd = "MP_calcPixelDeNoiseLumHD";
            // The two runs use different kernels, so the picture travels between them only when
            // one is forced to the CPU and the other is not.
            const bool c = forcesCpu(kernel) != forcesCpu(hd);
            const MP_Params copy = P;
            setLayer(&P, 3, 100.0f);
            run(kernel, buffer, base, 0.75f * share, U, c);
            P = copy;
            P.p[0][0] *= 0.33333f;
            // Moves the value a quarter of the way towards 1, so 0.4 becomes 0.55.
            P.p[1][0] = 0.75f * P.p[1][0] + 0.25f;
            run(hd, buffer, base + 0.75f * share, 0.25f * share, c, D);
        } else if (full && op.m_sKernel == QLatin1String("MP_calcPixelDeNoiseLumIterHD")) {
            const MP_Params copy = P;
            // Row 2 gives the upper limit of runs: 0 allows 1, 0.5 allows 100 and 1 allows 200.
            const int c = static_cast<int>(199.0f * P.p[2][0] + 1.0f);
            const float s = P.p[0][0];
            const float q = P.p[1][0];
            // Keeps the last run whose strength is still above 0.001, within the limit c. A
            // strength of 0.01 ends at run 67, since 0.01 * 0.9659^66 is just above the threshold.
            // With strength 0 no j passes and one run remains.
            int runs = 1;
            for (int j = 1; j <= c; ++j)
                if (s * std::pow(0.9659f, static_cast<float>(j - 1)) > 0.001f) runs = j;
            // Run j starts at j steps, so the extra step lets the last run end exactly at base +
            // share.
            const float step = share / static_cast<float>(runs + 1);
            for (int j = 1; j <= runs; ++j) {
                // Strengths are computed from the saved values, not from the run before, so the
                // restored copy also drops the layer change that all but the last run make.
                P = copy;
                P.p[0][0] = s * std::pow(0.9659f, static_cast<float>(j - 1));
                P.p[1][0] = q * std::pow(0.5f, static_cast<float>(j - 1));
                if (j < runs) setLayer(&P, 4, 100.0f);
                run(kernel, buffer, base + static_cast<float>(j) * step, step, j == 1 && U, j == runs && D);
                C_AddMessage(kCategoryStack, base + static_cast<float>(j) * step);
            }
        } else {
            run(kernel, buffer, base, share, U, D);
        }

        if (op.m_bCalcBW) {
            // The kernel before this pass is the main one if it was needed, else the smoothing,
            // else the last kernel of an earlier operator.
            const bool upload = mainNeeded                ? forcesCpu(kernel)
                                : op.m_iPrecalcSmooth > 0 ? forcesCpu(kLocalContrast)
                                                          : IsLastKernelCPU(index);
            clearRows(&P);
            MP_UI_GetMinMaxLuminance(buffer, &P.lummin, &P.lummax, static_cast<float>(w), static_cast<float>(h));
            // Category -1 makes this pass report no progress, as in a preview; the message below
            // closes the operator's share.
            env.runKernel(kBWPoint, w, h, buffer, buffer, 6, 6, &P, -1, 0.0f, 0.0f, upload, IsNextKernelCPU(index));
        }
        // Counts active operators only, matching n, so the last one brings the progress to 1.
        ++done;
        if (full) C_AddMessage(kCategoryStack, static_cast<float>(done) / n);
    }
}
