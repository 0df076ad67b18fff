// The contract every built row of the kernel table keeps: null arguments give MP_ZEROPOINTER, an
// idle record leaves the picture as it was, an in-place run equals an out-of-place run, a cancel
// gives MP_CANCELLED, and memory that cannot be had gives MP_OUTOFMEMORY without an exception and
// without a written pixel. A new operator is checked by getting its row. Rows that read their input
// from the destination (MP_KFLAG_DESTINATIONINPUT, MP_KFLAG_ORIGINALBLEND) get the source there too.
// Rows that read texture slots find small generated textures there; with the slots empty they refuse,
// or, where their pictures are only laid over the source, leave the picture as it is.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FailingAllocations.h"
#include "MP_KernelDispatcher.h"
#include "MP_KernelParams.h"
#include "MP_KernelRegistry.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Textures.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

constexpr int kW = 37, kH = 150;  // odd sizes: spans, bands and windows do not divide evenly

// The texture slots the built rows read: first slot, last slot, bytes per texel. Small odd sizes, so
// texture coordinates wrap and clamp within a run; dust sheets are never smaller than 512 x 512.
struct SlotRange {
    int first, last, bytesPerTexel;
    int width = 13, height = 11;
};
constexpr SlotRange kTextureSlots[] = {
    {4, 10, 3},    {11, 17, 3},   {18, 24, 3},   {25, 31, 3},   {33, 39, 3},   {46, 52, 3},
    {200, 227, 3}, {400, 403, 3}, {140, 171, 6}, {240, 260, 3}, {340, 345, 3}, {300, 329, 3},
    {480, 497, 3}, {420, 429, 3}, {360, 391, 3},
    {900, 917, 6}, {680, 689, 3}, {630, 639, 3}, {600, 611, 3}, {720, 737, 3}, {110, 139, 6},
    {760, 767, 3}, {280, 291, 3}, {61, 67, 6, 512, 512},
    {2, 2, 6},     {440, 471, 6}, {510, 513, 3}, {68, 99, 6},   {660, 677, 6},
    {3, 3, 6, 64, 512}, {540, 542, 6, 36, 36},
    {40, 45, 6},   {32, 32, 6, 576, 640}, {1, 1, 3},  {520, 527, 3},
};
class TextureSlotsEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        slots_ = std::make_unique<TextureSlots::ScopedTextureSlots>();
        for (const SlotRange& r : kTextureSlots) slots_->FillGenerated(r.first, r.last, r.width, r.height, r.bytesPerTexel, 47);
    }
    void TearDown() override { slots_.reset(); }

private:
    std::unique_ptr<TextureSlots::ScopedTextureSlots> slots_;
};
[[maybe_unused]] testing::Environment* const kTextureEnvironment =
    testing::AddGlobalTestEnvironment(new TextureSlotsEnvironment);

// Bytes per source and destination pixel: merge weights read an exposure and write a weight map,
// the weight-map blur works on maps, everything else on 16-bit RGB. The weight-map blur is the one
// row that is no picture pass: it runs in the caller's thread (nothing to cancel), and its passes
// compound when source and destination are one map, as the merge expects.
struct Layout {
    int source, destination;
    bool picturePass = true;
};
Layout layoutOf(const MP_KernelEntry& row)
{
    const std::string name = row.name;
    if (name == "MP_calcPixelHDRlinBlurHorVer") return {2, 2, false};
    if (name.rfind("MP_calcPixelHDR", 0) == 0 || name.rfind("MP_calcPixelFastHDR", 0) == 0) return {6, 2};
    return {6, 6};
}

std::vector<unsigned short> picture(int bytesPerPixel, std::uint32_t seed)
{
    return TestImages::NoiseValues(static_cast<std::size_t>(kW) * kH * static_cast<std::size_t>(bytesPerPixel / 2),
                                   seed);
}

