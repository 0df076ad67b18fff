// CPostProcessing: the film-type pass, a fixed recipe of up to twelve kernel runs that imitates an
// analogue film stock. The recipe's 25 values come from the panels' film-type table; the preset's
// intensity blends each value between its neutral value and the film's.
#include <cmath>
#include <cstring>

#include "CPostProcessing.h"
#include "IPostProcessingEnvironment.h"
#include "MP_Maths.h"
#include "MP_Params.h"
#include "PostProcessingRows.h"

namespace {

using namespace PostProcessingRows;

// Positions of the values of a film type.
enum FilmValue {
    kGradation = 0,
    kBrightness,
    kContrast,
    kDenoiseSharp,
    kSaturation,
    kTemperature,
    kGrainStrength,
    kGrainSize,
    kPaletteRed,  // then orange, yellow, green, cyan, blue, purple, magenta
    // The eight palette values take positions 8 to 15, so the count resumes at 16.
    kInfrared = 16,
    kColorizeI,
    kColorizeR,
    kColorizeG,
    kColorizeB,
    kAura,
    kVignette,
    kBlackPoint,
    // Position 24, the last that fits the 25 values of F; inserting an entry would shift all later
    // ones against the table.
    kWhitePoint,
};

}  // namespace

// Runs the steps in a fixed order on the one buffer, each on what the step before left, so
// reordering them changes the picture. A step whose values are close to neutral is skipped. With
// no film type chosen, or none found, the buffer stays untouched.
void CPostProcessing::ProcessFilmType(unsigned int fullWidth, unsigned int fullHeight, bool, unsigned short* buffer,
                                      QSize size)
{
    if (m_iFilmTyp <= 0) return;
    IPostProcessingEnvironment& env = IPostProcessingEnvironment::current();
    float F[25];
    if (!env.filmType(m_iFilmTyp, F)) return;
    const float I = m_fFilmTypIntensity;
    const float G = m_fFilmTypGraining;
    const auto blend = [I](float neutral, float film) { return (1.0f - I) * neutral + I * film; };
    const unsigned w = static_cast<unsigned>(size.width());
    const unsigned h = static_cast<unsigned>(size.height());
    MP_Params params;
    // Standard record with every row cleared, then the step's rows.
    const auto begin = [&]() { StandardRecord(&params, fullWidth, fullHeight, size); };
    // All steps share params by reference, so begin, the rows and then run is the required order;
    // without begin, rows of an earlier step would remain.
    const auto run = [&](const char* kernel) {
        runKernel(kernel, w, h, buffer, buffer, &params, -1, 0.0f, 0.0f, true, true);
    };

    // 1. Infrared (a negative value never runs).
    const float infrared = I * F[kInfrared];
    if (infrared > 0.005f) {
        begin();
        // At 0.5 rest is 0.25 and the six rows become 0.25, 0.45, 0.75, 0.3, 0.25 and 0.25; at 1
        // rest is 0 and the third row carries the full weight.
        const float rest = 0.5f * (1.0f - infrared);
        params.p[0][0] = rest;
        params.p[1][0] = rest + 0.4f * infrared;
        params.p[2][0] = rest + infrared;
        params.p[3][0] = rest + 0.1f * infrared;
        params.p[4][0] = rest;
        params.p[5][0] = rest;
        // The index is the next one after the step's own rows, here 6 after rows 0 to 5. Adding a
        // row to a step moves it as well.
        setLayer(&params, 6, 100.0f);
        run("MP_calcPixelHueExpose");
    }
    // 2. Palette.
    float palette[8];
    bool paletteChanges = false;
    for (int k = 0; k < 8; ++k) {
        const float x = I * (F[kPaletteRed + k] - 0.5f);
        // The power is taken of the absolute value and the sign put back, since pow of a negative
        // base with this exponent gives NaN. It lifts small deviations: 0.75 at full intensity has
        // x = 0.25 and becomes about 0.854.
        palette[k] = MP_sign(x) * std::pow(std::fabs(x), 0.75f) + 0.5f;
        // One changed colour is enough to run the step, which then passes all eight.
        paletteChanges |= std::fabs(palette[k] - 0.5f) >= 0.001f;
    }
    if (paletteChanges) {
        begin();
        for (int k = 0; k < 8; ++k) params.p[k][0] = palette[k];
        setLayer(&params, 8, 100.0f);
        run("MP_calcPixelColorPalette");
    }
    // 3. Colourise.
    const float colorize = I * F[kColorizeI];
    if (std::fabs(colorize) >= 0.001f) {
        begin();
        // Intensity scales only the amount; the three colour values go in as the film has them.
        params.p[0][0] = colorize;
        params.p[1][2] = F[kColorizeR];
        params.p[1][3] = F[kColorizeG];
        params.p[1][4] = F[kColorizeB];
        setLayer(&params, 2, 100.0f);
        run("MP_calcPixelColorMix");
    }
    // 4. Vignette.
    const float vignette = I * F[kVignette];
    if (std::fabs(vignette) >= 0.001f) {
        begin();
        // Moves a signed strength around 0 to one around 0.5: -0.4 becomes 0.3.
        params.p[0][0] = 0.5f * vignette + 0.5f;
        params.p[1][0] = 0.1f;
        params.p[2][0] = 1.0f;
        params.p[3][0] = 0.5f;
        params.p[3][1] = 0.5f;
        params.p[4][2] = params.p[4][3] = params.p[4][4] = 1.0f;
        setLayer(&params, 5, 100.0f);
        run("MP_calcPixelVignette");
    }
    // 5. Gradation.
    const float gradation = I * F[kGradation];
    if (std::fabs(gradation) >= 0.001f) {
        begin();
        // Pairs of x and y with fixed ends. A gradation of 0.1 gives 0.1, 0.35, 0.65 and 0.9 at
        // the inner points, a steeper middle; a negative one flattens it.
        const float curve[12] = {0.0f, 0.0f,
                                 0.2f, 0.2f - gradation,
                                 0.4f, 0.4f - 0.5f * gradation,
                                 0.6f, 0.6f + 0.5f * gradation,
                                 0.8f, 0.8f + gradation,
                                 1.0f, 1.0f};
        std::memcpy(params.p[0], curve, sizeof(curve));
        setLayer(&params, 1, 100.0f);
        run("MP_calcPixelGradationLagrange");
    }
    // 6. Brightness and contrast.
    const float brightness = blend(0.5f, F[kBrightness]);
    const float contrast = blend(0.5f, F[kContrast]);
    // One kernel takes both values, so either change runs it and the unchanged one goes in near
    // 0.5.
    if (std::fabs(brightness - 0.5f) >= 0.001f || std::fabs(contrast - 0.5f) >= 0.001f) {
        begin();
        params.p[0][0] = brightness;
        params.p[1][0] = contrast;
        params.p[2][0] = 0.5f;
        setFlatCurve(&params, 3, 1.0f);
        setLayer(&params, 4, 100.0f);
        run("MP_calcPixelBasicTools");
    }
    // 7. Softening or sharpening.
    const float denoiseSharp = I * F[kDenoiseSharp];
    if (std::fabs(denoiseSharp) >= 0.001f) {
        begin();
        params.p[0][0] = std::fabs(denoiseSharp);
        setFlatCurve(&params, 1, 1.0f);
        setLayer(&params, 2, 100.0f);
        // The sign chooses the kernel and the size is the strength: -0.3 softens with 0.3.
        run(denoiseSharp < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
    }
    // 8. Saturation.
    const float saturation = blend(0.5f, F[kSaturation]);
    if (std::fabs(saturation - 0.5f) >= 0.001f) {
        begin();
        params.p[0][0] = saturation;
        setFlatCurve(&params, 1, 1.0f);
        setLayer(&params, 2, 100.0f);
        run("MP_calcPixelColorIntensity");
    }
    // 9. Temperature.
    const float temperature = blend(0.36f, F[kTemperature]);
    if (std::fabs(temperature - 0.36f) >= 0.001f) {
        begin();
        params.p[0][0] = temperature;
        setFlatCurve(&params, 1, 1.0f);
        setLayer(&params, 2, 100.0f);
        run("MP_calcPixelColorTemperature");
    }
    // 10. Grain: the preset's graining takes the place of the film's grain strength.
    if (std::fabs(G) >= 0.001f) {
        begin();
        params.p[0][0] = G;
        params.p[1][0] = F[kGrainSize];
        const float y[6] = {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f};
        // Fills x and y pairs, with x going from 0 to 1 in steps of 0.2 while y falls from 1.0 to
        // 0.31.
        for (int k = 0; k < 6; ++k) {
            params.p[2][2 * k] = 0.2f * static_cast<float>(k);
            params.p[2][2 * k + 1] = y[k];
        }
        setLayer(&params, 3, 100.0f);
        run("MP_calcPixelAddGrain");
    }
    // 11. Aura.
    const float aura = I * F[kAura];
    if (std::fabs(aura) >= 0.001f) {
        begin();
        params.p[0][0] = 0.2f;
        params.p[1][0] = aura;
        // The third row follows the strength at a quarter: an aura of 0.4 gives 0.1.
        params.p[2][0] = 0.25f * aura;
        setLayer(&params, 3, 100.0f);
        run("MP_calcPixelGaussAura");
    }
    // 12. Black and white point.
    if (std::fabs(F[kBlackPoint]) >= 0.001f || std::fabs(F[kWhitePoint] - 1.0f) >= 0.001f) {
        begin();
        params.p[0][0] = F[kBlackPoint];
        params.p[1][0] = F[kWhitePoint];
        setLayer(&params, 2, 100.0f);
        run("MP_calcPixelmanualbwpoint");
    }
}
