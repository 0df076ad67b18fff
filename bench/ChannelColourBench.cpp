// The per-channel colour corrections on a 24-megapixel picture (6000 x 4000), in place as the
// pipeline runs them: colour gradation curves, channel exchange, negative and the automatic RGB
// transform (the operators bench/channel_colour_vs_imagemagick.sh compares), and every other operator
// of the family for the renders.
//
// Besides the Google Benchmark runs, the program has the command-line modes of BenchOperatorRuns.h
// (--make-raw, --run-raw with the operator names below, --render) and
//   bench_ChannelColourBench --clut FILE
//       writes the curves of the gradation's first setting as a 4096 x 1 16-bit PPM (red, green and
//       blue curve from black to white), the lookup picture of ImageMagick's -clut
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorRuns.h"
#include "BenchPictures.h"
#include "MP_BlendBack.h"
#include "MP_ColorBalance.h"
#include "MP_ColorGradation.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_RGBTransform.h"
#include "MP_Settings.h"
#include "MP_Spline.h"
#include "MP_Status.h"
#include "MP_WhiteBalance.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Six points at x = 0, 0.2 .. 1 with the given values.
void curve(float* row, std::initializer_list<float> y)
{
    // Fills row as x, y pairs, so six values take row[0] to row[11], the layout writeClut unpacks
    // for the spline. The list length isn't checked; with six values the last x is 0.2 * 5 = 1.
    int k = 0;
    for (float v : y) {
        row[2 * k] = 0.2f * static_cast<float>(k);
        row[2 * k + 1] = v;
        ++k;
    }
}

// The gradation curves the comparison with -clut uses: a contrast S in red, lifted greens, flattened blues.
void comparisonCurves(MP_Params& p)
{
    // Rows 0, 1 and 2 hold the red, green and blue curve. Both gradation operators and writeClut
    // take their points from here, so a change reaches the lookup picture as well as the operator
    // it is compared with.
    curve(p.p[0], {0.0f, 0.12f, 0.33f, 0.67f, 0.88f, 1.0f});
    curve(p.p[1], {0.0f, 0.28f, 0.5f, 0.7f, 0.86f, 1.0f});
    curve(p.p[2], {0.05f, 0.22f, 0.4f, 0.58f, 0.76f, 0.95f});
}

// set writes into a record that EngineRecord has already prepared, so it names just the values
// that matter to this setting.
struct Setting {
    const char* label;
    std::function<void(MP_Params&)> set;
};
// name is the key findOperator matches. driver is more than the function to call: runSetting also
// uses it to find the kernel table row and to recognise the blend-back. settings must not be
// empty, because BM_Operator takes settings[0].
struct Operator {
    const char* name;
    MP_KernelDriver driver;
    std::vector<Setting> settings;
};

