// The texture overlays and the border on a 24-megapixel picture (6000 x 4000), in place as the
// pipeline runs them, with the texture files scripts/make_textures.py draws (made on first use in
// the build tree's data folder) in their slots: Stoffe, Flaggen and Rahmen with a 512 x 512 texture.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/texture_overlays_vs_imagemagick.sh and bench/texture_renders.sh:
//   bench_TextureOverlaysBench --make-raw FILE WIDTH HEIGHT
//   bench_TextureOverlaysBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       cloth, flags and border at the settings the comparison uses (Stoffe and Flaggen with the
//       512 x 512 texture "2d_Fabric01.dat", also laid into the first flag slot); the operator's
//       textures are filled before the runs
//   bench_TextureOverlaysBench --render PICTURE OUTDIR NAME
//       every operator of the family at two settings, OUTDIR/NAME_<operator>.png
#include <cstdio>
#include <functional>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorRuns.h"
#include "BenchPictures.h"
#include "MP_Border.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_StructureTone.h"
#include "MP_TexturePictures.h"
#include "MP_TextureRelief.h"
#include "TextureSlots.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// set writes just the sliders its label is about; whatever it leaves alone keeps the value of the
// fresh record that runSetting hands it.
struct Setting {
    const char* label;
    std::function<void(MP_Params&)> set;
};
// One row of the table: the name serves as the command-line OPERATOR and as the key of texturesOf,
// so renaming an operator means changing both places. settings must not be empty, because
// BM_Operator takes settings[0].
struct Operator {
    const char* name;
    MP_KernelDriver driver;
    std::vector<Setting> settings;
};

// Writes six pairs into the row, position then value: (0, 1), (0.2, 1) and so on to (1.0, 1), a
// curve that is 1 along its whole length. The row needs room for 12 floats.
void flatMask(float* row)
{
    for (int k = 0; k < 6; ++k) row[2 * k] = 0.2f * static_cast<float>(k), row[2 * k + 1] = 1.0f;
}

