#pragma once
// The RAW adjustment record: the 77 slider and switch values of the RAW adjustment dialog as one
// block of 32-bit words, passed by value from the dialog to the series' adjustment pipeline.
//
// Words 0..66 are the floats 0..66 of the dialog's value list (white balance, denoise, colour
// balance, exposure, detail, colour, palette, distortion), word 67 the automatic-fit switch of the
// distortion (0 or 1), words 68..75 the floats 67..74 (effects), word 76 the panorama-mode switch.
// Every float is a slider position 0..1. The class layer names the values (SRawModuleData.h).

struct MP_RAWADJUST_DATA {
    float afValue[67];       // floats 0..66
    int iDistortionAutofit;  // word 67
    float afEffect[8];       // floats 67..74
    int iPanoramaMode;       // word 76
};
static_assert(sizeof(MP_RAWADJUST_DATA) == 77 * 4, "the dialog copies the record as 77 words");
