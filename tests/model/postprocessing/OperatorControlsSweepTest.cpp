// Every control of every offered operator moves the operator's result: each operator at the catalogue's defaults
// (as a new stack row gets them) runs on a small picture with texture, colour, lights and shadows; then each
// control is moved once (a slider to each end, a stepped slider to each step, a point or line moved, a curve made
// flat, a colour turned round, the layer's opacity to 0) and the largest change of any value is measured. A control
// whose every move changes less than one 8-bit level is idle; the table below lists the ones idle by design at
// the others' defaults, each retried with the control that gates it set.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "COperatorCatalogue.h"
#include "COperatorStack.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "ResourcesInit.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

constexpr int kWidth = 192, kHeight = 128;
constexpr int kLevel = 257;  // one 8-bit level in 16-bit values

bool blendsInput(const QString& kernel)
{
    return kernel == "MP_calcPixelOriginalBlend" || kernel == "MP_calcPixelDeNoiseRecover";
}

struct Sweep {
    TestImages::Image16 source = TestImages::PhotoLike(kWidth, kHeight);
    CPostProcessingBuffers buffers;

    // Operators that blend the stack's input back in run after this one (a negative), which changes the picture.
    SOperator before;

    // The operator run once on the picture; empty when the run failed.
    std::vector<unsigned short> run(const SOperator& op)
    {
        MP_randomseed = 2134756169;
        for (int& seed : MP_arrayrandomseed) seed = 0;
        CPostProcessing preset;
        preset.m_vOperators = {op};
        if (blendsInput(op.m_sKernel)) preset.m_vOperators.prepend(before);
        if (!buffers.Init(source.data(), QSize(kWidth, kHeight), QSize(kWidth, kHeight), false)) return {};
        if (!preset.Process(buffers, kWidth, kHeight, false)) return {};
        const unsigned short* out = buffers.Buffer(false);
        return std::vector<unsigned short>(out, out + source.pixels.size());
    }
};

int largestDifference(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
{
    if (a.size() != b.size()) return 65535;
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

// The moves of a control: parameters derived from the default one.
std::vector<SParameter> moves(const COperatorCatalogue::SControl& c, const SParameter& p)
{
    std::vector<SParameter> out;
    auto with = [&](auto change) {
        SParameter q = p;
        change(q.m_afValues);
        out.push_back(q);
    };
    switch (c.kind) {
    case eSLIDER: {
        const int steps = c.maximum - c.minimum;
        if (steps > 0 && steps <= 10) {
            for (int k = 0; k <= steps; ++k)
                if (std::fabs(float(k) / steps - p.m_afValues[0]) > 1e-4f)
                    with([&](float* v) { v[0] = float(k) / steps; });
        } else {
            // The middle too: the ends of a circular range (a hue turned by -180 or 180 degrees) are one value.
            for (float end : {0.0f, 0.5f, 1.0f})
                if (std::fabs(end - p.m_afValues[0]) > 1e-4f) with([&](float* v) { v[0] = end; });
        }
        break;
    }
    case ePOS:
        with([](float* v) { v[0] = v[0] < 0.5f ? 0.85f : 0.15f, v[1] = v[1] < 0.5f ? 0.8f : 0.2f; });
        break;
    case eLINE:
        with([](float* v) { std::swap(v[0], v[2]), std::swap(v[1], v[3]); });
        with([](float* v) { v[0] = 0.1f, v[1] = 0.9f, v[2] = 0.9f, v[3] = 0.1f; });
        break;
    case eSPLINE:
        for (float level : {0.0f, 0.5f, 1.0f})
            with([&](float* v) {
                for (int k = 0; k < 6; ++k) v[2 * k + 1] = level;
            });
        with([](float* v) {
            for (int k = 0; k < 6; ++k) v[2 * k + 1] = 1.0f - v[2 * k];
        });
        break;
    case eCOLOR:
        with([](float* v) {
            for (int k = 2; k < 5; ++k) v[k] = 1.0f - v[k];
        });
        with([](float* v) { v[2] = 1.0f, v[3] = 0.0f, v[4] = 0.0f; });
        break;
    case eCOMBO:
        with([](float* v) { v[1] = 0.0f; });
        break;
    case eGEO:
        break;
    }
    return out;
}

const char* kindName(int kind)
{
    static const char* names[] = {"slider", "position", "curve", "colour", "line", "layer", "areas"};
    return kind >= 0 && kind < 7 ? names[kind] : "?";
}

// Controls that move nothing while the operator itself does nothing at the catalogue's defaults, and the control
// that sets it to work (gate, a row of the same operator).
struct IdleByDesign {
    const char* kernel;
    int row, gate;
    const char* reason;
};
constexpr IdleByDesign kIdleByDesign[] = {
    {"MP_calcPixelPerspective", 3, 0, "no tilt"},          {"MP_calcPixelPerspective", 4, 0, "no tilt"},
    {"MP_calcPixelLensCorrection", 1, 0, "no bend"},       {"MP_calcPixelReduceFog", 1, 0, "strength 0"},
    {"MP_calcPixelBWcorrection", 8, 0, "neutral"},         {"MP_calcPixelBasicTools", 3, 0, "neutral"},
    {"MP_calcPixelBasicTools", 4, 0, "neutral"},           {"MP_calcPixelLightShadow", 4, 0, "neutral"},
    {"MP_calcPixelmanualbwpoint", 2, 0, "full range"},     {"MP_calcPixelGradationLagrange", 1, 0, "linear curve"},
    {"MP_calcPixelAdjustHSL", 3, 0, "no shift"},           {"MP_calcPixelAdjustHSL", 4, 0, "no shift"},
    {"MP_calcPixelAdjustHSL", 5, 0, "no shift"},           {"MP_calcPixelOriginalBlend", 1, 0, "intensity 0"},
    {"MP_calcPixelOriginalBlend", 2, 0, "intensity 0"},    {"MP_calcPixelColorTemperature", 1, 0, "neutral"},
    {"MP_calcPixelColorTemperature", 2, 0, "neutral"},     {"MP_calcPixelHSL", 3, 0, "neutral"},
    {"MP_calcPixelHSL", 4, 0, "neutral"},                  {"MP_calcPixelHueShift", 6, 0, "neutral"},
    {"MP_calcPixelColorLightShadow", 2, 0, "neutral"},     {"MP_calcPixelWhitebalance", 1, 0, "white"},
    {"MP_calcPixelColorBalance", 3, 0, "neutral"},         {"MP_calcPixelColorPalette", 8, 0, "neutral"},
};

const IdleByDesign* idleByDesign(const std::string& kernel, int row)
{
    for (const IdleByDesign& i : kIdleByDesign)
        if (kernel == i.kernel && row == i.row) return &i;
    return nullptr;
}

class OperatorControlsSweep : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        ModelTest::InitEngine();
        MP_UI_SetShowExecuteKernelOutput(0);
        s_slots = new TextureSlots::ScopedTextureSlots;
        // The texture operators read their patterns from these slots: small generated textures.
        for (int slot = 1; slot < 1000; ++slot) s_slots->FillGenerated(slot, slot, 64, 64, 6, 47);
    }
    static void TearDownTestSuite()
    {
        delete s_slots;
        s_slots = nullptr;
    }
    void SetUp() override
    {
        MP_UI_SetFilmTypeAfterPPMode(0);
        MP_UI_SetPPStencilCopyMode(0);
        MP_UI_SetPPSelectiveCalcMode(1);
        MP_UI_SetIsBatchMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    static TextureSlots::ScopedTextureSlots* s_slots;
};
TextureSlots::ScopedTextureSlots* OperatorControlsSweep::s_slots = nullptr;

}  // namespace

