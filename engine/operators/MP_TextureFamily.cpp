/*
 * Chooses a texture slot from a slider value, checks the slot's buffer and prepares the turned
 * copies and lookup tables that operators sample. MP_BeginTextureOperator runs the checks in
 * order: arguments, slot choice, buffer. Turned copies and tables are then made from the view and
 * the controls, into memory the caller owns through a unique_ptr. Failures come back as statuses,
 * so the caller must test each one before using the result.
 */
#include "MP_TextureFamily.h"

#include <cmath>
#include <new>

#include "MP_FlipRotate.h"
#include "MP_Params.h"
#include "MP_RadiusWindow.h"
#include "MP_Textures.h"

int MP_TextureSlotOf(int first, int last, float v)
{
    // The 0.05 absorbs rounding just below a step: for slots 4..10, v = 0.5 gives k = 3.05 and
    // slot 7, v = 1 gives 6.05 and slot 10.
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
    // Has to come first, since the slot choice below reads params.
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    return MP_TakeTexture(MP_TextureSlotOf(first, last, params->p[0][0]), bytesPerTexel, view);
}

float MP_unitControl(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

int MP_TurnedTexture(const MP_TextureView& texture, int bytesPerTexel, int wrap, float angle,
                     std::unique_ptr<unsigned short[]>& turned)
{
    const std::size_t values = static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 3;
    turned.reset(new (std::nothrow) unsigned short[values]);
    if (!turned) return MP_OUTOFMEMORY;
    if (bytesPerTexel == 6) {
        std::memcpy(turned.get(), texture.texels16(), values * sizeof(unsigned short));
    } else {
        // The shift takes 255 to 65280, so white stays slightly below the 16-bit maximum.
        const unsigned char* texels = texture.texels8();
        for (std::size_t i = 0; i < values; ++i) turned[i] = static_cast<unsigned short>(texels[i] << 8);
    }
    const int status = MP_UI_RotateBuffer(texture.width, texture.height, turned.get(), turned.get(), wrap, angle, 0.5f,
                                          0.0f, 0.5f, 0.5f);
    if (status != MP_SUCCESS) turned.reset();
    return status;
}

int MP_MaskTableOf(const float* splineRow, std::unique_ptr<float[]>& table)
{
    // A cancelled fill leaves the table allocated, so go by the status and not by the pointer.
    table.reset(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!table) return MP_OUTOFMEMORY;
    return MP_maskTable(splineRow, table.get());
}

int MP_PowerTable(float scale, float exponent, std::unique_ptr<float[]>& table)
{
    table.reset(new (std::nothrow) float[MP_POWER_TABLE_SIZE]);
    if (!table) return MP_OUTOFMEMORY;
    float* t = table.get();
    // Exponent 0 gives scale in every entry, index 0 included, as pow(0, 0) is 1.
    return MP_ForEachBand(MP_POWER_TABLE_SIZE, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) t[i] = scale * std::pow(static_cast<float>(i) * (1.0f / 65535.0f), exponent);
    });
}
