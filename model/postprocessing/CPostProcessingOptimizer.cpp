// CPostProcessing: the automatic optimiser passes. Each switched-on optimiser measures the image,
// shows its estimate on the panel's slider, adds the user's offset and runs one or two fixed
// kernels with rows derived from the result. Pass 1 (denoise) runs before the operator stack,
// pass 2 (gamma, contrast, colour, sharpen) after it; full-size runs only.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CPostProcessing.h"
#include "IPostProcessingEnvironment.h"
#include "MP_LuminanceStats.h"
#include "MP_OptimizeEstimates.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "PostProcessingRows.h"

namespace {

using namespace PostProcessingRows;

using Env = IPostProcessingEnvironment;

// Process closes each of these two categories with a 1.0 message once the pass is over, using its
// own constants with the same values, so the numbers have to change in both places.
constexpr int kCategoryPass1 = 12;
constexpr int kCategoryPass2 = 13;

float clamp01(float x) { return std::min(std::max(x, 0.0f), 1.0f); }

// Shows an estimate on its slider, never in batch mode.
void show(Env& env, Env::Optimizer which, float estimate)
{
    if (MP_UI_GetIsBatchMode() == 0) env.showOptimizerEstimate(which, estimate);
}

}  // namespace

// Process sets m_fDenoiseEstimate to -1 before this pass, so an early return leaves "no estimate"
// behind. A run resumed from a kept picture skips the pass altogether, so stackInputKey has to
// cover the optimiser values read here: the denoise switch, its offset and the amount. Reading
// another one here without adding it to that key would let a stale picture be reused.
void CPostProcessing::ProcessOptimizerPass1(unsigned int fullWidth, unsigned int fullHeight, bool preview,
                                            unsigned short* buffer, QSize size)
{
    Env& env = Env::current();
    const Env::OptimizerState state = env.optimizerState();
    if (preview || MP_UI_GetAnimMode() == 1 || MP_UI_GetShowPreviewGenerationMode() != 0 ||
        !state.enabled[Env::OptDenoise])
        return;
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        printLine("Optimizer DeNoise -------------------------------------------------");
    const int w = size.width();
    const int h = size.height();
    MP_Params params;
    StandardRecord(&params, fullWidth, fullHeight, size);
    // Both measurements are taken before the first kernel call, because the kernels write into the
    // same buffer.
    const float dn = MP_UI_CalcOptimizeDeNoiseValue(w, h, buffer, 2);
    const float g = MP_UI_CalcOptimizeGammaValue(w, h, buffer);
    // With dn = 0.25, a scaling factor of 1 and g = 0.0625, e is 0.5, then 0.5 * 0.5 = 0.25, and
    // the estimate is 0.25^1.05, about 0.233. The first clamp cuts a large noise term to 1 before
    // g can scale it down.
    float e = clamp01(std::pow(dn, 0.5f) * std::pow(params.previewscalingfactor, 0.5f));
    e = clamp01(std::pow(g, 0.25f) * e);
    const float estimate = std::pow(std::pow(e, 2.1f), 0.5f);
    show(env, Env::OptDenoise, estimate);
    // Kept without the user's offset, since a resumed run shows this same value on the slider
    // again.
    m_fDenoiseEstimate = estimate;
    const float v = clamp01(estimate + state.offset[Env::OptDenoise]);
    const float q = v * v;
    const float a = state.amount;

    params.p[0][0] = q;
    params.p[1][0] = 0.112f;
    setFlatCurve(&params, 2, a);
    setLayer(&params, 3, 100.0f);
    runKernel("MP_calcPixelDeNoiseLumHD", w, h, buffer, buffer, &params, kCategoryPass1, 0.0f, 1.0f, true, true);
    // Only rows 0 and 1 are replaced; the curve in row 2 and the layer in row 3 stay as set for
    // the first kernel. Row 1 works out as the square root of v: v = 0.25 gives q = 0.0625 and a
    // row value of 0.5.
    params.p[0][0] = 0.05f;
    params.p[1][0] = std::pow(q, 0.25f);
    runKernel("MP_calcPixelColorClouds", w, h, buffer, buffer, &params, kCategoryPass1, 0.0f, 1.0f, true, true);
}