// A record with every control at the given value (mid range unless told), completed for the row as
// a run completes it.
MP_Params recordFor(const MP_KernelEntry& row, float control = 0.5f)
{
    MP_Params params{};
    for (auto& r : params.p)
        for (float& v : r) v = control;
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    params.previewscalingfactor = 0.1f;
    params.loopstep = 1;
    if (row.layerRow >= 0) {
        params.p[row.layerRow][0] = 0.0f;    // normal mode
        params.p[row.layerRow][1] = 100.0f;  // full opacity
    }
    if (row.geometryRow >= 0)
        for (float& v : params.p[row.geometryRow]) v = 0.0f;  // no selection
    MP_CompleteKernelParams(&row, kW, kH, &params);
    return params;
}

// Sets the record's controls so that every condition of the row's idle rule holds.
void makeIdle(const MP_KernelEntry& row, MP_Params& params)
{
    for (int i = 0; i < row.idle.count; ++i) {
        const MP_IdleCondition& c = row.idle.conditions[i];
        float* r = params.p[c.row];
        switch (c.test) {
        case MP_IDLE_AT_MOST:
        case MP_IDLE_AT_LEAST:
        case MP_IDLE_NEAR: r[0] = c.value; break;
        case MP_IDLE_NEUTRAL:
        case MP_IDLE_CENTRED: r[0] = 0.5f; break;
        case MP_IDLE_DIAGONAL:
            for (int k = 0; k < 6; ++k) r[2 * k] = r[2 * k + 1] = static_cast<float>(k) / 5.0f;
            break;
        case MP_IDLE_GREY: r[2] = r[3] = r[4] = 0.5f; break;
        }
    }
}

std::vector<const MP_KernelEntry*> builtRows()
{
    std::vector<const MP_KernelEntry*> rows;
    for (const MP_KernelEntry& row : MP_kernelTable)
        if (row.driver) rows.push_back(&row);
    return rows;
}

// Rows whose input is the destination get the source there, so their runs compute the same picture;
// so do the rows that blend with the unprocessed picture, whose current picture is the destination.
bool readsDestination(const MP_KernelEntry& row)
{
    return (row.flags & (MP_KFLAG_DESTINATIONINPUT | MP_KFLAG_ORIGINALBLEND)) != 0;
}

// Every texture slot the rows read emptied for the life of the object, then filled again as before.
class EmptiedTextureSlots {
public:
    EmptiedTextureSlots()
    {
        for (const SlotRange& r : kTextureSlots)
            for (int slot = r.first; slot <= r.last; ++slot) MP_UI_FreeTextureData(slot);
    }
    ~EmptiedTextureSlots()
    {
        for (const SlotRange& r : kTextureSlots)
            TextureSlots::FillGenerated(r.first, r.last, r.width, r.height, r.bytesPerTexel, 47);
    }
    EmptiedTextureSlots(const EmptiedTextureSlots&) = delete;
    EmptiedTextureSlots& operator=(const EmptiedTextureSlots&) = delete;
};

// The operators that scatter or lay their pictures over the source (bubbles, snow, fog) draw nothing
// when a picture slot is empty and succeed with the source as the result.
bool drawsNothingWithoutItsPictures(const MP_KernelEntry& row)
{
    const std::string name = row.name;
    return name == "MP_calcPixelSoapBubbles" || name == "MP_calcPixelAirBubbles" || name == "MP_calcPixelSnow" ||
           name == "MP_calcPixelTiltFog";
}

struct CancelRequest {
    CancelRequest() { MP_UI_SetIsCalculatingCancelRequest(1); }
    ~CancelRequest() { MP_UI_SetIsCalculatingCancelRequest(0); }
};

class OperatorContract : public testing::TestWithParam<const MP_KernelEntry*> {};

}  // namespace

