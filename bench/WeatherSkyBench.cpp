// The weather and sky operators on a 24-megapixel picture (6000 x 4000), in place as the pipeline
// runs them, with the bubble, snow, moon and fog pictures scripts/make_textures.py draws (made on
// first use in the build tree's data folder) in their slots: rain at "Dichte" and "Länge" 100 %
// (500,000 drops drawn one after another) and snow at its defaults, the two the comparison times;
// for renders every operator at a few settings.
//
// Besides the Google Benchmark runs, the program has the command-line modes of the operator benches
// (bench/input/BenchOperatorRuns.h) for bench/weather_sky_vs_imagemagick.sh and
// bench/weather_sky_renders.sh:
//   bench_WeatherSkyBench --make-raw FILE WIDTH HEIGHT
//   bench_WeatherSkyBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       rain, snow, stars, reflection, soapbubbles, airbubbles, fog or moon at its first setting
//   bench_WeatherSkyBench --render PICTURE OUTDIR NAME
//       OUTDIR/NAME_<operator>.png: each operator at its settings
// BRELVIO_BENCH_THREADS sets the task pool's thread count (default: every hardware thread).
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorFamily.h"
#include "MP_Bubbles.h"
#include "MP_Moon.h"
#include "MP_Params.h"
#include "MP_Rain.h"
#include "MP_Reflection.h"
#include "MP_Snow.h"
#include "MP_Stars.h"
#include "MP_TiltFog.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;
using Controls = std::function<void(MP_Params&)>;

// The controls as a preview scaled to factor sees them (sizes and counts that follow the scale).
Controls atScale(Controls controls, float factor)
{
    return [=](MP_Params& p) {
        controls(p);
        p.previewscalingfactor = factor;
    };
}
Controls rain(float density, float length, float direction, float transparency)
{
    return [=](MP_Params& p) { p.p[0][0] = density, p.p[1][0] = length, p.p[2][0] = direction, p.p[3][0] = transparency; };
}
Controls snow(float density, float size, float intensity)
{
    return [=](MP_Params& p) { p.p[0][0] = density, p.p[1][0] = size, p.p[2][0] = intensity; };
}
Controls stars(float density, float size, float sharpness, float horizon, float r, float g, float b)
{
    return [=](MP_Params& p) {
        p.p[0][0] = density, p.p[1][0] = size, p.p[2][0] = sharpness, p.p[3][0] = 0.5f, p.p[3][1] = horizon;
        p.p[4][2] = r, p.p[4][3] = g, p.p[4][4] = b;
    };
}
Controls reflection(float intensity, float angle, float ripple, float horizon)
{
    return [=](MP_Params& p) {
        p.p[0][0] = intensity, p.p[1][0] = angle, p.p[2][0] = ripple, p.p[3][0] = 0.5f, p.p[3][1] = horizon;
    };
}
Controls bubbles(float density, float size, float intensity, float emitter, float x, float y)
{
    return [=](MP_Params& p) {
        p.p[0][0] = density, p.p[1][0] = size, p.p[2][0] = intensity, p.p[3][0] = emitter, p.p[4][0] = x, p.p[4][1] = y;
    };
}
Controls fog(float type, float width, float density, float structure, float y1, float y2)
{
    return [=](MP_Params& p) {
        p.p[0][0] = type, p.p[1][0] = width, p.p[2][0] = density, p.p[3][0] = structure;
        p.p[4][0] = 0.1f, p.p[4][1] = y1, p.p[4][2] = 0.9f, p.p[4][3] = y2;
        p.p[5][2] = p.p[5][3] = p.p[5][4] = 0.9f;
    };
}
Controls moon(float size, float phase, float colour, float glow, float x, float y)
{
    return [=](MP_Params& p) {
        p.p[0][0] = size, p.p[1][0] = phase, p.p[2][0] = 0.8f, p.p[3][0] = colour, p.p[4][0] = glow;
        p.p[5][0] = x, p.p[5][1] = y;
    };
}

