// CPostProcessing: the pipeline run over a work buffer (Process, grain, selective
// painting, stencils and the colour-space view).
#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "CExposureSeries.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "CPostProcessingCheckpoints.h"
#include "CProgress.h"
#include "IExposure.h"
#include "IPostProcessingEnvironment.h"
#include "IWindowSettings.h"
#include "MP_ColorMap.h"
#include "MP_KernelRegistry.h"
#include "MP_Display.h"
#include "MP_LuminanceStats.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_Textures.h"
#include "PostProcessingRows.h"

namespace {

using namespace PostProcessingRows;

// Progress categories of the pipeline.
constexpr int kCategoryStack = 5;
constexpr int kCategoryOptimizer1 = 12;
constexpr int kCategoryOptimizer2 = 13;

bool timingOutput() { return MP_UI_GetShowExecuteKernelOutput() != 0; }
bool animation() { return MP_UI_GetAnimMode() == 1; }

std::size_t sampleCount(QSize size)
{
    return static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) * 3u;
}

// A run that ran out of memory says so in the stack's progress category.
void postOutOfMemory()
{
    CProgress::AddMessage(
        kCategoryStack, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
        2);
}

}  // namespace

void CPostProcessing::StandardRecord(MP_Params* params, unsigned fullWidth, unsigned fullHeight, QSize size)
{
    std::memset(params, 0, sizeof(MP_Params));
    params->previewscalingfactor = MP_UI_GetPreviewScalingFactorFromResolution(
        static_cast<int>(fullWidth), static_cast<int>(fullHeight), size.width(), size.height());
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
}

void CPostProcessing::SetProcessData()
{
    IPostProcessingEnvironment& env = IPostProcessingEnvironment::current();
    if (!env.hasOperatorCatalogue()) return;  // without the dock nothing changes
    SetFilmTyp(env.filmTypeIndex());
    m_fFilmTypIntensity = env.filmTypeIntensity();
    m_fFilmTypGraining = env.filmTypeGraining();
}

std::uint64_t CPostProcessing::stackInputKey(unsigned fullWidth, unsigned fullHeight, QSize size) const
{
    IPostProcessingEnvironment& env = IPostProcessingEnvironment::current();
    MP_Params record;
    StandardRecord(&record, fullWidth, fullHeight, size);
    CPostProcessingCheckpoints::Key key(MP_UI_GetComputationSettingsKey());
    key << record.previewscalingfactor << record.lumr << record.lumg << record.lumb << record.kernel_exponent
        << record.loopstep << fullWidth << fullHeight << size.width() << size.height();
    // The first optimiser pass reads the denoise switch, its offset and the amount.
    const IPostProcessingEnvironment::OptimizerState optimizer = env.optimizerState();
    key << optimizer.enabled[IPostProcessingEnvironment::OptDenoise]
        << optimizer.offset[IPostProcessingEnvironment::OptDenoise] << optimizer.amount << m_bShowStructureDetection;
    float film[25] = {};
    const bool filmValues = m_iFilmTyp > 0 && env.filmType(m_iFilmTyp, film);
    key << m_iFilmTyp << m_fFilmTypIntensity << m_fFilmTypGraining << filmValues << film;
    // The series' depth map reaches the operators (no series: a black pixel).
    const CExposureSeries* series = m_pAccordingExposureSeries;
    key << (series ? static_cast<const void*>(series->m_pusDepthMap) : nullptr)
        << (series ? series->m_iDepthMapWidth : 0) << (series ? series->m_iDepthMapHeight : 0);
    return key.Value();
}