TEST_P(OperatorContract, NullArgumentsGiveZeroPointer)
{
    const MP_KernelEntry& row = *GetParam();
    const Layout l = layoutOf(row);
    std::vector<unsigned short> src = picture(l.source, 1), dst = picture(l.destination, 2);
    const std::vector<unsigned short> before = dst;
    MP_Params params = recordFor(row);
    EXPECT_EQ(row.driver(kW, kH, nullptr, dst.data(), l.source, l.destination, &params), MP_ZEROPOINTER);
    EXPECT_EQ(row.driver(kW, kH, src.data(), nullptr, l.source, l.destination, &params), MP_ZEROPOINTER);
    EXPECT_EQ(row.driver(kW, kH, src.data(), dst.data(), l.source, l.destination, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(dst, before);
}

TEST_P(OperatorContract, CancelGivesCancelled)
{
    const MP_KernelEntry& row = *GetParam();
    const Layout l = layoutOf(row);
    if (!l.picturePass) GTEST_SKIP() << "runs in the caller's thread";
    std::vector<unsigned short> src = picture(l.source, 3), dst = picture(l.destination, 4);
    MP_Params params = recordFor(row);
    CancelRequest cancel;
    EXPECT_EQ(row.driver(kW, kH, src.data(), dst.data(), l.source, l.destination, &params), MP_CANCELLED);
}

TEST_P(OperatorContract, InPlaceEqualsOutOfPlace)
{
    const MP_KernelEntry& row = *GetParam();
    const Layout l = layoutOf(row);
    if (l.source != l.destination || !l.picturePass) GTEST_SKIP() << "not a picture-to-picture pass";
    const std::vector<unsigned short> src = picture(l.source, 5);
    std::vector<unsigned short> separate(src.size(), 0), same = src;
    MP_Params first = recordFor(row), second = recordFor(row);
    std::vector<unsigned short> input = src;
    if (readsDestination(row)) separate = src;
    ASSERT_EQ(row.driver(kW, kH, input.data(), separate.data(), l.source, l.destination, &first), MP_SUCCESS);
    ASSERT_EQ(row.driver(kW, kH, same.data(), same.data(), l.source, l.destination, &second), MP_SUCCESS);
    EXPECT_EQ(input, src);  // an out-of-place run never writes its source
    EXPECT_EQ(same, separate);
}

// A picture does not depend on how many bands the pool cuts it into: a machine with more cores
// finishes it exactly as one with fewer.
TEST_P(OperatorContract, EveryThreadCountGivesThePictureOfOne)
{
    const MP_KernelEntry& row = *GetParam();
    const Layout l = layoutOf(row);
    if (!l.picturePass) GTEST_SKIP() << "runs in the caller's thread";
    const std::vector<unsigned short> src = picture(l.source, 15);
    const std::vector<unsigned short> start = readsDestination(row) ? src : picture(l.destination, 16);
    const int threads = MP_UI_GetIdealThreadCount();
    const auto run = [&](int count) {
        MP_UI_SetIdealThreadCount(count);
        std::vector<unsigned short> input = src, output = start;
        MP_Params params = recordFor(row);
        EXPECT_EQ(row.driver(kW, kH, input.data(), output.data(), l.source, l.destination, &params), MP_SUCCESS);
        return output;
    };
    const std::vector<unsigned short> one = run(1);
    for (int count : {3, 7}) EXPECT_TRUE(run(count) == one) << count << " threads";
    MP_UI_SetIdealThreadCount(threads);
}

TEST_P(OperatorContract, FailedAllocationGivesOutOfMemoryAndLeavesTheOutput)
{
    const MP_KernelEntry& row = *GetParam();
    const Layout l = layoutOf(row);
    const std::vector<unsigned short> src = picture(l.source, 7);
    const std::vector<unsigned short> before = readsDestination(row) ? src : picture(l.destination, 8);
    // The result with memory, for a row that needs no table or map: it must not change. Controls
    // off mid range: at mid range several rows have nothing to do and allocate nothing.
    constexpr float kControl = 0.3f;
    std::vector<unsigned short> input = src, reference = before;
    MP_Params first = recordFor(row, kControl);
    ASSERT_EQ(row.driver(kW, kH, input.data(), reference.data(), l.source, l.destination, &first), MP_SUCCESS);

    // Everything from the size of a small table up fails; the pictures themselves are already there.
    input = src;
    std::vector<unsigned short> dst = before;
    MP_Params second = recordFor(row, kControl);
    int rc = MP_SUCCESS;
    {
        const ScopedFailingAllocations fail(16 * 1024);
        try {
            rc = row.driver(kW, kH, input.data(), dst.data(), l.source, l.destination, &second);
        } catch (...) {
            rc = -1000;
        }
    }
    ASSERT_NE(rc, -1000) << "an exception left the driver";
    if (rc == MP_OUTOFMEMORY) {
        EXPECT_EQ(dst, before);
    } else {
        EXPECT_EQ(rc, MP_SUCCESS);
        EXPECT_EQ(dst, reference);
    }
}

// With every texture slot empty a row either reads none (the same picture as with its textures), or,
// when it needs one, refuses with MP_OUTOFMEMORY and leaves the destination as it was; the scattered
// and laid pictures (bubbles, snow, fog) instead draw nothing and give the source, at normal 100 %
// exactly. No row reports success over a destination it did not write.
TEST_P(OperatorContract, EmptyTextureSlotsRefuseOrLeaveThePicture)
{
    const MP_KernelEntry& row = *GetParam();
    const Layout l = layoutOf(row);
    if (l.source != l.destination || !l.picturePass) GTEST_SKIP() << "not a picture-to-picture pass";
    const std::vector<unsigned short> src = picture(l.source, 11);
    const std::vector<unsigned short> before = readsDestination(row) ? src : picture(l.destination, 12);
    std::vector<unsigned short> input = src, withTextures = before;
    MP_Params first = recordFor(row);
    ASSERT_EQ(row.driver(kW, kH, input.data(), withTextures.data(), l.source, l.destination, &first), MP_SUCCESS);

    const EmptiedTextureSlots empty;
    input = src;
    std::vector<unsigned short> dst = before;
    MP_Params second = recordFor(row);
    const int rc = row.driver(kW, kH, input.data(), dst.data(), l.source, l.destination, &second);
    EXPECT_EQ(input, src);
    if (drawsNothingWithoutItsPictures(row)) {
        EXPECT_EQ(rc, MP_SUCCESS);
        EXPECT_EQ(dst, src);
    } else if (rc == MP_OUTOFMEMORY) {
        EXPECT_EQ(dst, before);
    } else {
        EXPECT_EQ(rc, MP_SUCCESS);
        EXPECT_EQ(dst, withTextures);
    }
}

TEST_P(OperatorContract, IdleRecordLeavesThePicture)
{
    const MP_KernelEntry& row = *GetParam();
    if (row.idle.count == 0) GTEST_SKIP() << "the row has no idle rule";
    const Layout l = layoutOf(row);
    MP_Params params = recordFor(row);
    makeIdle(row, params);
    ASSERT_EQ(MP_RowExecutionNeeded(&row, &params), 0);
    if (l.source != l.destination) return;  // a weight map is not the picture: the run is skipped
    // The hue operators' own runs at centred rows change greys (the hexcone's chroma of 0.001, their
    // suites test it); callers skip an idle record by its rule before any driver runs.
    static const std::set<std::string> kHexcone = {"MP_calcPixelHSL", "MP_calcPixelHueShift", "MP_calcPixelHueExpose",
                                                   "MP_calcPixelColorPalette", "MP_calcPixelColorSpectrum"};
    if (kHexcone.count(row.name) != 0) return;
    const std::vector<unsigned short> src = picture(l.source, 6);
    std::vector<unsigned short> dst = src;
    ASSERT_EQ(row.driver(kW, kH, dst.data(), dst.data(), l.source, l.destination, &params), MP_SUCCESS);
    EXPECT_EQ(dst, src);
}

// A geometry row with sets 1 and 5 in use (an additive and a subtractive set): the completed record
// and the record after the call through the dispatcher both hold 5, the number of the last set in
// use, whatever the driver's own geometry preparation counts for its passes.
TEST_P(OperatorContract, GeometryCountIsTheNumberOfTheLastSetInUse)
{
    const MP_KernelEntry& row = *GetParam();
    if (row.geometryRow < 0) GTEST_SKIP() << "no geometry row";
    const Layout l = layoutOf(row);
    MP_Params params = recordFor(row);
    const float sets[2][8] = {{1.0f, 0.3f, 0.4f, 0.5f, 2.0f, 1.0f, 0.4f, 0.5f},
                              {2.0f, 0.2f, 0.2f, 0.5f, 2.0f, 1.0f, 0.6f, 0.5f}};
    std::memcpy(&params.p[row.geometryRow][0], sets[0], sizeof(sets[0]));
    std::memcpy(&params.p[row.geometryRow][8 * 4], sets[1], sizeof(sets[1]));
    MP_CompleteKernelParams(&row, kW, kH, &params);
    ASSERT_EQ(params.geometry_needed, 5);
    std::vector<unsigned short> src = picture(l.source, 13), dst = readsDestination(row) ? src : picture(l.destination, 14);
    MP_UI_executeKernelRow(&row, kW, kH, src.data(), dst.data(), l.source, l.destination, &params, -1, 0.0f, 0.0f);
    EXPECT_EQ(params.geometry_needed, 5);
}

INSTANTIATE_TEST_SUITE_P(BuiltRows, OperatorContract, testing::ValuesIn(builtRows()),
                         [](const testing::TestParamInfo<const MP_KernelEntry*>& info) {
                             return std::string(info.param->name + std::strlen("MP_calcPixel"));
                         });

// Every built row is the row its driver finds for itself.
TEST(OperatorRows, EachDriverFindsItsOwnRow)
{
    for (const MP_KernelEntry* row : builtRows()) {
        SCOPED_TRACE(row->name);
        EXPECT_EQ(&MP_KernelRowOf(row->driver), row);
    }
}

// The small-window filters, the whole-picture blurs and glows and the radius denoisers refuse sizes no
// picture has, and bytes per pixel that split a value, before they touch the destination.
TEST(OperatorRows, SmallWindowFiltersRefuseImpossibleSizes)
{
    struct Case {
        const char* name;
        int width, height, sourceBytes;
        int status;
    } cases[] = {
        {"no width", 0, kH, 6, MP_NORESOLUTION},
        {"negative height", kW, -3, 6, MP_NORESOLUTION},
        {"odd bytes per pixel", kW, kH, 7, MP_NORESOLUTION},
        {"more pixels than any buffer", 1 << 30, 1 << 30, 6, MP_OUTOFMEMORY},
    };
    for (const char* name : {"MP_calcPixelDeNoiseMedian", "MP_calcPixelDeNoiseGapfill", "MP_calcPixelErode",
                             "MP_calcPixelDilate", "MP_calcPixelDitherFS", "MP_calcPixelRemoveArtifacts",
                             "MP_calcPixelDoppler",
                             // the whole-picture blurs and glows
                             "MP_calcPixelGaussSmooth", "MP_calcPixelGaussAura", "MP_calcPixelNeonLight",
                             "MP_calcPixelSoftRGBContrast", "MP_calcPixelRadialBlur", "MP_calcPixelDirBlur",
                             "MP_calcPixelWarp",
                             // the folds and distortions
                             "MP_calcPixelHorMirror", "MP_calcPixelVerMirror", "MP_calcPixelKaleidoskop",
                             "MP_calcPixelDissolve", "MP_calcPixelMagnet", "MP_calcPixelTwirl",
                             "MP_calcPixelWaveDistort", "MP_calcPixelAirbag", "MP_calcPixelGlasStruct",
                             // the edge-aware radius denoisers
                             "MP_calcPixelDeNoiseVariance", "MP_calcPixelDeNoiseIterative", "MP_calcPixelDeNoiseColor",
                             "MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseRecover",
                             // the structure-guided sharpeners
                             "MP_calcPixelGradientSoften", "MP_calcPixelGradientHDSharpen",
                             "MP_calcPixelGradientSharpen", "MP_calcPixelKernelSharpen", "MP_calcPixelDirSharpen",
                             // the wide bilateral denoisers
                             "MP_calcPixelColorClouds", "MP_calcPixelDeNoiseBanding", "MP_calcPixelSkySmooth"}) {
        const MP_KernelEntry* row = MP_FindKernel(name);
        ASSERT_NE(row, nullptr);
        std::vector<unsigned short> src = picture(6, 9), dst = picture(6, 10);
        const std::vector<unsigned short> before = dst;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.name);
            MP_Params params = recordFor(*row);
            EXPECT_EQ(row->driver(c.width, c.height, src.data(), dst.data(), c.sourceBytes, 6, &params), c.status);
        }
        EXPECT_EQ(dst, before) << name;
    }
}

