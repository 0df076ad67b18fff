#pragma once
// A selective-painting record over small pictures for the effect suites: original, source and
// result pictures of W x H, and owned masks and layer images of Wm x Hm that the record points at.
#include <cstddef>
#include <vector>

#include "MP_SPEffectData.h"
#include "TestImages.h"

namespace TestSupport {

struct SelectivePaintScene {
    int W, H, Wm, Hm;
    TestImages::Image16 original, source, result;
    std::vector<unsigned short> standard[SSePa_Data::kStandardMasks];
    std::vector<unsigned short> composite[SSePa_Data::kCompositeMasks];
    TestImages::Image16 layer[SSePa_Data::kCompositeMasks];
    std::vector<unsigned short> texture[SSePa_Data::kTextureMasks];
    SSePa_Data rec;

    // Noise pictures (source and result alike; the original of its own), whole picture, no mask on.
    SelectivePaintScene(int w, int h, int wm, int hm)
        : W(w),
          H(h),
          Wm(wm),
          Hm(hm),
          original(TestImages::Noise(w, h, 11)),
          source(TestImages::Noise(w, h, 7)),
          result(source)
    {
        rec.SetImageResolution(w, h);
        rec.SetMaskResolution(wm, hm);
        rec.pusOriginal = original.data();
        rec.pusSource = source.data();
        rec.pusResult = result.data();
    }
    // The record points into the scene.
    SelectivePaintScene(const SelectivePaintScene&) = delete;
    SelectivePaintScene& operator=(const SelectivePaintScene&) = delete;

    // Runs in place: source and result are the one result picture.
    void inPlace() { rec.pusSource = rec.pusResult = result.data(); }

    std::size_t maskPixels() const { return static_cast<std::size_t>(Wm) * static_cast<std::size_t>(Hm); }
    void setStandard(int subType, std::vector<unsigned short> mask, float intensity = 1.0f)
    {
        standard[subType] = std::move(mask);
        rec.apusMask[subType] = standard[subType].data();
        rec.aiActive[subType] = 1;
        rec.afIntensity[subType] = intensity;
    }
    // Composite mask i over layer with zoom 1, no scroll, luminance and aspect 1.
    void setComposite(int i, std::vector<unsigned short> mask, TestImages::Image16 image, float intensity = 1.0f)
    {
        composite[i] = std::move(mask);
        layer[i] = std::move(image);
        rec.apusCompositeMask[i] = composite[i].data();
        rec.apusCompositeImage[i] = layer[i].data();
        rec.aiCompositeActive[i] = 1;
        rec.afCompositeIntensity[i] = intensity;
        rec.afCompositeZoom[i] = 1.0f;
        rec.afCompositeLuminance[i] = 1.0f;
        rec.afCompositeAspect[i] = 1.0f;
    }
    // Texture mask i on slot with mid-range parameters.
    void setTexture(int i, std::vector<unsigned short> mask, int slot, float intensity = 1.0f)
    {
        texture[i] = std::move(mask);
        rec.apusTextureMask[i] = texture[i].data();
        rec.aiTextureActive[i] = 1;
        rec.afTextureIntensity[i] = intensity;
        rec.aiTextureSlot[i] = slot;
        rec.afTextureScale[i] = 2.0f;
        rec.afTextureSpecularity[i] = 16.0f;
        rec.afTextureLuminance[i] = 1.0f;
        rec.afTextureStructure[i] = 1.0f;
        rec.afTextureColorSource[i] = 0.5f;
    }
    std::vector<unsigned short> fullMask() const { return std::vector<unsigned short>(maskPixels(), 65535); }
};

}  // namespace TestSupport