bool CPostProcessing::Process(CPostProcessingBuffers& buffers, unsigned int fullWidth, unsigned int fullHeight,
                              bool preview)
{
    unsigned short* buffer = buffers.Buffer(preview);
    const QSize size = buffers.Size(preview);
    if (!buffer || size.width() <= 0 || size.height() <= 0) return false;
    IPostProcessingEnvironment& env = IPostProcessingEnvironment::current();
    const bool full = !preview;
    const std::size_t samples = sampleCount(size);

    MP_UI_SetPOIAllowMode(full ? 1 : 0);
    if (full && timingOutput() && !animation()) printLine("BEGIN");
    std::unique_ptr<unsigned short[]> input;
    m_iRunStatus = MP_SUCCESS;
    if (full) {
        MP_ClearBuffer();
        // The input of the run, kept so that a run that does not complete hands it back instead of
        // a half-processed picture; without memory for it the run does not start.
        input.reset(new (std::nothrow) unsigned short[samples]);
        if (!input) {
            postOutOfMemory();
            return false;
        }
        std::memcpy(input.get(), buffer, samples * sizeof(unsigned short));
        MP_UI_SetIsCalculatingMode(1);
        MP_UI_SetIsCalculatingCancelRequest(0);
        env.fullSizeRunStarted();
    }
    SetProcessData();

    const int panorama = MP_UI_GetPanoramaMode();
    if (size.width() < 500 || size.height() < 500) MP_UI_SetPanoramaMode(0);
    const double start = MP_UI_GetActualTime();

    // The unprocessed copy for operators that blend with the original picture.
    std::unique_ptr<unsigned short[]> original;
    for (const SOperator& op : m_vOperators) {
        if (op.m_bActive && MP_UI_checkKernelIsOriginalBlend(op.m_sKernel.toLatin1().constData())) {
            original.reset(new (std::nothrow) unsigned short[samples]);
            if (original)
                std::memcpy(original.get(), buffer, samples * sizeof(unsigned short));
            else
                stepFailed(MP_OUTOFMEMORY);  // the blend would have no original to read
            break;
        }
    }

    const IWindowSettings& windows = IWindowSettings::Get();
    if (windows.OptionsWindow().smartColorspace)
        MP_UI_SetLuminanceRGBFromBuffer(buffer, size.width(), size.height(), 1);
    else
        windows.SetLuminanceRGBBySliderValues();

    // A full-size run of a picture the size of the view starts from what the run before kept when
    // nothing before that point changed: the stack's input (the first optimiser pass and the film
    // type before the stack), or the picture before the operator changed last. A batch run has a
    // new picture every time and keeps nothing.
    CPostProcessingCheckpoints* kept = full && MP_UI_GetIsBatchMode() == 0 && CPostProcessingCheckpoints::Allowed(size)
                                           ? &buffers.Checkpoints()
                                           : nullptr;
    std::vector<std::uint64_t> operatorKeys, chain;
    const CPostProcessingCheckpoints::SPicture* resume = nullptr;
    CPostProcessingCheckpoints::SPicture keptStackInput, keptOperator;
    SStackRun stackRun;
    if (kept) {
        chain.push_back(stackInputKey(fullWidth, fullHeight, size));
        for (const SOperator& op : m_vOperators) {
            operatorKeys.push_back(CPostProcessingCheckpoints::OperatorKey(op));
            chain.push_back((CPostProcessingCheckpoints::Key(chain.back()) << operatorKeys.back()).Value());
        }
        if (kept->SameInput(input.get(), samples)) {
            resume = kept->OperatorPicture(chain);
            if (!resume) resume = kept->StackInput(chain.front());
        }
        // The picture before the first operator that differs from the run before is kept, so that
        // the next change of that operator starts there.
        const int changed = kept->FirstChanged(operatorKeys);
        if (changed >= 1 && (!resume || changed > resume->operatorIndex)) {
            stackRun.captureAt = changed;
            stackRun.capture = [&, changed] {
                CPostProcessingCheckpoints::Capture(keptOperator, chain[std::size_t(changed)], changed, buffer,
                                                    samples, m_fDenoiseEstimate);
            };
        }
    }
    m_fDenoiseEstimate = -1.0f;
    if (resume) {
        CPostProcessingCheckpoints::Restore(*resume, buffer);
        // The steps skipped would have grown the scratch buffer: without that memory the run fails as they would.
        if (resume->scratchBytes > 0 && MP_UpdateBuffer(resume->scratchBytes) == nullptr) stepFailed(MP_OUTOFMEMORY);
        m_fDenoiseEstimate = resume->denoiseEstimate;
        if (m_fDenoiseEstimate >= 0.0f && MP_UI_GetIsBatchMode() == 0)
            env.showOptimizerEstimate(IPostProcessingEnvironment::OptDenoise, m_fDenoiseEstimate);
        if (full && !m_bShowStructureDetection) C_AddMessage(kCategoryOptimizer1, 1.0f);
        stackRun.first = resume->operatorIndex;
        if (timingOutput() && !animation())
            std::printf("Post-Processing from the kept picture before operator %d\n", stackRun.first);
    } else {
        if (full && !m_bShowStructureDetection) {
            ProcessOptimizerPass1(fullWidth, fullHeight, false, buffer, size);
            C_AddMessage(kCategoryOptimizer1, 1.0f);
        }
        if (MP_UI_GetFilmTypeAfterPPMode() == 0) {
            if (timingOutput() && !animation() && full)
                printLine("Prcoess Filmtype (Pre) --------------------------------------------");
            ProcessFilmType(fullWidth, fullHeight, preview, buffer, size);
        }
        if (kept)
            CPostProcessingCheckpoints::Capture(keptStackInput, chain.front(), 0, buffer, samples, m_fDenoiseEstimate);
    }
    if (timingOutput() && !animation() && full)
        printLine("Post-Processing ---------------------------------------------------");
    ProcessOperators(fullWidth, fullHeight, preview, buffer, size, original.get(), stackRun);
    if (full) C_AddMessage(kCategoryStack, 1.0f);

    const bool painterOptimizer = env.selectivePainterOptimizerOn();
    const bool painting = full && MP_UI_GetIsBatchMode() == 0 && MP_UI_GetPPSelectiveCalcMode() != 0;
    if (painterOptimizer && painting) ProcessSelectivePainter(buffer, size);
    if (full && !m_bShowStructureDetection) {
        ProcessOptimizerPass2(fullWidth, fullHeight, false, buffer, size);
        C_AddMessage(kCategoryOptimizer2, 1.0f);
    }
    if (MP_UI_GetFilmTypeAfterPPMode() != 0) {
        if (timingOutput() && !animation() && full)
            printLine("Prcoess Filmtype (Post) -------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, preview, buffer, size);
    }
    if (full) ProcessGrain(fullWidth, fullHeight, buffer, size);
    if (!painterOptimizer && painting) ProcessSelectivePainter(buffer, size);
    if (MP_UI_GetPPStencilCopyMode() != 0) {
        const double stencilStart = MP_UI_GetActualTime();
        env.applyStencils(buffer, size);
        if (MP_UI_GetShowExecuteKernelOutput() == 1) {
            std::printf("%11.4f ms Stencil-Paint()\n", MP_UI_GetActualTime() - stencilStart);
            std::fflush(stdout);
        }
    }
    original.reset();
    if (env.colourSpaceViewOn()) ProcessColourSpaceView(buffer, size);

    const bool cancelled = full && MP_UI_GetIsCalculatingCancelRequest() == 1;
    const bool incomplete = cancelled || m_iRunStatus != MP_SUCCESS;
    if (m_iRunStatus == MP_OUTOFMEMORY) postOutOfMemory();
    // A run that did not complete has not applied the parameters: they stay marked as changed.
    if (full && !incomplete) m_bParametersChanged = false;
    if (kept && !incomplete)
        kept->Commit(input.get(), samples, std::move(keptStackInput), std::move(keptOperator), operatorKeys);
    MP_UI_SetPanoramaMode(panorama);
    if (full && timingOutput() && !animation()) printLine("END");
    const double ms = MP_UI_GetActualTime() - start;
    if (MP_UI_GetShowExecuteKernelOutput() == 1) {
        std::printf("%11.4f ms Process()\n", ms);
        std::fflush(stdout);
    }
    env.reportStatistic(QStringLiteral("m_iHighestPPCalcTime"), static_cast<int>(ms));
    if (full) {
        MP_UI_SetIsCalculatingMode(0);
        if (incomplete) {
            MP_ClearBuffer();
            std::memcpy(buffer, input.get(), samples * sizeof(unsigned short));
            env.fullSizeRunCancelled();
        }
        MP_UI_SetIsCalculatingCancelRequest(0);
    } else if (incomplete) {
        // A scratch growth that failed would refuse that size again.
        MP_ClearBuffer();
    }
    MP_UI_SetPOIAllowMode(0);
    return !incomplete;
}

int CPostProcessing::runKernel(const char* name, unsigned width, unsigned height, void* source, unsigned short* buffer,
                               MP_Params* params, int category, float progressStart, float progressDelta, bool upload,
                               bool download)
{
    if (m_iRunStatus != MP_SUCCESS) return m_iRunStatus;
    const std::uint64_t missing = MP_UI_GetMissingTextureCount();
    const int status = IPostProcessingEnvironment::current().runKernel(
        name, width, height, source, buffer, 6, 6, params, category, progressStart, progressDelta, upload, download);
    // An operator without its texture (a slot whose files are not installed) reports -1 as it does for
    // memory; it leaves the picture as it was, and the run goes on without it.
    if (status != MP_OUTOFMEMORY || MP_UI_GetMissingTextureCount() == missing) stepFailed(status);
    return status;
}

void CPostProcessing::stepFailed(int status)
{
    // A step without memory leaves its part of the picture undone. Other refusals (a picture too
    // small for an operator, a device run that fell back to the CPU) leave the picture to the next step.
    if (m_iRunStatus == MP_SUCCESS && status == MP_OUTOFMEMORY) m_iRunStatus = status;
}

void CPostProcessing::ProcessGrain(unsigned fullWidth, unsigned fullHeight, unsigned short* buffer, QSize size)
{
    IPostProcessingEnvironment& env = IPostProcessingEnvironment::current();
    const IPostProcessingEnvironment::GrainState grain = env.grainState();
    MP_Params params;
    const unsigned w = static_cast<unsigned>(size.width());
    const unsigned h = static_cast<unsigned>(size.height());
    if (grain.analogOn) {
        StandardRecord(&params, fullWidth, fullHeight, size);
        int t = 0;
        for (int button = 1; button < 6; ++button)
            if (grain.analogFormButtons[button]) t = 3 * button;  // a later button wins
        params.p[0][0] = static_cast<float>(t) / 17.0f + 0.000001f;
        params.p[1][0] = grain.analogIso;
        params.p[2][0] = grain.analogSize;
        params.p[3][0] = grain.analogRandom;
        static const float kHighlightsShadows[6] = {1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f};
        static const float kShadows[6] = {1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f};
        static const float kHighlights[6] = {0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f};
        static const float kWhole[6] = {1, 1, 1, 1, 1, 1};
        setCurve(&params, 4,
                 grain.areaHighlightsShadows ? kHighlightsShadows
                 : grain.areaShadows         ? kShadows
                 : grain.areaHighlights      ? kHighlights
                                             : kWhole);
        params.p[5][2] = params.p[5][3] = params.p[5][4] = 1.0f;
        params.p[6][1] = 100.0f;
        runKernel("MP_calcPixelAnalogGrain", w, h, buffer, buffer, &params, kCategoryStack, 0.25f, 0.25f, true, true);
    }
    if (grain.fractalOn) {
        StandardRecord(&params, fullWidth, fullHeight, size);
        params.p[0][0] = grain.fractalIso;
        params.p[1][0] = grain.fractalRandom;
        params.p[2][0] = grain.fractalQuality;
        static const float kFlat[6] = {1, 1, 1, 1, 1, 1};
        setCurve(&params, 3, kFlat);
        params.p[4][1] = 100.0f;
        runKernel("MP_calcPixelFractalGrain", w, h, buffer, buffer, &params, kCategoryStack, 0.25f, 0.25f, true, true);
    }
}

void CPostProcessing::ProcessSelectivePainter(unsigned short* image, QSize size)
{
    const double start = MP_UI_GetActualTime();
    IPostProcessingEnvironment::current().applySelectivePainting(image, size);
    if (MP_UI_GetShowExecuteKernelOutput() != 0) {
        std::printf("%11.4f ms Selective-Paint()\n", MP_UI_GetActualTime() - start);
        std::fflush(stdout);
    }
}

void CPostProcessing::ProcessColourSpaceView(unsigned short* buffer, QSize size)
{
    const std::size_t samples = sampleCount(size);
    if (MP_UI_GetAdaptiveLumPerPixelMode() < 1) {
        float r = 0, g = 0, b = 0;
        MP_UI_GetLuminanzConvRGB(&r, &g, &b);
        // The view scales the weights by 65555 (not 65535); kept to 16 bits.
        const auto scale = [](float v) {
            const float s = v * 65555.0f;
            return static_cast<unsigned short>(s <= 0.0f ? 0 : s >= 65535.0f ? 65535 : static_cast<int>(s));
        };
        const unsigned short rgb[3] = {scale(r), scale(g), scale(b)};
        for (std::size_t i = 0; i < samples; i += 3) {
            buffer[i] = rgb[0];
            buffer[i + 1] = rgb[1];
            buffer[i + 2] = rgb[2];
        }
    } else {
        std::unique_ptr<unsigned short[]> scratch(new (std::nothrow) unsigned short[samples]);
        if (!scratch) {
            stepFailed(MP_OUTOFMEMORY);
            return;
        }
        MP_calcTMcalcColmap(buffer, scratch.get(), size.width(), size.height(), 6, 6, 1.0f);
        for (std::size_t i = 0; i < samples; ++i)
            buffer[i] = static_cast<unsigned short>(std::min(2u * scratch[i], 65535u));
    }
}