const std::vector<Operator>& operators()
{
    // Built on the first call and kept until the program ends, so pointers and references into it,
    // such as findOperator's result, stay valid. The first setting of an operator is the one the
    // benchmarks time, so reordering settings changes what is measured.
    static const std::vector<Operator> kOperators = {
        {"gradation",
         MP_calcPixelColorGradation,
         {{"red S, greens lifted, blues flat", comparisonCurves},
          {"warm: red lifted, blue lowered",
           [](MP_Params& p) {
               curve(p.p[0], {0.0f, 0.26f, 0.47f, 0.67f, 0.84f, 1.0f});
               // Green stays on the identity here, y = x at all six points.
               curve(p.p[1], {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f});
               curve(p.p[2], {0.0f, 0.15f, 0.33f, 0.52f, 0.74f, 1.0f});
           }}}},
        {"loggradation", MP_calcPixelLogColorGradation, {{"red S, greens lifted, blues flat", comparisonCurves}}},
        {"exchange",
         MP_calcPixelColorExchange,
         {{"red-green 0.3, red-blue 0.2, green-blue 0.1",
           [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.2f, p.p[2][0] = 0.1f; }},
          {"red and green swapped", [](MP_Params& p) { p.p[0][0] = 1.0f; }}}},
        {"negative", MP_calcPixelNegative, {{"negative", [](MP_Params&) {}}}},
        {"autorgb",
         MP_calcPixelAutoRGBTransform,
         {{"defaults (brightness 0.15, 8 renders)", [](MP_Params& p) { p.p[0][0] = 0.15f, p.p[1][0] = 0.5f; }},
          {"brightness 0.4", [](MP_Params& p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.5f; }}}},
        {"balance",
         MP_calcPixelColorBalance,
         {{"towards red", [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f; }},
          {"towards yellow", [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.25f; }}}},
        {"gamma",
         MP_calcPixelGammaColor,
         {{"red stronger, blue weaker", [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f; }}}},
        {"sepia",
         MP_calcPixelSepia,
         {{"default tint, full mask",
           [](MP_Params& p) {
               curve(p.p[0], {1, 1, 1, 1, 1, 1});
               p.p[1][2] = 0.9f, p.p[1][3] = 0.8f, p.p[1][4] = 0.6f;
           }}}},
        {"whitebalance",
         MP_calcPixelWhitebalance,
         {{"white picked at (1, 0.85, 0.7)",
           [](MP_Params& p) { p.p[0][2] = 1.0f, p.p[0][3] = 0.85f, p.p[0][4] = 0.7f; }}}},
        {"rgbpoint",
         MP_calcPixelManualRGBpoint,
         {{"dark red 0.3, light blue 0.5",
           [](MP_Params& p) {
               p.p[0][0] = 0.3f, p.p[1][0] = 1.0f, p.p[2][0] = 0.0f, p.p[3][0] = 1.0f, p.p[4][0] = 0.0f,
               p.p[5][0] = 0.5f;
           }}}},
        {"blendback",
         MP_calcPixelOriginalBlend,
         {{"working picture = negative, intensity 0.8, full mask",
           [](MP_Params& p) {
               p.p[0][0] = 0.8f, curve(p.p[1], {1, 1, 1, 1, 1, 1});
           }},
          {"working picture = negative, intensity 0 (invers), shadows",
           [](MP_Params& p) {
               // The mask falls from 1 at x = 0 through 0.2 at x = 0.4 to 0 from x = 0.6 on, which
               // limits it to the shadows.
               p.p[0][0] = 0.0f, curve(p.p[1], {1, 0.6f, 0.2f, 0, 0, 0});
           }}}},
        {"solarize",
         MP_calcPixelColorSolarize,
         {{"defaults (0.2)", [](MP_Params& p) { p.p[0][0] = 0.2f; }},
          {"strong (0.8)", [](MP_Params& p) { p.p[0][0] = 0.8f; }}}},
        {"redeyes", MP_calcPixelRedEyes, {{"correction 1", [](MP_Params& p) { p.p[0][0] = 1.0f; }}}},
        {"weighedrgb",
         MP_calcPixelWeighedRGB,
         {{"defaults (0.05)", [](MP_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.05f; }},
          {"strong (0.5)", [](MP_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }}}},
        {"rgbtransform",
         MP_calcPixelRGBTransform,
         {{"red black 0.1, green gamma 0.65, blue white 0.8",
           [](MP_Params& p) {
               // Three rows per channel: black, gamma, white, at 0, 0.5 and 1. This has to run
               // before the next line, which overwrites three of the nine: row 4 = 3 * 1 + 1 is
               // the green gamma, row 8 = 3 * 2 + 2 the blue white.
               for (int c = 0; c < 3; ++c) p.p[3 * c][0] = 0.0f, p.p[3 * c + 1][0] = 0.5f, p.p[3 * c + 2][0] = 1.0f;
               p.p[0][0] = 0.1f, p.p[4][0] = 0.65f, p.p[8][0] = 0.8f;
           }}}},
    };
    return kOperators;
}

// Exact, case-sensitive match; nullptr for an unknown name.
const Operator* findOperator(const std::string& name)
{
    for (const Operator& op : operators())
        if (name == op.name) return &op;
    return nullptr;
}

