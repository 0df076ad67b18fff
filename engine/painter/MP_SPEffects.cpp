/*
 * Applies the active masks of an effect record to the picture, or to the square around the brush,
 * and prepares the data the effects read. The call works on a clamped copy of the record, sizes
 * and allocates its maps, copies source to result, then runs composites, textures and standard
 * effects in that order, one on top of the other in the result. The preparations share one scratch
 * buffer and overwrite each other there, so a state value records what it holds. Allocation has to
 * stay ahead of the first write, and a preparation ahead of the effect that reads it.
 */
#include "MP_SPEffects.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Blur.h"
#include "MP_SPEffectFrame.h"
#include "MP_SPLayerEffects.h"
#include "MP_SPStandardEffects.h"
#include "MP_Settings.h"

namespace {

using Record = SSePa_Data;

// What the scratch maps hold; each standard preparation is skipped when its content is there.
enum class Scratch { None, TextureMaps, BlurredSource, DetailsPos, DetailsNeg, Sharpen };

// v limited to [lo, hi]; NaN gives lo.
float limit(float v, float lo, float hi)
{
    if (!(v >= lo)) return lo;
    return v > hi ? hi : v;
}

// The record with every parameter in its range: project files hand the values over unchecked, and
// a zoom of 0, for one, would divide by zero.
Record clampedRecord(const Record& in)
{
    // The copy is shallow: its pointers still lead to the caller's pictures and masks, so writes
    // through pusResult reach the caller while the caller's numbers stay untouched.
    Record r = in;
    r.fBrushSize = limit(r.fBrushSize, 0.0f, 1.0f);
    for (float& v : r.afIntensity) v = limit(v, 0.0f, 1.0f);
    for (int i = 0; i < Record::kCompositeMasks; ++i) {
        r.afCompositeIntensity[i] = limit(r.afCompositeIntensity[i], 0.0f, 1.0f);
        r.afCompositeZoom[i] = limit(r.afCompositeZoom[i], 0.5f, 1.5f);
        r.afCompositeScrollH[i] = limit(r.afCompositeScrollH[i], -1.0f, 1.0f);
        r.afCompositeScrollV[i] = limit(r.afCompositeScrollV[i], -1.0f, 1.0f);
        r.afCompositeLuminance[i] = limit(r.afCompositeLuminance[i], 0.1f, 1.9f);
        r.afCompositeAspect[i] = limit(r.afCompositeAspect[i], 0.1f, 1.9f);
    }
    for (int i = 0; i < Record::kTextureMasks; ++i) {
        r.afTextureIntensity[i] = limit(r.afTextureIntensity[i], 0.0f, 1.0f);
        r.afTextureScale[i] = limit(r.afTextureScale[i], 1.0f, 10.0f);
        r.afTextureSpecularity[i] = limit(r.afTextureSpecularity[i], 1.0f, 256.0f);
        r.afTextureLuminance[i] = limit(r.afTextureLuminance[i], 0.0f, 2.0f);
        r.afTextureStructure[i] = limit(r.afTextureStructure[i], 0.0f, 2.0f);
        r.afTextureDistortionH[i] = limit(r.afTextureDistortionH[i], -1.0f, 1.0f);
        r.afTextureDistortionV[i] = limit(r.afTextureDistortionV[i], -1.0f, 1.0f);
        r.afTextureColorSource[i] = limit(r.afTextureColorSource[i], 0.0f, 1.0f);
    }
    return r;
}

// The index is the standard sub-type, as listed in kStandardOrder. The active flag has to be
// exactly 1; other non-zero values count as off.
bool standardRuns(const Record& r, int i) { return r.apusMask[i] && r.aiActive[i] == 1 && r.afIntensity[i] > 0.0f; }
bool compositeRuns(const Record& r, int i)
{
    return r.apusCompositeMask[i] && r.apusCompositeImage[i] && r.aiCompositeActive[i] == 1 &&
           r.afCompositeIntensity[i] > 0.0f;
}
bool textureRuns(const Record& r, int i)
{
    // The cast turns a negative slot into a huge number, so one comparison checks both ends: -1
    // becomes 4294967295 and is refused, 0 to 1023 pass.
    return r.apusTextureMask[i] && r.aiTextureActive[i] == 1 && r.afTextureIntensity[i] > 0.0f &&
           static_cast<unsigned>(r.aiTextureSlot[i]) <= 1023u;
}

bool anyRuns(const Record& r, bool (*runs)(const Record&, int), int count)
{
    for (int i = 0; i < count; ++i)
        if (runs(r, i)) return true;
    return false;
}

// The step lines printed while kernel output is on.
class StepTimer {
public:
    StepTimer() : m_on(MP_UI_GetShowExecuteKernelOutput() != 0), m_start(MP_UI_GetActualTime()), m_step(m_start) {}
    void start() { m_step = MP_UI_GetActualTime(); }
    // "%6.2f ms - " and the formatted text, with the time since start().
    void line(const char* format, ...)
    {
        if (!m_on) return;
        std::printf("%6.2f ms - ", MP_UI_CalcTimeDifference(m_step));
        va_list args;
        va_start(args, format);
        std::vprintf(format, args);
        va_end(args);
        std::fflush(stdout);
    }
    void full()
    {
        m_step = m_start;
        line("MP_UI_CalcSPEffects Full \r\n");
    }

private:
    bool m_on;
    // Members are initialised in declaration order, and m_step is set from m_start, so m_start has
    // to stay first.
    double m_start, m_step;
};

// The blur status as the call reports it: a blur that could not get its work memory fails the
// call instead of letting the effect work on an unblurred map.
int blurStatus(int status)
{
    if (status == MP_CANCELLED) return MP_CANCELLED;
    return status == MP_OUTOFMEMORY ? MP_OUTOFMEMORY : MP_SUCCESS;
}

// Margins of the scratch maps.
struct Margins {
    int blur, details, texture;
};

// Margins grow with the longer side. 4010 x 3000 gives blur 401 and details and texture 80; 60 x
// 40 gives blur 6, while 0.02 * 60 truncates to 1 and the lower limits raise details to 3 and
// texture to 2.
Margins marginsOf(int W, int H)
{
    const int longest = std::max(W, H);
    const int r = static_cast<int>(0.02f * static_cast<float>(longest));
    // The texture gradients read one pixel beyond their own margin of 1.
    return Margins{longest / 10, std::max(r, 3), std::max(r, 2)};
}

// Luminance (R + G + B) / 3 of the result over the map's window, blurred with kernel size
// `kernel` in `passes` passes when kernel > 0.
int luminanceMap(const MP_SPCall& c, const MP_SPMap& map, int kernel, int passes)
{
    const unsigned short* result = c.rec->pusResult;
    const long long W = c.W;
    int status = MP_SPRunRows(map.y0, map.y0 + map.h, [&map, result, W](int ys, int ye) {
        for (int y = ys; y < ye; ++y) {
            const unsigned short* px = result + (y * W + map.x0) * 3;
            unsigned short* out = map.at(map.x0, y);
            // 5461 / 16384 stands in for 1/3 without a division. The largest sum, 196605, gives a
            // product of 1073659905, which fits an int, and a result of 65531, so white ends
            // slightly below 65535.
            for (int i = 0; i < map.w; ++i, px += 3)
                out[i] = static_cast<unsigned short>(((px[0] + px[1] + px[2]) * 5461) >> 14);
        }
    });
    // With kernel 0 the plain luminance is the finished map; sharpening asks for it this way, and
    // textures get it on very small pictures.
    if (status != MP_SUCCESS || kernel <= 0) return status;
    return blurStatus(MP_MT_BlurUnsignedShortBufferKernelSize(kernel, passes, map.w, map.h, map.data, map.data, 0, 2));
}

// Sobel-like gradients of the luminance map over grad's window: (gx >> 4) + 32768 and
// (gy >> 4) + 32768, neighbours clamped to the picture.
int gradientMap(const MP_SPMap& lum, const MP_SPMap& grad)
{
    return MP_SPRunRows(grad.y0, grad.y0 + grad.h, [&lum, &grad](int ys, int ye) {
        for (int y = ys; y < ye; ++y)
            for (int x = grad.x0; x < grad.x0 + grad.w; ++x) {
                const int a = lum.clamped(x - 1, y - 1), b = lum.clamped(x, y - 1), cc = lum.clamped(x + 1, y - 1);
                const int d = lum.clamped(x - 1, y), f = lum.clamped(x + 1, y);
                const int g = lum.clamped(x - 1, y + 1), h = lum.clamped(x, y + 1), i = lum.clamped(x + 1, y + 1);
                // Three differences of up to 65535 reach +-196605; after the shift and offset the
                // result lies between 20480 and 45055, so it fits 16 bits. A flat area gives
                // 32768, which the texture step subtracts again.
                const int gx = (cc + f + i) - (a + d + g), gy = (g + h + i) - (a + b + cc);
                unsigned short* out = grad.at(x, y);
                out[0] = static_cast<unsigned short>((gx >> 4) + 32768);
                out[1] = static_cast<unsigned short>((gy >> 4) + 32768);
            }
    });
}

// The source picture over the map's window, blurred.
int blurredSource(const MP_SPCall& c, const MP_SPMap& map, int kernel)
{
    // When source and result are the same picture, this reads what the composite and texture masks
    // have already left there, not the picture as it was handed in.
    const unsigned short* source = c.rec->pusSource;
    const long long W = c.W;
    int status = MP_SPRunRows(map.y0, map.y0 + map.h, [&map, source, W](int ys, int ye) {
        for (int y = ys; y < ye; ++y)
            std::memcpy(map.at(map.x0, y), source + (y * W + map.x0) * 3, static_cast<std::size_t>(map.w) * 6);
    });
    if (status != MP_SUCCESS) return status;
    const int blur = MP_MT_BlurUnsignedShort3BufferKernelSize(kernel, 2, map.w, map.h, map.data, map.data, 0, 6);
    return blurStatus(blur);
}

struct StandardStep {
    int subType;
    const char* name;
};
// The order of the rows is the order of execution and shapes the picture, because an effect starts
// from its predecessor's output. The subType picks the mask, the intensity and the case in the
// switch.
constexpr StandardStep kStandardOrder[] = {
    {7, "MP_CalcSPEffects_Blur"},
    {0, "MP_CalcSPEffects_OriginalBlend"},
    {1, "MP_CalcSPEffects_Expose_Neg"},
    {2, "MP_CalcSPEffects_Expose"},
    {8, "MP_CalcSPEffects_Details"},
    {9, "MP_CalcSPEffects_Details_Neg"},
    {5, "MP_CalcSPEffects_OriginalColor"},
    {3, "MP_CalcSPEffects_ColorIntensity"},
    {4, "MP_CalcSPEffects_ColorIntensity_Neg"},
    {10, "MP_CalcSPEffects_Contrast"},
    {11, "MP_CalcSPEffects_Contrast_Neg"},
    {6, "MP_CalcSPEffects_Sharpen"},
};

// The update square in picture pixels.
void updateSquare(const Record& r, MP_SPCall& c)
{
    c.x0 = c.y0 = 0;
    c.x1 = c.W;
    c.y1 = c.H;
    if (r.iBrushX < 0 || r.iBrushY < 0) return;
    if (c.Wm <= 0 || c.Hm <= 0) {  // a brush without masks to place it on: nothing to update
        c.x1 = c.y1 = 0;
        return;
    }
    // The radius is in mask pixels: size 1 gives 512, size 0.25 gives 128. Size 0 makes both edges
    // equal, and the caller then finds an empty square.
    const int rad = static_cast<int>(512.0f * r.fBrushSize);
    const float left = static_cast<float>(std::clamp(r.iBrushX - rad, 0, c.Wm));
    const float right = static_cast<float>(std::clamp(r.iBrushX + rad, 0, c.Wm));
    const float top = static_cast<float>(std::clamp(r.iBrushY - rad, 0, c.Hm));
    const float bottom = static_cast<float>(std::clamp(r.iBrushY + rad, 0, c.Hm));
    const float Wm = static_cast<float>(c.Wm), Hm = static_cast<float>(c.Hm);
    const float W = static_cast<float>(c.W), H = static_cast<float>(c.H);
    // Example: with a mask 1024 wide, a picture 4096 wide, the brush at 100 and radius 128, the
    // mask span is clamped to 0..228 and becomes picture columns 0 up to, but not including, 912.
    c.x0 = std::clamp(static_cast<int>(left / Wm * W), 0, c.W);
    c.x1 = std::clamp(static_cast<int>(W * (right / Wm)), 0, c.W);
    c.y0 = std::clamp(static_cast<int>(top / Hm * H), 0, c.H);
    c.y1 = std::clamp(static_cast<int>(H * (bottom / Hm)), 0, c.H);
}

// Mask index of each picture column (or row): nearest neighbour, x * Wm / W in single precision.
void lookUpMap(int* map, int n, int maskSize)
{
    // Needs maskSize > 0, or the clamp would have its limits reversed. Six columns over a mask of
    // three give 0, 0, 1, 1, 2, 2: column 5 is 2.5, truncated to 2.
    for (int x = 0; x < n; ++x)
        map[x] =
            std::clamp(static_cast<int>(static_cast<float>(x) * static_cast<float>(maskSize) / static_cast<float>(n)),
                       0, maskSize - 1);
}

}  // namespace

