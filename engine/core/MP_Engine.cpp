/*
 * Brings the engine's global state up and takes it down again. Start-up stores the path, thread
 * count and settings first, then fills the lookup tables, and draws the two built-in pictures last
 * through ordinary engine calls. The status it returns is that of the fractal picture alone.
 * Release frees the buffers that have gathered since.
 */
#include "MP_Engine.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "MP_AlignSettings.h"
#include "MP_Display.h"
#include "MP_Geometry.h"
#include "MP_Mandelbrot.h"
#include "MP_MaskTools.h"
#include "MP_Painting.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "MP_Textures.h"

// In the four tables with spare entries, fillLookupTables writes the first MP_LOOKUP_TABLE_SIZE
// values only; the spare ones keep their static 0.
float MP_exp_table[MP_LOOKUP_TABLE_SIZE + MP_LOOKUP_TABLE_SPARE] = {};
float MP_sqrt_table[MP_LOOKUP_TABLE_SIZE + MP_LOOKUP_TABLE_SPARE] = {};
float MP_qurt_table[MP_LOOKUP_TABLE_SIZE + MP_LOOKUP_TABLE_SPARE] = {};
float MP_log2_table[MP_LOOKUP_TABLE_SIZE + MP_LOOKUP_TABLE_SPARE] = {};
float MP_sin_table[MP_SINCOS_TABLE_SIZE] = {};
float MP_cos_table[MP_SINCOS_TABLE_SIZE] = {};
short MP_brtemp_table[MP_BRTEMP_TABLE_SIZE] = {};

float MP_temp_table[MP_TEMP_TABLE_SIZE] = {};

unsigned short MP_pic_colorcicle[MP_PIC_COLORCICLE_SIZE * MP_PIC_COLORCICLE_SIZE * 3] = {};
unsigned short MP_pic_mandelbrot[MP_PIC_MANDELBROT_SIZE * MP_PIC_MANDELBROT_SIZE * 3] = {};

char MP_texturePath[MP_TEXTURE_PATH_SIZE] = {};

namespace {

void fillLookupTables()
{
    for (int i = 0; i < MP_LOOKUP_TABLE_SIZE; ++i) {
        const float t = static_cast<float>(i) / 65535.0f;
        MP_exp_table[i] = std::exp(-static_cast<float>(i) / 65535.0f);
        MP_sqrt_table[i] = std::sqrt(t);
        MP_qurt_table[i] = std::sqrt(std::sqrt(t));
        const float l = std::log2(1.0f + t);
        // Index 0 gives log2(1) = 0 and is raised to 0.001, so every filled entry is above 0.
        MP_log2_table[i] = l <= 0.0f ? 0.001f : l;
    }

    MP_sin_table[0] = std::sin(0.0f);
    MP_cos_table[0] = std::cos(0.0f);
    for (int i = 1; i < MP_SINCOS_TABLE_SIZE; ++i) {
        // 16384 steps make a full turn: index 4096 is a quarter turn, with sine 1 and cosine about
        // 0.
        const float angle = static_cast<float>(i) * (1.0f / 16384.0f) * 2.0f * 3.1415927f;
        MP_sin_table[i] = std::sin(angle);
        MP_cos_table[i] = std::cos(angle);
    }

    // The index is the value plus 65536, which lets negative values be looked up. 40000 is found
    // at 105536 and gives 32767; -32768 gives -32767, so the limits are symmetric.
    for (int i = -65536; i < 65536; ++i)
        MP_brtemp_table[i + 65536] = static_cast<short>(i < -32767 ? -32767 : (i > 32767 ? 32767 : i));
}

void renderColourCircle()
{
    for (int r = 0; r < MP_PIC_COLORCICLE_SIZE; ++r) {
        for (int c = 0; c < MP_PIC_COLORCICLE_SIZE; ++c) {
            float rgb[3];
            MP_UI_PostoRGB(&rgb[0], &rgb[1], &rgb[2], static_cast<float>(c) / 80.0f, static_cast<float>(r) / 80.0f);
            unsigned short* pixel = MP_pic_colorcicle + (r * MP_PIC_COLORCICLE_SIZE + c) * 3;
            // Truncates rather than rounds: 0.5 becomes 32767.
            for (int k = 0; k < 3; ++k) pixel[k] = static_cast<unsigned short>(static_cast<int>(65535.0f * rgb[k]));
        }
    }
}

// The fractal operator at its default controls.
int renderMandelbrot()
{
    // 13.8 KB: kept off the stack, owned by this call.
    const std::unique_ptr<MP_Params> owner(new (std::nothrow) MP_Params{});
    if (!owner) return MP_OUTOFMEMORY;
    MP_Params* record = owner.get();
    record->p[0][0] = 0.0241f;  // iterations
    record->p[1][0] = 0.0f;     // zoom
    record->p[2][0] = 0.25f;    // colour offset
    record->p[3][0] = 0.5f;     // position
    record->p[3][1] = 0.5f;
    record->p[4][2] = 0.5f;  // colour
    record->p[4][3] = 0.7f;
    record->p[4][4] = 0.7f;
    record->p[5][0] = 0.0f;    // layer blend normal
    record->p[5][1] = 100.0f;  // opacity 100 %
    // The picture serves as both source and destination; 6 is the bytes per pixel of three 16-bit
    // channels.
    return MP_calcPixelMandelbrot(MP_PIC_MANDELBROT_SIZE, MP_PIC_MANDELBROT_SIZE, MP_pic_mandelbrot, MP_pic_mandelbrot,
                                  6, 6, record);
}

}  // namespace

int MP_UI_Init(const char* texturePath, int idealThreadCount)
{
    // 1. Texture folder, cut to the slot's size.
    if (texturePath) {
        // strncpy writes no terminator when the path fills the whole count, so the last byte is
        // set by hand.
        std::strncpy(MP_texturePath, texturePath, MP_TEXTURE_PATH_SIZE - 1);
        MP_texturePath[MP_TEXTURE_PATH_SIZE - 1] = '\0';
    } else {
        MP_texturePath[0] = '\0';
    }

    // 2. Threads and the reference time.
    MP_UI_SetIdealThreadCount(idealThreadCount);
    MP_UI_SetTime();

    // 3. Every setting to its start value.
    MP_InitSettingsDefaults();

    // 4. Alignment preset.
    MP_UI_SetAlignQualityValues(1);

    // 5. Geometry tables and texture slots.
    MP_geometryFreeBuffers();
    MP_UI_InitTexturesData();

    // 6 to 8. Lookup tables.
    fillLookupTables();

    // 9. Stencil colour directions and the samplers' weight curve.
    MP_StencilSetupTables();
    MP_UI_CalcZoomTable(1);

    // 10, 11. The built-in pictures.
    renderColourCircle();
    // Every other step has run by now, so a failure here concerns the fractal picture only.
    return renderMandelbrot();
}

void MP_UI_Release()
{
    MP_ClearBuffer();
    MP_UI_FreeTexturesData();
    MP_geometryFreeBuffers();
    std::free(MP_Brush_buffer);
    // Cleared so that a second release passes null to free, which does nothing.
    MP_Brush_buffer = nullptr;
    MP_UI_ReleaseCreateMaskBuffer();
}
