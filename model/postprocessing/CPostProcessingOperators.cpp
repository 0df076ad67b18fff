// CPostProcessing: the operator stack run over the work buffer. Each active operator becomes the
// kernel calls of its engine recipe (MP_RunRecipe: the tone-mapping repetitions, the denoise
// variants, or its own kernel once); around them the pipeline adds a smoothing pre-pass and a black
// and white point pass, and tells the kernel runner when the picture travels between host and
// device memory, as planned once for the whole stack (MP_PlanHandover).
#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <vector>

#include "CExposureSeries.h"
#include "CPostProcessing.h"
#include "CProgress.h"
#include "IPostProcessingEnvironment.h"
#include "MP_KernelRegistry.h"
#include "MP_LuminanceStats.h"
#include "MP_Params.h"
#include "MP_Recipes.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "PostProcessingRows.h"

namespace {

using namespace PostProcessingRows;

constexpr int kCategoryStack = 5;
const char* const kLocalContrast = "MP_calcPixelLocalContrast";
const char* const kBWPoint = "MP_calcPixelbwpoint";

// Rows 0 .. n - 1 of params from the operator's parameters (at most the record's 11 rows).
void copyParameters(const SOperator& op, MP_Params* params)
{
    const int rows = std::min<int>(static_cast<int>(op.m_vParameters.size()), MP_MAX_PARAMETER);
    for (int r = 0; r < rows; ++r) std::memcpy(params->p[r], op.m_vParameters[r].m_afValues, sizeof(params->p[r]));
}

}  // namespace

bool CPostProcessing::IsMainKernelNeeded(const SOperator& op) const
{
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    copyParameters(op, &params);
    const QByteArray kernel = op.m_sKernel.toLatin1();
    return MP_UI_isKernelExecutionNeeded(kernel.constData(), &params) != 0;
}

void CPostProcessing::ProcessOperators(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short* buffer,
                                       QSize size, unsigned short* original, const SStackRun& run)
{
    const unsigned w = static_cast<unsigned>(size.width());
    const unsigned h = static_cast<unsigned>(size.height());
    const bool full = !preview;
    int active = 0;
    for (const SOperator& op : m_vOperators) active += op.m_bActive ? 1 : 0;
    const float n = static_cast<float>(std::max(active, 1));

    // The stack is walked twice: a dry walk lists its steps (kernel calls and reads of the picture
    // in host memory), from which the hand-over of the picture between host and device is planned
    // once; the second walk runs the steps with their planned hand-over. Both walks make the same
    // steps: the recipes decide their calls by rows and settings, never by pixels.
    std::vector<MP_RunStep> steps;
    std::vector<MP_Handover> handover;
    bool execute = false;
    std::size_t next = 0;
    MP_Params P;
    MP_Params Q;
    // One kernel call over the buffer; a preview run reports no progress.
    const auto call = [&](const char* kernel, void* source, MP_Params* params, int category, float start,
                          float share) {
        const bool otherSource = source != buffer;
        if (!execute) {
            steps.push_back(MP_RunStepOf(kernel, params, otherSource));
            return;
        }
        const MP_Handover flags = next < handover.size() ? handover[next] : MP_Handover{};
        ++next;
        runKernel(kernel, w, h, source, buffer, params, full ? category : -1, full ? start : 0.0f, full ? share : 0.0f,
                  flags.upload, flags.download);
    };
    // A look at the picture in host memory between kernel calls.
    const auto hostRead = [&](const auto& read) {
        if (!execute) {
            steps.push_back(MP_STEP_HOST_READ);
            return;
        }
        ++next;
        read();
    };

    // The picture handed out: a host read, so that it is in host memory there.
    const auto captureHere = [&](int i) {
        if (i == run.captureAt && run.capture) hostRead(run.capture);
    };
    const auto walk = [&] {
        int done = 0;
        for (int i = 0; i < m_vOperators.size(); ++i) {
            const SOperator& op = m_vOperators[i];
            if (i < run.first) {  // its result is already in the buffer
                done += op.m_bActive ? 1 : 0;
                continue;
            }
            captureHere(i);
            if (!op.m_bActive) continue;
            const QByteArray kernelName = op.m_sKernel.toLatin1();
            const char* kernel = kernelName.constData();

            std::memset(&Q, 0, sizeof(Q));
            copyParameters(op, &Q);
            const int gi = MP_UI_getKernelGeometryIndex(kernel);
            StandardRecord(&P, fullWidth, fullHeight, size);
            if (op.m_bReadBWPoint)
                hostRead([&] {
                    MP_UI_GetMinMaxLuminance(buffer, &P.lummin, &P.lummax, static_cast<float>(w),
                                             static_cast<float>(h));
                });

            float pre = 0.0f;
            if (op.m_iPrecalcSmooth > 0) {
                clearRows(&P);
                P.p[0][0] = 0.05f;
                P.p[1][0] = 0.0f;
                static const float kCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
                std::memcpy(P.p[2], kCurve, sizeof(kCurve));
                P.p[3][0] = 0.0f;
                P.p[3][1] = 100.0f;
                if (gi > 0) {
                    P.p[3][1] = Q.p[gi - 1][1];
                    std::memcpy(P.p[4], Q.p[gi], sizeof(P.p[4]));
                } else if (gi == 0) {
                    std::memcpy(P.p[4], Q.p[0], sizeof(P.p[4]));
                }
                call(kLocalContrast, buffer, &P, kCategoryStack, static_cast<float>(done) / n, 0.5f / n);
                pre = 0.5f;
            }
            copyParameters(op, &P);
            const float base = (static_cast<float>(done) + pre) / n;
            const float share = (1.0f - pre) / n;
            if (full && execute) CProgress::AddMessage(kCategoryStack, op.m_sName, 0, base);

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

            // Without the unprocessed copy the dispatcher refuses the missing source of an
            // original-blend operator and the buffer stays as it is.
            void* source = MP_UI_checkKernelIsOriginalBlend(kernel) ? static_cast<void*>(original) : buffer;
            MP_RunRecipe(kernel, P, full, [&](const MP_RecipeCall& c) {
                call(c.kernel, source, c.params, kCategoryStack, base + c.start * share, c.share * share);
                if (full && execute && c.reportStart) C_AddMessage(kCategoryStack, base + c.start * share);
            });

            if (op.m_bCalcBW) {
                hostRead([&] {
                    clearRows(&P);
                    MP_UI_GetMinMaxLuminance(buffer, &P.lummin, &P.lummax, static_cast<float>(w),
                                             static_cast<float>(h));
                });
                call(kBWPoint, buffer, &P, -1, 0.0f, 0.0f);
            }
            ++done;
            if (full && execute) C_AddMessage(kCategoryStack, static_cast<float>(done) / n);
        }
        captureHere(static_cast<int>(m_vOperators.size()));
    };
    walk();
    handover = MP_PlanHandover(steps);
    execute = true;
    walk();
}