// One setting in place. The blend-back runs on the negative of the picture as its working picture
// and blends the picture itself back.
int runSetting(const Operator& op, const Setting& setting, unsigned short* picture, int w, int h)
{
    auto params = BenchOperatorRuns::EngineRecord();
    setting.set(*params);
    const MP_KernelEntry& row = MP_KernelRowOf(op.driver);
    // A negative layerRow means the operator has no such row. This runs after set, so it replaces
    // anything a setting put in that slot.
    if (row.layerRow >= 0) params->p[row.layerRow][1] = 100.0f;
    // All operators but the blend-back read and write the same buffer.
    if (op.driver != MP_calcPixelOriginalBlend) return op.driver(w, h, picture, picture, 6, 6, params.get());
    // The copy must be taken before the negative overwrites picture, since the blend needs both.
    // It is part of the timed work when this operator is measured.
    std::vector<unsigned short> original(picture, picture + static_cast<std::size_t>(w) * h * 3);
    auto negative = BenchOperatorRuns::EngineRecord();
    negative->p[0][1] = 100.0f;
    if (const int status = MP_calcPixelNegative(w, h, picture, picture, 6, 6, negative.get()); status != MP_SUCCESS)
        return status;
    // The untouched copy goes in as the source; picture holds the negative and receives the
    // result.
    return op.driver(w, h, original.data(), picture, 6, 6, params.get());
}

// The comparison curves as a 4096 x 1 16-bit PPM (binary, samples big-endian).
int writeClut(const char* path)
{
    auto p = BenchOperatorRuns::EngineRecord();
    comparisonCurves(*p);
    constexpr int kSteps = 4096;
    // One entry for each 16-bit input value, refilled for each channel.
    std::vector<float> table(65536);
    std::vector<unsigned char> bytes;
    for (int c = 0; c < 3; ++c) {
        const float* k = p->p[c];
        // The spline takes the six x values first and then the six y values, hence the even
        // indices before the odd ones.
        MP_cubicSplineTable(0, 65536, table.data(), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                            k[11]);
        // Allocated on the first channel only; doing it again would wipe the samples already
        // stored.
        if (c == 0) bytes.assign(static_cast<std::size_t>(kSteps) * 6, 0);
        for (int i = 0; i < kSteps; ++i) {
            // Spreads the 4096 steps over the whole table: i = 1 reads entry 16, i = 2048 entry
            // 32775 and i = 4095 entry 65535, so both black and white are hit exactly. The cast
            // truncates, so 0.5 becomes 32767.
            const int v = static_cast<int>(table[static_cast<std::size_t>(i) * 65535 / (kSteps - 1)] * 65535.0f);
            // Pixels are 6 bytes, high byte first: green of pixel 10 lands in bytes 62 and 63.
            bytes[6 * i + 2 * c] = static_cast<unsigned char>(v >> 8);
            bytes[6 * i + 2 * c + 1] = static_cast<unsigned char>(v & 0xFF);
        }
    }
    FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    // A maximum of 65535 is what makes readers expect two bytes per sample.
    std::fprintf(f, "P6\n%d 1\n65535\n", kSteps);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write; it
    // also reports data that could not be flushed.
    return std::fclose(f) == 0 && written ? 0 : 1;
}

void BM_Operator(benchmark::State& state, const char* name)
{
    std::vector<unsigned short> img(std::size_t(kWidth) * kHeight * 3);
    // Filled once, outside the timed loop, so each iteration works on the result of the one
    // before.
    FillPhotoLike(img.data(), kWidth, kHeight, 1);
    // Dereferenced without a check, so the name in a BENCHMARK_CAPTURE below must exist in
    // operators().
    const Operator& op = *findOperator(name);
    for (auto _ : state) {
        if (runSetting(op, op.settings[0], img.data(), kWidth, kHeight) != MP_SUCCESS) state.SkipWithError("failed");
        benchmark::ClobberMemory();
    }
}
// The last string selects the operator; the identifier before it only names the run in the report.
// Real time is used because CPU time would by default count just the calling thread, not pool
// threads.
BENCHMARK_CAPTURE(BM_Operator, ColorGradation, "gradation")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ColorExchange, "exchange")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Negative, "negative")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, AutoRGBTransform, "autorgb")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, WeighedRGB, "weighedrgb")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc == 3 && std::strcmp(argv[1], "--clut") == 0) return writeClut(argv[2]);
    // A negative result means that no command-line mode was asked for, and only then do the
    // benchmarks run; zero or more is the exit code. Passing runSetting sends these modes through
    // the same in-place path as the benchmarks, blend-back included.
    if (const int rc =
            BenchOperatorRuns::RunCommandLine(argc, argv, BenchOperatorRuns::FamilyOf(operators(), runSetting));
        rc >= 0)
        return rc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