// The tonal operators and the per-channel colour corrections, whose drivers check their arguments
// before any stage writes: an empty picture or a pixel size that is not three 16-bit values gives
// MP_NORESOLUTION and writes nothing.
TEST(OperatorRows, TonalDriversRefuseEmptyPicturesAndBadPixelSizes)
{
    for (const char* name : {"bwpoint", "manualbwpoint", "automaticbwpoint", "percentbwpoint", "GradationLagrange",
                             "LogGradationLagrange", "AdjustLuminance", "BasicTools", "BleachBypass", "BlackWhite",
                             "Greyscale", "WeighedBW", "HistogramEqualize", "DynamicLuminance",
                             // the per-channel colour corrections
                             "ColorGradation", "LogColorGradation", "GammaColor", "ColorExchange", "Negative",
                             "ManualRGBpoint", "OriginalBlend", "ColorSolarize", "RedEyes", "WeighedRGB",
                             "RGBTransform", "AutoRGBTransform",
                             // the colour looks by tone and place
                             "ColorTint", "TiltColor", "Daytime", "ColorFilter", "ColorMix", "BalanceChroma",
                             "Yeartime"}) {
        const MP_KernelEntry* row = MP_FindKernel((std::string("MP_calcPixel") + name).c_str());
        ASSERT_NE(row, nullptr) << name;
        ASSERT_NE(row->driver, nullptr) << name;
        SCOPED_TRACE(name);
        std::vector<unsigned short> src = picture(6, 1), dst = picture(6, 2);
        const std::vector<unsigned short> before = dst;
        MP_Params params = recordFor(*row, 0.3f);
        EXPECT_EQ(row->driver(0, kH, src.data(), dst.data(), 6, 6, &params), MP_NORESOLUTION);
        EXPECT_EQ(row->driver(kW, -1, src.data(), dst.data(), 6, 6, &params), MP_NORESOLUTION);
        EXPECT_EQ(row->driver(kW, kH, src.data(), dst.data(), 5, 6, &params), MP_NORESOLUTION);
        EXPECT_EQ(row->driver(kW, kH, src.data(), dst.data(), 6, 4, &params), MP_NORESOLUTION);
        EXPECT_EQ(dst, before);
    }
}

