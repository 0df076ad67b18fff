#pragma once
// The selective-painting effect record: the three pictures, the brush and every mask with its
// parameters, as the painter and the post-processing pipeline hand them to MP_UI_CalcSPEffects.
// Plain data shared by the engine and the class layer; it owns none of its buffers.
//
// Pictures are interleaved 16-bit RGB of W x H (original, source, result; result may be the
// source itself), masks 16-bit grey of Wm x Hm, composite layer images 16-bit RGB of Wm x Hm, all
// row-major. The per-mask arrays are indexed by the sub-type index of the mask catalogue
// (MP_SPMaskCatalogue.h). A mask runs when its pointer is set, its active flag is exactly 1 and
// its intensity is above 0 (a composite mask also needs its layer image, a texture mask a slot
// 0..1023). Parameter ranges, which the engine enforces by clamping: intensities 0..1, brush size
// 0..1, composite zoom 0.5..1.5, scrolls -1..1, composite luminance and aspect 0.1..1.9, texture
// scale 1..10, specularity 1..256, luminance and image structure 0..2, distortions -1..1, colour
// source 0..1.
struct SSePa_Data {
    static constexpr int kStandardMasks = 12;
    static constexpr int kCompositeMasks = 4;
    static constexpr int kTextureMasks = 16;

    int iBrushX = -1;      // brush centre column in mask pixels; -1: no brush (whole picture)
    int iBrushY = -1;      // brush centre row in mask pixels; -1: no brush
    float fBrushSize = 0;  // brush diameter / 1024; the update square's half-width is (int)(512 * size)
    int iImageWidth = 0;
    int iImageHeight = 0;
    unsigned short* pusOriginal = nullptr;  // brought back by original blend and original colour
    unsigned short* pusSource = nullptr;    // the picture the result starts from; the blur blurs it
    unsigned short* pusResult = nullptr;    // written inside the update square only
    int iMaskWidth = 0;
    int iMaskHeight = 0;

    unsigned short* apusMask[kStandardMasks] = {};
    int aiActive[kStandardMasks] = {};
    float afIntensity[kStandardMasks] = {};

    unsigned short* apusCompositeMask[kCompositeMasks] = {};
    unsigned short* apusCompositeImage[kCompositeMasks] = {};  // the layer shown through the mask
    int aiCompositeActive[kCompositeMasks] = {};
    float afCompositeIntensity[kCompositeMasks] = {};
    float afCompositeZoom[kCompositeMasks] = {};
    float afCompositeScrollH[kCompositeMasks] = {};
    float afCompositeScrollV[kCompositeMasks] = {};
    int aiCompositeTiling[kCompositeMasks] = {};  // non-zero: the layer repeats
    float afCompositeLuminance[kCompositeMasks] = {};
    int aiCompositeAutoAspect[kCompositeMasks] = {};  // 1: aspect from the layer's original size
    float afCompositeAspect[kCompositeMasks] = {};
    int aiCompositeOriginalWidth[kCompositeMasks] = {};
    int aiCompositeOriginalHeight[kCompositeMasks] = {};

    unsigned short* apusTextureMask[kTextureMasks] = {};
    int aiTextureActive[kTextureMasks] = {};
    float afTextureIntensity[kTextureMasks] = {};
    // Engine texture slot of each mask (MP_Textures.h); -1: none.
    int aiTextureSlot[kTextureMasks] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    float afTextureScale[kTextureMasks] = {};
    float afTextureSpecularity[kTextureMasks] = {};
    float afTextureLuminance[kTextureMasks] = {};
    float afTextureStructure[kTextureMasks] = {};
    float afTextureDistortionH[kTextureMasks] = {};
    float afTextureDistortionV[kTextureMasks] = {};
    float afTextureColorSource[kTextureMasks] = {};

    // Sizes 0 x 0, no brush (-1, -1, size 0), every pointer null, every flag and float 0, every
    // texture slot -1: the state the member initialisers give.
    void Reset() { *this = SSePa_Data(); }
    void SetImageResolution(int width, int height)
    {
        iImageWidth = width;
        iImageHeight = height;
    }
    void SetMaskResolution(int width, int height)
    {
        iMaskWidth = width;
        iMaskHeight = height;
    }
    // The painter's brush: its centre in source-picture pixels (which are mask pixels) and its
    // relative size; an empty brush (-1, -1) selects the whole picture.
    void SetBrush(int x, int y, float relativeSize)
    {
        iBrushX = x;
        iBrushY = y;
        fBrushSize = relativeSize;
    }
};
