// The film looks on a 24-megapixel picture (6000 x 4000), in place as the pipeline runs them, with the
// texture files scripts/make_textures.py draws (made on first use in the build tree's data folder) in
// their slots: the three grains, the light overlays, structure light and spot, double exposure and
// dust.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/grain_light_vs_imagemagick.sh and bench/film_looks_renders.sh:
//   bench_FilmLooksBench --make-raw FILE WIDTH HEIGHT
//   bench_FilmLooksBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       addgrain, glow, analoggrain and dust at the settings the comparison uses (glow with
//       "li_glow01.dat", 1400 x 1400)
//   bench_FilmLooksBench --render PICTURE OUTDIR NAME
//       every operator at two settings, OUTDIR/NAME_<operator>.png
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorFamily.h"
#include "BenchOperatorRuns.h"
#include "BenchPictures.h"
#include "MP_DoubleExposureDust.h"
#include "MP_Grain.h"
#include "MP_KernelTable.h"
#include "MP_LightOverlays.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_StructureLight.h"
#include "TextureSlots.h"

namespace {
// Only BM_Operator uses these two sizes; the list of operators does not depend on them, so the
// same settings also serve pictures of other sizes.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;
using BenchOperatorFamily::Setting;

// Fills a mask row with six pairs, a position followed by a value: (0, 1), (0.2, 1), up to (1.0,
// 1). The value is 1 at each position, so the curve is flat. The row must have room for 12 floats,
// and entries past the twelfth keep their contents.
void flatMask(float* row)
{
    // The comma joins both assignments into the single loop statement, so the position and its
    // value are written for each k.
    for (int k = 0; k < 6; ++k) row[2 * k] = 0.2f * static_cast<float>(k), row[2 * k + 1] = 1.0f;
}

// The first setting of addgrain, glow, analoggrain and dust is the one the comparison times.
const std::vector<Operator>& operators()
{
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // An entry holds the name, the kernel, the labelled settings and, where textures are needed,
    // their slots. A setting writes just the rows it names; the others keep what the record held
    // before. The order matters, because the benchmarks below pick entries by position.
    static const std::vector<Operator> kOperators = {
        {"addgrain",
         MP_calcPixelAddGrain,
         {{"Körnung 50 %, Glättung 10 % (defaults)",
           [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.1f, flatMask(p.p[2]); }},
          {"Körnung 100 %, Glättung 0 %", [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.0f, flatMask(p.p[2]); }}}},
        {"glow",
         MP_calcPixelStructureGlow,
         {{"Glow 1, defaults (Größe 50 %, Intensität 75 %)",
           [](MP_Params& p) {
               // Row 0 is not written here, nor in the first setting of the other operators that
               // list texture slots; the choice of texture is then whatever the record starts
               // with.
               p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.75f, p.p[4][0] = p.p[5][0] = 0.5f,
               p.p[6][0] = p.p[6][1] = 0.5f, flatMask(p.p[7]);
           }},
          {"Glow 1 small at the upper left, hue +90, saturated",
           [](MP_Params& p) {
               // Hue is centred on 0.5 and spans a full turn: (0.75 - 0.5) * 360 gives the +90 of
               // the label. Row 6 is the position as fractions, here left of and above the middle.
               p.p[1][0] = 0.15f, p.p[2][0] = 0.5f, p.p[3][0] = 1.0f, p.p[4][0] = 0.75f, p.p[5][0] = 0.9f,
               p.p[6][0] = 0.25f, p.p[6][1] = 0.3f, flatMask(p.p[7]);
           }}},
         {600}},
        {"analoggrain",
         MP_calcPixelAnalogGrain,
         {{"Korn 1, ISO 800 (defaults)",
           [](MP_Params& p) {
               // The ISO value is a fraction of 6400, so 0.125 gives 800. Entries 2 to 4 of row 5
               // are the colour, white here.
               p.p[1][0] = 0.125f, p.p[2][0] = 0.251f, p.p[3][0] = 0.5f, flatMask(p.p[4]),
               p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
           }},
          {"Korn 9, ISO 6400, coarse, warm tint",
           [](MP_Params& p) {
               // Row 0 at 0.5 goes with Korn 9 and slot 908, eight past slot 900 of Korn 1. A
               // setting that picks another grain needs its slot in the list below as well, since
               // fillTextures loads nothing else.
               p.p[0][0] = 0.5f, p.p[1][0] = 1.0f, p.p[2][0] = 0.6f, p.p[3][0] = 0.2f, flatMask(p.p[4]),
               p.p[5][2] = 1.0f, p.p[5][3] = 0.8f, p.p[5][4] = 0.5f;
           }}},
         {900, 908}},
        {"dust",
         MP_calcPixelStructureDust,
         {{"Staub 1, defaults (Dichte 40 %, Größe 25 %, Intensität 80 % black)",
           [](MP_Params& p) {
               // The intensity is centred on 0.5: 0.9 gives (0.9 - 0.5) * 200 = 80 % towards
               // black, and the 0.1 of the next setting lies as far towards white.
               p.p[1][0] = 0.4f, p.p[2][0] = 0.25f, p.p[3][0] = 0.9f, p.p[4][0] = 0.5f, p.p[5][0] = p.p[5][1] = 0.5f;
           }},
          {"Staub 3, dense, large, white",
           [](MP_Params& p) {
               // The choice is stored as a zero-based index over the highest index: Staub 3 is 2 /
               // 6, and its slot is 61 + 2 = 63.
               p.p[0][0] = 2.0f / 6.0f, p.p[1][0] = 1.0f, p.p[2][0] = 0.6f, p.p[3][0] = 0.1f, p.p[4][0] = 0.7f,
               p.p[5][0] = 0.3f, p.p[5][1] = 0.5f;
           }}},
         {61, 63}},
        {"fractalgrain",
         MP_calcPixelFractalGrain,
         {{"ISO 800, Iterationen 25 (defaults)",
           [](MP_Params& p) { p.p[0][0] = 0.125f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5125f, flatMask(p.p[3]); }},
          {"ISO 6400, Iterationen 5",
           [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.2f, p.p[2][0] = 0.1f, flatMask(p.p[3]); }}}},
        {"faultexposure",
         MP_calcPixelFaultExposure,
         {{"Belichtungsfehler 1, defaults (Intensität 40 %, Aura 10 %)",
           [](MP_Params& p) { p.p[3][0] = 0.4f, p.p[4][0] = 0.1f, p.p[5][0] = p.p[6][0] = 0.5f, flatMask(p.p[7]); }},
          {"Belichtungsfehler 4, 90 degrees, Größe 150 %, hue -90",
           [](MP_Params& p) {
               // Index 3 of 0 to 9 selects Belichtungsfehler 4, which matches slot 680 + 3. Row 5
               // at 0.25 is the hue, (0.25 - 0.5) * 360 = -90.
               p.p[0][0] = 3.0f / 9.0f, p.p[1][0] = 1.0f, p.p[2][0] = 0.25f, p.p[3][0] = 0.7f, p.p[4][0] = 0.4f,
               p.p[5][0] = 0.25f, p.p[6][0] = 0.5f, flatMask(p.p[7]);
           }}},
         {680, 683}},
        {"lightborder",
         MP_calcPixelLightBorder,
         {{"Lichtrahmen 1, defaults (Intensität 75 %, Aura 50 %)",
           [](MP_Params& p) { p.p[3][0] = 0.75f, p.p[4][0] = 0.5f, p.p[5][0] = p.p[6][0] = 0.5f, flatMask(p.p[7]); }},
          {"Lichtrahmen 1, grey (Sättigung -100 %)",
           [](MP_Params& p) {
               // Saturation is centred on 0.5 too, so 0 means -100 % and leaves grey, while the
               // 0.5 of the defaults changes nothing.
               p.p[3][0] = 0.75f, p.p[4][0] = 0.2f, p.p[5][0] = 0.5f, p.p[6][0] = 0.0f, flatMask(p.p[7]);
           }}},
         {630}},
        {"firework",
         MP_calcPixelStructureFirework,
         {{"Feuerwerk 1, defaults (Größe 50 %, Zufall 500)",
           [](MP_Params& p) {
               p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f, p.p[4][0] = p.p[5][0] = 0.5f, p.p[6][0] = 0.5f,
               p.p[7][0] = 0.5f, p.p[7][1] = 0.25f;
           }},
          {"Feuerwerk 1, Zufall 0, at the right",
           [](MP_Params& p) {
               // Row 6 is the Zufall value in thousandths: 0.5 stands for 500 in the defaults and
               // 0 for 0 here.
               p.p[1][0] = 0.8f, p.p[2][0] = 0.5f, p.p[3][0] = 0.8f, p.p[4][0] = 0.3f, p.p[5][0] = 0.7f,
               p.p[6][0] = 0.0f, p.p[7][0] = 0.75f, p.p[7][1] = 0.3f;
           }}},
         {720}},
        {"structurelight",
         MP_calcPixelStructureLight,
         {{"Licht 1, defaults (Intensität 50 %)",
           [](MP_Params& p) {
               p.p[1][0] = 0.5f, p.p[2][0] = p.p[3][0] = 0.5f, p.p[4][0] = p.p[4][1] = 0.5f, flatMask(p.p[5]);
           }},
          {"Licht 1, Intensität 100 %, position (0, 0), hue +90",
           [](MP_Params& p) {
               p.p[1][0] = 1.0f, p.p[2][0] = 0.75f, p.p[3][0] = 0.5f, p.p[4][0] = p.p[4][1] = 0.0f, flatMask(p.p[5]);
           }}},
         {110}},
        {"spot",
         MP_calcPixelStructureSpot,
         {{"Spot 1, defaults (Größe 50 %, white)",
           [](MP_Params& p) {
               p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f, p.p[4][0] = 0.5f, p.p[5][0] = 0.5f,
               p.p[5][1] = 0.25f, p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
           }},
          {"Spot 1, small, orange, lower left",
           [](MP_Params& p) {
               // The vertical position grows downwards, so (0.3, 0.7) is the lower left.
               p.p[1][0] = 0.2f, p.p[2][0] = 0.3f, p.p[3][0] = 1.0f, p.p[4][0] = 0.2f, p.p[5][0] = 0.3f,
               p.p[5][1] = 0.7f, p.p[6][2] = 1.0f, p.p[6][3] = 0.6f, p.p[6][4] = 0.1f;
           }}},
         {760}},
        {"double",
         MP_calcPixelStructureDouble,
         {{"Doppelbelichtung 1 (the picture itself), defaults",
           [](MP_Params& p) {
               p.p[1][0] = 0.5f, p.p[2][0] = p.p[3][0] = 0.5f, p.p[4][0] = 0.3f, p.p[4][1] = 0.4f, flatMask(p.p[5]);
           }},
          {"Doppelbelichtung 2, Intensität 100 %, Kontrast +50 %",
           [](MP_Params& p) {
               // 1 / 11 is the second choice and pairs with slot 281. Kontrast +50 % comes from
               // (0.75 - 0.5) * 200.
               p.p[0][0] = 1.0f / 11.0f, p.p[1][0] = 1.0f, p.p[2][0] = 0.75f, p.p[3][0] = 0.3f,
               p.p[4][0] = p.p[4][1] = 0.5f, flatMask(p.p[5]);
           }}},
         {280, 281}},
    };
    return kOperators;
}

// The operator's texture files, drawn on first use and read into their slots before any timing.
bool fillTextures(const Operator& op)
{
    // An operator without slots, such as addgrain, skips the loop and succeeds. LoadFromFile
    // returns the reason for a failure, and an empty string means the slot was filled.
    for (int slot : op.slots)
        if (const std::string why = TextureSlots::LoadFromFile(slot); !why.empty()) {
            std::fprintf(stderr, "%s\n", why.c_str());
            // The first failure ends the loop, so later slots are not tried.
            return false;
        }
    return true;
}

void BM_Operator(benchmark::State& state, int index)
{
    // The index is not range-checked, so it must be a valid position in operators().
    BenchOperatorFamily::TimeFirstSetting(state, operators()[static_cast<std::size_t>(index)], kWidth, kHeight);
}
// The number is the position in operators(), and the name before it is just a label. Inserting or
// moving an entry without changing these numbers would time another operator under the old label,
// with no compile error. UseRealTime measures wall-clock time, so work done on other threads
// counts.
BENCHMARK_CAPTURE(BM_Operator, AddGrain, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Glow, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, AnalogGrain, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Dust, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The list is built here, before Main starts, and fillTextures is handed over as a callback that
// reports failure by returning false.
int main(int argc, char** argv) { return BenchOperatorFamily::Main(argc, argv, operators(), fillTextures); }
