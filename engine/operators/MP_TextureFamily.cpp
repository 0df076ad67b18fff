#include "MP_TextureFamily.h"

#include "MP_Params.h"
#include "MP_Textures.h"

int MP_TextureSlotOf(int first, int last, float v)
{
    const float n = static_cast<float>(last - first);
    const float k = n * MP_unitControl(v) + 0.05f;
    const int slot = first + static_cast<int>(k);
    return slot > last ? last : slot;
}

int MP_TakeTexture(int slot, int bytesPerTexel, MP_TextureView* view)
{
    const void* pixels = MP_UI_GetTexturePointer(slot);
    if (!pixels) return MP_OUTOFMEMORY;
    const int width = MP_UI_GetTextureSizeX(slot), height = MP_UI_GetTextureSizeY(slot);
    if (MP_UI_GetTextureItemsize(slot) != bytesPerTexel || width < 1 || height < 1 || width > MP_TEXTURE_MAX_SIDE ||
        height > MP_TEXTURE_MAX_SIDE)
        return MP_NORESOLUTION;
    *view = MP_TextureView{pixels, width, height};
    return MP_SUCCESS;
}

int MP_BeginTextureOperator(int width, int height, const unsigned short* src, const unsigned short* dst, int srcBpp,
                            int dstBpp, const MP_Params* params, int first, int last, int bytesPerTexel,
                            MP_TextureView* view)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    return MP_TakeTexture(MP_TextureSlotOf(first, last, params->p[0][0]), bytesPerTexel, view);
}

float MP_unitControl(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
