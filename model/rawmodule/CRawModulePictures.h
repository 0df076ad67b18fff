#pragma once
// The engine's picture services for the previews of the RAW adjust dialog, the selective painter and
// the timeline's thumbnails: fitting a picture into a smaller buffer, the 32-bit display conversion,
// the histogram and the global calculation progress.
// Stateless; every function may run on any thread.
class CRawModulePictures {
public:
    CRawModulePictures() = delete;

    // Fits the whole 16-bit RGB picture source (sw x sh) into target (tw x th, rows without a gap):
    // a copy at the same size, interpolation below a shrink of 2 in either axis, area averaging
    // beyond. Nothing for a null buffer or a size that is not positive.
    static void ScalePicture(const unsigned short* source, int sw, int sh, unsigned short* target, int tw, int th);
    // Each pixel becomes 0xFF000000 | R high byte << 16 | G high byte << 8 | B high byte.
    static void ConvertToARGB(const unsigned short* source, int width, int height, unsigned int* target);
    // The histogram (luminance, red, green and blue curves, border grid only) of the picture drawn
    // into target (tw x th, rows of tw pixels); with a null picture only the empty frame. 0 on
    // success, non-zero when nothing (or only the frame) could be drawn.
    static int Histogram(const unsigned short* picture, int width, int height, unsigned int* target, int tw, int th);
    // The engine's global calculation progress, 0..1 (read without a lock: a stale value only
    // delays the display).
    static float Progress();
};