const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"rain",
         MP_calcPixelRain,
         {{"Dichte 100 %, Länge 100 % (500,000 drops at 24 MP)", rain(1.0f, 1.0f, 0.39f, 0.5f)},
          {"defaults (Dichte 49.5 %, Länge 40 %, Richtung 0.39, Transparenz 50 %)", rain(0.495f, 0.4f, 0.39f, 0.5f)},
          {"vertical, long, strong", rain(0.3f, 1.0f, 0.5f, 0.0f)}}},
        {"snow",
         MP_calcPixelSnow,
         {{"defaults (Dichte 49.5 %, Größe 49.5 %, Intensität 75 %)", snow(0.495f, 0.495f, 0.75f)},
          {"light snow", snow(0.1f, 0.3f, 0.5f)},
          {"defaults at preview scale 0.1 (as on a 600-pixel preview of 24 MP)", atScale(snow(0.495f, 0.495f, 0.75f), 0.1f)}},
         {MP_SNOW_SLOT}},
        {"stars",
         MP_calcPixelStars,
         {{"defaults (Dichte 15 %, Größe 35 %, Himmelschärfe 50 %, blue sky)", stars(0.15f, 0.35f, 0.5f, 0.5f, 0.2f, 0.3f, 0.5f)},
          {"dense, large, grey sky, horizon at 70 %", stars(0.5f, 0.6f, 0.2f, 0.7f, 0.0f, 0.0f, 0.0f)}}},
        {"reflection",
         MP_calcPixelReflection,
         {{"defaults (Intensität 50 %, Winkel 1:1, Brechung 25 %, horizon 50 %)", reflection(0.5f, 0.25f, 0.25f, 0.5f)},
          {"strong, flat, rippled water from 60 %", reflection(0.9f, 0.6f, 0.8f, 0.6f)}}},
        {"soapbubbles",
         MP_calcPixelSoapBubbles,
         {{"defaults (Dichte 49.5 %, Größe 80 %, Emitter 85 %)", bubbles(0.495f, 0.8f, 0.5f, 0.85f, 0.5f, 0.5f)},
          {"few, large, strong, lower left", bubbles(0.05f, 1.0f, 1.0f, 0.4f, 0.3f, 0.7f)},
          {"defaults at preview scale 0.1", atScale(bubbles(0.495f, 0.8f, 0.5f, 0.85f, 0.5f, 0.5f), 0.1f)}},
         {40, 41, 42, 43, 44, 45}},
        {"airbubbles",
         MP_calcPixelAirBubbles,
         {{"defaults (Dichte 49.5 %, Größe 49.5 %, Emitter 25 %)", bubbles(0.495f, 0.495f, 0.5f, 0.25f, 0.5f, 0.5f)},
          {"many, strong, rising from the bottom", bubbles(1.0f, 0.3f, 1.0f, 0.6f, 0.5f, 0.95f)}},
         {40, 41, 42, 43, 44, 45}},
        {"fog",
         MP_calcPixelTiltFog,
         {{"defaults (Typ 1, Breite 50 %, Dichte 80 %, Struktur 50 %, line at 85 %)", fog(0.0f, 0.5f, 0.8f, 0.5f, 0.85f, 0.85f)},
          {"Typ 5, wide, slanted", fog(4.0f / 7.0f, 0.8f, 0.9f, 0.3f, 0.4f, 0.8f)}},
         {520, 524}},
        {"moon",
         MP_calcPixelMoon,
         {{"defaults (Größe 20 %, full moon, Farbe 25 %, Leuchten 20 %)", moon(0.2f, 0.5f, 0.25f, 0.2f, 0.5f, 0.2f)},
          {"waxing, red, strong glow", moon(0.15f, 0.35f, 0.9f, 0.6f, 0.25f, 0.3f)}},
         {MP_MOON_SLOT}},
    };
    return kOperators;
}

void BM_Operator(benchmark::State& state, int index)
{
    BenchOperatorFamily::TimeFirstSetting(state, operators()[static_cast<std::size_t>(index)], kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_Operator, Rain, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Snow, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return BenchOperatorFamily::Main(argc, argv, operators(), BenchOperatorFamily::LoadSlots);
}