namespace {

std::vector<std::string> wordsOf(const char* list)
{
    std::vector<std::string> words;
    std::string word;
    for (const char* c = list;; ++c) {
        if (*c == ' ' || *c == '\0') {
            if (!word.empty()) words.push_back(word);
            word.clear();
            if (*c == '\0') return words;
        } else {
            word += *c;
        }
    }
}

}  // namespace

// An all-zero record on a 16 x 12 picture with every texture slot empty, called by name: the
// contrast and structure, smoothing and geometry, and paint and light operators succeed, except
// those that read a texture slot and refuse an empty one with MP_OUTOFMEMORY (their first "Typ",
// or their fixed slot), leaving the destination as it was.
TEST(OperatorRows, AllZeroRecordWithEmptyTextureSlots)
{
    const char* families =
        "AddGrain AdjustLuminance AnalogGrain automaticbwpoint BasicTools BlackWhite BleachBypass Border BWcorrection "
        "bwpoint CenterLight ColorContrast DynamicLuminance FaultExposure Flags FlattenLuminance FractalGrain "
        "GradationLagrange Greyscale HighlightProtect HighlightRecover HistogramEqualize HWMotiv LightBorder "
        "LightShadow LightTuner LocalContour LocalContrast LogGradationLagrange LuminanceContrast manualbwpoint "
        "MaskLocalContrast Motiv percentbwpoint ReduceFog SoftBorderlight SoftContour SoftContrast SoftDetail "
        "StructureCloth StructureCrack StructureDouble StructureDust StructureFilmframe StructureFirework "
        "StructureGlow StructureLight StructureLinen StructureMetal StructurePaper StructureProjection "
        "StructurePuzzle StructureSpot StructureStone StructureTone StructureVignette StructureWave TiltGamma "
        "ToneCalibrate VeilingGlare Vignette WeighedBW "
        "AddFrame Airbag BokehBlur BokehLight ChannelSmooth ChromaticMove ColorSmooth DirBlur Dissolve FluidKirlian "
        "Focus GaussAura GaussSmooth GlasStruct Horizon HorMirror ImageBloom ImageSmooth Kaleidoskop Kirlian "
        "LensCorrection Magnet NeonLight Perspective RadialBlur RAWGeometry Rotate SoftKirlian SoftRGBContrast "
        "TiltShift Trapez Twirl VerMirror Warp WaveDistort "
        "AddReflector AirBubbles Bubble ChalkPaint ColorPencilPaint ComicPaint Cubify Fire Flash FotoMosaik Halftone "
        "Hatching InvSinCity LensFlare LensGlow LightPaint Mandelbrot Moon Oelbild Oilpaint Ornament Paintbrush "
        "Painting PencilPaint Plastics Pointilize PolarLight Polygonize Popart Posterize Psycho Rain Reflection "
        "Regenbogen SinCity Smoke Snow SoapBubbles SoftRelief Stars ThemeMosaik TiltFog UnderWater WaxPaint";
    const char* refusing =
        "AnalogGrain FaultExposure Flags HWMotiv LightBorder Motiv StructureCloth StructureCrack StructureDouble "
        "StructureDust StructureFilmframe StructureFirework StructureGlow StructureLight StructureLinen "
        "StructureMetal StructurePaper StructureProjection StructurePuzzle StructureSpot StructureStone "
        "StructureTone StructureVignette StructureWave "
        "BokehBlur BokehLight GlasStruct "
        "ChalkPaint Cubify Moon Paintbrush ThemeMosaik";
    const std::vector<std::string> names = wordsOf(families), refusers = wordsOf(refusing);
    ASSERT_EQ(names.size(), 62u + 35u + 44u);
    const EmptiedTextureSlots empty;
    for (const std::string& n : names) {
        SCOPED_TRACE(n);
        const bool refuses = std::find(refusers.begin(), refusers.end(), n) != refusers.end();
        const std::string kernel = "MP_calcPixel" + n;
        ASSERT_NE(MP_FindKernel(kernel.c_str()), nullptr);
        std::vector<unsigned short> src = TestImages::NoiseValues(16 * 12 * 3, 3), dst(src.size(), 4321);
        MP_Params params{};
        const int rc = MP_UI_executeKernel(kernel.c_str(), 16, 12, src.data(), dst.data(), 6, 6, &params, -1, 0.0f, 0.0f);
        EXPECT_EQ(rc, refuses ? MP_OUTOFMEMORY : MP_SUCCESS);
        if (refuses) {
            EXPECT_EQ(dst, std::vector<unsigned short>(src.size(), 4321));
        }
    }
}