TEST_F(OperatorControlsSweep, EveryControlMovesTheResult)
{
    COperatorCatalogue catalogue;
    ASSERT_GT(catalogue.AddDocument(ModelTest::BuiltInOperatorDefinitions(), "PPOperators.xml"), 0);
    Sweep sweep;
    const int negative = catalogue.IndexOfId(COperatorCatalogue::OperatorId("MP_calcPixelNegative"));
    ASSERT_EQ(catalogue.Entries()[negative].op.m_sKernel, "MP_calcPixelNegative");
    sweep.before = COperatorStack::NewOperator(catalogue.Entries()[negative]);
    // The largest change that the moves of control make against the result of op.
    const auto largestChange = [&](const SOperator& op, const COperatorCatalogue::SControl& control) {
        const std::vector<unsigned short> reference = sweep.run(op);
        int largest = 0;
        for (const SParameter& moved : moves(control, op.m_vParameters[control.row])) {
            SOperator changed = op;
            changed.m_vParameters[control.row] = moved;
            largest = std::max(largest, largestDifference(sweep.run(changed), reference));
        }
        return largest;
    };
    int operators = 0, checked = 0;
    for (const COperatorCatalogue::SEntry& e : catalogue.Entries()) {
        if (!e.offered) continue;
        const std::string kernel = e.op.m_sKernel.toStdString();
        const SOperator base = COperatorStack::NewOperator(e);
        ASSERT_FALSE(sweep.run(base).empty()) << kernel;
        ++operators;
        for (const COperatorCatalogue::SControl& c : e.controls) {
            if (!c.shown || c.kind == eGEO) continue;
            SCOPED_TRACE(kernel + " row " + std::to_string(c.row) + " " + kindName(c.kind) + " " +
                         c.name.toStdString());
            ++checked;
            const int largest = largestChange(base, c);
            const IdleByDesign* idle = idleByDesign(kernel, c.row);
            if (!idle) {
                EXPECT_GE(largest, kLevel);
                continue;
            }
            // Idle at the defaults, at work once the gate is moved.
            EXPECT_LT(largest, kLevel) << "listed as idle (" << idle->reason << ") but acts";
            const COperatorCatalogue::SControl* gate = nullptr;
            for (const COperatorCatalogue::SControl& g : e.controls)
                if (g.row == idle->gate && g.kind != eGEO) gate = &g;
            ASSERT_NE(gate, nullptr);
            int gated = 0;
            for (const SParameter& opened : moves(*gate, base.m_vParameters[gate->row])) {
                SOperator op = base;
                op.m_vParameters[gate->row] = opened;
                gated = std::max(gated, largestChange(op, c));
            }
            EXPECT_GE(gated, kLevel) << "idle even with row " << idle->gate << " moved";
        }
    }
    EXPECT_EQ(operators, 88);  // every offered operator
    EXPECT_GT(checked, operators);
}
