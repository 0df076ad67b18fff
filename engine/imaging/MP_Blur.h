#pragma once
// Separable box blurs: each pass is a horizontal box filter of radius r followed by a vertical one
// of the same radius; several passes approximate a Gaussian. Running sums keep the cost of a pass
// at a few operations per sample whatever the radius.
//
// Members:
//  - MP_MT_... run on the task pool (horizontal half split into row bands, vertical half into
//    column bands) on a pass record of their own; those that take the engine's scratch buffer for
//    their temporary run one at a time, from one thread.
//  - the others run in the caller's thread on their own allocations and may run in several pool
//    tasks at once on different buffers.
//  - ...NoClip members wrap around at the picture edges (panorama pictures); all others clamp
//    (the edge sample repeats).
//
// Kernel size k and pass count n: the KernelSize members take them as ints; the MP_Params
// members read k = p[0][0] and n = p[1][0]. The radius of each pass follows the member's rule
// (see each declaration). A pass whose radius is 0 or less is skipped; a radius that reaches the
// width is lowered to width - 1 for both directions of that pass (rows beyond the height are
// clamped or wrapped). With no pass to run the buffer is left unchanged and the result is 0.
//
// Each pass reads the source and writes the destination; callers pass one buffer as both, which
// is what makes passes compound.
//
// Integer members divide by 2r + 1 in fixed point: out = (D * (S >> 8)) >> 8 with
// D = 65536 / (2r + 1) and S the window sum (shifts are floor shifts for signed buffers), so a
// constant image darkens slightly per pass (65535 -> 65449 -> 65364 for r = 1; 1000 -> 853).
//
// Arguments "unused" and "elementsize" are kept for the callers' sake: the temporary is always
// sized from the member's own pixel type, never from the element size passed in.
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY when the temporary or the accumulators cannot be allocated
// or the picture size is not representable (nothing is written); MP_NORESOLUTION for width or
// height <= 0 (MP_MT_BlurUnsignedShort3BufferKernelSize: -99); MP_ZEROPOINTER for a null buffer;
// pool members MP_CANCELLED when the cancel request stops them: the destination
// then holds the passes completed before the request, never a half-written pass.
#include "MP_Status.h"

struct MP_Params;
struct TaskFuncParams;

// Result of MP_MT_BlurUnsignedShort3BufferKernelSize for width or height <= 0.
inline constexpr int MP_BLUR_BADSIZE = -99;

// ---------------------------------------------------------------------------------------------
// Pool members (radius rule "k / n": n passes of radius k / n, integer division)

// 16-bit RGB.
int MP_MT_BlurUnsignedShort3BufferKernelSize(int kernelsize, int passes, int width, int height,
                                             const unsigned short* src, unsigned short* dst, int unused,
                                             int elementsize);
// 16-bit RGB, red and blue only: the green values of the destination are not written.
int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int kernelsize, int passes, int width, int height,
                                               const unsigned short* src, unsigned short* dst, int unused,
                                               int elementsize);
// Unsigned 16-bit grey. Radius rule: q = (k + n - 1) / n; each pass takes min(q, what is left
// of k), passes with nothing left are skipped (k = 10, n = 3 gives 4, 4, 2).
int MP_MT_BlurUnsignedShortBufferKernelSize(int kernelsize, int passes, int width, int height,
                                            const unsigned short* src, unsigned short* dst, int unused,
                                            int elementsize);
// Unsigned 16-bit grey, "k / n" rule, with the engine's scratch buffer (MP_UpdateBuffer) as the
// temporary; the scratch buffer stays allocated. Must not run while anything else uses it.
int MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int kernelsize, int passes, int width, int height,
                                                   const unsigned short* src, unsigned short* dst, int unused,
                                                   int elementsize);
// Signed 16-bit grey.
int MP_MT_BlurSignedShortBufferKernelSize(int kernelsize, int passes, int width, int height, const short* src,
                                          short* dst, int unused, int elementsize);
// Float RGB: the horizontal half keeps the raw window sum, the vertical half multiplies by
// (1 / (2r + 1)) / (2r + 1).
int MP_MT_BlurFloat3BufferKernelSize(int kernelsize, int passes, int width, int height, const float* src, float* dst,
                                     int unused, int elementsize);

// Selective-painter mask smoothing: MP_MT_BlurUnsignedShortBufferKernelSize in place with
// k = 21, n = 3 when mode is not 0, else k = 6, n = 2. MP_NORESOLUTION for width or height <= 0,
// MP_ZEROPOINTER for a null buffer, otherwise the blur's result.
int MP_MT_CalcSPGrey16Smooth(int mode, int width, int height, unsigned short* buffer);

// ---------------------------------------------------------------------------------------------
// Caller's-thread members

// MP_Params members: (int)p[1][0] passes of radius (int)(p[0][0] / p[1][0]).
int MP_BlurSignedShortBuffer(int width, int height, const short* src, short* dst, int unused, int elementsize,
                             const MP_Params* params);
int MP_BlurSignedShortBufferNoClip(int width, int height, const short* src, short* dst, int unused, int elementsize,
                                   const MP_Params* params);
int MP_BlurUnsignedShortBuffer(int width, int height, const unsigned short* src, unsigned short* dst, int unused,
                               int elementsize, const MP_Params* params);
// Radius rule: q = ((int)p[0][0] + 1) / (int)p[1][0]; each of the (int)p[1][0] passes takes
// min(q, what is left of (int)p[0][0]) (10 and 3 give 3, 3, 3).
int MP_BlurUnsignedShortBufferNoClip(int width, int height, const unsigned short* src, unsigned short* dst, int unused,
                                     int elementsize, const MP_Params* params);

// KernelSize members, "k / n" rule. The float members scale both halves by 1 / (2r + 1) and
// raise negative results of the vertical half to 0.
int MP_BlurFloatBufferKernelSize(int kernelsize, int passes, int width, int height, const float* src, float* dst,
                                 int unused, int elementsize);
int MP_BlurFloat3BufferKernelSize(int kernelsize, int passes, int width, int height, const float* src, float* dst,
                                  int unused, int elementsize);
int MP_BlurUnsignedShort3BufferKernelSize(int kernelsize, int passes, int width, int height, const unsigned short* src,
                                          unsigned short* dst, int unused, int elementsize);
int MP_BlurUnsignedShortBufferKernelSize(int kernelsize, int passes, int width, int height, const unsigned short* src,
                                         unsigned short* dst, int unused, int elementsize);

// ---------------------------------------------------------------------------------------------
// Task bodies of the pool members: the horizontal ones take a row band (y_start..y_end), the
// vertical ones a column band (x_start..x_end); both read the pass record in vparams.
void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t);
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t);
void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams t);
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams t);
void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams t);
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t);
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t);
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams t);
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams t);
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams t);