// Each block measures the buffer as the block before it left it, so changing their order changes
// the estimates as well as the picture. One parameter record serves all blocks, and the contrast
// block still reads its previewscalingfactor after rows have been cleared.
void CPostProcessing::ProcessOptimizerPass2(unsigned int fullWidth, unsigned int fullHeight, bool preview,
                                            unsigned short* buffer, QSize size)
{
    Env& env = Env::current();
    const Env::OptimizerState state = env.optimizerState();
    const bool* on = state.enabled;
    // The weights of the enabled steps, used to spread progress over 0 to 1. With only gamma and
    // sharpen on, W is 0.7: gamma takes the first 0.143 and sharpen the remaining 0.857.
    const float W = (on[Env::OptGamma] ? 0.1f : 0.0f) + (on[Env::OptContrast] ? 0.2f : 0.0f) +
                    (on[Env::OptColor] ? 0.1f : 0.0f) + (on[Env::OptSharpen] ? 0.6f : 0.0f);
    if (W <= 0.0f) return;  // every switch off: no kernel
    const bool timing = MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1;
    const int w = size.width();
    const int h = size.height();
    const float a = state.amount;
    const float A = a * 100.0f;
    const int type = state.type;
    float pos = 0.0f;
    MP_Params params;
    StandardRecord(&params, fullWidth, fullHeight, size);
    // The status can be ignored here because runKernel records a lack of memory in m_iRunStatus.
    // After that, later calls return at once: the blocks still measure, but the buffer no longer
    // changes.
    const auto run = [&](const char* kernel, int category, float start, float share) {
        runKernel(kernel, w, h, buffer, buffer, &params, category, start, share, true, true);
    };

    if (on[Env::OptGamma]) {
        if (timing && !preview) printLine("Optimizer Gamma ---------------------------------------------------");
        MP_UI_GetMinMaxLuminance(buffer, &params.lummin, &params.lummax, static_cast<float>(w), static_cast<float>(h));
        clearRows(&params);
        setLayer(&params, 0, A);
        // Runs without progress of its own (category -1). It has to precede the gamma measurement
        // below, which reads the buffer this kernel has written.
        run("MP_calcPixelautomaticbwpoint", -1, 0.0f, 0.0f);
        const float estimate = clamp01(1.0f - MP_UI_CalcOptimizeGammaValue(w, h, buffer));
        if (!preview) show(env, Env::OptGamma, estimate);
        const float v = clamp01(estimate + state.offset[Env::OptGamma]);
        // v from 0 to 1 gives b from about 0.276 to 0.683. The type then bends it and so steers
        // the choice of kernel below: type 6 ends above 0.5 for every v, type 7 always below.
        float b = std::pow(0.4f * v + 0.3f, 1.07f);
        switch (type) {
        case 1: b = std::pow(b, 1.2f); break;
        case 2: b = std::pow(b, 0.75f); break;
        case 5: b = std::pow(b, 0.9f); break;
        case 6: b = std::pow(b, 0.4f); break;
        case 7: b = b * b; break;
        default: break;
        }
        clearRows(&params);
        if (b >= 0.5f) {
            params.p[0][0] = 0.5f;
            params.p[1][0] = 0.5f;
            params.p[2][0] = b;
            setCurve(&params, 3, std::array<float, 6>{0.0f, 0.8f * a, a, a, 0.8f * a, 0.0f}.data());
            setLayer(&params, 4, 100.0f);
            run("MP_calcPixelBasicTools", kCategoryPass2, 0.0f, 0.1f / W);
        } else {
            // Doubles the distance from 0.5, so the value meets the other branch at b = 0.5. For v
            // = 0.5 and type 0, b is about 0.476 and the row gets 0.453.
            params.p[0][0] = 0.5f + 2.0f * (b - 0.5f);
            params.p[1][0] = 0.0f;
            setLayer(&params, 2, A);
            run("MP_calcPixelDynamicLuminance", kCategoryPass2, 0.0f, 0.1f / W);
        }
        // These types add a second kernel over the same progress span, which is why pos advances
        // only once afterwards. The last else is reached by type 7 alone. Type 2 with v = 0.5
        // gives lights 0.3 and shadows 0.45.
        if (type == 2 || type == 4 || type == 6 || type == 7) {
            float lights = 0.5f;
            float shadows = 0.5f;
            if (type == 2) {
                lights = 0.5f - 0.4f * v;
                shadows = 0.5f - 0.1f * v;
            } else if (type == 4) {
                lights = 0.5f + 0.1f * v;
                shadows = 0.5f - 0.1f * v;
            } else if (type == 6) {
                lights = 0.5f + 0.25f * v;
            } else {
                shadows = 0.5f - 0.4f * v;
            }
            clearRows(&params);
            params.p[0][0] = 1.0f;
            params.p[1][0] = 0.0f;
            params.p[2][0] = lights;
            params.p[3][0] = shadows;
            setLayer(&params, 4, A);
            run("MP_calcPixelLightShadow", kCategoryPass2, 0.0f, 0.1f / W);
        }
        pos += 0.1f / W;
    }

    if (on[Env::OptContrast]) {
        if (timing && !preview) printLine("Optimizer Contrast ------------------------------------------------");
        // The clamp keeps 1 - sqrt(x) from going negative, where the fractional power would yield
        // NaN. A measured 0.025 gives x = 0.25 and e of about 0.555, which the mode below turns
        // into 0.745 (mode 2), 0.555 (mode 1) or 0.413 (otherwise).
        const float x = clamp01(10.0f * MP_UI_CalcOptimizeContrastValue(w, h, buffer));
        float e = std::pow(1.0f - std::pow(x, 0.5f), 0.85f);
        const int multiple = MP_UI_GetTonemappingMultipleMode();
        e = multiple == 2 ? std::pow(e, 0.5f) : multiple == 1 ? e : std::pow(e, 1.5f);
        const float estimate = clamp01(e);
        if (!preview) show(env, Env::OptContrast, estimate);
        const float v = clamp01(estimate + state.offset[Env::OptContrast]);
        const float s = params.previewscalingfactor;
        // Dividing by s * s makes the radius independent of the scale worked at: 3000 x 3000 at s
        // = 1 and 1500 x 1500 at s = 0.5 both give 0.5, a type 0 radius of 0.6. From 18 million
        // pixels on it stays at 1.
        const float mp = std::min(static_cast<float>(w) * static_cast<float>(h) / (s * s) / 1000000.0f / 18.0f, 1.0f);
        const float share = 0.2f / W;
        const auto localContrast = [&](float radius, float strength) {
            clearRows(&params);
            params.p[0][0] = radius;
            params.p[1][0] = strength;
            // The amount scales the curve here while the layer stays at 100, unlike the gamma
            // kernels that take A as their layer value.
            setCurve(&params, 2, std::array<float, 6>{0.0f, 0.69f * a, 0.95f * a, 0.95f * a, 0.69f * a, 0.0f}.data());
            setLayer(&params, 3, 100.0f);
            run("MP_calcPixelLocalContrast", kCategoryPass2, pos, share);
        };
        const auto softDetail = [&](float details) {
            clearRows(&params);
            params.p[0][0] = 0.5f;
            params.p[1][0] = details;
            setCurve(&params, 2, std::array<float, 6>{a, 0.9f * a, 0.65f * a, 0.35f * a, 0.1f * a, 0.0f}.data());
            setLayer(&params, 3, 100.0f);
            run("MP_calcPixelSoftDetail", kCategoryPass2, pos, share);
        };
        // Type 4 combines the calls of types 0 and 1. Where two kernels run, both report the same
        // span, as pos moves only after the switch; an unlisted type runs none but still uses up
        // its share.
        switch (type) {
        case 0: localContrast(0.8f * mp + 0.2f, std::pow(v, 1.4f)); break;
        case 1: softDetail(std::pow(v, 0.333f)); break;
        case 2:
            localContrast(0.6f * mp + 0.15f, v);
            softDetail(0.25f * std::pow(v, 0.333f) + 0.5f);
            break;
        case 3: localContrast(0.1f * mp + 0.1f, 0.25f * v); break;
        case 4:
            localContrast(0.8f * mp + 0.2f, std::pow(v, 1.4f));
            softDetail(std::pow(v, 0.333f));
            break;
        case 5: localContrast(0.6f * mp + 0.2f, 0.4f * std::pow(v, 1.5f)); break;
        case 6: localContrast(0.2f * mp + 0.1f, 0.4f * std::pow(v, 1.5f)); break;
        case 7: localContrast(0.8f * mp + 0.2f, 0.4f * std::pow(v, 1.5f)); break;
        default: break;
        }
        pos += share;
    }

    if (on[Env::OptColor]) {
        if (timing && !preview) printLine("Optimizer Color ---------------------------------------------------");
        // These limits keep the estimate between about 0.006 and 0.921.
        const float measured = std::min(std::max(MP_UI_CalcOptimizeColorValue(w, h, buffer), 0.01f), 0.99f);
        const float estimate = 1.0f - std::pow(measured, 0.55f);
        if (!preview) show(env, Env::OptColor, estimate);
        const float v = clamp01(estimate + state.offset[Env::OptColor]);
        // b starts between 0.2 and 0.8, so exponents below 1 strengthen the effect and those above
        // 1 weaken it: v = 0.5 gives 0.5, which type 4 raises to 0.595 and type 5 lowers to 0.25.
        float b = 0.2f + 0.6f * v;
        switch (type) {
        case 1: b = std::pow(b, 0.9f); break;
        case 2: b = std::pow(b, 1.1f); break;
        case 3: b = std::pow(b, 1.2f); break;
        case 4: b = std::pow(b, 0.75f); break;
        case 5: b = b * b; break;
        case 6: b = 0.5f * std::pow(b, 2.5f); break;
        case 7: b = std::pow(b, 1.5f); break;
        default: break;
        }
        clearRows(&params);
        params.p[0][0] = b;
        setFlatCurve(&params, 1, a);
        setLayer(&params, 2, 100.0f);
        run("MP_calcPixelColorVibrance", kCategoryPass2, pos, 0.1f / W);
        pos += 0.1f / W;
    }

    // W still includes the sharpen weight when the pass ends here, so the shares reported so far
    // stop short of 1.
    if (preview || MP_UI_GetAnimMode() == 1) return;

    if (on[Env::OptSharpen]) {
        if (timing) printLine("Optimizer Sharpen -------------------------------------------------");
        const float estimate =
            std::pow(clamp01(MP_UI_CalcOptimizeSharpenValue(w, h, 3, buffer) / -0.04f + 1.0f), 0.65f);
        show(env, Env::OptSharpen, estimate);
        const float v = clamp01(estimate + state.offset[Env::OptSharpen]);
        clearRows(&params);
        // Only this row follows the measurement and only the curve in row 7 follows the amount;
        // the other rows are fixed.
        params.p[0][0] = v;
        params.p[1][0] = 0.112f;
        params.p[2][0] = 0.75f;
        params.p[3][0] = 0.1f;
        params.p[4][0] = 0.5f;
        params.p[5][0] = 0.0f;
        params.p[6][0] = 0.0f;
        setFlatCurve(&params, 7, a);
        setLayer(&params, 8, 100.0f);
        run("MP_calcPixelMaskHDLumSharpen", kCategoryPass2, pos, 0.6f / W);
    }
}
