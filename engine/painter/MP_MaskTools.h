#pragma once
// Whole-mask tools of the selective painter: a mask picked by how close each pixel's colour or
// luminance is to the colour under the cursor, a flood fill from a point, and soft erosion and
// dilation. Masks are 16-bit grey, row-major (0 no effect, 65535 full effect); source images are
// interleaved 16-bit RGB of the mask's size. Every pass runs on the band runners and waits; the pick
// buffer, the tolerance table (MP_itemp_table) and the scratch buffer are unguarded process-wide
// state, so one call at a time, from one thread.

// ---------------------------------------------------------------------------------------------
// Pick buffer (width x height x 3 values, new[]) and its key. Without a buffer the key is
// width 0, height -1 and mode -1, so the next request always builds one.
extern unsigned short* MP_SP_CreateMaskBuffer;
extern int MP_SP_CreateMaskBufferSizeX;
extern int MP_SP_CreateMaskBufferSizeY;
extern int MP_SP_CreateMaskBufferMode;  // 0 luminance pick, 1 colour pick

// Returns the pick buffer for (width, height, mode), building it when the key differs (the buffer is
// not rebuilt for later picks of the same size and mode, whatever the image). Building: mode 0 copies
// the image; mode 1 stores each pixel's colour direction, c_k = (v_k / 65535)^2 + 0.001, n = |c|,
// value trunc(c_k * 65535 / n), so that hues and saturations separate and brightness does not. Then
// two box-blur passes (MP_MT_BlurUnsignedShort3BufferKernelSize) of total radius 2 below 3
// megapixels, 4 below 18, else 6. Prints "MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n"
// when kernel output is 1. Null, with no buffer held, for a missing image, a size below 1, another
// mode, or when the buffer or its blur cannot be had (or a cancel request dropped a pass).
unsigned short* MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short* image, int mode);

// Frees the pick buffer if one is held and resets its key. Prints
// "MP ---> MP_UI_ReleaseCreateMaskBuffer \r" as a line when kernel output is 1.
void MP_UI_ReleaseCreateMaskBuffer();

// Per-channel integer mean over the (2 radius + 1)^2 window centred on (x, y) of a 16-bit RGB
// buffer, each coordinate clamped to the buffer (so a corner repeats its edge pixels). Zeros for a
// missing buffer or a size below 1; a negative radius counts as 0; each output may be null.
void MP_CreateBlurredRGBFromPos(int x, int y, int width, int height, const unsigned short* buffer, int radius, int* red,
                                int* green, int* blue);

// ---------------------------------------------------------------------------------------------
// Pick. Tolerance t (limited to 0..1; NaN counts as 0) gives B = max(1, trunc(t^2 * 16383)) and the
// ramp table[i] = (B - i) * 65535 / B (integer division) for i < B. The reference is the mean of the
// 7 x 7 window at (x, y) of the pick buffer; each pixel's distance d to it is
//   colour:    (|R0 - R| + 2 |G0 - G| + |B0 - B|) >> 4                      (0..16383)
//   luminance: |L0 - L| >> 2 with L = (R + 2 G + B) >> 2 on both            (0..16383)
// Kind 1 overwrites every mask pixel with table[d] when d < B, else 0 (the preview); any other kind
// raises only the pixels with d < B, to max(old, table[d]) (a committed pick never lowers a pixel).
// So tolerance 0 picks distance 0 alone (65535) and tolerance 1 everything but distance 16383.
// Prints "MP_UI_CreateMaskAtPosFromColor %10.4f ms \r\n" (or ...FromLuminance) when kernel output
// is 1. Needs the scratch buffer of width x height x 6 bytes and the pick buffer.
// MP_SUCCESS; MP_ZEROPOINTER (mask or image missing), MP_NORESOLUTION (a size below 1),
// MP_OUTOFMEMORY (scratch or pick buffer) with the mask unchanged; MP_CANCELLED when a cancel request
// dropped bands (the rows of the bands that ran are written).
int MP_CreateMaskAtPosFromColor(int kind, int x, int y, int width, int height, unsigned short* mask, float tolerance,
                                const unsigned short* image);
int MP_CreateMaskAtPosFromLuminance(int kind, int x, int y, int width, int height, unsigned short* mask,
                                    float tolerance, const unsigned short* image);
// The painter's pick: mode 1 colour, 0 luminance; commit 1 adds to the mask, anything else previews
// (overwrites). The worker's status, or MP_PICK_BADMODE for another mode.
inline constexpr int MP_PICK_BADMODE = -99;
int MP_UI_CreateMaskAtPos(int mode, int commit, int x, int y, int width, int height, float tolerance,
                          unsigned short* mask, const unsigned short* image);
// Adding picks.
int MP_UI_CreateMaskAtPosFromColor(int x, int y, int width, int height, unsigned short* mask,
                                   const unsigned short* image, float tolerance);
int MP_UI_CreateMaskAtPosFromLuminance(int x, int y, int width, int height, unsigned short* mask,
                                       const unsigned short* image, float tolerance);

// ---------------------------------------------------------------------------------------------
// Flood fill from the seed (x, y) with F = max(0, opacity - 192): the 4-connected region of pixels
// below F that holds the seed takes F; pixels at or above F bound it and keep their values. The seed
// itself takes F whatever its value was; a seed at or above F (every seed when opacity < 193) sets
// that one pixel and nothing else. Flags of (width + 2) x (height + 2) bytes (a blocked frame around
// the mask) live in the scratch buffer; the frontier lists start at 4 (width + height + 1) points and
// grow as a region needs (a maze's frontier can be far longer). With kernel output 1 prints
// "MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%d, opacity=%d) \r\n" (the fifth
// the low 32 bits of the mask's address) and the stage lines "Prepare Buffer.. %10.4f ms \r\n",
// "Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\r\n", "Finalize Buffer. %10.4f ms \r\n"
// and "Free Memory..... %10.4f ms \r\n". The mask is written only by the last stage, so every
// failure before it leaves the mask unchanged: MP_SUCCESS; MP_ZEROPOINTER (no mask), MP_NORESOLUTION
// (a size below 1), MP_NOPATH (the seed outside the mask), MP_OUTOFMEMORY (flags or lists);
// MP_CANCELLED (unchanged, or the rows of the last stage's bands that ran are written).
int MP_UI_FillMaskAtPos(int x, int y, int width, int height, unsigned short* mask, int opacity);

// ---------------------------------------------------------------------------------------------
// Soft erosion and dilation in place, passes times. Per pixel with value u: S = u, W = 1; each of
// the 8 neighbours (coordinates clamped to the mask) whose value n is below u (erosion) or above u
// (dilation) adds n * k to S and k to W, k = 16 for the four direct and 8 for the four diagonal
// neighbours; the result is S / W (integer division). So a value moves towards its lower (higher)
// surroundings without overshooting, a constant mask stays, and a lone 65535 in zeros erodes to
// 65535 / 97 = 675. Each pass reads the previous one's result (mask and scratch buffer of width x
// height x 2 bytes in turn). Prints "MP_MT_CalcSPGrey16Erode: %11.4f ms \r\n" (Dilate) when kernel
// output is 1, also after a failed check. MP_SUCCESS (also for passes <= 0, the mask unchanged);
// MP_NORESOLUTION, MP_ZEROPOINTER, MP_OUTOFMEMORY (the scratch buffer), the mask unchanged;
// MP_CANCELLED: the mask holds the result of the last complete pass.
int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask);
int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* mask);