// The first setting of cloth, flags and border is the one the comparison times.
const std::vector<Operator>& operators()
{
    // Built on the first call and then shared, so references to its rows stay valid for the whole
    // run. The benchmarks below pick rows by position, so a new operator belongs at the end, or
    // their indices have to move with it.
    static const std::vector<Operator> kOperators = {
        {"cloth",
         MP_calcPixelStructureCloth,
         {{"Stoffe 1, defaults (Feinheit 10 %, Prägung 50 %, Unschärfe 25 %)",
           [](MP_Params& p) { p.p[1][0] = 0.1f, p.p[2][0] = 0.5f, p.p[3][0] = 0.25f; }},
          {"fine, strong, no shift", [](MP_Params& p) { p.p[1][0] = 0.6f, p.p[2][0] = 1.0f, p.p[3][0] = 0.0f; }}}},
        {"flags",
         MP_calcPixelFlags,
         {{"Flaggen 1, Intensität 25 %", [](MP_Params& p) { p.p[1][0] = 0.25f; }},
          {"Flaggen 8, Intensität 60 %", [](MP_Params& p) { p.p[0][0] = 7.0f / 31.0f, p.p[1][0] = 0.6f; }}}},
        {"border",
         MP_calcPixelBorder,
         {{"defaults, white (Rundung 40 %, Breite 5 %)",
           [](MP_Params& p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.05f, p.p[2][2] = p.p[2][3] = p.p[2][4] = 1.0f; }},
          {"square, dark red, Breite 10 %",
           [](MP_Params& p) { p.p[0][0] = 0.0f, p.p[1][0] = 0.1f, p.p[2][2] = 0.5f; }}}},
        {"crack",
         MP_calcPixelStructureCrack,
         {{"Risse 1, defaults", [](MP_Params& p) { p.p[1][0] = 0.1f, p.p[2][0] = 0.5f, p.p[3][0] = 0.25f; }},
          {"Risse 4, strong", [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.3f, p.p[2][0] = 1.0f; }}}},
        {"linen",
         MP_calcPixelStructureLinen,
         {{"Leinen 1, defaults", [](MP_Params& p) { p.p[1][0] = 0.1f, p.p[2][0] = 0.5f, p.p[3][0] = 0.25f; }},
          {"Leinen 1, strong", [](MP_Params& p) { p.p[1][0] = 0.0f, p.p[2][0] = 1.0f, p.p[3][0] = 0.5f; }}}},
        {"stone",
         MP_calcPixelStructureStone,
         {{"Stein 1, defaults",
           [](MP_Params& p) { p.p[1][0] = 0.25f, p.p[2][0] = 0.5f, p.p[3][0] = 0.25f, p.p[5][0] = p.p[5][1] = 0.5f; }},
          {"Stein 1, 90 degrees, strong",
           [](MP_Params& p) { p.p[1][0] = 0.25f, p.p[2][0] = 1.0f, p.p[4][0] = 0.5f, p.p[5][0] = p.p[5][1] = 0.5f; }}}},
        {"paper",
         MP_calcPixelStructurePaper,
         {{"Papier 1, defaults, white tint",
           [](MP_Params& p) { p.p[1][0] = 0.1f, p.p[2][0] = 0.5f, p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f; }},
          {"Papier 1, strong, warm tint",
           [](MP_Params& p) {
               // Columns 2 to 4 of row 3 carry the tint, all 1 for white in the defaults; here
               // they fall from 1.0 over 0.8 to 0.5.
               p.p[1][0] = 0.1f, p.p[2][0] = 1.0f, p.p[3][2] = 1.0f, p.p[3][3] = 0.8f, p.p[3][4] = 0.5f;
           }}}},
        {"metal",
         MP_calcPixelStructureMetal,
         {{"Metalle 1, defaults",
           [](MP_Params& p) {
               p.p[1][0] = 0.1f, p.p[2][0] = 0.5f, p.p[3][0] = 0.25f, p.p[4][0] = 0.75f, p.p[4][1] = 0.25f;
           }},
          {"Metalle 1, strong",
           [](MP_Params& p) {
               // Rows 1 and 4 repeat the defaults, so the two renders differ through rows 2 and 3
               // alone, both doubled.
               p.p[1][0] = 0.1f, p.p[2][0] = 1.0f, p.p[3][0] = 0.5f, p.p[4][0] = 0.75f, p.p[4][1] = 0.25f;
           }}}},
        {"wave",
         MP_calcPixelStructureWave,
         {{"Wellen 1, defaults",
           [](MP_Params& p) { p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.75f, p.p[3][1] = 0.25f; }},
          {"Wellen 1, strong",
           [](MP_Params& p) { p.p[1][0] = 1.0f, p.p[2][0] = 1.0f, p.p[3][0] = 0.75f, p.p[3][1] = 0.25f; }}}},
        {"puzzle",
         MP_calcPixelStructurePuzzle,
         {{"Puzzle 1, defaults",
           [](MP_Params& p) { p.p[1][0] = 0.0f, p.p[2][0] = 0.5f, p.p[3][0] = 0.9f, p.p[3][1] = 0.1f; }},
          {"Puzzle 1, Feinheit 200 %, strong",
           [](MP_Params& p) { p.p[1][0] = 1.0f / 3.0f, p.p[2][0] = 1.0f, p.p[3][0] = 0.9f, p.p[3][1] = 0.1f; }}}},
        {"tone",
         MP_calcPixelStructureTone,
         {{"Tonung 1, defaults",
           [](MP_Params& p) {
               // The chained assignments give rows 2 to 4 the value 0.5 and rows 5 and 6 the value
               // 0.1. Row 7 is a curve rather than a slider, which is why flatMask fills it.
               p.p[1][0] = 0.5f, p.p[2][0] = p.p[3][0] = p.p[4][0] = 0.5f, p.p[5][0] = p.p[6][0] = 0.1f,
               flatMask(p.p[7]);
           }},
          {"Tonung 1, 45 degrees, saturated, hue +90",
           [](MP_Params& p) {
               p.p[1][0] = 0.8f, p.p[2][0] = 0.375f, p.p[3][0] = 0.75f, p.p[4][0] = 0.9f, p.p[5][0] = p.p[6][0] = 0.1f,
               flatMask(p.p[7]);
           }}}},
        {"vignette",
         MP_calcPixelStructureVignette,
         {{"Vignette 1, defaults (+50 %)", [](MP_Params& p) { p.p[1][0] = 0.75f, p.p[3][0] = p.p[3][1] = 0.5f; }},
          {"Vignette 1, -100 %, Rundung 100 %",
           [](MP_Params& p) { p.p[1][0] = 0.0f, p.p[2][0] = 1.0f, p.p[3][0] = p.p[3][1] = 0.5f; }}}},
        {"projection",
         MP_calcPixelStructureProjection,
         {{"Projektion 1, defaults", [](MP_Params& p) { p.p[1][0] = 0.498f, p.p[2][0] = 0.7f, p.p[3][0] = 1.0f; }},
          {"Projektion 1, not mirrored, Perspektive 100 %", [](MP_Params& p) { p.p[1][0] = 0.8f, p.p[2][0] = 1.0f; }}}},
        {"filmframe",
         MP_calcPixelStructureFilmframe,
         {{"Filmrahmen 1, Intensität 70 %", [](MP_Params& p) { p.p[1][0] = 0.7f; }},
          {"Filmrahmen 2, Intensität 100 %", [](MP_Params& p) { p.p[0][0] = 1.0f / 29.0f, p.p[1][0] = 1.0f; }}}},
        {"hwmotiv",
         MP_calcPixelHWMotiv,
         {{"Halloween 1, Intensität 25 %", [](MP_Params& p) { p.p[1][0] = 0.25f; }},
          {"Halloween 1, Intensität 100 %", [](MP_Params& p) { p.p[1][0] = 1.0f; }}}},
        {"motiv",
         MP_calcPixelMotiv,
         {{"Fußball 1, Intensität 25 %", [](MP_Params& p) { p.p[1][0] = 0.25f; }},
          {"Fußball 1, Intensität 100 %", [](MP_Params& p) { p.p[1][0] = 1.0f; }}}},
    };
    return kOperators;
}