int MP_UI_CalcSPEffects(const SSePa_Data* data)
{
    if (!data || !data->pusOriginal || !data->pusSource || !data->pusResult) return MP_ZEROPOINTER;
    StepTimer timer;
    // The run tests below read the clamped copy, so a NaN intensity has become 0 and its mask does
    // not run.
    const Record rec = clampedRecord(*data);
    const bool composite = anyRuns(rec, compositeRuns, Record::kCompositeMasks);
    const bool texture = anyRuns(rec, textureRuns, Record::kTextureMasks);
    const bool standard = anyRuns(rec, standardRuns, Record::kStandardMasks);
    MP_SPCall c{&rec, rec.iImageWidth, rec.iImageHeight, rec.iMaskWidth, rec.iMaskHeight, nullptr, nullptr, 0, 0, 0, 0};
    // Sizes count as an error just when a mask would run. A record without running masks may lack
    // a mask size and still gets its source copied to the result.
    if ((composite || texture || standard) && (c.W <= 0 || c.H <= 0 || c.Wm <= 0 || c.Hm <= 0)) return MP_NORESOLUTION;
    if (c.W <= 0 || c.H <= 0) return MP_SUCCESS;  // nothing to show and nothing to do
    updateSquare(rec, c);
    // An empty square, such as from brush size 0, skips even the copy from source to result.
    if (c.x1 <= c.x0 || c.y1 <= c.y0) return MP_SUCCESS;

    // Scratch for the largest map a running effect needs, all of it allocated before anything is
    // written so that a shortage leaves the result as it was.
    const Margins margins = marginsOf(c.W, c.H);
    // The standard effects use the buffer one after another, so the largest map decides its size.
    // The windows built with a null pointer serve to ask for that size before there is memory.
    long long scratchSize = 0;
    if (standardRuns(rec, 7)) scratchSize = MP_SPWindow(c, margins.blur, 3, nullptr).size();
    if (standardRuns(rec, 8) || standardRuns(rec, 9))
        scratchSize = std::max(scratchSize, MP_SPWindow(c, margins.details, 1, nullptr).size());
    if (standardRuns(rec, 6)) scratchSize = std::max(scratchSize, MP_SPWindow(c, 1, 1, nullptr).size());
    // Textures need the luminance and its gradients at the same time, so these two sizes are
    // added.
    if (texture)
        scratchSize = std::max(
            scratchSize, MP_SPWindow(c, margins.texture, 1, nullptr).size() + MP_SPWindow(c, 1, 2, nullptr).size());
    std::unique_ptr<int[]> colMap(new (std::nothrow) int[static_cast<std::size_t>(c.W)]);
    std::unique_ptr<int[]> rowMap(new (std::nothrow) int[static_cast<std::size_t>(c.H)]);
    std::unique_ptr<unsigned short[]> scratch(
        scratchSize > 0 ? new (std::nothrow) unsigned short[static_cast<std::size_t>(scratchSize)] : nullptr);
    if (!colMap || !rowMap || (scratchSize > 0 && !scratch)) return MP_OUTOFMEMORY;
    // Without a mask size the look-up maps stay unfilled. No effect reads them then, since the
    // size test above let the call continue only when no mask runs.
    if (c.Wm > 0 && c.Hm > 0) {
        lookUpMap(colMap.get(), c.W, c.Wm);
        lookUpMap(rowMap.get(), c.H, c.Hm);
    }
    c.colMap = colMap.get();
    c.rowMap = rowMap.get();

    if (rec.pusResult != rec.pusSource) {
        const int copied = MP_SPRunRows(c.y0, c.y1, [&c, &rec](int ys, int ye) {
            for (int y = ys; y < ye; ++y) {
                const long long at = (static_cast<long long>(y) * c.W + c.x0) * 3;
                std::memcpy(rec.pusResult + at, rec.pusSource + at, static_cast<std::size_t>(c.x1 - c.x0) * 6);
            }
        });
        if (copied != MP_SUCCESS) return copied;
    }

    int late = MP_SUCCESS;  // a texture's UV map short of memory: reported once the rest is done
    for (int i = 0; i < Record::kCompositeMasks; ++i) {
        if (!compositeRuns(rec, i)) continue;
        timer.start();
        // The table depends on this mask's luminance and is shared by all composites, so it is
        // refilled for each mask immediately before the step that reads it.
        if (int s = MP_Pre_CalcSPEffects_Composite(rec, i); s != MP_SUCCESS) return s;
        timer.line("Composite create table \r\n");
        timer.start();
        if (int s = MP_CalcSPEffects_Composite(c, i); s != MP_SUCCESS) return s;
        timer.line("Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n", i, rec.aiCompositeActive[i],
                   static_cast<double>(rec.afCompositeZoom[i]), static_cast<double>(rec.afCompositeScrollH[i]),
                   static_cast<double>(rec.afCompositeScrollV[i]));
    }

    Scratch state = Scratch::None;
    const MP_SPMap textureLum = MP_SPWindow(c, margins.texture, 1, scratch.get());
    // The gradients lie directly behind the luminance. Without a running texture the offset is 0,
    // because the buffer may then be null or smaller than the luminance map.
    const MP_SPMap textureGrad = MP_SPWindow(c, 1, 2, scratch.get() + (texture ? textureLum.size() : 0));
    for (int i = 0; i < Record::kTextureMasks; ++i) {
        if (!textureRuns(rec, i)) continue;
        // Later texture masks reuse these maps: their relief and shading come from the picture
        // before the first texture, while the colours they blend with come from the current
        // result.
        if (state != Scratch::TextureMaps) {
            timer.start();
            // Unlike the margin, this kernel has no lower limit: a longest side of 49 gives 0, and
            // the luminance stays unblurred.
            const int r = static_cast<int>(0.02f * static_cast<float>(std::max(c.W, c.H)));
            if (int s = luminanceMap(c, textureLum, r, 2); s != MP_SUCCESS) return s;
            if (int s = gradientMap(textureLum, textureGrad); s != MP_SUCCESS) return s;
            state = Scratch::TextureMaps;
            timer.line("Luminance Gradient Table \r\n");
        }
        timer.start();
        if (int s = MP_Pre_CalcSPEffects_Texture(rec, i); s != MP_SUCCESS) return s;
        timer.line("Phongtable \r\n");
        timer.start();
        int uvStatus = MP_SUCCESS;
        // A null map with MP_SUCCESS means the slot holds no usable texture, and the texture step
        // then leaves the picture alone. The map lies in the engine's buffer, so it is used before
        // the next mask asks for its own and is not freed here.
        const unsigned char* uv = MPPreUV_CalcSPEffects_Texture(rec, i, &uvStatus);
        if (uvStatus == MP_CANCELLED) return uvStatus;
        // The mask is skipped because its map is null, and the remaining effects still run; the
        // status goes out with the final return.
        if (uvStatus != MP_SUCCESS) late = uvStatus;
        timer.line("Create UV-Map \r\n");
        timer.start();
        if (int s = MP_CalcSPEffects_Texture(c, i, textureLum, textureGrad, uv); s != MP_SUCCESS) return s;
        timer.line("Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n", i, rec.aiTextureSlot[i],
                   static_cast<double>(rec.afTextureScale[i]), static_cast<double>(rec.afTextureSpecularity[i]));
    }

    for (const StandardStep& step : kStandardOrder) {
        const int i = step.subType;
        if (!standardRuns(rec, i)) continue;
        timer.start();
        int s = MP_SUCCESS;
        MP_SPMap map;
        switch (i) {
        case 7:
            map = MP_SPWindow(c, margins.blur, 3, scratch.get());
            if (state != Scratch::BlurredSource) s = blurredSource(c, map, std::max(c.W, c.H) / 10);
            state = Scratch::BlurredSource;
            if (s == MP_SUCCESS) s = MP_CalcSPEffects_Blur(c, i, map);
            break;
        case 8:
        case 9: {
            // Each detail effect makes its own map from the result as it stands.
            const Scratch wanted = i == 8 ? Scratch::DetailsPos : Scratch::DetailsNeg;
            map = MP_SPWindow(c, margins.details, 1, scratch.get());
            if (state != wanted) s = luminanceMap(c, map, margins.details, 3);
            state = wanted;
            if (s == MP_SUCCESS)
                s = i == 8 ? MP_CalcSPEffects_Details(c, i, map) : MP_CalcSPEffects_Details_Neg(c, i, map);
            break;
        }
        case 6:
            // The map is a copy of the luminance taken before sharpening, so pixels already
            // written do not alter the values read for their neighbours.
            map = MP_SPWindow(c, 1, 1, scratch.get());
            if (state != Scratch::Sharpen) s = luminanceMap(c, map, 0, 0);
            state = Scratch::Sharpen;
            if (s == MP_SUCCESS) s = MP_CalcSPEffects_Sharpen(c, i, map);
            break;
        case 0: s = MP_CalcSPEffects_OriginalBlend(c, i); break;
        case 1: s = MP_CalcSPEffects_Expose_Neg(c, i); break;
        case 2: s = MP_CalcSPEffects_Expose(c, i); break;
        case 5: s = MP_CalcSPEffects_OriginalColor(c, i); break;
        case 3: s = MP_CalcSPEffects_ColorIntensity(c, i); break;
        case 4: s = MP_CalcSPEffects_ColorIntensity_Neg(c, i); break;
        case 10: s = MP_CalcSPEffects_Contrast(c, i); break;
        // Sub-type 11 ends here, and so would a new row in kStandardOrder that has no case of its
        // own.
        default: s = MP_CalcSPEffects_Contrast_Neg(c, i); break;
        }
        if (s != MP_SUCCESS) return s;
        timer.line("%s \r\n", step.name);
    }
    timer.full();
    return late;
}