// The texture files of an operator's settings (file slot, slot it goes into), filled before any
// timing: each is drawn on first use and read by the slot helper.
std::vector<std::pair<int, int>> texturesOf(const std::string& name)
{
    // In each pair the first number selects the file and the second the slot that receives it.
    // They are equal except for the flag the comparison uses.
    if (name == "cloth") return {{4, 4}};
    // The first setting leaves the type slider alone and uses slot 360, which gets file 4 here.
    // The second sets the type to 7/31, the eighth flag, and finds its texture in slot 360 + 7 =
    // 367.
    if (name == "flags") return {{4, 360}, {367, 367}};  // the comparison's flag: the same fabric texture
    if (name == "crack") return {{11, 11}, {14, 14}};
    if (name == "linen") return {{46, 46}};
    if (name == "stone") return {{200, 200}};
    if (name == "paper") return {{18, 18}};
    if (name == "metal") return {{25, 25}};
    if (name == "wave") return {{400, 400}};
    if (name == "puzzle") return {{33, 33}};
    if (name == "tone") return {{140, 140}};
    if (name == "vignette") return {{240, 240}};
    if (name == "projection") return {{340, 340}};
    // Two slots because the settings use two frames: the second moves the type slider to 1/29, one
    // step on from slot 300.
    if (name == "filmframe") return {{300, 300}, {301, 301}};
    if (name == "hwmotiv") return {{480, 480}};
    if (name == "motiv") return {{420, 420}};
    // Reached for the border, which is drawn without a texture, and for a name the table doesn't
    // have. fillTextures then has nothing to load and reports success.
    return {};
}

bool fillTextures(const std::string& name)
{
    // LoadFromFile answers with the reason for a failure, and an empty answer means the slot is
    // filled. The first failure is printed and ends the loop, leaving slots loaded before it as
    // they are.
    for (const auto& [file, slot] : texturesOf(name))
        if (const std::string why = TextureSlots::LoadFromFile(file, {}, slot); !why.empty()) {
            std::fprintf(stderr, "%s\n", why.c_str());
            return false;
        }
    return true;
}

// Runs one operator once, in place, and returns the driver's status. The benchmarks and the
// command-line modes both go through here, so they share the same record setup.
int runSetting(const Operator& op, const Setting& setting, unsigned short* picture, int w, int h)
{
    // A new record for each run keeps sliders of an earlier setting from leaking into this one.
    auto params = BenchOperatorRuns::EngineRecord();
    params->previewscalingfactor = 1.0f;
    setting.set(*params);
    const MP_KernelEntry& row = MP_KernelRowOf(op.driver);
    // A negative layerRow means the operator has no such row, and the check keeps it from being
    // used as an index. The write comes after set, so a setting can't override this value.
    if (row.layerRow >= 0) params->p[row.layerRow][1] = 100.0f;
    return op.driver(w, h, picture, picture, 6, 6, params.get());
}

// The picture is filled once, outside the timed loop. As the operator works in place, from the
// second iteration on it gets its own previous output as input.
void BM_Operator(benchmark::State& state, int index)
{
    std::vector<unsigned short> img(std::size_t(kWidth) * kHeight * 3);
    FillPhotoLike(img.data(), kWidth, kHeight, 1);
    const Operator& op = operators()[static_cast<std::size_t>(index)];
    for (auto _ : state) {
        if (runSetting(op, op.settings[0], img.data(), kWidth, kHeight) != MP_SUCCESS) state.SkipWithError("failed");
        // Makes the compiler treat the picture as read by someone, so the writes of the run can't
        // be dropped.
        benchmark::ClobberMemory();
    }
}
// The number is the row in operators(). Wall time is reported because the work may run on pool
// threads, whose time the benchmark thread's CPU clock would miss.
BENCHMARK_CAPTURE(BM_Operator, Cloth, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Flags, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Border, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
// Row 10 is "tone", counting from cloth as 0.
BENCHMARK_CAPTURE(BM_Operator, StructureTone, 10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    // OPERATOR is argv[5], after the mode, file, width and height, so more than five entries must
    // exist before it is read.
    const bool rawRun = argc > 5 && std::string(argv[1]) == "--run-raw";
    // A raw run loads the textures of its own operator alone; otherwise every operator's are
    // loaded, since a render or a benchmark may need them. Loading happens here, ahead of any
    // timing, and a failure ends the program with 1.
    for (const Operator& op : operators())
        if ((!rawRun || op.name == std::string(argv[5])) && !fillTextures(op.name)) return 1;
    // A result of 0 or more is the exit code of a command-line mode that has run. A negative one
    // means no mode was asked for, and the program goes on to the benchmarks.
    if (const int rc =
            BenchOperatorRuns::RunCommandLine(argc, argv, BenchOperatorRuns::FamilyOf(operators(), runSetting));
        rc >= 0)
        return rc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
